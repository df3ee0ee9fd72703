// Area and second moment of area (about a diameter) of the round parts of a pile: solid discs and
// annuli (pipes, casings, cores, voids), the one copy of each formula.
#pragma once

#include "base/constants.h"
#include "base/portable_math.h"

namespace quorv {

// Disc of diameter d [length]: A = pi d^2 / 4 [length^2], I = pi d^4 / 64 [length^4].
inline double DiscArea(double d) { return kPi * d * d / 4.0; }
inline double DiscInertia(double d) { return kPi * Pow(d, 4) / 64.0; }

// Annulus of outer diameter D and inner diameter d [length]:
//   A = pi (D^2 - d^2) / 4 [length^2],  I = pi (D^4 - d^4) / 64 [length^4].
inline double AnnulusArea(double D, double d) { return kPi * (D * D - d * d) / 4.0; }
inline double AnnulusInertia(double D, double d) { return kPi * (Pow(D, 4) - Pow(d, 4)) / 64.0; }

}  // namespace quorv
