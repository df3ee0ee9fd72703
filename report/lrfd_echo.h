// Echo of the LRFD loads and their load combinations, in the place of the pile-head loading
// table when the run uses load and resistance factors.
#pragma once

#include "report/echo.h"

namespace quorv {

void WriteLrfdLoadsEcho(const EchoView& v);

}  // namespace quorv
