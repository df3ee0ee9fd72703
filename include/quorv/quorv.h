// Quorv's C++ interface: analyse a laterally loaded pile and get its results as data.
//
//   quorv::api::Results r = quorv::api::Analyse(quorv::api::Problem::FromPath("shaft.inp"));
//   if (r.status.ok()) std::cout << r.cases[0].headDeflection << ' ' << r.units.length << '\n';
//
// One call runs one whole analysis, the same one the command-line program and the front end's
// entry run, on files held in memory: nothing is written to disk and no state is kept between
// calls, so calls may run at the same time on different threads. Errors are values: a problem
// the engine refuses comes back in `status` with the number and text the report gives it.
// Values are in the run's computation units (US customary: in, lbs, in-lbs; SI: m, kN, kN-m),
// the moment-curvature tables in the section analysis's units (kips and inches, or kN and m);
// every group names its units. Numbers are the engine's doubles, not the rounded printed ones.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorv::api {

// The result of a problem refused before the run (a JSON problem that cannot be read): an input
// data error with number 0, since the engine never saw the problem.
inline constexpr int32_t kProblemNotRead = 100;

// Version of the layout of Results (and of its JSON form, docs/results.schema.json).
inline constexpr int kResultsSchemaVersion = 1;

// What to analyse: an input data file on disk (a file ending in .json holds a problem in JSON
// form), the text of an input data file, or the text of a problem in JSON form.
struct Problem {
  enum class Form { Path, InputText, Json };
  Form form = Form::InputText;
  std::string value;  // the path, the input text or the JSON text

  static Problem FromPath(std::string path) { return {Form::Path, std::move(path)}; }
  static Problem FromInputText(std::string text) { return {Form::InputText, std::move(text)}; }
  static Problem FromJson(std::string json) { return {Form::Json, std::move(json)}; }
};

struct Options {
  // Decimal commas in the report and runtime message texts (numbers in Results are unaffected).
  bool decimalComma = false;
  // Keep the texts of the report, plot and runtime message files in Results::files. Without
  // them the run formats no tables of text at all (faster); the results are the same.
  bool keepFileTexts = false;
};

// An error or warning as the engine reports it.
struct Message {
  enum class Kind { InputError, RuntimeError, InternalError, Warning };
  Kind kind = Kind::Warning;
  int number = 0;    // n of "Input Data Error No. n" / "Runtime Error No. n", or the warning kind
  std::string code;  // "INP00025", "RUN00010" (errors); empty for warnings
  int count = 1;     // times a warning was reported (as the report's warning summary counts)
  std::string text;  // the message's lines, joined by '\n'
};

struct Status {
  // The engine's result: 0 normal end, 100 + n input error n, 200 + n runtime error n, 999
  // internal error, a negative warning code (-300: warnings of more than one kind).
  int32_t result = 0;
  std::optional<Message> error;   // the error that ended the run
  std::vector<Message> warnings;  // in the order of the report's warning summary
  bool ok() const { return result <= 0; }
};

// Unit labels of the values, as the report prints them (trimmed).
struct Units {
  std::string system;  // "US customary" or "SI"
  std::string length, force, moment, forcePerLength, stress, bendingStiffness;
  // The moment-curvature tables and nominal capacities.
  std::string sectionForce, sectionMoment, sectionBendingStiffness, curvature;
};

// The options of the run as the engine used them (after its defaults).
struct RunOptions {
  int unitSystem = 0;    // 1 US customary, 2 SI
  int analysisType = 0;  // 2 bending properties only, 3 pile analysis (0: elastic bending only)
  bool useLrfd = false;
  bool cyclicLoading = false;
  int pileIncrements = 0;
  int iterationsLimit = 0;
  double convergenceTolerance = 0.0;  // [length]
  double maxDeflectionLimit = 0.0;    // [length]
  bool computeStiffnessMatrix = false;
  bool computePushover = false;
  bool computeBuckling = false;
  bool decimalComma = false;
};

// Nodal values of a converged load case, head (index 0) to tip.
struct NodalProfile {
  std::vector<double> depth;   // distance from the pile head along the pile [length]
  std::vector<double> y;       // deflection [length]
  std::vector<double> slope;   // [rad]
  std::vector<double> moment;  // [moment]
  std::vector<double> shear;   // [force]
  std::vector<double> p;       // soil reaction [force/length]
  std::vector<double> Es;      // secant soil modulus [force/length^2]
  std::vector<double> EI;      // bending stiffness of the last iteration [force length^2]
};

// Pile-head deflection against embedment length of one load case.
struct LengthStudyPoint {
  double pileLength = 0.0;      // [length]
  double headDeflection = 0.0;  // [length]
  double maxMoment = 0.0;       // [moment]
  double maxShear = 0.0;        // [force]
};

struct LoadCaseResult {
  int number = 0;          // load case (or LRFD combination) number, 1-based
  bool attempted = false;  // the run reached the case
  bool converged = false;  // the case converged and was reported
  int iterations = 0;
  int loadType = 0;                                              // pile-head condition 1 .. 5
  double condition1 = 0.0, condition2 = 0.0, axialThrust = 0.0;  // as given [computation units]
  double headShear = 0.0;         // shear at the head from the solution [force]
  double headMoment = 0.0;        // [moment]
  double headDeflection = 0.0;    // [length]
  double headRotation = 0.0;      // [rad]
  double maxMoment = 0.0;         // signed value of largest magnitude [moment]
  double depthOfMaxMoment = 0.0;  // below the pile head [length]
  double maxShear = 0.0;          // [force]
  double depthOfMaxShear = 0.0;   // [length]
  bool equilibriumWithinLimit = true;
  NodalProfile profile;  // empty unless converged
  bool lengthStudyRun = false;
  std::vector<LengthStudyPoint> lengthStudy;
};

// A p-y curve printed at a depth the input asks for (points empty where none could be made).
struct PyCurveResult {
  int number = 0;
  double depth = 0.0;     // below the pile head [length]
  std::string soilType;   // the criterion's label, "SoftClay", "API Sand", ...
  std::vector<double> y;  // [length]
  std::vector<double> p;  // [force/length]
};

// A nominal moment capacity factored by a strength reduction factor (reinforced concrete: 0.65
// tied hoops, 0.70 spirals, and 0.75).
struct FactoredMomentCapacity {
  double resistanceFactor = 0.0;
  double axialThrust = 0.0;       // the factored thrust [section force]
  double momentCapacity = 0.0;    // the factored (ultimate) moment capacity [section moment]
  double EI = 0.0;                // bending stiffness at that moment [section bending stiffness]
};
// One moment-curvature table of a section at one axial thrust.
struct MomentCurvatureTable {
  int section = 0;                     // 1-based
  int thrustLevel = 0;                 // 1-based
  double axialThrust = 0.0;            // [section force]
  double nominalMomentCapacity = 0.0;  // [section moment]
  std::vector<double> moment;          // [section moment]
  std::vector<double> EI;              // [section bending stiffness]
  std::vector<double> curvature;       // [curvature]
  // Concrete sections analysed from their cross-section: the capacity factored by each of the
  // common resistance factors, as the report tabulates it; empty for other sections.
  std::vector<FactoredMomentCapacity> factored;
};

// A section of the pile, for drawing: its kind and where it lies.
struct SectionResult {
  int section = 0;                 // 1-based
  std::string kind;                // the section kind's name in JSON problems ("drilled_shaft")
  double top = 0.0, bottom = 0.0;  // below the pile head [length]
};
// The layering correction of each soil layer.
struct LayerResult {
  int layer = 0;
  std::string soilType;
  double top = 0.0, bottom = 0.0;  // below the pile head [length]
  double equivalentTop = 0.0;      // equivalent depth of the layer top [length]; NaN if unset
  double F0 = 0.0, F1 = 0.0;       // [force]
};

struct StiffnessMatrixRow {          // one pair of imposed deflection and rotation
  double shear = 0.0, moment = 0.0;  // head reactions of the imposed deflection
  double K22 = 0.0, K23 = 0.0, K32 = 0.0, K33 = 0.0;
  double deflection = 0.0, rotation = 0.0;  // [length], [rad]
};

struct PushoverStepResult {
  int boundaryCondition = 1;  // 1 free head, 2 fixed head
  double headDeflection = 0.0, headMoment = 0.0, maxMoment = 0.0, shear = 0.0;
  double depthOfMaxMoment = 0.0, depthOfMaxShear = 0.0;  // [length]
};

struct BucklingPoint {
  double axialThrust = 0.0, headDeflection = 0.0, maxMoment = 0.0, maxShear = 0.0;
};

struct SpecialAnalyses {
  bool stiffnessMatrixComputed = false;
  std::vector<StiffnessMatrixRow> stiffnessMatrix;
  bool pushoverComputed = false;
  std::vector<PushoverStepResult> pushover;
  bool bucklingComputed = false;
  double bucklingCapacity = 0.0;  // [force], 0 when the fit gives none
  double bucklingFitSlope = 0.0, bucklingFitIntercept = 0.0;
  std::vector<BucklingPoint> buckling;
};

// The check of one action (bending moment or shear force) of one pile section under one LRFD
// combination, as the report's LRFD performance table gives it.
struct LrfdActionResult {
  std::string capacity = "none";  // "finite", "infinite" (elastic section) or "none" (not known)
  double resistanceFactor = 0.0;
  double factoredCapacity = 0.0;  // [moment] or [force]; finite capacities only
  double developed = 0.0;         // signed value of largest magnitude in the section
  int node = 0;                   // node where it develops (0: the section holds no node)
  double depth = 0.0;             // of that node below the pile head [length]
  double fraction = 0.0;          // developed / factoredCapacity; finite capacities only
  std::string verdict;            // "Pass", "FAIL" or "N/A", as the report prints them
};
struct LrfdSectionResult {
  int section = 0;  // 1-based
  LrfdActionResult moment, shear;
};
struct LrfdCombinationResult {
  int number = 0;  // 1-based, the load case of the combination
  std::string name;
  // The factored loads at the pile head: shear across the pile axis [force], moment [moment] and
  // thrust along the axis [force].
  double factoredShear = 0.0, factoredMoment = 0.0, factoredAxial = 0.0;
  double headDeflection = 0.0, headRotation = 0.0;  // [length], [rad]
  bool passed = true;                               // no FAIL verdict
  std::vector<LrfdSectionResult> sections;
};
struct LrfdPairResult {  // combination and section of a greatest developed fraction; 0, 0: none
  int combination = 0, section = 0;
};
struct LrfdResults {
  bool evaluated = false;  // the run reached the LRFD performance section
  int failedVerdicts = 0;
  int failedCombinations = 0;
  std::string summary;  // the report's closing line of the table
  LrfdPairResult greatestMoment, greatestShear;
  bool shearCapacityComputed = false;  // the report prints the greatest-shear block
  std::vector<LrfdCombinationResult> combinations;
};
// The texts of the run files (when Options::keepFileTexts).
struct FileTexts {
  std::string report, plot, messages;
};

struct Results {
  int schemaVersion = kResultsSchemaVersion;
  std::string engineVersion;
  std::string title;
  double pileLength = 0.0;               // [length]; 0 when the run ended before the pile
  std::vector<SectionResult> sections;   // the pile's sections, head to tip
  Status status;
  RunOptions options;
  Units units;
  std::vector<LoadCaseResult> cases;
  std::vector<PyCurveResult> pyCurves;
  std::vector<MomentCurvatureTable> sectionTables;
  std::vector<LayerResult> layers;
  SpecialAnalyses special;
  LrfdResults lrfd;
  FileTexts files;
};

// Runs one analysis. Never throws for a problem of the input: it is reported in status.
Results Analyse(const Problem& problem, const Options& options = {});

// The results as JSON text (the form docs/results.schema.json describes).
std::string ToJson(const Results& results, int indent = 1);

}  // namespace quorv::api
