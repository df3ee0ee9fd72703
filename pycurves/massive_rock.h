// Massive rock: Liang, Yang and Nusairat (2009), with the Hoek-Brown strength of the rock mass
// turned into equivalent Mohr-Coulomb parameters.
#pragma once

#include "pycurves/pycurves.h"

namespace quorv {

// Error codes and warning kinds of the criterion.
constexpr int kErrMassRockModuli = 182;               // both rock moduli zero or less
constexpr int kErrMassRockPoissonDepth = 183;         // depth outside the layer
constexpr int kErrMassRockPoissonThickness = 184;     // layer of zero thickness
constexpr int kErrMassRockPoissonLow = 185;           // nu <= 0
constexpr int kErrMassRockPoissonHigh = 186;          // nu >= 0.5
constexpr int kErrMassRockModulusDepth = 187;         // depth outside the layer
constexpr int kErrMassRockModulusThickness = 188;     // layer of zero thickness
constexpr int kErrMassRockModulusNegative = 189;      // E_m < 0
constexpr int kWarnMassRockInputModulusRatio = 330;   // E_m/q_u outside 10 .. 350
constexpr int kWarnMassRockIntactModulusRatio = 331;  // E_i/q_u outside 75 .. 350

// Equivalent Mohr-Coulomb parameters of the Hoek-Brown envelope at the minor principal stress
// sigma3 [force/length^2]; phi [rad].
struct MohrCoulombEquivalent {
  double sigma3 = 0.0, sigma1 = 0.0, sigmaN = 0.0, tau = 0.0, phi = 0.0, c = 0.0;
};
MohrCoulombEquivalent HoekBrownToMohrCoulomb(double sigma3, double qu, double mb, double s,
                                             double a);

// Everything the criterion computes at one depth, as its report block prints it.
//   p = y / (1/K_i + y/p_u);  p_u = min(p_us, p_ud);
//   K_i = E_m (b/b_ref) e^(-2 nu) (EI/(E_m b^4))^0.284.
struct MassiveRockCurve {
  double ei = 0.0;     // bending stiffness of the pile [force length^2]
  double qu = 0.0;     // uniaxial compressive strength of the intact rock [force/length^2]
  double gamma = 0.0;  // average effective unit weight [force/length^3]
  double nu = 0.0;     // Poisson's ratio
  double mi = 0.0, gsi = 0.0;
  double Ei = 0.0;  // intact rock modulus [force/length^2]
  double mb = 0.0, a = 0.0, s = 0.0;
  double Em = 0.0;                // rock mass modulus [force/length^2]
  bool modulusFromInput = false;  // option 2 (E_m given), else option 1 (from E_i and GSI)
  double H = 0.0;                 // depth into the rock layer [length]
  double sigmaTop = 0.0, sigmaH3 = 0.0;
  double sigma1s = 0.0, sigmaNs = 0.0, taus = 0.0, phis = 0.0, cs = 0.0;
  double theta = 0.0, beta = 0.0, Kas = 0.0, Kos = 0.0, zo = 0.0;
  double C1 = 0.0, C2 = 0.0, C3 = 0.0, C4 = 0.0, C5 = 0.0;
  double sigma3d = 0.0, sigma1d = 0.0, phid = 0.0, cd = 0.0, Kad = 0.0, pActive = 0.0;
  double tauMax = 0.0;
  double pus = 0.0, pud = 0.0, pu = 0.0;
  double Ki = 0.0;  // [force/length^2]
};
static_assert(FitsCurveParameterStorage<MassiveRockCurve>());

// The inputs of one depth of the curve, in computation units.
struct MassiveRockInputs {
  UnitSystem units = UnitSystem::UsCustomary;
  double qu = 0.0, gsi = 0.0, mi = 0.0, nu = 0.0;
  double Ei = 0.0, EmInput = 0.0;
  double gamma = 0.0;     // gamma'_avg at the depth [force/length^3]
  double gammaTop = 0.0;  // at the top of the layer
  double gammaH3 = 0.0;   // at a third of the way from the top of the layer to the depth
  double ei = 0.0, b = 0.0;
  double H = 0.0;               // depth below the top of the layer [length]
  double topBelowGround = 0.0;  // top of the layer below the ground surface [length]
  double zg = 0.0;              // depth below the ground surface [length]
};
MassiveRockCurve MassiveRockParameters(const MassiveRockInputs& in);
double MassiveRockP(const MassiveRockCurve& m, double y);

namespace criteria {
void BuildMassiveRock(const PyInputs& in, PyCurve& curve);
double MassiveRockResistance(const PyCurve& curve, double y);
void MassiveRockPrintedPoints(const PyCurve& curve, int requestedCount, PrintedPyCurve& out);
}  // namespace criteria

}  // namespace quorv
