// The HTML report page: the plot file's numbers as JSON, the chart library, the page's script and
// styles, all inlined so that the page opens offline.
#include "html/page.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/units.h"
#include "engine/engine.h"
#include "html/page_assets.h"  // generated at build time from web/

namespace quorv::html {
namespace {

using nlohmann::json;

// Unit texts of the page by unit system: the run's computation units, named as the results name
// them. The bending tables are held in kips and inches in US customary runs.
json UnitsOf(int units) {
  const ResultUnitLabels& u = ResultUnitLabelsFor(units == 2 ? kUnitsSi : kUnitsUsCustomary);
  return {{"system", u.system},
          {"length", u.length},
          {"force", u.force},
          {"moment", u.moment},
          {"reaction", u.forcePerLength},
          {"stiffness", u.bendingStiffness},
          {"modulus", u.stress},
          {"tableMoment", u.sectionMoment},
          {"tableStiffness", u.sectionBendingStiffness},
          {"curvature", u.curvature},
          {"thrust", u.sectionForce},
          {"pushoverDepth", u.pushoverDepth}};
}

// dy/dx at every node from the three nearest nodes (second order, any spacing): the slope the
// plot file does not carry.
json SlopeOf(const std::vector<double>& x, const std::vector<double>& y) {
  const std::size_t n = x.size();
  json slope = json::array();
  if (n < 3) {
    for (std::size_t i = 0; i < n; ++i) slope.push_back(nullptr);
    return slope;
  }
  for (std::size_t i = 0; i < n; ++i) {
    // The three nodes used: centred inside, one-sided at the ends.
    const std::size_t a = i == 0 ? 0 : (i == n - 1 ? n - 3 : i - 1);
    const double x0 = x[a], x1 = x[a + 1], x2 = x[a + 2];
    const double h1 = x1 - x0, h2 = x2 - x1;
    if (h1 <= 0.0 || h2 <= 0.0) {
      slope.push_back(nullptr);
      continue;
    }
    // Derivative of the parabola through the three points, at x[i].
    const double t = x[i];
    const double d0 = (2.0 * t - x1 - x2) / ((x0 - x1) * (x0 - x2));
    const double d1 = (2.0 * t - x0 - x2) / ((x1 - x0) * (x1 - x2));
    const double d2 = (2.0 * t - x0 - x1) / ((x2 - x0) * (x2 - x1));
    slope.push_back(d0 * y[a] + d1 * y[a + 1] + d2 * y[a + 2]);
  }
  return slope;
}

// The secant soil modulus Es = -p / y; none where the pile does not move.
json SoilModulusOf(const std::vector<double>& y, const std::vector<double>& p) {
  json es = json::array();
  for (std::size_t i = 0; i < y.size(); ++i) {
    if (y[i] == 0.0) {
      es.push_back(nullptr);
    } else {
      es.push_back(-p[i] / y[i]);
    }
  }
  return es;
}

// How the value axes are drawn so that they do not mislead. A bending stiffness is a positive
// magnitude whose change along the pile is often a fraction of a percent (an uncracked section):
// an axis fitted to its values would show a 0.1 % change as a deep dip, so its axis starts at
// zero. The secant soil modulus -p/y grows without bound where the deflection passes through zero
// (and ends as one enormous value at such a node): values beyond a robust bound are drawn at the
// bound and marked, so that they do not flatten every other value and case.
constexpr double kModulusClipQuantile = 0.9;  // of the magnitudes of the chart's values
constexpr double kModulusClipFactor = 4.0;    // times that quantile: the bound

// The bound beyond which a chart of these soil moduli clips them (0 when there are none):
// kModulusClipFactor times the kModulusClipQuantile quantile of their magnitudes.
double ModulusClipBound(const std::vector<const json*>& moduli) {
  std::vector<double> magnitudes;
  for (const json* values : moduli) {
    for (const json& v : *values) {
      if (v.is_number() && std::isfinite(v.get<double>())) {
        magnitudes.push_back(std::fabs(v.get<double>()));
      }
    }
  }
  if (magnitudes.empty()) return 0.0;
  std::sort(magnitudes.begin(), magnitudes.end());
  const auto at = static_cast<std::size_t>(kModulusClipQuantile *
                                           static_cast<double>(magnitudes.size() - 1));
  return kModulusClipFactor * magnitudes[at];
}

// The clipping of one soil-modulus chart: {"bound", "points": [[case, depth, value], ...]} of the
// values beyond the bound, or null when none is.
json ModulusClipOf(const json& cases) {
  std::vector<const json*> moduli;
  for (const json& c : cases) moduli.push_back(&c["modulus"]);
  const double bound = ModulusClipBound(moduli);
  json points = json::array();
  for (const json& c : cases) {
    const json& es = c["modulus"];
    for (std::size_t i = 0; i < es.size(); ++i) {
      if (es[i].is_number() && std::fabs(es[i].get<double>()) > bound) {
        points.push_back({c["case"], c["x"][i], es[i]});
      }
    }
  }
  if (points.empty()) return nullptr;
  return {{"bound", bound}, {"points", points}};
}

// The axes of the response charts of these cases: the quantities whose value axis starts at
// zero, and the clipping of the soil modulus.
json AxesOf(const json& cases) {
  bool stiffnessPositive = true;
  for (const json& c : cases) {
    for (const json& v : c["stiffness"]) stiffnessPositive = stiffnessPositive && v >= 0.0;
  }
  json fromZero = json::array();
  if (stiffnessPositive) fromZero.push_back("stiffness");
  return {{"fromZero", fromZero}, {"modulusClip", ModulusClipOf(cases)}};
}

// The node of the largest magnitude of `v` (the first of equals), as the report finds it.
std::size_t LargestAt(const std::vector<double>& v) {
  std::size_t at = 0;
  for (std::size_t i = 1; i < v.size(); ++i) {
    if (std::fabs(v[i]) > std::fabs(v[at])) at = i;
  }
  return at;
}

json CaseJson(const CaseNodes& c) {
  json j = {{"case", c.loadCase},
            {"lrfd", c.lrfd},
            {"x", c.x},
            {"y", c.y},
            {"slope", nullptr},
            {"moment", c.moment},
            {"shear", c.shear},
            {"reaction", c.soilReaction},
            {"modulus", nullptr},
            {"stiffness", c.bendingStiffness}};
  if (!c.studyLength.empty()) {
    j["study"] = {{"length", c.studyLength},
                  {"deflection", c.studyDeflection},
                  {"maxMoment", c.studyMaxMoment},
                  {"maxShear", c.studyMaxShear}};
  }
  return j;
}

// One row per load case of Line 13, with what the nodal results of the case add: the depths of
// the largest moment and shear.
json SummaryJson(const PlotData& d) {
  json rows = json::array();
  for (std::size_t i = 0; i < d.summary.size(); ++i) {
    const CaseSummary& s = d.summary[i];
    const int number = static_cast<int>(i) + 1;
    json row = {{"case", number},
                {"headShear", s.headShear},
                {"headDeflection", s.headDeflection},
                {"headRotation", s.headRotation},
                {"maxMoment", s.maxMoment},
                {"maxShear", s.maxShear},
                {"reported", false}};
    for (const CaseNodes& c : d.cases) {
      if (c.loadCase != number || c.x.empty()) continue;
      row["reported"] = true;
      row["depthOfMaxMoment"] = c.x[LargestAt(c.moment)];
      row["depthOfMaxShear"] = c.x[LargestAt(c.shear)];
    }
    rows.push_back(row);
  }
  return rows;
}

json BendingJson(const PlotData& d) {
  json tables = json::array();
  for (const BendingTable& t : d.bendingTables) {
    tables.push_back({{"kind", t.kind},
                      {"section", t.section},
                      {"thrust", t.thrust},
                      {"axialThrust", t.axialThrust},
                      {"capacity", t.nominalMomentCapacity},
                      {"moment", t.moment},
                      {"stiffness", t.bendingStiffness},
                      {"curvature", t.curvature}});
  }
  return tables;
}

json SpecialJson(const PlotData& d) {
  json special = json::object();
  if (!d.stiffness.empty()) {
    json rows = json::array();
    for (const StiffnessPoint& k : d.stiffness) {
      rows.push_back(
          {k.shear, k.moment, k.k22, k.k23, k.k32, k.k33, k.headDeflection, k.headRotation});
    }
    special["stiffness"] = rows;
  }
  if (!d.pushover.empty()) {
    json rows = json::array();
    for (const PushoverStep& s : d.pushover) {
      rows.push_back({s.step, s.boundary, s.headDeflection, s.headMoment, s.maxMoment, s.shear,
                      s.depthOfMaxMoment, s.depthOfMaxShear});
    }
    special["pushover"] = {{"freeSteps", d.pushoverFreeSteps},
                           {"fixedSteps", d.pushoverFixedSteps},
                           {"boundary", d.pushoverBoundary},
                           {"steps", rows}};
  }
  if (d.hasBuckling) {
    json rows = json::array();
    for (const BucklingPoint& b : d.buckling) {
      rows.push_back({b.axialThrust, b.headDeflection, b.maxMoment, b.maxShear});
    }
    special["buckling"] = {{"capacity", d.bucklingCapacity},
                           {"slope", d.bucklingSlope},
                           {"intercept", d.bucklingIntercept},
                           {"points", rows}};
  }
  return special;
}

std::string EscapeHtml(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// The closing line of the run, as the runtime message file words it.
std::string ResultLine(int result) {
  using Kind = ResultMeaning::Kind;
  switch (DecodeResult(result).kind) {
    case Kind::NormalEnd:
      return "The analysis ended normally.";
    case Kind::Warnings:
      return "The analysis ended with one or more warning messages. See the output report file "
             "for more details.";
    case Kind::InputError:
    case Kind::RuntimeError:
      return "The analysis ended with " + ResultText(result) + ".";
    case Kind::CallerRefused:
    case Kind::InternalError:
      break;
  }
  return "The analysis ended with an internal error (result " + std::to_string(result) + ").";
}

json RunJson(const json& r) {
  if (!r.is_object() || !r.contains("status") || !r["status"].is_object() ||
      !r["status"].contains("result") || !r.contains("cases") || !r["cases"].is_array()) {
    throw std::runtime_error("the file is not the results of a run (no status or cases)");
  }
  const json& status = r["status"];
  const int result = status["result"].get<int>();
  json cases = json::array();
  for (const json& c : r["cases"]) {
    cases.push_back({{"number", c.value("number", 0)},
                     {"attempted", c.value("attempted", false)},
                     {"converged", c.value("converged", false)},
                     {"iterations", c.value("iterations", 0)}});
  }
  json warnings = json::array();
  for (const json& w : status.value("warnings", json::array())) {
    warnings.push_back({{"number", w.value("number", 0)},
                        {"count", w.value("count", 1)},
                        {"text", w.value("text", "")}});
  }
  json error = nullptr;
  if (status.contains("error") && status["error"].is_object()) {
    const json& e = status["error"];
    error = {{"code", e.value("code", "")},
             {"number", e.value("number", 0)},
             {"text", e.value("text", "")}};
  }
  return {{"result", result}, {"resultLine", ResultLine(result)},
          {"error", error},   {"warnings", warnings},
          {"cases", cases},   {"lrfd", r.value("lrfd", json())}};
}

// The results of a run, parsed; *run receives what the page shows of the run.
json ResultsOfText(const std::string& text, json* run) {
  json parsed;
  try {
    parsed = json::parse(text);
  } catch (const json::exception& e) {
    throw std::runtime_error(std::string("the results are not JSON: ") + e.what());
  }
  try {
    *run = RunJson(parsed);
  } catch (const json::exception& e) {
    throw std::runtime_error(std::string("the results are not those of a run: ") + e.what());
  }
  return parsed;
}

}  // namespace

std::string PageRunJson(const std::string& results) {
  json run;
  ResultsOfText(results, &run);
  return run.dump();
}

std::string PageDataJson(const PlotData& d, const std::string& title, const ProblemSketch* problem,
                         const std::string* results) {
  json run;
  const json parsed = results != nullptr ? ResultsOfText(*results, &run) : json::object();
  // The slope and the soil modulus of each case are the engine's own, from its results; a page
  // drawn from a plot file alone derives them from the nodal deflections and reactions.
  const json resultCases = parsed.value("cases", json::array());
  bool responsesFromResults = results != nullptr;
  json cases = json::array();
  for (const CaseNodes& c : d.cases) {
    if (c.x.empty()) continue;
    json one = CaseJson(c);
    const json* profile = nullptr;
    for (const json& r : resultCases) {
      if (r.value("number", 0) == c.loadCase && r.contains("profile")) profile = &r["profile"];
    }
    if (profile != nullptr && (*profile)["slope"].size() == c.x.size()) {
      one["slope"] = (*profile)["slope"];
      one["modulus"] = (*profile)["Es"];
    } else {
      one["slope"] = SlopeOf(c.x, c.y);
      one["modulus"] = SoilModulusOf(c.y, c.soilReaction);
      responsesFromResults = false;
    }
    cases.push_back(std::move(one));
  }
  // The axes of each case's charts, and of the charts of all cases together.
  for (json& c : cases) c["axes"] = AxesOf(json::array({c}));
  const json allCasesAxes = AxesOf(cases);
  json curves = json::array();
  for (const PyCurve& c : d.pyCurves) {
    curves.push_back({{"number", c.number},
                      {"depth", c.depth},
                      {"criterion", c.criterion},
                      {"y", c.y},
                      {"p", c.p}});
  }
  json sketch = nullptr;
  if (problem != nullptr && problem->ok) {
    json layers = json::array(), sections = json::array();
    for (const LayerSketch& l : problem->layers) {
      layers.push_back({{"type", l.type}, {"top", l.top}, {"bottom", l.bottom}});
    }
    for (const SectionSketch& s : problem->sections) {
      sections.push_back(
          {{"kind", s.kind}, {"name", s.name}, {"top", s.top}, {"bottom", s.bottom}});
    }
    sketch = {{"title", problem->title},
              {"pileLength", problem->pileLength},
              {"layers", layers},
              {"sections", sections}};
  }
  const json page = {{"title", title},
                     {"problem", sketch},
                     {"analysisType", d.analysisType},
                     {"units", UnitsOf(d.units)},
                     {"sectionCount", d.sectionCount},
                     {"thrustLine", d.thrustLine},
                     {"loadCount", d.loadCount},
                     {"nodeCount", d.nodeCount},
                     {"complete", d.complete},
                     {"bending", BendingJson(d)},
                     {"pyCurves", curves},
                     {"cases", cases},
                     {"allCasesAxes", allCasesAxes},
                     {"summary", SummaryJson(d)},
                     {"special", SpecialJson(d)},
                     {"run", run},
                     {"responsesFromResults", responsesFromResults}};
  // The text sits inside a script element, which "</script" would end early and "<!--" would
  // confuse: no "<" is written as itself (outside strings JSON has none).
  const std::string text = page.dump();
  std::string safe;
  safe.reserve(text.size());
  for (char c : text) {
    if (c == '<') {
      safe += "\\u003c";
    } else {
      safe += c;
    }
  }
  return safe;
}

std::string WritePage(const PlotData& data, const std::string& title, const ProblemSketch* problem,
                      const std::string* results) {
  std::string page;
  page += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
  page += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
  page += "<title>Quorv: " + EscapeHtml(title) + "</title>\n";
  page += "<style>\n";
  page += assets::kChartLibraryCss;
  page += "\n</style>\n<style>\n";
  page += assets::kPageCss;
  page += "\n</style>\n</head>\n<body>\n";
  page += "<noscript>This report draws its charts with JavaScript; please enable it.</noscript>\n";
  page += "<div id=\"report\"></div>\n";
  page += "<script type=\"application/json\" id=\"" + std::string(kDataElementId) + "\">";
  page += PageDataJson(data, title, problem, results);
  page += "</script>\n<script>\n";
  page += assets::kChartLibraryJs;
  page += "\n</script>\n<script>\n";
  page += assets::kPageJs;
  page += "\n</script>\n</body>\n</html>\n";
  return page;
}

}  // namespace quorv::html
