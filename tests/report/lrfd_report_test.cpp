// The LRFD performance section: the rows of the table in both layouts (the combination number on
// its first section's row only, " Infinite " and N/A for an elastic section), the closing line and
// the blocks of the greatest developed fractions.
#include "report/lrfd_report.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "analyses/lrfd_fixture.h"
#include "support/string_sink.h"

namespace quorv {
namespace {

using testing::LrfdFixture;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The last column of the wide table: the combination name from the left of its 256 columns.
std::string NameField(const std::string& name) {
  return name + std::string(256 - name.size(), ' ');
}

std::string Written(LrfdFixture& f) {
  std::string text;
  OutputChannel out;
  out.Open(std::make_unique<testing::StringSink>(&text), '.');
  f.Evaluate();
  WriteLrfdPerformance(out, *f.problem, *f.pile, *f.evaluation);
  out.Close();
  return text;
}

// Two combinations over a concrete section and an elastic one; the second fails in moment.
void TwoSectionProblem(LrfdFixture& f) {
  f.Section(1, SectionKind::DrilledShaft, {{100.0, 2000.0}}, 500.0);
  f.Section(2, SectionKind::Elastic, {{100.0, 0.0}});
  f.problem->lrfdCombinations(1).combinationName = "Strength I";
  f.problem->lrfdCombinations(2).combinationName = "Extreme Event";
  f.Combination(100.0, 0.9, 0.75, {{900.0, 150.0}, {300.0, 40.0}});
  f.Combination(100.0, 0.5, 0.75, {{-1200.0, 100.0}, {250.0, 20.0}});
}

TEST(LrfdReport, WideTableRowsAndClosingLines) {
  LrfdFixture f(2);
  TwoSectionProblem(f);
  f.problem->options.ComputeShearCapacity = true;
  const std::string text = Written(f);
  const std::vector<std::string> lines = Lines(text);
  // Banner, five header lines and the units, the rule, then one row per combination and section.
  ASSERT_EQ("                    LRFD Performance by Load Case Combination", lines.at(2));
  EXPECT_EQ("Case Section for Moment of Section in Section in Section of Section   for Shear",
            lines.at(8).substr(0, 79));
  EXPECT_EQ(" No.     No.               kN-m       kN-m", lines.at(9).substr(0, 42));
  // Combination 1, section 1: phi Mn = 0.9 x 2000 = 1800, 900 / 1800 = 0.5; phi Vn = 0.75 x 500
  // = 375, 150 / 375 = 0.4.
  EXPECT_EQ(
      "   1       1    0.90         1800.   900.0000     0.5000    Pass         0.75      375.0000"
      "   150.0000     0.4000    Pass         0.01000   -0.00100  " +
          NameField("Strength I"),
      lines.at(11));
  // The elastic section: the combination number stands on the first section's row only.
  EXPECT_EQ(
      "           2    0.90     Infinite    300.0000     N/A        N/A         0.75     Infinite "
      "    40.0000     N/A        N/A         0.01000   -0.00100  " +
          NameField("Strength I"),
      lines.at(12));
  // Combination 2: phi Mn = 0.5 x 2000 = 1000, -1200 / 1000 = -1.2 fails; 100 / 375 passes.
  EXPECT_EQ(
      "   2       1    0.50     1000.0000     -1200.    -1.2000    FAIL         0.75      375.0000"
      "   100.0000     0.2667    Pass         0.02000   -0.00200  " +
          NameField("Extreme Event"),
      lines.at(13));
  EXPECT_NE(std::string::npos, text.find("\n\n1 LRFD load combinations have failed.\n"));
  EXPECT_NE(
      std::string::npos,
      text.find("The load case and pile section with the greatest level of developed moment \n"
                "capacity:\n\n"
                "LRFD Load Case No.                    = 2\n"
                "Pile Section No.                      = 1\n"
                "Node Number of Max. Developed Moment  = 3\n"
                "Depth of Maximum Developed Moment     =            2.00 m\n"
                "Maximum Developed Bending Moment      =          -1200. kN-m\n"
                "Factored Moment Capacity at Node      =           1000. kN-m\n"
                "Fraction of Allowable Moment Capacity =    -1.2000\n"));
  EXPECT_NE(std::string::npos,
            text.find("LRFD Load Case No.                    = 1\n"
                      "Pile Section No.                      = 1\n"
                      "Node Number of Maximum Shear Force    = 4\n"
                      "Depth of Maximum Developed Shear      =            3.00 m \n"
                      "Maximum Developed Shear Force         =          150.00 kN \n"
                      "Factored Shear Capacity at Node       =          375.00 kN \n"
                      "Fraction of Allowable Shear Capacity  =     0.4000\n"));
}

TEST(LrfdReport, NarrowTableInTwoPartsOfEightyColumns) {
  LrfdFixture f(2);
  TwoSectionProblem(f);
  f.problem->options.PrintNarrowReport = true;
  f.problem->lrfdCombinations(2).resistanceFactorMoment = 0.9;  // every verdict passes
  const std::string text = Written(f);
  for (const std::string& line : Lines(text)) EXPECT_LE(line.size(), 80u) << line;
  EXPECT_NE(std::string::npos,
            text.find("\n   1       1    0.90         1800.   900.0000     0.5000    Pass         "
                      "0.01000\n           2    0.90     Infinite    300.0000     N/A        N/A"
                      "         0.01000\n"));
  EXPECT_NE(std::string::npos,
            text.find("\n   1       1    0.75      375.0000   150.0000     0.4000    Pass        "
                      "-0.00100\n"));
  EXPECT_NE(std::string::npos,
            text.find("\nAll LRFD load combinations have passed for all pile sections.\n"));
  // Shear capacities are not computed: no shear block.
  EXPECT_EQ(std::string::npos, text.find("developed shear"));
}

TEST(LrfdReport, ElasticPileShowsInfiniteCapacityAndNoFraction) {
  LrfdFixture f(1);
  f.problem->options.IUNITS = kUnitsUsCustomary;
  f.Section(1, SectionKind::Elastic, {{0.0, 0.0}});
  f.Combination(0.0, 0.9, 0.9, {{-24000.0, 500.0}});
  const std::string text = Written(f);
  EXPECT_NE(
      std::string::npos,
      text.find("   1       1    0.90     Infinite     -24000.     N/A        N/A         0.90"
                "     Infinite    500.0000     N/A        N/A   "));
  EXPECT_NE(std::string::npos,
            text.find("Depth of Maximum Developed Moment     =            0.17 ft\n"
                      "Maximum Developed Bending Moment      =         -24000. in-lbs\n"
                      "Factored Moment Capacity at Node      = Infinite\n"
                      "Fraction of Allowable Moment Capacity = N/A\n"));
}

}  // namespace
}  // namespace quorv
