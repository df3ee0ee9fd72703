// Gross elastic bending stiffness of the sections whose profile points carry none, for runs that
// bend the pile elastically only: the uncracked gross outline of the section kind's closed form.
#include <cmath>

#include "base/circles.h"
#include "base/constants.h"
#include "base/portable_math.h"
#include "section/section.h"
#include "section/section_kinds.h"

namespace quorv {

// ACI 318: Ec = 57000 sqrt(f'c) with f'c and Ec in psi; in SI f'c is taken to psi and Ec back.
double GrossConcreteModulus(double fc, int units) {
  if (fc <= 0.0) return 0.0;
  if (units == kUnitsSi) return 57000.0 * std::sqrt(fc / kKpaPerPsi) * kKpaPerPsi;
  return 57000.0 * std::sqrt(fc);
}

GrossStiffness GrossSectionStiffness(const PileSection& s, int units) {
  GrossStiffness g;
  const double D = s.sectionDiameter;
  const double Ec = GrossConcreteModulus(s.concreteStrength, units);
  double EI = 0.0;
  switch (KindRow(s.sectionKind).grossStiffness) {
    case GrossStiffnessRule::Rectangle:
      g.inertia = s.sectionWidth * Pow(D, 3) / 12.0;
      g.area = s.sectionWidth * D;
      EI = Ec * g.inertia;
      break;
    case GrossStiffnessRule::Square:
      g.inertia = Pow(D, 4) / 12.0 - DiscInertia(s.voidDiameter);
      g.area = D * D - DiscArea(s.voidDiameter);
      EI = Ec * g.inertia;
      break;
    case GrossStiffnessRule::Octagon:
      // Regular octagon of width D across flats: A = 0.8284 D^2, I = 0.05474 D^4.
      g.inertia = 0.05474 * Pow(D, 4) - DiscInertia(s.voidDiameter);
      g.area = 0.8284 * D * D - DiscArea(s.voidDiameter);
      EI = Ec * g.inertia;
      break;
    case GrossStiffnessRule::CasedShaft: {
      // Steel casing (and core) at their own moduli, the concrete between them at Ec; the
      // stiffness is stated on the gross disc of the outer diameter.
      const double inner = D - 2.0 * s.steelWallThickness;
      const double casingI = DiscInertia(D) - DiscInertia(inner);
      double concreteI = DiscInertia(inner);
      EI = s.steelModulus * casingI;
      if (s.coreOuterDiameter > 0.0) {
        const double coreInner = s.coreOuterDiameter - 2.0 * s.coreWallThickness;
        EI += s.coreModulus * (DiscInertia(s.coreOuterDiameter) - DiscInertia(coreInner));
        concreteI -= DiscInertia(s.coreOuterDiameter);
        if (s.coreFilled) concreteI += DiscInertia(coreInner);
      }
      EI += Ec * concreteI;
      g.inertia = DiscInertia(D);
      g.area = DiscArea(D);
      break;
    }
    case GrossStiffnessRule::UserCurve:
      // The first point of the user's first moment-EI curve.
      if (!s.userCurve.empty() && s.userCurve.front().pointCount >= 1) {
        EI = s.userCurve.front().ei(1);
      }
      g.inertia = DiscInertia(D);
      g.area = DiscArea(D);
      break;
    case GrossStiffnessRule::Round:  // round shafts and prestressed piles, and the rest
      g.inertia = DiscInertia(D) - DiscInertia(s.voidDiameter);
      g.area = DiscArea(D) - DiscArea(s.voidDiameter);
      EI = Ec * g.inertia;
      break;
  }
  g.modulus = g.inertia > 0.0 ? EI / g.inertia : 0.0;
  return g;
}

}  // namespace quorv
