// Whole piles socketed in rock: weak rock, vuggy limestone and massive rock, each alone and under
// or over a clay or a sand, converge; the same pile described in feet and pounds and in metres
// and kilonewtons gives the same answer; and one pile per rock criterion agrees with the
// independent fine-mesh solution of the same pile on the criterion's own curves.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "pycurves/massive_rock.h"
#include "pycurves/py_test_support.h"
#include "pycurves/rock_types.h"
#include "pycurves/weak_rock.h"
#include "support/fine_mesh_pile.h"
#include "support/memory_platform.h"

namespace quorv {
namespace {

using pytest::HeadOf;
using pytest::HeadResult;

// The exact definitions: 1 ft = 0.3048 m, 1 lb = 4.4482216152605e-3 kN.
constexpr double kFoot = 0.3048;               // [m]
constexpr double kInch = kFoot / 12.0;         // [m]
constexpr double kPound = 4.4482216152605e-3;  // [kN]
constexpr double kPcf = kPound / (kFoot * kFoot * kFoot);
constexpr double kPsf = kPound / (kFoot * kFoot);
constexpr double kPsi = kPound / (kInch * kInch);
constexpr double kPci = kPound / (kInch * kInch * kInch);

std::string Number(double v) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.17g", v);
  return buffer;
}

// One layer in US customary input units (depths in feet), the same property line at its top and
// bottom; `toSi` converts each value of the line to SI.
struct LayerText {
  int soilType;
  double topFt, bottomFt;
  std::vector<double> values;
  std::vector<double> toSi;
};

// Rock strengths and moduli are read in lb/in^2 (kPa in SI); effective unit weights 90 pcf.
LayerText WeakRock(double top, double bottom, double quPsi, double EirPsi, double rqd, double krm) {
  return {SoilCode(SoilType::WeakRock),
          top,
          bottom,
          {90.0, quPsi, EirPsi, rqd, krm},
          {kPcf, kPsi, kPsi, 1.0, 1.0}};
}
LayerText Vuggy(double top, double bottom, double quPsi) {
  return {SoilCode(SoilType::VuggyLs), top, bottom, {90.0, quPsi}, {kPcf, kPsi}};
}
// Rock type 10 (sandstone), Poisson's ratio 0.25, GSI 50, intact modulus 1e6 psi, E_m computed.
LayerText MassRock(double top, double bottom, double quPsi) {
  return {SoilCode(SoilType::MassRock),
          top,
          bottom,
          {90.0, quPsi, 10.0, 0.25, 50.0, 1.0e6, 0.0},
          {kPcf, kPsi, 1.0, 1.0, 1.0, kPsi, kPsi}};
}
LayerText SoftClay(double top, double bottom, double cPsf) {
  return {SoilCode(SoilType::SoftClay), top, bottom, {50.0, cPsf, 0.02}, {kPcf, kPsf, 1.0}};
}
LayerText Sand(double top, double bottom, double phi) {
  return {SoilCode(SoilType::Sand), top, bottom, {60.0, phi, 90.0}, {kPcf, 1.0, kPci}};
}

// A 36-in steel pipe with a 1-in wall, 40 ft long (E = 29e6 psi), free head at the ground
// surface, 100 increments: a typical rock-socketed shaft, stiff enough for the rock springs to
// be spread over many increments.
constexpr double kDiameter = 36.0, kWall = 1.0;  // [in]
constexpr double kArea = 109.95574287564276;     // [in^2]
constexpr double kInertia = 16850.71759569225;   // [in^4]
constexpr double kEI = 29.0e6 * kInertia;        // [lb in^2]
constexpr double kLengthFt = 40.0;

std::string PileInput(const std::vector<LayerText>& layers, double V, bool si) {
  const auto len = [&](double inches) { return Number(si ? inches * kInch : inches); };
  const auto mm = [&](double inches, int power) {
    return Number(si ? inches * std::pow(25.4, power) : inches);
  };
  std::string s = "QUORVP9\nTITLE\nrock socket\n\n\n\n\nOPTIONS\n";
  s += si ? "Units SI\n" : "Units USCS\n";
  s += "UseLRFD NO\nComputeEIOnly NO\nLoading STATIC\n"
       "UsePYModifiers NO\nUseTipShear NO\nUseDistributedLoading NO\nUseSoilMovement NO\n"
       "ComputeKmatrix NO\nComputePushover NO\nComputePileBuckling NO\n"
       "NumberPileIncrements\n100\nIterationsLimit\n1000\n";
  s += "MaxDeflectionLimit\n" + len(100.0) + "\nConvergenceTolerance\n" + len(1e-9) + "\n";
  s += "PrintPYCurves NO\nPrintSummaryOnly NO\n10\nPrintNarrowReport NO\n"
       "ComputeShearCapacity NO\nComputeInteraction NO\nEND OPTIONS\n";
  s += "SECTIONS\n1\n1\n11\n" + Number(si ? kLengthFt * kFoot : kLengthFt) + "\n3\n";
  s += Number(si ? 29.0e6 * kPsi : 29.0e6) + "\n";
  for (const std::string& v : {mm(kDiameter, 1), mm(kDiameter, 1), mm(kWall, 1), mm(kWall, 1),
                               mm(kArea, 2), mm(kArea, 2), mm(kInertia, 4), mm(kInertia, 4)}) {
    s += v + "\n";
  }
  s += "SOIL LAYERS\n" + std::to_string(layers.size()) + "\n";
  for (const LayerText& l : layers) {
    s += std::to_string(l.soilType) + " " + Number(si ? l.topFt * kFoot : l.topFt) + " " +
         Number(si ? l.bottomFt * kFoot : l.bottomFt) + "\n";
    std::string line;
    for (std::size_t i = 0; i < l.values.size(); ++i) {
      line += Number(si ? l.values[i] * l.toSi[i] : l.values[i]) + " ";
    }
    s += line + "\n" + line + "\n";
  }
  s += "LOADING\n1\n1 1 " + Number(si ? V * kPound : V) + " 0 0 1\n";
  return s + "END\n";
}

struct PileCase {
  const char* name;
  std::vector<LayerText> layers;
  double V;  // [lb]
};

// Rock alone, a rock socket below soft clay or sand, rock over a soil, and rock below rock (the
// depth into weak rock then runs from the top of the upper rock layer). Most boundaries lie between
// nodes (the increment is 0.4 ft); those at 12 ft lie on node 31, whose depth 30 h rounds to
// either side of the boundary read in feet or in metres unless the node is put on it.
std::vector<PileCase> PileCases() {
  return {
      {"weak rock", {WeakRock(0, 50, 800.0, 80000.0, 40.0, 0.0005)}, 150000.0},
      {"vuggy limestone", {Vuggy(0, 50, 2000.0)}, 150000.0},
      {"massive rock", {MassRock(0, 50, 5000.0)}, 150000.0},
      {"soft clay over weak rock",
       {SoftClay(0, 12.2, 400.0), WeakRock(12.2, 50, 500.0, 50000.0, 30.0, 0.0002)},
       60000.0},
      {"sand over weak rock",
       {Sand(0, 10.2, 34.0), WeakRock(10.2, 50, 800.0, 80000.0, 40.0, 0.0005)},
       80000.0},
      {"weak rock over stiff sand",
       {WeakRock(0, 15, 300.0, 30000.0, 60.0, 0.0005), Sand(15, 50, 38.0)},
       80000.0},
      {"soft clay over vuggy limestone",
       {SoftClay(0, 12.2, 400.0), Vuggy(12.2, 50, 2000.0)},
       60000.0},
      {"vuggy limestone over sand", {Vuggy(0, 15, 1500.0), Sand(15, 50, 36.0)}, 100000.0},
      {"soft clay over vuggy limestone, boundary on a node",
       {SoftClay(0, 12, 400.0), Vuggy(12, 50, 2000.0)},
       60000.0},
      {"soft clay over weak rock, boundary on a node",
       {SoftClay(0, 12, 400.0), WeakRock(12, 50, 500.0, 50000.0, 30.0, 0.0002)},
       60000.0},
      {"soft clay over massive rock",
       {SoftClay(0, 12.2, 400.0), MassRock(12.2, 50, 5000.0)},
       60000.0},
      {"massive rock over soft clay",
       {MassRock(0, 20.2, 5000.0), SoftClay(20.2, 50, 800.0)},
       100000.0},
      {"sand over weak rock over massive rock",
       {Sand(0, 8.2, 34.0), WeakRock(8.2, 18.2, 500.0, 50000.0, 30.0, 0.0005),
        MassRock(18.2, 50, 8000.0)},
       80000.0},
  };
}

// Every pile converges and deflects towards the load; the same pile described in metres and
// kilonewtons gives the same head deflection and largest moment to the plot file's seven digits.
TEST(RockPiles, ConvergeAndAgreeInBothUnitSystems) {
  for (const PileCase& c : PileCases()) {
    const testing::RunFiles us = testing::RunInputText(PileInput(c.layers, c.V, false));
    ASSERT_EQ(us.result, 0) << c.name << "\n" << us.report;
    EXPECT_NE(us.messages.find("The convergence criteria have been met for load case 1"),
              std::string::npos)
        << c.name;
    const testing::RunFiles si = testing::RunInputText(PileInput(c.layers, c.V, true));
    ASSERT_EQ(si.result, 0) << c.name << "\n" << si.report;
    const HeadResult a = HeadOf(us.plot);
    const HeadResult b = HeadOf(si.plot);
    ASSERT_TRUE(a.found && b.found) << c.name;
    EXPECT_GT(a.y, 0.0) << c.name;
    EXPECT_NEAR(a.y * kInch, b.y, 2e-6 * std::fabs(b.y)) << c.name;
    EXPECT_NEAR(a.M * kPound * kInch, b.M, 2e-6 * std::fabs(b.M)) << c.name;
  }
}

// One pile per rock criterion against the fine-mesh reference, both given the same p(x, y): the
// criterion's curve with its properties at each depth (one uniform layer, ground at the head).
// The loads carry the head past the initial line of each curve (weak rock beyond y_A, vuggy
// limestone onto its second slope, massive rock to a third of p_u); they agree to about 0.6 %.
TEST(RockPiles, AgreeWithTheFineMeshReference) {
  const double b = kDiameter;
  const double gamma = 90.0 / 1728.0;  // [lb/in^3]
  struct Case {
    const char* name;
    LayerText layer;
    double V;  // [lb]
    std::function<double(double x, double y)> p;
  };
  const std::vector<Case> kCases = {
      {"weak rock", WeakRock(0, 50, 800.0, 80000.0, 40.0, 0.0005), 150000.0,
       [&](double x, double y) {
         // The depth into the rock carries the criterion's 1e-8 in.
         return WeakRockP(WeakRockParameters(800.0, 80000.0, 40.0, 0.0005, x + 1e-8, b), y);
       }},
      {"vuggy limestone", Vuggy(0, 50, 2000.0), 600000.0,
       [&](double x, double y) {
         return VuggyLimestoneP(VuggyLimestoneParameters(2000.0, b, gamma, x), y);
       }},
      {"massive rock", MassRock(0, 50, 5000.0), 150000.0,
       [&](double x, double y) {
         MassiveRockInputs in;
         in.units = UnitSystem::UsCustomary;
         in.qu = 5000.0;
         in.gsi = 50.0;
         in.mi = HoekBrownMiForRockType(10, 0.0);
         in.nu = 0.25;
         in.Ei = 1.0e6;
         in.gamma = in.gammaTop = in.gammaH3 = gamma;
         in.ei = kEI;
         in.b = b;
         in.H = in.zg = x;
         return MassiveRockP(MassiveRockParameters(in), y);
       }},
  };
  for (const Case& c : kCases) {
    const testing::RunFiles out = testing::RunInputText(PileInput({c.layer}, c.V, false));
    ASSERT_EQ(out.result, 0) << c.name;
    const HeadResult engine = HeadOf(out.plot);
    testing::FineMeshPile pile;
    pile.length = kLengthFt * 12.0;
    pile.ei = kEI;
    pile.headShear = c.V;
    pile.increments = 1000;
    const testing::FineMeshResult ref = testing::SolveFineMeshPile(pile, c.p);
    ASSERT_TRUE(ref.converged) << c.name;
    EXPECT_NEAR(engine.y, ref.headDeflection, 0.01 * ref.headDeflection) << c.name;
    EXPECT_NEAR(std::fabs(engine.M), std::fabs(ref.maxMoment), 0.01 * std::fabs(ref.maxMoment))
        << c.name;
  }
}

}  // namespace
}  // namespace quorv
