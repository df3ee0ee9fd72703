// Unit labels printed after values, by unit system.
#include "base/units.h"

namespace quorv {

// Any code other than US customary or SI, including generic and none, gets the symbolic L and F
// texts. Each text is padded to a fixed width per field (length three characters, moment eight),
// the same widths as the blank defaults in UnitLabels, so the report's columns stay aligned
// whichever system is chosen.
UnitLabels UnitLabelsFor(int iunits) {
  if (iunits == kUnitsUsCustomary) {
    return {"in ", "lbs", "in-lb   ", "lb/in", "psi ", "psf ", "pcf  ", "pci  ", "ft", "in"};
  }
  if (iunits == kUnitsSi) {
    return {"m  ", "kN ", "kN-m    ", "kN/m ", "kPa ", "kPa ", "kN/m3", "kN/m3", "m ", "mm"};
  }
  return {"L  ", "F  ", "F-L     ", "F/L  ", "F/L2", "F/L2", "F/L3 ", "F/L3 ", "L ", "L "};
}

// Returns a reference to a function-local static, so the views stay valid for the whole run.
const ResultUnitLabels& ResultUnitLabelsFor(int iunits) {
  static constexpr ResultUnitLabels kUs = {"US customary", "in",     "lbs",     "in-lb",
                                           "lb/in",        "lb/in2", "lb-in2",  "kips",
                                           "in-kips",      "kip-in2", "rad/in", "ft"};
  static constexpr ResultUnitLabels kSi = {"SI",   "m",     "kN",    "kN-m",  "kN/m",  "kN/m2",
                                           "kN-m2", "kN",   "kN-m",  "kN-m2", "rad/m", "m"};
  static constexpr ResultUnitLabels kGeneric = {"generic", "L",      "F",     "F-L",
                                                "F/L",     "F/L2",   "F-L2",  "F",
                                                "F-L",     "F-L2",   "rad/L", "L"};
  static constexpr ResultUnitLabels kNone{};  // no unit system read (a run that ended first)
  // Codes other than 1, 2 or 3 fall through to kNone, whose fields are all empty views.
  if (iunits == kUnitsUsCustomary) return kUs;
  if (iunits == kUnitsSi) return kSi;
  if (iunits == kUnitsGeneric) return kGeneric;
  return kNone;
}

}  // namespace quorv
