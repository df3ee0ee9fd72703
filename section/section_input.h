// The data model's pile section as the section computation reads it.
#pragma once

#include "base/units.h"
#include "input/problem_state.h"
#include "section/section.h"

namespace quorv {

// The data model's section in the units of the section computation: stresses in ksi and forces
// in kips in US customary runs (the input's psi and lb divided by 1000), kPa and kN in SI;
// lengths as stored (in or m). Bar and strand positions are those the input reader laid out,
// so the analysis uses exactly the positions the echo of the input shows.
SectionInput ToSectionInput(const PileSection& section, int iunits);
UnitSystem SectionUnitsOf(int iunits);

}  // namespace quorv
