// Whole runs with nonlinear bending: the stiffness of reinforced-concrete, steel-pipe,
// elastic-plastic and user-curve sections taken from their moment-curvature tables in every
// iteration, against the same piles bent elastically and against beam-on-elastic-foundation
// closed forms.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "support/memory_platform.h"

namespace quorv {
namespace {

using testing::RunFiles;
using testing::RunInputText;

std::string Number(double v) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.10g", v);
  return buffer;
}

// ---- Inputs -------------------------------------------------------------------------------------

enum class Bending { Nonlinear, ElasticOnly };  // "ComputeEIOnly NO", or no such line

struct Load {
  double shear;   // [lb]
  double thrust;  // [lb]
};

// One pile of one section (body of the SECTIONS block after the count) in one elastic-subgrade
// layer of modulus k [lb/in^3] (Es = k b), free head, one load case per load.
std::string PileInput(Bending bending, const std::string& section, double lengthFt, double k,
                      const std::vector<Load>& loads, double tolerance = 1e-7) {
  std::string text =
      "QUORVP9\nTITLE\nnonlinear bending\n\n\n\n\nOPTIONS\nUnits USCS\nUseLRFD NO\n" +
      std::string(bending == Bending::Nonlinear ? "ComputeEIOnly NO\n" : "") +
      "Loading STATIC\nUsePYModifiers NO\nUseTipShear NO\nUseDistributedLoading NO\n"
      "UseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\nComputePileBuckling NO\n"
      "NumberPileIncrements\n100\nIterationsLimit\n500\nMaxDeflectionLimit\n100\n"
      "ConvergenceTolerance\n" +
      Number(tolerance) +
      "\nPrintPYCurves NO\nPrintSummaryOnly NO\n1\n"
      "PrintNarrowReport NO\nComputeShearCapacity NO\nComputeInteraction NO\nEND OPTIONS\n"
      "SECTIONS\n1\n1\n" +
      section + "SOIL LAYERS\n1\n16 0 " + Number(lengthFt) + "\n110 " + Number(k) + "\n110 " +
      Number(k) + "\nLOADING\n" + std::to_string(loads.size()) + "\n";
  for (std::size_t c = 0; c < loads.size(); ++c) {
    text += std::to_string(c + 1) + " 1 " + Number(loads[c].shear) + " 0 " +
            Number(loads[c].thrust) + " 1\n";
  }
  return text + "END\n";
}

// 36 in drilled shaft, f'c 4000 psi, 12 bars of 1 in^2 on a circle with 3 in cover.
std::string DrilledShaft(double lengthFt) {
  return "1\n" + Number(lengthFt) +
         "\n0\n36\n4000\n0.75\nUse default concrete tensile strength\n"
         "Use internal stress-strain curve for concrete\n"
         "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n12\n1\n"
         "1.128\n1.0\n3.0\n0\n";
}

// 24 in steel pipe, 0.5 in wall, Fy 36 ksi.
constexpr double kPipeD = 24.0;
constexpr double kPipeT = 0.5;
constexpr double kSteelE = 29.0e6;  // [psi]
const double kPipeI =
    std::numbers::pi / 64.0 * (std::pow(kPipeD, 4) - std::pow(kPipeD - 2 * kPipeT, 4));
const double kPipeA = std::numbers::pi / 4.0 * (kPipeD * kPipeD - std::pow(kPipeD - 2 * kPipeT, 2));

std::string SteelPipe(double lengthFt) {
  return "4\n" + Number(lengthFt) + "\n0\n24\n0.5\n36000\n29000000\n";
}

// The same pipe as an elastic section (kind 11) or elastic-plastic section (kind 12, plastic
// moment Mp [lb-in]).
std::string ElasticPipe(double lengthFt) {
  return "11\n" + Number(lengthFt) + "\n3\n" + Number(kSteelE) + "\n24\n24\n0.5\n0.5\n" +
         Number(kPipeA) + "\n" + Number(kPipeA) + "\n" + Number(kPipeI) + "\n" + Number(kPipeI) +
         "\n";
}
std::string ElasticPlasticPipe(double lengthFt, double Mp) {
  return "12\n" + Number(lengthFt) + "\n0\n0\n3\n" + Number(kSteelE) + "\n" + Number(Mp) + "\n" +
         Number(Mp) + "\n24\n24\n0.5\n0.5\n" + Number(kPipeA) + "\n" + Number(kPipeA) + "\n" +
         Number(kPipeI) + "\n" + Number(kPipeI) + "\n";
}

// A section of width 24 in bent by user moment-EI curves [lb-in, lb-in^2], one per thrust [lb].
struct UserCurve {
  double thrust;
  std::vector<std::pair<double, double>> points;  // (M, EI)
};
std::string UserCurveSection(double lengthFt, const std::vector<UserCurve>& curves) {
  std::string text = "13\n" + Number(lengthFt) + "\n0\n24\n" + std::to_string(curves.size()) + "\n";
  for (const UserCurve& c : curves) {
    text += Number(c.thrust) + "\n" + std::to_string(c.points.size()) + "\n";
    for (const auto& [m, ei] : c.points) text += Number(m) + "\n" + Number(ei) + "\n";
  }
  return text;
}

// ---- Reading the output -------------------------------------------------------------------------

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

double Field(const std::string& line, int k) {
  return std::stod(line.substr(static_cast<std::size_t>(15 * k), 15));
}

struct NodeLine {
  double x, y, M, V, p, EI;
};

// The Line 10 groups (x, y, M, V, p, EI of every node) of the reported cases, in case order.
std::vector<std::vector<NodeLine>> NodeLinesByCase(const std::string& plot) {
  constexpr std::size_t kNodes = 101;
  std::vector<std::vector<NodeLine>> cases;
  for (const std::string& line : LinesOf(plot)) {
    if (line.find("Line 10(") == std::string::npos) continue;
    if (cases.empty() || cases.back().size() == kNodes) cases.emplace_back();
    cases.back().push_back({Field(line, 0), Field(line, 1), Field(line, 2), Field(line, 3),
                            Field(line, 4), Field(line, 5)});
  }
  return cases;
}

// Bending stiffness [lb-in^2] of the first point of the table of section 1 at thrust level 1
// (plot Line 5, in kip-in^2).
double FirstTabulatedEI(const std::string& plot) {
  for (const std::string& line : LinesOf(plot)) {
    if (line.find("Line 5") != std::string::npos &&
        line.find("Sect#=1, AxLd#=1, CurvPnt#=1") != std::string::npos) {
      return Field(line, 1) * 1000.0;
    }
  }
  return 0.0;
}

double HeadDeflection(const std::vector<NodeLine>& nodes) { return nodes.front().y; }

double LargestMoment(const std::vector<NodeLine>& nodes) {
  double m = 0.0;
  for (const NodeLine& n : nodes) m = std::max(m, std::fabs(n.M));
  return m;
}

double SmallestEI(const std::vector<NodeLine>& nodes) {
  double ei = nodes.front().EI;
  for (const NodeLine& n : nodes) ei = std::min(ei, n.EI);
  return ei;
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

constexpr double kSubgrade = 100.0;  // k [lb/in^3]

// ---- (a) Reinforced-concrete shaft --------------------------------------------------------------

TEST(NonlinearBendingShaft, UncrackedShaftTakesFirstTabulatedStiffnessAndCrackedShaftSoftens) {
  const double L = 80.0;  // [ft], beta L about 7: a long pile
  const std::vector<Load> loads = {{10000.0, 0.0}, {120000.0, 0.0}};
  const RunFiles nonlinear =
      RunInputText(PileInput(Bending::Nonlinear, DrilledShaft(L), L, kSubgrade, loads));
  const RunFiles elastic =
      RunInputText(PileInput(Bending::ElasticOnly, DrilledShaft(L), L, kSubgrade, loads));
  ASSERT_EQ(0, nonlinear.result) << nonlinear.report;
  ASSERT_EQ(0, elastic.result) << elastic.report;
  const auto cases = NodeLinesByCase(nonlinear.plot);
  const auto elasticCases = NodeLinesByCase(elastic.plot);
  ASSERT_EQ(2u, cases.size());
  ASSERT_EQ(2u, elasticCases.size());

  // Light load, far below cracking: every node keeps the uncracked (first tabulated) stiffness,
  // and the head deflection is that of a long beam on a Winkler subgrade with that EI.
  // (Where the curvature passes the first tabulated point the secant lies on the first segment
  // of the table, still uncracked: measured 0.18 % below EI1.)
  const double EI1 = FirstTabulatedEI(nonlinear.plot);
  ASSERT_GT(EI1, 0.0);
  for (const NodeLine& n : cases[0]) ASSERT_NEAR(EI1, n.EI, 0.005 * EI1) << n.x;
  const double Es = kSubgrade * 36.0;
  const double beta = std::pow(Es / (4.0 * EI1), 0.25);
  const double yClosed = 2.0 * loads[0].shear * beta / Es;
  // Measured: 0.08 % (grid spacing 0.07 / beta and the finite length).
  EXPECT_NEAR(yClosed, HeadDeflection(cases[0]), 0.002 * yClosed);
  // The elastic-only run bends the gross concrete section without its bars (the tables add the
  // transformed steel): close, and a little more flexible. Measured: 6.3 %.
  const double yElastic = HeadDeflection(elasticCases[0]);
  EXPECT_GT(yElastic, HeadDeflection(cases[0]));
  EXPECT_NEAR(yElastic, HeadDeflection(cases[0]), 0.08 * yElastic);

  // Heavy load: the shaft cracks near its largest moment and deflects well beyond the elastic
  // answer; the stiffness there falls far below the uncracked value. Measured: 0.671 in against
  // 0.494 in, EI down to 0.21 EI1.
  EXPECT_GT(HeadDeflection(cases[1]), 1.25 * HeadDeflection(elasticCases[1]));
  EXPECT_LT(SmallestEI(cases[1]), 0.4 * EI1);
  EXPECT_NEAR(EI1, cases[1].back().EI, 1e-6 * EI1);  // the tip stays uncracked
}

// ---- (b) Elastic-plastic pile -------------------------------------------------------------------

TEST(NonlinearBendingElasticPlastic, MomentStopsAtThePlasticMomentAndStiffnessDrops) {
  const double L = 60.0;
  const double Mp = 3.0e6;  // [lb-in]
  const double EI = kSteelE * kPipeI;
  const std::vector<Load> loads = {{10000.0, 0.0}, {100000.0, 0.0}};
  // A hinge of constant moment converges slowly under secant iteration (about 250 iterations
  // here): the tolerance is that of practice, 1E-5 in.
  const double tolerance = 1e-5;
  const RunFiles plastic = RunInputText(
      PileInput(Bending::Nonlinear, ElasticPlasticPipe(L, Mp), L, kSubgrade, loads, tolerance));
  const RunFiles elastic =
      RunInputText(PileInput(Bending::Nonlinear, ElasticPipe(L), L, kSubgrade, loads, tolerance));
  ASSERT_EQ(0, plastic.result) << plastic.report;
  ASSERT_EQ(0, elastic.result) << elastic.report;
  const auto cases = NodeLinesByCase(plastic.plot);
  const auto elasticCases = NodeLinesByCase(elastic.plot);
  ASSERT_EQ(2u, cases.size());

  // Below the plastic moment the section is the elastic pipe.
  ASSERT_LT(LargestMoment(elasticCases[0]), Mp);
  EXPECT_DOUBLE_EQ(HeadDeflection(elasticCases[0]), HeadDeflection(cases[0]));
  for (const NodeLine& n : cases[0]) ASSERT_NEAR(EI, n.EI, 1e-6 * EI);

  // Above it the elastic moment would pass Mp; the elastic-plastic pile holds it there with a
  // softened stiffness at the hinge and deflects more.
  // Measured: elastic 1.13 Mp; elastic-plastic 1.0002 Mp, EI down to 0.14 EI, head deflection
  // 0.900 in against 0.790 in.
  ASSERT_GT(LargestMoment(elasticCases[1]), 1.1 * Mp);
  EXPECT_NEAR(Mp, LargestMoment(cases[1]), 0.002 * Mp);
  EXPECT_LT(SmallestEI(cases[1]), 0.5 * EI);
  EXPECT_GT(HeadDeflection(cases[1]), 1.1 * HeadDeflection(elasticCases[1]));

  // The plastic moment of every node goes to the runtime message file with the section.
  EXPECT_EQ(101, Count(plastic.messages, "   Mom. Cap. = "));
  EXPECT_NE(std::string::npos,
            plastic.messages.find("Node   1   Mom. Cap. =       3000000.0   EI = "))
      << plastic.messages;
}

// ---- (c) Thrust outside the tabulated thrusts ---------------------------------------------------

TEST(NonlinearBendingThrust, ThrustOutsideTheTablesUsesTheEndTableAndBetweenInterpolates) {
  const double L = 60.0;
  const double EIlow = 2.0e10, EIhigh = 4.0e10;  // [lb-in^2]
  const std::vector<UserCurve> curves = {{100000.0, {{0.0, EIlow}, {1.0e12, EIlow}}},
                                         {200000.0, {{0.0, EIhigh}, {1.0e12, EIhigh}}}};
  struct Case {
    double thrust;  // [lb]
    double EI;      // expected at every node [lb-in^2]
  };
  const Case kCases[] = {
      {0.0, EIlow},                        // below the lowest tabulated thrust
      {150000.0, 0.5 * (EIlow + EIhigh)},  // half-way: linear in the thrust
      {300000.0, EIhigh},                  // above the highest
  };
  std::vector<Load> loads;
  for (const Case& c : kCases) loads.push_back({20000.0, c.thrust});
  const RunFiles run =
      RunInputText(PileInput(Bending::Nonlinear, UserCurveSection(L, curves), L, kSubgrade, loads));
  ASSERT_EQ(0, run.result) << run.report;
  const auto cases = NodeLinesByCase(run.plot);
  ASSERT_EQ(3u, cases.size());
  for (std::size_t c = 0; c < 3; ++c) {
    for (const NodeLine& n : cases[c]) {
      ASSERT_NEAR(kCases[c].EI, n.EI, 1e-6 * kCases[c].EI) << kCases[c].thrust << " " << n.x;
    }
  }
}

// ---- (d) Curvature past the last table point ----------------------------------------------------

TEST(NonlinearBendingUltimate, CurvaturePastTheLastPointHoldsTheLastMomentAndWarns) {
  const double L = 60.0;
  const double EI0 = 1.0e11;  // [lb-in^2]
  const double My = 2.0e6;    // [lb-in] end of the elastic branch
  // Last point: 1.2 My at five times the yield curvature.
  const double Mn = 1.2 * My;
  const double EIn = Mn / (5.0 * My / EI0);
  const std::vector<UserCurve> curves = {{0.0, {{0.0, EI0}, {My, EI0}, {Mn, EIn}}}};
  const std::string section = UserCurveSection(L, curves);
  const double tolerance = 1e-5;  // a hinge converges slowly (150 iterations here)
  const RunFiles light = RunInputText(
      PileInput(Bending::Nonlinear, section, L, kSubgrade, {{40000.0, 0.0}}, tolerance));
  const RunFiles heavy = RunInputText(
      PileInput(Bending::Nonlinear, section, L, kSubgrade, {{80000.0, 0.0}}, tolerance));
  const std::string banner = "**** Warning - Ultimate Moment Capacity of Pile Section Reached ****";

  ASSERT_EQ(0, light.result) << light.report;
  EXPECT_EQ(std::string::npos, light.report.find(banner));

  // The section cannot develop more than its last tabulated moment: a hinge forms there, and
  // the case is reported with the warning instead of as a clean result.
  EXPECT_EQ(-560, heavy.result) << heavy.report;
  const auto cases = NodeLinesByCase(heavy.plot);
  ASSERT_EQ(1u, cases.size());
  EXPECT_NEAR(Mn, LargestMoment(cases[0]), 0.002 * Mn);  // measured 1.001 Mn
  EXPECT_EQ(1, Count(heavy.report, banner));
  EXPECT_EQ(1, Count(heavy.messages, banner));
  EXPECT_NE(std::string::npos,
            heavy.report.find("Number of nodes beyond the last point of the moment-curvature "
                              "curve = "));
  // The warning summary at the end of the report explains the kind once more.
  EXPECT_NE(std::string::npos,
            heavy.report.find("The following warning was reported 1 times\n\nThe curvature of "
                              "the pile at one or more nodes passed the last point of the\n"));

  // A hinge in the first case is not forgotten when a light case follows: the run still ends
  // with the warning as its result, not as a clean success.
  const RunFiles heavyThenLight = RunInputText(PileInput(
      Bending::Nonlinear, section, L, kSubgrade, {{80000.0, 0.0}, {40000.0, 0.0}}, tolerance));
  EXPECT_EQ(-560, heavyThenLight.result) << heavyThenLight.report;
  EXPECT_EQ(1, Count(heavyThenLight.report, banner));
}

// ---- (e) Steel pipe below yield -----------------------------------------------------------------

TEST(NonlinearBendingPipe, PipeBelowYieldMatchesTheElasticPipe) {
  const double L = 60.0;
  const std::vector<Load> loads = {{20000.0, 0.0}, {20000.0, 200000.0}};
  const RunFiles nonlinear =
      RunInputText(PileInput(Bending::Nonlinear, SteelPipe(L), L, kSubgrade, loads));
  const RunFiles elastic =
      RunInputText(PileInput(Bending::ElasticOnly, SteelPipe(L), L, kSubgrade, loads));
  ASSERT_EQ(0, nonlinear.result) << nonlinear.report;
  ASSERT_EQ(0, elastic.result) << elastic.report;
  const auto cases = NodeLinesByCase(nonlinear.plot);
  const auto elasticCases = NodeLinesByCase(elastic.plot);
  ASSERT_EQ(2u, cases.size());
  ASSERT_EQ(2u, elasticCases.size());
  const double yieldMoment = 36000.0 * kPipeI / (kPipeD / 2.0);
  for (std::size_t c = 0; c < 2; ++c) {
    ASSERT_LT(LargestMoment(cases[c]), 0.5 * yieldMoment);
    const double y = HeadDeflection(elasticCases[c]);
    // Measured: the sliced section's stiffness is 8E-6 below pi/64 (D^4 - d^4) E, and the
    // head deflections agree to 3E-6.
    EXPECT_NEAR(y, HeadDeflection(cases[c]), 1e-4 * y) << c;
    EXPECT_NEAR(kSteelE * kPipeI, cases[c][50].EI, 1e-4 * kSteelE * kPipeI) << c;
  }
}

// ---- A table without stiffness ------------------------------------------------------------------

TEST(NonlinearBendingUltimate, CurveOfNegativeStiffnessStopsTheCaseInsteadOfBendingThePile) {
  const double L = 60.0;
  const std::vector<UserCurve> curves = {{0.0, {{0.0, -1.0e10}, {1.0e7, -1.0e10}}}};
  const RunFiles run = RunInputText(
      PileInput(Bending::Nonlinear, UserCurveSection(L, curves), L, kSubgrade, {{10000.0, 0.0}}));
  EXPECT_EQ(228, run.result) << run.report;
  EXPECT_NE(std::string::npos,
            run.messages.find("Iteration 1, computed EI is not-a-number at node 1"))
      << run.messages;
  EXPECT_TRUE(NodeLinesByCase(run.plot).empty());
}

}  // namespace
}  // namespace quorv
