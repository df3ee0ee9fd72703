// The state of one run: the problem data, the run status with its error and warning records,
// the unit labels and the open output channels. Built fresh for every run and passed by
// reference; nothing else in the engine holds mutable state.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analyses/analyses.h"
#include "analyses/buckling.h"
#include "analyses/length_study.h"
#include "analyses/lrfd_evaluation.h"
#include "base/diagnostics.h"
#include "base/format.h"
#include "base/table.h"
#include "base/units.h"
#include "engine/platform.h"
#include "input/problem_state.h"
#include "pycurves/pycurves.h"
#include "section/stiffness_tables.h"
#include "solver/solver.h"

namespace quorv {

constexpr int kMaxReportNames = 36;
constexpr int kInternalErrorCode = 999;
// A run's result for warnings of more than one kind.
constexpr int kWarningsOfSeveralKinds = -300;

// The warnings the input reader raised, kept for the report: what the report received while
// the input was read is rewound when the report proper begins. The first kMaxKeptInputWarnings
// are written again there; all are in the runtime message file.
constexpr int kMaxKeptInputWarnings = 50;

struct RunStatus {
  int runErrorCode = 0;  // 0; 100 + n input error n; 200 + n runtime error n; 999 internal
  WarningRecord warnings;
  std::vector<Diagnostic> inputWarnings;  // at most kMaxKeptInputWarnings
  int inputWarningCount = 0;              // all the reader raised
  std::string decimalMode = "POINT";      // "COMMA" or "POINT"
  std::string versionText;
  double runStartTime = 0.0;             // [s]
  double bendingStiffnessEndTime = 0.0;  // [s], 0 when no bending-stiffness work was done
  int currentLoadCase = 0;
  bool inputConvertedToComputationUnits = false;
  // The block of the error that ended the run (banner, problem, solution), line by line as the
  // run file shows it, kept when the error is recorded; empty when no block was found for it.
  std::vector<std::string> errorBlock;
  // The block went to standard error (the run files were not open), where the user saw it.
  bool errorBlockOnStandardError = false;
};

// The p-y framework's view of the run: the soil profile in computation units, the pile widths
// and the layering correction.
struct PyRunState {
  SoilProfile profile;
  PileWidthProfile widths;
  LayeringResult layering;
  // The node curves of the load case being solved, kept between its p-y passes; made when the
  // load cases start (without it every pass builds every curve).
  std::unique_ptr<PyNodeCurves> nodeCurves;
};

// A p-y curve printed at a depth the user asked for, in the order the plot file holds them. A
// depth that has no curve (above the ground surface, in no layer, or in a layer whose criterion
// prints none) keeps its place with no points and soil type 0.
struct PrintedPyCurveRecord {
  int curveNumber = 0;  // the printed depth's number
  double depth = 0.0;   // as the input gives it [length]
  int soilType = 0;
  PrintedPyCurve points;
};

// What the special analyses and the printed curves leave beyond their report and plot lines:
// kept once per run for a caller that takes the results as data. Each is set where its plot
// lines are written, so the two always agree.
struct RunAnalysisResults {
  std::vector<PrintedPyCurveRecord> printedCurves;
  std::vector<LengthStudyResult> lengthStudies;  // in load-case order
  std::optional<StiffnessMatrixResult> stiffnessMatrix;
  std::optional<PushoverResult> pushover;
  std::optional<BucklingResult> buckling;
  // The LRFD verdicts as the report's performance section wrote them (LRFD runs that reach it).
  std::unique_ptr<LrfdEvaluation> lrfdEvaluation;
};

struct RunContext {
  explicit RunContext(Platform& platformIn) : platform(platformIn) {
    report.KeepRecentLines(&recentReport);
    messages.KeepRecentLines(&recentMessages);
  }
  RunContext(const RunContext&) = delete;
  RunContext& operator=(const RunContext&) = delete;

  Platform& platform;
  ProblemState problem;
  RunStatus status;
  UnitLabels units;

  RunFileNames files;
  std::vector<std::string> reportNames;  // moment-curvature report files, in list order
  // When set, names the moment-curvature file of (section, thrust level) instead of the list.
  std::function<std::string(int section, int thrust)> curveFileName;
  std::string inputText;  // the whole input data file
  // The report's and plot file's tables are written (RunRequest::writeText).
  bool writeText = true;

  OutputChannel report;
  OutputChannel plot;
  OutputChannel messages;  // the runtime message file
  // The last lines of the report and the message file, where an error's block is found.
  RecentLines recentReport;
  RecentLines recentMessages;

  // ---- Results of the run's subsystems ----
  PyRunState py;
  // Section analysis: bending-stiffness tables, read by the pile solution.
  SectionStiffnessTables sectionTables;
  SectionRunResults sectionResults;
  // Pile solution: nodes of the case in hand and the results of every load case. Built by
  // PreparePileNodes (once per run, outside the iteration); null in runs that solve no load
  // case. On the heap: the nodal results of a hundred cases are a few megabytes.
  std::unique_ptr<PileRunState> pile;
  // Printed p-y curves, length studies and special analyses.
  RunAnalysisResults analysisResults;

  bool failed() const { return status.runErrorCode > 0; }
  RunOutputs outputs() { return {report, plot, messages}; }
};

}  // namespace quorv
