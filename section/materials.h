// Stress-strain laws of the section materials: unconfined concrete with its tension branch,
// concrete inside a steel core, elastic-perfectly-plastic bars, casing and core steel, and the six
// prestressing-steel laws. Compression and shortening are positive.
#pragma once

#include "base/constants.h"
#include "base/units.h"

namespace quorv {

// The section computation works in kips, in, ksi (UnitSystem::UsCustomary) or kN, m, kPa
// (UnitSystem::Si); the caller maps other unit systems onto one of the two.

// The steel law of a section, by its code.
enum class SteelLaw : int {
  None = 1,                // steel pipe: the pipe is handled as casing
  ElasticPlasticBars = 2,  // reinforcing bars
  Pci250 = 4,              // PCI 250 7-wire low-relaxation strand
  Pci270 = 5,              // PCI 270 7-wire low-relaxation strand
  Grade300 = 6,            // grade 300 strand
  Smooth145 = 7,           // smooth 145 ksi bars
  Smooth160 = 8,           // smooth 160 ksi bars
  DeformedBars = 9,        // deformed bars, 150 to 160 ksi
};
constexpr bool IsStrandLaw(SteelLaw law) { return static_cast<int>(law) >= 4; }

// Concrete constants derived from f'c (ACI 318 modulus, Hognestad parabola):
//   Ec = 57000 sqrt(f'c psi); fr = -7.5 sqrt(f'c psi) with bars, -4 sqrt(f'c psi) otherwise;
//   eps0 = 1.7 f'c / Ec; epsT = -(1 - sqrt(1 + fr/f'c)) eps0, where the tension parabola
//   reaches fr. Stresses in the run's unit (ksi or kPa).
struct ConcreteLaw {
  double fc = 0.0;          // [stress] f'c
  double Ec = 0.0;          // [stress]
  double fr = 0.0;          // [stress] modulus of rupture, negative
  double eps0 = 0.0;        // strain at peak stress
  double epsT = 0.0;        // tensile strain at fracture, negative
  double residual = 0.001;  // [stress] left in crushed concrete (ksi or kPa, as written)
};
constexpr double kConcreteCrushingStrain = 0.0038;  // end of the compression curve

// withBars: the section is reinforced with bars (the larger modulus of rupture).
ConcreteLaw MakeConcreteLaw(double fc, bool withBars, UnitSystem units);

// Unconfined concrete, one fibre, not yet cracked:
//   tension: -f'c (2x - x^2), x = |eps|/eps0, while not below fr, else 0 (cracks);
//   0 < eps <= eps0: f'c (2x - x^2); eps0 < eps <= 0.0038: straight line to 0.85 f'c;
//   eps > 0.0038: the residual stress.
// Inline: the neutral-axis search evaluates it for every slice at three depths per step.
inline double StressAt(const ConcreteLaw& law, double strain) {
  if (law.eps0 <= 0.0) return 0.0;
  if (strain <= 0.0) {
    // Tension parabola up to the modulus of rupture; nothing once cracked.
    const double x = -strain / law.eps0;
    const double sigma = -(law.fc * (2.0 * x - x * x));
    return sigma < law.fr ? 0.0 : sigma;
  }
  if (strain > kConcreteCrushingStrain) return law.residual;  // crushed
  const double x = strain / law.eps0;
  if (x < 1.0) return law.fc * (2.0 * x - x * x);  // ascending parabola
  // Straight descending branch from f'c at eps0 to 0.85 f'c at 0.0038.
  return law.fc - (strain - law.eps0) / (kConcreteCrushingStrain - law.eps0) * 0.15 * law.fc;
}
// Tangent modulus d(sigma)/d(eps) of the same branch StressAt takes (0 once cracked or crushed).
// Inline beside StressAt: the search takes both at every slice, from one quotient strain/eps0.
inline double TangentAt(const ConcreteLaw& law, double strain) {
  if (law.eps0 <= 0.0) return 0.0;
  if (strain <= 0.0) {
    // The tension branch is the compression parabola turned about the origin.
    const double x = -strain / law.eps0;
    const double sigma = -(law.fc * (2.0 * x - x * x));
    return sigma < law.fr ? 0.0 : law.fc * (2.0 - 2.0 * x) / law.eps0;
  }
  if (strain > kConcreteCrushingStrain) return 0.0;
  const double x = strain / law.eps0;
  if (x < 1.0) return law.fc * (2.0 - 2.0 * x) / law.eps0;
  return -0.15 * law.fc / (kConcreteCrushingStrain - law.eps0);
}
// True when a tensile strain takes the tension parabola below fr.
bool CracksInTension(const ConcreteLaw& law, double strain);

// Concrete filling a steel core: the parabola over the whole range 0 < eps <= 0.0038, tension
// as the unconfined law (a strain of exactly 0 is tension), the residual beyond 0.0038.
struct CoreConcreteLaw {
  ConcreteLaw concrete;
};
double StressAt(const CoreConcreteLaw& law, double strain);
double TangentAt(const CoreConcreteLaw& law, double strain);

// Elastic-perfectly-plastic steel: bars, casing, pipe and core. sigma = E eps within +-Fy.
struct ElasticPlasticSteel {
  double E = 0.0;   // [stress]
  double Fy = 0.0;  // [stress]
};
inline double StressAt(const ElasticPlasticSteel& law, double strain) {
  const double sigma = law.E * strain;
  if (sigma > law.Fy) return law.Fy;
  if (sigma < -law.Fy) return -law.Fy;
  return sigma;
}
// E within the elastic range, 0 at or past the yield stress.
inline double TangentAt(const ElasticPlasticSteel& law, double strain) {
  const double s = law.E * strain;
  return s > law.Fy || s < -law.Fy ? 0.0 : law.E;
}
inline bool Yields(const ElasticPlasticSteel& law, double strain) {
  const double s = law.E * strain;
  return s >= law.Fy || s <= -law.Fy;
}

// Prestressing steel. The strain includes the tensile prestrain of the steel. Laws are written
// in ksi (PCI Design Handbook power-formula approximations for low-relaxation strand):
//   PCI 250: 28500 eps for |eps| < 0.0076, else 250 - 0.04/(|eps| - 0.0064);
//   PCI 270: 28500 eps for |eps| <= 0.0086, else 270 - 0.04/(|eps| - 0.007);
//   grade 300: 28500 eps for |eps| <= 0.0088846, else 300 - 0.0835/(|eps| - 0.0071);
//   smooth and deformed bars: 29000 eps up to fpu/29000, fpu beyond.
// The sign of the strain is carried to the stress.
struct StrandLaw {
  SteelLaw law = SteelLaw::Pci270;
  double fpuKsi = 270.0;      // deformed bars: the ultimate stress of the size
  double stressFactor = 1.0;  // 1 for ksi, kSectionKpaPerKsi for kPa
};
double StressAt(const StrandLaw& law, double strain);
double TangentAt(const StrandLaw& law, double strain);
// Modulus of the strand law in ksi: 28500 for the 7-wire strands, 29000 for bars.
double StrandModulusKsi(SteelLaw law);

}  // namespace quorv
