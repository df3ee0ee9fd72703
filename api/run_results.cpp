// A finished run's results as data: read from the run's state, never from its printed files,
// so every number keeps the engine's full precision.
#include "api/run_results.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "base/format.h"
#include "input/description.h"
#include "engine/engine.h"
#include "report/lrfd_report.h"
#include "report/run_messages.h"

namespace quorv::api {
namespace {

// Strips only space characters, not tabs; empty or all-space text gives "". Example: "  ab " has
// first = 2 and last = 3, so substr(2, 2) gives "ab".
std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  const std::size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

// Copies the label texts for the run's unit code one by one into the API's Units.
Units UnitsOf(int iunits) {
  const ResultUnitLabels& labels = ResultUnitLabelsFor(iunits);
  Units u;
  u.system = labels.system;
  u.length = labels.length;
  u.force = labels.force;
  u.moment = labels.moment;
  u.forcePerLength = labels.forcePerLength;
  u.stress = labels.stress;
  u.bendingStiffness = labels.bendingStiffness;
  u.sectionForce = labels.sectionForce;
  u.sectionMoment = labels.sectionMoment;
  u.sectionBendingStiffness = labels.sectionBendingStiffness;
  u.curvature = labels.curvature;
  return u;
}

// Copies the soil type's label into an owned string so the result does not point into the label
// table.
std::string SoilLabel(int code) { return std::string(SoilTypeLabel(code)); }

// DecodeResult splits the code into a kind and a number. Input and runtime errors keep the decoded
// number and look up their name by it. Any other kind is reported as an internal error: the
// decoded number is replaced by the raw code, and the name is looked up from the raw code.
Message ErrorOf(int code) {
  const ResultMeaning meaning = DecodeResult(code);
  Message m;
  m.number = meaning.number;
  switch (meaning.kind) {
    case ResultMeaning::Kind::InputError:
      m.kind = Message::Kind::InputError;
      m.code = InputErrorCodeName(m.number);
      break;
    case ResultMeaning::Kind::RuntimeError:
      m.kind = Message::Kind::RuntimeError;
      m.code = RuntimeErrorCodeName(m.number);
      break;
    default:
      m.kind = Message::Kind::InternalError;
      m.number = code;
      m.code = RuntimeErrorCodeName(code);
      break;
  }
  return m;
}

// The text of the error's block as the engine wrote it from its message table, without the
// banner and the blank lines around it.
std::string ErrorTextOf(const std::vector<std::string>& block) {
  // An empty block gives first = last = 0 and so an empty text. Blank means spaces only. Only
  // leading and trailing blank lines are dropped; blank lines inside are kept. Example: {banner,
  // "", "A", "", "B", ""} gives first = 2 and last = 5, and the text is "A\n\nB".
  std::size_t first = block.empty() ? 0 : 1;  // the banner
  std::size_t last = block.size();
  while (first < last && Trimmed(block[first]).empty()) ++first;
  while (last > first && Trimmed(block[last - 1]).empty()) --last;
  std::string text;
  for (std::size_t k = first; k < last; ++k) {
    if (!text.empty()) text += '\n';
    text += block[k];
  }
  return text;
}

// An error is attached only when runErrorCode is positive. Warnings are listed in increasing kind
// order from 1 to kMaxWarningKind, one entry per kind whose tally is nonzero, with the tally as
// its count.
void GatherStatus(const RunContext& run, int32_t result, Status* status) {
  status->result = result;
  if (run.status.runErrorCode > 0) {
    status->error = ErrorOf(run.status.runErrorCode);
    status->error->text = ErrorTextOf(run.status.errorBlock);
  }
  const WarningRecord& w = run.status.warnings;
  for (int k = 1; k <= kMaxWarningKind; ++k) {
    if (w.tally(k) == 0) continue;
    Message m;
    m.kind = Message::Kind::Warning;
    m.number = k;
    m.count = w.tally(k);
    m.text = std::string(WarningText(k));
    status->warnings.push_back(m);
  }
}

// decimalComma is true only when the decimal mode is exactly "COMMA"; any other text, including
// lower case, gives false.
RunOptions OptionsOf(const RunContext& run) {
  const ProgramOptions& o = run.problem.options;
  RunOptions r;
  r.unitSystem = o.IUNITS;
  r.analysisType = o.i_Analysis_Type;
  r.useLrfd = o.UseLRFD;
  r.cyclicLoading = o.CyclicLoading;
  r.pileIncrements = o.NumberPileIncrements;
  r.iterationsLimit = o.IterationsLimit;
  r.convergenceTolerance = o.ConvergenceTolerance;
  r.maxDeflectionLimit = o.MaxDeflectionLimit;
  r.computeStiffnessMatrix = o.ib_ComputeKmatrix;
  r.computePushover = o.ComputePushover;
  r.computeBuckling = o.ComputePileBuckling;
  r.decimalComma = run.status.decimalMode == "COMMA";
  return r;
}

// Each Column pairs an output vector with a 1-based node table. The loop copies nodes
// 1..nodeCount, so vector index i-1 holds node i, and all eight vectors get the same length.
NodalProfile ProfileOf(const CaseNodalResults& nodal) {
  NodalProfile p;
  const int n = nodal.nodeCount;
  struct Column {
    std::vector<double>* to;
    const Table1<double, kMaxNodes>* from;
  };
  const Column columns[] = {{&p.depth, &nodal.x},  {&p.y, &nodal.y},     {&p.slope, &nodal.S},
                            {&p.moment, &nodal.M}, {&p.shear, &nodal.V}, {&p.p, &nodal.p},
                            {&p.Es, &nodal.Es},    {&p.EI, &nodal.EI}};
  for (const Column& c : columns) {
    c.to->reserve(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) c.to->push_back((*c.from)(i));
  }
  return p;
}

// With no pile state nothing is appended. Otherwise there is one entry per case 1..caseCount, in
// case order.
void GatherCases(const RunContext& run, std::vector<LoadCaseResult>* out) {
  if (!run.pile) return;
  const PileRunState& s = *run.pile;
  const ProblemState& problem = run.problem;
  for (int c = 1; c <= s.caseCount; ++c) {
    const CaseResults& r = s.cases(c);
    // In an LRFD run the load data shown is the factored case, not the case as input.
    const LoadCase& lc =
        problem.options.UseLRFD ? problem.lrfdFactored.cases(c) : problem.loadCases(c);
    LoadCaseResult k;
    k.number = c;
    // A case counts as attempted once the run has reached it, while converged comes only from
    // whether its results were reported. A case can therefore be attempted but not converged.
    k.attempted = c <= run.status.currentLoadCase;
    k.converged = r.reported;
    k.loadType = lc.loadType;
    k.condition1 = lc.condition1;
    k.condition2 = lc.condition2;
    k.axialThrust = lc.axialThrust;
    // Head values, extremes and the profile are filled only for reported cases; an unreported case
    // keeps the defaults of LoadCaseResult.
    if (r.reported) {
      k.iterations = r.iterations;
      k.headShear = r.topShear;
      k.headMoment = r.topMoment;
      k.headDeflection = r.topDeflection;
      k.headRotation = r.topRotation;
      k.maxMoment = r.maxMoment;
      k.depthOfMaxMoment = r.depthOfMaxMoment;
      k.maxShear = r.maxShear;
      k.depthOfMaxShear = r.depthOfMaxShear;
      k.equilibriumWithinLimit = r.equilibriumWithinLimit;
      // The profile is added only when nodal results exist for this case; nodal[c-1] holds case c.
      if (c <= static_cast<int>(s.nodal.size())) {
        k.profile = ProfileOf(s.nodal[static_cast<std::size_t>(c - 1)]);
      }
    }
    out->push_back(std::move(k));
  }
  // Each length study is attached to the entry of its load case by index c-1. That index matches
  // case number c only when out was empty on entry. Studies naming a case outside 1..size are
  // skipped.
  for (const LengthStudyResult& study : run.analysisResults.lengthStudies) {
    const int c = study.studied.loadCase;
    if (c < 1 || c > static_cast<int>(out->size())) continue;
    LoadCaseResult& k = (*out)[static_cast<std::size_t>(c - 1)];
    k.lengthStudyRun = true;
    for (int j = 1; j <= study.pointCount; ++j) {
      const LengthTrialPoint& p = study.points(j);
      k.lengthStudy.push_back({p.pileLength, p.topDeflection, p.maxMoment, p.maxShear});
    }
  }
}

// There is one result per printed curve record, in record order. A soil type code of 0 gives an
// empty soil text, and the points are split into parallel y and p arrays.
void GatherPyCurves(const RunContext& run, std::vector<PyCurveResult>* out) {
  for (const PrintedPyCurveRecord& record : run.analysisResults.printedCurves) {
    PyCurveResult curve;
    curve.number = record.curveNumber;
    curve.depth = record.depth;
    curve.soilType = record.soilType != 0 ? SoilLabel(record.soilType) : std::string();
    for (int j = 0; j < record.points.count; ++j) {
      const PyPoint& point = record.points.points[static_cast<std::size_t>(j)];
      curve.y.push_back(point.y);
      curve.p.push_back(point.p);
    }
    out->push_back(std::move(curve));
  }
}

void GatherSectionTables(const RunContext& run, std::vector<MomentCurvatureTable>* out) {
  const SectionStiffnessTables& t = run.sectionTables;
  // Only the SI unit code selects SI; every other code is treated as US customary.
  const UnitSystem units =
      run.problem.options.IUNITS == kUnitsSi ? UnitSystem::Si : UnitSystem::UsCustomary;
  // The section count is clamped to the number of sections the stiffness tables can hold.
  const int sections = std::min(run.problem.sectionCount, kMaxStiffnessSections);
  for (int s = 1; s <= sections; ++s) {
    // Sections without stored tables are skipped. Each stored section yields one table per thrust
    // level, numbered from 1.
    if (!run.sectionResults.tablesStored(s)) continue;
    for (int k = 1; k <= run.sectionResults.thrustLevelCount(s); ++k) {
      MomentCurvatureTable table;
      table.section = s;
      table.thrustLevel = k;
      table.axialThrust = run.sectionResults.thrustLevel(s)(k);
      table.nominalMomentCapacity = NominalMomentInTableUnits(t, k, s, units);
      for (int p = 1; p <= t.tablePointCount(k, s); ++p) {
        table.moment.push_back(t.tableMoment(p, k, s));
        table.EI.push_back(t.tableBendingStiffness(p, k, s));
        table.curvature.push_back(t.tableCurvature(p, k, s));
      }
      // Factored capacities are added only when they were computed for the section. In that case
      // there is one entry per factor in kConcreteResistanceFactors, in that list's order.
      if (run.sectionResults.capacitiesFactored(s)) {
        for (const double phi : kConcreteResistanceFactors) {
          const FactoredCapacity f = FactoredCapacityOf(t, k, s, table.axialThrust, units, phi);
          table.factored.push_back(
              {f.resistanceFactor, f.axialThrust, f.momentCapacity, f.bendingStiffness});
        }
      }
      out->push_back(std::move(table));
    }
  }
}

// The pile's length and sections once they are in computation units (not for a run that ended
// before its input was converted).
void GatherPile(const RunContext& run, Results* out) {
  if (!run.status.inputConvertedToComputationUnits) return;
  const ProblemState& p = run.problem;
  out->pileLength = p.pileLength;
  // A section kind missing from the description table gives an empty kind text. The bottom is top
  // plus length; for example, top 2 and length 10 give 2..12.
  for (int k = 1; k <= p.sectionCount; ++k) {
    const PileSection& s = p.sections(k);
    const description::SectionKindRow* row = description::FindSectionKind(s.sectionKind);
    out->sections.push_back({k, row != nullptr ? std::string(row->json) : std::string(),
                             s.sectionTop, s.sectionTop + s.sectionLength});
  }
}

void GatherLayers(const RunContext& run, std::vector<LayerResult>* out) {
  const SoilProfile& profile = run.py.profile;
  const LayeringCorrection& correction = run.py.layering.correction;
  for (int n = 1; n <= profile.layerCount; ++n) {
    const SoilLayerData& layer = profile.layers(n);
    LayerResult r;
    r.layer = n;
    r.soilType = SoilLabel(layer.soilType);
    r.top = layer.layerTop;
    r.bottom = layer.layerBottom;
    // The unset sentinel becomes NaN, so an unset equivalent top cannot be mistaken for a real
    // depth.
    r.equivalentTop = correction.xEqTop(n) == kEquivalentDepthUnset
                          ? std::numeric_limits<double>::quiet_NaN()
                          : correction.xEqTop(n);
    r.F0 = correction.F0(n);
    r.F1 = correction.F1(n);
    out->push_back(r);
  }
}

// Each special analysis is copied only when its result object exists; its flag is then set true.
// When the object is absent, the flag and rows keep their defaults.
void GatherSpecialAnalyses(const RunContext& run, SpecialAnalyses* out) {
  const RunAnalysisResults& a = run.analysisResults;
  if (a.stiffnessMatrix) {
    out->stiffnessMatrixComputed = true;
    for (int k = 1; k <= a.stiffnessMatrix->rowsComputed; ++k) {
      const StiffnessRow& lateral = a.stiffnessMatrix->lateral(k);
      const StiffnessRow& rotational = a.stiffnessMatrix->rotational(k);
      // Each stiffness row joins the lateral-load and rotational-load runs of step k. Their shear
      // and moment stiffnesses sit side by side in the order the struct lists them.
      out->stiffnessMatrix.push_back({lateral.topShear, lateral.topMoment, lateral.shearStiffness,
                                      rotational.shearStiffness, lateral.momentStiffness,
                                      rotational.momentStiffness, lateral.topDeflection,
                                      rotational.topRotation});
    }
  }
  if (a.pushover) {
    out->pushoverComputed = true;
    for (int k = 1; k <= a.pushover->stepCount; ++k) {
      const PushoverStep& s = a.pushover->steps(k);
      out->pushover.push_back({s.bc, s.topDeflection, s.topMoment, s.maxMoment, s.shear,
                               s.depthOfMaxMoment, s.depthOfMaxShear});
    }
  }
  if (a.buckling) {
    out->bucklingComputed = true;
    out->bucklingCapacity = a.buckling->fit.capacity;
    out->bucklingFitSlope = a.buckling->fit.a;
    out->bucklingFitIntercept = a.buckling->fit.b;
    // The trials copied are only those computed (1..computed), together with the fitted line's
    // slope a and intercept b.
    for (int k = 1; k <= a.buckling->computed; ++k) {
      const BucklingTrial& t = a.buckling->trials(k);
      out->buckling.push_back({t.thrust, t.topDeflection, t.maxMoment, t.maxShear});
    }
  }
}

// The capacity is given as text. Factored capacity and fraction are filled only for a finite
// capacity; for "infinite" and "none" they keep their defaults.
LrfdActionResult ActionOf(const LrfdActionCheck& a, double resistanceFactor) {
  LrfdActionResult r;
  r.capacity = a.capacity == LrfdCapacity::Finite     ? "finite"
               : a.capacity == LrfdCapacity::Infinite ? "infinite"
                                                      : "none";
  r.resistanceFactor = resistanceFactor;
  if (a.capacity == LrfdCapacity::Finite) {
    r.factoredCapacity = a.factoredCapacity;
    r.fraction = a.fraction;
  }
  r.developed = a.developed;
  r.node = a.node;
  r.depth = a.depth;
  // The verdict text is trimmed of surrounding spaces.
  r.verdict = Trimmed(VerdictText(a.verdict));
  return r;
}

void GatherLrfd(const RunContext& run, LrfdResults* out) {
  const LrfdEvaluation* e = run.analysisResults.lrfdEvaluation.get();
  // Both the evaluation and the pile state are needed; otherwise evaluated stays at its default.
  if (e == nullptr || !run.pile) return;
  const ProblemState& problem = run.problem;
  out->evaluated = true;
  out->failedVerdicts = e->failedVerdicts;
  out->failedCombinations = e->failedCombinations;
  // The summary reads "passed" only when no combination failed. Otherwise it gives the count; for
  // example, 3 gives "3 LRFD load combinations have failed.".
  out->summary =
      e->failedCombinations == 0
          ? "All LRFD load combinations have passed for all pile sections."
          : std::to_string(e->failedCombinations) + " LRFD load combinations have failed.";
  out->greatestMoment = {e->greatestMoment.combination, e->greatestMoment.section};
  out->greatestShear = {e->greatestShear.combination, e->greatestShear.section};
  out->shearCapacityComputed = problem.options.ComputeShearCapacity;
  for (int i = 1; i <= e->combinationCount; ++i) {
    const LrfdCombination& combination = problem.lrfdCombinations(i);
    // Combination i is read from pile case i, so the cases are taken to be the factored
    // combinations in the same order.
    const CaseResults& result = run.pile->cases(i);
    LrfdCombinationResult c;
    c.number = i;
    c.name = Trimmed(combination.combinationName);
    c.factoredShear = problem.lrfdFactored.factoredShear(i);
    c.factoredMoment = problem.lrfdFactored.factoredMoment(i);
    c.factoredAxial = problem.lrfdFactored.factoredAxial(i);
    c.headDeflection = result.topDeflection;
    c.headRotation = result.topRotation;
    for (int n = 1; n <= e->sectionCount; ++n) {
      const LrfdSectionCheck& check = e->checks(i)(n);
      LrfdSectionResult section;
      section.section = n;
      section.moment = ActionOf(check.moment, combination.resistanceFactorMoment);
      section.shear = ActionOf(check.shear, combination.resistanceFactorShear);
      // A Fail verdict on either moment or shear in any section sets passed false. No later
      // section sets it back.
      if (check.moment.verdict == LrfdVerdict::Fail || check.shear.verdict == LrfdVerdict::Fail) {
        c.passed = false;
      }
      c.sections.push_back(std::move(section));
    }
    out->combinations.push_back(std::move(c));
  }
}

}  // namespace

// Title lines are trimmed, blank ones are skipped, and the rest are joined with newlines. Only the
// title is cleared; every list is appended to, so out should start empty.
void GatherResults(const RunContext& run, int32_t result, Results* out) {
  out->engineVersion = run.status.versionText;
  out->title.clear();
  for (int k = 1; k <= kTitleLines; ++k) {
    const std::string line = Trimmed(run.problem.title.lines(k));
    if (line.empty()) continue;
    if (!out->title.empty()) out->title += '\n';
    out->title += line;
  }
  // The pile comes before the cases and LRFD results, but none of the gather steps reads another's
  // output. Each reads only the run.
  GatherPile(run, out);
  GatherStatus(run, result, &out->status);
  out->options = OptionsOf(run);
  out->units = UnitsOf(run.problem.options.IUNITS);
  GatherCases(run, &out->cases);
  GatherPyCurves(run, &out->pyCurves);
  GatherSectionTables(run, &out->sectionTables);
  GatherLayers(run, &out->layers);
  GatherSpecialAnalyses(run, &out->special);
  GatherLrfd(run, &out->lrfd);
}

}  // namespace quorv::api
