// Unit labels printed after values, by unit system.
#include "base/units.h"

namespace quorv {

UnitLabels UnitLabelsFor(int iunits) {
  if (iunits == kUnitsUsCustomary) {
    return {"in ", "lbs", "in-lb   ", "lb/in", "psi ", "psf ", "pcf  ", "pci  ", "ft", "in"};
  }
  if (iunits == kUnitsSi) {
    return {"m  ", "kN ", "kN-m    ", "kN/m ", "kPa ", "kPa ", "kN/m3", "kN/m3", "m ", "mm"};
  }
  return {"L  ", "F  ", "F-L     ", "F/L  ", "F/L2", "F/L2", "F/L3 ", "F/L3 ", "L ", "L "};
}

}  // namespace quorv
