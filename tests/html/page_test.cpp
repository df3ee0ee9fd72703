// The HTML page: the numbers embedded in it against the plot file they come from (read here by
// the tests' own parser), the derived slope and soil modulus against hand values and the run's
// head rotation, and a page that needs nothing from outside itself.
#include "html/page.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "quorv/quorv.h"
#include "support/plot_lines.h"

namespace quorv::html {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using quorv::testing::PlotNumbers;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

fs::path Golden(const std::string& name) {
  return fs::path(QUORV_SOURCE_DIR) / "tests" / "golden" / name / (name + ".plt");
}

// The JSON of the page's data element, as the page's script reads it.
json EmbeddedData(const std::string& page) {
  const std::string open =
      "<script type=\"application/json\" id=\"" + std::string(kDataElementId) + "\">";
  const std::size_t start = page.find(open);
  EXPECT_NE(start, std::string::npos);
  const std::size_t from = start + open.size();
  const std::size_t end = page.find("</script>", from);
  EXPECT_NE(end, std::string::npos);
  return json::parse(page.substr(from, end - from));
}

json PageOf(const std::string& golden) {
  const PlotRead read = ReadPlotFile(ReadText(Golden(golden)), golden + ".plt");
  EXPECT_TRUE(read.ok) << read.error;
  return EmbeddedData(WritePage(read.data, golden));
}

// The column `k` of the rows whose label starts with `label`, from `first` for `count` rows.
std::vector<double> Column(const std::vector<std::vector<double>>& rows, std::size_t k,
                           std::size_t first, std::size_t count) {
  std::vector<double> column;
  for (std::size_t i = first; i < first + count; ++i) column.push_back(rows.at(i).at(k));
  return column;
}

std::vector<double> Doubles(const json& array) { return array.get<std::vector<double>>(); }

TEST(HtmlPage, EmbedsTheNumbersOfEveryGoldenRunAsThePlotFileHasThem) {
  const char* runs[] = {"drilled_shaft_usc", "analysis_controls_usc",
                        "lrfd_pier_usc",     "prestressed_sections_ei_si",
                        "liquefied_sand_si", "mooring_dolphin_stiffness_si"};
  for (const char* run : runs) {
    SCOPED_TRACE(run);
    const std::string plot = ReadText(Golden(run));
    const json page = PageOf(run);
    // Nodal results, case by case in file order.
    const auto nodes = PlotNumbers(plot, "Line 10(");
    std::size_t row = 0;
    for (const json& c : page["cases"]) {
      const std::size_t n = c["x"].size();
      const char* keys[] = {"x", "y", "moment", "shear", "reaction", "stiffness"};
      for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(Doubles(c[keys[k]]), Column(nodes, k, row, n)) << keys[k];
      }
      row += n;
    }
    EXPECT_EQ(row, nodes.size());
    // The pile-head summary.
    const auto summary = PlotNumbers(plot, "Line 13:");
    ASSERT_EQ(page["summary"].size(), summary.size());
    for (std::size_t i = 0; i < summary.size(); ++i) {
      const json& s = page["summary"][i];
      EXPECT_EQ(s["case"], static_cast<int>(i) + 1);
      EXPECT_EQ(s["headShear"].get<double>(), summary[i][0]);
      EXPECT_EQ(s["headDeflection"].get<double>(), summary[i][1]);
      EXPECT_EQ(s["maxMoment"].get<double>(), summary[i][2]);
      EXPECT_EQ(s["maxShear"].get<double>(), summary[i][3]);
      EXPECT_EQ(s["headRotation"].get<double>(), summary[i][4]);
    }
    // Moment-curvature points: moment, EI, curvature in file order.
    const auto bending = PlotNumbers(plot, "Line 5");
    row = 0;
    for (const json& t : page["bending"]) {
      const std::size_t n = t["curvature"].size();
      EXPECT_EQ(Doubles(t["moment"]), Column(bending, 0, row, n));
      EXPECT_EQ(Doubles(t["stiffness"]), Column(bending, 1, row, n));
      EXPECT_EQ(Doubles(t["curvature"]), Column(bending, 2, row, n));
      row += n;
    }
    EXPECT_EQ(row, bending.size());
    // The printed p-y curves.
    const auto py = PlotNumbers(plot, "Line 8(");
    row = 0;
    for (const json& c : page["pyCurves"]) {
      const std::size_t n = c["y"].size();
      EXPECT_EQ(Doubles(c["y"]), Column(py, 0, row, n));
      EXPECT_EQ(Doubles(c["p"]), Column(py, 1, row, n));
      row += n;
    }
    EXPECT_EQ(row, py.size());
  }
}

TEST(HtmlPage, EmbedsTheSpecialAnalysesOfTheAnalysisControlsRun) {
  const std::string plot = ReadText(Golden("analysis_controls_usc"));
  const json page = PageOf("analysis_controls_usc");
  const json& special = page["special"];
  EXPECT_EQ(special["stiffness"].get<std::vector<std::vector<double>>>(),
            PlotNumbers(plot, "Line 15:"));
  // Pushover rows: step and boundary numbers, then six values.
  EXPECT_EQ(special["pushover"]["steps"].get<std::vector<std::vector<double>>>(),
            PlotNumbers(plot, "Line 17:"));
  const auto buckling = PlotNumbers(plot, "Line 17a:");
  ASSERT_EQ(buckling.size(), 1u);
  EXPECT_EQ(special["buckling"]["capacity"].get<double>(), buckling[0][1]);
  EXPECT_EQ(special["buckling"]["points"].get<std::vector<std::vector<double>>>(),
            PlotNumbers(plot, "Line 18: axial thrust"));
  const auto study = PlotNumbers(plot, "Line 12:");
  const json& first = page["cases"][1]["study"];
  EXPECT_EQ(Doubles(first["length"]), Column(study, 0, 0, first["length"].size()));
  EXPECT_EQ(Doubles(first["deflection"]), Column(study, 1, 0, first["length"].size()));
}

// The slope the page derives at the pile head agrees with the head rotation the run reports
// (its own difference formula, one order lower) within a small fraction.
TEST(HtmlPage, DerivedHeadSlopeAgreesWithTheRunsHeadRotation) {
  const char* runs[] = {"drilled_shaft_usc", "barrette_sand_si", "steel_pipe_si"};
  for (const char* run : runs) {
    const json page = PageOf(run);
    for (const json& c : page["cases"]) {
      const int number = c["case"];
      const double rotation = page["summary"][number - 1]["headRotation"];
      const double slope = c["slope"][0];
      if (std::fabs(rotation) < 1e-8) continue;  // a fixed head
      EXPECT_NEAR(slope, rotation, 0.02 * std::fabs(rotation)) << run << " case " << number;
    }
  }
}

// Hand cases: a parabola's slope is exact at every node, the ends and uneven spacing included;
// Es = -p / y, with no value where the pile does not move.
TEST(HtmlPage, DerivesSlopeAndSoilModulusFromTheNodes) {
  PlotData d;
  d.units = 2;
  CaseNodes c;
  c.loadCase = 1;
  c.x = {0.0, 0.5, 1.5, 2.0, 3.5};
  for (double x : c.x) {
    c.y.push_back(0.02 - 0.01 * x + 0.003 * x * x);
    c.moment.push_back(0.0);
    c.shear.push_back(0.0);
    c.bendingStiffness.push_back(1.0e5);
  }
  c.y[3] = 0.0;  // no movement at that node: no modulus
  c.soilReaction = {-4.0, -3.0, 1.0, -2.0, 0.5};
  d.cases.push_back(c);
  const json page = EmbeddedData(WritePage(d, "hand"));
  const json& slope = page["cases"][0]["slope"];
  const json& es = page["cases"][0]["modulus"];
  // Node 4 (y set to zero) breaks the parabola for the slopes that use it; the others are exact.
  EXPECT_NEAR(slope[0].get<double>(), -0.01, 1e-12);
  EXPECT_NEAR(slope[1].get<double>(), -0.01 + 0.006 * 0.5, 1e-12);
  EXPECT_EQ(es[0].get<double>(), 4.0 / 0.02);
  EXPECT_NEAR(es[2].get<double>(), -1.0 / (0.02 - 0.015 + 0.003 * 2.25), 1e-9);
  EXPECT_TRUE(es[3].is_null());
  EXPECT_EQ(page["units"]["length"], "m");
  EXPECT_EQ(page["units"]["moment"], "kN-m");
}

TEST(HtmlPage, SlopeOfAParabolaIsExactAtUnevenlySpacedNodes) {
  PlotData d;
  CaseNodes c;
  c.loadCase = 1;
  c.x = {0.0, 1.0, 3.0, 3.5, 6.0, 10.0};
  for (double x : c.x) {
    c.y.push_back(1.0 + 2.0 * x - 0.25 * x * x);
    c.moment.push_back(0.0);
    c.shear.push_back(0.0);
    c.soilReaction.push_back(0.0);
    c.bendingStiffness.push_back(1.0);
  }
  d.cases.push_back(c);
  const json slope = EmbeddedData(WritePage(d, "parabola"))["cases"][0]["slope"];
  for (std::size_t i = 0; i < c.x.size(); ++i) {
    EXPECT_NEAR(slope[i].get<double>(), 2.0 - 0.5 * c.x[i], 1e-12) << "node " << i + 1;
  }
}

TEST(HtmlPage, DepthsOfTheLargestMomentAndShearComeFromTheNodes) {
  PlotData d;
  d.summary.push_back(CaseSummary{10.0, 0.1, -7.0, 10.0, -0.01});
  d.summary.push_back(CaseSummary{});  // a case with no nodal results
  CaseNodes c;
  c.loadCase = 1;
  c.x = {0.0, 1.0, 2.0, 3.0};
  c.y = {0.1, 0.05, 0.01, 0.0};
  c.moment = {0.0, 5.0, -7.0, 1.0};
  c.shear = {10.0, -3.0, 4.0, 0.0};
  c.soilReaction = {0.0, 0.0, 0.0, 0.0};
  c.bendingStiffness = {1.0, 1.0, 1.0, 1.0};
  d.cases.push_back(c);
  const json summary = EmbeddedData(WritePage(d, "depths"))["summary"];
  EXPECT_EQ(summary[0]["depthOfMaxMoment"], 2.0);
  EXPECT_EQ(summary[0]["depthOfMaxShear"], 0.0);
  EXPECT_EQ(summary[0]["reported"], true);
  EXPECT_EQ(summary[1]["reported"], false);
  EXPECT_FALSE(summary[1].contains("depthOfMaxMoment"));
}

// The charts do not mislead. The drilled shaft's first case has a soil modulus of about 1E6 where
// its deflection passes through zero, 13 times the next largest: that value is clipped and named,
// no other, in its case's chart and in the chart of all cases. Every golden run: a clipped value
// lies beyond the bound, every other value within it, and the bending stiffness starts at zero.
TEST(HtmlPage, AxesStartEIAtZeroAndClipTheSoilModulusWhereTheDeflectionCrossesZero) {
  const json shaft = PageOf("drilled_shaft_usc");
  const json& clip = shaft["cases"][0]["axes"]["modulusClip"];
  ASSERT_TRUE(clip.is_object()) << shaft["cases"][0]["axes"];
  ASSERT_EQ(1u, clip["points"].size()) << clip;
  EXPECT_EQ(1, clip["points"][0][0]);
  EXPECT_GT(clip["points"][0][2].get<double>(), 1.0e6);
  EXPECT_LT(clip["bound"].get<double>(), 1.0e6);
  const json& all = shaft["allCasesAxes"]["modulusClip"];
  ASSERT_TRUE(all.is_object());
  EXPECT_EQ(clip["points"], all["points"]);
  for (std::size_t k = 1; k < shaft["cases"].size(); ++k) {
    EXPECT_TRUE(shaft["cases"][k]["axes"]["modulusClip"].is_null()) << k;
  }
  const char* runs[] = {"drilled_shaft_usc",          "analysis_controls_usc",
                        "lrfd_pier_usc",              "prestressed_sections_ei_si",
                        "liquefied_sand_si",          "mooring_dolphin_stiffness_si",
                        "rock_socket_si",             "soldier_pile_wall_usc",
                        "timber_fender_user_py_si",   "high_mast_casing_core_usc"};
  for (const char* run : runs) {
    SCOPED_TRACE(run);
    const json page = PageOf(run);
    std::vector<std::pair<const json*, const json*>> charts;  // (cases, axes)
    json each = json::array();
    for (const json& c : page["cases"]) {
      each.push_back(json::array({c}));
    }
    for (std::size_t k = 0; k < each.size(); ++k) {
      charts.push_back({&each[k], &page["cases"][k]["axes"]});
    }
    charts.push_back({&page["cases"], &page["allCasesAxes"]});
    for (const auto& [cases, axes] : charts) {
      EXPECT_EQ(json::array({"stiffness"}), (*axes)["fromZero"]);
      const json& c = (*axes)["modulusClip"];
      if (c.is_null()) continue;
      const double bound = c["bound"].get<double>();
      std::size_t beyond = 0, values = 0;
      for (const json& k : *cases) {
        for (const json& v : k["modulus"]) {
          if (!v.is_number()) continue;
          ++values;
          if (std::fabs(v.get<double>()) > bound) ++beyond;
        }
      }
      EXPECT_EQ(beyond, c["points"].size());
      for (const json& p : c["points"]) EXPECT_GT(std::fabs(p[2].get<double>()), bound);
      EXPECT_LT(20 * beyond, values);  // a few spikes, never the chart itself
    }
  }
}

// With the input file's sketch the page holds its layers and sections; without, none.
TEST(HtmlPage, EmbedsTheSoilLayersAndSectionsOfTheInputWhenGiven) {
  const PlotRead read = ReadPlotFile(ReadText(Golden("drilled_shaft_usc")), "x.plt");
  ASSERT_TRUE(read.ok);
  ProblemSketch sketch;
  sketch.ok = true;
  sketch.pileLength = 720.0;
  sketch.layers = {{"SoftClay", 0.0, 240.0}, {"Sand", 240.0, 840.0}};
  sketch.sections = {{1, "drilled shaft", 0.0, 720.0}};
  const json with = EmbeddedData(WritePage(read.data, "x", &sketch))["problem"];
  ASSERT_EQ(with["layers"].size(), 2u);
  EXPECT_EQ(with["layers"][1]["type"], "Sand");
  EXPECT_EQ(with["layers"][1]["top"], 240.0);
  EXPECT_EQ(with["sections"][0]["bottom"], 720.0);
  EXPECT_TRUE(EmbeddedData(WritePage(read.data, "x"))["problem"].is_null());
  sketch.ok = false;  // an input the reader refused adds nothing
  EXPECT_TRUE(EmbeddedData(WritePage(read.data, "x", &sketch))["problem"].is_null());
}

// The page carries its scripts, styles and data inside itself, and a title cannot break out of
// the element that holds it.
TEST(HtmlPage, IsSelfContainedAndKeepsATitleInsideItsElements) {
  const std::string title = "pier </script><script>alert(1)</script> & \"B\"";
  const PlotRead read = ReadPlotFile(ReadText(Golden("drilled_shaft_usc")), "x.plt");
  ASSERT_TRUE(read.ok);
  const std::string page = WritePage(read.data, title);
  EXPECT_EQ(page.find("<script src"), std::string::npos);
  EXPECT_EQ(page.find("<link"), std::string::npos);
  EXPECT_EQ(page.find("<script>alert"), std::string::npos);
  EXPECT_NE(page.find("<title>Quorv: pier &lt;/script&gt;"), std::string::npos);
  EXPECT_EQ(EmbeddedData(page)["title"], title);
  // The chart library and the page's script are both inlined.
  EXPECT_NE(page.find("uPlot"), std::string::npos);
  EXPECT_NE(page.find("quorvCharts"), std::string::npos);
}

// The run's own results on the page: each case's convergence and iterations, the warnings, the
// result and the LRFD verdicts equal the Results of the run whose plot file the page draws.
TEST(HtmlPage, CarriesTheRunsResultsWhenGivenThem) {
  struct Example {
    const char* name;
    bool warnings;  // the run ends with warnings
    bool lrfd;
  };
  const Example examples[] = {{"lrfd_pier_usc", false, true},
                              {"analysis_controls_usc", true, false}};
  for (const Example& e : examples) {
    SCOPED_TRACE(e.name);
    api::Options options;
    options.keepFileTexts = true;
    const api::Results r = api::Analyse(
        api::Problem::FromPath(
            (fs::path(QUORV_SOURCE_DIR) / "examples" / (std::string(e.name) + ".inp")).string()),
        options);
    ASSERT_TRUE(r.status.ok());
    const PlotRead read = ReadPlotFile(r.files.plot, std::string(e.name) + ".plt");
    ASSERT_TRUE(read.ok) << read.error;
    const std::string results = api::ToJson(r);
    const json page = EmbeddedData(WritePage(read.data, e.name, nullptr, &results));
    const json& run = page["run"];
    ASSERT_TRUE(run.is_object());
    EXPECT_EQ(run["result"], r.status.result);
    EXPECT_EQ(run["resultLine"], e.warnings ? "The analysis ended with one or more warning "
                                              "messages. See the output report file for more "
                                              "details."
                                            : "The analysis ended normally.");
    EXPECT_TRUE(run["error"].is_null());
    ASSERT_EQ(run["cases"].size(), r.cases.size());
    for (std::size_t k = 0; k < r.cases.size(); ++k) {
      EXPECT_EQ(run["cases"][k]["number"], r.cases[k].number);
      EXPECT_EQ(run["cases"][k]["converged"], r.cases[k].converged);
      EXPECT_EQ(run["cases"][k]["iterations"], r.cases[k].iterations);
      EXPECT_GT(r.cases[k].iterations, 0);
    }
    EXPECT_EQ(run["warnings"].empty(), !e.warnings);
    ASSERT_EQ(run["warnings"].size(), r.status.warnings.size());
    for (std::size_t k = 0; k < r.status.warnings.size(); ++k) {
      EXPECT_EQ(run["warnings"][k]["number"], r.status.warnings[k].number);
      EXPECT_EQ(run["warnings"][k]["count"], r.status.warnings[k].count);
      EXPECT_EQ(run["warnings"][k]["text"], r.status.warnings[k].text);
    }
    ASSERT_EQ(run["lrfd"].is_object(), e.lrfd);
    if (e.lrfd) {
      ASSERT_EQ(run["lrfd"]["combinations"].size(), r.lrfd.combinations.size());
      EXPECT_EQ(run["lrfd"]["summary"], r.lrfd.summary);
      for (std::size_t i = 0; i < r.lrfd.combinations.size(); ++i) {
        const json& c = run["lrfd"]["combinations"][i];
        const api::LrfdCombinationResult& want = r.lrfd.combinations[i];
        EXPECT_EQ(c["name"], want.name);
        EXPECT_EQ(c["factored_shear"].get<double>(), want.factoredShear);
        const json& s = c["sections"][0];
        EXPECT_EQ(s["moment"]["verdict"], want.sections[0].moment.verdict);
        EXPECT_EQ(s["moment"]["factored_capacity"].get<double>(),
                  want.sections[0].moment.factoredCapacity);
        EXPECT_EQ(s["moment"]["developed"].get<double>(), want.sections[0].moment.developed);
        EXPECT_EQ(s["shear"]["verdict"], want.sections[0].shear.verdict);
      }
    }
    // The plot file alone: no run results on the page.
    EXPECT_TRUE(EmbeddedData(WritePage(read.data, e.name))["run"].is_null());
  }
}

// With the run's results the page draws the analysis's own slope and soil modulus, as the
// results hold them, not values derived again from the plot file's nodes.
TEST(HtmlPage, DrawsTheSlopeAndSoilModulusOfTheResults) {
  api::Options options;
  options.keepFileTexts = true;
  const api::Results r = api::Analyse(
      api::Problem::FromPath((fs::path(QUORV_SOURCE_DIR) / "examples/drilled_shaft_usc.inp").string()),
      options);
  const PlotRead read = ReadPlotFile(r.files.plot, "drilled_shaft_usc.plt");
  ASSERT_TRUE(read.ok) << read.error;
  const std::string results = api::ToJson(r);
  const json page = EmbeddedData(WritePage(read.data, "shaft", nullptr, &results));
  EXPECT_TRUE(page["responsesFromResults"].get<bool>());
  ASSERT_EQ(page["cases"].size(), r.cases.size());
  for (std::size_t k = 0; k < r.cases.size(); ++k) {
    const json& c = page["cases"][k];
    const api::NodalProfile& p = r.cases[k].profile;
    EXPECT_EQ(Doubles(c["slope"]), p.slope) << k;
    EXPECT_EQ(Doubles(c["modulus"]), p.Es) << k;
  }
  // From the plot file alone, they are derived and said to be.
  EXPECT_FALSE(EmbeddedData(WritePage(read.data, "shaft"))["responsesFromResults"].get<bool>());
}

TEST(HtmlPage, RefusesResultsThatAreNotThoseOfARun) {
  const PlotRead read =
      ReadPlotFile(ReadText(Golden("drilled_shaft_usc")), "drilled_shaft_usc.plt");
  ASSERT_TRUE(read.ok);
  const char* texts[] = {"", "not json", "[1, 2]", "{\"status\": {\"result\": 0}}",
                         "{\"status\": {\"result\": \"x\"}, \"cases\": []}"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    const std::string results = text;
    EXPECT_THROW(WritePage(read.data, "drilled_shaft_usc", nullptr, &results), std::runtime_error);
  }
}

}  // namespace
}  // namespace quorv::html
