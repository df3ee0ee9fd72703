// The entry of the engine: one call runs one analysis, from the run files to the closing lines.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform.h"
#include "engine/run_context.h"
#include "input/input_records.h"

namespace quorv {

// The handshake value the front end passes to QGO to show it is the expected caller.
constexpr int32_t kExpectedCallerKey = 0x51475631;  // "QGV1"
// decimalFlag value that selects decimal commas in the report and runtime message files.
constexpr int32_t kDecimalCommaFlag = 2;

constexpr std::string_view kExchangeFileName = "NAMES.DAT";
constexpr std::string_view kReportNamesFileName = "M_vs_EI_report_names.txt";
constexpr std::string_view kInputSignature = "QUORVP9";

// Runtime errors of the run files that the exchange protocol leaves open.
constexpr int kErrRunFileNotOpened = 18;    // a run file or the list file cannot be opened
constexpr int kErrTooManyReportNames = 19;  // the list names more files than the table holds
// An output file is the input data file or another output file (the same path or the same file
// through a link): refused before any file is created, so nothing is written over.
constexpr int kErrOutputFileShared = 21;
// A run file could not be written completely (a full disk, a file-size limit). Numbered past the
// runtime errors of the analysis itself (up to 48): 34 is the soft-clay modulus error.
constexpr int kErrRunFileNotWritten = 49;
// Another run holds the lock of these output names (it is writing them now): refused before any
// file is created, so that the two runs' files do not mix.
constexpr int kErrRunFilesBusy = 50;
// The complete files of the run could not be put in the place of the earlier ones (a file open
// in another program that forbids it, a name that became read-only during the run).
constexpr int kErrRunFilesNotReplaced = 51;
// Input data error for an input file that does not start with the signature.
constexpr int kErrWrongSignature = 93;

// The release text printed in the report header: year-month.build.
const char* EngineVersionText();

// What a run's result code says, decoded in this one place for every caller.
struct ResultMeaning {
  enum class Kind { NormalEnd, Warnings, InputError, RuntimeError, InternalError, CallerRefused };
  Kind kind = Kind::NormalEnd;
  int number = 0;  // n of the error, or the warning kind (0: warnings of more than one kind)
};
ResultMeaning DecodeResult(int32_t result);
// "normal end", "normal end with warning 580", "Input Data Error No. 64", ...
std::string ResultText(int32_t result);

// The report, plot and moment-curvature files of a run are written under a name of their own in
// the folder of the file they replace (the file's name with this ending), and put in its place
// together when the run ends in order. A run that was killed leaves them behind; the next run on
// the same names writes over them. The runtime message file is written in place, as a live log.
constexpr std::string_view kStagedFileEnding = ".partial";
std::string StagedFileName(const std::string& target);
// The lock file of a run: beside its report, held while the run writes its files.
constexpr std::string_view kLockFileEnding = ".lock";
std::string LockFileName(const RunFileNames& files);

// The files of a run that has written them completely, before they are put in place: for a
// caller that adds files of its own made from them (the command line's results and page), so
// that they replace the earlier ones together with the run's.
class RunFileSet {
 public:
  virtual ~RunFileSet() = default;
  // The name under which the run's file `target` can be read now.
  virtual std::string ReadableName(const std::string& target) const = 0;
  // Writes `text` as the file `target`, to be put in place with the run's files. When it cannot
  // be written completely, no file of the run is put in place (Runtime Error No. 49).
  virtual void Add(const std::string& target, const std::string& text) = 0;
};

// What a run needs to find its files.
struct RunRequest {
  int32_t decimalFlag = 0;
  RunFileNames files;
  // Runtime error n (2 to 8) met while reading the exchange file; 0 when it read cleanly.
  int exchangeError = 0;
  // The list of moment-curvature report files: read from this file once the run files are
  // open (the front end's way) ...
  std::string reportNamesFile;
  // ... or named by this function of (section, thrust level), both 1-based (the CLI's way).
  std::function<std::string(int section, int thrust)> curveFileName;
  // Called once the run files are closed, with the whole state of the run, for a caller that
  // takes the results as data (the API); the files are written as without it.
  std::function<void(const RunContext& run, int32_t result)> onRunEnd;
  // Called when the run's files are complete and about to replace the earlier ones (not when
  // they are not put in place), with the run's result so far.
  std::function<void(const RunContext& run, int32_t result, RunFileSet& files)> beforeReplace;
  // A problem given as data (a JSON problem walked into records): read from these instead of
  // the input file's lines. The input file is still opened and checked; it holds the JSON.
  std::shared_ptr<const InputRecords> problemRecords;
  // False for a caller that takes the results as data only (onRunEnd) and never reads the
  // report, plot or curve files: the run skips the tables of nodal values, moment-curvature
  // points and their plot lines, and writes no curve files. The results are the same.
  bool writeText = true;
};

// Reads the exchange file NAMES.DAT of `directory` into a request, as the front end's call does.
RunRequest ReadExchangeFile(Platform& platform, const std::string& directory, int32_t decimalFlag);

// The pile-head response of one load case (or LRFD combination), in computation units.
struct CaseHeadResult {
  int loadCase = 0;
  bool attempted = false;         // the run reached the case
  bool solved = false;            // the case converged and its results were reported
  int iterations = 0;             // iterations to convergence (solved cases)
  double deflection = 0.0;        // pile-head deflection [length]
  double rotation = 0.0;          // pile-head rotation [rad]
  double maxMoment = 0.0;         // signed moment of largest magnitude [moment]
  double depthOfMaxMoment = 0.0;  // distance below the pile head [length]
  double maxShear = 0.0;          // [force]
  double depthOfMaxShear = 0.0;   // [length]
};

// What a caller may show of a run besides its files: the result, the head values of every load
// case with the unit labels of the run, and the warnings of the report's summary.
struct RunResults {
  int32_t result = 0;
  bool runFilesOpened = false;  // the report, plot and runtime message files were created
  // The run's files replaced the earlier ones (a run that ended in order); filesWritten names
  // them (report, plot, moment-curvature and the caller's files, not the message file).
  bool filesReplaced = false;
  std::vector<std::string> filesWritten;
  std::string lengthUnit, forceUnit, momentUnit;  // trimmed labels ("in", "lbs", "in-lb")
  std::vector<CaseHeadResult> cases;              // load cases 1 .. n of a pile analysis
  int warningCount = 0;                           // warnings in the report's warning summary
  bool warningRaised = false;                     // some warning was raised during the run
  // Kinds whose tally stopped at kMaxWarningTally: warningCount is then a lower bound.
  int cappedWarningKinds = 0;
  // The block of the error that ended the run (banner, problem, solution), line by line as the
  // run's files show it; empty for a sound run or an error written without a block.
  std::vector<std::string> errorLines;
  // The block was written to standard error already (the run files were not open yet).
  bool errorLinesOnStandardError = false;
};

// Runs one analysis and returns the run's result: 0, 100 + n, 200 + n, a warning code or -300.
// When `results` is given, it receives the result and the head values of the load cases.
int32_t RunAnalysis(Platform& platform, const RunRequest& request, RunResults* results = nullptr);

// The whole front-end call: the handshake, the exchange file of the working directory, the run.
int32_t RunQgo(Platform& platform, int32_t callerKey, int32_t decimalFlag);

}  // namespace quorv
