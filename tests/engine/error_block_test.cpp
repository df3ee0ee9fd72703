// The block of the error that ended a run, handed to the caller as lines (the command line prints
// them): input errors with their line, runtime errors, file errors and the internal error, each
// exactly as the run's files show it; and whether the user saw it on standard error already.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/messages.h"
#include "support/memory_platform.h"
#include "support/string_sink.h"

namespace quorv {
namespace {

std::string ExampleText(const char* name) {
  std::ifstream in(std::string(QUORV_SOURCE_DIR) + "/examples/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// A clock that breaks once the run files are open: the run ends on the internal error.
class BrokenClockPlatform : public testing::MemoryPlatform {
 public:
  LocalDateTime Now() override { throw std::runtime_error("the clock cannot be read"); }
};

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The text with the trailing blanks of every line removed: the block's lines are trimmed so, for
// the terminal.
std::string TrimmedLines(const std::string& text) {
  std::string out;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    line.erase(line.find_last_not_of(' ') + 1);
    out += line + "\n";
  }
  return out;
}

TEST(ErrorBlock, EveryKindOfErrorHandsItsBlockToTheCaller) {
  const std::string shaft = ExampleText("drilled_shaft_usc.inp");
  ASSERT_FALSE(shaft.empty());
  struct Case {
    const char* what;
    std::string input;  // empty: no input file at all
    bool brokenClock;
    int32_t result;
    std::string banner;                 // the block's first line
    std::vector<std::string> contains;  // lines of the block
    const char* file;                   // the run file that shows the block ("" for standard error)
  };
  const Case cases[] = {
      {"wrong signature", "QUORVP8\nEND\n", false, 193, "**** Input Data Error No. 93 ****",
       {"Problem:  The input data file does not begin with the signature QUORVP9."},
       "case.msg"},
      {"input ends early", "QUORVP9\nTITLE\none\ntwo\n", false, 190,
       "**** Input Data Error No. 90 ****",
       {"Problem:  The input data file ends inside the TITLE block after line 4."},
       "case.msg"},
      {"unrecognised line", Replaced(shaft, "END OPTIONS\n", "END OPTIONS\nFROBNICATE\n"), false,
       199, "***** Input Error No. 99 *****", {"FROBNICATE"}, "case.msg"},
      {"excess deflection", Replaced(shaft, "MaxDeflectionLimit\n100\n", "MaxDeflectionLimit\n0.001\n"),
       false, 209, "**** Runtime Error No. 9 ****",
       {"Problem:  The computed deflection is larger than the specified excess deflection limit.",
        "Solution: Please check input values for pile loading and soil properties for accuracy"},
       "case.msg"},
      {"input file missing", "", false, 218, "**** Runtime Error No. 18 ****",
       {"Problem:  The input data file case.inp cannot be opened."}, ""},
      {"internal error", shaft, true, 999, "**** Internal Error ****",
       {"Problem:  The engine met an internal error and stopped: the clock cannot be read"},
       "case.msg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::MemoryPlatform plain;
    BrokenClockPlatform broken;
    testing::MemoryPlatform& platform = c.brokenClock ? broken : plain;
    if (!c.input.empty()) platform.files["case.inp"] = c.input;
    RunRequest request;
    request.files = {"case.inp", "case.rpt", "case.plt", "case.msg", "", ""};
    RunResults results;
    ASSERT_EQ(c.result, RunAnalysis(platform, request, &results));
    ASSERT_FALSE(results.errorLines.empty());
    const std::string block = Joined(results.errorLines);
    if (!c.banner.empty()) {
      EXPECT_EQ(c.banner, results.errorLines.front()) << block;
    }
    for (const std::string& line : c.contains) {
      EXPECT_NE(std::string::npos, block.find(line + "\n")) << block;
    }
    EXPECT_NE("", results.errorLines.back());
    // The lines are those of the file the user would open (or of standard error).
    const std::string& shown =
        *c.file != '\0' ? platform.files[c.file] : platform.standardError;
    EXPECT_NE(std::string::npos, TrimmedLines(shown).find(block)) << shown;
    EXPECT_EQ(*c.file == '\0', results.errorLinesOnStandardError);
  }
}

TEST(ErrorBlock, SoundRunHasNoBlock) {
  testing::MemoryPlatform platform;
  platform.files["case.inp"] = ExampleText("steel_pipe_si.inp");
  RunRequest request;
  request.files = {"case.inp", "case.rpt", "case.plt", "case.msg", "", ""};
  RunResults results;
  ASSERT_LE(RunAnalysis(platform, request, &results), 0);
  EXPECT_TRUE(results.errorLines.empty());
  EXPECT_EQ(0, results.cappedWarningKinds);
}

// A kind whose tally stopped at 10,000 says so under its count in the report's summary; a kind
// below it keeps the summary's lines as they were.
TEST(WarningTally, SummarySaysWhenCountingStopped) {
  MemoryPlatform platform;
  RunContext run(platform);
  std::string report;
  run.report.Open(std::make_unique<testing::StringSink>(&report), '.');
  for (int i = 0; i < 12000; ++i) RecordWarning(run, -318);
  for (int i = 0; i < 7; ++i) RecordWarning(run, -355);
  WriteWarningSummary(run);
  EXPECT_NE(std::string::npos,
            report.find("The following warning was reported 10000 times\n"
                        "(Counting stops at 10000 per kind: the warning was reported at least as "
                        "often.)\n\n"))
      << report;
  EXPECT_NE(std::string::npos, report.find("The following warning was reported 7 times\n\n"))
      << report;
}

}  // namespace
}  // namespace quorv
