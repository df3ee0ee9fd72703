// Stress-strain laws of concrete, reinforcing and structural steel and prestressing steel.
#include "section/materials.h"

#include <algorithm>
#include <cmath>

namespace quorv {

namespace {

// Strain-hardening ends of the 7-wire strand laws, where the elastic line meets the power curve.
constexpr double kPci250ElasticLimit = 0.0076;
constexpr double kPci270ElasticLimit = 0.0086;
constexpr double kGrade300ElasticLimit = 0.0088846;
constexpr double kStrandModulusKsi = 28500.0;
constexpr double kBarModulusKsi = 29000.0;

// Hognestad parabola, f'c (2x - x^2).
double Parabola(double fc, double x) { return fc * (2.0 * x - x * x); }
// Its slope in the strain: d/d(eps) of f'c (2x - x^2) with x = eps/eps0.
double ParabolaSlope(double fc, double eps0, double x) { return fc * (2.0 - 2.0 * x) / eps0; }

}  // namespace

ConcreteLaw MakeConcreteLaw(double fc, bool withBars, UnitSystem units) {
  // The constants are formed in ksi and turned back to kPa in SI runs.
  const double toKsi = units == UnitSystem::Si ? 1.0 / kSectionKpaPerKsi : 1.0;
  const double toRun = units == UnitSystem::Si ? kSectionKpaPerKsi : 1.0;
  const double fcKsi = fc * toKsi;
  ConcreteLaw law;
  law.fc = fc;
  if (fcKsi <= 0.0) return law;
  const double rootPsi = std::sqrt(1000.0 * fcKsi);
  const double EcKsi = 57.0 * rootPsi;
  const double frKsi = (withBars ? -0.0075 : -0.004) * rootPsi;
  law.eps0 = 1.7 * fcKsi / EcKsi;
  law.epsT = -(1.0 - std::sqrt(1.0 + frKsi / fcKsi)) * law.eps0;
  law.Ec = EcKsi * toRun;
  law.fr = frKsi * toRun;
  return law;
}

bool CracksInTension(const ConcreteLaw& law, double strain) {
  if (strain > 0.0 || law.eps0 <= 0.0) return false;
  const double x = -strain / law.eps0;
  return -Parabola(law.fc, x) < law.fr;
}

double StressAt(const CoreConcreteLaw& law, double strain) {
  const ConcreteLaw& c = law.concrete;
  if (c.eps0 <= 0.0) return 0.0;
  if (strain <= 0.0) return StressAt(c, strain);
  if (strain > kConcreteCrushingStrain) return c.residual;
  // The parabola falls below zero past 2 eps0 (f'c under about 4 ksi); a compressive strain
  // never gives a tensile stress, so the branch stops at zero there.
  return std::max(0.0, Parabola(c.fc, strain / c.eps0));
}

double TangentAt(const CoreConcreteLaw& law, double strain) {
  const ConcreteLaw& c = law.concrete;
  if (c.eps0 <= 0.0) return 0.0;
  if (strain <= 0.0) return TangentAt(c, strain);
  if (strain > kConcreteCrushingStrain) return 0.0;
  const double x = strain / c.eps0;
  return Parabola(c.fc, x) > 0.0 ? ParabolaSlope(c.fc, c.eps0, x) : 0.0;
}

double StrandModulusKsi(SteelLaw law) {
  switch (law) {
    case SteelLaw::Pci250:
    case SteelLaw::Pci270:
    case SteelLaw::Grade300:
      return kStrandModulusKsi;
    default:
      return kBarModulusKsi;
  }
}

double StressAt(const StrandLaw& law, double strain) {
  const double e = std::fabs(strain);
  const double sign = strain < 0.0 ? -1.0 : 1.0;
  double sigmaKsi = 0.0;  // magnitude
  switch (law.law) {
    case SteelLaw::Pci250:
      // The elastic range is open at -0.0076 and closed at +0.0076; both ends give the same
      // value to within the power curve's own continuity.
      if (strain > -kPci250ElasticLimit && strain <= kPci250ElasticLimit) {
        return kStrandModulusKsi * strain * law.stressFactor;
      }
      sigmaKsi = 250.0 - 0.04 / (e - 0.0064);
      break;
    case SteelLaw::Pci270:
      if (e <= kPci270ElasticLimit) return kStrandModulusKsi * strain * law.stressFactor;
      sigmaKsi = 270.0 - 0.04 / (e - 0.007);
      break;
    case SteelLaw::Grade300:
      if (e <= kGrade300ElasticLimit) return kStrandModulusKsi * strain * law.stressFactor;
      sigmaKsi = 300.0 - 0.0835 / (e - 0.0071);
      break;
    case SteelLaw::Smooth145:
    case SteelLaw::Smooth160:
    case SteelLaw::DeformedBars: {
      const double fpu = law.law == SteelLaw::Smooth145   ? 145.0
                         : law.law == SteelLaw::Smooth160 ? 160.0
                                                          : law.fpuKsi;
      if (e <= fpu / kBarModulusKsi) return kBarModulusKsi * strain * law.stressFactor;
      sigmaKsi = fpu;
      break;
    }
    default:
      return 0.0;
  }
  return sign * sigmaKsi * law.stressFactor;
}

double TangentAt(const StrandLaw& law, double strain) {
  const double e = std::fabs(strain);
  // Past the elastic line the power curves fpu - k/(|eps| - e0) rise with slope k/(|eps| - e0)^2
  // on either side of zero.
  double slopeKsi = 0.0;
  switch (law.law) {
    case SteelLaw::Pci250:
      if (strain > -kPci250ElasticLimit && strain <= kPci250ElasticLimit) {
        return kStrandModulusKsi * law.stressFactor;
      }
      slopeKsi = 0.04 / ((e - 0.0064) * (e - 0.0064));
      break;
    case SteelLaw::Pci270:
      if (e <= kPci270ElasticLimit) return kStrandModulusKsi * law.stressFactor;
      slopeKsi = 0.04 / ((e - 0.007) * (e - 0.007));
      break;
    case SteelLaw::Grade300:
      if (e <= kGrade300ElasticLimit) return kStrandModulusKsi * law.stressFactor;
      slopeKsi = 0.0835 / ((e - 0.0071) * (e - 0.0071));
      break;
    case SteelLaw::Smooth145:
    case SteelLaw::Smooth160:
    case SteelLaw::DeformedBars: {
      const double fpu = law.law == SteelLaw::Smooth145   ? 145.0
                         : law.law == SteelLaw::Smooth160 ? 160.0
                                                          : law.fpuKsi;
      if (e <= fpu / kBarModulusKsi) return kBarModulusKsi * law.stressFactor;
      return 0.0;
    }
    default:
      return 0.0;
  }
  return slopeKsi * law.stressFactor;
}

}  // namespace quorv
