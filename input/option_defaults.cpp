// Defaults the run applies to options the input leaves at zero.
#include "input/option_defaults.h"

namespace quorv {

namespace {
constexpr double kDefaultToleranceUsCustomary = 1.0e-6;  // [in]
constexpr double kDefaultToleranceSi = 2.54e-8;          // [m], the same 1.0E-6 in
}  // namespace

bool ApplyDefaultConvergenceTolerance(ProgramOptions* options) {
  if (options->ConvergenceTolerance > 0.0) return false;
  options->ConvergenceTolerance =
      options->IUNITS == kUnitsSi ? kDefaultToleranceSi : kDefaultToleranceUsCustomary;
  return true;
}

}  // namespace quorv
