// Input the reader takes otherwise than it is written: values left over on a line, yes/no fields
// holding other values, soil layers re-topped (warnings); layers with a negative thickness and
// user p-y points out of order (input errors).
#include <gtest/gtest.h>

#include <string>

#include "read_harness.h"

namespace quorv {
namespace {

using testing::Options;
using testing::ReadInput;

int Tally(const ReadInput& r, int kind) { return r.run->status.warnings.tally(kind); }

// The whole file after the signature: SI options, a soil profile and one load line.
std::string LoadingInput(const std::string& loadLine) {
  return Options("SI") + "SOIL LAYERS\n1\n16 0 35\n10 20000\n10 20000\nLOADING\n1\n" + loadLine +
         "\nEND\n";
}

// A decimal comma splits the moment 20000,5 in two: the moment is read as 5, the thrust as 0,
// the top-y flag as 150000 (a length study) and the last 1 is left over. Reading goes on as the
// format says, but both faults are reported, quoting the line.
TEST(ReadOtherwise, DecimalCommaInALoadLineIsReported) {
  ReadInput r(LoadingInput("1 1 20000,5 0 150000 1"));
  ASSERT_TRUE(r.ok) << r.both();
  const LoadCase& c = r.problem().loadCases(1);
  EXPECT_DOUBLE_EQ(20000.0, c.condition1);
  EXPECT_DOUBLE_EQ(5.0, c.condition2);
  EXPECT_DOUBLE_EQ(0.0, c.axialThrust);
  EXPECT_TRUE(c.computeTopYvsLength);
  EXPECT_EQ(1, Tally(r, kWarnLeftoverValues));
  EXPECT_EQ(1, Tally(r, kWarnYesNoValue));
  const std::string leftover =
      "\n**** Warning - Possible Input Data Error ****\n\n"
      "Line 11 of the input data file (LOADING block) holds more values than are read from it:\n"
      "          1 1 20000,5 0 150000 1\n"
      "          Values read:    1 1 20000 5 0 150000\n"
      "          Values ignored: 1\n"
      "Values are separated by blanks or a comma: a decimal comma splits a number in two\n"
      "and moves every later value of the line. Write decimals with a point.\n\n";
  const std::string yesNo =
      "\n**** Warning - Possible Input Data Error ****\n\n"
      "Line 11 of the input data file (LOADING block) gives the value 150000 for the\n"
      "          top-y flag of load case 1 (0 = compute top y vs. pile length, 1 = do not):\n"
      "          1 1 20000,5 0 150000 1\n"
      "          It was taken as yes: the pile-head deflection is computed against the pile "
      "length.\n"
      "The field holds 0 or 1; enter one of them.\n\n";
  for (const std::string* file : {&r.report(), &r.messages()}) {
    EXPECT_NE(std::string::npos, file->find(leftover)) << *file;
    EXPECT_NE(std::string::npos, file->find(yesNo)) << *file;
  }
}

// Only values a line really loses are reported: a line that holds exactly its values, or values
// that run on over the next line, reads quietly; any line of any block that holds more warns.
TEST(ReadOtherwise, LeftoverValuesWarnOnlyWhereValuesAreIgnored) {
  struct Case {
    std::string body;
    int leftovers;
    const char* ignored;  // the "Values ignored" text, when one is expected
  };
  const std::string soil = "SOIL LAYERS\n1\n16 0 35\n10 20000\n10 20000\n";
  const Case cases[] = {
      {LoadingInput("1 1 20000 0 150000 1"), 0, ""},
      {LoadingInput("1 1 20000\n0 150000 1"), 0, ""},  // values continue on the next line
      {LoadingInput("1,1,20000,0,150000,1"), 0, ""},   // commas as separators
      {LoadingInput("1 1 20000 0 150000 1 0 0"), 1, "          Values ignored: 0 0\n"},
      // A layer line, a property line and a count line of their own blocks.
      {Options("SI") + "SOIL LAYERS\n1\n16 0 35 40\n10 20000\n10 20000\nEND\n", 1,
       "          Values ignored: 40\n"},
      {Options("SI") + "SOIL LAYERS\n1\n16 0 35\n10 20000,5\n10 20000\nEND\n", 1,
       "          Values ignored: 5\n"},
      {Options("SI") + soil + "LOADING\n1 2\n1 1 300 150 500 1\nEND\n", 1,
       "          Values ignored: 2\n"},
      // Values of an option's value line.
      {Options("SI", "NumberPileIncrements\n100 200\n") + "END\n", 1,
       "          Values ignored: 200\n"},
  };
  for (const Case& c : cases) {
    ReadInput r(c.body);
    ASSERT_TRUE(r.ok) << c.body << r.both();
    EXPECT_EQ(c.leftovers, Tally(r, kWarnLeftoverValues)) << c.body;
    if (c.leftovers > 0) {
      EXPECT_NE(std::string::npos, r.messages().find(c.ignored)) << r.messages();
    }
  }
}

// The top-y flag: 1 is no study, 0 a study; any other value is taken as a study, with a warning
// that names the field, the value and the meaning taken.
TEST(ReadOtherwise, YesNoFieldWithAnotherValueIsReported) {
  struct Case {
    const char* flag;
    bool study;
    bool warned;
  };
  const Case cases[] = {
      {"1", false, false}, {"0", true, false}, {"2", true, true},
      {"-1", true, true},  {"7", true, true},
  };
  for (const Case& c : cases) {
    ReadInput r(LoadingInput(std::string("1 1 300 150 500 ") + c.flag));
    ASSERT_TRUE(r.ok) << c.flag << r.both();
    EXPECT_EQ(c.study, r.problem().loadCases(1).computeTopYvsLength) << c.flag;
    EXPECT_EQ(c.warned ? 1 : 0, Tally(r, kWarnYesNoValue)) << c.flag;
    if (c.warned) {
      EXPECT_NE(std::string::npos,
                r.messages().find(std::string("(LOADING block) gives the value ") + c.flag +
                                  " for the\n          top-y flag of load case 1"))
          << r.messages();
      EXPECT_NE(std::string::npos, r.messages().find("It was taken as yes:"));
    }
  }
}

std::string Layers(const std::string& units, const std::string& layerLines) {
  return Options(units) + "SOIL LAYERS\n" + layerLines + "END\n";
}

// Each layer begins at the bottom of the layer above. A top that says otherwise (a gap or an
// overlap) is re-topped as before, now with a warning naming the layer, the given and the used
// top; a profile that fits (exactly, as read) reads quietly.
TEST(ReadOtherwise, ReToppedLayersAreReported) {
  struct Case {
    const char* units;
    const char* layers;
    int warnings;
    const char* text;
  };
  const Case cases[] = {
      {"USCS", "2\n1 0 20\n105 800 0.01\n106 900 0.01\n1 20.0 40\n105 800 0.01\n106 900 0.01\n", 0,
       ""},
      // A gap: layer 2 given at 25 ft begins at 20 ft.
      {"USCS", "2\n1 0 20\n105 800 0.01\n106 900 0.01\n1 25 40\n105 800 0.01\n106 900 0.01\n", 1,
       "Line 9 of the input data file (SOIL LAYERS block) gives the top of soil layer 2 at 25 "
       "ft:\n          1 25 40\n          The layer was taken to begin at 20 ft, the bottom of "
       "layer 1.\n"},
      // An overlap, in SI.
      {"SI",
       "3\n1 0 6\n17 40 0.01\n17 40 0.01\n1 6 9\n17 40 0.01\n17 40 0.01\n"
       "1 7.5 12\n17 40 0.01\n17 40 0.01\n",
       1,
       "gives the top of soil layer 3 at 7.5 m:\n          1 7.5 12\n          The layer was taken "
       "to begin at 9 m, the bottom of layer 2.\n"},
  };
  for (const Case& c : cases) {
    ReadInput r(Layers(c.units, c.layers));
    ASSERT_TRUE(r.ok) << c.layers << r.both();
    EXPECT_EQ(c.warnings, Tally(r, kWarnLayerRetopped)) << c.layers;
    if (c.warnings > 0) {
      EXPECT_NE(std::string::npos, r.messages().find(c.text)) << r.messages();
    }
  }
}

// A layer whose bottom lies above its top, or above the bottom of the layer above (where it
// begins), has a negative thickness: an input error naming the layer and its depths, not a
// runtime error about a layer too thin for a node.
TEST(ReadOtherwise, LayerOfNegativeThicknessIsAnInputError) {
  struct Case {
    const char* layers;
    const char* text;
  };
  const Case cases[] = {
      {"2\n1 0 20\n105 800 0.01\n106 900 0.01\n1 30 25\n105 800 0.01\n106 900 0.01\n",
       "**** Input Data Error No. 76 ****\n\n"
       "Problem:  Line 9 of the input data file (SOIL LAYERS block) gives soil layer 2 a bottom "
       "above its top\n          (top 30 ft, bottom 25 ft): the layer has a negative thickness.\n"},
      {"1\n1 10 5\n105 800 0.01\n106 900 0.01\n",
       "gives soil layer 1 a bottom above its top\n          (top 10 ft, bottom 5 ft)"},
      // Given 15 to 18 ft, but layer 1 ends at 20 ft, where layer 2 would begin.
      {"2\n1 0 20\n105 800 0.01\n106 900 0.01\n1 15 18\n105 800 0.01\n106 900 0.01\n",
       "**** Input Data Error No. 76 ****\n\n"
       "Problem:  Line 9 of the input data file (SOIL LAYERS block) gives soil layer 2 a bottom "
       "above the bottom\n          of layer 1 (20 ft), where the layer begins\n"
       "          (top 15 ft, bottom 18 ft): the layer has a negative thickness.\n"},
  };
  for (const Case& c : cases) {
    ReadInput r(Layers("USCS", c.layers));
    EXPECT_FALSE(r.ok) << c.layers;
    EXPECT_EQ(100 + kErrLayerDepths, r.code()) << c.layers;
    EXPECT_NE(std::string::npos, r.report().find(c.text)) << r.report();
    EXPECT_NE(std::string::npos, r.messages().find(c.text)) << r.messages();
  }
}

// User p-y points: p zero or positive, y from zero upwards and rising from point to point. A p
// that falls after its peak (softening) is allowed.
TEST(ReadOtherwise, UserPyPointsAreChecked) {
  struct Case {
    const char* top;     // the top curve's point lines (4 points)
    const char* bottom;  // the bottom curve's (3 points)
    int code;
    const char* text;
  };
  const char* good3 = "0 0\n0.01 20\n0.05 30\n";
  const Case cases[] = {
      {"0 0\n0.01 20\n0.02 30\n0.05 25\n", good3, 0, ""},  // softening after the peak
      {"0 0\n0.01 -8\n0.02 -17\n0.05 -20\n", good3, 177,
       "Problem:  Line 9 of the input data file (SOIL LAYERS block) gives point 2 (y = 0.01, p = "
       "-8)\n          of the user-specified p-y curve at the top of soil layer 1, which has a "
       "negative soil resistance p.\n"},
      {"-0.01 0\n0.01 20\n0.02 30\n0.05 25\n", good3, 177,
       "gives point 1 (y = -0.01, p = 0)\n          of the user-specified p-y curve at the top of "
       "soil layer 1, which has a negative deflection y.\n"},
      {"0 0\n0.02 20\n0.01 30\n0.05 25\n", good3, 177,
       "gives point 3 (y = 0.01, p = 30)\n          of the user-specified p-y curve at the top of "
       "soil layer 1, which has a deflection y not greater than the y of the point before "
       "(0.02).\n"},
      {"0 0\n0.01 20\n0.02 30\n0.05 25\n", "0 0\n0.01 20\n0.01 30\n", 177,
       "Problem:  Line 15 of the input data file (SOIL LAYERS block) gives point 3 (y = 0.01, p = "
       "30)\n          of the user-specified p-y curve at the bottom of soil layer 1, which has a "
       "deflection y not greater than the y of the point before (0.01).\n"},
  };
  for (const Case& c : cases) {
    ReadInput r(Layers("SI", std::string("1\n17 0 10\n8 4\n") + c.top + "9 3\n" + c.bottom));
    EXPECT_EQ(c.code, r.code()) << c.top << c.bottom << r.both();
    if (c.code == 0) continue;
    EXPECT_NE(std::string::npos, r.report().find("**** Input Data Error No. 77 ****\n\n" +
                                                 std::string("Problem:  Line ")))
        << r.report();
    EXPECT_NE(std::string::npos, r.report().find(c.text)) << r.report();
    EXPECT_NE(std::string::npos, r.messages().find(c.text)) << r.messages();
  }
}

}  // namespace
}  // namespace quorv
