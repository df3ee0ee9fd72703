// Hoek-Brown rock types: the material constant mi of the intact rock by the rock-type code a
// massive-rock layer gives, with the group and the name the echo of the input prints.
#pragma once

#include <string_view>

namespace quorv {

// One rock type. Codes 43 to 71 are unclassified rocks whose constant the code itself gives.
struct HoekBrownRockType {
  int code = 0;
  std::string_view group;  // "sedimentary", "metamorphic", "igneous" or "unclassified"
  std::string_view name;   // "granite"; "User-defined" for the unclassified codes
  int mi = 0;              // Hoek-Brown material constant of the intact rock
};

constexpr int kFirstRockTypeCode = 1;
constexpr int kLastRockTypeCode = 71;

// The rock type of a code; false (and *type untouched) outside 1 .. 71.
bool FindHoekBrownRockType(int code, HoekBrownRockType* type);

// The Hoek-Brown constant mi of a layer with rock-type code `code`: the table's value, or
// `readMi` (the value held with the layer) when the code names no rock type.
double HoekBrownMiForRockType(int code, double readMi);

}  // namespace quorv
