// The run sequence: one analysis from the run files to the closing lines, in a fixed order.
#include <exception>
#include <new>

#include "analyses/analyses.h"
#include "engine/engine.h"
#include "engine/messages.h"
#include "input/input.h"
#include "input/option_defaults.h"
#include "input/soil_profile.h"
#include "report/report.h"
#include "section/section_run.h"
#include "solver/solver_run.h"

namespace quorv {
namespace {

// Standard error as an output channel: where the report and the runtime message file write
// before their files are open.
class StandardErrorSink : public TextSink {
 public:
  explicit StandardErrorSink(Platform& platform) : platform_(platform) {}
  void Write(std::string_view text) override { platform_.WriteStandardError(std::string(text)); }
  void Rewind() override {}

 private:
  Platform& platform_;
};

char DecimalSeparator(const RunContext& run) {
  return run.status.decimalMode == "COMMA" ? ',' : '.';
}

void StartRun(RunContext& run, const RunRequest& request) {
  run.status.runStartTime = run.platform.WallSeconds();
  run.status.decimalMode = request.decimalFlag == kDecimalCommaFlag ? "COMMA" : "POINT";
  run.status.versionText = EngineVersionText();
  run.files = request.files;
  run.curveFileName = request.curveFileName;
  run.report.Open(std::make_unique<StandardErrorSink>(run.platform), DecimalSeparator(run));
  run.messages.Open(std::make_unique<StandardErrorSink>(run.platform), DecimalSeparator(run));
}

// Messages of Runtime Errors No. 2 to 8, in number order.
constexpr std::string_view kExchangeErrorTexts[] = {
    "Contents of file NAMES.DAT is corrupted.",
    "The name of the input data file is corrupted.",
    "The name of the output report file is corrupted.",
    "The name of the plot output file is corrupted.",
    "Name of runtime message file is corrupted",
    "User name is corrupted",
    "User company name is corrupted"};

void ReportExchangeError(RunContext& run, int n) {
  const std::string banner = RuntimeErrorBanner(n);
  WriteBlock(run, ErrorTarget::MessagesOnly, {"", "", banner, "", kExchangeErrorTexts[n - 2]});
  RecordRuntimeError(run, n);
}

bool CheckFileNamesGiven(RunContext& run) {
  struct NameCheck {
    const std::string* name;
    std::string_view message;
  };
  const NameCheck checks[] = {
      {&run.files.input, "Input data filename information corrupted. No analysis was performed."},
      {&run.files.report, "Output filename information is corrupted. No analysis was performed."},
      {&run.files.plot,
       "Plot output filename information is corrupted. No analysis was performed."},
      {&run.files.runtimeMessages,
       "Run message filename information is corrupted. No analysis performed."},
  };
  for (const NameCheck& check : checks) {
    if (check.name->find_first_not_of(' ') != std::string::npos) continue;
    run.platform.WriteStandardError("**** Runtime Error No. 17 ****\n\n" +
                                    std::string(check.message) + "\n");
    RecordRuntimeError(run, 17);
    return false;
  }
  return true;
}

bool FileError(RunContext& run, int n, const std::string& problem, std::string_view solution) {
  const std::string banner = RuntimeErrorBanner(n);
  WriteBlock(run, ErrorTarget::MessagesOnly, {"", "", banner, "", problem, solution});
  RecordRuntimeError(run, n);
  return false;
}

bool ReadReportNameList(RunContext& run, const std::string& path) {
  std::string text;
  if (!run.platform.ReadTextFile(path, &text)) {
    return FileError(
        run, kErrRunFileNotOpened,
        "Problem:  The list of moment-curvature report files " + path + " cannot be opened.",
        "Solution: Write the list file next to NAMES.DAT before the analysis.");
  }
  InputCursor list(std::move(text));
  std::string line;
  while (list.ReadText(&line)) {
    if (static_cast<int>(run.reportNames.size()) == kMaxReportNames) {
      return FileError(run, kErrTooManyReportNames,
                       "Problem:  The list of moment-curvature report files names more than " +
                           std::to_string(kMaxReportNames) + " files.",
                       "Solution: Limit the list to " + std::to_string(kMaxReportNames) +
                           " files (sections times axial thrust levels).");
    }
    run.reportNames.push_back(line);
  }
  return true;
}

bool OpenRunFiles(RunContext& run, const RunRequest& request) {
  if (request.exchangeError != 0) {
    ReportExchangeError(run, request.exchangeError);
    return false;
  }
  if (!CheckFileNamesGiven(run)) return false;
  if (!run.platform.ReadTextFile(run.files.input, &run.inputText)) {
    return FileError(run, kErrRunFileNotOpened,
                     "Problem:  The input data file " + run.files.input + " cannot be opened.",
                     "Solution: Check the name and location of the input data file.");
  }
  struct Output {
    const std::string* name;
    OutputChannel* channel;
    char separator;
  };
  const Output outputs[] = {{&run.files.report, &run.report, DecimalSeparator(run)},
                            {&run.files.plot, &run.plot, '.'},
                            {&run.files.runtimeMessages, &run.messages, DecimalSeparator(run)}};
  for (const Output& out : outputs) {
    std::unique_ptr<TextSink> sink = run.platform.CreateTextFile(*out.name);
    if (!sink) {
      return FileError(run, kErrRunFileNotOpened,
                       "Problem:  The output file " + *out.name + " cannot be created.",
                       "Solution: Check that the folder exists and can be written.");
    }
    out.channel->Open(std::move(sink), out.separator);
  }
  if (!request.reportNamesFile.empty() && !ReadReportNameList(run, request.reportNamesFile)) {
    return false;
  }
  return true;
}

bool CheckInputFileSize(RunContext& run) {
  if (run.platform.FileSize(run.files.input) > 0) return true;
  WriteBlock(run, ErrorTarget::MessagesOnly,
             {"", "", "**** Input Data Error No. 25 ****", "",
              "Size of the input data file is 0 bytes. No analysis could be performed.", ""});
  RecordError(run, InputErrorCodeName(25), 125);
  return false;
}

bool ReadInput(RunContext& run) {
  InputCursor in(run.inputText);
  // The signature is the first item of line 1, read as a 7-character text.
  std::string signature;
  const ReadResult first = in.ReadValues({&signature});
  if (first == ReadResult::LineTooLong) return ReportLineTooLong(run, in, "");
  if (first != ReadResult::Ok) signature = "3";
  signature.resize(kInputSignature.size(), ' ');
  if (signature != kInputSignature) {
    const std::string problem = "Problem:  The input data file does not begin with the signature " +
                                std::string(kInputSignature) + ".";
    WriteBlock(run, ErrorTarget::ReportThenMessages,
               {"", InputErrorBanner(kErrWrongSignature), "", problem,
                "Solution: Check that the file is a Quorv input data file written for this "
                "version."});
    RecordInputError(run, kErrWrongSignature);
    return false;
  }
  if (!ReadInputFile(run, in)) return false;
  run.messages.Put("Reading of input data completed");
  run.messages.Blank();
  return true;
}

// Header, options and echo of the input, in the units of the input file.
bool PrepareInputForComputation(RunContext& run) {
  run.units = UnitLabelsFor(run.problem.options.IUNITS);
  run.report.Rewind();
  WritePlotLine1(run.plot, run.problem.options);
  // The layer tops follow the bottoms from here on: the echo, the checks and (after the unit
  // conversion, which scales tops and bottoms alike) the analysis all read the same profile.
  NormaliseSoilProfile(run.problem);
  const ReportHeaderView header{run.status.versionText,
                                DirectoryOf(run.platform.AbsolutePath(run.files.input)), run.files,
                                run.platform.Now(), run.problem.options.PrintNarrowReport};
  WriteReportHeader(run.outputs(), header);
  WriteProblemTitle(run.report, run.problem);
  const bool toleranceReset = ApplyDefaultConvergenceTolerance(&run.problem.options);
  WriteProgramOptionsAndSettings(run.report, run.problem, run.status.decimalMode == "COMMA",
                                 toleranceReset);
  return !run.failed();
}

void ReportInternalError(RunContext& run, std::string_view what) {
  const std::string problem =
      "Problem:  The engine met an internal error and stopped: " + std::string(what);
  WriteBlock(run, ErrorTarget::ReportThenMessages,
             {"", "**** Internal Error ****", "", problem,
              "Solution: Please send the input data file to the developers of Quorv."});
  RecordError(run, RuntimeErrorCodeName(kInternalErrorCode), kInternalErrorCode);
}

std::string RunTimeText(double seconds) {
  // F15.3 with the point, left-adjusted and trimmed.
  const std::string field = FormatF(seconds, 15, 3, '.');
  return field.substr(
      field.find_first_not_of(' ') == std::string::npos ? 0 : field.find_first_not_of(' '));
}

int32_t CloseRun(RunContext& run) {
  const int code = run.status.runErrorCode;
  if (code >= 100 && code <= 199) {
    const Line line = Line().A("The analysis ended due to input error No. ").I0(code - 100).A(".");
    for (OutputChannel* out : {&run.messages, &run.report}) {
      out->Blank();
      out->Put(line);
      out->Blank();
    }
  } else if (code >= 200 && code <= 299) {
    const Line line =
        Line().A("The analysis ended due to runtime error No. ").I0(code - 200).A(".");
    for (OutputChannel* out : {&run.messages, &run.report}) {
      out->Blank();
      out->Put(line);
      out->Blank();
    }
  }
  int warningResult = 0;
  if (run.status.warnings.warningRaised) {
    OutputChannel& m = run.messages;
    m.Blank();
    m.Blank();
    m.Put(
        "The analysis ended with one or more warning messages. See the output report file for "
        "more details.");
    m.Blank();
    m.Blank();
    warningResult = WriteWarningSummary(run);
  }
  if (code == 0) {
    for (OutputChannel* out : {&run.messages, &run.report}) {
      out->Blank();
      out->Put("The analysis ended normally. ");
      out->Blank();
    }
  }
  const double end = run.platform.WallSeconds();
  const double bending = run.status.bendingStiffnessEndTime > 0.0
                             ? run.status.bendingStiffnessEndTime - run.status.runStartTime
                             : 0.0;
  run.messages.Put("Runtime in moment-curvature computations = " + RunTimeText(bending) +
                   " seconds");
  run.messages.Put("Total runtime for analysis               = " +
                   RunTimeText(end - run.status.runStartTime) + " seconds");
  run.report.Close();
  run.plot.Close();
  run.messages.Close();
  return code > 0 ? code : warningResult;
}

void WritePlotLine2(RunContext& run) {
  WritePlotLine(run.plot, Line().I(5, run.problem.sectionCount),
                "Line 2 : Total number of sections");
}

// Nonlinear bending properties of the sections, and nothing else.
void AnalyseBendingPropertiesOnly(RunContext& run) {
  WritePlotLine2(run);
  if (AnalyseSectionsOnly(run)) run.status.bendingStiffnessEndTime = run.platform.WallSeconds();
}

// The pile analysis: sections, load cases, summaries and the special analyses.
void AnalysePile(RunContext& run) {
  WritePlotLine2(run);
  if (!PreparePileNodes(run)) return;
  if (run.problem.options.i_Analysis_Type == kAnalysisPile) {
    if (!ComputeNonlinearBendingStiffness(run)) return;
    run.status.bendingStiffnessEndTime = run.platform.WallSeconds();
  }
  if (!SolveLoadCases(run)) return;
  WriteSummaryTables(run);
  if (run.failed()) return;
  run.messages.Put("Completed Analysis of All Pile Loading Cases");
  if (run.problem.options.ib_ComputeKmatrix && !ComputePileHeadStiffnessMatrix(run)) return;
  if (!RunPushoverAnalysis(run)) return;
  if (!RunPileBucklingAnalysis(run)) return;
}

// The analysis proper; returns when it ends or stops on an error.
void Analyse(RunContext& run, const RunRequest& request) {
  if (!OpenRunFiles(run, request) || !CheckInputFileSize(run) || !ReadInput(run)) return;
  if (!PrepareInputForComputation(run) || !CheckAnalysisInput(run)) return;
  ConvertInputUnits(run);
  if (run.problem.options.i_Analysis_Type == kAnalysisEIOnly) {
    AnalyseBendingPropertiesOnly(run);
  } else {
    AnalysePile(run);
  }
}

}  // namespace

int32_t RunAnalysis(Platform& platform, const RunRequest& request) {
  // The run state is large (fixed tables for every block): it lives on the heap, not on the
  // caller's stack, which may be a front end's small thread stack.
  auto context = std::make_unique<RunContext>(platform);
  RunContext& run = *context;
  StartRun(run, request);
  try {
    Analyse(run, request);
  } catch (const std::bad_alloc&) {
    ReportInternalError(run, "out of memory");
  } catch (const std::exception& e) {
    ReportInternalError(run, e.what());
  } catch (...) {
    ReportInternalError(run, "unknown exception");
  }
  return CloseRun(run);
}

RunRequest ReadExchangeFile(Platform& platform, const std::string& directory, int32_t decimalFlag) {
  RunRequest request;
  request.decimalFlag = decimalFlag;
  const std::string prefix = directory.empty() ? std::string() : directory + "/";
  request.reportNamesFile = prefix + std::string(kReportNamesFileName);
  std::string text;
  if (!platform.ReadTextFile(prefix + std::string(kExchangeFileName), &text)) {
    request.exchangeError = 2;
    return request;
  }
  InputCursor names(std::move(text));
  std::string* fields[] = {&request.files.input,    &request.files.report,
                           &request.files.plot,     &request.files.runtimeMessages,
                           &request.files.userName, &request.files.userCompany};
  for (int k = 0; k < 6; ++k) {
    std::string line;
    if (!names.ReadText(&line)) break;  // at the end of the file the other names stay blank
    // A line with a NUL or other control byte cannot be a name: it is reported as corrupted.
    for (char c : line) {
      if (static_cast<unsigned char>(c) < 32 && c != '\t') {
        request.exchangeError = 3 + k;
        return request;
      }
    }
    *fields[k] = TrimRight(line);
  }
  return request;
}

int32_t RunQgo(Platform& platform, int32_t callerKey, int32_t decimalFlag) {
  if (callerKey != kExpectedCallerKey) return 99;
  return RunAnalysis(platform, ReadExchangeFile(platform, "", decimalFlag));
}

}  // namespace quorv
