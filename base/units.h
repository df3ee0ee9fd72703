// Unit systems and the unit texts printed after values.
#pragma once

#include <string>

namespace quorv {

// The unit system the input selects (the data model's IUNITS holds its code).
enum class UnitSystem : int { None = 0, UsCustomary = 1, Si = 2, Generic = 3 };
constexpr int kUnitsUsCustomary = static_cast<int>(UnitSystem::UsCustomary);
constexpr int kUnitsSi = static_cast<int>(UnitSystem::Si);
constexpr int kUnitsGeneric = static_cast<int>(UnitSystem::Generic);

// Unit texts printed after values, by unit system.
struct UnitLabels {
  std::string length = "   ";
  std::string force = "   ";
  std::string moment = "        ";
  std::string forcePerLength = "     ";
  std::string stressFine = "    ";
  std::string stressCoarse = "    ";
  std::string unitWeightCoarse = "     ";
  std::string unitWeightFine = "     ";
  std::string largeLength = "  ";
  std::string smallLength = "  ";
};
UnitLabels UnitLabelsFor(int iunits);

}  // namespace quorv
