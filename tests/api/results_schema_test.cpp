// The results JSON against the schema made from the same description (`quorv schema results`):
// a record with every optional part present (an error and warnings, a length study, the special
// analyses, LRFD verdicts, an unknown equivalent depth) and one with none validate, and a value
// outside what the schema allows is refused. Validated with python3-jsonschema where the test
// machine has it (the examples' results are validated by results_json.examples); skipped
// otherwise.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "api/results_json.h"
#include "quorv/quorv.h"
#include "support/test_folder.h"

namespace quorv::api {
namespace {

// Results that hold one of everything ToJson writes only when it is there.
Results EveryPart() {
  Results r;
  r.engineVersion = "test";
  r.title = "every part\nsecond title line \xff";  // not UTF-8: written with U+FFFD
  r.pileLength = 600.0;
  r.sections = {{1, "drilled_shaft", 0.0, 240.0}, {2, "elastic", 240.0, 600.0}};
  r.status.result = 218;
  r.status.error = Message{Message::Kind::RuntimeError, 18, "RUN00018", 1, "Runtime Error\ntext"};
  r.status.warnings = {{Message::Kind::Warning, 580, "", 2, "an unknown option line"}};
  r.options = {1, 3, true, true, 100, 100, 1e-5, 100.0, true, true, true, false};
  r.units = {"US customary", "in",   "lbs",     "in-lb",   "lb/in", "lb/in2",
             "lb-in2",       "kips", "in-kips", "kip-in2", "rad/in"};
  LoadCaseResult c;
  c.number = 1;
  c.attempted = c.converged = true;
  c.iterations = 7;
  c.loadType = 1;
  c.condition1 = 1000.0;
  c.headDeflection = 0.25;
  c.profile = {{0, 6, 12},    {0.25, 0.1, 0}, {-0.01, -0.005, 0}, {0, 10, 0},
               {1000, 5, -1}, {0, 20, 1},     {0, 3, 9},          {1e9, 1e9, 1e9}};
  c.lengthStudyRun = true;
  c.lengthStudy = {{600.0, 0.25, 1e5, 1e3}, {480.0, 0.3, 1.1e5, 1.1e3}};
  r.cases = {c, LoadCaseResult{}};  // the second not reached
  r.pyCurves = {{1, 12.0, "API Sand", {0, 0.1}, {0, 50}}, {2, 24.0, "", {}, {}}};
  MomentCurvatureTable t;
  t.section = t.thrustLevel = 1;
  t.moment = {0, 100};
  t.EI = {1e6, 9e5};
  t.curvature = {0, 1e-4};
  t.factored = {{0.65, 10.0, 65.0, 8e5}, {0.75, 12.0, 75.0, 7e5}};
  r.sectionTables = {t};
  r.layers = {{1, "API Sand", 0, 120, std::numeric_limits<double>::quiet_NaN(), 0, 0},
              {2, "SoftClay", 120, 600, 150.0, 1e4, 2e4}};
  SpecialAnalyses& s = r.special;
  s.stiffnessMatrixComputed = s.pushoverComputed = s.bucklingComputed = true;
  s.stiffnessMatrix = {{100, 200, 1e4, 2e4, 3e4, 4e4, 0.01, 0.001}};
  s.pushover = {{1, 0.1, 0, 500, 50, 60, 0}, {2, 0.1, -300, -300, 50, 0, 0}};
  s.bucklingCapacity = 1e6;
  s.bucklingFitSlope = 1e-6;
  s.bucklingFitIntercept = 0.1;
  s.buckling = {{1e5, 0.3, 2e5, 2e3}};
  LrfdResults& l = r.lrfd;
  l.evaluated = true;
  l.failedVerdicts = l.failedCombinations = 1;
  l.summary = "1 of 1 combinations failed";
  l.greatestMoment = l.greatestShear = {1, 1};
  l.shearCapacityComputed = true;
  LrfdActionResult moment{"finite", 0.9, 1e6, 1.2e6, 3, 12.0, 1.2, "FAIL"};
  LrfdActionResult shear{"infinite", 0.0, 0.0, 1e3, 1, 0.0, 0.0, "N/A"};
  l.combinations = {{1, "Strength I", 1e3, 0, 0, 0.25, -0.01, false, {{1, moment, shear}}}};
  return r;
}

// Results of a problem refused before the run: its error and nothing else, not even units.
Results Refused() {
  const Results r = Analyse(Problem::FromJson(R"({"schema_version": 1, "title": 3})"));
  EXPECT_EQ(r.status.result, kProblemNotRead);
  return r;
}

class ResultsSchemaTest : public testing::TestFolder {
 protected:
  ResultsSchemaTest() : TestFolder("quorv_results_schema") {}
};

TEST_F(ResultsSchemaTest, ResultsOfEveryPartValidateAndFaultsAreRefused) {
  const std::string python = QUORV_PYTHON;
  if (std::system((python + " -c 'import jsonschema' 2>/dev/null").c_str()) != 0) {
    GTEST_SKIP() << python << " has no jsonschema (python3-jsonschema)";
  }
  struct Case {
    const char* name;
    std::function<void(Results&)> change;  // of EveryPart()
    bool valid;
  };
  const Case kCases[] = {
      {"every_part", [](Results&) {}, true},
      {"refused_problem", [](Results& r) { r = Refused(); }, true},
      {"a_warning_only",
       [](Results& r) {
         r.status = {-580, std::nullopt, r.status.warnings};
       },
       true},
      {"lrfd_verdict_in_other_words",
       [](Results& r) { r.lrfd.combinations[0].sections[0].moment.verdict = "PASS"; }, false},
      {"unknown_deflection",
       [](Results& r) { r.cases[0].headDeflection = std::numeric_limits<double>::quiet_NaN(); },
       false},
      {"unknown_unit_system", [](Results& r) { r.units.system = "imperial"; }, false},
      {"pushover_of_a_third_head_condition",
       [](Results& r) { r.special.pushover[0].boundaryCondition = 3; }, false},
  };
  Write("schema.json", ResultsSchema().dump(2));
  std::string files;
  for (const Case& c : kCases) {
    Results r = EveryPart();
    c.change(r);
    Write(std::string(c.name) + ".json", ToJson(r));
    files += " " + std::string(c.name) + ".json";
  }
  Write("validate.py",
        "import json, sys, jsonschema\n"
        "schema = json.load(open(sys.argv[1]))\n"
        "jsonschema.Draft202012Validator.check_schema(schema)\n"
        "validator = jsonschema.Draft202012Validator(schema)\n"
        "for path in sys.argv[2:]:\n"
        "    with open(path, encoding='utf-8') as f:\n"
        "        errors = list(validator.iter_errors(json.load(f)))\n"
        "    print(path[:-5], len(errors),\n"
        "          errors[0].json_path + ': ' + errors[0].message if errors "
        "else '')\n");
  const std::string command = "cd '" + dir_.string() + "' && " + python +
                              " validate.py schema.json" + files + " > out.txt 2> err.txt";
  ASSERT_EQ(std::system(command.c_str()), 0) << testing::FileText(dir_ / "err.txt");
  std::map<std::string, std::string> verdicts;  // name -> "0 " or "N first error"
  std::istringstream lines(testing::FileText(dir_ / "out.txt"));
  for (std::string line; std::getline(lines, line);) {
    verdicts[line.substr(0, line.find(' '))] = line.substr(line.find(' ') + 1);
  }
  for (const Case& c : kCases) {
    ASSERT_TRUE(verdicts.count(c.name)) << c.name;
    const std::string& verdict = verdicts[c.name];
    EXPECT_EQ(c.valid, verdict.rfind("0 ", 0) == 0) << c.name << ": " << verdict;
  }
}

}  // namespace
}  // namespace quorv::api
