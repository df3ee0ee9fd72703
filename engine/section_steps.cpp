// Section analyses as steps of the run: every pile section in turn is prepared, reported,
// analysed for its moment-curvature curves (or tabulated from its elastic, elastic-plastic or
// user-given bending), stored in the bending-stiffness tables and written to the plot file and
// the moment-curvature files.
#include "engine/section_steps.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/messages.h"
#include "report/report.h"
#include "report/section_plot.h"
#include "report/section_report.h"
#include "report/writers.h"
#include "section/section_input.h"

namespace quorv {

namespace {

constexpr double kThousand = 1000.0;  // psi per ksi, lb per kip, lb-in per in-kip
constexpr double kNegligibleMoment = 9.9999e-99;
constexpr int kElasticTablePoints = 150;
constexpr int kElasticPlasticYieldPoint = 100;
constexpr double kElasticCurvatureStep = 10.0;  // [1/length] elastic table: 10, 20, ... 1500
// A run-file error: the moment-curvature file of a curve cannot be created.
constexpr int kErrCurveFileNotCreated = 18;
// A casing or pipe wall of zero or negative thickness: the slicer would count the whole disc as
// steel, so the section is refused before any curve is computed.
constexpr int kErrWallThickness = 45;

bool IsSi(const RunContext& run) { return run.problem.options.IUNITS != kUnitsUsCustomary; }
double ForceScale(const RunContext& run) { return IsSi(run) ? 1.0 : kThousand; }
std::string_view ForceUnit(const RunContext& run) { return IsSi(run) ? "kN" : "kips"; }

// The thrust levels of the run: those of the LRFD combinations in LRFD runs.
AxialThrustSet& ThrustSetInUse(RunContext& run) {
  return run.problem.options.UseLRFD ? run.problem.lrfdAxialThrustSet : run.problem.axialThrustSet;
}
std::vector<double> ThrustList(RunContext& run) {
  const AxialThrustSet& set = ThrustSetInUse(run);
  std::vector<double> thrusts;
  for (int k = 1; k <= set.count; ++k) thrusts.push_back(set.values(k));
  return thrusts;
}

void WriteThrustSourceAndCount(RunContext& run) {
  const ThrustSource source = run.problem.axialThrustsFromInput ? ThrustSource::Input
                              : run.problem.options.UseLRFD     ? ThrustSource::LrfdCombinations
                                                                : ThrustSource::PileHeadLoads;
  WriteThrustSourceAndCount(run.report, source, run.problem.sectionCount);
}

// ---- Tables and plot lines ------------------------------------------------------------------

// Line 4x and its Line 5x group for the stored curve of section s at thrust level k.
void WriteTablePlotLines(RunContext& run, SectionTableFamily family, int s, int k) {
  const UnitSystem units = SectionUnitsOf(run.problem.options.IUNITS);
  WriteSectionTablePlotLines(run.plot, run.sectionTables, family, IsSi(run), s, k,
                             run.sectionResults.thrustLevel(s)(k),
                             NominalMomentInTableUnits(run.sectionTables, k, s, units));
}

// Records the thrust levels of section s (also as the run's levels: the last written stand).
void RecordThrustLevels(RunContext& run, int s, std::span<const double> thrusts) {
  SectionRunResults& r = run.sectionResults;
  SectionStiffnessTables& t = run.sectionTables;
  const int n = static_cast<int>(thrusts.size());
  r.thrustLevelCount(s) = n;
  t.thrustLevelCount = n;
  for (int k = 1; k <= n; ++k) {
    r.thrustLevel(s)(k) = thrusts[static_cast<std::size_t>(k - 1)];
    t.thrustLevel(k) = thrusts[static_cast<std::size_t>(k - 1)];
  }
  r.tablesStored(s) = true;
}

// ---- Moment-curvature files -----------------------------------------------------------------

// The file of section s at thrust k of nT: named by the caller's rule when it gives one, else
// the ((s - 1) nT + k)-th name of the report-name list; "" when the list has no name for it.
std::string CurveFileName(const RunContext& run, int s, int k, int nT) {
  if (run.curveFileName) return run.curveFileName(s, k);
  const std::size_t index = static_cast<std::size_t>((s - 1) * nT + k);
  return index <= run.reportNames.size() ? run.reportNames[index - 1] : std::string();
}

bool WriteCurveFile(RunContext& run, int s, int k, int nT) {
  const std::string name = CurveFileName(run, s, k, nT);
  if (name.find_first_not_of(' ') == std::string::npos) return true;  // no file for this curve
  std::unique_ptr<TextSink> sink = run.platform.CreateTextFile(name);
  if (!sink) {
    const std::string problem =
        "Problem:  The moment-curvature file " + name + " cannot be created.";
    WriteBlock(run, ErrorTarget::ReportThenMessages,
               {"", "", RuntimeErrorBanner(kErrCurveFileNotCreated), "", problem,
                "Solution: Check that the folder exists and can be written."});
    RecordRuntimeError(run, kErrCurveFileNotCreated);
    return false;
  }
  OutputChannel file;
  file.Open(std::move(sink), '.');
  WriteCurveFileContents(
      file, CurveFilePoints(run.sectionTables, k, s, SectionUnitsOf(run.problem.options.IUNITS)));
  file.Close();
  return true;
}

// ---- Concrete and steel-pipe sections ------------------------------------------------------

void ReportPreparationError(RunContext& run, int s, const PreparedSection& prep) {
  const SectionError e = prep.errors[0];
  for (const SectionErrorText& t : kBarCircleErrorTexts) {
    if (t.error == e) {
      WriteBlock(run, ErrorTarget::ReportOnly, {t.banner, t.problem, t.solution});
      RecordRuntimeError(run, static_cast<int>(e));
      return;
    }
  }
  std::string problem;
  if (e == SectionError::TooManyBars) {
    run.report.Put(Line()
                       .A(kTooManyBarsText)
                       .I0(run.problem.sections(s).barCount)
                       .A(" (more than ")
                       .I0(kMaxBars)
                       .A(" bars)"));
    problem = "Problem:  Section " + std::to_string(s) + " has more bars than can be analysed.";
  } else {
    problem = "Problem:  The wall thickness of the steel casing or pipe of section " +
              std::to_string(s) + " is zero or negative.";
  }
  WriteBlock(run, ErrorTarget::ReportThenMessages,
             {"", "", RuntimeErrorBanner(kErrWallThickness), "", problem,
              "Solution: Correct the pile geometry data."});
  RecordRuntimeError(run, kErrWallThickness);
}

// Edge-to-edge spacing of bars on a circle: the clear gap between neighbouring bundles (bars 1
// and 2 singly, 2 and 3 in pairs, 2 and 4 in threes).
void SetCircleBarSpacing(const PileSection& ps, PreparedSection& prep) {
  const SectionGeometry& g = prep.geometry;
  if (!ps.rebarInCircle || !KindRow(ps.sectionKind).roundBars) return;
  const int k = ps.barsPerBundle;
  const int a = k == 1 ? 1 : 2;
  const int b = k == 1 ? 2 : (k == 2 ? 3 : 4);
  if (b > g.barCount) return;
  prep.properties.edgeToEdgeSpacing =
      std::hypot(g.barX(a) - g.barX(b), g.barY(a) - g.barY(b)) - g.barDiameter(1);
}

// The first load case (or LRFD combination) whose axial thrust is `thrust` (kips or kN): the
// thrust checks run over the sorted distinct thrusts, whose position is not the case's number.
int FirstCaseWithThrust(const RunContext& run, double thrust, int fallback) {
  const ProblemState& p = run.problem;
  const bool lrfd = p.options.UseLRFD;
  const int count = lrfd ? p.lrfdCombinationCount : p.loadCaseCount;
  for (int i = 1; i <= count; ++i) {
    const double caseThrust =
        (lrfd ? p.lrfdFactored.cases(i).axialThrust : p.loadCases(i).axialThrust) / ForceScale(run);
    if (std::fabs(caseThrust - thrust) <= 1e-9 * std::max(1.0, std::fabs(thrust))) return i;
  }
  return fallback;
}

void ReportThrustError(RunContext& run, const ThrustCheck& check) {
  for (const ThrustErrorText& t : kThrustErrorTexts) {
    if (t.error != check.error) continue;
    const int loadCase = FirstCaseWithThrust(run, check.thrust, check.loadCase);
    const std::string problem = Line().A(t.problemPrefix).I0(loadCase).A(t.problemSuffix).text();
    const Line thrust = Line().A(t.thrustLabel).F(15, 3, check.thrust).X(1).A(ForceUnit(run));
    const Line capacity = Line().A(t.capacityLabel).F(15, 3, check.capacity).X(1).A(ForceUnit(run));
    WriteBlock(run, ErrorTarget::ReportThenMessages,
               {"", "", t.banner, "", problem, thrust.text(), capacity.text(), "",
                kThrustErrorSolution, ""});
    RecordRuntimeError(run, static_cast<int>(check.error));
    return;
  }
}

// Checks the thrusts against the axial capacities by the kind of run, with the lines and the
// plot Line 3 of that kind; in the EI-only mode the list is shortened to the valid range.
bool CheckSectionThrusts(RunContext& run, int s, const SectionAnalysis& a,
                         std::vector<double>* thrusts) {
  const ProgramOptions& o = run.problem.options;
  OutputChannel& r = run.report;
  const double Pn = a.capacities.nominalCompression;
  const double Pt = a.capacities.nominalTension;
  if (o.i_Analysis_Type == kAnalysisEIOnly) {
    bool dropped = false;
    *thrusts = FilterThrustsForEIOnly(*thrusts, Pn, Pt, &dropped);
    if (dropped) WriteThrustsInValidRangeNote(r);
    // The shortened list is the thrust set of the following sections.
    AxialThrustSet& set = ThrustSetInUse(run);
    set.count = static_cast<int>(thrusts->size());
    for (int k = 1; k <= set.count; ++k)
      set.values(k) = (*thrusts)[static_cast<std::size_t>(k - 1)];
    WriteThrustCountBlock(r, ThrustCountLine::EIOnly, set.count);
    if (s == 1) WriteThrustCountPlotLine(run.plot, ThrustCountLine::EIOnly, set.count);
    return true;
  }
  if (o.i_Analysis_Type != kAnalysisPile) return true;
  const bool lrfd = o.UseLRFD;
  const ThrustCheck check = CheckThrusts(
      *thrusts, Pn, Pt, lrfd ? ThrustCheckMode::PileAnalysisLrfd : ThrustCheckMode::PileAnalysis);
  if (check.error != SectionError::None) {
    ReportThrustError(run, check);
    return false;
  }
  const int n = static_cast<int>(thrusts->size());
  WriteThrustCountBlock(r, lrfd ? ThrustCountLine::Lrfd : ThrustCountLine::Conventional, n);
  if (s == 1) {
    WriteThrustCountPlotLine(run.plot, lrfd ? ThrustCountLine::Lrfd : ThrustCountLine::Conventional,
                             n);
  }
  return true;
}

bool ReportPrestressAreaError(RunContext& run, const SectionAnalysis& a) {
  const bool concrete = a.error == SectionError::PrestressConcreteArea;
  const double value = concrete ? a.prestress.Ac : a.prestress.As;
  const std::string computed = Line().A(kPrestressComputedValueText).F0(5, value).text();
  WriteBlock(run, ErrorTarget::ReportThenMessages,
             {"", "", concrete ? kPrestressConcreteAreaBanner : kPrestressSteelAreaBanner, "",
              kPrestressErrorIntro, concrete ? kPrestressConcreteAreaText : kPrestressSteelAreaText,
              computed});
  RecordRuntimeError(run, static_cast<int>(a.error));
  return false;
}

bool AnalyseCrossSection(RunContext& run, int s) {
  PileSection& ps = run.problem.sections(s);
  const bool si = IsSi(run);
  const ProgramOptions& o = run.problem.options;
  PreparedSection prep = PrepareSection(ToSectionInput(ps, o.IUNITS), SectionUnitsOf(o.IUNITS));
  if (!prep.Ok()) {
    ReportPreparationError(run, s, prep);
    return false;
  }
  SetCircleBarSpacing(ps, prep);
  // The analysis set-up is large (slices, bars, laws): it lives on the heap.
  const auto a = std::make_unique<SectionAnalysis>(InitializeSectionAnalysis(prep));
  const bool pipe = prep.geometry.shape == SectionShape::SteelPipe;

  const SectionPrintedQuantities printed =
      PrintedQuantitiesOf(ps, prep, *a, SectionUnitsOf(o.IUNITS));
  WriteSectionDimensions(run.report, SectionBlockView{ps, prep, *a, printed, si});
  // The only errors of the set-up left here are those of the prestress areas (14, 15).
  if (a->error != SectionError::None) return ReportPrestressAreaError(run, *a);
  if (a->strandLaw) WritePrestressBlock(run.report, *a, si);
  // The capacities go back into the section, in lb in US customary runs.
  const double scale = ForceScale(run);
  ps.nominalAxialCompression = a->capacities.nominalCompression * scale;
  ps.nominalAxialTension = a->capacities.nominalTension * scale;
  if (!pipe) WriteConcreteProperties(run.report, *a, printed, si);

  std::vector<double> thrusts = ThrustList(run);
  if (!CheckSectionThrusts(run, s, *a, &thrusts)) return false;
  WriteThrustTable(run.report, thrusts, si);
  const bool summaryOnly = o.PrintSummaryOnly;
  if (!summaryOnly) WriteRunMessageDefinitions(run.report, pipe);

  std::vector<MomentCurvatureCurve> curves(thrusts.size());
  for (std::size_t i = 0; i < thrusts.size(); ++i) {
    const int k = static_cast<int>(i) + 1;
    if (!summaryOnly) {
      WriteCurveTableHeader(run.report, prep.geometry.shape, o.PrintNarrowReport, si, thrusts[i]);
    }
    if (ComputeMomentCurvatureCurve(*a, thrusts[i], &curves[i]) != SectionError::None) {
      WriteBlock(run, ErrorTarget::ReportThenMessages,
                 {"", "", kNeutralAxisErrorBanner, "", kNeutralAxisErrorLines[0],
                  kNeutralAxisErrorLines[1]});
      RecordRuntimeError(run, static_cast<int>(SectionError::NeutralAxisNotFound));
      return false;
    }
    const MomentCurvatureCurve& c = curves[i];
    if (!summaryOnly) {
      WriteCurveTableRows(run.report, c, prep.geometry.shape, o.PrintNarrowReport);
      if (c.tooManyPoints) {
        WriteTooManyPointsNote(run.report, k);
        RecordWarning(run, -305);
      }
    }
    if (c.nominalMomentBelowStrain) RecordWarning(run, -355);
  }

  StoreSectionTables(curves, s, SectionUnitsOf(o.IUNITS), &run.sectionTables);
  RecordThrustLevels(run, s, thrusts);
  const int nT = static_cast<int>(thrusts.size());
  for (int k = 1; k <= nT; ++k) {
    WriteTablePlotLines(run, SectionTableFamily::Nonlinear, s, k);
    if (!WriteCurveFile(run, s, k, nT)) return false;
  }
  WriteMomentCapacitySummary(run.report, s, curves, pipe, si);
  return true;
}

// ---- Elastic, elastic-plastic and user-curve sections ---------------------------------------

double StoredMoment(double m) { return std::fabs(m) < kNegligibleMoment ? 0.0 : m; }

// Kind 11: EI = E I_top at every curvature, the same table at every thrust level.
bool BuildElasticSectionTables(RunContext& run, int s) {
  const PileSection& ps = run.problem.sections(s);
  const std::vector<double> thrusts = ThrustList(run);
  const int nT = static_cast<int>(thrusts.size());
  const double ei = ps.elasticModulus * ps.inertiaTop / ForceScale(run);
  SectionStiffnessTables& t = run.sectionTables;
  if (s == 1) WriteThrustCountPlotLine(run.plot, ThrustCountLine::Elastic, nT);
  RecordThrustLevels(run, s, thrusts);
  for (int k = 1; k <= nT; ++k) {
    t.tablePointCount(k, s) = kElasticTablePoints;
    // An elastic section has no moment capacity: none is claimed.
    t.nominalMomentCapacity(k, s) = 0.0;
    for (int p = 1; p <= kElasticTablePoints; ++p) {
      const double phi = kElasticCurvatureStep * p;
      t.tableCurvature(p, k, s) = phi;
      t.tableBendingStiffness(p, k, s) = ei;
      t.tableMoment(p, k, s) = StoredMoment(phi * ei);
    }
    WriteTablePlotLines(run, SectionTableFamily::Elastic, s, k);
  }
  WriteDerivedTablesNote(run.report, SectionTableFamily::Elastic, s);
  return true;
}

// Kind 12: elastic up to the plastic moment M_pt at the yield curvature phi_y = M_pt/(E I_top)
// (points 1 to 100), then nearly flat at M_pt out to 11 phi_y (points 101 to 150).
bool BuildElasticPlasticSectionTables(RunContext& run, int s) {
  const PileSection& ps = run.problem.sections(s);
  WriteElasticPlasticStartMessage(run.messages, s);
  // The plastic moment and elastic stiffness of every node of the section, as the pile
  // solution takes them (a run of the bending properties alone has no nodes).
  if (run.pile && run.pile->nodes.nodeCount > 0) {
    const PileNodes& nodes = run.pile->nodes;
    const PileSectionGeometry& g = run.pile->sectionProfile.sections(s);
    for (int i = std::max(1, nodes.sectionFirstNode(s)); i <= nodes.sectionLastNode(s); ++i) {
      WriteElasticPlasticNodeMessage(run.messages, i, PlasticMomentAtDepth(g, nodes.x(i), i == 1),
                                     ElasticPlasticStiffnessAtDepth(g, nodes.x(i)));
    }
  }
  const std::vector<double> thrusts = ThrustList(run);
  const int nT = static_cast<int>(thrusts.size());
  const double scale = ForceScale(run);
  const double EI = ps.elasticModulus * ps.inertiaTop;
  const double Mp = ps.plasticMomentTop;
  const double phiY = EI != 0.0 ? Mp / EI : 0.0;
  const double step = phiY / kElasticPlasticYieldPoint;
  SectionStiffnessTables& t = run.sectionTables;
  if (s == 1) WriteThrustCountPlotLine(run.plot, ThrustCountLine::ElasticPlastic, nT);
  RecordThrustLevels(run, s, thrusts);
  for (int k = 1; k <= nT; ++k) {
    t.tablePointCount(k, s) = kElasticTablePoints;
    // The plastic moment, held as every capacity of the tables (lb-in in US customary runs).
    t.nominalMomentCapacity(k, s) = Mp;
    for (int p = 1; p <= kElasticTablePoints; ++p) {
      double phi = 0.0, m = 0.0, ei = 0.0;
      if (p <= kElasticPlasticYieldPoint) {
        phi = p * step;
        ei = EI;
        m = StoredMoment(phi * ei);
      } else {
        const int u = p - kElasticPlasticYieldPoint;
        phi = phiY * (1.0 + u / 5.0);
        m = (1.0 + 2e-8 * u) * Mp;
        ei = m / phi;
      }
      t.tableCurvature(p, k, s) = phi;
      t.tableMoment(p, k, s) = m / scale;
      t.tableBendingStiffness(p, k, s) = ei / scale;
    }
    WriteTablePlotLines(run, SectionTableFamily::ElasticPlastic, s, k);
  }
  WriteDerivedTablesNote(run.report, SectionTableFamily::ElasticPlastic, s);
  WriteElasticPlasticEndMessage(run.messages, s);
  return true;
}

// Kind 13: the user's moment-EI curves, one per thrust, spread over up to 150 points by equal
// steps of moment and EI between the input points, from zero moment.
bool BuildInputCurveSectionTables(RunContext& run, int s) {
  const PileSection& ps = run.problem.sections(s);
  const int n = ps.axialThrustCount;
  const double scale = ForceScale(run);
  SectionStiffnessTables& t = run.sectionTables;
  if (s == 1) WriteThrustCountPlotLine(run.plot, ThrustCountLine::InputCurve, n);
  std::vector<double> thrusts;
  for (int k = 1; k <= n; ++k) {
    const UserCurveThrust& curve = ps.userCurve[static_cast<std::size_t>(k - 1)];
    thrusts.push_back(curve.axialThrust / scale);
    // The working curve: the input points, from M = 0 at the first EI when it starts above zero.
    std::vector<double> M, EI;
    if (curve.pointCount >= 1 && curve.moment(1) != 0.0) {
      M.push_back(0.0);
      EI.push_back(curve.ei(1) / scale);
    }
    for (int j = 1; j <= curve.pointCount; ++j) {
      M.push_back(curve.moment(j) / scale);
      EI.push_back(curve.ei(j) / scale);
    }
    const int v = curve.pointCount;
    const int N = static_cast<int>(M.size());
    int count = 0;
    auto store = [&](double m, double ei) {
      ++count;
      t.tableMoment(count, k, s) = m;
      t.tableBendingStiffness(count, k, s) = ei;
      t.tableCurvature(count, k, s) = ei != 0.0 ? m / ei : 0.0;
    };
    const int Z = N > 1 ? (kMaxCurvePoints - v) / (N - 1) : 0;
    if (Z >= 1) {
      for (int j = 0; j + 1 < N; ++j) {
        for (int i = 0; i < Z; ++i) {
          store(M[j] + i * (M[j + 1] - M[j]) / Z, EI[j] + i * (EI[j + 1] - EI[j]) / Z);
        }
      }
      store(M[N - 1], EI[N - 1]);
    } else {
      for (int j = 1; j <= v; ++j) store(curve.moment(j) / scale, curve.ei(j) / scale);
    }
    t.tablePointCount(k, s) = count;
    double largest = 0.0;
    for (int p = 1; p <= count; ++p) largest = std::max(largest, t.tableMoment(p, k, s));
    // Held as every other capacity of the tables: lb-in in US customary runs.
    t.nominalMomentCapacity(k, s) = largest * (IsSi(run) ? 1.0 : kThousand);
    if (k == 1) WriteDerivedTablesNote(run.report, SectionTableFamily::InputCurve, s);
  }
  RecordThrustLevels(run, s, thrusts);
  for (int k = 1; k <= n; ++k) WriteTablePlotLines(run, SectionTableFamily::InputCurve, s, k);
  return true;
}

bool AnalyseSection(RunContext& run, int s) {
  switch (KindRow(run.problem.sections(s).sectionKind).tables) {
    case BendingTables::Elastic:
      return BuildElasticSectionTables(run, s);
    case BendingTables::ElasticPlastic:
      return BuildElasticPlasticSectionTables(run, s);
    case BendingTables::UserCurve:
      return BuildInputCurveSectionTables(run, s);
    case BendingTables::MomentCurvature:
      return AnalyseCrossSection(run, s);
  }
  return false;
}

bool AnalyseAllSections(RunContext& run, bool eiOnly) {
  const int count = run.problem.sectionCount;
  if (!eiOnly) WriteThrustSourceAndCount(run);
  for (int s = 1; s <= count; ++s) {
    WriteSectionStartMessage(run.messages, s, eiOnly);
    if (eiOnly && s == 1) WriteThrustSourceAndCount(run);
    WriteSectionHeading(run.report, s);
    if (!AnalyseSection(run, s)) return false;
    WriteSectionEndMessage(run.messages, s, eiOnly);
  }
  return !run.failed();
}

}  // namespace

bool AnalyseSectionsOnly(RunContext& run) {
  if (run.failed()) return false;
  return AnalyseAllSections(run, true);
}

bool ComputeNonlinearBendingStiffness(RunContext& run) {
  if (run.failed()) return false;
  return AnalyseAllSections(run, false);
}

}  // namespace quorv
