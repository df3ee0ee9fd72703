// Echo of the LRFD loads and load combinations.
#include "report/lrfd_echo.h"

namespace quorv {

// TODO(lrfd): the unfactored loads by category and the factors of every combination.
void WriteLrfdLoadsEcho(const EchoView&) {}

}  // namespace quorv
