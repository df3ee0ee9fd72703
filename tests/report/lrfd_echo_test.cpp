// The LRFD part of the echo: load groups and totals by category, the factor summary, the factored
// loads of each combination against a hand computation, the batter transformation and the sorted
// thrusts.
#include "report/lrfd_echo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "input/read_harness.h"
#include "support/string_sink.h"

namespace quorv {
namespace {

using testing::Options;
using testing::ReadInput;

std::string Echo(const ProblemState& problem) {
  std::string text;
  OutputChannel out;
  out.Open(std::make_unique<testing::StringSink>(&text), '.');
  WriteLrfdLoadsEcho(out, problem);
  out.Close();
  return text;
}

// Two dead loads of 10 and 20 lb and a live load of 8 lb, one rain load with a distributed load;
// 1.25 DL + 1.75 LL gives a factored horizontal force of 1.25 x 30 + 1.75 x 8 = 51.5 lb.
TEST(LrfdEcho, LoadGroupsTotalsAndFactoredLoads) {
  ReadInput r(Options("USCS", "UseLRFD YES\n") +
              "LRFD LOADS\n4\n1 1 10 1000 200 0\n2 1 20 2000 300 0\n3 2 8 500 100 0\n"
              "4 10 0 0 0 2\n1 0 4\n2 120 6\n"
              "LRFD FACTORS AND CASES\n2\n"
              "1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0\nStrength I\n"
              "2 0.9 0 0 0 0 0 0 0 0 0.5 0 0 0 0.9 0.8\nStrength IV\nEND\n");
  ASSERT_TRUE(r.ok) << r.both();
  const std::string text = Echo(r.problem());
  EXPECT_NE(std::string::npos, text.find("Number of Loading Groups = 4\n"));
  EXPECT_NE(
      std::string::npos,
      text.find("    2   Dead Load   (DL)         20.00       2000.00        300.00        0\n"
                "    3   Live Load   (LL)          8.00        500.00        100.00        0\n"
                "    4   Rain Load   (Rn)          0.00          0.00          0.00        2\n"));
  EXPECT_NE(std::string::npos,
            text.find("Number of Distributed Loading Points Input for Load Group 4 = 2\n\n"
                      "Point           Depth    Dist. Load\n"
                      " No.           inches         lb/in\n"
                      "-----    ------------  ------------\n"
                      "    1           0.000         4.000\n"
                      "    2         120.000         6.000\n"));
  EXPECT_NE(std::string::npos,
            text.find("Dead Loads   (DL)         30.00       3000.00        500.00         2\n"));
  EXPECT_NE(std::string::npos,
            text.find("Rain Loads   (Rn)          0.00          0.00          0.00         1\n"));
  EXPECT_NE(std::string::npos,
            text.find("\n  1   1.25   1.75   0.00   0.00   0.00   0.00   0.00   0.00   0.00   0.00"
                      "   0.00   0.00   0.00   0.90   0.75    Strength I\n"));
  // Combination 1: 1.25 x 30 + 1.75 x 8 = 51.5; 1.25 x 3000 + 1.75 x 500 = 4625;
  // 1.25 x 500 + 1.75 x 100 = 800. A zero resistance factor reads 0.75.
  EXPECT_NE(std::string::npos,
            text.find("Factored Load Combination No. 1\n\n"
                      "Load Combination Name = Strength I\n"
                      "Structural Resistance Factor for Flexure = 0.900\n"
                      "Structural Resistance Factor for Shear   = 0.750\n\n"
                      "Factored Load =  +1.25*DL +1.75*LL\n\n"
                      "Factored Horizontal Force =                    51.50 lbs\n"
                      "Factored Vertical Force   =                   800.00 lbs\n"
                      "Factored Moment           =                  4625.00 in-lbs\n"));
  EXPECT_NE(std::string::npos, text.find("Factored Load =  +0.90*DL +0.50*Rn\n"));
  EXPECT_NE(std::string::npos,
            text.find("    2           27.00          450.00         2700.00\n"));
  // No batter: no transformation.
  EXPECT_EQ(std::string::npos, text.find("Transformed for Pile Batter"));
  // Thrusts 0.8 and 0.45 kips, sorted.
  EXPECT_NE(std::string::npos, text.find("Number of Unique Axial Thrust Values = 2\n\n"
                                         " No.    Axial Thrust\n"
                                         "                kips\n"
                                         "----    ------------\n"
                                         "   1           0.450\n"
                                         "   2           0.800\n"));
}

// A pile battered 10 degrees: H = 100, V = 1000 kN turn into a shear of
// 100 cos 10 + 1000 sin 10 = 272.13 kN and an axial force of -100 sin 10 + 1000 cos 10 = 967.44 kN.
TEST(LrfdEcho, BatterTransformation) {
  ReadInput r(Options("SI", "UseLRFD YES\n") + "PILE BATTER AND SLOPE\n0\n10\n" +
              "LRFD LOADS\n1\n1 1 100 50 1000 0\n"
              "LRFD FACTORS AND CASES\n1\n1 1 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nService\nEND\n");
  ASSERT_TRUE(r.ok) << r.both();
  const std::string text = Echo(r.problem());
  EXPECT_NE(std::string::npos, text.find("Pile PileBatter =  10.000 degrees\n\n"
                                         "T(1,1) =   0.9848   T(1,2) =   0.1736\n"
                                         "T(2,1) =  -0.1736   T(2,2) =   0.9848\n"));
  EXPECT_NE(std::string::npos,
            text.find(" No.               kN            kN-m              kN\n"
                      "-----  --------------  --------------  --------------\n"
                      "    1          272.13           50.00          967.44\n"));
  EXPECT_NE(std::string::npos, text.find("   1         967.443\n"));
}

TEST(LrfdEcho, ConventionalRunWritesNothing) {
  ReadInput r(Options("SI") + "END\n");
  ASSERT_TRUE(r.ok) << r.both();
  EXPECT_EQ("", Echo(r.problem()));
}

}  // namespace
}  // namespace quorv
