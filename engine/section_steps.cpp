// Section analyses as steps of the run: every pile section in turn is prepared, reported,
// analysed for its moment-curvature curves (or tabulated from its elastic, elastic-plastic or
// user-given bending), stored in the bending-stiffness tables and written to the plot file and
// the moment-curvature files.
#include "engine/section_steps.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/messages.h"
#include "engine/run_diagnostics.h"
#include "report/report.h"
#include "report/section_plot.h"
#include "report/section_report.h"
#include "report/writers.h"

namespace quorv {

namespace {

bool IsSi(const RunContext& run) { return run.problem.options.IUNITS != kUnitsUsCustomary; }
// lb per kip in US customary runs: the data model's forces over the section computation's.
double ForceScale(const RunContext& run) {
  return SectionUnitScale(SectionUnitsOf(run.problem.options.IUNITS));
}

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
  if (!run.writeText) return;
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
  if (!run.writeText) return true;
  const std::string name = CurveFileName(run, s, k, nT);
  if (name.find_first_not_of(' ') == std::string::npos) return true;  // no file for this curve
  std::unique_ptr<TextSink> sink = run.platform.CreateTextFile(name);
  if (!sink) {
    RunDiagnostics diag(run);
    return diag.Fail(RuntimeError(kErrCurveFileNotCreated).With(name));
  }
  OutputChannel file;
  file.Open(std::move(sink), '.');
  WriteCurveFileContents(
      file, CurveFilePoints(run.sectionTables, k, s, SectionUnitsOf(run.problem.options.IUNITS)));
  file.Close();
  return true;
}

// ---- Concrete and steel-pipe sections ------------------------------------------------------

// The axial thrust of every load case (or LRFD combination), in kips or kN.
std::vector<double> CaseThrusts(const RunContext& run) {
  const ProblemState& p = run.problem;
  const bool lrfd = p.options.UseLRFD;
  const int count = lrfd ? p.lrfdCombinationCount : p.loadCaseCount;
  std::vector<double> thrusts;
  for (int i = 1; i <= count; ++i) {
    thrusts.push_back((lrfd ? p.lrfdFactored.cases(i).axialThrust : p.loadCases(i).axialThrust) /
                      ForceScale(run));
  }
  return thrusts;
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
  RunDiagnostics diag(run);
  if (!CheckPileAnalysisThrusts(*thrusts, CaseThrusts(run), Pn, Pt, lrfd, diag)) return false;
  const int n = static_cast<int>(thrusts->size());
  WriteThrustCountBlock(r, lrfd ? ThrustCountLine::Lrfd : ThrustCountLine::Conventional, n);
  if (s == 1) {
    WriteThrustCountPlotLine(run.plot, lrfd ? ThrustCountLine::Lrfd : ThrustCountLine::Conventional,
                             n);
  }
  return true;
}

bool AnalyseCrossSection(RunContext& run, int s) {
  PileSection& ps = run.problem.sections(s);
  const bool si = IsSi(run);
  const ProgramOptions& o = run.problem.options;
  PreparedSection prep = PrepareSection(ps, SectionUnitsOf(o.IUNITS));
  RunDiagnostics diag(run);
  if (!ReportPreparationFault(prep, s, ps.barCount, diag)) return false;
  // The analysis set-up is large (slices, bars, laws): it lives on the heap.
  const auto a = std::make_unique<SectionAnalysis>(InitializeSectionAnalysis(prep));
  const bool pipe = prep.geometry.shape == SectionShape::SteelPipe;

  const SectionPrintedQuantities printed =
      PrintedQuantitiesOf(ps, prep, *a, SectionUnitsOf(o.IUNITS));
  WriteSectionDimensions(run.report, SectionBlockView{ps, prep, *a, printed, si});
  // The only errors of the set-up left here are those of the prestress areas (14, 15).
  if (!ReportSetUpFault(*a, diag)) return false;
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
    if (!ComputeMomentCurvatureCurve(*a, thrusts[i], &curves[i], diag)) return false;
    const MomentCurvatureCurve& c = curves[i];
    if (!summaryOnly && run.writeText) {
      WriteCurveTableRows(run.report, c, prep.geometry.shape, o.PrintNarrowReport);
    }
    ReportCurveWarnings(c, k, !summaryOnly, diag);
  }

  StoreSectionTables(curves, s, SectionUnitsOf(o.IUNITS), &run.sectionTables);
  RecordThrustLevels(run, s, thrusts);
  const int nT = static_cast<int>(thrusts.size());
  for (int k = 1; k <= nT; ++k) {
    WriteTablePlotLines(run, SectionTableFamily::Nonlinear, s, k);
    if (!WriteCurveFile(run, s, k, nT)) return false;
  }
  WriteMomentCapacitySummary(run.report, s, curves, pipe, si);
  run.sectionResults.capacitiesFactored(s) = !pipe;
  return true;
}

// ---- Elastic, elastic-plastic and user-curve sections ---------------------------------------

// How the plot and report lines name the tables of each origin of the bending, indexed by
// BendingTables.
struct TableLines {
  SectionTableFamily family;
  ThrustCountLine countLine;
};
constexpr TableLines kTableLines[] = {
    {SectionTableFamily::Nonlinear, ThrustCountLine::Conventional},         // MomentCurvature
    {SectionTableFamily::Elastic, ThrustCountLine::Elastic},                // Elastic
    {SectionTableFamily::ElasticPlastic, ThrustCountLine::ElasticPlastic},  // ElasticPlastic
    {SectionTableFamily::InputCurve, ThrustCountLine::InputCurve},          // UserCurve
};
static_assert(static_cast<int>(BendingTables::UserCurve) == 3, "one row per origin of the tables");

// The plastic moment and elastic stiffness of every node of an elastic-plastic section, as the
// pile solution takes them (a run of the bending properties alone has no nodes).
void WriteElasticPlasticNodeMessages(RunContext& run, int s) {
  if (!run.pile || run.pile->nodes.nodeCount <= 0) return;
  const PileNodes& nodes = run.pile->nodes;
  const PileSectionGeometry& g = run.pile->sectionProfile.sections(s);
  for (int i = std::max(1, nodes.sectionFirstNode(s)); i <= nodes.sectionLastNode(s); ++i) {
    WriteElasticPlasticNodeMessage(run.messages, i, PlasticMomentAtDepth(g, nodes.x(i), i == 1),
                                   ElasticPlasticStiffnessAtDepth(g, nodes.x(i)));
  }
}

// A kind whose bending is given (elastic, elastic-plastic, the user's curves): its tables come
// from the kind's row, then their plot lines and the note on where they come from.
bool BuildGivenBendingTables(RunContext& run, int s, const SectionKindRow& row) {
  const bool elasticPlastic = row.tables == BendingTables::ElasticPlastic;
  const TableLines& lines = kTableLines[static_cast<int>(row.tables)];
  if (elasticPlastic) {
    WriteElasticPlasticStartMessage(run.messages, s);
    WriteElasticPlasticNodeMessages(run, s);
  }
  const std::vector<double> thrusts =
      row.givenTables(run.problem.sections(s), ThrustList(run), s,
                      SectionUnitsOf(run.problem.options.IUNITS), &run.sectionTables);
  const int nT = static_cast<int>(thrusts.size());
  if (s == 1) WriteThrustCountPlotLine(run.plot, lines.countLine, nT);
  RecordThrustLevels(run, s, thrusts);
  for (int k = 1; k <= nT; ++k) WriteTablePlotLines(run, lines.family, s, k);
  // The note of the user's curves goes with its first curve.
  if (nT >= 1 || row.tables != BendingTables::UserCurve) {
    WriteDerivedTablesNote(run.report, lines.family, s);
  }
  if (elasticPlastic) WriteElasticPlasticEndMessage(run.messages, s);
  return true;
}

bool AnalyseSection(RunContext& run, int s) {
  const SectionKindRow& row = KindRow(run.problem.sections(s).sectionKind);
  return row.givenTables ? BuildGivenBendingTables(run, s, row) : AnalyseCrossSection(run, s);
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
