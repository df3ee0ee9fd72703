// Axial structural capacities of reinforced-concrete and steel-pipe sections: the squash load
// 0.85 f'c Ac + fy As (ACI 318) plus the steel shells, the axial tension that cracks the concrete
// and the tensile capacity of the steel.

#include "base/circles.h"
#include "section/section.h"

namespace quorv {

namespace {


}  // namespace

AxialCapacities ComputeAxialCapacities(const SectionGeometry& g, const ConcreteLaw& concrete) {
  AxialCapacities cap;
  double As = 0.0;
  for (int i = 1; i <= g.barCount; ++i) As += g.barArea(i);
  const double fc = g.concreteStrength;
  const double fy = g.steelYield;
  const double Es = g.steelModulus;
  const double D = g.diameter;
  const double Dc = g.coreDiameter;
  const double tc = g.coreThickness;

  // Steel shells: casing (or pipe) and core.
  const double Ain = DiscArea(D - 2.0 * g.casingThickness);  // inside the casing
  const double Acas = g.casingDiameter > 0.0 ? DiscArea(D) - Ain : 0.0;
  const double Ak = Dc > 0.0 ? DiscArea(Dc) - DiscArea(Dc - 2.0 * tc) : 0.0;

  double Ac = 0.0;  // concrete in the cracking load
  switch (KindRow(g.sectionKind).axialCapacity) {
    case AxialCapacityRule::Rectangle:
      Ac = g.depth * g.width - As;
      cap.nominalCompression = 0.85 * fc * Ac + fy * As;
      break;
    case AxialCapacityRule::Shaft:
      Ac = DiscArea(D) - As;
      cap.nominalCompression = 0.85 * fc * Ac + fy * As;
      break;
    case AxialCapacityRule::CasedShaft:
      Ac = DiscArea(D) - Acas - As;
      cap.nominalCompression = g.casingYield * Acas + 0.85 * fc * (Ain - As) + fy * As;
      break;
    case AxialCapacityRule::CasedShaftWithCore: {
      // An empty core takes its whole disc out of the concrete; a filled one only its wall.
      const double Ax = g.coreFilled ? Ak : DiscArea(Dc);
      cap.nominalCompression =
          g.casingYield * Acas + g.coreYield * Ak + fy * As + 0.85 * fc * (Ain - Ax - As);
      Ac = DiscArea(D) - Acas - Ak - As;
      if (!g.coreFilled) Ac -= DiscArea(Dc - 2.0 * tc);
      break;
    }
    case AxialCapacityRule::Pipe:
      cap.nominalCompression = g.casingYield * Acas;
      cap.crackingLoad = 0.0;
      cap.nominalTension = -g.casingYield * Acas;
      return cap;
    case AxialCapacityRule::None:
      return cap;
  }
  cap.crackingLoad =
      concrete.epsT * (Es * As + concrete.Ec * Ac + g.casingModulus * Acas + g.coreModulus * Ak);
  cap.nominalTension = -(fy * As + g.casingYield * Acas + g.coreYield * Ak);
  return cap;
}

}  // namespace quorv
