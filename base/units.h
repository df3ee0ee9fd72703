// Unit systems and the unit texts printed after values.
#pragma once

#include <string>
#include <string_view>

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

// The labels of the values a run computes, in its computation units, as the results and their
// charts name them (the report's fixed-width labels are above). The moment-curvature tables and
// nominal capacities are held in kips and inches in US customary runs.
struct ResultUnitLabels {
  std::string_view system;  // "US customary", "SI", "generic"; empty texts without a system
  std::string_view length, force, moment;    // in, lbs, in-lb
  std::string_view forcePerLength;           // soil reaction
  std::string_view stress;                   // soil modulus, stresses
  std::string_view bendingStiffness;         // EI of the nodal profiles
  std::string_view sectionForce, sectionMoment, sectionBendingStiffness, curvature;
  std::string_view pushoverDepth;            // depths of the pushover table (ft, m)
};
const ResultUnitLabels& ResultUnitLabelsFor(int iunits);

}  // namespace quorv
