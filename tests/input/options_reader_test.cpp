// The OPTIONS block: its keywords, the range checks of its values and the dispatcher's rules for
// keyword lines.
#include <gtest/gtest.h>

#include <string>

#include "support/memory_platform.h"

namespace quorv {
namespace {

using testing::RunInputText;

std::string WithOptions(const std::string& units, const std::string& lines) {
  return "QUORVP9\nOPTIONS\nUnits " + units + "\n" + lines + "END OPTIONS\nEND\n";
}

struct OptionCase {
  const char* units;
  const char* lines;
  int result;            // 0 or 100 + error number
  const char* expected;  // text the report must hold ("" for none)
};

TEST(OptionsBlock, ValueChecksAtTheirBoundaries) {
  const OptionCase cases[] = {
      {"USCS", "NumberPileIncrements\n40\n", 0, ""},
      {"USCS", "NumberPileIncrements\n500\n", 0, ""},
      {"USCS", "NumberPileIncrements\n39\n", 155,
       "Problem:  The number of pile increments is less than 40."},
      {"USCS", "NumberPileIncrements\n501\n", 156,
       "Problem:  The number of pile increments is more than 500."},
      {"USCS", "IterationsLimit\n30\n", 0, ""},
      {"USCS", "IterationsLimit\n1000\n", 0, ""},
      {"USCS", "IterationsLimit\n29\n", 181,
       "Problem: Input value for iterations limit = 29 and is less than 30 iteractions"},
      {"USCS", "IterationsLimit\n1001\n", 181,
       "Problem: Input value for iterations limit = 1001 and is more than 1,000 iteractions"},
      {"USCS", "MaxDeflectionLimit\n0\n", 175,
       "Problem:  Input value for limiting pile deflection cannot be less than or equal to zero."},
      {"USCS", "ConvergenceTolerance\n0.1\n", 0, ""},
      {"USCS", "ConvergenceTolerance\n0.1000001\n", 166,
       "Input value for convergence tolerance is too large (more than 0.1 inches). "},
      {"USCS", "ConvergenceTolerance\n1E-11\n", 165,
       "Input value for convergence tolerance is too small (less than 1E-10 inches)."},
      {"SI", "ConvergenceTolerance\n0.00254\n", 0, ""},
      {"SI", "ConvergenceTolerance\n0.0026\n", 168,
       "Input value of convergence tolerance too large (more than 2.54E-3 meters). "},
      {"SI", "ConvergenceTolerance\n1E-12\n", 167,
       "Input value for convergence tolerance is too small (less than 2.5E-12 meters). "},
      {"USCS", "ComputeInteraction YES\nACI318\n", 0, ""},
      {"USCS", "ComputeInteraction YES\nACI 318\n", 199,
       "INPUT ERROR - Unrecognized command for interaction code option\n\n\n"
       "***** Input Error No. 99 *****"},
      {"USCS", "An option this version does not know\n", 0, ""},
      {"USCS", "NumberPileIncrements\nforty\n", 191, "holds \"forty\" where a number is expected"},
  };
  for (const OptionCase& c : cases) {
    const testing::RunFiles files = RunInputText(WithOptions(c.units, c.lines));
    EXPECT_EQ(c.result, files.result) << c.lines;
    EXPECT_NE(std::string::npos, files.report.find(c.expected)) << c.lines << files.report;
    if (c.result != 0) {
      // The banner of the error reaches the runtime message file too (No. 81: report only).
      const bool reportOnly = c.result == 181;
      EXPECT_EQ(!reportOnly,
                files.messages.find(std::to_string(c.result - 100) + " ****") != std::string::npos)
          << c.lines;
    }
  }
}

TEST(OptionsBlock, ErrorBlocksInTheirOrder) {
  const testing::RunFiles files = RunInputText(WithOptions("USCS", "NumberPileIncrements\n39\n"));
  EXPECT_NE(std::string::npos,
            files.messages.find("**** Input Data Error No. 55 ****\n\nProblem:  The number of pile "
                                "increments is less than 40.\n\nSolution: Increase the number of "
                                "pile increments to more than 40, preferably more than 100 "
                                "increments.\n"));
}

TEST(Dispatcher, KeywordLinesMatchExactlyAfterTrailingBlanks) {
  struct Case {
    const char* keyword;
    int result;
  };
  const Case cases[] = {
      {"OPTIONS   ", 0},
      {" OPTIONS", 199},
      {"options", 199},
      {"OPTIONS\r", 0},  // a carriage return ends the line, it is not part of it
  };
  for (const Case& c : cases) {
    const std::string input =
        std::string("QUORVP9\n") + c.keyword + "\nUnits SI\nEND OPTIONS\nEND\n";
    const testing::RunFiles files = RunInputText(input);
    EXPECT_EQ(c.result, files.result) << c.keyword;
    if (c.result == 199) {
      EXPECT_NE(std::string::npos,
                files.report.find("\n\n***** Input Error No. 99 *****\n\n\nThe following line is "
                                  "unrecognized or is out-of-order\n\n\n" +
                                  std::string(c.keyword)))
          << c.keyword;
    }
  }
}

TEST(OptionsBlock, ZeroToleranceIsReplacedWhereOptionsAreSummarised) {
  const testing::RunFiles files = RunInputText(WithOptions("USCS", ""));
  EXPECT_EQ(0, files.result);
  EXPECT_NE(std::string::npos,
            files.report.find(
                "(Specified convergence tolerance of 0 reset by program to 0.000001 inches)"));
}

TEST(OptionsBlock, EIOnlyRunSummarisesNoAnalysisControls) {
  const testing::RunFiles files = RunInputText(WithOptions("SI", "ComputeEIOnly YES\n"));
  EXPECT_NE(std::string::npos,
            files.report.find(" - Compute nonlinear bending properties of pile only"));
  EXPECT_EQ(std::string::npos, files.report.find("Analysis Control Options:"));
  EXPECT_EQ(std::string::npos, files.report.find("Printing Increment"));
}

}  // namespace
}  // namespace quorv

namespace quorv {
namespace {

// A complete elastic pile on an elastic subgrade in SI units, with markers to cut pieces out.
constexpr const char* kElasticPile =
    "QUORVP9\n"
    "OPTIONS\nUnits SI\nComputeEIOnly NO\n"
    "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n2.5\n"
    "PrintSummaryOnly YES\nEND OPTIONS\n"
    "SECTIONS\n1\n1\n11\n30\n3\n200000000\n914\n914\n19\n19\n53423\n53423\n5.3515E9\n5.3515E9\n"
    "SOIL LAYERS\n1\n16 0 35\n10 20000\n10 20000\n"
    "LOADING\n1\n1 1 300 150 500 1\n"
    "END\n";

std::string Without(std::string text, const std::string& piece) {
  text.erase(text.find(piece), piece.size());
  return text;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

TEST(AnalysisInput, APileAnalysisNeedsItsOptionsSectionAndSoil) {
  struct Case {
    std::string input;
    int result;
    const char* expected;
  };
  const Case cases[] = {
      {kElasticPile, 0, "The analysis ended normally."},
      {Without(kElasticPile, "NumberPileIncrements\n100\n"), 155,
       "Problem:  The number of pile increments is less than 40."},
      {Without(kElasticPile, "IterationsLimit\n100\n"), 181,
       "Input value for iterations limit = 0 and is less than 30 iteractions"},
      {Without(kElasticPile, "MaxDeflectionLimit\n2.5\n"), 175,
       "limiting pile deflection cannot be less than or equal to zero."},
      {Without(kElasticPile, "SOIL LAYERS\n1\n16 0 35\n10 20000\n10 20000\n"), 152,
       "The input data file has no SOIL LAYERS block; the pile has no soil."},
      {Replaced(kElasticPile, "10 20000\n10 20000\n", "-10 20000\n10 20000\n"), 154,
       "gives a negative effective unit weight for soil layer 1."},
      {Replaced(kElasticPile, "1 1 300 150 500 1", "1 1 3E+21 150 500 1"), 157,
       "holds the value 3E+21, larger in magnitude than 1.0E+20:"},
  };
  for (const Case& c : cases) {
    const testing::RunFiles files = RunInputText(c.input);
    EXPECT_EQ(c.result, files.result) << c.expected;
    EXPECT_NE(std::string::npos, files.report.find(c.expected)) << files.report;
  }
}

}  // namespace
}  // namespace quorv
