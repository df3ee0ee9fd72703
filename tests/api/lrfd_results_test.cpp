// The LRFD verdicts as data against the report of the same run: every number of the performance
// table (to the digits printed), the verdict texts, the closing line, the factored loads of the
// combinations and the greatest-moment block. A run without LRFD carries none.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "quorv/quorv.h"

namespace quorv::api {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// A printed number and how far the engine's double may lie from it: half a unit of its last
// printed digit (a little more, for the rounding of the printing itself).
void ExpectPrinted(double value, const std::string& printed, const std::string& what) {
  const double shown = std::strtod(printed.c_str(), nullptr);
  std::string mantissa = printed;
  int exponent = 0;
  const std::size_t e = printed.find_first_of("Ee");
  if (e != std::string::npos) {
    mantissa = printed.substr(0, e);
    exponent = std::atoi(printed.c_str() + e + 1);
  }
  const std::size_t point = mantissa.find('.');
  const int decimals =
      point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
  const double tolerance = 0.51 * std::pow(10.0, exponent - decimals);
  EXPECT_NEAR(value, shown, tolerance) << what << " printed " << printed;
}

// The rows of the wide performance table: the words of each line between its rule and the
// blank line after it.
std::vector<std::vector<std::string>> PerformanceRows(const std::vector<std::string>& report) {
  std::vector<std::vector<std::string>> rows;
  std::size_t k = 0;
  while (k < report.size() &&
         report[k].find("LRFD Performance by Load Case Combination") == std::string::npos) {
    ++k;
  }
  while (k < report.size() && report[k].rfind("---- ---", 0) != 0) ++k;
  for (++k; k < report.size() && report[k].find_first_not_of(' ') != std::string::npos; ++k) {
    rows.push_back(Words(report[k]));
  }
  return rows;
}

// The value after "label =" on the lines starting with the label, in order.
std::vector<std::string> ValuesAfter(const std::vector<std::string>& report,
                                     const std::string& label) {
  std::vector<std::string> values;
  for (const std::string& line : report) {
    if (line.rfind(label, 0) != 0) continue;
    const std::vector<std::string> words = Words(line.substr(line.find('=') + 1));
    if (!words.empty()) values.push_back(words[0]);
  }
  return values;
}

struct LrfdRun {
  const char* name;
  const char* from;  // a line of the example's input replaced by `to` (none when empty)
  const char* to;
  int failedCombinations;
};

class LrfdResultsAgainstReport : public ::testing::TestWithParam<LrfdRun> {};

TEST_P(LrfdResultsAgainstReport, EveryPrintedNumberAndVerdict) {
  const LrfdRun& c = GetParam();
  std::string input = ReadText(fs::path(QUORV_SOURCE_DIR) / "examples/lrfd_pier_usc.inp");
  if (*c.from != '\0') {
    const std::size_t at = input.find(c.from);
    ASSERT_NE(at, std::string::npos);
    input.replace(at, std::string(c.from).size(), c.to);
  }
  Options options;
  options.keepFileTexts = true;
  const Results r = Analyse(Problem::FromInputText(input), options);
  ASSERT_TRUE(r.status.ok()) << r.status.result;
  const LrfdResults& l = r.lrfd;
  ASSERT_TRUE(l.evaluated);
  const std::vector<std::string> report = Lines(r.files.report);

  EXPECT_EQ(l.failedCombinations, c.failedCombinations);
  bool summaryPrinted = false;
  for (const std::string& line : report) summaryPrinted = summaryPrinted || line == l.summary;
  EXPECT_TRUE(summaryPrinted) << l.summary;
  // Each failed verdict is one warning of the run.
  int lrfdWarnings = 0;
  for (const Message& w : r.status.warnings) {
    if (w.number == 400) lrfdWarnings = w.count;
  }
  EXPECT_EQ(lrfdWarnings, l.failedVerdicts);

  const auto rows = PerformanceRows(report);
  ASSERT_EQ(l.combinations.size(), 3u);
  ASSERT_EQ(rows.size(), 3u);  // one section
  const std::vector<std::string> horizontal = ValuesAfter(report, "Factored Horizontal Force");
  const std::vector<std::string> vertical = ValuesAfter(report, "Factored Vertical Force");
  const std::vector<std::string> moment = ValuesAfter(report, "Factored Moment   ");
  ASSERT_EQ(horizontal.size(), 3u);
  ASSERT_EQ(vertical.size(), 3u);
  ASSERT_EQ(moment.size(), 3u);
  int failed = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE("combination " + std::to_string(i + 1));
    const std::vector<std::string>& w = rows[i];
    ASSERT_GE(w.size(), 15u);
    const LrfdCombinationResult& comb = l.combinations[i];
    ASSERT_EQ(comb.sections.size(), 1u);
    const LrfdSectionResult& s = comb.sections[0];
    EXPECT_EQ(std::to_string(comb.number), w[0]);
    EXPECT_EQ(std::to_string(s.section), w[1]);
    ExpectPrinted(s.moment.resistanceFactor, w[2], "moment factor");
    ASSERT_EQ(s.moment.capacity, "finite");
    ExpectPrinted(s.moment.factoredCapacity, w[3], "moment capacity");
    ExpectPrinted(s.moment.developed, w[4], "moment developed");
    ExpectPrinted(s.moment.fraction, w[5], "moment fraction");
    EXPECT_NEAR(s.moment.fraction, s.moment.developed / s.moment.factoredCapacity, 1e-12);
    EXPECT_EQ(s.moment.verdict, w[6]);
    EXPECT_EQ(s.moment.verdict, std::fabs(s.moment.fraction) < 1.0 ? "Pass" : "FAIL");
    ExpectPrinted(s.shear.resistanceFactor, w[7], "shear factor");
    // No shear capacity in the input: neither capacity, fraction nor verdict.
    EXPECT_EQ(w[8], "N/A");
    EXPECT_NE(s.shear.capacity, "finite");
    ExpectPrinted(s.shear.developed, w[9], "shear developed");
    EXPECT_EQ(w[10], "N/A");
    EXPECT_EQ(s.shear.verdict, w[11]);
    ExpectPrinted(comb.headDeflection, w[12], "head deflection");
    ExpectPrinted(comb.headRotation, w[13], "head rotation");
    std::string name = w[14];
    for (std::size_t k = 15; k < w.size(); ++k) name += " " + w[k];
    EXPECT_EQ(comb.name, name);
    EXPECT_EQ(comb.passed, s.moment.verdict != "FAIL");
    failed += comb.passed ? 0 : 1;
    // A vertical pile: the factored loads across and along its axis are the horizontal and
    // vertical ones.
    ExpectPrinted(comb.factoredShear, horizontal[i], "factored shear");
    ExpectPrinted(comb.factoredAxial, vertical[i], "factored axial");
    ExpectPrinted(comb.factoredMoment, moment[i], "factored moment");
    // The combination's own case: the head response of the load case of the same number.
    EXPECT_EQ(comb.headDeflection, r.cases[i].headDeflection);
  }
  EXPECT_EQ(failed, l.failedCombinations);

  // The greatest-moment block names the pair, its node and depth (feet).
  ASSERT_GT(l.greatestMoment.combination, 0);
  const LrfdActionResult& g =
      l.combinations[static_cast<std::size_t>(l.greatestMoment.combination - 1)]
          .sections[static_cast<std::size_t>(l.greatestMoment.section - 1)]
          .moment;
  const std::vector<std::string> pairCase = ValuesAfter(report, "LRFD Load Case No.");
  ASSERT_FALSE(pairCase.empty());
  EXPECT_EQ(pairCase[0], std::to_string(l.greatestMoment.combination));
  const std::vector<std::string> node = ValuesAfter(report, "Node Number of Max. Developed Moment");
  ASSERT_EQ(node.size(), 1u);
  EXPECT_EQ(node[0], std::to_string(g.node));
  ExpectPrinted(g.depth / 12.0, ValuesAfter(report, "Depth of Maximum Developed Moment")[0],
                "depth of the greatest moment");
  for (const LrfdCombinationResult& comb : l.combinations) {
    EXPECT_LE(std::fabs(comb.sections[0].moment.fraction), std::fabs(g.fraction));
  }
  EXPECT_TRUE(l.shearCapacityComputed);

  // The JSON form carries the same values.
  const nlohmann::json j = nlohmann::json::parse(ToJson(r));
  ASSERT_TRUE(j["lrfd"].is_object());
  EXPECT_EQ(j["lrfd"]["summary"], l.summary);
  EXPECT_EQ(j["lrfd"]["failed_combinations"], l.failedCombinations);
  const nlohmann::json& second = j["lrfd"]["combinations"][1]["sections"][0];
  EXPECT_EQ(second["moment"]["developed"].get<double>(),
            l.combinations[1].sections[0].moment.developed);
  EXPECT_EQ(second["moment"]["verdict"], l.combinations[1].sections[0].moment.verdict);
  EXPECT_EQ(second["shear"]["capacity"], l.combinations[1].sections[0].shear.capacity);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, LrfdResultsAgainstReport,
    ::testing::Values(LrfdRun{"AsGiven", "", "", 0}),
    [](const ::testing::TestParamInfo<LrfdRun>& info) { return std::string(info.param.name); });

TEST(LrfdResults, ARunWithoutLrfdCarriesNone) {
  const Results r = Analyse(
      Problem::FromPath((fs::path(QUORV_SOURCE_DIR) / "examples/drilled_shaft_usc.inp").string()));
  ASSERT_TRUE(r.status.ok());
  EXPECT_FALSE(r.lrfd.evaluated);
  EXPECT_TRUE(r.lrfd.combinations.empty());
  EXPECT_TRUE(nlohmann::json::parse(ToJson(r))["lrfd"].is_null());
}

}  // namespace
}  // namespace quorv::api
