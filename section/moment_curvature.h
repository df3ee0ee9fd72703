// Moment-curvature of a pile section under axial thrust: the analysis set-up (slices, laws,
// prestress), the fibre force sums, the Newton search for the neutral axis, the curve with its
// run messages and failure criteria, and the checks of the thrusts against the axial capacities.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "base/diagnostics.h"
#include "base/table.h"
#include "section/materials.h"
#include "section/section.h"
#include "section/slices.h"

namespace quorv {

// kMaxCurvePoints (150 points per curve) is the data model's.
static_assert(kMaxCurvePoints == 150, "points of a moment-curvature curve");
constexpr int kMaxThrustLevels = 100;
constexpr int kMaxNeutralAxisIterations = 1000;
constexpr double kNominalMomentStrain = 0.003;       // ACI 318 usable concrete strain
constexpr double kTensionControlledStrain = -0.005;  // ACI 318 tension-controlled bar strain
constexpr double kTensileZoneFraction = 0.1;         // prestressed: stop when c < 0.1 h

// The prestress state of a section with strands (Naaman; PCI Design Handbook capacities):
// Pe = (1 - loss) Pi; concrete prestrain epsPc = Pe/(Ac Ec); strand prestrain
// epsPs = -Pe/(As Es); cracking load Pcr = Ac Ec epsT + (epsT + epsPs) As Es;
// Pn = (0.85 f'c - 0.6 fpc)(Ac + As); Pt = -As fpu; Mn(PCI) = k h As fpu.
struct PrestressState {
  double Ac = 0.0;              // [area] concrete
  double As = 0.0;              // [area] strands
  double Es = 0.0;              // [stress] strand modulus of the law
  double Pe = 0.0;              // [force] effective prestressing force
  double epsPc = 0.0;           // compressive prestrain of the concrete
  double epsPs = 0.0;           // tensile prestrain of the strands (negative)
  double concreteStress = 0.0;  // [stress] fpc = epsPc Ec
  double steelStress = 0.0;     // [stress] epsPs Es
  double Pcr = 0.0;             // [force] axial tension that cracks the concrete (negative)
  double Pn = 0.0;              // [force] nominal axial compression capacity
  double Pt = 0.0;              // [force] axial tension capacity (negative)
  double unfactoredAxialCapacity = 0.0;  // [force] (0.33 f'c - 0.27 fpc) Ag
  double mnPciFactor = 0.0;              // k
  double MnPci = 0.0;                    // [force length]
};

// Everything a force evaluation reads, built once per section.
struct SectionAnalysis {
  SectionError error = SectionError::None;
  SectionGeometry geometry;
  SliceTable slices;
  ConcreteLaw concrete;
  CoreConcreteLaw coreConcrete;
  ElasticPlasticSteel bars;
  StrandLaw strand;
  ElasticPlasticSteel casing;
  ElasticPlasticSteel core;
  bool concreteShape = false;
  bool strandLaw = false;
  bool hasCasing = false;
  bool hasCoreSteel = false;
  bool hasCoreConcrete = false;
  PrestressState prestress;
  AxialCapacities capacities;         // P_n, P_cr, P_t, from the prestress for strand sections
  Table1<double, kMaxBars> barDepth;  // [length] bar centre below the top fibre
  // The slices that hold bars or strands, in slice order: the search's passes visit only these.
  std::array<int, kSliceCount> barSlices{};
  int barSliceCount = 0;
  double naDelta = 0.0;               // [length] central-difference step of the Newton search
  double naTolerance = 0.0;           // [length] step size that ends the search
};

// Builds slices, material laws, prestress state and capacities. Errors 14 and 15 (prestressed
// areas not positive) are returned in `error`; a section with errors of preparation is refused.
SectionAnalysis InitializeSectionAnalysis(const PreparedSection& prepared);

// Per-curve conditions: the thrust, whether it cracks the whole section in tension, and the
// strand prestrain in force for the curve.
struct CurveConditions {
  double thrust = 0.0;  // [force] compression positive
  bool crackedByAxialTension = false;
  double strandPrestrain = 0.0;
};
CurveConditions ConditionsForThrust(const SectionAnalysis& a, double thrust);

// Stresses of one evaluation at neutral-axis depth c and curvature phi, and the flags it sets.
struct ForceEvaluation {
  Table1<double, kSliceCount> concreteStress;
  Table1<double, kSliceCount> coreConcreteStress;
  Table1<double, kSliceCount> barStress;
  Table1<double, kSliceCount> casingStress;
  Table1<double, kSliceCount> coreStress;
  double force = 0.0;   // [force] N, compression positive
  double moment = 0.0;  // [force length] about mid-depth
  bool cracked = false;
  bool yielded = false;  // some bar, casing, pipe or core steel at its yield stress
};
// N(c) = sum of sigma_i A_i over slices and components; also the moment about mid-depth,
// sum of sigma_i A_i (h/2 - s_i). Allocates nothing.
double EvaluateSectionForces(const SectionAnalysis& a, const CurveConditions& cond, double c,
                             double phi, ForceEvaluation* e);

// The axial force N(c) and its slope dN/dc = phi sum Et_i A_i at fixed curvature, from one pass
// over the slices (Et the tangent modulus of the branch each fibre is on; 0 once cracked, crushed
// or yielded). The force is summed as EvaluateSectionForces sums it, to the same bits.
struct ForceAndSlope {
  double force = 0.0;  // [force]
  double slope = 0.0;  // [force/length]
};
ForceAndSlope EvaluateForceAndSlope(const SectionAnalysis& a, const CurveConditions& cond, double c,
                                    double phi);

struct NeutralAxisResult {
  bool found = false;
  double depth = 0.0;  // [length] below the extreme compression fibre
  int iterations = 0;
  int evaluations = 0;  // passes over the slices
};
// N at c - delta, c and c + delta from one pass over the slices, each to the same bits as
// EvaluateSectionForces gives at that depth.
struct ForcesAround {
  double minus = 0.0;
  double centre = 0.0;
  double plus = 0.0;
};
ForcesAround EvaluateForcesAround(const SectionAnalysis& a, const CurveConditions& cond, double c,
                                  double delta, double phi);

// Newton search with central differences for the depth c where N(c) = thrust, started from
// `start`. Robust where N(c) jumps (cracking, crushing): it decides which balance a curve follows
// there, and SolveNeutralAxis falls back on it.
NeutralAxisResult FindNeutralAxis(const SectionAnalysis& a, const CurveConditions& cond, double phi,
                                  double start);

// The neutral axis of one curvature point, as the curves find it: Newton's method with the exact
// slope, started from a predicted depth, ending on the same step-size test as FindNeutralAxis. N(c) jumps where the
// bottom fibre cracks and where the top fibres crush; where such a jump lies in the reach of the
// central-difference search started from `previous` (the depth of the previous point), that
// search decides which balance it finds, so it is run as it is.
NeutralAxisResult SolveNeutralAxis(const SectionAnalysis& a, const CurveConditions& cond,
                                   double phi, double previous, double predicted);

// Curvature increments: the base step from the section size, doubled from point 40, times 8
// from point 80 and times 48 from point 120.
double BaseCurvatureStep(UnitSystem units, double sectionDiameter);
double PipeBaseCurvatureStep(const SectionAnalysis& a, double thrust);
double CurvatureStepAtPoint(double baseStep, int p);  // step from point p-1 to point p

using RunMessage = std::array<char, 3>;

struct MomentCurvatureCurve {
  double thrust = 0.0;  // [force]
  int pointCount = 0;
  Table1<double, kMaxCurvePoints> curvature;         // [1/length]
  Table1<double, kMaxCurvePoints> moment;            // [force length]
  Table1<double, kMaxCurvePoints> bendingStiffness;  // [force length^2]
  Table1<double, kMaxCurvePoints> naDepth;           // [length]
  Table1<double, kMaxCurvePoints> maxCompressiveStrain;
  Table1<double, kMaxCurvePoints> maxTensileStrain;
  Table1<double, kMaxCurvePoints> maxConcreteStress;  // [stress]
  Table1<double, kMaxCurvePoints> maxSteelStress;     // [stress] signed
  Table1<double, kMaxCurvePoints> maxCasingStress;    // [stress] signed
  Table1<double, kMaxCurvePoints> maxCoreStress;      // [stress] signed
  Table1<double, kMaxCurvePoints> extremeBarStrain;
  Table1<RunMessage, kMaxCurvePoints> runMessage;
  double nominalMoment = 0.0;  // [force length]
  double strainAtNominalMoment = 0.0;
  bool nominalMomentBelowStrain = false;  // warning -355 applies to this curve
  bool tooManyPoints = false;             // warning -305 applies (concrete, 150 points, P >= 0)
  int searchEvaluations = 0;              // passes over the slices of the neutral-axis searches
};

// Nominal moment of a curve: for concrete sections the moment at a top-fibre strain of 0.003,
// interpolated linearly between the points around it; the moment of the last point when the
// curve never reaches 0.003 (then warning -355 applies when the thrust is positive). For the
// steel pipe the moment of the last point.
struct NominalMoment {
  double moment = 0.0;             // [force length]
  double strain = 0.0;             // top-fibre strain it belongs to
  bool belowTargetStrain = false;  // warning -355 applies
};
NominalMoment NominalMomentOfCurve(const MomentCurvatureCurve& curve, bool steelPipe);

// One curve at one thrust, with its nominal moment: see ComputeMomentCurvatureCurve below for the
// version that reports its fault.

// ---- Thrust checks ----------------------------------------------------------------------------

enum class ThrustCheckMode {
  EIOnly,            // bending properties only: drop thrusts outside the capacities
  PileAnalysisLrfd,  // errors 26 and 27
  PileAnalysis,      // errors 24 and 25
  Unchecked,         // any other analysis type: no check, no count line
};

struct ThrustCheck {
  SectionError error = SectionError::None;
  int loadCase = 0;             // 1-based number of the offending thrust
  double thrust = 0.0;          // [force]
  double capacity = 0.0;        // [force] the capacity it exceeds
  std::vector<double> thrusts;  // the thrusts to compute (shortened in the EI-only mode)
  bool dropped = false;         // EI-only: some thrust was outside the valid range
};
ThrustCheck CheckThrusts(std::span<const double> thrusts, double Pn, double Pt,
                         ThrustCheckMode mode);
// Keeps, in order, the thrusts with Pt < T < Pn.
std::vector<double> FilterThrustsForEIOnly(std::span<const double> thrusts, double Pn, double Pt,
                                           bool* dropped);

// Checks the thrusts of a pile analysis (errors 24 and 25, or 26 and 27 in LRFD runs) and reports
// the first offender, naming the first load case whose thrust it is (`caseThrusts`, in the same
// unit; the thrusts checked are sorted and distinct, so their position is not the case number).
// Returns false when one was reported.
[[nodiscard]] bool CheckPileAnalysisThrusts(std::span<const double> thrusts,
                                            std::span<const double> caseThrusts, double Pn,
                                            double Pt, bool lrfd, Diagnostics& diag);

// Reports an error of the analysis set-up (14, 15: a prestressed area that is not positive, with
// the area computed); returns false when there was one.
[[nodiscard]] bool ReportSetUpFault(const SectionAnalysis& a, Diagnostics& diag);

// One curve at one thrust, with its nominal moment; reports error 16 and returns false when a
// neutral-axis search fails.
[[nodiscard]] bool ComputeMomentCurvatureCurve(const SectionAnalysis& a, double thrust,
                                               MomentCurvatureCurve* curve, Diagnostics& diag);

// Warning kinds of a curve: the table of a curve that ran out of points before the concrete
// crushed (reported with its thrust level where the table is printed), and the nominal moment
// of a curve that never reached the crushing strain under compression.
constexpr int kWarnCurveTooManyPoints = 305;
constexpr int kWarnNominalMomentBelowStrain = 355;
// Reports the warnings of the curve at thrust level k; the first only when its table is printed.
void ReportCurveWarnings(const MomentCurvatureCurve& curve, int k, bool tablePrinted,
                         Diagnostics& diag);

// ---- Quantities the report prints --------------------------------------------------------

// Values of a section's report blocks that are neither input fields nor gross properties, in the
// units the blocks state: concrete and bar stresses in psi (US customary: the computation's ksi
// times 1000) or kPa, the section length in ft or m, the smallest bar spacing in in or mm.
struct SectionPrintedQuantities {
  double sectionLength = 0.0;
  double barYieldStress = 0.0;  // fy of bars, fpu of strands
  double barModulus = 0.0;
  double concreteStrength = 0.0;           // f'c of the section
  double modulusOfRupture = 0.0;           // -7.5 sqrt(f'c psi)
  double singleBarArea = 0.0;              // [area] one bar as input
  double spacingToAggregate = 0.0;         // edge-to-edge spacing over aggregate size
  double minimumSpacing = 0.0;             // in or mm
  double minimumSpacingToAggregate = 0.0;  // smallest clear spacing over aggregate size
  double lawStrength = 0.0;                // f'c, Ec and fr of the concrete law
  double lawModulus = 0.0;
  double lawRupture = 0.0;
};
SectionPrintedQuantities PrintedQuantitiesOf(const PileSection& input,
                                             const PreparedSection& prepared,
                                             const SectionAnalysis& analysis, UnitSystem units);

// ---- The curves of one section ------------------------------------------------------------

struct SectionCurves {
  SectionError error = SectionError::None;
  ThrustCheck check;
  std::vector<MomentCurvatureCurve> curves;  // one per kept thrust, in order
};
// Set-up, thrust check and every curve of a prepared section; stops at the first error.
SectionCurves ComputeSectionMomentCurvature(const PreparedSection& prepared,
                                            std::span<const double> thrusts, ThrustCheckMode mode);

}  // namespace quorv
