// Whole runs whose input the reader takes otherwise than it is written: the warning blocks reach
// the report proper (written before the rewind, they are written again after it) and the runtime
// message file once, they count in the summary of warnings and the run's result whatever the
// later load cases do, and the errors of the soil input stop the run with their numbers.
#include <gtest/gtest.h>

#include <string>

#include "input/input.h"
#include "quorv/quorv.h"
#include "support/memory_platform.h"

namespace quorv {
namespace {

using testing::RunInputText;

// An elastic pile in SI on two layers of elastic subgrade, two load cases.
constexpr const char* kTwoCases =
    "QUORVP9\n"
    "OPTIONS\nUnits SI\nComputeEIOnly NO\n"
    "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n2.5\n"
    "PrintSummaryOnly YES\nEND OPTIONS\n"
    "SECTIONS\n1\n1\n11\n30\n3\n200000000\n914\n914\n19\n19\n53423\n53423\n5.3515E9\n5.3515E9\n"
    "SOIL LAYERS\n2\n16 0 20\n10 20000\n10 20000\n16 20 35\n10 20000\n10 20000\n"
    "LOADING\n2\n1 1 300 150 500 1\n2 1 200 0 500 1\n"
    "END\n";

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

int Count(const std::string& text, const std::string& piece) {
  int n = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) {
    ++n;
  }
  return n;
}

TEST(InputWarningsRun, CleanInputHasNoneOfThem) {
  const testing::RunFiles files = RunInputText(kTwoCases);
  EXPECT_EQ(0, files.result);
  EXPECT_EQ(0, Count(files.report, "Possible Input Data Error"));
}

// Each warning of the reader: its block once in the report (after the header, where the report
// proper begins) and once in the runtime message file, its text in the summary after the last
// load case, and the run's result.
TEST(InputWarningsRun, WarningsOfTheReaderOutliveTheLoadCases) {
  struct Case {
    std::string input;
    int result;
    const char* block;    // a line of the warning's block
    const char* summary;  // the start of its text in the summary
  };
  const Case cases[] = {
      {Replaced(kTwoCases, "16 20 35", "16 25 35"), -kWarnLayerRetopped,
       "gives the top of soil layer 2 at 25 m:\n          16 25 35\n          The layer was taken "
       "to begin at 20 m, the bottom of layer 1.\n",
       "The top of one or more soil layers differs from the bottom of the layer above;"},
      {Replaced(kTwoCases, "1 1 300 150 500 1", "1 1 300 150 500 1 1"), -kWarnLeftoverValues,
       "Line 38 of the input data file (LOADING block) holds more values than are read from it:\n"
       "          1 1 300 150 500 1 1\n          Values read:    1 1 300 150 500 1\n"
       "          Values ignored: 1\n",
       "One or more value lines of the input data file hold more values than are read from"},
      {Replaced(kTwoCases, "1 1 300 150 500 1", "1 1 300 150 500 2"), -kWarnYesNoValue,
       "gives the value 2 for the\n          top-y flag of load case 1 (0 = compute top y vs. pile "
       "length, 1 = do not):\n          1 1 300 150 500 2\n          It was taken as yes:",
       "One or more yes/no fields of the input data file hold a value other than 0 or 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.block);
    const testing::RunFiles files = RunInputText(c.input);
    EXPECT_EQ(c.result, files.result);
    EXPECT_NE(std::string::npos, files.report.find("The analysis ended normally."));
    EXPECT_EQ(1, Count(files.report, c.block)) << files.report;
    EXPECT_EQ(1, Count(files.messages, c.block)) << files.messages;
    const std::size_t header = files.report.find("Problem Title");
    const std::size_t block = files.report.find(c.block);
    const std::size_t secondCase = files.messages.find("for load number 2");
    const std::size_t summary = files.report.find("Summary of Warning Messages");
    ASSERT_NE(std::string::npos, summary) << files.report;
    EXPECT_NE(std::string::npos, secondCase);
    EXPECT_LT(header, block);
    EXPECT_LT(block, summary);
    EXPECT_NE(
        std::string::npos,
        files.report.find(std::string("The following warning was reported 1 times\n\n") + c.summary,
                          summary))
        << files.report.substr(summary);
  }
}

// The decimal comma of the issue: both warnings, two kinds (-300), each counted once, and the
// numbers of the warnings with their counts in the results a caller reads.
TEST(InputWarningsRun, DecimalCommaGivesBothWarningsInTheResults) {
  const std::string input = Replaced(kTwoCases, "1 1 300 150 500 1", "1 1 300,5 0 500 1");
  const testing::RunFiles files = RunInputText(input);
  EXPECT_EQ(-300, files.result);
  const api::Results r = api::Analyse(api::Problem::FromInputText(input));
  EXPECT_EQ(-300, r.status.result);
  ASSERT_EQ(2u, r.status.warnings.size());
  EXPECT_EQ(kWarnLeftoverValues, r.status.warnings[0].number);
  EXPECT_EQ(1, r.status.warnings[0].count);
  EXPECT_EQ(kWarnYesNoValue, r.status.warnings[1].number);
  EXPECT_EQ(1, r.status.warnings[1].count);
  EXPECT_NE(std::string::npos, r.status.warnings[0].text.find("decimal comma"));
}

// Many lines with values left over: every one in the runtime message file, the first 50 in the
// report and a line that counts the rest; the summary counts them all.
TEST(InputWarningsRun, ManyWarningsAreAllCounted) {
  std::string loads = "LOADING\n60\n";
  for (int j = 1; j <= 60; ++j) loads += std::to_string(j) + " 1 300 150 500 1 9\n";
  const std::string input =
      Replaced(kTwoCases, "LOADING\n2\n1 1 300 150 500 1\n2 1 200 0 500 1\n", loads);
  const testing::RunFiles files = RunInputText(input);
  EXPECT_EQ(-kWarnLeftoverValues, files.result);
  EXPECT_EQ(60, Count(files.messages, "holds more values than are read from it:"));
  EXPECT_EQ(50, Count(files.report, "holds more values than are read from it:"));
  EXPECT_NE(std::string::npos,
            files.report.find("... and 10 more warnings about the input data file (see the "
                              "runtime message file).\n"));
  EXPECT_NE(std::string::npos, files.report.find("The following warning was reported 60 times"));
}

// The errors of the soil input end the run before any computation, with their numbers.
TEST(InputWarningsRun, SoilInputErrorsStopTheRun) {
  struct Case {
    std::string input;
    int result;
    const char* text;
  };
  // A user p-y curve in place of the second layer: 3 points at the top and at the bottom.
  const std::string userPy = "16 20 35\n10 20000\n10 20000\n";
  const Case cases[] = {
      // A layer from 20 m up to 15 m in the middle of the profile: before, no input error (this
      // profile even ended normally; others end on Runtime Error No. 29).
      {Replaced(Replaced(kTwoCases, "SOIL LAYERS\n2\n", "SOIL LAYERS\n3\n"), userPy,
                "16 20 15\n10 20000\n10 20000\n16 15 35\n10 20000\n10 20000\n"),
       176, "gives soil layer 2 a bottom above its top\n          (top 20 m, bottom 15 m)"},
      // Before: a head deflection against the load.
      {Replaced(kTwoCases, userPy,
                "17 20 35\n10 3\n0 0\n0.01 -8\n0.02 -17\n10 3\n0 0\n0.01 8\n"
                "0.02 17\n"),
       177,
       "gives point 2 (y = 0.01, p = -8)\n          of the user-specified p-y curve at the top "
       "of soil layer 2, which has a negative soil resistance p.\n"},
      {Replaced(kTwoCases, userPy,
                "17 20 35\n10 3\n0 0\n0.01 8\n0.02 17\n10 3\n0 0\n0.02 8\n"
                "0.01 17\n"),
       177,
       "of the user-specified p-y curve at the bottom of soil layer 2, which has a deflection "
       "y not greater than the y of the point before (0.02).\n"},
  };
  for (const Case& c : cases) {
    const testing::RunFiles files = RunInputText(c.input);
    EXPECT_EQ(c.result, files.result) << c.text;
    EXPECT_NE(std::string::npos, files.report.find(c.text)) << files.report;
    EXPECT_NE(std::string::npos, files.messages.find(c.text)) << files.messages;
    EXPECT_EQ(std::string::npos, files.messages.find("Computing lateral response"));
  }
}

}  // namespace
}  // namespace quorv
