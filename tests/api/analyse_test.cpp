// The API's results against the plot file of the same run, for every example: every number the
// plot file prints must be the API's value printed the same way (E15.7), and every value the
// API returns for those lines must have its line. Also: repeated and concurrent calls agree,
// errors arrive as values with their numbers, and the JSON form reads back to the same doubles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "api/problem_json.h"
#include "base/format.h"
#include "quorv/quorv.h"

namespace quorv::api {
namespace {

namespace fs = std::filesystem;

// Every .inp file in the examples folder of the source tree, sorted, because directory iteration
// order is unspecified and the concurrent test pairs its results with the sequential ones by
// index.
std::vector<fs::path> Examples() {
  std::vector<fs::path> paths;
  for (const auto& entry : fs::directory_iterator(fs::path(QUORV_SOURCE_DIR) / "examples")) {
    if (entry.path().extension() == ".inp") paths.push_back(entry.path());
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

// The plot file's E15.7 text of a value; nodal deflections, moments, shears and reactions are
// printed as zero below 1E-20.
std::string E157(double v) { return FormatE(v, 15, 7, '.'); }
// A tiny nonzero value such as -3E-25 must appear as zero in the expected text, because the plot
// file prints it that way; depths and EI go through E157 unchanged.
std::string E157Nodal(double v) { return E157(std::fabs(v) < 1.0e-20 ? 0.0 : v); }

// Walks the plot file line by line and checks each numeric field against the Results.
class PlotChecker {
 public:
  // Only converged cases have profile and summary lines, so those lines are matched to this list
  // in order rather than to r.cases; the pointers and both references require r and the plot text
  // to outlive the checker.
  PlotChecker(const Results& r, const std::string& plot) : r_(r), plot_(plot) {
    for (const LoadCaseResult& c : r.cases) {
      if (c.converged) converged_.push_back(&c);
    }
  }

  // Reads the plot text line by line, then checks that each list in the Results that has plot
  // lines was used up exactly.
  void Check() {
    std::istringstream in(plot_);
    std::string line;
    while (std::getline(in, line)) CheckLine(line);
    // Every value of the Results that has plot lines was met.
    EXPECT_EQ(table_ + 1, static_cast<int>(r_.sectionTables.size()));
    if (!r_.sectionTables.empty() && table_ >= 0) {
      EXPECT_EQ(tablePoint_, static_cast<int>(r_.sectionTables[table_].moment.size()));
    }
    EXPECT_EQ(curve_ + 1, static_cast<int>(r_.pyCurves.size()));
    // profile_ starts at -1 and rises at each node-1 line, so n converged profiles leave it at n -
    // 1.
    EXPECT_EQ(profile_ + 1, static_cast<int>(converged_.size()));
    EXPECT_EQ(summary_, static_cast<int>(converged_.size()));
    EXPECT_EQ(stiffness_, static_cast<int>(r_.special.stiffnessMatrix.size()));
    EXPECT_EQ(pushover_, static_cast<int>(r_.special.pushover.size()));
    EXPECT_EQ(buckling_, static_cast<int>(r_.special.buckling.size()));
    int studied = 0;
    for (const LoadCaseResult& c : r_.cases) studied += static_cast<int>(c.lengthStudy.size());
    EXPECT_EQ(lengthPoints_, studied);
  }

 private:
  // A line too short for the field gives "" instead of letting substr throw, so the comparison
  // fails with the line shown.
  static std::string Field(const std::string& line, int start, int width) {
    return line.size() >= static_cast<std::size_t>(start + width) ? line.substr(start, width) : "";
  }
  static int IntField(const std::string& line, int start, int width) {
    // std::stoi skips the leading spaces of a right-justified field such as "    2".
    return std::stoi(Field(line, start, width));
  }
  static std::string Label(const std::string& line) {
    const std::size_t at = line.find("Line 15:");
    if (at != std::string::npos) return line.substr(at);
    return line.size() > 104 ? line.substr(104) : "";
  }
  static bool Starts(const std::string& label, std::string_view prefix) {
    // rfind with position 0 can only match at the start, so this is a starts-with test.
    return label.rfind(prefix, 0) == 0;
  }
  // Expects consecutive 15-wide fields from column start: field k occupies start + 15 k to start +
  // 15 k + 14.
  void ExpectFields(const std::string& line, int start, const std::vector<std::string>& texts) {
    for (std::size_t k = 0; k < texts.size(); ++k) {
      EXPECT_EQ(Field(line, start + 15 * static_cast<int>(k), 15), texts[k])
          << "field " << k + 1 << " of: " << line;
    }
  }

  void CheckLine(const std::string& line) {
    const std::string label = Label(line);
    if (Starts(label, "Line 4")) {
      ++table_;
      tablePoint_ = 0;
      ASSERT_LT(table_, static_cast<int>(r_.sectionTables.size())) << line;
      const MomentCurvatureTable& t = r_.sectionTables[table_];
      EXPECT_EQ(IntField(line, 0, 5), static_cast<int>(t.moment.size())) << line;
      ExpectFields(line, 15, {E157(t.axialThrust), E157(t.nominalMomentCapacity)});
    } else if (Starts(label, "Line 5")) {
      ASSERT_GE(table_, 0);
      const MomentCurvatureTable& t = r_.sectionTables[table_];
      ASSERT_LT(tablePoint_, static_cast<int>(t.moment.size())) << line;
      const auto p = static_cast<std::size_t>(tablePoint_++);
      ExpectFields(line, 0, {E157(t.moment[p]), E157(t.EI[p]), E157(t.curvature[p])});
    } else if (Starts(label, "Line 7:")) {
      ++curve_;
      curvePoint_ = 0;
      ASSERT_LT(curve_, static_cast<int>(r_.pyCurves.size())) << line;
      const PyCurveResult& c = r_.pyCurves[curve_];
      ExpectFields(line, 0, {E157(c.depth)});
      EXPECT_EQ(IntField(line, 15, 5), static_cast<int>(c.y.size())) << line;
    } else if (Starts(label, "Line 8(")) {
      ASSERT_GE(curve_, 0);
      const PyCurveResult& c = r_.pyCurves[curve_];
      ASSERT_LT(curvePoint_, static_cast<int>(c.y.size())) << line;
      const auto p = static_cast<std::size_t>(curvePoint_++);
      ExpectFields(line, 0, {E157(c.y[p]), E157(c.p[p])});
    } else if (Starts(label, "Line 10(")) {
      const int node = std::stoi(label.substr(8, 3));
      if (node == 1) ++profile_;
      ASSERT_LT(profile_, static_cast<int>(converged_.size())) << line;
      const NodalProfile& p = converged_[profile_]->profile;
      // Node numbers are 1-based; the nodal vectors are 0-based.
      const auto i = static_cast<std::size_t>(node - 1);
      ASSERT_LT(i, p.depth.size()) << line;
      ExpectFields(line, 0,
                   {E157(p.depth[i]), E157Nodal(p.y[i]), E157Nodal(p.moment[i]),
                    E157Nodal(p.shear[i]), E157Nodal(p.p[i]), E157(p.EI[i])});
    } else if (Starts(label, "Line 11a")) {
      // The load case number is the last word of the label, for example "... for load case 2"
      // gives 2, and it indexes r_.cases from 1.
      studyCase_ = std::stoi(label.substr(label.rfind(' ') + 1));
      studyPoint_ = 0;
      ASSERT_GE(studyCase_, 1);
      EXPECT_EQ(IntField(line, 0, 5),
                static_cast<int>(r_.cases[studyCase_ - 1].lengthStudy.size()));
    } else if (Starts(label, "Line 12:")) {
      const auto& points = r_.cases[studyCase_ - 1].lengthStudy;
      ASSERT_LT(studyPoint_, static_cast<int>(points.size())) << line;
      const LengthStudyPoint& q = points[static_cast<std::size_t>(studyPoint_++)];
      ++lengthPoints_;
      ExpectFields(
          line, 0,
          {E157(q.pileLength), E157(q.headDeflection), E157(q.maxMoment), E157(q.maxShear)});
    } else if (Starts(label, "Line 13:")) {
      ASSERT_LT(summary_, static_cast<int>(converged_.size())) << line;
      const LoadCaseResult& c = *converged_[summary_++];
      ExpectFields(line, 0,
                   {E157(c.headShear), E157(c.headDeflection), E157(c.maxMoment), E157(c.maxShear),
                    E157(c.headRotation)});
    } else if (Starts(label, "Line 15:")) {
      ASSERT_LT(stiffness_, static_cast<int>(r_.special.stiffnessMatrix.size())) << line;
      const StiffnessMatrixRow& k = r_.special.stiffnessMatrix[stiffness_++];
      ExpectFields(line, 0,
                   {E157(k.shear), E157(k.moment), E157(k.K22), E157(k.K23), E157(k.K32),
                    E157(k.K33), E157(k.deflection), E157(k.rotation)});
    } else if (Starts(label, "Line 17:")) {
      ASSERT_LT(pushover_, static_cast<int>(r_.special.pushover.size())) << line;
      const PushoverStepResult& s = r_.special.pushover[pushover_++];
      // The boundary condition occupies columns 5 to 9, and the six numbers follow from column 10.
      EXPECT_EQ(IntField(line, 5, 5), s.boundaryCondition) << line;
      // The plot file gives the depths in feet in US customary runs.
      const double depthScale = r_.options.unitSystem == 2 ? 1.0 : 1.0 / 12.0;
      ExpectFields(line, 10,
                   {E157(s.headDeflection), E157(s.headMoment), E157(s.maxMoment), E157(s.shear),
                    E157(s.depthOfMaxMoment * depthScale), E157(s.depthOfMaxShear * depthScale)});
    } else if (Starts(label, "Line 17a")) {
      EXPECT_EQ(IntField(line, 0, 5), static_cast<int>(r_.special.buckling.size())) << line;
      ExpectFields(line, 5,
                   {E157(r_.special.bucklingCapacity), E157(r_.special.bucklingFitSlope),
                    E157(r_.special.bucklingFitIntercept)});
    } else if (Starts(label, "Line 18: axial thrust")) {
      ASSERT_LT(buckling_, static_cast<int>(r_.special.buckling.size())) << line;
      const BucklingPoint& b = r_.special.buckling[buckling_++];
      ExpectFields(
          line, 0,
          {E157(b.axialThrust), E157(b.headDeflection), E157(b.maxMoment), E157(b.maxShear)});
    }
  }

  const Results& r_;
  const std::string& plot_;
  std::vector<const LoadCaseResult*> converged_;
  // The header counters start at -1 because their branches increment before indexing, so the first
  // header uses entry 0.
  int table_ = -1, tablePoint_ = 0, curve_ = -1, curvePoint_ = 0, profile_ = -1, summary_ = 0;
  int studyCase_ = 0, studyPoint_ = 0, lengthPoints_ = 0;
  int stiffness_ = 0, pushover_ = 0, buckling_ = 0;
};

TEST(Analyse, EveryExampleAgreesWithItsPlotFile) {
  Options options;
  // Without keepFileTexts, the files in the Results are left empty, as the results-only test shows
  // for the report, and there would be no plot text to check.
  options.keepFileTexts = true;
  for (const fs::path& example : Examples()) {
    SCOPED_TRACE(example.filename().string());
    const Results r = Analyse(Problem::FromPath(example.string()), options);
    ASSERT_FALSE(r.files.plot.empty());
    // EXPECT rather than ASSERT, so the plot text of a run with a bad status is still checked.
    EXPECT_TRUE(r.status.ok()) << r.status.result;
    PlotChecker(r, r.files.plot).Check();
  }
}

// The profile columns the plot file does not carry, against the beam relations of the same
// solution: the slope is the derivative of the deflection (central differences between
// nodes) and the soil reaction is -Es (y - ys) with no soil movement.
TEST(Analyse, SlopeAndSoilModulusAgreeWithDeflectionAndReaction) {
  // The profile checks use the central nodes only: the loop runs from the second to the
  // next-to-last node, where both neighbours exist.
  const Results r = Analyse(
      Problem::FromPath((fs::path(QUORV_SOURCE_DIR) / "examples/drilled_shaft_usc.inp").string()));
  ASSERT_TRUE(r.status.ok());
  ASSERT_FALSE(r.cases.empty());
  for (const LoadCaseResult& c : r.cases) {
    SCOPED_TRACE(c.number);
    ASSERT_TRUE(c.converged);
    const NodalProfile& p = c.profile;
    const std::size_t n = p.depth.size();
    ASSERT_GT(n, 10u);
    for (const auto* column : {&p.y, &p.slope, &p.moment, &p.shear, &p.p, &p.Es, &p.EI}) {
      EXPECT_EQ(column->size(), n);
    }
    // The first node is the pile head, so its deflection and slope must equal the head values.
    EXPECT_DOUBLE_EQ(p.y[0], c.headDeflection);
    EXPECT_DOUBLE_EQ(p.slope[0], c.headRotation);
    // The 1e-12 keeps the tolerance above zero when the head rotation is zero.
    const double scale = std::fabs(c.headRotation) + 1e-12;
    for (std::size_t i = 1; i + 1 < n; ++i) {
      const double central = (p.y[i + 1] - p.y[i - 1]) / (p.depth[i + 1] - p.depth[i - 1]);
      EXPECT_NEAR(p.slope[i], central, 1e-9 * scale + 1e-12) << "node " << i + 1;
      // The reaction tolerance is relative to |p|, with 1e-9 added so that nodes where p is zero
      // still get a nonzero tolerance.
      EXPECT_NEAR(p.p[i], -p.Es[i] * p.y[i], 1e-9 * (std::fabs(p.p[i]) + 1e-9)) << i + 1;
      EXPECT_GE(p.Es[i], 0.0);
    }
  }
}

// The JSON texts are equal only if no run alters the results of another, whether the calls come
// one after another or at the same time.
TEST(Analyse, RepeatedAndConcurrentCallsGiveIdenticalResults) {
  const std::vector<fs::path> examples = Examples();
  std::vector<std::string> first;
  for (const fs::path& e : examples)
    first.push_back(ToJson(Analyse(Problem::FromPath(e.string()))));
  // Again, each example on its own thread, all at once.
  std::vector<std::future<std::string>> again;
  for (const fs::path& e : examples) {
    // std::launch::async starts a new thread for each call; the lambda captures its own copy of
    // the path.
    again.push_back(std::async(std::launch::async,
                               [e] { return ToJson(Analyse(Problem::FromPath(e.string()))); }));
  }
  for (std::size_t k = 0; k < examples.size(); ++k) {
    // get() waits for each thread, and the futures are compared in the same sorted order as the
    // first pass.
    EXPECT_EQ(first[k], again[k].get()) << examples[k].filename();
  }
}

TEST(Analyse, TheSameProblemAsPathOrTextGivesTheSameResults) {
  const fs::path path = fs::path(QUORV_SOURCE_DIR) / "examples/lrfd_pier_usc.inp";
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  const Results fromPath = Analyse(Problem::FromPath(path.string()));
  const Results fromText = Analyse(Problem::FromInputText(text.str()));
  // The JSON form covers every result value, so reading the problem from a path or from its text
  // must change none of them.
  EXPECT_EQ(ToJson(fromPath), ToJson(fromText));
}

std::string FileText(const fs::path& path) {
  // Binary mode passes the bytes, line endings included, unchanged to the converter.
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A JSON problem is read from the values of its JSON by the input file's readers: every example
// given as JSON has the results and the plot file of its input file.
TEST(Analyse, EveryExampleAsAJsonProblemGivesTheResultsOfItsInputFile) {
  Options keep;
  keep.keepFileTexts = true;
  for (const fs::path& path : Examples()) {
    SCOPED_TRACE(path.filename().string());
    const problem::JsonResult json = problem::InputTextToJson(FileText(path));
    ASSERT_TRUE(json.ok) << json.error;
    // The JSON is dumped to text and read back through FromJson, so the round trip from input text
    // to JSON and back is covered too; the plot texts must match as well as the results.
    const Results fromJson = Analyse(Problem::FromJson(json.problem.dump()), keep);
    const Results fromFile = Analyse(Problem::FromPath(path.string()), keep);
    EXPECT_TRUE(fromJson.status.ok()) << fromJson.status.result;
    EXPECT_EQ(ToJson(fromJson), ToJson(fromFile));
    EXPECT_EQ(fromJson.files.plot, fromFile.files.plot);
  }
}

// A value the reader refuses in a JSON problem gets the number it has in an input file, and its
// message names the value's path where the file's names the line: in the message itself, or on
// a last line of the block for a message that names no line.
struct JsonFault {
  // Label shown by SCOPED_TRACE.
  const char* name;
  // Path of the JSON value to overwrite, as SetField takes it.
  const char* field;
  // Text of the value that the reader should refuse.
  const char* value;
  // Error number both routes must report.
  int number;
  // Text the JSON route's message must contain.
  const char* jsonPart;
  // Text the input-file route's message must contain.
  const char* filePart;
};

TEST(Analyse, AnErrorInAJsonProblemNamesItsPathWithTheNumberOfTheInputFile) {
  const fs::path example = fs::path(QUORV_SOURCE_DIR) / "examples/drilled_shaft_usc.inp";
  const problem::JsonResult base = problem::InputTextToJson(FileText(example));
  ASSERT_TRUE(base.ok) << base.error;
  const JsonFault faults[] = {
      {"section length", "sections[0].length", "-5", 64,
       "of section 1 is -5 (the JSON problem's sections[0].length)", "of section 1 is -5 (line "},
      {"negative unit weight", "soil_layers[1].unit_weight_top", "-10", 54,
       "Problem:  The JSON problem's soil_layers[1] (SOIL LAYERS block) gives a negative",
       "of the input data file (SOIL LAYERS block) gives a negative"},
      {"layer bottom above its top", "soil_layers[1].bottom", "5", 76,
       "Problem:  The JSON problem's soil_layers[1] (SOIL LAYERS block) gives soil layer 2 a "
       "bottom above its top",
       "of the input data file (SOIL LAYERS block) gives soil layer 2 a bottom above its top"},
      {"too few pile increments", "options.number_pile_increments", "20", 55,
       "Place:    the JSON problem's options.number_pile_increments", ""},
      {"a number too large", "sections[0].diameter", "1E25", 57,
       "The JSON problem's sections[0].diameter (SECTIONS block) holds the value 1E25", ""},
  };
  for (const JsonFault& f : faults) {
    SCOPED_TRACE(f.name);
    // A fresh copy for each fault, so faults never pile up on one problem.
    problem::Json spoilt = base.problem;
    std::string error;
    ASSERT_TRUE(problem::SetField(spoilt, f.field, f.value, &error)) << error;
    const Results fromJson = Analyse(Problem::FromJson(spoilt.dump()));
    // The spoilt JSON must still convert to input text, so the same refused value reaches the
    // input-file reader.
    const problem::TextResult text = problem::JsonToInputText(spoilt);
    ASSERT_TRUE(text.ok) << text.error;
    const Results fromFile = Analyse(Problem::FromInputText(text.text));
    ASSERT_TRUE(fromJson.status.error.has_value());
    ASSERT_TRUE(fromFile.status.error.has_value());
    EXPECT_EQ(fromJson.status.error->number, f.number);
    EXPECT_EQ(fromFile.status.error->number, f.number);
    // The two routes must agree on the status result as well as on the error number.
    EXPECT_EQ(fromJson.status.result, fromFile.status.result);
    const std::string& jsonText = fromJson.status.error->text;
    EXPECT_NE(jsonText.find(f.jsonPart), std::string::npos) << jsonText;
    // A JSON problem's message must not mention the input data file; it names the JSON path
    // instead.
    EXPECT_EQ(jsonText.find("input data file"), std::string::npos) << jsonText;
    EXPECT_NE(fromFile.status.error->text.find(f.filePart), std::string::npos)
        << fromFile.status.error->text;
  }
}

// A run asked for results only writes none of the report's and plot file's tables, and gives
// the same results to the last bit.
TEST(Analyse, ResultsWithoutTextAreTheResultsWithText) {
  Options withText;
  withText.keepFileTexts = true;
  for (const fs::path& path : Examples()) {
    SCOPED_TRACE(path.filename().string());
    const Results with = Analyse(Problem::FromPath(path.string()), withText);
    Results without = Analyse(Problem::FromPath(path.string()));
    EXPECT_TRUE(without.files.report.empty());
    // After copying the file texts over, any difference left in the JSON comes from the results
    // themselves.
    without.files = with.files;
    EXPECT_EQ(ToJson(without), ToJson(with));
  }
}

// The pile as the run read it, for drawing: the drilled shaft's 60 ft section in inches.
TEST(Analyse, ResultsHoldThePileForDrawing) {
  const Results r =
      Analyse(Problem::FromPath((fs::path(QUORV_SOURCE_DIR) / "examples/drilled_shaft_usc.inp").string()));
  // 720 in is the 60 ft section times 12.
  EXPECT_EQ(r.pileLength, 720.0);
  ASSERT_EQ(r.sections.size(), 1u);
  EXPECT_EQ(r.sections[0].kind, "drilled_shaft");
  EXPECT_EQ(r.sections[0].top, 0.0);
  EXPECT_EQ(r.sections[0].bottom, 720.0);
}

// EI of a table at moment m by linear interpolation on the segment that first reaches m, as a
// hand would read it off the printed table.
double EIAt(const MomentCurvatureTable& t, double m) {
  // Takes the first point whose moment reaches m and interpolates back to the one before it: with
  // moments 100 and 200 and EI values 10 and 8, m = 150 gives f = 0.5 and EI 9. A moment above
  // every point returns the last EI.
  for (std::size_t i = 1; i < t.moment.size(); ++i) {
    if (t.moment[i] >= m) {
      const double f = (m - t.moment[i - 1]) / (t.moment[i] - t.moment[i - 1]);
      return t.EI[i - 1] + f * (t.EI[i] - t.EI[i - 1]);
    }
  }
  return t.EI.back();
}

// Concrete sections carry their capacities factored by 0.65, 0.70 and 0.75, as the report's
// table of ultimate capacities gives them; a steel pipe carries none.
TEST(Analyse, ConcreteSectionsCarryFactoredCapacities) {
  const Results shaft =
      Analyse(Problem::FromPath((fs::path(QUORV_SOURCE_DIR) / "examples/drilled_shaft_usc.inp").string()));
  ASSERT_FALSE(shaft.sectionTables.empty());
  for (const MomentCurvatureTable& t : shaft.sectionTables) {
    ASSERT_EQ(t.factored.size(), 3u);
    const double phis[] = {0.65, 0.70, 0.75};
    for (std::size_t k = 0; k < 3; ++k) {
      const FactoredMomentCapacity& f = t.factored[k];
      EXPECT_EQ(f.resistanceFactor, phis[k]);
      // Exact equality, so each factored value must be the product of the same two doubles the
      // test multiplies.
      EXPECT_EQ(f.momentCapacity, phis[k] * t.nominalMomentCapacity);
      EXPECT_EQ(f.axialThrust, phis[k] * t.axialThrust);
      // The factored EI is read off the table at the factored moment, within a relative 1e-9.
      EXPECT_NEAR(f.EI, EIAt(t, f.momentCapacity), 1e-9 * f.EI);
    }
  }
  const Results pipe =
      Analyse(Problem::FromPath((fs::path(QUORV_SOURCE_DIR) / "examples/steel_pipe_si.inp").string()));
  ASSERT_FALSE(pipe.sectionTables.empty());
  // The steel pipe's tables carry no factored capacities at all.
  for (const MomentCurvatureTable& t : pipe.sectionTables) EXPECT_TRUE(t.factored.empty());
}

struct ErrorCase {
  const char* name;
  Problem problem;
  // Status result the run returns.
  int32_t result;
  Message::Kind kind;
  // Message number: 0 for the JSON problems, which are refused before any input-file reader sees
  // them.
  int number;
  // Message code, the kind's prefix followed by the number in five digits; empty for the JSON
  // problems.
  const char* code;
  const char* textPart;
};

TEST(Analyse, ErrorsArriveAsValuesWithTheirNumbers) {
  const std::string options =
      "TITLE\nA title\n\n\n\n\nOPTIONS\nUnits USCS\nNumberPileIncrements\n100\n"
      "IterationsLimit\n100\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-5\n"
      "END OPTIONS\n";
  // In these cases the result is the number plus 100 for an input error and plus 200 for a runtime
  // error (25 gives 125, 18 gives 218); the JSON problems instead give kProblemNotRead.
  const ErrorCase cases[] = {
      {"no signature", Problem::FromInputText("NOTQUORV\n" + options + "END\n"), 193,
       Message::Kind::InputError, 93, "INP00093", "does not begin with the signature QUORVP9"},
      {"empty input", Problem::FromInputText(""), 125, Message::Kind::InputError, 25, "INP00025",
       "Size of the input data file is 0 bytes"},
      {"missing file", Problem::FromPath("/no/such/folder/case.inp"), 218,
       Message::Kind::RuntimeError, 18, "RUN00018",
       "The input data file /no/such/folder/case.inp cannot be opened"},
      {"json problem of another version", Problem::FromJson("{\"schema_version\": 99}"),
       kProblemNotRead, Message::Kind::InputError, 0, "", "schema_version"},
      {"not json", Problem::FromJson("{\"title\": "), kProblemNotRead, Message::Kind::InputError, 0,
       "", "not valid JSON"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Results r = Analyse(c.problem);
    EXPECT_EQ(r.status.result, c.result);
    EXPECT_FALSE(r.status.ok());
    ASSERT_TRUE(r.status.error.has_value());
    EXPECT_EQ(r.status.error->kind, c.kind);
    EXPECT_EQ(r.status.error->number, c.number);
    EXPECT_EQ(r.status.error->code, c.code);
    EXPECT_NE(r.status.error->text.find(c.textPart), std::string::npos) << r.status.error->text;
    // An error leaves no case results.
    EXPECT_TRUE(r.cases.empty());
  }
}

TEST(Analyse, WarningsCarryTheirKindsCountsAndTexts) {
  // An OPTIONS line that matches no option is ignored with a warning.
  const std::string input =
      "QUORVP9\nTITLE\nA title\n\n\n\n\nOPTIONS\nUnits USCS\nNumberPileIncrements\n100\n"
      "IterationsLimit\n100\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-5\n"
      "NoSuchOption YES\nEND OPTIONS\nEND\n";
  const Results r = Analyse(Problem::FromInputText(input));
  // A warning does not make the status fail, even though the result is nonzero.
  ASSERT_TRUE(r.status.ok()) << r.status.result;
  ASSERT_EQ(r.status.warnings.size(), 1u);
  EXPECT_EQ(r.status.warnings[0].number, 580);
  // The result carries the warning's number negated: 580 gives -580.
  EXPECT_EQ(r.status.result, -580);
  EXPECT_EQ(r.status.warnings[0].count, 1);
  EXPECT_FALSE(r.status.warnings[0].text.empty());
}

TEST(ToJson, NumbersReadBackToTheSameDoubles) {
  const Results r = Analyse(Problem::FromPath(
      (fs::path(QUORV_SOURCE_DIR) / "examples/mooring_dolphin_stiffness_si.inp").string()));
  ASSERT_TRUE(r.status.ok());
  // The JSON is parsed by a separate library, so exact equality shows that each double is written
  // with enough digits to read back unchanged.
  const nlohmann::json j = nlohmann::json::parse(ToJson(r));
  EXPECT_EQ(j["schema_version"].get<int>(), kResultsSchemaVersion);
  ASSERT_EQ(j["cases"].size(), r.cases.size());
  for (std::size_t c = 0; c < r.cases.size(); ++c) {
    const nlohmann::json& jc = j["cases"][c];
    EXPECT_EQ(jc["head_deflection"].get<double>(), r.cases[c].headDeflection);
    EXPECT_EQ(jc["max_moment"].get<double>(), r.cases[c].maxMoment);
    EXPECT_EQ(jc["profile"]["moment"].get<std::vector<double>>(), r.cases[c].profile.moment);
    EXPECT_EQ(jc["profile"]["Es"].get<std::vector<double>>(), r.cases[c].profile.Es);
  }
  // ASSERT first, so the [0] below always indexes an existing row.
  ASSERT_FALSE(r.special.stiffnessMatrix.empty());
  EXPECT_EQ(j["special_analyses"]["stiffness_matrix"][0]["K22"].get<double>(),
            r.special.stiffnessMatrix[0].K22);
}

}  // namespace
}  // namespace quorv::api
