// quorv run --json: STEM.json holds the results of the very run whose files it sits beside (the
// same numbers as an API call, the error of a failed run); a JSON problem's results go beside it,
// and no input is ever replaced.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "quorv/quorv.h"
#include "support/test_folder.h"

namespace quorv::api {
namespace {

namespace fs = std::filesystem;
using testing::FileText;

class RunJson : public testing::TestFolder {
 protected:
  RunJson() : TestFolder("quorv_json") {}

  // Runs `quorv run NAME --json --quiet` in the test's folder; returns the exit status.
  int Run(const std::string& name) { return Quorv("run '" + name + "' --json --quiet").exitCode; }
};

TEST_F(RunJson, HoldsTheNumbersOfAnApiCallOnTheSameInput) {
  const fs::path example = fs::path(QUORV_SOURCE_DIR) / "examples/embedment_length_usc.inp";
  fs::copy_file(example, dir_ / "pile.inp");
  ASSERT_EQ(Run("pile.inp"), 0);
  const nlohmann::json j = nlohmann::json::parse(FileText(dir_ / "pile.json"));
  const Results api = Analyse(Problem::FromPath(example.string()));
  // The same text apart from the engine's view of where the input lives: nothing in the
  // results depends on it, so the whole JSON text is equal.
  EXPECT_EQ(j.dump(), nlohmann::json::parse(ToJson(api)).dump());
  ASSERT_FALSE(api.cases.empty());
  EXPECT_EQ(j["cases"][0]["head_deflection"].get<double>(), api.cases[0].headDeflection);
}

TEST_F(RunJson, AnInputErrorIsInTheStatus) {
  std::ofstream(dir_ / "bad.inp") << "NOTQUORV\n";
  EXPECT_EQ(Run("bad.inp"), 1);
  const nlohmann::json j = nlohmann::json::parse(FileText(dir_ / "bad.json"));
  EXPECT_EQ(j["status"]["result"].get<int>(), 193);
  EXPECT_FALSE(j["status"]["ok"].get<bool>());
  EXPECT_EQ(j["status"]["error"]["number"].get<int>(), 93);
  EXPECT_EQ(j["status"]["error"]["code"].get<std::string>(), "INP00093");
  EXPECT_NE(j["status"]["error"]["text"].get<std::string>().find("signature QUORVP9"),
            std::string::npos);
}

TEST_F(RunJson, AJsonProblemKeepsItsFileAndGetsItsResultsBeside) {
  const fs::path example = fs::path(QUORV_SOURCE_DIR) / "examples/drilled_shaft_usc.inp";
  const std::string convert = "cd '" + dir_.string() + "' && " + QUORV_CLI_PATH + " convert '" +
                              example.string() + "' --to json -o model.json";
  ASSERT_EQ(std::system(convert.c_str()), 0);
  const std::string problem = FileText(dir_ / "model.json");
  EXPECT_EQ(Run("model.json"), 0);
  EXPECT_EQ(FileText(dir_ / "model.json"), problem);
  const nlohmann::json j = nlohmann::json::parse(FileText(dir_ / "model.results.json"));
  const Results api = Analyse(Problem::FromPath(example.string()));
  EXPECT_EQ(j.dump(), nlohmann::json::parse(ToJson(api)).dump());
}

}  // namespace
}  // namespace quorv::api
