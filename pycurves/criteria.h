// What the criterion sources share: constants and the printed-point helper. Only criterion
// sources include this; the table and the report read each criterion's own header.
#pragma once

#include "base/constants.h"
#include "pycurves/pycurves.h"

namespace quorv::criteria {


// The sloping-ground factor of the clay wedges, sqrt(2)/2 cos(theta) / cos(45 deg + theta), takes
// sqrt(2)/2 rounded to eleven decimals as the criteria publish it; the rounding is kept so that
// their results stay as published.
inline constexpr double kHalfRootTwoPublished = 0.70710678119;

// Shared by the families: the printed pair (y m_y, p(y) m_p) of deflection y.
void AddPrintedPoint(const PyCurve& curve, double y, double p, PrintedPyCurve& out);

// The layering integrand of a criterion whose ultimate resistance is the curve's own p_u, the same
// near the surface and deep down: the curve built at the node by `build`, and its p_u.
LayeringResistance LayeringFromCurve(const PyInputs& in, BuildCurveFn build);

}  // namespace quorv::criteria
