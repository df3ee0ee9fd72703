// The problem sketch: soil layers and sections read from an input file and brought to the
// computation units the plot file uses; an input the reader refuses gives none.
#include "html/problem_sketch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "quorv/quorv.h"

namespace quorv::html {
namespace {

std::string Example(const std::string& name) {
  std::ifstream in(std::filesystem::path(QUORV_SOURCE_DIR) / "examples" / (name + ".inp"),
                   std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The drilled shaft: soft clay from 0 to 20 ft over sand to 70 ft, one 60 ft section; in the
// plot file's inches.
TEST(ProblemSketch, ReadsLayersAndSectionsInComputationUnits) {
  const ProblemSketch s = ReadProblemSketch(Example("drilled_shaft_usc"));
  ASSERT_TRUE(s.ok);
  ASSERT_EQ(s.layers.size(), 2u);
  EXPECT_EQ(s.layers[0].type, "SoftClay");
  EXPECT_EQ(s.layers[0].top, 0.0);
  EXPECT_EQ(s.layers[0].bottom, 240.0);
  EXPECT_EQ(s.layers[1].type, "Sand");
  EXPECT_EQ(s.layers[1].top, 240.0);
  EXPECT_EQ(s.layers[1].bottom, 840.0);
  ASSERT_EQ(s.sections.size(), 1u);
  EXPECT_EQ(s.sections[0].name, "drilled shaft");
  EXPECT_EQ(s.sections[0].top, 0.0);
  EXPECT_EQ(s.sections[0].bottom, 720.0);
  EXPECT_EQ(s.pileLength, 720.0);
  ASSERT_FALSE(s.title.empty());
  EXPECT_EQ(s.title[0], "36-inch drilled shaft in soft clay over dense sand");
}

TEST(ProblemSketch, GivesNothingForAnInputTheReaderRefuses) {
  const std::string good = Example("drilled_shaft_usc");
  const std::string cases[] = {
      "",                                                     // empty
      "NOTQUORV\n" + good.substr(good.find('\n') + 1),        // wrong signature
      good.substr(0, good.find("SOIL LAYERS") + 14),          // cut inside a block
      "QUORVP9\nTITLE\nt\nOPTIONS\nUnits SI\nNOSUCHBLOCK\n",  // a line no block knows
  };
  for (const std::string& text : cases) {
    EXPECT_FALSE(ReadProblemSketch(text).ok) << text.substr(0, 40);
  }
}

// The run's results hold what the reader read: every example's sketch from its results is the
// sketch of its input file (for a JSON problem, which the input reader cannot read, it is the
// only one).
TEST(ProblemSketch, FromTheResultsIsTheSketchOfTheInputFile) {
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(QUORV_SOURCE_DIR) / "examples")) {
    if (entry.path().extension() != ".inp") continue;
    const std::string name = entry.path().stem().string();
    SCOPED_TRACE(name);
    const ProblemSketch fromInput = ReadProblemSketch(Example(name));
    const api::Results results = api::Analyse(api::Problem::FromPath(entry.path().string()));
    const ProblemSketch fromResults = SketchOfResults(api::ToJson(results));
    ASSERT_TRUE(fromInput.ok);
    if (results.sections.empty()) {  // a run without a pile analysis
      EXPECT_FALSE(fromResults.ok);
      continue;
    }
    ASSERT_TRUE(fromResults.ok);
    EXPECT_EQ(fromResults.pileLength, fromInput.pileLength);
    ASSERT_EQ(fromResults.title.size(), fromInput.title.size());
    for (std::size_t k = 0; k < fromInput.title.size(); ++k) {
      const std::string& line = fromInput.title[k];
      EXPECT_EQ(fromResults.title[k], line.substr(0, line.find_last_not_of(' ') + 1));
    }
    ASSERT_EQ(fromResults.sections.size(), fromInput.sections.size());
    for (std::size_t k = 0; k < fromInput.sections.size(); ++k) {
      EXPECT_EQ(fromResults.sections[k].kind, fromInput.sections[k].kind);
      EXPECT_EQ(fromResults.sections[k].name, fromInput.sections[k].name);
      EXPECT_EQ(fromResults.sections[k].top, fromInput.sections[k].top);
      EXPECT_EQ(fromResults.sections[k].bottom, fromInput.sections[k].bottom);
    }
    if (results.layers.empty()) continue;  // a bending-properties run has no soil profile
    ASSERT_EQ(fromResults.layers.size(), fromInput.layers.size());
    for (std::size_t k = 0; k < fromInput.layers.size(); ++k) {
      EXPECT_EQ(fromResults.layers[k].type, fromInput.layers[k].type);
      EXPECT_EQ(fromResults.layers[k].top, fromInput.layers[k].top);
      EXPECT_EQ(fromResults.layers[k].bottom, fromInput.layers[k].bottom);
    }
  }
}

}  // namespace
}  // namespace quorv::html
