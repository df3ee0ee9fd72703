// The run sequence: one analysis from the run files to the closing lines, in a fixed order.
#include <exception>
#include <iterator>
#include <new>
#include <optional>
#include <vector>

#include "engine/analysis_steps.h"
#include "engine/echo_steps.h"
#include "engine/engine.h"
#include "engine/input_steps.h"
#include "engine/messages.h"
#include "engine/pile_steps.h"
#include "engine/section_steps.h"
#include "input/input.h"
#include "input/option_defaults.h"
#include "input/soil_profile.h"
#include "report/pile_messages.h"
#include "report/report.h"

namespace quorv {
namespace {

// Standard error as an output channel: where the report and the runtime message file write
// before their files are open, and the runtime messages once their file could not be written.
class StandardErrorSink : public TextSink {
 public:
  explicit StandardErrorSink(Platform& platform) : platform_(platform) {}
  void Write(std::string_view text) override { platform_.WriteStandardError(std::string(text)); }
  void Rewind() override {}
  bool toStandardError() const override { return true; }

 private:
  Platform& platform_;
};

// A file the run refused to create: it takes the text and keeps none of it.
class DroppingSink : public TextSink {
 public:
  void Write(std::string_view) override {}
  void Rewind() override {}
};

// What a run file is to the run, as messages name it.
constexpr std::string_view kRoleInput = "input data file";
constexpr std::string_view kRoleReport = "output report file";
constexpr std::string_view kRolePlot = "plot output file";
constexpr std::string_view kRoleMessages = "runtime message file";
constexpr std::string_view kRoleCurve = "moment-curvature file";

struct NamedFile {
  std::string name;
  std::string_view role;
};

// A file of the run written under a name of its own until the run puts it in place.
struct StagedFile {
  std::string target;
  std::string staged;
};

// The run's view of the platform: it watches every file the run writes. The first write, flush,
// truncation or close that fails is kept with the file's name, and a file the run is about to
// create that is its input data file or one of its run files (a moment-curvature file named like
// one of them) is not created at all. The run sequence reports either between its steps.
// Every file but the runtime message file is created under its staged name; the guard puts them
// all in place when the run ends in order, or removes them, leaving the earlier files as they
// were.
class RunFileGuard : public Platform {
 public:
  explicit RunFileGuard(Platform& platform) : platform_(platform) {}

  bool ReadTextFile(const std::string& path, std::string* text) override {
    return platform_.ReadTextFile(path, text);
  }
  long long FileSize(const std::string& path) override { return platform_.FileSize(path); }
  std::unique_ptr<TextSink> CreateTextFile(const std::string& path) override;
  bool CanWriteFile(const std::string& path) override { return platform_.CanWriteFile(path); }
  bool ReplaceFile(const std::string& from, const std::string& to) override {
    return platform_.ReplaceFile(from, to);
  }
  bool RemoveFile(const std::string& path) override { return platform_.RemoveFile(path); }
  LockState LockFile(const std::string& path, std::unique_ptr<FileLock>* lock) override {
    return platform_.LockFile(path, lock);
  }
  std::string AbsolutePath(const std::string& path) override {
    return platform_.AbsolutePath(path);
  }
  bool SameFile(const std::string& a, const std::string& b) override {
    return platform_.SameFile(a, b);
  }
  void WriteStandardError(const std::string& text) override { platform_.WriteStandardError(text); }
  LocalDateTime Now() override { return platform_.Now(); }
  double WallSeconds() override { return platform_.WallSeconds(); }

  // The runtime message file, written in place from its first line.
  std::unique_ptr<TextSink> CreateLiveFile(const std::string& path);

  // Takes the lock of the run's output names for the rest of the run.
  LockState Lock(const std::string& name) { return platform_.LockFile(name, &lock_); }

  // The files no later file of the run may be: the input and the three run files, now open.
  void ProtectRunFiles(std::vector<NamedFile> files) {
    protected_ = std::move(files);
    runFilesOpened = true;
  }
  // The first run file found to be one that a later file would have written over.
  const NamedFile* refusedFile() const { return refused_ ? &*refused_ : nullptr; }
  const NamedFile* refusedOver() const { return refused_ ? &refusedOver_ : nullptr; }

  void NoteWriteFailure(const std::string& name) {
    if (!HasFailed(name)) failedFiles_.push_back(name);
  }
  bool writeFailed() const { return !failedFiles_.empty(); }
  const std::string& firstFailedFile() const { return failedFiles_.front(); }
  bool HasFailed(const std::string& name) const {
    for (const std::string& failed : failedFiles_) {
      if (failed == name) return true;
    }
    return false;
  }

  // The name the file `target` has now: its staged name until it is put in place.
  std::string CurrentName(const std::string& target) const {
    for (const StagedFile& file : staged_) {
      if (file.target == target) return file.staged;
    }
    return target;
  }
  // Puts every staged file in place, in the order they were created (the report first); false
  // at the first that cannot be, which is kept, and the staged files after it are removed.
  bool PutInPlace() {
    for (std::size_t i = 0; i < staged_.size(); ++i) {
      if (platform_.ReplaceFile(staged_[i].staged, staged_[i].target)) {
        replaced_.push_back(staged_[i].target);
        continue;
      }
      notReplaced_ = staged_[i].target;
      staged_.erase(staged_.begin(), staged_.begin() + static_cast<std::ptrdiff_t>(i));
      RemoveStaged();
      return false;
    }
    staged_.clear();
    return true;
  }
  // Removes the staged files: the earlier files stay as they were.
  void RemoveStaged() {
    for (const StagedFile& file : staged_) platform_.RemoveFile(file.staged);
    staged_.clear();
  }
  const std::vector<std::string>& replacedFiles() const { return replaced_; }
  const std::string& notReplaced() const { return notReplaced_; }

  bool reportOpened = false;          // the report channel writes to its file
  bool runFilesOpened = false;        // all three run files were created
  bool writeFailureReported = false;  // Runtime Error No. 49 has been written
  bool refusalReported = false;       // Runtime Error No. 21 has been written
  bool filesReplaced = false;         // the run's files replaced the earlier ones

 private:
  Platform& platform_;
  std::unique_ptr<FileLock> lock_;
  std::vector<NamedFile> protected_;
  std::optional<NamedFile> refused_;
  NamedFile refusedOver_;
  std::vector<std::string> failedFiles_;
  std::vector<StagedFile> staged_;
  std::vector<std::string> replaced_;
  std::string notReplaced_;
};

// A sink of the run that tells its guard when it first fails: one flag test per line written.
class GuardedSink : public TextSink {
 public:
  GuardedSink(std::unique_ptr<TextSink> sink, std::string name, RunFileGuard& guard)
      : sink_(std::move(sink)), name_(std::move(name)), guard_(guard) {}
  void Write(std::string_view text) override {
    sink_->Write(text);
    Check();
  }
  void Rewind() override {
    sink_->Rewind();
    Check();
  }
  void Flush() override {
    sink_->Flush();
    Check();
  }
  bool Close() override {
    const bool written = sink_->Close();
    if (!written) Note();
    return written;
  }
  bool failed() const override { return sink_->failed(); }

 private:
  void Check() {
    if (!noted_ && sink_->failed()) Note();
  }
  void Note() {
    noted_ = true;
    guard_.NoteWriteFailure(name_);
  }
  std::unique_ptr<TextSink> sink_;
  std::string name_;
  RunFileGuard& guard_;
  bool noted_ = false;
};

std::unique_ptr<TextSink> RunFileGuard::CreateTextFile(const std::string& path) {
  for (const NamedFile& file : protected_) {
    if (!platform_.SameFile(path, file.name)) continue;
    if (!refused_) {
      refused_ = NamedFile{path, kRoleCurve};
      refusedOver_ = file;
    }
    return std::make_unique<DroppingSink>();
  }
  // An existing file that may not be written is kept, not replaced by a new one of its name.
  if (!platform_.CanWriteFile(path)) return nullptr;
  const std::string staged = StagedFileName(path);
  std::unique_ptr<TextSink> sink = platform_.CreateTextFile(staged);
  if (!sink) return nullptr;
  if (CurrentName(path) == path) staged_.push_back({path, staged});
  return std::make_unique<GuardedSink>(std::move(sink), path, *this);
}

std::unique_ptr<TextSink> RunFileGuard::CreateLiveFile(const std::string& path) {
  std::unique_ptr<TextSink> sink = platform_.CreateTextFile(path);
  if (!sink) return nullptr;
  return std::make_unique<GuardedSink>(std::move(sink), path, *this);
}

// The files a caller adds to the run's set, through the guard.
class GuardedFileSet : public RunFileSet {
 public:
  explicit GuardedFileSet(RunFileGuard& guard) : guard_(guard) {}
  std::string ReadableName(const std::string& target) const override {
    return guard_.CurrentName(target);
  }
  void Add(const std::string& target, const std::string& text) override {
    std::unique_ptr<TextSink> sink = guard_.CreateTextFile(target);
    if (!sink) {
      guard_.NoteWriteFailure(target);
      return;
    }
    sink->Write(text);
    sink->Close();
  }

 private:
  RunFileGuard& guard_;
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
  run.writeText = request.writeText;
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

// Runtime Error No. 21: `file` would be written over `other`, the input or a run file. An error
// recorded before keeps its number; the block still says why the file was not written.
bool ReportSharedFile(RunContext& run, const NamedFile& file, const NamedFile& other) {
  const std::string problem = "Problem:  The " + std::string(file.role) + " " + file.name +
                              " is the same file as the " + std::string(other.role) + " " +
                              other.name + ".";
  WriteBlock(run, ErrorTarget::MessagesOnly,
             {"", "", RuntimeErrorBanner(kErrOutputFileShared), "", problem,
              "          The run stopped before writing to it, so that nothing is written over.",
              "Solution: Give each output file a name of its own, other than the input data "
              "file."});
  if (!run.failed()) RecordRuntimeError(run, kErrOutputFileShared);
  return false;
}

// Before any file is created: no output file may be the input or another output file. Names
// are compared as files, so a link to the input counts as the input.
bool CheckRunFilesDistinct(RunContext& run) {
  const NamedFile files[] = {{run.files.input, kRoleInput},
                             {run.files.report, kRoleReport},
                             {run.files.plot, kRolePlot},
                             {run.files.runtimeMessages, kRoleMessages}};
  for (std::size_t i = 1; i < std::size(files); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (run.platform.SameFile(files[i].name, files[j].name)) {
        return ReportSharedFile(run, files[i], files[j]);
      }
    }
  }
  return true;
}

// The moment-curvature files of the list are checked as soon as the list is read, before the
// section analysis creates any of them. Blank lines name no file.
bool CheckCurveFilesDistinct(RunContext& run) {
  const NamedFile files[] = {{run.files.input, kRoleInput},
                             {run.files.report, kRoleReport},
                             {run.files.plot, kRolePlot},
                             {run.files.runtimeMessages, kRoleMessages}};
  for (const std::string& name : run.reportNames) {
    if (name.find_first_not_of(' ') == std::string::npos) continue;
    for (const NamedFile& file : files) {
      if (run.platform.SameFile(name, file.name)) {
        return ReportSharedFile(run, {name, kRoleCurve}, file);
      }
    }
  }
  return true;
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

// An existing run file that may not be written is kept: the run is refused before it writes
// anything, rather than replacing the file by a new one of its name.
bool CheckRunFilesWritable(RunContext& run) {
  for (const std::string* name : {&run.files.report, &run.files.plot, &run.files.runtimeMessages}) {
    if (run.platform.CanWriteFile(*name)) continue;
    return FileError(run, kErrRunFileNotOpened,
                     "Problem:  The output file " + *name + " cannot be created: it is read-only.",
                     "Solution: Make the file writable, or give the run other output names.");
  }
  return true;
}

// Runtime Error No. 50: another run writes these names now. This run writes nothing, not even
// its message file (the other run's live log): the block goes to standard error.
bool LockRunFiles(RunContext& run, RunFileGuard& guard) {
  const std::string lockName = LockFileName(run.files);
  // A lock that cannot be taken at all (a folder that cannot be written) guards nothing; the
  // files of the run then fail to be created, with their own error.
  if (guard.Lock(lockName) != LockState::Busy) return true;
  WriteBlock(run, ErrorTarget::MessagesOnly,
             {"", "", RuntimeErrorBanner(kErrRunFilesBusy), "",
              "Problem:  Another run is writing the output files " + run.files.report + " and",
              "          the files beside it now (it holds the lock file " + lockName + ").",
              "          This run stopped before writing anything, so that the files of the two",
              "          runs do not mix.",
              "Solution: Wait until the other run has ended, or give this run other output "
              "names."});
  RecordRuntimeError(run, kErrRunFilesBusy);
  return false;
}

bool OpenRunFiles(RunContext& run, const RunRequest& request, RunFileGuard& guard) {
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
  if (!CheckRunFilesDistinct(run) || !CheckRunFilesWritable(run) || !LockRunFiles(run, guard)) {
    return false;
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
    std::unique_ptr<TextSink> sink = out.channel == &run.messages
                                         ? guard.CreateLiveFile(*out.name)
                                         : run.platform.CreateTextFile(*out.name);
    if (!sink) {
      return FileError(run, kErrRunFileNotOpened,
                       "Problem:  The output file " + *out.name + " cannot be created.",
                       "Solution: Check that the folder exists and can be written.");
    }
    out.channel->Open(std::move(sink), out.separator);
    if (out.channel == &run.report) guard.reportOpened = true;
  }
  guard.ProtectRunFiles({{run.files.input, kRoleInput},
                         {run.files.report, kRoleReport},
                         {run.files.plot, kRolePlot},
                         {run.files.runtimeMessages, kRoleMessages}});
  if (!request.reportNamesFile.empty() && !ReadReportNameList(run, request.reportNamesFile)) {
    return false;
  }
  return CheckCurveFilesDistinct(run);
}

// Runtime Error No. 49: `name` could not be written completely. The block goes where it still
// can: not to a report that failed, and to standard error in place of a failed message file.
void ReportWriteFailure(RunContext& run, RunFileGuard& guard) {
  const std::string name = guard.firstFailedFile();
  const bool reportFailed = guard.HasFailed(run.files.report);
  if (guard.HasFailed(run.files.runtimeMessages)) {
    run.messages.Close();
    run.messages.Open(std::make_unique<StandardErrorSink>(run.platform), DecimalSeparator(run));
  }
  if (reportFailed) run.report.Close();
  const std::string problem = "Problem:  The file " + name + " could not be written completely.";
  WriteBlock(run, reportFailed ? ErrorTarget::MessagesOnly : ErrorTarget::ReportThenMessages,
             {"", "", RuntimeErrorBanner(kErrRunFileNotWritten), "", problem,
              "          The disk may be full, or the file larger than the system allows.",
              "Solution: Make room on the disk, or raise the limit on the file size, and run the",
              "          analysis again."});
  // An error found before keeps its number; the block says why the files are incomplete.
  if (!run.failed()) RecordRuntimeError(run, kErrRunFileNotWritten);
  guard.writeFailureReported = true;
}

// Between the steps of the run: a file that could not be written (Runtime Error No. 49), or one
// that would have been written over a run file (Runtime Error No. 21), ends the run.
bool RunFilesSound(RunContext& run, RunFileGuard& guard) {
  if (guard.refusedFile() && !guard.refusalReported) {
    guard.refusalReported = true;
    ReportSharedFile(run, *guard.refusedFile(), *guard.refusedOver());
  }
  if (guard.writeFailed() && !guard.writeFailureReported) ReportWriteFailure(run, guard);
  return !run.failed();
}

bool CheckInputFileSize(RunContext& run) {
  if (run.platform.FileSize(run.files.input) > 0) return true;
  WriteBlock(run, ErrorTarget::MessagesOnly,
             {"", "", "**** Input Data Error No. 25 ****", "",
              "Size of the input data file is 0 bytes. No analysis could be performed.", ""});
  RecordError(run, InputErrorCodeName(25), 125);
  return false;
}

bool ReadInputFrom(RunContext& run, InputSource& in) {
  // The signature is the first item of line 1, read as a 7-character text.
  std::string signature;
  const ReadResult first = in.ReadValues({&signature});
  if (first == ReadResult::LineTooLong) return ReportSignatureLineTooLong(run, in);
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
  return ReadInputBlocks(run, in);
}

// A problem given as records (a JSON problem) is read from them; the input file, which the run
// has opened and checked all the same, is the JSON text they were made from.
bool ReadInput(RunContext& run, const RunRequest& request) {
  if (request.problemRecords) {
    RecordCursor records(request.problemRecords);
    return ReadInputFrom(run, records);
  }
  InputCursor file(run.inputText);
  return ReadInputFrom(run, file);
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

// The report's closing lines; returns the warning result of the run.
int WriteReportEnd(RunContext& run) {
  WriteReportEnd(run.report, run.status.runErrorCode, run.status.warnings);
  return run.status.warnings.warningRaised ? WarningResult(run) : 0;
}

void WriteMessagesEnd(RunContext& run) {
  const double end = run.platform.WallSeconds();
  const double bending = run.status.bendingStiffnessEndTime > 0.0
                             ? run.status.bendingStiffnessEndTime - run.status.runStartTime
                             : 0.0;
  WriteMessagesEnd(run.messages, run.status.runErrorCode, run.status.warnings.warningRaised,
                   bending, end - run.status.runStartTime);
}

// Runtime Error No. 51: the files of the run could not all replace the earlier ones. Those put in
// place before `name` stay; the others were removed.
void ReportNotReplaced(RunContext& run, const std::string& name, bool reportReplaced) {
  const std::string problem = "Problem:  The complete file " + name +
                              " of this run could not be put in the place of the earlier one.";
  WriteBlock(run, ErrorTarget::MessagesOnly,
             {"", "", RuntimeErrorBanner(kErrRunFilesNotReplaced), "", problem,
              reportReplaced
                  ? "          The report was replaced; this file and those after it were not."
                  : "          None of the files of this run replaced the earlier ones.",
              "Solution: Close the file in any program that holds it open, check that it can be",
              "          written, and run the analysis again."});
  if (!run.failed()) RecordRuntimeError(run, kErrRunFilesNotReplaced);
}

// The run's files replace the earlier ones together when all of them were written completely,
// whatever the run's result: a report with an error banner is where the user looks, and the
// earlier results no longer match the input. A run whose files could not be written, or that
// refused one of them, removes its own and leaves the earlier ones as they were.
void PutRunFilesInPlace(RunContext& run, RunFileGuard& guard, const RunRequest& request,
                        int warningResult) {
  const bool complete = guard.runFilesOpened && !guard.writeFailed() && !guard.refusedFile();
  if (complete && request.beforeReplace) {
    const int code = run.status.runErrorCode;
    GuardedFileSet set(guard);
    request.beforeReplace(run, code > 0 ? code : warningResult, set);
    if (guard.writeFailed()) RunFilesSound(run, guard);
  }
  if (!complete || guard.writeFailed()) {
    guard.RemoveStaged();
    if (guard.runFilesOpened) {
      WriteBlock(run, ErrorTarget::MessagesOnly,
                 {"The report, plot and moment-curvature files of this run were removed: those "
                  "of an",
                  "earlier run, if any, were left as they were."});
    }
    return;
  }
  if (guard.PutInPlace()) {
    guard.filesReplaced = true;
    return;
  }
  ReportNotReplaced(run, guard.notReplaced(), !guard.replacedFiles().empty());
}

// The closing steps, the only way out of a run. Each file is made to show that it was written
// in full before its closing lines say how the run ended: the plot file gets nothing more, so it
// is closed first; the report's closing lines come before the message file's, which name the
// error of a report that could not be closed.
int32_t CloseRun(RunContext& run, RunFileGuard& guard, const RunRequest& request) {
  run.plot.Close();
  run.report.Flush();
  run.messages.Flush();
  RunFilesSound(run, guard);
  // Before the run files exist, the report and the message file both write to standard error:
  // the closing line goes there once.
  const int warningResult = guard.reportOpened ? WriteReportEnd(run) : 0;
  run.report.Close();
  RunFilesSound(run, guard);
  // The message file so far is on the disk for a caller that reads the run's error from it.
  run.messages.Flush();
  PutRunFilesInPlace(run, guard, request, warningResult);
  WriteMessagesEnd(run);
  if (!run.messages.Close()) {
    // The message file failed at its very end: its error and closing line go to standard error.
    RunFilesSound(run, guard);
    WriteErrorEndLine(run.messages, run.status.runErrorCode);
    run.messages.Close();
  }
  const int code = run.status.runErrorCode;
  return code > 0 ? code : warningResult;
}

void WritePlotLine2(RunContext& run) {
  WriteSectionCountPlotLine(run.plot, run.problem.sectionCount);
}

// Nonlinear bending properties of the sections, and nothing else.
void AnalyseBendingPropertiesOnly(RunContext& run) {
  WritePlotLine2(run);
  if (AnalyseSectionsOnly(run)) run.status.bendingStiffnessEndTime = run.platform.WallSeconds();
}

// The pile analysis: sections, load cases, summaries and the special analyses. Each step that
// writes is followed by the check of the files it wrote.
void AnalysePile(RunContext& run, RunFileGuard& guard) {
  WritePlotLine2(run);
  if (!PreparePileNodes(run)) return;
  if (run.problem.options.i_Analysis_Type == kAnalysisPile) {
    if (!ComputeNonlinearBendingStiffness(run) || !RunFilesSound(run, guard)) return;
    run.status.bendingStiffnessEndTime = run.platform.WallSeconds();
  }
  if (!SolveLoadCases(run) || !RunFilesSound(run, guard)) return;
  WriteSummaryTables(run);
  if (!RunFilesSound(run, guard)) return;
  WriteAllLoadCasesCompleted(run.messages);
  if (run.problem.options.ib_ComputeKmatrix && !ComputePileHeadStiffnessMatrix(run)) return;
  if (!RunFilesSound(run, guard) || !RunPushoverAnalysis(run)) return;
  if (!RunFilesSound(run, guard) || !RunPileBucklingAnalysis(run)) return;
}

// The analysis proper; returns when it ends or stops on an error.
void Analyse(RunContext& run, const RunRequest& request, RunFileGuard& guard) {
  if (!OpenRunFiles(run, request, guard) || !CheckInputFileSize(run) || !ReadInput(run, request)) {
    return;
  }
  if (!RunFilesSound(run, guard)) return;
  if (!PrepareInputForComputation(run) || !CheckInputForAnalysis(run) ||
      !EchoAndCheckInput(run)) {
    return;
  }
  if (!RunFilesSound(run, guard)) return;
  ConvertInputUnits(run.problem, &run.status.inputConvertedToComputationUnits);
  if (run.problem.options.i_Analysis_Type == kAnalysisEIOnly) {
    AnalyseBendingPropertiesOnly(run);
  } else {
    AnalysePile(run, guard);
  }
}

// The head values of the load cases and the warnings, for a caller that shows them.
void CollectResults(const RunContext& run, const RunFileGuard& guard, int32_t result,
                    RunResults* out) {
  out->result = result;
  out->runFilesOpened = guard.runFilesOpened;
  out->filesReplaced = guard.filesReplaced;
  out->filesWritten = guard.replacedFiles();
  const ResultUnitLabels& units = ResultUnitLabelsFor(run.problem.options.IUNITS);
  out->lengthUnit = units.length;
  out->forceUnit = units.force;
  out->momentUnit = units.moment;
  out->cases.clear();
  if (run.pile) {
    for (int c = 1; c <= run.pile->caseCount; ++c) {
      const CaseResults& r = run.pile->cases(c);
      CaseHeadResult head;
      head.loadCase = c;
      head.attempted = c <= run.status.currentLoadCase;
      head.solved = r.reported;
      if (r.reported) {
        head.iterations = r.iterations;
        head.deflection = r.topDeflection;
        head.rotation = r.topRotation;
        head.maxMoment = r.maxMoment;
        head.depthOfMaxMoment = r.depthOfMaxMoment;
        head.maxShear = r.maxShear;
        head.depthOfMaxShear = r.depthOfMaxShear;
      }
      out->cases.push_back(head);
    }
  }
  const WarningRecord& w = run.status.warnings;
  out->warningCount = 0;
  out->cappedWarningKinds = 0;
  for (int k = 1; k <= kMaxWarningKind; ++k) {
    out->warningCount += w.tally(k);
    if (w.tally(k) >= kMaxWarningTally) ++out->cappedWarningKinds;
  }
  out->warningRaised = w.warningRaised;
  out->errorLines = run.failed() ? run.status.errorBlock : std::vector<std::string>();
  out->errorLinesOnStandardError = run.status.errorBlockOnStandardError;
}

}  // namespace

int32_t RunAnalysis(Platform& platform, const RunRequest& request, RunResults* results) {
  // Every file of the run is created and written through the guard.
  RunFileGuard guard(platform);
  // The run state is large (fixed tables for every block): it lives on the heap, not on the
  // caller's stack, which may be a front end's small thread stack.
  auto context = std::make_unique<RunContext>(guard);
  RunContext& run = *context;
  StartRun(run, request);
  try {
    Analyse(run, request, guard);
  } catch (const std::bad_alloc&) {
    ReportInternalError(run, "out of memory");
  } catch (const std::exception& e) {
    ReportInternalError(run, e.what());
  } catch (...) {
    ReportInternalError(run, "unknown exception");
  }
  const int32_t result = CloseRun(run, guard, request);
  if (results) CollectResults(run, guard, result, results);
  if (request.onRunEnd) request.onRunEnd(run, result);
  return result;
}

std::string StagedFileName(const std::string& target) {
  return target + std::string(kStagedFileEnding);
}

std::string LockFileName(const RunFileNames& files) {
  return files.report + std::string(kLockFileEnding);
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
