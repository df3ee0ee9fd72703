// The problem sketch: soil layers and sections read from an input file and brought to the
// computation units the plot file uses; an input the reader refuses gives none.
#include "html/problem_sketch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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

}  // namespace
}  // namespace quorv::html
