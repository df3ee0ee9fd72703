// Whole runs of the pile solution through the engine, checked against beam theory: an elastic
// pile on a uniform Winkler subgrade (long and short, free and fixed head), a cantilever above a
// stiff base, the beam-column under axial thrust, the consistency of the pile-head load types,
// and the run-level edge cases of the iteration and the case report.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "support/memory_platform.h"

namespace quorv {
namespace {

using testing::RunFiles;
using testing::RunInputText;

// ---- Inputs -------------------------------------------------------------------------------------

struct PileInput {
  int increments = 100;
  int iterationsLimit = 100;
  double maxDeflection = 100.0;  // [in]
  double tolerance = 1e-8;       // [in]
  int printingIncrement = 1;
  double lengthFt = 100.0;
  double diameter = 24.0;      // [in]
  double modulus = 3.0e6;      // [psi]
  double inertia = 16286.016;  // [in^4] pi 24^4 / 64
  double area = 452.389;       // [in^2]
  std::string soil;            // SOIL LAYERS block body
  std::string loads;           // LOADING block body
};

std::string Number(double v) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.10g", v);
  return buffer;
}

// One elastic-subgrade layer (k in lb/in^3) from topFt to bottomFt below the pile head.
std::string ElasticLayer(double topFt, double bottomFt, double k) {
  return "16 " + Number(topFt) + " " + Number(bottomFt) + "\n110 " + Number(k) + "\n110 " +
         Number(k) + "\n";
}

std::string SoftClayLayer(double topFt, double bottomFt) {
  return "1 " + Number(topFt) + " " + Number(bottomFt) + "\n110 500 0.01\n110 700 0.01\n";
}

std::string LoadLine(int n, int type, double c1, double c2, double thrust) {
  return std::to_string(n) + " " + std::to_string(type) + " " + Number(c1) + " " + Number(c2) +
         " " + Number(thrust) + " 1\n";
}

std::string InputText(const PileInput& in, int layerCount, int loadCount) {
  return "QUORVP9\nTITLE\nelastic pile\n\n\n\n\nOPTIONS\nUnits USCS\nUseLRFD NO\nComputeEIOnly NO\n"
         "Loading STATIC\nUsePYModifiers NO\nUseTipShear NO\nUseDistributedLoading NO\n"
         "UseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\nComputePileBuckling NO\n"
         "NumberPileIncrements\n" +
         std::to_string(in.increments) + "\nIterationsLimit\n" +
         std::to_string(in.iterationsLimit) + "\nMaxDeflectionLimit\n" + Number(in.maxDeflection) +
         "\nConvergenceTolerance\n" + Number(in.tolerance) +
         "\nPrintPYCurves NO\nPrintSummaryOnly NO\n" + std::to_string(in.printingIncrement) +
         "\nPrintNarrowReport NO\nComputeShearCapacity NO\nComputeInteraction NO\n"
         "END OPTIONS\nSECTIONS\n1\n1\n11\n" +
         Number(in.lengthFt) + "\n2\n" + Number(in.modulus) + "\n" + Number(in.diameter) + "\n" +
         Number(in.diameter) + "\n" + Number(in.area) + "\n" + Number(in.area) + "\n" +
         Number(in.inertia) + "\n" + Number(in.inertia) + "\nSOIL LAYERS\n" +
         std::to_string(layerCount) + "\n" + in.soil + "LOADING\n" + std::to_string(loadCount) +
         "\n" + in.loads + "END\n";
}

// ---- Reading the output
// ---------------------------------------------------------------------------

// One Line 10 of the plot file: x, y, M, V, p, EI of a node.
struct NodeLine {
  double x, y, M, V, p, EI;
};

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The Line 10 groups of the reported cases, in case order.
std::vector<std::vector<NodeLine>> NodeLinesByCase(const std::string& plot, int nodeCount) {
  std::vector<std::vector<NodeLine>> cases;
  for (const std::string& line : LinesOf(plot)) {
    if (line.find("Line 10(") == std::string::npos) continue;
    double v[6];
    for (int k = 0; k < 6; ++k) v[k] = std::stod(line.substr(static_cast<std::size_t>(15 * k), 15));
    if (cases.empty() || static_cast<int>(cases.back().size()) == nodeCount) cases.emplace_back();
    cases.back().push_back({v[0], v[1], v[2], v[3], v[4], v[5]});
  }
  return cases;
}

// Line 13 of case c (1-based): top shear, top deflection, max moment, max shear, rotation.
std::vector<double> SummaryLine(const std::string& plot, int c) {
  int seen = 0;
  for (const std::string& line : LinesOf(plot)) {
    if (line.find("Line 13:") == std::string::npos || ++seen != c) continue;
    std::vector<double> v;
    for (int k = 0; k < 5; ++k)
      v.push_back(std::stod(line.substr(static_cast<std::size_t>(15 * k), 15)));
    return v;
  }
  return {};
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// ---- Beam on elastic foundation (Hetenyi), solved here for its own end conditions ---------------

// Deflection y(x) of a free-ended beam-column of length L on a Winkler subgrade Es, with head
// shear V (V = EI y''' + Q y') and moment M (M = EI y'') at x = 0 and a free tip. The general
// solution is a sum of exp(r x) over the four roots of EI r^4 + Q r^2 + Es = 0.
class WinklerBeam {
 public:
  WinklerBeam(double EI, double Es, double Q, double L, double V, double M) : EI_(EI), Q_(Q) {
    const std::complex<double> disc = std::sqrt(std::complex<double>(Q * Q - 4.0 * EI * Es));
    const std::complex<double> r2a = (-Q + disc) / (2.0 * EI);
    const std::complex<double> r2b = (-Q - disc) / (2.0 * EI);
    roots_[0] = std::sqrt(r2a);
    roots_[1] = -roots_[0];
    roots_[2] = std::sqrt(r2b);
    roots_[3] = -roots_[2];
    // Unknown complex coefficients c_k; eight real unknowns for the four complex conditions
    // (head moment, head shear, tip moment, tip shear), each giving a real and an imaginary row:
    // the imaginary rows ask the solution to be real.
    double A[8][9] = {};
    const auto condition = [&](int row, double x, int order1, double w1, int order2, double w2,
                               double rhs) {
      for (int k = 0; k < 4; ++k) {
        const std::complex<double> e = std::exp(roots_[k] * (x - Offset(k, L)));
        const std::complex<double> d =
            (w1 * std::pow(roots_[k], order1) + w2 * std::pow(roots_[k], order2)) * e;
        // c_k = a + i b: d c_k = (d.re a - d.im b) + i (d.im a + d.re b)
        A[row][2 * k] = d.real();
        A[row][2 * k + 1] = -d.imag();
        A[row + 1][2 * k] = d.imag();
        A[row + 1][2 * k + 1] = d.real();
      }
      A[row][8] = rhs;
      A[row + 1][8] = 0.0;
    };
    condition(0, 0.0, 2, EI, 0, 0.0, M);
    condition(2, 0.0, 3, EI, 1, Q, V);
    condition(4, L, 2, EI, 0, 0.0, 0.0);
    condition(6, L, 3, EI, 1, Q, 0.0);
    Solve(A);
    L_ = L;
  }
  double Derivative(double x, int order) const {
    std::complex<double> sum = 0.0;
    for (int k = 0; k < 4; ++k) {
      sum += c_[k] * std::pow(roots_[k], order) * std::exp(roots_[k] * (x - Offset(k, L_)));
    }
    return sum.real();
  }
  double y(double x) const { return Derivative(x, 0); }
  double slope(double x) const { return Derivative(x, 1); }
  double moment(double x) const { return EI_ * Derivative(x, 2); }

 private:
  // Growing roots are measured from the tip so that no exponential overflows.
  static double Offset(int k, double L) { return (k == 1 || k == 3) ? 0.0 : L; }
  void Solve(double (&A)[8][9]) {
    for (int col = 0; col < 8; ++col) {
      int pivot = col;
      for (int r = col + 1; r < 8; ++r) {
        if (std::fabs(A[r][col]) > std::fabs(A[pivot][col])) pivot = r;
      }
      for (int c = 0; c < 9; ++c) std::swap(A[col][c], A[pivot][c]);
      for (int r = 0; r < 8; ++r) {
        if (r == col) continue;
        const double f = A[r][col] / A[col][col];
        for (int c = col; c < 9; ++c) A[r][c] -= f * A[col][c];
      }
    }
    for (int k = 0; k < 4; ++k)
      c_[k] = {A[2 * k][8] / A[2 * k][2 * k], A[2 * k + 1][8] / A[2 * k + 1][2 * k + 1]};
  }
  double EI_, Q_, L_ = 0.0;
  std::complex<double> roots_[4];
  std::complex<double> c_[4];
};

// Properties of the test pile and soil.
constexpr double kEI = 3.0e6 * 16286.016;  // [lb-in^2]
constexpr double kK = 50.0;                // [lb/in^3]
constexpr double kEs = kK * 24.0;          // [lb/in^2]
const double kBeta = std::pow(kEs / (4.0 * kEI), 0.25);

// ---- Elastic pile on a uniform subgrade ---------------------------------------------------------

struct WinklerCase {
  const char* name;
  double lengthFt;
  int increments;
  int loadType;
  double V, second;  // shear and moment (type 1) or slope (type 2)
};

TEST(PileRunWinkler, MatchesBeamOnElasticFoundation) {
  // beta L = 10.6 (long) and 1.6 (short); h = 12 in (beta h = 0.106) and 2.4 in (0.021).
  const WinklerCase cases[] = {
      {"long free head, shear", 100.0, 100, 1, 10000.0, 0.0},
      {"long free head, shear, fine grid", 100.0, 500, 1, 10000.0, 0.0},
      {"long free head, moment", 100.0, 100, 1, 0.0, 1.0e6},
      {"long fixed head", 100.0, 100, 2, 10000.0, 0.0},
      {"short free head", 15.0, 100, 1, 10000.0, 5.0e5},
      {"short fixed head", 15.0, 100, 2, 10000.0, 0.0},
  };
  for (const WinklerCase& c : cases) {
    PileInput in;
    in.lengthFt = c.lengthFt;
    in.increments = c.increments;
    in.soil = ElasticLayer(0.0, c.lengthFt + 10.0, kK);
    in.loads = LoadLine(1, c.loadType, c.V, c.second, 0.0);
    const RunFiles out = RunInputText(InputText(in, 1, 1));
    ASSERT_EQ(0, out.result) << c.name << "\n" << out.report;
    const auto nodes = NodeLinesByCase(out.plot, c.increments + 1);
    ASSERT_EQ(1u, nodes.size()) << c.name;
    const double L = c.lengthFt * 12.0;
    // The central differences err by O((beta h)^2): measured relative errors of the head
    // deflection, head slope and largest moment lie between -0.69 and +0.25 (beta h)^2 in these
    // cases (0.28 % of y0 and 0.6 % of the moment at h = 12 in, beta h = 0.106).
    const double bh = kBeta * L / c.increments;
    const double tolerance = bh * bh;
    double y0 = 0.0, theta0 = 0.0, maxM = 0.0;
    if (c.loadType == 1) {
      const WinklerBeam beam(kEI, kEs, 0.0, L, c.V, c.second);
      y0 = beam.y(0.0);
      theta0 = beam.slope(0.0);
      for (int i = 0; i <= 2000; ++i) {
        const double m = beam.moment(L * i / 2000.0);
        if (std::fabs(m) > std::fabs(maxM)) maxM = m;
      }
    } else {
      // Fixed head: superpose the head moment that cancels the slope of the free head.
      const WinklerBeam shear(kEI, kEs, 0.0, L, c.V, 0.0);
      const WinklerBeam moment(kEI, kEs, 0.0, L, 0.0, 1.0);
      const double M0 = -shear.slope(0.0) / moment.slope(0.0);
      const WinklerBeam beam(kEI, kEs, 0.0, L, c.V, M0);
      y0 = beam.y(0.0);
      maxM = M0;
    }
    const std::vector<double> summary = SummaryLine(out.plot, 1);
    ASSERT_EQ(5u, summary.size());
    EXPECT_NEAR(y0, nodes[0][0].y, tolerance * std::fabs(y0)) << c.name;
    EXPECT_NEAR(maxM, summary[2], tolerance * std::fabs(maxM)) << c.name;
    EXPECT_EQ(0.0, nodes[0].back().M) << c.name;  // the free tip
    if (c.loadType == 1) {
      EXPECT_NEAR(theta0, summary[4], tolerance * std::fabs(theta0)) << c.name;
    } else {
      EXPECT_NEAR(0.0, summary[4], 1e-12) << c.name;
    }
  }
}

// The closed forms of the long pile themselves, so that the beam above is known to be right.
TEST(PileRunWinkler, LongPileClosedFormsHold) {
  const double L = 1200.0;
  const WinklerBeam shear(kEI, kEs, 0.0, L, 10000.0, 0.0);
  EXPECT_NEAR(2.0 * 10000.0 * kBeta / kEs, shear.y(0.0), 1e-9);
  EXPECT_NEAR(-2.0 * 10000.0 * kBeta * kBeta / kEs, shear.slope(0.0), 1e-11);
  EXPECT_NEAR(0.3224 * 10000.0 / kBeta, shear.moment(std::atan(1.0) / kBeta), 50.0);
  const WinklerBeam moment(kEI, kEs, 0.0, L, 0.0, 1.0e6);
  EXPECT_NEAR(2.0 * 1.0e6 * kBeta * kBeta / kEs, moment.y(0.0), 1e-9);
}

// A cantilever of 40 ft above a stiff elastic base: the nodes above the ground carry no soil, and
// the head deflects as a cantilever on the rotating and translating top of a long embedded pile.
TEST(PileRunCantilever, MatchesCantileverOnElasticBase) {
  PileInput in;
  in.lengthFt = 60.0;
  in.increments = 240;  // h = 3 in
  const double kBase = 5000.0;
  in.soil = ElasticLayer(40.0, 70.0, kBase);
  const double V = 1000.0;
  in.loads = LoadLine(1, 1, V, 0.0, 0.0);
  const RunFiles out = RunInputText(InputText(in, 1, 1));
  ASSERT_EQ(0, out.result) << out.report;
  const auto nodes = NodeLinesByCase(out.plot, in.increments + 1);
  ASSERT_EQ(1u, nodes.size());
  const double Lc = 480.0;
  const double Es = kBase * 24.0;
  const double beta = std::pow(Es / (4.0 * kEI), 0.25);  // beta h = 0.084
  const double M = V * Lc;
  const double yGround = 2.0 * V * beta / Es + 2.0 * M * beta * beta / Es;
  const double slopeGround = -(2.0 * V * beta * beta / Es + 4.0 * M * beta * beta * beta / Es);
  const double yTop = yGround - slopeGround * Lc + V * Lc * Lc * Lc / (3.0 * kEI);
  // Measured: -0.83 % at h = 3 in and -0.43 % at h = 1.5 in. The error is of first order: the
  // node on the ground surface carries the spring of a whole increment though half of it lies
  // in the air (the differences are exact on the cubic of the free length).
  EXPECT_NEAR(yTop, nodes[0][0].y, 1.2e-2 * yTop);
  EXPECT_LT(nodes[0][0].y, yTop);
  for (const NodeLine& n : nodes[0]) {
    if (n.x < Lc) {
      EXPECT_EQ(0.0, n.p) << n.x;  // above the ground surface: no soil
    }
  }
  // The moment grows linearly down the free length: M = V x.
  EXPECT_NEAR(V * 240.0, nodes[0][80].M, 1e-6 * V * 240.0);
}

// Axial thrust amplifies the head deflection as the semi-infinite beam-column on a Winkler
// subgrade says: EI y'''' + Q y'' + Es y = 0 with the decaying root r = -s e^(i theta),
// s = (Es/EI)^(1/4), cos(2 theta) = -Q / (2 sqrt(EI Es)), gives under a head shear V
//   y0 = V s sin(2 theta) / (Es sin(3 theta)),
// 2 V beta / Es at Q = 0 and unbounded at Q = sqrt(EI Es), the buckling load of the free head.
TEST(PileRunThrust, AmplifiesAsTheBeamColumn) {
  const double s = std::pow(kEs / kEI, 0.25);
  for (const double fraction : {0.0, 0.2, 0.4}) {  // of sqrt(EI Es)
    const double Q = fraction * std::sqrt(kEI * kEs);
    PileInput in;
    in.increments = 500;
    in.soil = ElasticLayer(0.0, 110.0, kK);
    in.loads = LoadLine(1, 1, 10000.0, 0.0, Q);
    const RunFiles out = RunInputText(InputText(in, 1, 1));
    ASSERT_EQ(0, out.result) << out.report;
    const auto nodes = NodeLinesByCase(out.plot, in.increments + 1);
    ASSERT_EQ(1u, nodes.size());
    const double theta = 0.5 * std::acos(-Q / (2.0 * std::sqrt(kEI * kEs)));
    const double y0 = 10000.0 * s * std::sin(2.0 * theta) / (kEs * std::sin(3.0 * theta));
    // Measured at h = 2.4 in: -0.011 %, -0.014 % and -0.019 % at 0, 0.2 and 0.4 of the
    // buckling load, where y0 grows by 1.00, 1.19 and 1.49.
    EXPECT_NEAR(y0, nodes[0][0].y, 5e-4 * y0) << fraction;
  }
}

// A pile-head deflection and moment (type 4), or deflection and slope (type 5), taken from a
// solution under shear and moment (type 1) give back that shear and moment.
TEST(PileRunLoadTypes, DeflectionConditionsReproduceShearAndMoment) {
  PileInput in;
  in.soil = ElasticLayer(0.0, 110.0, kK);
  const double V = 10000.0, M = 200000.0;
  in.loads = LoadLine(1, 1, V, M, 0.0);
  const RunFiles first = RunInputText(InputText(in, 1, 1));
  ASSERT_EQ(0, first.result) << first.report;
  const double y0 = NodeLinesByCase(first.plot, 101)[0][0].y;
  const double slope0 = SummaryLine(first.plot, 1)[4];
  in.loads = LoadLine(1, 4, y0, M, 0.0) + LoadLine(2, 5, y0, slope0, 0.0);
  const RunFiles second = RunInputText(InputText(in, 1, 2));
  ASSERT_EQ(0, second.result) << second.report;
  const auto nodes = NodeLinesByCase(second.plot, 101);
  ASSERT_EQ(2u, nodes.size());
  // Measured: head shear within 2e-5 of V (type 4) and 1.5 % below it (type 5: the one-sided
  // moment difference at h = 12 in); head moments within 2e-5 of M. Inputs carry seven digits.
  EXPECT_NEAR(V, SummaryLine(second.plot, 1)[0], 1e-4 * V);
  EXPECT_NEAR(M, nodes[0][0].M, 1e-4 * M);
  EXPECT_NEAR(V, SummaryLine(second.plot, 2)[0], 2e-2 * V);
  EXPECT_NEAR(M, nodes[1][0].M, 1e-4 * M);
  // Type 5 reports the specified slope itself.
  EXPECT_DOUBLE_EQ(slope0, SummaryLine(second.plot, 2)[4]);
}

// ---- The iteration as a run shows it ------------------------------------------------------------

std::string ReportLine(const std::string& report, const std::string& caption) {
  const std::size_t at = report.find(caption);
  if (at == std::string::npos) return "";
  return report.substr(at, report.find('\n', at) - at);
}

TEST(PileRunIteration, ElasticSoilStillMakesSixIterationsAndNeverDivergesEarly) {
  PileInput in;
  in.soil = ElasticLayer(0.0, 110.0, kK);
  in.loads = LoadLine(1, 1, 10000.0, 0.0, 0.0);
  in.maxDeflection = 0.01;  // far below the head deflection of 0.147 in
  const RunFiles out = RunInputText(InputText(in, 1, 1));
  ASSERT_EQ(0, out.result) << out.report;
  // The moduli stop changing after the first pass; the case still makes six iterations.
  EXPECT_EQ(6, Count(out.messages, "Iteration "));
  EXPECT_EQ("Number of iterations             =              6",
            ReportLine(out.report, "Number of iterations"));
  EXPECT_NE(std::string::npos,
            out.messages.find("The convergence criteria have been met for load case 1"));
  EXPECT_NE(std::string::npos,
            out.report.find("Output Verification: Computed forces and moments are within "
                            "specified convergence limits."));
}

// Soft clay under a heavy load converges slowly: the smallest tolerance accepted, 1e-10 in, is
// not reached in 30 iterations.
PileInput SlowCase(int loadType, double c1) {
  PileInput in;
  in.iterationsLimit = 30;
  in.tolerance = 1e-10;
  in.soil = SoftClayLayer(0.0, 110.0);
  in.loads = LoadLine(1, loadType, c1, 0.0, 0.0) + LoadLine(2, 1, 1000.0, 0.0, 0.0);
  return in;
}

TEST(PileRunIteration, CaseThatDoesNotConvergeReportsLastFiveIterationsAndDiagnosis) {
  const RunFiles out = RunInputText(InputText(SlowCase(1, 40000.0), 1, 2));
  EXPECT_EQ(210, out.result);
  const std::size_t head =
      out.report.find("Analysis Case 1 has failed to converge within 30 iterations.");
  ASSERT_NE(std::string::npos, head) << out.report;
  EXPECT_NE(std::string::npos,
            out.report.find("The following lines are a few of the results from the last five "
                            "iterations.",
                            head));
  for (int j = 26; j <= 30; ++j) {
    EXPECT_NE(std::string::npos, out.report.find("Iteration " + std::to_string(j) + ",", head))
        << j;
  }
  EXPECT_EQ(std::string::npos, out.report.find("Iteration 25,"));
  EXPECT_NE(std::string::npos, out.report.find("  ****  Runtime Error No. 10  ****  "));
  EXPECT_NE(std::string::npos,
            out.report.find("The analysis failed to converge within the limit of 30 iterations."));
  EXPECT_NE(std::string::npos, out.report.find("tolerance value is "));
  EXPECT_NE(std::string::npos, out.report.find("A solution may be possible by increasing the "
                                               "maximum number of iterations to above this value."))
      << out.report;
  EXPECT_NE(std::string::npos, out.messages.find("Iteration 30,"));
  // The case is not reported and the run stops: no second case.
  EXPECT_EQ(std::string::npos, out.report.find("Output Summary for Load Case No. 1:"));
  EXPECT_EQ(std::string::npos, out.messages.find("load number 2"));
  EXPECT_NE(std::string::npos, out.report.find("The analysis ended due to runtime error No. 10."));
}

TEST(PileRunIteration, DeflectionAndMomentCaseThatFailsLetsTheNextCaseStart) {
  const RunFiles out = RunInputText(InputText(SlowCase(4, 2.0), 1, 2));
  EXPECT_EQ(210, out.result);
  const std::size_t next =
      out.messages.find("Computing lateral response of pile for load number 2");
  ASSERT_NE(std::string::npos, next) << out.messages;
  EXPECT_EQ(std::string::npos, out.messages.find("Iteration 1,", next));
  EXPECT_EQ(std::string::npos, out.plot.find("Line 9:"));  // case 1 was not reported
}

TEST(PileRunLayers, LayerWithoutNodeStopsWithRuntimeError29) {
  PileInput in;  // h = 12 in: the layer from 50.2 ft to 50.8 ft holds no node
  in.soil = SoftClayLayer(0.0, 50.2) + SoftClayLayer(50.2, 50.8) + SoftClayLayer(50.8, 110.0);
  in.loads = LoadLine(1, 1, 1000.0, 0.0, 0.0);
  const RunFiles out = RunInputText(InputText(in, 3, 1));
  EXPECT_EQ(229, out.result);
  EXPECT_NE(std::string::npos, out.report.find("**** Runtime Error No. 29 ****"));
  EXPECT_NE(std::string::npos,
            out.report.find("Problem:  The thickness of layer 2 was too thin to contain a nodal "
                            "point."));
  EXPECT_NE(std::string::npos,
            out.report.find("          The thickness of layer 2 is 7.200 in and the pile "
                            "increment length is 12.000 in\n"))
      << out.report;
  EXPECT_NE(std::string::npos, out.messages.find("computation of the layer's p-y curves. "));
}

}  // namespace
}  // namespace quorv
