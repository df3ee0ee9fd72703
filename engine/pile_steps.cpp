// The pile solution as steps of the run: the node grid and section-property profile from the
// problem data, the p-y profile and its layering correction, and the load-case loop: set-up of
// the nodes, iteration with the p-y criteria, the errors of a case that fails, and the record of
// every converged case that the case report and the summary tables print.
#include "engine/pile_steps.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <utility>

#include "analyses/lrfd_evaluation.h"
#include "base/portable_math.h"
#include "engine/length_study_steps.h"
#include "engine/messages.h"
#include "engine/py_steps.h"
#include "engine/section_steps.h"
#include "input/input.h"
#include "report/case_report.h"
#include "report/lrfd_echo.h"
#include "report/lrfd_report.h"
#include "report/py_report.h"
#include "report/report.h"
#include "report/solver_messages.h"
#include "section/secant_stiffness.h"
#include "section/section.h"
#include "section/section_kinds.h"
#include "solver/case_values.h"

namespace quorv {
namespace {

constexpr double kPi = std::numbers::pi;
// Two soil-movement depths closer than this are one point: the movement there is their mean.
constexpr double kSameSoilMovementDepth = 1e-5;  // [length]
constexpr int kMinSoilMovementPoints = 2;
// Warning kind of a case whose moments reached the end of a section's moment-curvature table.

int CaseCountOf(const ProblemState& p) {
  return p.options.UseLRFD ? p.lrfdCombinationCount : p.loadCaseCount;
}

// ---- Section-property profile ------------------------------------------------------------------

// Gross elastic bending stiffness of a section whose points carry none (the reinforced,
// prestressed and user-curve kinds), for runs that bend the pile elastically only: without
// the section analysis there are no moment-curvature tables, and a pile of zero stiffness has
// no solution. The uncracked gross section stands in: concrete Ec = 57000 sqrt(f'c psi)
// (ACI 318) on the gross outline, plus the steel casing or core. With nonlinear bending the
// tables give the stiffness instead (their first, uncracked point at the case's thrust).
struct GrossStiffness {
  double modulus = 0.0;  // [force/length^2]
  double inertia = 0.0;  // [length^4]
  double area = 0.0;     // [length^2]
};

double ConcreteModulus(double fc, int units) {
  constexpr double kKpaPerPsi = 6.894757;
  if (fc <= 0.0) return 0.0;
  if (units == kUnitsSi) return 57000.0 * std::sqrt(fc / kKpaPerPsi) * kKpaPerPsi;
  return 57000.0 * std::sqrt(fc);
}

double RoundInertia(double d) { return kPi * Pow(d, 4) / 64.0; }
double RoundArea(double d) { return kPi * d * d / 4.0; }

GrossStiffness InterimGrossStiffness(const PileSection& s, int units) {
  GrossStiffness g;
  const double D = s.sectionDiameter;
  const double Ec = ConcreteModulus(s.concreteStrength, units);
  double EI = 0.0;
  switch (KindRow(s.sectionKind).grossStiffness) {
    case GrossStiffnessRule::Rectangle:
      g.inertia = s.sectionWidth * Pow(D, 3) / 12.0;
      g.area = s.sectionWidth * D;
      EI = Ec * g.inertia;
      break;
    case GrossStiffnessRule::Square:
      g.inertia = Pow(D, 4) / 12.0 - RoundInertia(s.voidDiameter);
      g.area = D * D - RoundArea(s.voidDiameter);
      EI = Ec * g.inertia;
      break;
    case GrossStiffnessRule::Octagon:
      // Regular octagon of width D across flats: A = 0.8284 D^2, I = 0.05474 D^4.
      g.inertia = 0.05474 * Pow(D, 4) - RoundInertia(s.voidDiameter);
      g.area = 0.8284 * D * D - RoundArea(s.voidDiameter);
      EI = Ec * g.inertia;
      break;
    case GrossStiffnessRule::CasedShaft: {
      const double inner = D - 2.0 * s.steelWallThickness;
      const double casingI = RoundInertia(D) - RoundInertia(inner);
      double concreteI = RoundInertia(inner);
      EI = s.steelModulus * casingI;
      if (s.coreOuterDiameter > 0.0) {
        const double coreInner = s.coreOuterDiameter - 2.0 * s.coreWallThickness;
        EI += s.coreModulus * (RoundInertia(s.coreOuterDiameter) - RoundInertia(coreInner));
        concreteI -= RoundInertia(s.coreOuterDiameter);
        if (s.coreFilled) concreteI += RoundInertia(coreInner);
      }
      EI += Ec * concreteI;
      g.inertia = RoundInertia(D);
      g.area = RoundArea(D);
      break;
    }
    case GrossStiffnessRule::UserCurve:
      if (!s.userCurve.empty() && s.userCurve.front().pointCount >= 1) {
        EI = s.userCurve.front().ei(1);
      }
      g.inertia = RoundInertia(D);
      g.area = RoundArea(D);
      break;
    case GrossStiffnessRule::Round:  // round shafts and prestressed piles, and the rest
      g.inertia = RoundInertia(D) - RoundInertia(s.voidDiameter);
      g.area = RoundArea(D) - RoundArea(s.voidDiameter);
      EI = Ec * g.inertia;
      break;
  }
  g.modulus = g.inertia > 0.0 ? EI / g.inertia : 0.0;
  return g;
}

void BuildSectionProfile(const ProblemState& p, SectionProfile* profile) {
  profile->sectionCount = p.sectionCount;
  profile->pointCount = std::min(p.pileDiameterPointCount, kMaxSectionPropertyPoints);
  for (int k = 1; k <= profile->pointCount; ++k) {
    profile->points(k) = p.pileDiameterPoints(k);
  }
  for (int k = 1; k <= p.sectionCount; ++k) {
    const PileSection& s = p.sections(k);
    PileSectionGeometry& g = profile->sections(k);
    g = PileSectionGeometry{};
    g.sectionKind = s.sectionKind;
    g.elasticShape = s.elasticShape;
    g.sectionTop = s.sectionTop;
    g.sectionBottom = s.sectionBottom;
    g.elasticModulus = s.elasticModulus;
    g.widthTop = s.widthTop;
    g.widthBottom = s.widthBottom;
    g.depthTop = s.depthTop;
    g.depthBottom = s.depthBottom;
    g.plasticMomentTop = s.plasticMomentTop;
    g.inertiaTop = s.inertiaTop;
    g.inertiaBottom = s.inertiaBottom;
    if (p.options.i_Analysis_Type == kAnalysisPile) continue;  // the tables give EI
    // Points without stiffness: the gross section.
    for (int side = 0; side <= 1; ++side) {
      const int point = 2 * k - 1 + side;
      if (point > profile->pointCount) continue;
      SectionPropertyPoint& pt = profile->points(point);
      if (pt.modulus * pt.inertia > 0.0) continue;
      const GrossStiffness gross = InterimGrossStiffness(s, p.options.IUNITS);
      pt.modulus = gross.modulus;
      pt.inertia = gross.inertia;
      if (pt.area <= 0.0) pt.area = gross.area;
    }
  }
}

// ---- Loads and soil movements at the nodes -----------------------------------------------------

// Integral over [a, b] of a profile that is linear between its points and zero outside them.
template <typename Points>
double IntegrateProfile(const Points& points, int count, double a, double b) {
  double sum = 0.0;
  for (int k = 2; k <= count; ++k) {
    const double d0 = points(k - 1).depth;
    const double d1 = points(k).depth;
    const double lo = std::max(a, d0);
    const double hi = std::min(b, d1);
    if (!(d1 > d0) || !(hi > lo)) continue;
    const double v0 = points(k - 1).value;
    const double slope = (points(k).value - v0) / (d1 - d0);
    const double vlo = v0 + slope * (lo - d0);
    const double vhi = v0 + slope * (hi - d0);
    sum += 0.5 * (vlo + vhi) * (hi - lo);
  }
  return sum;
}

// The tributary interval of a node, and the length its load is averaged over (h, or h/2 for the
// head and the tip).
struct Tributary {
  double from = 0.0;
  double to = 0.0;
  double length = 0.0;
};

Tributary TributaryOf(const PileNodes& nodes, int i, double pileLength) {
  const double h = nodes.h;
  const double x = nodes.x(i);
  Tributary t;
  t.from = std::max(0.0, x - h / 2.0);
  t.to = std::min(pileLength, x + h / 2.0);
  t.length = (i == 1 || i == nodes.nodeCount) ? h / 2.0 : h;
  return t;
}

// Nodal distributed load w(i) of the case: the profile shared by all cases or the case's own,
// or in LRFD runs the factored sum of the LRFD loads' profiles.
void SetDistributedLoads(const ProblemState& p, int c, PileNodes* nodes) {
  const ProgramOptions& o = p.options;
  for (int i = 1; i <= nodes->nodeCount; ++i) {
    const Tributary t = TributaryOf(*nodes, i, p.pileLength);
    double integral = 0.0;
    if (o.UseLRFD) {
      const LrfdCombination& combination = p.lrfdCombinations(c);
      for (int k = 1; k <= p.lrfdLoadCount; ++k) {
        const LrfdLoad& load = p.lrfdLoads(k);
        if (load.lrfdCategory < 1 || load.lrfdCategory > kLrfdCategoryCount) continue;
        const double factor = combination.loadFactors(load.lrfdCategory);
        integral += factor * IntegrateProfile(load.distLoad, load.distLoadPointCount, t.from, t.to);
      }
    } else if (o.DistLoadForOneCase || o.DistLoadForAllCases) {
      const DistributedLoadProfile& profile = p.distLoadProfiles(o.DistLoadForOneCase ? 0 : c);
      integral = IntegrateProfile(profile.points, profile.pointCount, t.from, t.to);
    }
    nodes->w(i) = t.length > 0.0 ? integral / t.length : 0.0;
    nodes->W(i) = nodes->w(i);
  }
}

void InterpolateSoilMovements(const SoilMovementProfile& profile, PileNodes* nodes) {
  const int n = profile.pointCount;
  for (int i = 1; i <= nodes->nodeCount; ++i) {
    const double x = nodes->x(i);
    double ys = 0.0;
    if (x >= profile.points(1).depth && x <= profile.points(n).depth) {
      int k = 2;
      while (k < n && x > profile.points(k).depth) ++k;
      const ProfilePoint& a = profile.points(k - 1);
      const ProfilePoint& b = profile.points(k);
      if (std::fabs(b.depth - a.depth) < kSameSoilMovementDepth) {
        ys = 0.5 * (a.value + b.value);
      } else {
        ys = a.value + (x - a.depth) * (b.value - a.value) / (b.depth - a.depth);
      }
    }
    nodes->ys(i) = ys;
  }
}

// Soil movement y_s(i): the shared profile, then the case's own, when they have two points.
bool SetSoilMovements(const ProblemState& p, int c, PileNodes* nodes) {
  const ProgramOptions& o = p.options;
  bool used = false;
  if (o.SoilMoveForOneCase && p.soilMovementProfiles(0).pointCount >= kMinSoilMovementPoints) {
    InterpolateSoilMovements(p.soilMovementProfiles(0), nodes);
    used = true;
  }
  if (o.SoilMoveForAllCases && c <= kMaxLoadCases &&
      p.soilMovementProfiles(c).pointCount >= kMinSoilMovementPoints) {
    InterpolateSoilMovements(p.soilMovementProfiles(c), nodes);
    used = true;
  }
  return used;
}

void WriteLayerAssignmentFaults(RunContext& run) {
  const PileRunState& s = *run.pile;
  for (int f = 1; f <= s.layerRanges.faultCount; ++f) {
    const LayerAssignmentFault& fault = s.layerRanges.faults(f);
    OutputChannel& r = run.report;
    r.Put(kTextLayerNodesError2);
    r.Put(Line().A(kTextLayerNodesError2Count).I0(s.nodes.nodeCount));
    r.Put(Line().A(kTextLayerNodesError2Layer).I0(fault.layer));
    r.Put(Line().A(kTextLayerNodesError2Searched).I0(fault.searchedLayer));
    r.Put(Line().A(kTextLayerNodesError2Last).I0(s.layerRanges.lastLayerWithNode));
    r.Put(Line().A(kTextLayerNodesError2Layers).I0(s.layers.layerCount));
  }
}

// Node set-up of load case c: grid, distributed loads, section properties, sections and layers,
// soil movements.
void SetUpCaseNodes(RunContext& run, int c) {
  const ProblemState& p = run.problem;
  PileRunState& s = *run.pile;
  BuildNodeGrid(p.pileLength, p.options.NumberPileIncrements, p.pileBatterAngle, &s.nodes);
  SnapNodesToLayerBoundaries(s.layers, p.pileBatterAngle, &s.nodes);
  SetDistributedLoads(p, c, &s.nodes);
  SetNodeSectionProperties(s.sectionProfile, &s.nodes);
  AssignNodesToLayers(s.layers, s.nodes, &s.layerRanges, &s.nodeLayer);
  WriteLayerAssignmentFaults(run);
  s.soilMovementInUse = SetSoilMovements(p, c, &s.nodes);
}

void SetCaseConditions(const ProblemState& p, int c, CaseConditions* conditions) {
  const LoadCase& lc = p.options.UseLRFD ? p.lrfdFactored.cases(c) : p.loadCases(c);
  conditions->axialThrust = lc.axialThrust;
  conditions->head = {lc.loadType, lc.condition1, lc.condition2};
  conditions->useTipShear = p.options.UseTipShear;
  TipShearCurve& curve = conditions->tipShearCurve;
  curve.pointCount = std::min(p.tipShearPointCount, kMaxTipShearPoints);
  for (int k = 1; k <= curve.pointCount; ++k) {
    curve.y(k) = p.tipShearPoints(k).y;
    curve.shear(k) = p.tipShearPoints(k).shear;
  }
}

// The nodes as the p-y framework reads them, with the deflections `y` (1 .. N).
PyNodeArrays PyNodeArraysOf(const PileRunState& s, const Table1<double, kMaxNodes>& y) {
  PyNodeArrays arrays;
  arrays.nodeCount = s.nodes.nodeCount;
  arrays.depth = &s.nodes.z;
  arrays.width = &s.nodes.b;
  arrays.deflection = &y;
  arrays.ei = &s.nodes.EI;
  arrays.soilMovement = s.soilMovementInUse ? &s.nodes.ys : nullptr;
  arrays.distributedLoad = &s.nodes.w;
  arrays.layerFirstNode = &s.layerRanges.firstNode;
  arrays.layerLastNode = &s.layerRanges.lastNode;
  return arrays;
}

// ---- The iteration's calls into the soil
// ---------------------------------------------------------

// The p-y pass of every iteration. Warnings are tallied at once (no output); an error is kept
// and written after the loop, so that the iteration lines come first and the loop does no I/O.
class RunIterationHooks : public IterationHooks {
 public:
  explicit RunIterationHooks(RunContext& run) : run_(run) {
    run_.pile->reeseSandWarningsByPass.Fill(0);
    // The nodes of the case are new: their curves are built at the case's first pass.
    if (run_.py.nodeCurves) run_.py.nodeCurves->Clear();
  }

  bool UpdateSoilModuli(int iteration, const PileSolution& solution, PileNodes& nodes) override {
    PileRunState& s = *run_.pile;
    const int N = nodes.nodeCount;
    for (int i = 1; i <= N; ++i) deflection_(i) = solution.y(i);
    const PyNodeArrays arrays = PyNodeArraysOf(s, deflection_);
    const PyPassResult r = Compute_py_Curves_For_Layers(
        run_.py.profile, run_.py.layering.correction, arrays, iteration, &s.belowRock, &nodes.Es,
        &nodes.W, run_.py.nodeCurves.get());
    // The pass of the case preparation comes before the first iteration line.
    const int pass = passCount_ == 0 ? 0 : iteration;
    ++passCount_;
    for (int k = 0; k < r.warnings.kindCount; ++k) {
      const int kind = r.warnings.kinds[static_cast<std::size_t>(k)];
      const int count = r.warnings.counts[static_cast<std::size_t>(k)];
      for (int n = 0; n < count; ++n) RecordWarning(run_, -kind);
      if (kind == kWarnSandFriction) s.reeseSandWarningsByPass(pass + 1) += count;
    }
    if (r.runErrorCode != 0) {
      error_ = r;
      return false;
    }
    return true;
  }

  // Secant bending stiffness of every node whose section is not elastic, from the node's
  // curvature phi = (y(i+1) - 2 y(i) + y(i-1)) / h^2 (none at the free tip) and its moment
  // M = EI(i) phi at the stiffness of the step just solved. Only with nonlinear bending; a run
  // without the section analysis keeps the elastic stiffness of the profile.
  bool UpdateBendingStiffness(int iteration, const PileSolution& solution,
                              PileNodes& nodes) override {
    if (run_.problem.options.i_Analysis_Type != kAnalysisPile) return true;
    PileRunState& s = *run_.pile;
    const double Q = s.conditions.axialThrust;
    const int N = nodes.nodeCount;
    const double h2 = nodes.h * nodes.h;
    const auto& y = solution.y;
    for (int i = 1; i <= N; ++i) {
      const int section = nodes.nodeSection(i);
      const BendingTables tables = KindRow(run_.problem.sections(section).sectionKind).tables;
      if (tables == BendingTables::Elastic) continue;
      nodes.ultimateReached(i) = false;
      const double phi = i == N ? 0.0 : (y(i + 1) - 2.0 * y(i) + y(i - 1)) / h2;
      const double M = nodes.EI(i) * phi;
      if (tables == BendingTables::ElasticPlastic) {
        // Elastic up to the plastic moment; a node at it carries M_p at any larger curvature.
        // The test is made on the moment the elastic section would carry at this curvature,
        // EI0 phi: with the softened stiffness of the last step a yielded node sits exactly on
        // M_p, and the smallest decrease of its curvature would throw it back to EI0 and the
        // iteration into an endless see-saw.
        const double Mp = nodes.plasticMoment(i);
        const double elasticM = nodes.EI0(i) * phi;
        nodes.EI(i) = std::fabs(elasticM) >= Mp && phi != 0.0 ? std::fabs(Mp / phi) : nodes.EI0(i);
        continue;
      }
      const SecantStiffness k =
          LookupSecantEI(run_.sectionTables, run_.sectionResults,
                         SectionUnitsOf(run_.problem.options.IUNITS), section, Q, M, phi);
      // A table that gives no positive stiffness (a user curve of zero or negative EI, a
      // section without moment under its thrust) cannot bend the pile: the value that is not a
      // number stops the case at the next solution with Runtime Error No. 28 naming the node.
      nodes.EI(i) =
          k.ei > 0.0 && std::isfinite(k.ei) ? k.ei : std::numeric_limits<double>::quiet_NaN();
      // The case starts from zero deflections: the first update gives the uncracked stiffness
      // of the tables at the case's thrust, the elastic stiffness of the node.
      if (iteration == 0) nodes.EI0(i) = k.ei;
      if (k.ultimateReached) {
        nodes.ultimateReached(i) = true;
        s.ultimateReachedInRun = true;
      }
    }
    return true;
  }

  const PyPassResult& error() const { return error_; }

 private:
  RunContext& run_;
  Table1<double, kMaxNodes> deflection_;
  PyPassResult error_;
  int passCount_ = 0;
};

// ---- Messages of a case
// ---------------------------------------------------------------------------

Line IterationText(const IterationLine& l, std::string_view yTopText) {
  return Line()
      .A(kTextIterationLine)
      .I0(l.iteration)
      .A(",")
      .T(17)
      .A(yTopText)
      .E(12, 4, l.yTop)
      .A(kTextIterationDYmax)
      .E(12, 4, l.dYmax)
      .A(kTextIterationAtNode)
      .I0(l.dYmaxNode)
      .A(kTextIterationDeltaDYmax)
      .E(12, 4, l.deltaDYmax);
}

void WriteReeseSandWarnings(RunContext& run, int count) {
  for (int n = 0; n < count; ++n) {
    WriteSandFrictionWarning(run.messages);
  }
}

// The iteration lines to the runtime message file, each followed by the warnings of the p-y pass
// that came after it; the lines of the last five iterations to the report.
void WriteIterationLines(RunContext& run, int c, const IterationControls& controls) {
  const IterationRecord& r = run.pile->record;
  const auto& warnings = run.pile->reeseSandWarningsByPass;
  WriteReeseSandWarnings(run, warnings(1));
  for (int k = 1; k <= r.lineCount; ++k) {
    const IterationLine& l = r.lines(k);
    run.messages.Put(IterationText(l, kTextIterationYTop));
    WriteReeseSandWarnings(run, warnings(l.iteration + 1));
  }
  const int limit = controls.iterationsLimit;
  for (int k = 1; k <= r.lineCount; ++k) {
    const IterationLine& l = r.lines(k);
    if (l.iteration <= limit - kReportedLastIterations) continue;
    if (l.iteration == limit - kReportedLastIterations + 1) {
      run.report.Blank();
      run.report.Blank();
      run.report.Put(Line()
                         .A(kTextFailedCase)
                         .I0(c)
                         .A(kTextFailedToConverge)
                         .I0(limit)
                         .A(kTextFailedIterations));
      run.report.Blank();
      run.report.Put(kTextLastFiveIterations);
      run.report.Blank();
    }
    run.report.Put(IterationText(l, kTextIterationYTopReport));
  }
}

std::string TrimmedLength(const RunContext& run) { return TrimRight(run.units.length); }

void WriteAdvice(RunContext& run, const NonConvergenceDiagnosis& d, ConvergenceAdvice advice) {
  OutputChannel& r = run.report;
  const bool si = run.problem.options.IUNITS == kUnitsSi;
  switch (advice) {
    case ConvergenceAdvice::MoreIterations:
      r.Put(kTextMoreIterations);
      break;
    case ConvergenceAdvice::RaiseTolerance:
      r.Put(si ? kTextRaiseTolerance1Si : kTextRaiseTolerance1);
      r.Put(kTextRaiseTolerance2);
      r.Blank();
      break;
    case ConvergenceAdvice::ToleranceAdvice:
      r.Put(kTextToleranceAdvice1);
      r.Put(si ? kTextToleranceAdvice2Meters : kTextToleranceAdvice2Inches);
      r.Put(Line().A(kTextToleranceAdvice3).E(12, 4, d.dYmax).A(" ").A(TrimmedLength(run)).A("."));
      r.Blank();
      if (!si) {
        r.Put(kTextToleranceAdvice4Inches);
      } else {
        r.Put(d.estimateComputable ? kTextToleranceAdvice4Meters
                                   : kTextToleranceAdvice4MetersNoEstimate);
      }
      r.Blank();
      break;
    case ConvergenceAdvice::NotLikely:
      r.Put(kTextNotLikely1);
      r.Put(kTextNotLikely2);
      r.Put(kTextNotLikely3);
      r.Put(kTextNotLikely4);
      r.Blank();
      break;
    case ConvergenceAdvice::NotPossible:
      r.Put(kTextNotPossible1);
      r.Put(kTextNotPossible2);
      r.Put(kTextNotPossible3);
      break;
  }
}

void ReportNoConvergence(RunContext& run, const IterationControls& controls) {
  const PileRunState& s = *run.pile;
  const NonConvergenceDiagnosis d =
      DiagnoseNonConvergence(controls, s.solution, s.record, run.problem.options.IUNITS);
  OutputChannel& r = run.report;
  const std::string dashes36(36, '-');
  const std::string dashes77(77, '-');
  r.Blank();
  r.Blank();
  r.Put(dashes36);
  r.Put(kTextError10Banner);
  r.Put(dashes36);
  r.Blank();
  r.Put(Line().A(kTextError10Limit).I0(controls.iterationsLimit).A(kTextError10LimitEnd));
  r.Blank();
  const std::string unit = TrimmedLength(run);
  const struct {
    std::string_view text;
    double value;
  } values[] = {{kTextError10DYmax, d.dYmax},
                {kTextError10DeltaDYmax, d.deltaDYmax},
                {kTextError10MinDYmax, d.minDYmax},
                {kTextError10Tolerance, d.tolerance}};
  for (const auto& v : values) {
    r.Put(Line().A(v.text).E(12, 4, v.value).A(" ").A(unit));
    r.Blank();
  }
  r.Blank();
  r.Put(dashes77);
  r.Put(kTextConvergenceTitle1);
  r.Put(kTextConvergenceTitle2);
  r.Put(dashes77);
  r.Blank();
  r.Put(kTextConvergenceIntro1);
  r.Put(kTextConvergenceIntro2);
  r.Blank();
  if (run.problem.options.IUNITS == kUnitsUsCustomary || run.problem.options.IUNITS == kUnitsSi) {
    if (!d.estimateComputable) {
      r.Put(kTextEstimateNotComputable1);
      r.Put(kTextEstimateNotComputable2);
      r.Blank();
    } else {
      r.Put(kTextEstimate1);
      r.Put(Line().A(kTextEstimate2).I0(d.estimatedIterations).A(kTextEstimate2End));
      r.Blank();
    }
  }
  for (int k = 1; k <= d.adviceCount; ++k) WriteAdvice(run, d, d.advice(k));
  RecordRuntimeError(run, kRuntimeErrorNoConvergence);
}

void ReportExcessDeflection(RunContext& run, const IterationControls& controls) {
  const double yTop = run.pile->solution.y(1);
  const Line computed = Line().A(kTextError9Computed).E(12, 4, yTop).A(" ").A(TrimmedLength(run));
  const Line limit =
      Line().A(kTextError9Limit).E(12, 4, controls.maxDeflectionLimit).A(" ").A(TrimmedLength(run));
  const std::string banner(kTextError9Banner);
  OutputChannel& r = run.report;
  for (std::string_view line :
       {std::string_view(), std::string_view(), std::string_view(banner), std::string_view(),
        kTextError9Detected, std::string_view(), kTextError9Problem, std::string_view()}) {
    r.Put(line);
  }
  r.Put(computed);
  r.Put(limit);
  r.Put(kTextError9Overloading);
  r.Blank();
  r.Put(kTextError9Solution1);
  r.Put(kTextError9Solution2);
  r.Blank();
  OutputChannel& m = run.messages;
  for (std::string_view line :
       {std::string_view(), std::string_view(), std::string_view(banner), std::string_view(),
        kTextError9Detected, std::string_view(), kTextError9Problem}) {
    m.Put(line);
  }
  m.Put(computed);
  m.Put(limit);
  m.Blank();
  m.Put(kTextError9Overloading);
  m.Blank();
  m.Put(kTextError9Solution1);
  m.Blank();
  m.Put(kTextError9Solution2);
  m.Blank();
  RecordRuntimeError(run, kRuntimeErrorExcessDeflection);
}

void ReportNotANumber(RunContext& run) {
  const PileRunState& s = *run.pile;
  const int j = s.record.iterations;
  OutputChannel& r = run.report;
  r.Put(kTextError28Banner);
  r.Blank();
  if (s.record.topDeflectionNotANumber) {
    r.Put(kTextError28Top);
    r.Put(Line().A(kTextError28TopIteration).I0(j));
  } else {
    r.Put(kTextError28Change);
    r.Put(Line().A(kTextError28ChangeIteration).I0(j));
  }
  for (int i = 1; i <= s.nodes.nodeCount; ++i) {
    // Infinite values are reported with the values that are not numbers: both end the case.
    if (!std::isfinite(s.solution.y(i))) {
      run.messages.Put(Line().A(kTextIterationLine).I0(j).A(kTextError28NodeY).I0(i));
    }
    if (!std::isfinite(s.nodes.Es(i))) {
      run.messages.Put(Line().A(kTextIterationLine).I0(j).A(kTextError28NodeEs).I0(i));
    }
    if (!std::isfinite(s.nodes.EI(i))) {
      run.messages.Put(Line().A(kTextIterationLine).I0(j).A(kTextError28NodeEI).I0(i));
    }
  }
  // Error 28 records no code name: the run error code is set directly.
  KeepErrorBlock(run, 200 + kRuntimeErrorNotANumber);
  run.status.runErrorCode = 200 + kRuntimeErrorNotANumber;
}

void WriteSmallPivot(OutputChannel& out, const PileRunState& s, std::string_view problem) {
  const HeadSystem& system = s.solution.headSystem;
  out.Blank();
  out.Blank();
  out.Put(kTextError11Banner);
  out.Blank();
  out.Put(problem);
  out.Put(Line().A(kTextError11Node).I0(s.record.pivotFailure.pivotStep));
  out.Put(Line().A(kTextError11Pivot).E(12, 5, s.record.pivotFailure.pivot));
  out.Blank();
  out.Put(kTextError11Solution1);
  out.Put(kTextError11Solution2);
  out.Put(kTextError11Solution3);
  out.Blank();
  out.Blank();
  out.Put(kTextError11MatrixTitle);
  out.Blank();
  for (int row = 1; row <= 5; ++row) {
    Line line;
    for (int col = 1; col <= 5; ++col) {
      line.A("A[").I0(row).A(",").I0(col).A("] = ").E(12, 4, system.A(row, col)).X(5);
    }
    out.Put(line);
  }
  const struct {
    std::string_view title;
    std::string_view name;
    const std::array<double, 5>* values;
  } vectors[] = {{kTextError11VectorBTitle, "b{", &system.b},
                 {kTextError11VectorXTitle, "x{", &system.x}};
  for (const auto& v : vectors) {
    out.Blank();
    out.Blank();
    out.Put(v.title);
    out.Blank();
    for (int i = 1; i <= 5; ++i) {
      out.Put(
          Line().A(v.name).I0(i).A("} = ").E(12, 4, (*v.values)[static_cast<std::size_t>(i - 1)]));
    }
  }
}

void ReportSmallPivot(RunContext& run) {
  WriteSmallPivot(run.report, *run.pile, kTextError11ProblemReport);
  WriteSmallPivot(run.messages, *run.pile, kTextError11ProblemMessages);
  RecordRuntimeError(run, kRuntimeErrorSmallPivot);
}

// ---- Recording a converged case -----------------------------------------------------------------

int ZeroDeflectionPoints(const PileNodes& nodes, const PileSolution& solution) {
  int count = 0;
  for (int i = 1; i <= nodes.nodeCount; ++i) {
    const double a = solution.y(i);
    const double b = solution.y(i + 1);
    if ((a > 0.0 && b < 0.0) || (a < 0.0 && b > 0.0)) ++count;
  }
  return count;
}

void RecordCaseResults(RunContext& run, int c, int iterations) {
  PileRunState& s = *run.pile;
  const PileResponse& r = s.response;
  CaseResults& out = s.cases(c);
  out.reported = true;
  out.iterations = iterations;
  out.topShear = r.V(1);
  out.topDeflection = s.solution.y(1);
  out.topRotation = r.headSlope;
  out.topMoment = r.M(1);
  out.maxMoment = r.caseMaxima.maxMoment;
  out.maxShear = r.caseMaxima.maxShear;
  out.depthOfMaxMoment = r.caseMaxima.depthOfMaxMoment;
  out.depthOfMaxShear = r.caseMaxima.depthOfMaxShear;
  out.zeroDeflectionPoints = ZeroDeflectionPoints(s.nodes, s.solution);
  out.sectionMaxima = r.sectionMaxima;
  out.equilibrium = r.equilibrium;
  out.equilibriumWithinLimit =
      EquilibriumWithinLimit(r.equilibrium, r.caseMaxima, run.problem.options.IUNITS);
  // A solution that does not balance its own forces is reported with a warning, so that the
  // run does not end as a clean success.
  if (!out.equilibriumWithinLimit) RecordWarning(run, -kWarnSolutionImbalance);
  assert(c >= 1 && c <= static_cast<int>(s.nodal.size()) && "case of the run");
  CaseNodalResults& nodal = s.nodal[static_cast<std::size_t>(c - 1)];
  nodal.nodeCount = s.nodes.nodeCount;
  for (int i = 1; i <= s.nodes.nodeCount; ++i) {
    nodal.x(i) = s.nodes.x(i);
    nodal.y(i) = s.solution.y(i);
    nodal.S(i) = r.S(i);
    nodal.M(i) = r.M(i);
    nodal.V(i) = r.V(i);
    nodal.p(i) = r.p(i);
    nodal.Es(i) = s.nodes.Es(i);
    nodal.EI(i) = s.nodes.EI(i);
  }
}

// Case 1 prints the p-y curves at the user's depths (or says there are none).
bool PrintPyCurvesOfCaseOne(RunContext& run) {
  PileRunState& s = *run.pile;
  for (int i = 1; i <= s.nodes.nodeCount; ++i) s.convergedDeflection(i) = s.solution.y(i);
  return PrintPyCurvesAtDepths(run, run.problem.pyOutputDepthCount,
                               PyNodeArraysOf(s, s.convergedDeflection), s.belowRock);
}

// The length study of a flagged case writes Line 11a or 11b; every other case Line 11 with no
// point. LRFD combinations have no study.
void WriteLengthStudyLine(RunContext& run, int c) {
  if (!run.problem.options.UseLRFD && run.problem.loadCases(c).computeTopYvsLength) {
    RunPileHeadDeflectionVsLength(run, c);
    return;
  }
  const std::string label =
      run.problem.options.UseLRFD
          ? "Line 11: Num. points on Ytop vs. Length curve for LRFD load case "
          : "Line 11: Num. points on Ytop vs. Length curve for load case ";
  WritePlotLine(run.plot, Line().A("    0"), label + FormatI0(c));
}

// A converged case with nodes past the last point of their moment-curvature tables: the
// section there has developed the largest moment it can and turned into a hinge. The numbers
// past that point rest on a stiffness the section does not have, so the case is not reported
// as a clean result.
void WriteUltimateMomentWarning(RunContext& run) {
  const PileNodes& nodes = run.pile->nodes;
  int count = 0;
  int first = 0;
  for (int i = 1; i <= nodes.nodeCount; ++i) {
    if (!nodes.ultimateReached(i)) continue;
    ++count;
    if (first == 0) first = i;
  }
  if (count == 0) return;
  const bool us = run.problem.options.IUNITS == kUnitsUsCustomary;
  const double depth = us ? nodes.x(first) / 12.0 : nodes.x(first);
  const Line countLine = Line().A(kTextUltimateNodeCount).I0(count);
  const Line depthLine = Line()
                             .A(kTextUltimateDepth)
                             .F(12, 3, depth)
                             .A(us ? " feet below pile head" : " meters below pile head");
  for (OutputChannel* out : {&run.report, &run.messages}) {
    out->Blank();
    out->Put(kTextUltimateBanner);
    out->Blank();
    for (std::string_view line : kTextUltimateExplanation) out->Put(line);
    out->Blank();
    out->Put(countLine);
    out->Put(depthLine);
    out->Blank();
  }
  RecordWarning(run, -kWarnUltimateMomentReached);
}

enum class CaseEnd { Reported, Failed, FailedContinue };

IterationControls ControlsOf(const ProgramOptions& o) {
  return {o.IterationsLimit, o.ConvergenceTolerance, o.MaxDeflectionLimit};
}

CaseEnd SolveLoadCase(RunContext& run, int c) {
  PileRunState& s = *run.pile;
  run.status.currentLoadCase = c;
  SetUpLoadCase(run, c);
  run.messages.Put(Line().A("Computing lateral response of pile for load number ").I0(c));
  ClearWarningTallies(run);
  if (run.failed()) return CaseEnd::Failed;  // a case before this one failed and let it run on

  const IterationControls controls = ControlsOf(run.problem.options);
  PyPassResult pyError;
  const IterationOutcome outcome = IterateLoadCaseWithSoil(run, &pyError);
  WriteIterationLines(run, c, controls);
  switch (outcome) {
    case IterationOutcome::Converged:
      break;
    case IterationOutcome::NotConverged:
      ReportNoConvergence(run, controls);
      return s.conditions.head.loadType == kLoadTypeDeflectionMoment ? CaseEnd::FailedContinue
                                                                     : CaseEnd::Failed;
    case IterationOutcome::ExcessDeflection:
      ReportExcessDeflection(run, controls);
      return CaseEnd::Failed;
    case IterationOutcome::NotANumber:
      ReportNotANumber(run);
      return CaseEnd::Failed;
    case IterationOutcome::SmallPivot:
      ReportSmallPivot(run);
      return CaseEnd::Failed;
    case IterationOutcome::StoppedByHook:
      ReportPyPassError(run, pyError);
      return CaseEnd::Failed;
  }
  run.messages.Blank();
  run.messages.Put(Line().A("The convergence criteria have been met for load case ").I0(c));
  if (c == 1 && !PrintPyCurvesOfCaseOne(run)) return CaseEnd::Failed;

  RecoverPileResponse(s.nodes, s.conditions, s.solution, &s.response);
  RecordCaseResults(run, c, s.record.iterations);
  ReportedCaseValues reported;
  ComputeReportedCaseValues(s.nodes, s.cases(c), run.problem.options.IUNITS, &reported);
  WriteLoadCaseResults(run.outputs(), run.problem, s, reported, c);
  if (run.failed()) return CaseEnd::Failed;
  WriteUltimateMomentWarning(run);
  WriteLengthStudyLine(run, c);
  run.messages.Blank();
  run.messages.Put(Line().A("Completed Analysis for Load Case ").I0(c));
  run.messages.Blank();
  return CaseEnd::Reported;
}

}  // namespace

void SetUpLoadCase(RunContext& run, int c) {
  SetUpCaseNodes(run, c);
  SetCaseConditions(run.problem, c, &run.pile->conditions);
}

IterationOutcome IterateLoadCaseWithSoil(RunContext& run, PyPassResult* pyError) {
  PileRunState& s = *run.pile;
  RunIterationHooks hooks(run);
  IterationOutcome outcome = IterationOutcome::StoppedByHook;
  s.record.lineCount = 0;
  if (PrepareLoadCase(run.problem.groundSurfaceDepth, s.nodes, s.solution, hooks)) {
    outcome = IterateLoadCase(ControlsOf(run.problem.options), s.conditions, s.nodes, s.solution,
                              hooks, &s.record);
  }
  *pyError = hooks.error();
  return outcome;
}

void ReportFailedIteration(RunContext& run, IterationOutcome outcome, const PyPassResult& pyError) {
  switch (outcome) {
    case IterationOutcome::Converged:
      break;
    case IterationOutcome::NotConverged:
      ReportNoConvergence(run, ControlsOf(run.problem.options));
      break;
    case IterationOutcome::ExcessDeflection:
      ReportExcessDeflection(run, ControlsOf(run.problem.options));
      break;
    case IterationOutcome::NotANumber:
      ReportNotANumber(run);
      break;
    case IterationOutcome::SmallPivot:
      ReportSmallPivot(run);
      break;
    case IterationOutcome::StoppedByHook:
      ReportPyPassError(run, pyError);
      break;
  }
}

bool StartLoadCases(RunContext& run) {
  if (run.failed() || !run.pile) return false;
  ProblemState& p = run.problem;
  PileRunState& s = *run.pile;
  // The section analysis may have filled the stiffness of the profile points since the grid
  // was first built.
  BuildSectionProfile(p, &s.sectionProfile);
  BuildSoilProfile(run, s.nodes.h, &run.py.profile);
  BuildPileWidthProfile(p, &run.py.widths);
  if (!run.py.nodeCurves) run.py.nodeCurves = std::make_unique<PyNodeCurves>();
  return RunLayeringCorrection(run);
}

bool PreparePileNodes(RunContext& run) {
  if (run.failed()) return false;
  const ProblemState& p = run.problem;
  if (!run.pile) run.pile = std::make_unique<PileRunState>();
  PileRunState& s = *run.pile;
  s.caseCount = std::min(CaseCountOf(p), kMaxLoadCases);
  if (s.caseCount < 1) return true;  // no load case: no pile to solve
  const int increments = p.options.NumberPileIncrements;
  if (p.sectionCount < 1 || increments < kMinPileIncrements || increments > kMaxPileIncrements) {
    // The input checks admit neither; a run that reaches here must not report a solution.
    WriteBlock(run, ErrorTarget::ReportThenMessages,
               {"", "**** Internal Error ****", "",
                "Problem:  The pile has no section or a number of pile increments outside 40 to "
                "500,",
                "          so its load cases cannot be solved.",
                "Solution: Please send the input data file to the developers of Quorv."});
    RecordError(run, RuntimeErrorCodeName(kInternalErrorCode), kInternalErrorCode);
    return false;
  }
  BuildSectionProfile(p, &s.sectionProfile);
  BuildNodeGrid(p.pileLength, p.options.NumberPileIncrements, p.pileBatterAngle, &s.nodes);
  AssignNodesToSections(s.sectionProfile, &s.nodes);
  s.layers.layerCount = p.layerCount;
  for (int a = 1; a <= p.layerCount; ++a) {
    s.layers.layerTop(a) = p.soilLayers(a).layerTop;
    s.layers.layerBottom(a) = p.soilLayers(a).layerBottom;
  }
  s.belowRock.Fill(false);
  s.nodal.clear();
  s.nodal.resize(static_cast<std::size_t>(s.caseCount));
  return true;
}

namespace {

// The LRFD loads' distributed loads by category at the nodes, before the first combination.
void ReportLrfdDistributedLoads(RunContext& run) {
  const auto loads = std::make_unique<LrfdCategoryLoads>();
  SumLrfdDistributedLoadsByCategory(run.problem, run.pile->nodes, loads.get());
  WriteLrfdDistributedLoads(run.report, run.problem, *loads);
}

}  // namespace

bool SolveLoadCases(RunContext& run) {
  if (run.failed() || !run.pile) return false;
  if (run.pile->caseCount < 1) return true;
  const PileRunState& s = *run.pile;
  // The p-y curves at the user's depths are printed once, when load case 1 has converged.
  if (!StartLoadCases(run)) return false;
  if (run.problem.options.UseLRFD) ReportLrfdDistributedLoads(run);
  bool continuing = false;
  for (int c = 1; c <= s.caseCount; ++c) {
    const CaseEnd end = SolveLoadCase(run, c);
    if (end == CaseEnd::Failed) return false;
    continuing = end == CaseEnd::FailedContinue;
  }
  return !continuing && !run.failed();
}

namespace {

// The LRFD performance of every combination and section after the summary table: each failed
// verdict is a warning, so that a run with a failed check does not end as a clean success.
void EvaluateAndReportLrfd(RunContext& run) {
  // The evaluation holds a row per combination and section: on the heap.
  auto evaluation = std::make_unique<LrfdEvaluation>();
  EvaluateLrfdCombinations(run.problem, run.sectionTables, run.sectionResults, *run.pile,
                           evaluation.get());
  for (int k = 1; k <= evaluation->failedVerdicts; ++k) {
    RecordWarning(run, -kWarnLrfdCombinationFailed);
  }
  WriteLrfdPerformance(run.report, run.problem, *run.pile, *evaluation);
  run.analysisResults.lrfdEvaluation = std::move(evaluation);
}

}  // namespace

void WriteSummaryTables(RunContext& run) {
  if (!run.pile || run.pile->caseCount < 1) return;
  PileRunState& s = *run.pile;
  const RunMaxima maxima = ComputeRunMaxima(s);
  s.maxTopDeflection = maxima.topDeflection;
  s.maxTopRotation = maxima.topRotation;
  WriteSummaryOfPileHeadResponses(run.outputs(), run.problem, s, maxima);
  if (run.problem.options.UseLRFD) EvaluateAndReportLrfd(run);
}

}  // namespace quorv
