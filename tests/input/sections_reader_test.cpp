// The SECTIONS and AXIAL THRUST LOADS blocks: kinds and their lines, SI millimetres, the pile
// length and diameter profile, bars on a circle with their checks, strands, user curves.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "read_harness.h"
#include "section/section.h"

namespace quorv {
namespace {

using testing::Options;
using testing::ReadInput;

// Returns a copy of text with only the first occurrence of from swapped for to. from must occur in
// text: when find gives npos, std::string::replace throws std::out_of_range. Each call in this
// file replaces a run that is unique or first in the section text, such as the bottom outside
// diameter in "914\n914\n19".
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

std::string Num(double v) {
  std::string s = std::to_string(v);
  return s;
}

// Rebar lines of a shaft in the order the reader takes them: the continuation option, the circle
// pattern, 60000, 29000000, the bundle count, bars per bundle, the bar diameter, the fixed area
// 0.79, the cover and the cage offset. In SI input the diameter, area, cover and offset are in
// millimetres, as SiDimensionsArriveInMillimetres shows.
std::string CircleBars(int bundles, int perBundle, double d = 1.0, double cover = 3.0,
                       double offset = 0.0) {
  return "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n" +
         std::to_string(bundles) + "\n" + std::to_string(perBundle) + "\n" + Num(d) + "\n0.79\n" +
         Num(cover) + "\n" + Num(offset) + "\n";
}

// The four concrete lines after a shaft's diameter: f'c 4000, aggregate size 0.75, then the
// default tensile-strength and internal-curve commands. Each of these commands consumes only its
// own line.
const std::string kConcrete =
    "4000\n0.75\nUse default concrete tensile strength\n"
    "Use internal stress-strain curve for concrete\n";

// A round drilled shaft (kind 1), the number n, length and diameter as given.
std::string Shaft(int n, const std::string& length, const std::string& diameter,
                  const std::string& rebar) {
  return std::to_string(n) + "\n1\n" + length + "\n0\n" + diameter + "\n" + kConcrete + rebar;
}

// Steel pipe (kind 4) of 24 diameter, wall 0.5, yield 36000 and modulus 29000000, with no concrete
// or rebar lines. SteelPipeInertiaAndArea derives the inner diameter as 24 - 2 × 0.5 = 23.
std::string Pipe(int n, const std::string& length) {
  return std::to_string(n) + "\n4\n" + length + "\n0\n24\n0.5\n36000\n29000000\n";
}

// The body must start with the section count. Returning the prvalue works only through guaranteed
// copy elision, because ReadInput has a deleted move constructor; returning a named local would
// not compile.
ReadInput Sections(const std::string& units, const std::string& body) {
  return ReadInput(Options(units) + "SECTIONS\n" + body + "END\n");
}

// A square prestressed pile (kind 7) of width w, eight 0.5 in PCI 270 strands auto-positioned
// with `cover` and `pattern`.
std::string SquareStrands(const std::string& w, const std::string& cover, int pattern) {
  // Gives the section number 1 but no count, so callers prefix "1\n". The width w and the cover go
  // into the placement rule: with w 18, cover 3 and 0.5 strands, pattern 1 puts strands at ±(18 -
  // 2(3 + 0.25))/2 = ±5.75.
  return "1\n7\n40\n0\n" + w + "\n0\n6000\n0.75\nUse default concrete tensile strength\n" +
         "Use internal stress-strain curve for concrete\nAutoposition strands\n1\n3\n8\n300000\n" +
         "0.2\n" + cover + "\n" + std::to_string(pattern) + "\n";
}

// The reader keeps the counts, sizes, cover and pattern of bars and strands laid out by rule; a
// run places them when it prepares the section for analysis.
SectionGeometry Placed(const ReadInput& r, int n) {
  // The section's positions are computed here, not at read time, so the reader's SectionGeometry
  // is only available after PrepareSection. The unit system read from OPTIONS picks the units the
  // section is prepared in.
  const ProblemState& p = r.problem();
  return PrepareSection(p.sections(n), SectionUnitsOf(p.options.IUNITS)).geometry;
}

// A run's code is 100 plus an input error number or 200 plus a runtime error number. Input Error
// No. 99 gives 199, and Runtime Error No. 42 gives 242.
TEST(SectionsBlock, ErrorsEndTheReadingWithTheirTexts) {
  struct Case {
    std::string body;
    int code;
    std::string text;
  };
  // Worked limits: 301 bundles exceeds 300, giving 242. Four bars per bundle exceeds 3, giving
  // 243. With diameter 6, bar 1 and cover 3 the circle radius is (6 - 1)/2 - 3 = -0.5, giving 244.
  // The lowercase "use default..." command is not recognised, giving 199, so that command is
  // matched case-sensitively.
  const Case cases[] = {
      {"1\n2\n4\n", 199,
       "SECTION DATA OUT-OF-ORDER\n\nExpecting section number 1, but section number 2 was found\n"
       "\n\n***** Input Error No. 99 *****\n\n\nThe input line was unrecognized or is "
       "out-of-order\n"},
      {"1\n" + Shaft(1, "10", "36", CircleBars(301, 1)), 242,
       "**** Runtime Error No. 42 ****\nProblem:  Number of bar bundles is less than zero or "
       "greater than 300.\nSolution: Correct pile geometry data.\n"},
      {"1\n" + Shaft(1, "10", "36", CircleBars(8, 4)), 243,
       "Problem:  Number of bars per bundle is less than zero or greater than 3."},
      {"1\n" + Shaft(1, "10", "0.5", CircleBars(8, 1)), 239,
       "**** Runtime Error No. 39 ****\nProblem:  Input value for rebar diameter is greater "
       "than pile diameter.\nSolution: Correct the pile geometry data.\n"},
      {"1\n" + Shaft(1, "10", "0", CircleBars(8, 1, 0.0)), 240,
       "Problem:  Input pile diameter is less than zero."},
      {"1\n" + Shaft(1, "10", "36", CircleBars(8, 1, 1.0, 0.0)), 241,
       "Problem:  Clear cover over rebar is less than zero."},
      {"1\n" + Shaft(1, "10", "6", CircleBars(8, 1, 1.0, 3.0)), 244,
       "**** RUNTIME ERROR NO. 44 ****\nProblem:  Computed diameter of rebar circle is less than "
       "or equal to zero.\n"},
      // Strands are checked as they are read, along the faces and on a circle alike.
      {"1\n" + SquareStrands("18", "0", 1), 241,
       "**** Runtime Error No. 41 ****\nProblem:  Clear cover over rebar is less than zero."},
      {"1\n" + SquareStrands("6", "3", 2), 244, "**** RUNTIME ERROR NO. 44 ****"},
      {"1\n" + SquareStrands("18", "0", 0), 241, "Problem:  Clear cover over rebar is less than"},
      {"1\n" + SquareStrands("6", "3", 0), 244, "**** RUNTIME ERROR NO. 44 ****"},
      // 200 bundles of 2 bars: 400 bars, beyond the bar table.
      {"1\n" + Shaft(1, "10", "96", CircleBars(200, 2, 0.5)), 192, "gives 400 bars in a section."},
      {"1\n1\n1\n10\n0\n36\n4000\n0.75\nuse default concrete tensile strength\n", 199,
       "INPUT ERROR - Unrecognized command for concrete tensile strength option\n\n\n"
       "***** Input Error No. 99 *****"},
      {"1\n" + Shaft(1, "10", "36", "Rebar sideways\n"), 195,
       "INPUT ERROR - Unrecognized command for rebar continuation from section above option"},
      {"1\n1\n14\n10\n0\n", 133, "is a micropile (section kind 14)"},
      {"1\n1\n15\n", 132, "gives the section kind code 15 for section 1."},
      {"1\n1\n-5\n", 132, "gives the section kind code -5 for section 1."},
      {"1\n1\n11\n10\n7\n", 134, "gives the elastic shape code 7 for section 1."},
      {"21\n", 192, "gives 21 pile sections."},
      {"0\n", 192, "Solution: Enter from 1 to 20 pile sections"},
      {"1\n1\n4\nten\n", 191, "holds \"ten\" where a number is expected"},
  };
  // Each case stops the read (ok false), and its text is searched in the report and messages
  // joined, so either channel may hold it.
  for (const Case& c : cases) {
    ReadInput r = Sections("USCS", c.body);
    EXPECT_FALSE(r.ok) << c.body;
    EXPECT_EQ(c.code, r.code()) << c.body;
    EXPECT_NE(std::string::npos, r.both().find(c.text)) << c.body << "\n" << r.both();
  }
}

// Every length, width, thickness, modulus and strength a section's kind needs is checked where
// it is read, and the first one that is zero or negative is named with its section and value
// (as the file gives it: millimetres in SI input) by Input Data Error No. 64. The checks with
// numbers of their own keep them: a zero pile width No. 27, a casing or pipe wall Runtime Error
// No. 45, the bar circle Runtime Errors No. 39 to 44.
TEST(SectionsBlock, ZeroOrNegativeDimensionsAreNamed) {
  const std::string noRebar = "No rebar\n";
  const std::string elastic =
      "1\n1\n11\n30\n3\n200000000\n914\n914\n19\n19\n53423\n53423\n"
      "5.3515E9\n5.3515E9\n";
  const std::string plastic =
      "1\n1\n12\n30\n0\n0\n2\n200000000\n1000\n900\n914\n914\n"
      "656000\n656000\n3.4E10\n3.4E10\n";
  const auto voided = [](const std::string& voidDiameter) {
    return "1\n1\n6\n40\n0\n24\n" + voidDiameter + "\n" + kConcrete +
           "Autoposition strands\n1\n3\n8\n300000\n0.2\n3\n0\n";
  };
  struct Case {
    const char* units;
    std::string body;
    int code;
    std::string text;
  };
  const Case cases[] = {
      {"USCS", "1\n" + Shaft(1, "-10", "36", noRebar), 164,
       "**** Input Data Error No. 64 ****\n\nProblem:  The section length of section 1 is -10 "
       "(line 8 of the input data file);\n          it must be greater than zero.\n"},
      {"USCS", "1\n" + Shaft(1, "0", "36", noRebar), 164,
       "The section length of section 1 is 0 (line 8 of the input data file);"},
      {"USCS", "2\n" + Shaft(1, "10", "36", noRebar) + Shaft(2, "10", "-36", noRebar), 164,
       "The diameter of section 2 is -36 (line 20 of the input data file);"},
      // A zero width of the pile diameter profile keeps the number and text it has of old.
      {"USCS", "1\n1\n0\n10\n0\n24\n0\n" + kConcrete + noRebar, 127,
       "**** Input Data Error No. 27 ****\nProblem:  Zero values for one of the following "
       "values were entered for \n          one or more values of pile diameter.\n"
       "          The section width of section 1 is 0 (line 11 of the input data file).\n"
       "Solution: NONE of these values may be zero. Correct the pile property \n"},
      {"USCS", "1\n1\n0\n10\n0\n24\n-24\n" + kConcrete + noRebar, 164,
       "The section width of section 1 is -24 (line 11 of the input data file);"},
      {"USCS", "1\n1\n0\n10\n0\n0\n24\n" + kConcrete + noRebar, 164,
       "The section depth of section 1 is 0 (line 10 of the input data file);"},
      {"SI", Replaced(elastic, "914\n914\n19", "914\n0\n19"), 127,
       "          The outside diameter at the bottom of section 1 is 0 (line 12 of the input"},
      {"USCS", "1\n1\n4\n10\n0\n24\n0\n36000\n29000000\n", 245,
       "**** Runtime Error No. 45 ****\n\nProblem:  The wall thickness of the steel casing or "
       "pipe of section 1 is zero or negative\n          (0 on line 11 of the input data file)."},
      {"USCS", "1\n1\n2\n10\n0\n48\n-0.5\n36000\n29000000\n" + kConcrete + noRebar, 245,
       "(-0.5 on line 11 of the input data file)."},
      {"USCS", "1\n1\n4\n10\n0\n24\n0.5\n-36000\n29000000\n", 164,
       "The yield stress of the steel of section 1 is -36000 (line 12"},
      {"USCS", "1\n1\n4\n10\n0\n24\n0.5\n36000\n0\n", 164,
       "The elastic modulus of the steel of section 1 is 0 (line 13"},
      {"USCS",
       "1\n1\n3\n10\n0\n48\n0.5\n36000\n29000000\n12\n0\n36000\n29000000\n" + kConcrete + noRebar,
       164, "The core wall thickness of section 1 is 0 (line 15"},
      {"USCS",
       "1\n1\n1\n10\n0\n36\n0\n0.75\nUse default concrete tensile strength\n"
       "Use internal stress-strain curve for concrete\n" +
           noRebar,
       164, "The concrete compressive strength f'c of section 1 is 0 (line 11"},
      {"USCS",
       "1\n1\n1\n10\n0\n36\n4000\n-0.75\nUse default concrete tensile strength\n"
       "Use internal stress-strain curve for concrete\n" +
           noRebar,
       164,
       "The maximum aggregate size of section 1 is -0.75 (line 12 of the input data file);\n"
       "          it cannot be negative."},
      {"USCS", "1\n" + Shaft(1, "10", "36", CircleBars(8, 1, -1.0)), 164,
       "The bar diameter of section 1 is -1 (line 21"},
      {"USCS",
       "1\n" + Shaft(1, "10", "36",
                     "Rebar Arrangement Not Same As Section Above\n"
                     "Rebar in noncircular pattern\n60000\n29000000\n"
                     "2\n1 9 1.128 1 0 10\n2 9 1.128 0 0 -10\n"),
       164, "The bar area of section 1 is 0 (line 21"},
      {"USCS", voided("0"), 164, "The void diameter of section 1 is 0 (line 11"},
      {"SI", Replaced(elastic, "200000000", "0"), 164,
       "The elastic modulus of section 1 is 0 (line 10"},
      // SI section dimensions are named in millimetres, as the file gives them.
      {"SI", Replaced(elastic, "914\n914\n19\n19", "914\n914\n-19\n19"), 164,
       "The wall thickness at the top of section 1 is -19 (line 13"},
      {"SI", Replaced(elastic, "5.3515E9\n5.3515E9", "5.3515E9\n0"), 164,
       "The moment of inertia at the bottom of section 1 is 0 (line 18"},
      {"SI", Replaced(plastic, "1000\n900", "1000\n-900"), 164,
       "The plastic moment capacity at the bottom of section 1 is -900 (line 14"},
  };
  // Unlike the previous test, each text must appear in both the report and the messages, not just
  // in their join.
  for (const Case& c : cases) {
    ReadInput r = Sections(c.units, c.body);
    EXPECT_FALSE(r.ok) << c.text;
    EXPECT_EQ(c.code, r.code()) << c.text;
    EXPECT_NE(std::string::npos, r.report().find(c.text)) << c.text << "\n" << r.report();
    EXPECT_NE(std::string::npos, r.messages().find(c.text)) << c.text;
  }
  // The same sections with their values in order are read.
  EXPECT_TRUE(Sections("SI", elastic).ok);
  EXPECT_TRUE(Sections("SI", plastic).ok);
  EXPECT_TRUE(Sections("USCS", voided("12")).ok);
}

// Each section is given as its number then its kind code. The sign of 3 and 13 chooses the
// variant, and both variants fold into the same sectionKind.
TEST(SectionsBlock, KindCodesFoldIntoKindsWithTheirVariant) {
  const std::string casingAndCore =
      "10\n0\n48\n0.5\n36000\n29000000\n12\n0.5\n36000\n29000000\n" + kConcrete + "No rebar\n";
  // Both curves have two points. The pairs are (moment, EI) for kind 13 and (moment, curvature)
  // for kind -13, so point 2 is (1000, 1e6) in one and (1000, 0.001) in the other.
  const std::string eiCurve = "10\n0\n30\n1\n0\n2\n0\n1e6\n1000\n1e6\n";
  const std::string curve = "10\n0\n30\n1\n0\n2\n0\n0\n1000\n0.001\n";
  ReadInput r = Sections("USCS", "4\n1\n3\n" + casingAndCore + "2\n-3\n" + casingAndCore +
                                     "3\n13\n" + eiCurve + "4\n-13\n" + curve);
  ASSERT_TRUE(r.ok) << r.both();
  const ProblemState& p = r.problem();
  EXPECT_EQ(3, p.sections(1).sectionKind);
  EXPECT_TRUE(p.sections(1).coreFilled);
  EXPECT_EQ(3, p.sections(2).sectionKind);
  EXPECT_FALSE(p.sections(2).coreFilled);
  EXPECT_EQ(13, p.sections(3).sectionKind);
  EXPECT_TRUE(p.sections(3).userCurveIsMEI);
  EXPECT_EQ(13, p.sections(4).sectionKind);
  EXPECT_TRUE(p.sections(4).userCurveIsMCurvature);
  // Curvature derived as M/EI: 1000 / 1e6 = 0.001, the same point that section 4 gives directly.
  EXPECT_DOUBLE_EQ(1000.0 / 1e6, p.sections(3).userCurve[0].curvature(2));
  const UserCurveThrust& mc = p.sections(4).userCurve[0];
  ASSERT_EQ(2, mc.pointCount);
  // A moment-curvature curve from the origin: the first point takes the first segment's EI.
  EXPECT_DOUBLE_EQ(1000.0 / 0.001, mc.ei(1));
  // The segment from (0, 0) to (1000, 0.001) has EI 1000 / 0.001 = 1e6, which is stored for point
  // 2 and also for point 1, where 0/0 gives no value.
  EXPECT_DOUBLE_EQ(1000.0 / 0.001, mc.ei(2));
}

TEST(SectionsBlock, FileEndingInsideTheBlock) {
  ReadInput r(Options("USCS") + "SECTIONS\n1\n1\n4\n10\n0\n24\n");
  EXPECT_EQ(190, r.code());
  EXPECT_NE(std::string::npos,
            r.report().find("Problem:  The input data file ends inside the SECTIONS block after "
                            "line 10."));
}

TEST(SectionsBlock, UserCurveWithZeroStiffnessIsRefused) {
  // Kind 13 reads pairs of moment and EI, so point 1 is (0, 0), and its zero EI is refused with
  // code 147.
  ReadInput r = Sections("USCS", "1\n1\n13\n10\n0\n30\n1\n0\n2\n0\n0\n1000\n5e5\n");
  EXPECT_EQ(147, r.code());
  EXPECT_NE(std::string::npos,
            r.report().find("Problem:  Point 1 of the curve for axial thrust 1 of section 1 has "
                            "a bending stiffness EI of zero,"));
}

TEST(SectionsBlock, SiDimensionsArriveInMillimetres) {
  // Section 1 is 12 m long and section 2 (kind 11, shape 8) 8 m. The pile length is therefore 12 +
  // 8 = 20, and section 2 and profile point 3 begin at 12.
  ReadInput r = Sections("SI", "2\n" + Shaft(1, "12", "610", CircleBars(10, 1, 25.4, 75.0, 20)) +
                                   "2\n11\n8\n1\n200000000\n400\n400\n600\n600\n240000\n240000\n"
                                   "7.2e9\n7.2e9\n");
  ASSERT_TRUE(r.ok) << r.both();
  const ProblemState& p = r.problem();
  // Millimetre dimensions are divided by 1000 (610 to 0.61), areas by 1e6 (0.79 to 0.79e-6, 240000
  // to 0.24) and inertias by 1e12 (7.2e9 to 7.2e-3).
  EXPECT_DOUBLE_EQ(0.61, p.sections(1).sectionDiameter);
  EXPECT_DOUBLE_EQ(0.0254, p.sections(1).barDiameter);
  EXPECT_DOUBLE_EQ(0.79e-6, p.sections(1).barArea);
  EXPECT_DOUBLE_EQ(0.075, p.sections(1).coverThickness);
  EXPECT_DOUBLE_EQ(12.0, p.sections(1).sectionLength);  // metres, as read
  EXPECT_DOUBLE_EQ(0.4, p.sections(2).widthTop);
  EXPECT_DOUBLE_EQ(0.24, p.sections(2).areaTop);
  EXPECT_DOUBLE_EQ(7.2e-3, p.sections(2).inertiaBottom);
  EXPECT_DOUBLE_EQ(200000000.0, p.sections(2).elasticModulus);  // moduli are not converted
  // Bar 1 of 10 at 0 degrees, moved by the cage offset in the direction of bending.
  const double radius = (0.61 - 0.0254) / 2.0 - 0.075;
  EXPECT_NEAR(radius, Placed(r, 1).barX(1), 1e-12);
  EXPECT_NEAR(0.02, Placed(r, 1).barY(1), 1e-12);
  // Pile length and diameter profile.
  EXPECT_DOUBLE_EQ(20.0, p.pileLength);
  // Two profile points per section, top and bottom, give four points for two sections.
  EXPECT_EQ(4, p.pileDiameterPointCount);
  EXPECT_DOUBLE_EQ(12.0, p.sections(2).sectionTop);
  EXPECT_DOUBLE_EQ(12.0, p.pileDiameterPoints(3).depth);
  EXPECT_DOUBLE_EQ(0.4, p.pileDiameterPoints(3).width);
  EXPECT_DOUBLE_EQ(0.4, p.pileDiameterPoints(4).width);
  EXPECT_DOUBLE_EQ(0.6, p.pileDiameterPoints(4).secondDimension);
}

TEST(SectionsBlock, SteelPipeInertiaAndArea) {
  ReadInput r = Sections("USCS", "1\n" + Pipe(1, "60"));
  ASSERT_TRUE(r.ok) << r.both();
  const SectionPropertyPoint& top = r.problem().pileDiameterPoints(1);
  // Inertia and area of a hollow circle with outside diameter 24 and inside diameter 23.
  EXPECT_DOUBLE_EQ(std::numbers::pi / 64.0 * (std::pow(24.0, 4) - std::pow(23.0, 4)), top.inertia);
  EXPECT_DOUBLE_EQ(std::numbers::pi / 4.0 * (24.0 * 24.0 - 23.0 * 23.0), top.area);
  EXPECT_DOUBLE_EQ(29000000.0, r.problem().pileDiameterPoints(2).modulus);
  EXPECT_DOUBLE_EQ(24.0, r.problem().pileDiameterPoints(2).width);
}

TEST(SectionsBlock, EmbeddedPoleProfileHoldsHoleAndPoleDiameters) {
  // Kind 11 shape 6: E, pole diameter top and bottom, areas, inertias, then the drilled hole.
  ReadInput r = Sections("USCS",
                         "1\n1\n11\n30\n6\n1600000\n14\n10\n154\n78.5\n1886\n491\n"
                         "30\n");
  ASSERT_TRUE(r.ok) << r.both();
  const SectionPropertyPoint& top = r.problem().pileDiameterPoints(1);
  const SectionPropertyPoint& bottom = r.problem().pileDiameterPoints(2);
  EXPECT_DOUBLE_EQ(30.0, top.width);  // the soil meets the drilled hole
  EXPECT_DOUBLE_EQ(30.0, bottom.width);
  EXPECT_DOUBLE_EQ(14.0, top.secondDimension);  // the pole's own diameter
  EXPECT_DOUBLE_EQ(10.0, bottom.secondDimension);
  EXPECT_DOUBLE_EQ(1886.0, top.inertia);
  EXPECT_DOUBLE_EQ(78.5, bottom.area);
}

TEST(SectionsBlock, BarsOnACircleByBundle) {
  struct Case {
    int bundles, perBundle;
    int bar;
    double x, y;  // expected centre of `bar`
  };
  const double d = 1.0;
  // delta is the angle a bar diameter spans on the circle (arc length d at this radius). The two
  // bars of a pair sit at ±delta/2 about their bundle's angle.
  const double radius = (36.0 - d) / 2.0 - 3.0;  // 14.5
  const double delta = d / radius;
  // A third bar lies sqrt(3)/2 × d inward from the pair, which makes the three centres an
  // equilateral triangle of side d.
  const Case cases[] = {
      {1, 1, 1, 0.0, 0.0},   // a single bar sits at the centre
      {1, 2, 1, -0.5, 0.0},  // a single pair straddles the centre
      {1, 2, 2, 0.5, 0.0},
      {4, 1, 2, 0.0, radius},  // bundles from the x axis, counter-clockwise
      {4, 2, 1, radius * std::cos(-delta / 2), radius * std::sin(-delta / 2)},
      {4, 2, 4, radius * std::cos(std::numbers::pi / 2 + delta / 2),
       radius * std::sin(std::numbers::pi / 2 + delta / 2)},
      {4, 3, 3, radius - 0.8660254037844386 * d, 0.0},  // the third bar inside the pair
  };
  for (const Case& c : cases) {
    ReadInput r =
        Sections("USCS", "1\n" + Shaft(1, "10", "36", CircleBars(c.bundles, c.perBundle)));
    ASSERT_TRUE(r.ok) << r.both();
    EXPECT_EQ(c.bundles * c.perBundle, r.problem().sections(1).barCount);
    const SectionGeometry g = Placed(r, 1);
    EXPECT_NEAR(c.x, g.barX(c.bar), 1e-12) << c.bundles << "x" << c.perBundle << " bar " << c.bar;
    EXPECT_NEAR(c.y, g.barY(c.bar), 1e-12) << c.bundles << "x" << c.perBundle << " bar " << c.bar;
    EXPECT_DOUBLE_EQ(0.79, g.barArea(c.bar));
  }
}

TEST(SectionsBlock, ConcreteOptionsConsumeTheirLines) {
  // The override is followed by its value line; an input curve by its count and points.
  const std::string body =
      "1\n1\n1\n10\n0\n36\n4000\n0.75\nOverride concrete tensile strength\n450\n"
      "Input stress-strain curve for concrete\n2\n1 0.001 2000\n2 0.003 4000\nNo rebar\n";
  // The override's value line (450) and the curve's count and numbered points are consumed by
  // their commands. The following "No rebar" is then read as the rebar option.
  ReadInput r = Sections("USCS", body);
  ASSERT_TRUE(r.ok) << r.both();
  const PileSection& s = r.problem().sections(1);
  EXPECT_FALSE(s.defaultTensileStrength);
  EXPECT_DOUBLE_EQ(450.0, s.tensileStrength);
  EXPECT_EQ(2, s.concreteCurvePointCount);
  EXPECT_DOUBLE_EQ(4000.0, s.concreteCurveStress(2));
  // Curve points must be numbered 1, 2, …; giving 3 where 2 is expected is rejected with code 199
  // and a sequence-error text.
  ReadInput bad(Options("USCS") + "SECTIONS\n" +
                "1\n1\n1\n10\n0\n36\n4000\n0.75\nUse default concrete tensile strength\n"
                "Input stress-strain curve for concrete\n2\n1 0.001 2000\n3 0.003 4000\n");
  EXPECT_EQ(199, bad.code());
  EXPECT_NE(std::string::npos,
            bad.messages().find("INPUT ERROR - Sequence error encountered when reading concrete "
                                "stress-strain curve\nExpecting line no. 2 but line no. 3 was "
                                "read\n"));
}

TEST(SectionsBlock, StrandsFromTheStrandTable) {
  const std::string square =
      "1\n1\n7\n40\n0\n18\n0\n6000\n0.75\nUse default concrete tensile strength\n"
      "Use internal stress-strain curve for concrete\nAutoposition strands\n1\n3\n8\n300000\n"
      "0.2\n3\n1\n";
  // The strand count and pattern set the positions; diameter, area and fpu come from the strand
  // table, with each strand getting 0.5, 0.153 and 270000 as the checks show.
  ReadInput r = Sections("USCS", square);
  ASSERT_TRUE(r.ok) << r.both();
  const PileSection& s = r.problem().sections(1);
  EXPECT_EQ(8, s.strandCount);
  EXPECT_DOUBLE_EQ(0.5, s.strandDiameters(8));
  EXPECT_DOUBLE_EQ(0.153, s.strandAreas(8));
  EXPECT_DOUBLE_EQ(270000.0, s.strandFpu);
  // Pattern 1: strands on the square 18 - 2 (3 + 0.25) wide, the first on a corner.
  const SectionGeometry g = Placed(r, 1);
  // Eight strands on a 11.5 square: four at corners and four at mid-sides, 5.75 apart, starting at
  // corner (5.75, -5.75).
  EXPECT_DOUBLE_EQ(5.75, g.barX(1));
  EXPECT_DOUBLE_EQ(-5.75, g.barY(1));
  EXPECT_DOUBLE_EQ(5.75, g.barX(2));
  EXPECT_DOUBLE_EQ(0.0, g.barY(2));
  const std::string manual =
      "1\n1\n5\n40\n0\n18\n6000\n0.75\nUse default concrete tensile strength\n"
      "Use internal stress-strain curve for concrete\nManually-positioned strands\n5\n2\n1e5\n"
      "0.2\n1 0 0 6\n2 9 0 -6\n";
  // Kind 5 with manually placed strands. The second strand line gives size index 9, which the
  // table refuses with code 135.
  ReadInput bad = Sections("USCS", manual);
  EXPECT_EQ(135, bad.code());
  EXPECT_NE(std::string::npos, bad.report().find("gives strand size index 9 for section 1."));
}

TEST(AxialThrustLoadsBlock, SortsTheThrusts) {
  // The thrusts are read in input order 300, 100, 200 and stored as load cases sorted from
  // smallest to largest.
  ReadInput r(Options("USCS", "ComputeEIOnly YES\n") +
              "AXIAL THRUST LOADS\n3\n1 300\n2 100\n3 200\nEND\n");
  ASSERT_TRUE(r.ok) << r.both();
  const ProblemState& p = r.problem();
  EXPECT_EQ(3, p.loadCaseCount);
  EXPECT_TRUE(p.axialThrustsFromInput);
  EXPECT_DOUBLE_EQ(100.0, p.loadCases(1).axialThrust);
  EXPECT_DOUBLE_EQ(200.0, p.loadCases(2).axialThrust);
  EXPECT_DOUBLE_EQ(300.0, p.loadCases(3).axialThrust);
  // A count of zero still reads and leaves one load case.
  ReadInput none(Options("USCS") + "AXIAL THRUST LOADS\n0\nEND\n");
  EXPECT_TRUE(none.ok);
  EXPECT_EQ(1, none.problem().loadCaseCount);
  // The thrust lines are numbered 1 and then 7 instead of 2, and the read fails with code 151.
  ReadInput outside(Options("USCS") + "AXIAL THRUST LOADS\n2\n1 300\n7 100\nEND\n");
  EXPECT_EQ(151, outside.code());
}

}  // namespace
}  // namespace quorv
