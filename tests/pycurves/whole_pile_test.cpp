// Whole runs of an elastic steel pipe pile in the soils of the clay and sand p-y criteria: the
// responses are physically sensible for every criterion, a pile loaded beyond what the soil can
// carry stops with an error, a pile described in feet and pounds gives the same answer as the same
// pile in metres and kilonewtons, and layered profiles print their layering correction.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "support/memory_platform.h"

namespace quorv {
namespace {

using testing::RunFiles;
using testing::RunInputText;

// ---- Units --------------------------------------------------------------------------------------

// The exact definitions: 1 ft = 0.3048 m, 1 lb = 4.4482216152605e-3 kN.
constexpr double kFoot = 0.3048;               // [m]
constexpr double kInch = kFoot / 12.0;         // [m]
constexpr double kPound = 4.4482216152605e-3;  // [kN]

enum class Units { UsCustomary, Si };

// The dimension of an input value, which fixes its conversion from US customary to SI.
enum class Dim {
  None,        // eps50, J, friction angle in degrees
  UnitWeight,  // lb/ft^3 -> kN/m^3
  Cohesion,    // lb/ft^2 -> kN/m^2
  Subgrade,    // lb/in^3 -> kN/m^3
};

double ToSi(double v, Dim d) {
  switch (d) {
    case Dim::None:
      return v;
    case Dim::UnitWeight:
      return v * kPound / (kFoot * kFoot * kFoot);
    case Dim::Cohesion:
      return v * kPound / (kFoot * kFoot);
    case Dim::Subgrade:
      return v * kPound / (kInch * kInch * kInch);
  }
  return v;
}

std::string Number(double v) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.17g", v);
  return buffer;
}

// ---- The problem, held in US customary units and written in either system -----------------------

struct Value {
  double v;
  Dim dim;
};

struct Layer {
  int soilType;
  double topFt, bottomFt;
  std::vector<Value> top, bottom;  // the two property lines
};

// Soil types and their property lines.
constexpr int kSoftClay = 1, kSoftClayJ = 2, kStiffClayWater = 3, kStiffClayNoWater = 4,
              kStiffClayNoWaterK = 5, kSand = 6, kApiSand = 7;

// A clay layer: gamma' [lb/ft^3], c [lb/ft^2] at top and bottom, eps50 (0: the default), and
// `extra`, the J of "SoftClyJ" or the k [lb/in^3] of "StfClyBW" and "StfClyAK" (0: the default).
Layer Clay(int type, double topFt, double bottomFt, double gamma, double cTop, double cBottom,
           double eps50, double extra = 0.0) {
  Layer l{type, topFt, bottomFt, {}, {}};
  l.top = {{gamma, Dim::UnitWeight}, {cTop, Dim::Cohesion}, {eps50, Dim::None}};
  l.bottom = {{gamma, Dim::UnitWeight}, {cBottom, Dim::Cohesion}, {eps50, Dim::None}};
  if (type == kSoftClayJ) {
    l.top.push_back({extra, Dim::None});
    l.bottom.push_back({extra, Dim::None});
  } else if (type == kStiffClayWater || type == kStiffClayNoWaterK) {
    l.top.push_back({extra, Dim::Subgrade});
    l.bottom.push_back({extra, Dim::Subgrade});
  }
  return l;
}

// A sand layer: gamma' [lb/ft^3], phi [degrees] at top and bottom, k [lb/in^3] (0: the default).
Layer SandLayer(int type, double topFt, double bottomFt, double gamma, double phiTop,
                double phiBottom, double k) {
  Layer l{type, topFt, bottomFt, {}, {}};
  l.top = {{gamma, Dim::UnitWeight}, {phiTop, Dim::None}, {k, Dim::Subgrade}};
  l.bottom = {{gamma, Dim::UnitWeight}, {phiBottom, Dim::None}, {k, Dim::Subgrade}};
  return l;
}

struct Load {
  double V;  // [lb]
  double M;  // [lb-in]
};

// A 24-in steel pipe, 0.5-in wall (A = pi/4 (24^2 - 23^2), I = pi/64 (24^4 - 23^4)), elastic.
struct Problem {
  Units units = Units::UsCustomary;
  bool cyclic = false;
  double cycles = 100.0;
  int increments = 100;
  int iterationsLimit = 1000;
  double maxDeflection = 100.0;  // [in]
  double tolerance = 1e-9;       // [in]
  double lengthFt = 60.0;
  double diameter = 24.0;               // [in]
  double wall = 0.5;                    // [in]
  double modulus = 29.0e6;              // [lb/in^2]
  double area = 36.913713679680734;     // [in^2]
  double inertia = 2549.3533510029047;  // [in^4]
  std::vector<Layer> layers;
  std::vector<Load> loads;
};

std::string InputText(const Problem& p) {
  const bool si = p.units == Units::Si;
  const auto length = [&](double inches) { return Number(si ? inches * kInch : inches); };
  const auto millimetres = [&](double inches, int power) {
    return Number(si ? inches * std::pow(25.4, power) : inches);
  };
  const auto depth = [&](double feet) { return Number(si ? feet * kFoot : feet); };
  std::string s = "QUORVP9\nTITLE\nelastic pipe pile in p-y soil\n\n\n\n\nOPTIONS\n";
  s += si ? "Units SI\n" : "Units USCS\n";
  s += "UseLRFD NO\nComputeEIOnly NO\n";
  s += p.cyclic ? "Loading CYCLIC\n" + Number(p.cycles) + "\n" : "Loading STATIC\n";
  s += "UsePYModifiers NO\nUseTipShear NO\nUseDistributedLoading NO\nUseSoilMovement NO\n"
       "ComputeKmatrix NO\nComputePushover NO\nComputePileBuckling NO\n";
  s += "NumberPileIncrements\n" + std::to_string(p.increments) + "\n";
  s += "IterationsLimit\n" + std::to_string(p.iterationsLimit) + "\n";
  s += "MaxDeflectionLimit\n" + length(p.maxDeflection) + "\n";
  s += "ConvergenceTolerance\n" + length(p.tolerance) + "\n";
  s += "PrintPYCurves NO\nPrintSummaryOnly NO\n10\nPrintNarrowReport NO\n"
       "ComputeShearCapacity NO\nComputeInteraction NO\nEND OPTIONS\n";
  // One elastic section, shape 3 (circular pipe).
  s += "SECTIONS\n1\n1\n11\n" + depth(p.lengthFt) + "\n3\n";
  s += Number(si ? p.modulus * kPound / (kInch * kInch) : p.modulus) + "\n";
  for (const std::string& v :
       {millimetres(p.diameter, 1), millimetres(p.diameter, 1), millimetres(p.wall, 1),
        millimetres(p.wall, 1), millimetres(p.area, 2), millimetres(p.area, 2),
        millimetres(p.inertia, 4), millimetres(p.inertia, 4)}) {
    s += v + "\n";
  }
  s += "SOIL LAYERS\n" + std::to_string(p.layers.size()) + "\n";
  for (const Layer& l : p.layers) {
    s += std::to_string(l.soilType) + " " + depth(l.topFt) + " " + depth(l.bottomFt) + "\n";
    for (const std::vector<Value>* line : {&l.top, &l.bottom}) {
      for (const Value& v : *line) s += Number(si ? ToSi(v.v, v.dim) : v.v) + " ";
      s += "\n";
    }
  }
  s += "LOADING\n" + std::to_string(p.loads.size()) + "\n";
  int n = 0;
  for (const Load& load : p.loads) {
    const double V = si ? load.V * kPound : load.V;
    const double M = si ? load.M * kPound * kInch : load.M;
    s += std::to_string(++n) + " 1 " + Number(V) + " " + Number(M) + " 0 1\n";
  }
  return s + "END\n";
}

// ---- Reading the plot file ----------------------------------------------------------------------

// One Line 10: x, y, M, V, p, EI of a node.
struct NodeLine {
  double x, y, M, V, p, EI;
};

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

double Field(const std::string& line, int k) {
  return std::stod(line.substr(static_cast<std::size_t>(15 * k), 15));
}

// The Line 10 groups of the reported cases, in case order.
std::vector<std::vector<NodeLine>> NodesByCase(const std::string& plot, int nodeCount) {
  std::vector<std::vector<NodeLine>> cases;
  for (const std::string& line : LinesOf(plot)) {
    if (line.find("Line 10(") == std::string::npos) continue;
    if (cases.empty() || static_cast<int>(cases.back().size()) == nodeCount) cases.emplace_back();
    cases.back().push_back({Field(line, 0), Field(line, 1), Field(line, 2), Field(line, 3),
                            Field(line, 4), Field(line, 5)});
  }
  return cases;
}

// Line 13 of every case: top shear, top deflection, max moment, max shear, rotation.
struct Summary {
  double V, y, M, Vmax, rotation;
};

std::vector<Summary> Summaries(const std::string& plot) {
  std::vector<Summary> out;
  for (const std::string& line : LinesOf(plot)) {
    if (line.find("Line 13:") == std::string::npos) continue;
    out.push_back({Field(line, 0), Field(line, 1), Field(line, 2), Field(line, 3), Field(line, 4)});
  }
  return out;
}

// Half a unit of the seventh digit of a value written as E15.7 in the plot file.
double PrintedHalfUnit(double v) {
  if (v == 0.0) return 0.0;
  return 0.5e-7 * std::pow(10.0, std::floor(std::log10(std::fabs(v))) + 1.0);
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

bool Has(const std::string& text, const std::string& what) {
  return text.find(what) != std::string::npos;
}

// ---- The response of one converged case, judged by statics --------------------------------------

// The node of the largest moment must lie below the head (the ground surface) and in the upper
// half of the pile, where the shear changes sign; the soil reaction above that depth must balance
// the head shear, and the soil must push against the pile wherever it moves.
void ExpectSensibleResponse(const std::vector<NodeLine>& nodes, double V, double lengthIn,
                            const std::string& what) {
  ASSERT_GE(nodes.size(), 3u) << what;
  std::size_t m = 0;
  for (std::size_t i = 1; i < nodes.size(); ++i) {
    if (std::fabs(nodes[i].M) > std::fabs(nodes[m].M)) m = i;
  }
  EXPECT_GT(m, 0u) << what;
  EXPECT_LT(nodes[m].x, 0.5 * lengthIn) << what;
  ASSERT_TRUE(m > 0 && m + 1 < nodes.size()) << what;
  // The shear vanishes beside the largest moment: V(x0) = 0, interpolated.
  std::size_t k = m - 1;
  while (k + 1 <= m + 1 && !(nodes[k].V > 0.0 && nodes[k + 1].V <= 0.0)) ++k;
  ASSERT_LE(k, m) << what << ": no sign change of the shear next to the largest moment";
  const double x0 =
      nodes[k].x + (nodes[k + 1].x - nodes[k].x) * nodes[k].V / (nodes[k].V - nodes[k + 1].V);
  // Resultant of the soil reaction above x0 (trapezoids, the last one cut at x0).
  double R = 0.0;
  for (std::size_t i = 0; i < k; ++i) {
    R += 0.5 * (nodes[i].p + nodes[i + 1].p) * (nodes[i + 1].x - nodes[i].x);
  }
  const double p0 = nodes[k].p + (nodes[k + 1].p - nodes[k].p) * (x0 - nodes[k].x) /
                                     (nodes[k + 1].x - nodes[k].x);
  R += 0.5 * (nodes[k].p + p0) * (x0 - nodes[k].x);
  EXPECT_NEAR(-V, R, 5e-3 * V) << what << ": soil reaction above the depth of zero shear";
  // The soil resists the movement: p y <= 0 everywhere, and strictly near the head.
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    EXPECT_LE(nodes[i].p * nodes[i].y, 0.0) << what << " node " << i + 1;
    if (i >= 1 && i <= 5) {
      EXPECT_LT(nodes[i].p * nodes[i].y, 0.0) << what << " node " << i + 1;
    }
  }
}

// ---- Every criterion under static and cyclic loading --------------------------------------------

struct CriterionCase {
  const char* label;
  Layer layer;
  double V;  // the lowest of the three head shears V, 2V, 4V [lb]
};

// Realistic profiles for a 24-in pipe 60 ft long, each layer reaching below the tip. The loads
// take the head past the first bend of every curve (3 y50 for soft clay, where its cyclic curve
// leaves the static one).
const CriterionCase kCriteria[] = {
    {"SoftClay", Clay(kSoftClay, 0, 70, 50, 400, 1200, 0.01), 15000},
    {"SoftClyJ", Clay(kSoftClayJ, 0, 70, 50, 400, 1200, 0.01, 0.25), 15000},
    {"StfClyBW", Clay(kStiffClayWater, 0, 70, 60, 1500, 3000, 0.005, 500), 10000},
    {"StfClyAW", Clay(kStiffClayNoWater, 0, 70, 120, 2000, 3000, 0.005), 20000},
    {"StfClyAK", Clay(kStiffClayNoWaterK, 0, 70, 120, 2000, 3000, 0.005, 1000), 20000},
    {"Sand", SandLayer(kSand, 0, 70, 60, 32, 36, 60), 10000},
    {"API Sand", SandLayer(kApiSand, 0, 70, 60, 32, 36, 60), 10000},
};

TEST(PyWholePile, EveryClayAndSandCriterionGivesSensibleResponses) {
  for (const CriterionCase& c : kCriteria) {
    std::vector<Summary> byLoading[2];
    for (const bool cyclic : {false, true}) {
      const std::string what = std::string(c.label) + (cyclic ? " cyclic" : " static");
      Problem p;
      p.cyclic = cyclic;
      p.layers = {c.layer};
      p.loads = {{c.V, 0.0}, {2.0 * c.V, 0.0}, {4.0 * c.V, 0.0}};
      const RunFiles out = RunInputText(InputText(p));
      ASSERT_EQ(0, out.result) << what << "\n" << out.report;
      for (int k = 1; k <= 3; ++k) {
        EXPECT_TRUE(Has(out.messages, "The convergence criteria have been met for load case " +
                                          std::to_string(k)))
            << what;
      }
      const auto nodes = NodesByCase(out.plot, p.increments + 1);
      const std::vector<Summary> s = Summaries(out.plot);
      ASSERT_EQ(3u, nodes.size()) << what;
      ASSERT_EQ(3u, s.size()) << what;
      // The pile head softens with load: every doubling more than doubles the deflection.
      EXPECT_GT(s[0].y, 0.0) << what;
      EXPECT_GT(s[1].y / s[0].y, 2.0) << what;
      EXPECT_GT(s[2].y / s[1].y, 2.0) << what;
      for (int k = 0; k < 3; ++k) {
        ExpectSensibleResponse(nodes[static_cast<std::size_t>(k)], p.loads[k].V, p.lengthFt * 12.0,
                               what + " load " + std::to_string(k + 1));
      }
      byLoading[cyclic ? 1 : 0] = s;
    }
    // Cyclic loading degrades the soil: never stiffer, and softer at the largest load.
    for (int k = 0; k < 3; ++k) {
      EXPECT_GE(byLoading[1][k].y, byLoading[0][k].y * (1.0 - 1e-6)) << c.label << " " << k;
    }
    EXPECT_GT(byLoading[1][2].y, 1.02 * byLoading[0][2].y) << c.label;
  }
}

// ---- Loaded beyond what the soil can carry ------------------------------------------------------

constexpr double kPi = 3.14159265358979323846;

// Simpson's rule over [a, b] in 2000 panels.
template <typename F>
double Integral(F f, double a, double b) {
  constexpr int n = 2000;
  const double h = (b - a) / n;
  double sum = f(a) + f(b);
  for (int i = 1; i < n; ++i) sum += (i % 2 == 1 ? 4.0 : 2.0) * f(a + i * h);
  return sum * h / 3.0;
}

// The largest head shear that soil reactions no larger than pu(z) can hold on a free-headed pile
// of length L loaded at the ground surface. Force and moment equilibrium with |p| <= pu make the
// best distribution pu in front above a depth zr and pu behind below it (a rigid pile turning about
// zr), with zr from the moment about the head. A pile that bends carries no more.
template <typename F>
double FreeHeadCapacity(F pu, double L) {
  const auto moment = [&](double z) { return pu(z) * z; };
  double lo = 0.0, hi = L;
  for (int i = 0; i < 60; ++i) {
    const double zr = 0.5 * (lo + hi);
    (Integral(moment, 0.0, zr) < Integral(moment, zr, L) ? lo : hi) = zr;
  }
  const double zr = 0.5 * (lo + hi);
  return Integral(pu, 0.0, zr) - Integral(pu, zr, L);
}

// Overloaded piles: a 20-ft pipe in soft clay (Matlock, pu = min(3 c b + gamma' b z + 0.5 c z,
// 9 c b), c from 400 psf at the surface growing by 20 psf/ft) and a 12-ft pipe in API sand
// (static, pu = A min((C1 z + C2 b), C3 b) gamma' z, A = max(3 - 0.8 z / b, 0.9), phi = 30 deg),
// each under 1.2 times the capacity of the same pile made rigid.
struct OverloadedPile {
  const char* name;
  Problem problem;
  double capacity;  // [lb]
};

OverloadedPile OverloadedSoftClayPile() {
  OverloadedPile o{"soft clay", {}, 0.0};
  o.problem.lengthFt = 20.0;
  o.problem.layers = {Clay(kSoftClay, 0, 40, 50, 400, 1200, 0.01)};
  const double b = 24.0, gamma = 50.0 / 1728.0;
  o.capacity = FreeHeadCapacity(
      [&](double z) {
        const double c = (400.0 + 20.0 * z / 12.0) / 144.0;
        return std::min(3.0 * c * b + gamma * b * z + 0.5 * c * z, 9.0 * c * b);
      },
      240.0);
  return o;
}

OverloadedPile OverloadedApiSandPile() {
  OverloadedPile o{"API sand", {}, 0.0};
  o.problem.lengthFt = 12.0;
  o.problem.layers = {SandLayer(kApiSand, 0, 40, 55, 30, 30, 40)};
  const double b = 24.0, gamma = 55.0 / 1728.0;
  // API RP-2A coefficients (Reese, Cox and Koop's wedge and flow-around resistances).
  const double phi = 30.0 * kPi / 180.0, alpha = phi / 2.0, beta = kPi / 4.0 + phi / 2.0;
  const double K0 = 0.4, Ka = std::pow(std::tan(kPi / 4.0 - phi / 2.0), 2);
  const double tb = std::tan(beta), tbp = std::tan(beta - phi);
  const double C1 = tb * tb * std::tan(alpha) / tbp +
                    K0 * (std::tan(phi) * std::sin(beta) / (std::cos(alpha) * tbp) +
                          tb * (std::tan(phi) * std::sin(beta) - std::tan(alpha)));
  const double C2 = tb / tbp - Ka;
  const double C3 = Ka * (std::pow(tb, 8) - 1.0) + K0 * std::tan(phi) * std::pow(tb, 4);
  o.capacity = FreeHeadCapacity(
      [&](double z) {
        const double A = std::max(3.0 - 0.8 * z / b, 0.9);
        return A * std::min(C1 * z + C2 * b, C3 * b) * gamma * z;
      },
      144.0);
  return o;
}

// A case with no equilibrium cannot converge: its head deflection grows from one iteration to the
// next. With the recommended excess-deflection limit of 100 in the run stops with Runtime Error
// No. 9 as soon as the check may act, after iteration 10; with a limit the deflection never
// reaches, the iterations run out and Runtime Error No. 10 gives the last five iterations and the
// diagnosis. Neither reports a result.
TEST(PyWholePile, PileLoadedBeyondTheSoilsCapacityStopsWithoutAResult) {
  for (const OverloadedPile& pile : {OverloadedSoftClayPile(), OverloadedApiSandPile()}) {
    for (const double limit : {100.0, 1e15}) {
      const std::string what = std::string(pile.name) + ", limit " + Number(limit);
      Problem p = pile.problem;
      p.iterationsLimit = 30;
      p.tolerance = 1e-5;
      p.maxDeflection = limit;
      p.loads = {{1.2 * pile.capacity, 0.0}};
      const RunFiles out = RunInputText(InputText(p));
      EXPECT_FALSE(Has(out.report, "Output Summary for Load Case")) << what;
      EXPECT_FALSE(Has(out.plot, "Line 10(")) << what;
      if (limit == 100.0) {
        EXPECT_EQ(209, out.result) << what << "\n" << out.messages;
        EXPECT_TRUE(Has(out.report, "**** Runtime Error No. 9 ****")) << what;
        EXPECT_TRUE(Has(out.report,
                        "Problem:  The computed deflection is larger than the specified excess "
                        "deflection limit."))
            << what;
        // The deflection that stopped it lies beyond the limit.
        const std::string caption = "The computed deflection of the pile head is ";
        const std::size_t at = out.report.find(caption);
        ASSERT_NE(std::string::npos, at) << what;
        EXPECT_GE(std::stod(out.report.substr(at + caption.size(), 12)), limit) << what;
        EXPECT_TRUE(Has(out.report, "The analysis ended due to runtime error No. 9.")) << what;
      } else {
        EXPECT_EQ(210, out.result) << what << "\n" << out.messages;
        const std::size_t head =
            out.report.find("Analysis Case 1 has failed to converge within 30 iterations.");
        ASSERT_NE(std::string::npos, head) << what << "\n" << out.report;
        for (int j = 26; j <= 30; ++j) {
          EXPECT_TRUE(Has(out.report.substr(head), "Iteration " + std::to_string(j) + ","))
              << what << " " << j;
        }
        EXPECT_TRUE(Has(out.report, "  ****  Runtime Error No. 10  ****  ")) << what;
        EXPECT_TRUE(
            Has(out.report, "         Analysis of Convergence Performance and Recommendations for"))
            << what;
        EXPECT_TRUE(Has(out.report,
                        "The estimated number of iterations needed to obtain a "
                        "solution for the current convergence "))
            << what;
        EXPECT_TRUE(Has(out.report, "The analysis ended due to runtime error No. 10.")) << what;
      }
    }
  }
}

// The capacities themselves: a uniform pu = P on a rigid free-headed pile turns it about
// zr = L / sqrt(2) and holds (sqrt(2) - 1) P L; pu = K z turns it about L / 2^(1/3).
TEST(PyWholePile, FreeHeadCapacityOfRigidPileMatchesClosedForms) {
  EXPECT_NEAR((std::sqrt(2.0) - 1.0) * 100.0 * 240.0,
              FreeHeadCapacity([](double) { return 100.0; }, 240.0), 1e-6 * 100.0 * 240.0);
  const double zr = 144.0 / std::cbrt(2.0);
  const double expected = (2.0 * zr * zr - 144.0 * 144.0) / 2.0;  // K (zr^2 - (L^2 - zr^2)) / 2
  EXPECT_NEAR(expected, FreeHeadCapacity([](double z) { return z; }, 144.0), 1e-6 * expected);
}

// ---- The same pile in feet and pounds and in metres and kilonewtons -----------------------------

// The same pile, soil and loads in both unit systems, converted exactly, and converged far below
// the difference looked for, give the same head deflection and largest moment to 1e-6 beyond the
// seven printed digits. The first load, 10 lb, keeps every node of the soft clays below 1e-5 y50,
// where their limiting modulus alone carries the pile; the defaults of eps50 and k (left zero
// here) are taken in each system's own units.
TEST(PyWholePile, UsCustomaryAndSiGiveTheSameAnswer) {
  const CriterionCase kCases[] = {
      {"SoftClay", Clay(kSoftClay, 0, 70, 50, 400, 1200, 0.0), 15000},
      {"SoftClyJ", Clay(kSoftClayJ, 0, 70, 50, 400, 1200, 0.01, 0.25), 15000},
      {"StfClyBW", Clay(kStiffClayWater, 0, 70, 60, 1500, 3000, 0.005, 0.0), 10000},
      {"StfClyAW", Clay(kStiffClayNoWater, 0, 70, 120, 2000, 3000, 0.0), 20000},
      {"StfClyAK", Clay(kStiffClayNoWaterK, 0, 70, 120, 2000, 3000, 0.005, 0.0), 20000},
      {"Sand", SandLayer(kSand, 0, 70, 60, 32, 36, 0.0), 10000},
      {"API Sand", SandLayer(kApiSand, 0, 70, 60, 32, 36, 0.0), 10000},
  };
  for (const CriterionCase& c : kCases) {
    for (const bool cyclic : {false, true}) {
      const std::string what = std::string(c.label) + (cyclic ? " cyclic" : " static");
      Problem p;
      p.cyclic = cyclic;
      p.tolerance = 1e-9;  // [in]; 2.54e-11 m
      p.layers = {c.layer};
      p.loads = {{10.0, 0.0}, {c.V, 0.0}, {2.0 * c.V, 24.0 * c.V}};
      std::vector<Summary> s[2];
      for (const Units units : {Units::UsCustomary, Units::Si}) {
        p.units = units;
        const RunFiles out = RunInputText(InputText(p));
        ASSERT_EQ(0, out.result) << what << "\n" << out.report;
        s[units == Units::Si ? 1 : 0] = Summaries(out.plot);
      }
      ASSERT_EQ(3u, s[0].size()) << what;
      ASSERT_EQ(3u, s[1].size()) << what;
      for (std::size_t k = 0; k < 3; ++k) {
        const Summary& us = s[0][k];
        const Summary& si = s[1][k];
        const double y = us.y * kInch;  // [m]
        EXPECT_NEAR(y, si.y,
                    1e-6 * std::fabs(y) + PrintedHalfUnit(us.y) * kInch + PrintedHalfUnit(si.y))
            << what << " load " << k + 1;
        const double M = us.M * kPound * kInch;  // [kN-m]
        EXPECT_NEAR(
            M, si.M,
            1e-6 * std::fabs(M) + PrintedHalfUnit(us.M) * kPound * kInch + PrintedHalfUnit(si.M))
            << what << " load " << k + 1;
      }
    }
  }
}

// ---- Layered profiles ---------------------------------------------------------------------------

// A row of the layering-correction table: layer, top below the pile head and equivalent top depth
// below the ground surface [ft], the same-type and rock columns, and the F0 and F1 texts.
struct LayeringRow {
  int layer = 0;
  double top = 0.0, xEqTop = 0.0;
  std::string sameType, rock, F0, F1;
};

std::vector<LayeringRow> LayeringTable(const std::string& report) {
  std::vector<LayeringRow> rows;
  const std::size_t title =
      report.find("Layering Correction Equivalent Depths of Soil & Rock Layers");
  if (title == std::string::npos) return rows;
  const std::string rule =
      "-----  ----------  ----------  ----------  ----------  ----------  ----------\n";
  const std::size_t start = report.find(rule, title);
  if (start == std::string::npos) return rows;
  std::istringstream in(report.substr(start + rule.size()));
  for (std::string line; std::getline(in, line) && !line.empty();) {
    std::istringstream fields(line);
    LayeringRow r;
    fields >> r.layer >> r.top >> r.xEqTop >> r.sameType >> r.rock >> r.F0 >> r.F1;
    rows.push_back(r);
  }
  return rows;
}

// Soft clay over sand, and sand over stiff clay without free water: both runs converge and print
// the table, whose second layer starts at an equivalent depth above its true one (the soil above is
// weaker) and inherits the first layer's integral as its F0. Below the sand, the clay's
// equivalent top depth X solves the closed form of the integral of its shallow resistance with c,
// gamma' and b held at its top: 3 c b X + (gamma' b + 0.5 c) X^2 / 2 = F0.
TEST(PyWholePile, LayeredProfilesPrintTheirLayeringCorrection) {
  struct LayeredCase {
    const char* name;
    Layer upper, lower;
    double V;  // [lb]
  };
  const LayeredCase kCases[] = {
      {"soft clay over sand", Clay(kSoftClay, 0, 15, 50, 400, 600, 0.01),
       SandLayer(kSand, 15, 70, 60, 34, 36, 60), 20000},
      {"sand over stiff clay", SandLayer(kSand, 0, 10, 115, 34, 34, 90),
       Clay(kStiffClayNoWater, 10, 70, 115, 2000, 3000, 0.005), 30000},
  };
  for (const LayeredCase& c : kCases) {
    Problem p;
    p.layers = {c.upper, c.lower};
    p.loads = {{c.V, 0.0}};
    const RunFiles out = RunInputText(InputText(p));
    ASSERT_EQ(0, out.result) << c.name << "\n" << out.report;
    EXPECT_EQ(1, Count(out.report, "Layering Correction Equivalent Depths of Soil & Rock Layers"))
        << c.name;
    EXPECT_TRUE(Has(out.report,
                    "Layer     Below       Below      Type As    Rock or     Integral "
                    "   Integral \n"))
        << c.name;
    EXPECT_TRUE(Has(out.report,
                    "Notes: The F0 integral of Layer n+1 equals the sum of the F0 and "
                    "F1 integrals \n"))
        << c.name;
    const std::vector<LayeringRow> rows = LayeringTable(out.report);
    ASSERT_EQ(2u, rows.size()) << c.name << "\n" << out.report;
    EXPECT_EQ(1, rows[0].layer);
    EXPECT_EQ(0.0, rows[0].xEqTop) << c.name;
    EXPECT_EQ("N.A.", rows[0].sameType) << c.name;
    EXPECT_EQ("No", rows[0].rock) << c.name;
    EXPECT_EQ(2, rows[1].layer);
    EXPECT_EQ(c.lower.topFt, rows[1].top) << c.name;
    EXPECT_EQ("No", rows[1].sameType) << c.name;
    EXPECT_EQ("No", rows[1].rock) << c.name;
    EXPECT_EQ(rows[0].F1, rows[1].F0) << c.name;
    EXPECT_EQ("N.A.", rows[1].F1) << c.name;
    EXPECT_GT(rows[1].xEqTop, 0.0) << c.name;
    EXPECT_LT(rows[1].xEqTop, c.lower.topFt) << c.name;
    if (c.lower.soilType == kStiffClayNoWater) {
      const double b = 24.0, cu = 2000.0 / 144.0, gamma = 115.0 / 1728.0;
      const double F0 = std::stod(rows[1].F0);
      const double slope = gamma * b + 0.5 * cu;
      const double X =
          (-3.0 * cu * b + std::sqrt(9.0 * cu * cu * b * b + 2.0 * slope * F0)) / slope;
      ASSERT_LT(X, 6.0 * cu * b / slope);  // the shallow expression governs up to X
      EXPECT_NEAR(X / 12.0, rows[1].xEqTop, 1e-4) << c.name;
    }
    const auto nodes = NodesByCase(out.plot, p.increments + 1);
    ASSERT_EQ(1u, nodes.size()) << c.name;
    ExpectSensibleResponse(nodes[0], c.V, p.lengthFt * 12.0, c.name);
  }
}

}  // namespace
}  // namespace quorv
