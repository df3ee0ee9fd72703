// The entry of the engine: one call runs one analysis, from the run files to the closing lines.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/platform.h"
#include "engine/run_context.h"

namespace quorv {

// The handshake value the front end passes to QGO to show it is the expected caller.
constexpr int32_t kExpectedCallerKey = 0x51475631;  // "QGV1"
// decimalFlag value that selects decimal commas in the report and runtime message files.
constexpr int32_t kDecimalCommaFlag = 2;

constexpr std::string_view kExchangeFileName = "NAMES.DAT";
constexpr std::string_view kReportNamesFileName = "M_vs_EI_report_names.txt";
constexpr std::string_view kInputSignature = "QUORVP9";

// Runtime errors of the run files that the exchange protocol leaves open.
constexpr int kErrRunFileNotOpened = 18;      // a run file or the list file cannot be opened
constexpr int kErrTooManyReportNames = 19;    // the list names more files than the table holds
// Input data error for an input file that does not start with the signature.
constexpr int kErrWrongSignature = 93;

// The release text printed in the report header: year-month.build.
const char* EngineVersionText();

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
};

// Reads the exchange file NAMES.DAT of `directory` into a request, as the front end's call does.
RunRequest ReadExchangeFile(Platform& platform, const std::string& directory, int32_t decimalFlag);

// Runs one analysis and returns the run's result: 0, 100 + n, 200 + n, a warning code or -300.
int32_t RunAnalysis(Platform& platform, const RunRequest& request);

// The whole front-end call: the handshake, the exchange file of the working directory, the run.
int32_t RunQgo(Platform& platform, int32_t callerKey, int32_t decimalFlag);

}  // namespace quorv
