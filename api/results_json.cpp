// Results as JSON, in the layout docs/results.schema.json describes. Numbers are written so
// that they read back to the same double; a value that is not a number is written as null.
#include <nlohmann/json.hpp>

#include "quorv/quorv.h"

namespace quorv::api {
namespace {

using Json = nlohmann::ordered_json;

std::string_view KindName(Message::Kind kind) {
  switch (kind) {
    case Message::Kind::InputError:
      return "input error";
    case Message::Kind::RuntimeError:
      return "runtime error";
    case Message::Kind::InternalError:
      return "internal error";
    case Message::Kind::Warning:
      return "warning";
  }
  return "";
}

Json StatusJson(const Status& s) {
  Json j;
  j["result"] = s.result;
  j["ok"] = s.ok();
  if (s.error) {
    j["error"] = {{"kind", KindName(s.error->kind)},
                  {"number", s.error->number},
                  {"code", s.error->code},
                  {"text", s.error->text}};
  } else {
    j["error"] = nullptr;
  }
  j["warnings"] = Json::array();
  for (const Message& w : s.warnings) {
    j["warnings"].push_back({{"number", w.number}, {"count", w.count}, {"text", w.text}});
  }
  return j;
}

Json OptionsJson(const RunOptions& o) {
  return {{"unit_system", o.unitSystem},
          {"analysis_type", o.analysisType},
          {"use_lrfd", o.useLrfd},
          {"cyclic_loading", o.cyclicLoading},
          {"pile_increments", o.pileIncrements},
          {"iterations_limit", o.iterationsLimit},
          {"convergence_tolerance", o.convergenceTolerance},
          {"max_deflection_limit", o.maxDeflectionLimit},
          {"compute_stiffness_matrix", o.computeStiffnessMatrix},
          {"compute_pushover", o.computePushover},
          {"compute_buckling", o.computeBuckling},
          {"decimal_comma", o.decimalComma}};
}

Json UnitsJson(const Units& u) {
  return {{"system", u.system},
          {"length", u.length},
          {"force", u.force},
          {"moment", u.moment},
          {"force_per_length", u.forcePerLength},
          {"stress", u.stress},
          {"bending_stiffness", u.bendingStiffness},
          {"section_force", u.sectionForce},
          {"section_moment", u.sectionMoment},
          {"section_bending_stiffness", u.sectionBendingStiffness},
          {"curvature", u.curvature}};
}

Json CaseJson(const LoadCaseResult& c) {
  Json j = {{"number", c.number},
            {"attempted", c.attempted},
            {"converged", c.converged},
            {"iterations", c.iterations},
            {"load_type", c.loadType},
            {"condition1", c.condition1},
            {"condition2", c.condition2},
            {"axial_thrust", c.axialThrust},
            {"head_shear", c.headShear},
            {"head_moment", c.headMoment},
            {"head_deflection", c.headDeflection},
            {"head_rotation", c.headRotation},
            {"max_moment", c.maxMoment},
            {"depth_of_max_moment", c.depthOfMaxMoment},
            {"max_shear", c.maxShear},
            {"depth_of_max_shear", c.depthOfMaxShear},
            {"equilibrium_within_limit", c.equilibriumWithinLimit}};
  const NodalProfile& p = c.profile;
  j["profile"] = {{"depth", p.depth}, {"y", p.y}, {"slope", p.slope}, {"moment", p.moment},
                  {"shear", p.shear}, {"p", p.p}, {"Es", p.Es},       {"EI", p.EI}};
  if (c.lengthStudyRun) {
    Json points = Json::array();
    for (const LengthStudyPoint& q : c.lengthStudy) {
      points.push_back({{"pile_length", q.pileLength},
                        {"head_deflection", q.headDeflection},
                        {"max_moment", q.maxMoment},
                        {"max_shear", q.maxShear}});
    }
    j["length_study"] = points;
  } else {
    j["length_study"] = nullptr;
  }
  return j;
}

Json SpecialJson(const SpecialAnalyses& s) {
  Json j;
  if (s.stiffnessMatrixComputed) {
    Json rows = Json::array();
    for (const StiffnessMatrixRow& r : s.stiffnessMatrix) {
      rows.push_back({{"shear", r.shear},
                      {"moment", r.moment},
                      {"K22", r.K22},
                      {"K23", r.K23},
                      {"K32", r.K32},
                      {"K33", r.K33},
                      {"deflection", r.deflection},
                      {"rotation", r.rotation}});
    }
    j["stiffness_matrix"] = rows;
  } else {
    j["stiffness_matrix"] = nullptr;
  }
  if (s.pushoverComputed) {
    Json steps = Json::array();
    for (const PushoverStepResult& p : s.pushover) {
      steps.push_back({{"boundary_condition", p.boundaryCondition},
                       {"head_deflection", p.headDeflection},
                       {"head_moment", p.headMoment},
                       {"max_moment", p.maxMoment},
                       {"shear", p.shear},
                       {"depth_of_max_moment", p.depthOfMaxMoment},
                       {"depth_of_max_shear", p.depthOfMaxShear}});
    }
    j["pushover"] = steps;
  } else {
    j["pushover"] = nullptr;
  }
  if (s.bucklingComputed) {
    Json points = Json::array();
    for (const BucklingPoint& b : s.buckling) {
      points.push_back({{"axial_thrust", b.axialThrust},
                        {"head_deflection", b.headDeflection},
                        {"max_moment", b.maxMoment},
                        {"max_shear", b.maxShear}});
    }
    j["buckling"] = {{"capacity", s.bucklingCapacity},
                     {"fit_slope", s.bucklingFitSlope},
                     {"fit_intercept", s.bucklingFitIntercept},
                     {"points", points}};
  } else {
    j["buckling"] = nullptr;
  }
  return j;
}

Json LrfdActionJson(const LrfdActionResult& a) {
  return {{"capacity", a.capacity},
          {"resistance_factor", a.resistanceFactor},
          {"factored_capacity", a.factoredCapacity},
          {"developed", a.developed},
          {"node", a.node},
          {"depth", a.depth},
          {"fraction", a.fraction},
          {"verdict", a.verdict}};
}

Json LrfdJson(const LrfdResults& l) {
  if (!l.evaluated) return nullptr;
  Json combinations = Json::array();
  for (const LrfdCombinationResult& c : l.combinations) {
    Json sections = Json::array();
    for (const LrfdSectionResult& s : c.sections) {
      sections.push_back({{"section", s.section},
                          {"moment", LrfdActionJson(s.moment)},
                          {"shear", LrfdActionJson(s.shear)}});
    }
    combinations.push_back({{"number", c.number},
                            {"name", c.name},
                            {"factored_shear", c.factoredShear},
                            {"factored_moment", c.factoredMoment},
                            {"factored_axial", c.factoredAxial},
                            {"head_deflection", c.headDeflection},
                            {"head_rotation", c.headRotation},
                            {"passed", c.passed},
                            {"sections", sections}});
  }
  auto pair = [](const LrfdPairResult& p) {
    return Json{{"combination", p.combination}, {"section", p.section}};
  };
  return {{"failed_verdicts", l.failedVerdicts},
          {"failed_combinations", l.failedCombinations},
          {"summary", l.summary},
          {"greatest_moment", pair(l.greatestMoment)},
          {"greatest_shear", pair(l.greatestShear)},
          {"shear_capacity_computed", l.shearCapacityComputed},
          {"combinations", combinations}};
}

Json FactoredJson(const std::vector<FactoredMomentCapacity>& factored) {
  Json rows = Json::array();
  for (const FactoredMomentCapacity& f : factored) {
    rows.push_back({{"resistance_factor", f.resistanceFactor},
                    {"axial_thrust", f.axialThrust},
                    {"moment_capacity", f.momentCapacity},
                    {"EI", f.EI}});
  }
  return rows;
}

}  // namespace

std::string ToJson(const Results& r, int indent) {
  Json j;
  j["schema_version"] = r.schemaVersion;
  j["engine_version"] = r.engineVersion;
  j["title"] = r.title;
  j["pile_length"] = r.pileLength;
  j["sections"] = Json::array();
  for (const SectionResult& s : r.sections) {
    j["sections"].push_back(
        {{"section", s.section}, {"kind", s.kind}, {"top", s.top}, {"bottom", s.bottom}});
  }
  j["status"] = StatusJson(r.status);
  j["options"] = OptionsJson(r.options);
  j["units"] = UnitsJson(r.units);
  j["cases"] = Json::array();
  for (const LoadCaseResult& c : r.cases) j["cases"].push_back(CaseJson(c));
  j["py_curves"] = Json::array();
  for (const PyCurveResult& c : r.pyCurves) {
    j["py_curves"].push_back({{"number", c.number},
                              {"depth", c.depth},
                              {"soil_type", c.soilType},
                              {"y", c.y},
                              {"p", c.p}});
  }
  j["section_tables"] = Json::array();
  for (const MomentCurvatureTable& t : r.sectionTables) {
    j["section_tables"].push_back({{"section", t.section},
                                   {"thrust_level", t.thrustLevel},
                                   {"axial_thrust", t.axialThrust},
                                   {"nominal_moment_capacity", t.nominalMomentCapacity},
                                   {"moment", t.moment},
                                   {"EI", t.EI},
                                   {"curvature", t.curvature},
                                   {"factored_capacities", FactoredJson(t.factored)}});
  }
  j["layers"] = Json::array();
  for (const LayerResult& l : r.layers) {
    j["layers"].push_back({{"layer", l.layer},
                           {"soil_type", l.soilType},
                           {"top", l.top},
                           {"bottom", l.bottom},
                           {"equivalent_top", l.equivalentTop},
                           {"F0", l.F0},
                           {"F1", l.F1}});
  }
  j["special_analyses"] = SpecialJson(r.special);
  j["lrfd"] = LrfdJson(r.lrfd);
  // A text that is not valid UTF-8 (a title in another code page) is written with U+FFFD.
  return j.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace quorv::api
