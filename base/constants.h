// Mathematical constants and unit factors shared by every folder, each defined once here so that
// no two parts of a run work with different digits of the same number.
#pragma once

#include <numbers>

namespace quorv {

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kDegree = kPi / 180.0;            // one degree [rad]
inline constexpr double kDegreesPerRadian = 180.0 / kPi;  // [deg/rad]

// One pound-force per square inch in kilopascals, from the international inch (0.0254 m) and
// pound (0.45359237 kg) and standard gravity (9.80665 m/s^2): 4.4482216152605 N / 645.16 mm^2.
inline constexpr double kKpaPerPsi = 6.894757293168361;
// The section analysis (moment-curvature, strand and bar laws in SI runs) has always printed its
// values with ksi taken to kPa by 6894.757291, 3e-10 below 1000 kKpaPerPsi: the last digits of
// its SI tables rest on it, so it keeps that factor.
inline constexpr double kSectionKpaPerKsi = 6894.757291;

}  // namespace quorv
