// The OPTIONS block: its keywords, the range checks of its values and the dispatcher's rules for
// keyword lines.
#include <gtest/gtest.h>

#include <string>

#include "engine/messages.h"
#include "read_harness.h"
#include "support/memory_platform.h"

namespace quorv {
namespace {

using testing::RunInputText;

// Builds a minimal input: the signature line, then OPTIONS with the units line first, then the
// given lines, closed by END OPTIONS and END, with no sections, soil or loads.
std::string WithOptions(const std::string& units, const std::string& lines) {
  return "QUORVP9\nOPTIONS\nUnits " + units + "\n" + lines + "END OPTIONS\nEND\n";
}

// One run of wrapped options and what it must end in; a warning shows as a negative result, as the
// -580 case below does.
struct OptionCase {
  const char* units;
  const char* lines;
  int result;            // 0 or 100 + error number
  const char* expected;  // text the report must hold ("" for none)
};

// Each range check is probed on both sides of its limit. Increments pass at 40 and 500 and fail at
// 39 and 501. Iterations pass at 30 and 1000 and fail at 29 and 1001. The convergence tolerance
// limits depend on the units: 0.1 inch in USCS against 2.54E-3 metre in SI.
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
      // Read past with warning 580, which quotes the line.
      {"USCS", "\n   \n", 0, ""},  // blank lines say nothing: no warning
      {"USCS", "An option this version does not know\n", -580,
       "(OPTIONS block) matches no option and was ignored:\n"
       "          An option this version does not know\n"},
      {"USCS", "NumberPileIncrements\nforty\n", 191, "holds \"forty\" where a number is expected"},
  };
  for (const OptionCase& c : cases) {
    const testing::RunFiles files = RunInputText(WithOptions(c.units, c.lines));
    EXPECT_EQ(c.result, files.result) << c.lines;
    // An empty expected text is always found, so those cases check only the result.
    EXPECT_NE(std::string::npos, files.report.find(c.expected)) << c.lines << files.report;
    // Only errors, which give positive results, are checked in the message file; passing runs and
    // the -580 warning are not.
    if (c.result > 0) {
      // The banner of the error reaches the runtime message file too (No. 81: report only).
      const bool reportOnly = c.result == 181;
      // The banner is looked up by its error number, the result minus 100, followed by " ****":
      // result 155 searches "55 ****".
      EXPECT_EQ(!reportOnly,
                files.messages.find(std::to_string(c.result - 100) + " ****") != std::string::npos)
          << c.lines;
    }
  }
}

// Each option line sets its own fields and no other; a later line overrides an earlier one, and
// an option with a value line takes the value from the line after it.
TEST(OptionsBlock, EachOptionLineSetsItsFields) {
  // Each case pairs option lines with a predicate that must hold on the state read from them.
  struct Case {
    const char* lines;
    bool (*holds)(const ProblemState&);
  };
  // The header units are SI, so the empty case checks SI from the header, and a later "Units USCS"
  // line overrides it.
  const Case cases[] = {
      {"", [](const ProblemState& p) { return p.options.IUNITS == kUnitsSi; }},
      {"Units USCS\n", [](const ProblemState& p) { return p.options.IUNITS == kUnitsUsCustomary; }},
      {"UseLRFD YES\n", [](const ProblemState& p) { return p.options.UseLRFD; }},
      {"UseLRFD YES\nUseLRFD NO\n", [](const ProblemState& p) { return !p.options.UseLRFD; }},
      {"ComputeEIOnly YES\n",
       [](const ProblemState& p) { return p.options.i_Analysis_Type == kAnalysisEIOnly; }},
      {"Loading CYCLIC\n25\n",
       [](const ProblemState& p) {
         // A cyclic keyword line takes its cycle count from the line that follows it.
         return p.options.CyclicLoading && p.options.NumberOfCycles == 25.0;
       }},
      {"Loading CYCLIC\n25\nLoading STATIC\n",
       [](const ProblemState& p) { return !p.options.CyclicLoading; }},
      {"UsePYModifiers YES\n",
       [](const ProblemState& p) {
         // Turning modifiers on must also set the in-use count to 1.
         return p.options.UsePYModifiers && p.pyModifierInUseCount == 1;
       }},
      {"UseDistributedLoading ALL\n",
       [](const ProblemState& p) {
         // ALL and ONE are exclusive: each sets its own flag and leaves the other clear.
         return !p.options.DistLoadForOneCase && p.options.DistLoadForAllCases;
       }},
      {"UseDistributedLoading ONE\n",
       [](const ProblemState& p) {
         return p.options.DistLoadForOneCase && !p.options.DistLoadForAllCases;
       }},
      {"UseSoilMovement ALL\nUseSoilMovement NO\n",
       [](const ProblemState& p) {
         // NO after ALL leaves both flags clear, so the last line wins.
         return !p.options.SoilMoveForOneCase && !p.options.SoilMoveForAllCases;
       }},
      {"UseSoilMovement ONE\n",
       [](const ProblemState& p) {
         return p.options.SoilMoveForOneCase && !p.options.SoilMoveForAllCases;
       }},
      {"ComputeKmatrix YES\n", [](const ProblemState& p) { return p.options.ib_ComputeKmatrix; }},
      {"ComputePushover YES\n", [](const ProblemState& p) { return p.options.ComputePushover; }},
      {"ComputePileBuckling YES\n",
       [](const ProblemState& p) { return p.options.ComputePileBuckling; }},
      {"UseTipShear YES\n", [](const ProblemState& p) { return p.options.UseTipShear; }},
      {"NumberPileIncrements\n120\nIterationsLimit\n200\n",
       [](const ProblemState& p) {
         return p.options.NumberPileIncrements == 120 && p.options.IterationsLimit == 200;
       }},
      {"MaxDeflectionLimit\n2.5\nConvergenceTolerance\n1E-6\n",
       [](const ProblemState& p) {
         // Exact equality holds because 2.5 and 1E-6 parse to the same doubles as these literals.
         return p.options.MaxDeflectionLimit == 2.5 && p.options.ConvergenceTolerance == 1e-6;
       }},
      {"PrintPYCurves YES\n",
       [](const ProblemState& p) { return p.options.PrintPYCurves && p.pyOutputSwitch == 1; }},
      {"PrintSummaryOnly YES\n",
       [](const ProblemState& p) {
         // Summary-only switches the full report off.
         return p.options.PrintSummaryOnly && !p.options.PrintFullReport;
       }},
      {"PrintSummaryOnly NO\n5\n",
       [](const ProblemState& p) {
         // With NO, the next line gives the printing increment, and the full report is switched
         // on.
         return !p.options.PrintSummaryOnly && p.options.PrintFullReport &&
                p.options.PrintingIncrement == 5;
       }},
      {"PrintNarrowReport YES\n",
       [](const ProblemState& p) { return p.options.PrintNarrowReport; }},
      {"ComputeShearCapacity YES\n",
       [](const ProblemState& p) { return p.options.ComputeShearCapacity; }},
      {"ComputeInteraction YES\nEurocode2\n",
       [](const ProblemState& p) {
         // The interaction method comes from the line after the keyword line.
         return p.options.ComputeInteraction &&
                p.options.InteractionMethod == kInteractionEurocode2;
       }},
      {"ComputeInteraction YES\nAASHTO\nComputeInteraction NO\n",
       [](const ProblemState& p) { return !p.options.ComputeInteraction; }},
  };
  for (const Case& c : cases) {
    testing::ReadInput r(testing::Options("SI", c.lines) + "END\n");
    EXPECT_TRUE(r.ok) << c.lines << r.both();
    EXPECT_TRUE(c.holds(r.problem())) << c.lines;
    // Every line here must be recognised, so none may be counted as ignored.
    EXPECT_EQ(0, r.problem().ignoredOptionLineCount) << c.lines;
  }
}

// The runtime message file carries the whole block, with a blank line between the banner, the
// Problem text and the Solution text.
TEST(OptionsBlock, ErrorBlocksInTheirOrder) {
  const testing::RunFiles files = RunInputText(WithOptions("USCS", "NumberPileIncrements\n39\n"));
  EXPECT_NE(std::string::npos,
            files.messages.find("**** Input Data Error No. 55 ****\n\nProblem:  The number of pile "
                                "increments is less than 40.\n\nSolution: Increase the number of "
                                "pile increments to more than 40, preferably more than 100 "
                                "increments.\n"));
}

// Keyword lines must match exactly once trailing blanks are dropped. Trailing blanks and a
// carriage return still match, but a leading blank or lower case makes the line unrecognised
// (199).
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
    // The report quotes the unrecognised line as written, leading blank included, after the error
    // banner.
    if (c.result == 199) {
      EXPECT_NE(std::string::npos,
                files.report.find("\n\n***** Input Error No. 99 *****\n\n\nThe following line is "
                                  "unrecognized or is out-of-order\n\n\n" +
                                  std::string(c.keyword)))
          << c.keyword;
    }
  }
}

// With no tolerance given the run still succeeds, and the options summary reports that the zero
// was reset to 0.000001 inches.
TEST(OptionsBlock, ZeroToleranceIsReplacedWhereOptionsAreSummarised) {
  const testing::RunFiles files = RunInputText(WithOptions("USCS", ""));
  EXPECT_EQ(0, files.result);
  EXPECT_NE(std::string::npos,
            files.report.find(
                "(Specified convergence tolerance of 0 reset by program to 0.000001 inches)"));
}

// An EI-only run names the bending-properties task but prints neither the analysis control options
// nor a printing increment.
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

// Removes the first occurrence of piece. The piece must be present in the text.
std::string Without(std::string text, const std::string& piece) {
  text.erase(text.find(piece), piece.size());
  return text;
}

// Replaces the first occurrence of from, which must be present in the text.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

// Each case changes one piece of the pile that ends normally. A removed option line leaves its
// value at zero, which fails its range check: increments give 155, iterations 181 and deflection
// 175.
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
      // A section of no length or a negative length is named as such where it is read, not
      // found later as a soil error or a pile-top deflection that is not a number.
      {Replaced(kElasticPile, "11\n30\n3\n", "11\n-30\n3\n"), 164,
       "Problem:  The section length of section 1 is -30 (line 17 of the input data file);"},
      {Replaced(kElasticPile, "11\n30\n3\n", "11\n0\n3\n"), 164,
       "Problem:  The section length of section 1 is 0 (line 17 of the input data file);"},
  };
  // Each case is checked for its result and for its text in the report.
  for (const Case& c : cases) {
    const testing::RunFiles files = RunInputText(c.input);
    EXPECT_EQ(c.result, files.result) << c.expected;
    EXPECT_NE(std::string::npos, files.report.find(c.expected)) << files.report;
  }
}

}  // namespace
}  // namespace quorv

namespace quorv {
namespace {

// A misspelt unit option is read past with warning 580, which quotes it; the analysis then stops
// on Input Data Error No. 59 before anything is computed in no units at all.
TEST(AnalysisInput, MisspeltUnitsAreWarnedThenRefused) {
  for (const char* units : {"Units Si", "Units Uscs", "Units  SI"}) {
    const testing::RunFiles files =
        RunInputText(Replaced(kElasticPile, "Units SI\n", std::string(units) + "\n"));
    EXPECT_EQ(159, files.result) << units;
    const std::string quoted =
        "**** Warning - Possible Input Data Error ****\n\n"
        "Line 3 of the input data file (OPTIONS block) matches no option "
        "and was ignored:\n          " +
        std::string(units) + "\n";
    EXPECT_NE(std::string::npos, files.report.find(quoted)) << units << files.report;
    EXPECT_NE(std::string::npos, files.messages.find(quoted)) << units;
    EXPECT_NE(std::string::npos,
              files.report.find("**** Input Data Error No. 59 ****\n\n"
                                "Problem:  No unit system is selected: the OPTIONS block holds "
                                "neither the line\n"
                                "          Units USCS nor the line Units SI, so the input cannot "
                                "be read in any units.\n"))
        << units;
    // Nothing was computed: no section or load case was reached.
    EXPECT_EQ(std::string::npos, files.messages.find("Computing lateral response")) << units;
    // The ignored units line is counted once in the warning summary.
    EXPECT_NE(std::string::npos, files.report.find("The following warning was reported 1 times"));
  }
  // A run of sections alone needs its units as much.
  const testing::RunFiles eiOnly = RunInputText(
      Replaced(Replaced(kElasticPile, "Units SI\n", ""), "ComputeEIOnly NO", "ComputeEIOnly YES"));
  // A units line left out entirely, rather than misspelt, gives the same 159 for an EI-only run.
  EXPECT_EQ(159, eiOnly.result);
  // Without sections or load cases nothing depends on the units.
  EXPECT_EQ(0, RunInputText("QUORVP9\nOPTIONS\nEND OPTIONS\nEND\n").result);
}

// The warning of an ignored option line covers the whole run: it is not cleared with the
// tallies of each load case, so a run that ends normally still reports it and returns -580.
TEST(OptionsBlock, IgnoredOptionLineIsSummarisedAfterTheLoadCases) {
  // The lower-case "Yes" leaves the UseTipShear line unrecognised, so the run ends normally but
  // returns -580.
  const testing::RunFiles files = RunInputText(
      Replaced(kElasticPile, "PrintSummaryOnly YES\n", "PrintSummaryOnly YES\nUseTipShear Yes\n"));
  EXPECT_EQ(-kWarnUnrecognisedOption, files.result);
  EXPECT_NE(std::string::npos, files.report.find("The analysis ended normally."));
  const std::size_t quote = files.report.find("          UseTipShear Yes\n");
  const std::size_t summary = files.report.find("Summary of Warning Messages");
  const std::size_t text = files.report.find("One or more lines of the OPTIONS block match no");
  ASSERT_NE(std::string::npos, quote) << files.report;
  ASSERT_NE(std::string::npos, summary);
  // The line is quoted where it is read, before the warning summary, and the summary's own
  // explanation comes after the summary heading.
  EXPECT_LT(quote, summary);
  EXPECT_GT(text, summary);
  EXPECT_NE(std::string::npos, files.report.find("The following warning was reported 1 times"));
}

// A line holds 256 characters. A longer one is named with its number and length instead of
// being cut, which would leave a later line to take the blame (or lose a value silently).
TEST(InputLines, LineBeyond256CharactersIsNamed) {
  // A TITLE line of 300 characters, well beyond the 256-character limit.
  const std::string longTitle(300, 'x');
  const std::string padded = "1 1 300 150 500 1" + std::string(250, ' ');  // 267, trailing blanks
  // Blanks placed between the values count: 7 + 250 + 9 makes a line of 266 characters.
  const std::string spread = "1 1 300" + std::string(250, ' ') + "150 500 1";
  struct Case {
    std::string input;
    int result;
    std::string text;
  };
  const Case cases[] = {
      {"QUORVP9\nTITLE\n" + longTitle + "\n2\n3\n4\n5\nEND\n", 169,
       "**** Input Data Error No. 69 ****\n\nProblem:  Line 3 of the input data file (TITLE "
       "block) is 300 characters long;\n          a line holds at most 256 characters, and the "
       "text beyond them would be lost.\n"},
      {Replaced(kElasticPile, "1 1 300 150 500 1", spread), 169,
       "Problem:  Line 35 of the input data file (LOADING block) is 266 characters long;"},
      {Replaced(kElasticPile, "SOIL LAYERS", "SOIL LAYERS" + std::string(250, '-')), 169,
       "Problem:  Line 28 of the input data file is 261 characters long;"},
      {"QUORVP9" + std::string(250, ' ') + "x\nEND\n", 169,
       "Problem:  Line 1 of the input data file is 258 characters long;"},
      // Blanks beyond column 256 lose nothing.
      {Replaced(kElasticPile, "1 1 300 150 500 1", padded), 0, "The analysis ended normally."},
  };
  for (const Case& c : cases) {
    const testing::RunFiles files = RunInputText(c.input);
    EXPECT_EQ(c.result, files.result) << c.text;
    EXPECT_NE(std::string::npos, files.report.find(c.text)) << c.text << "\n" << files.report;
    // A refused line must also be named in the runtime message file.
    if (c.result != 0) {
      EXPECT_NE(std::string::npos, files.messages.find(c.text)) << c.text;
    }
  }
}

}  // namespace
}  // namespace quorv
