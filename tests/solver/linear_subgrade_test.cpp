// A long elastic pile in a subgrade whose modulus grows linearly with depth (Es = nh z), against
// the nondimensional solution of Matlock and Reese (1960): y0 = Ay V T^3/EI + By M T^2/EI,
// slope = As V T^2/EI + Bs M T/EI, T = (EI/nh)^(1/5). Their coefficients are what a finite-
// difference grid of spacing 0.1 T gives (Ay = 2.4355, By = -As = 1.6229), so the run uses that
// spacing: 100 increments over a pile of length 10 T.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "support/memory_platform.h"

namespace quorv {
namespace {

constexpr double kEI = 1.0e10;  // [lb-in^2]
constexpr double kE = 29.0e6;   // [psi]
constexpr double kNh = 10.0;    // [lb/in^3] rate of growth of Es with depth
constexpr double kB = 24.0;     // [in] pile diameter
constexpr double kPi = 3.14159265358979323846;

std::string Number(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.12g", v);
  return text;
}

// The pile head at the ground surface; the layer reaches a foot below the tip.
std::string LinearSubgradeInput(double T) {
  const double L = 10.0 * T;  // [in]
  const double I = kEI / kE;
  const double area = kPi / 4.0 * kB * kB;
  const double layerBottom = L + 12.0;
  std::string s =
      "QUORVP9\nOPTIONS\nUnits USCS\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
      "MaxDeflectionLimit\n100\nConvergenceTolerance\n1E-9\nPrintSummaryOnly YES\n"
      "END OPTIONS\n";
  s += "SECTIONS\n1\n1\n11\n" + Number(L / 12.0) + "\n2\n" + Number(kE) + "\n" + Number(kB) + "\n" +
       Number(kB) + "\n" + Number(area) + "\n" + Number(area) + "\n" + Number(I) + "\n" +
       Number(I) + "\n";
  // Elastic subgrade: Es = k b, so k grows from 0 to nh (L + 1 ft) / b.
  s += "SOIL LAYERS\n1\n16 0 " + Number(layerBottom / 12.0) + "\n0 0\n0 " +
       Number(kNh * layerBottom / kB) + "\n";
  s += "LOADING\n2\n1 1 1000 0 0 1\n2 1 0 10000 0 1\nEND\n";
  return s;
}

// Plot Line 13 of each case: head shear, head deflection, maximum moment, maximum shear, slope.
std::vector<std::vector<double>> Line13(const std::string& plot) {
  std::vector<std::vector<double>> rows;
  std::istringstream lines(plot);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.find("Line 13:") == std::string::npos) continue;
    std::istringstream numbers(line.substr(0, 104));
    std::vector<double> row(5);
    for (double& v : row) numbers >> v;
    rows.push_back(row);
  }
  return rows;
}

TEST(SolverLinearSubgrade, HeadResponseMatchesTheNondimensionalSolution) {
  const double T = std::pow(kEI / kNh, 0.2);
  const testing::RunFiles out = testing::RunInputText(LinearSubgradeInput(T));
  ASSERT_EQ(0, out.result) << out.report;
  const auto rows = Line13(out.plot);
  ASSERT_EQ(2u, rows.size());
  const double V = 1000.0, M = 10000.0;
  // Shear alone: Ay = 2.4355, As = -1.6229, largest moment 0.772 V T (published, grid 0.1 T).
  EXPECT_NEAR(2.4355 * V * std::pow(T, 3) / kEI, rows[0][1], 2e-4 * rows[0][1]);
  EXPECT_NEAR(-1.6229 * V * T * T / kEI, rows[0][4], 2e-4 * std::fabs(rows[0][4]));
  EXPECT_NEAR(0.772 * V * T, rows[0][2], 5e-3 * rows[0][2]);
  // Moment alone: By = 1.6229 (the reciprocal of As), Bs = 1.750 in magnitude.
  EXPECT_NEAR(1.6229 * M * T * T / kEI, rows[1][1], 2e-4 * rows[1][1]);
  EXPECT_NEAR(1.750 * M * T / kEI, std::fabs(rows[1][4]), 3e-3 * std::fabs(rows[1][4]));
}

}  // namespace
}  // namespace quorv
