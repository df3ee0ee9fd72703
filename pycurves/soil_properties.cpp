// Soil properties at a depth below the pile head: the strength column with its interface rules,
// the other property columns, the average effective unit weight and the p- and y-multipliers.
#include <cmath>

#include "pycurves/pycurves.h"

namespace quorv {

namespace {

// A depth within this distance of a table point counts as lying on it, in the strength, friction
// and unit-weight lookups.
constexpr double kDepthTolerance = 1e-6;  // [length] a depth on a table point
constexpr double kTiny = 1e-20;

// The property table: two points per layer, point 2k-1 the top of layer k and 2k its bottom.
int PointCount(const SoilProfile& s) { return 2 * s.layerCount; }
// Points 1 and 2 map to layer 1, points 3 and 4 to layer 2, and so on, because (k + 1) / 2 rounds
// down.
const SoilLayerData& LayerOfPoint(const SoilProfile& s, int k) { return s.layers((k + 1) / 2); }
double DepthOf(const SoilProfile& s, int k) {
  const SoilLayerData& layer = LayerOfPoint(s, k);
  return k % 2 == 1 ? layer.layerTop : layer.layerBottom;
}
// An odd point reads the layer's top value and an even point its bottom value, matching the point
// numbering above.
double ValueOf(const LayerValues& v, int k) { return k % 2 == 1 ? v.top : v.bottom; }

// The rule used when a depth sits exactly on a shared layer boundary. Eps50 serves the eps50 and
// RQD columns; J serves the J and friction-angle columns.
enum class BoundaryRule { Eps50, J };

// A property column (not the strength) with its boundary rule; exact depth comparisons.
double ColumnAt(const SoilProfile& s, LayerValues SoilLayerData::*field, BoundaryRule rule,
                double x) {
  // An empty profile gives 0. A single point, or a depth above the first point, gives the first
  // layer's top value.
  const int m = PointCount(s);
  if (m < 1) return 0.0;
  auto V = [&](int k) { return ValueOf(LayerOfPoint(s, k).*field, k); };
  if (x == DepthOf(s, m)) return V(m);
  if (m < 2 || x < DepthOf(s, 1)) return V(1);
  for (int k = 2; k <= m; ++k) {
    const double dk = DepthOf(s, k);
    if (!(x <= dk)) continue;
    const double dk1 = DepthOf(s, k - 1);
    if (x < dk) {  // inside the segment (x == dk1 only for k = 2, the top of layer 1)
      if (dk - dk1 <= 0.0) return V(k);
      return V(k - 1) + (x - dk1) * (V(k) - V(k - 1)) / (dk - dk1);
    }
    // Reached only when x equals dk exactly. It is a plain table point unless the next point has
    // the same depth, which makes it a boundary between two layers.
    if (k == m || DepthOf(s, k + 1) != dk) return V(k);
    // A layer boundary: v above, w below.
    const double v = V(k);
    const double w = V(k + 1);
    // At the pile tip the layer above governs, so no averaging is done with a layer below.
    if (x == s.pileLength) return v;
    // With v = 0.01 and w = 0, this rule averages to 0.005, while the J rule returns 0.01. A zero
    // counts as missing only on the lower side here, and on either side under the J rule.
    if (rule == BoundaryRule::Eps50) {
      if (v >= kTiny) return (v + w) / 2.0;
      return w >= kTiny ? w : v;
    }
    if (w < kTiny) return v;
    if (v < kTiny) return w;
    return (v + w) / 2.0;
  }
  // Past the deepest point the J rule gives 0, so J and friction angle vanish there. Eps50 and RQD
  // keep the last value.
  return rule == BoundaryRule::J ? 0.0 : V(m);  // below the table
}

}  // namespace

// Straight-line interpolation between the layer's top and bottom, with no clamping, so depths
// outside the layer extrapolate. A zero or inverted thickness returns the top value.
double LayerValueAt(const LayerValues& v, double top, double bottom, double x) {
  if (bottom - top <= 0.0) return v.top;
  return v.top + (v.bottom - v.top) * (x - top) / (bottom - top);
}

// No points gives width 0. One point, or a depth at or below the last point, gives the last width.
// Otherwise the first point at or below x is found, and the width comes from that point or from
// interpolation with the point before it.
double PileWidthAt(const PileWidthProfile& profile, double x) {
  const int n = profile.pointCount;
  if (n < 1) return 0.0;
  if (n < 2 || x >= profile.depth(n)) return profile.width(n);
  for (int k = 2; k <= n; ++k) {
    if (x > profile.depth(k)) continue;
    if (x == profile.depth(k)) return profile.width(k);
    const double span = profile.depth(k) - profile.depth(k - 1);
    if (span <= 0.0) return profile.width(k);
    const double t = (x - profile.depth(k - 1)) / span;
    return profile.width(k - 1) + t * (profile.width(k) - profile.width(k - 1));
  }
  return profile.width(n);
}

namespace {

// A strength column (cohesion or uniaxial compressive strength) at x, with the interface rules by
// soil class.
StrengthAtDepth StrengthColumnAt(const SoilProfile& s, LayerValues SoilLayerData::*field,
                                 double x) {
  StrengthAtDepth out;
  const int m = PointCount(s);
  auto V = [&](int k) { return ValueOf(LayerOfPoint(s, k).*field, k); };
  // Only interior points count as interfaces. The top of the first layer and the bottom of the
  // last are excluded.
  for (int k = 2; k <= m - 1; ++k) {
    if (std::fabs(x - DepthOf(s, k)) <= kDepthTolerance) out.atInterface = true;
  }
  // The depth is an error only when it lies more than the tolerance below every point from 2
  // onward. Depths above the table are not rejected here.
  bool belowEvery = true;
  for (int k = 2; k <= m; ++k) {
    if (!(x > DepthOf(s, k) + kDepthTolerance)) belowEvery = false;
  }
  if (m < 2 || belowEvery) {
    out.runErrorCode = kErrStrengthDepth;
    return out;
  }
  // Near the last point, the last layer's bottom value wins over the interface rules.
  if (std::fabs(x - DepthOf(s, m)) <= kDepthTolerance) {
    out.value = V(m);
    return out;
  }
  if (out.atInterface) {
    // Find the boundary between layers j and j+1 (every boundary, the last one included).
    int j = 0;
    for (int a = 1; a + 1 <= s.layerCount; ++a) {
      if (std::fabs(x - s.layers(a).layerBottom) < kDepthTolerance &&
          std::fabs(x - s.layers(a + 1).layerTop) < kDepthTolerance) {
        j = a;
        break;
      }
    }
    // An interior point matched, but no bottom/top pair lies at x, which can happen when
    // consecutive layers do not share a boundary depth.
    if (j == 0) {
      out.runErrorCode = kErrInternal;
      return out;
    }
    const SoilLayerData& above = s.layers(j);
    const SoilLayerData& below = s.layers(j + 1);
    const double G = (above.*field).bottom;
    const double N = (below.*field).top;
    if (x == s.pileLength) {
      out.value = G;
      return out;
    }
    const SoilClass O = SoilClassOf(above.soilType, G);
    const SoilClass A = SoilClassOf(below.soilType, N);
    const bool belowCohesiveOrRock = A == SoilClass::Cohesive || A == SoilClass::Rock;
    const bool belowOther = A == SoilClass::Cohesionless || A == SoilClass::UserCurve ||
                            A == SoilClass::ElasticSubgrade;
    if (O == SoilClass::Cohesive && A == SoilClass::Cohesive) {
      out.value = (G + N) / 2.0;
    } else if (O == SoilClass::Cohesive && A == SoilClass::Rock) {
      // Cohesive soil over rock leans to the upper value. For example, G = 50 and N = 1000 give
      // 550. Rock over cohesive soil mirrors this toward N.
      out.value = (2.0 * G + N) / 2.0;
    } else if ((O == SoilClass::Cohesive || O == SoilClass::Rock) && belowOther) {
      out.value = G;
    } else if (O == SoilClass::Rock && A == SoilClass::Cohesive) {
      out.value = (2.0 * N + G) / 2.0;
    } else if (O == SoilClass::Rock && A == SoilClass::Rock) {
      out.value = (G + N) / 2.0;
    } else if ((O == SoilClass::Cohesionless || O == SoilClass::UserCurve ||
                O == SoilClass::ElasticSubgrade) &&
               belowCohesiveOrRock) {
      out.value = N;
    } else if (O == SoilClass::Cohesionless && A == SoilClass::Cohesionless) {
      // Cohesionless soil on both sides gives zero strength. Class pairs not listed above, such as
      // user curve over cohesionless, are reported as errors.
      out.value = 0.0;
    } else {
      out.runErrorCode = kErrInterfaceClasses;
    }
    return out;
  }
  // Away from an interface, the segment ending at the first point not more than the tolerance
  // above x is interpolated. A zero-thickness segment there is an error rather than a jump.
  for (int k = 2; k <= m; ++k) {
    if (x <= DepthOf(s, k) + kDepthTolerance) {
      const double dk = DepthOf(s, k);
      const double dk1 = DepthOf(s, k - 1);
      if (dk - dk1 <= 0.0) {
        out.runErrorCode = kErrStrengthIncrement;
        return out;
      }
      out.value = V(k - 1) + (x - dk1) * (V(k) - V(k - 1)) / (dk - dk1);
      return out;
    }
  }
  return out;
}

}  // namespace

// Reads the cohesion column under the interface rules above.
StrengthAtDepth fn_c(const SoilProfile& s, double x) {
  return StrengthColumnAt(s, &SoilLayerData::cohesion, x);
}

// Reads the rock-strength column under the same interface rules as cohesion.
StrengthAtDepth fn_HB_qu_at_Depth_X(const SoilProfile& s, double x) {
  return StrengthColumnAt(s, &SoilLayerData::rockStrength, x);
}

// Mirrors the interface test and boundary search of the strength lookup for reporting. It adds
// distances to the nearest boundary, and soil classes taken from the cohesion values on each side.
StrengthInterfaceDiagnosis DiagnoseStrengthInterface(const SoilProfile& s, double x, bool atNode) {
  StrengthInterfaceDiagnosis d;
  d.x = x;
  d.atNode = atNode;
  const int m = PointCount(s);
  for (int k = 2; k <= m - 1; ++k) {
    if (std::fabs(x - DepthOf(s, k)) <= kDepthTolerance) d.atInterface = true;
  }
  d.inMiddle = !d.atInterface;
  d.atTip = x == s.pileLength;
  if (s.layerCount < 2) return d;
  // The boundary fn_c matched, or else the layer whose bottom lies nearest the depth.
  int above = 0;
  for (int a = 1; a + 1 <= s.layerCount && above == 0; ++a) {
    if (std::fabs(x - s.layers(a).layerBottom) < kDepthTolerance &&
        std::fabs(x - s.layers(a + 1).layerTop) < kDepthTolerance) {
      above = a;
    }
  }
  // With no exact boundary, the layer whose bottom is nearest x is used. The search covers layers
  // 1 to layerCount - 1, and ties keep the shallower layer.
  if (above == 0) {
    above = 1;
    for (int a = 2; a + 1 <= s.layerCount; ++a) {
      if (std::fabs(x - s.layers(a).layerBottom) < std::fabs(x - s.layers(above).layerBottom)) {
        above = a;
      }
    }
  }
  const SoilLayerData& upper = s.layers(above);
  const SoilLayerData& lower = s.layers(above + 1);
  d.layerAbove = above;
  d.layerBelow = above + 1;
  d.distanceAbove = std::fabs(x - upper.layerBottom);
  d.distanceBelow = std::fabs(x - lower.layerTop);
  // Point number of the top of the layer below, following the two-points-per-layer numbering.
  d.strengthIndexBelow = 2 * above + 1;
  d.soilTypeAbove = upper.soilType;
  d.soilTypeBelow = lower.soilType;
  d.classAbove = SoilClassOf(upper.soilType, upper.cohesion.bottom);
  d.classBelow = SoilClassOf(lower.soilType, lower.cohesion.top);
  return d;
}

double fn_Eps50_at_Depth_X(const SoilProfile& s, double x) {
  return ColumnAt(s, &SoilLayerData::epsilon50, BoundaryRule::Eps50, x);
}

double fn_RQD_at_Depth_X(const SoilProfile& s, double x) {
  return ColumnAt(s, &SoilLayerData::rqd, BoundaryRule::Eps50, x);
}

double fn_J_at_Depth_X(const SoilProfile& s, double x) {
  return ColumnAt(s, &SoilLayerData::jFactor, BoundaryRule::J, x);
}

ValueAtDepth fn_Phi_at_Depth_X(const SoilProfile& s, double x) {
  ValueAtDepth out;
  const int m = PointCount(s);
  if (m < 2 || x > DepthOf(s, m) + kDepthTolerance) {
    out.runErrorCode = kErrFrictionDepth;
    return out;
  }
  // Pulls a depth just past the table back onto its last point. Without this, ColumnAt's J rule
  // would return 0 below the table.
  if (x > DepthOf(s, m)) x = DepthOf(s, m);
  out.value = ColumnAt(s, &SoilLayerData::frictionAngle, BoundaryRule::J, x);
  return out;
}

ValueAtDepth fn_AvgGamma_at_Depth_X(const SoilProfile& s, double x) {
  ValueAtDepth out;
  const double xg = s.groundSurfaceDepth;
  // Above the ground surface, the default value is returned with no error.
  if (x < xg) return out;  // above the ground surface
  const int q = PointCount(s);
  auto Z = [&](int k) { return DepthOf(s, k); };
  auto G = [&](int k) { return ValueOf(LayerOfPoint(s, k).unitWeight, k); };
  const double d = x - xg;
  double sum = 0.0;
  if (q >= 2) {
    // At the ground surface, the first positive unit weight in table order is used, falling back
    // to the last one.
    if (d < kDepthTolerance) {
      for (int k = 1; k <= q; ++k) {
        if (G(k) > 0.0) {
          out.value = G(k);
          return out;
        }
      }
      out.value = G(q);
      return out;
    }
    // Trapezoidal rule on the piecewise-linear profile: the depth-weighted mean over d.
    for (int k = 2; k <= q; ++k) {
      const double span = Z(k) - Z(k - 1);
      if (Z(k) <= x) {
        sum += (G(k - 1) + G(k)) / 2.0 * span / d;
      } else if (Z(k - 1) <= x && span >= kDepthTolerance) {
        const double dz = x - Z(k - 1);
        sum += ((G(k) - G(k - 1)) / span * dz + 2.0 * G(k - 1)) * 0.5 * dz / d;
      }
    }
  }
  out.value = sum;
  // Past the table by at least the tolerance times the increment length, the partial mean is still
  // returned, but flagged as an error.
  if (q < 2 || (x > Z(q) && std::fabs(x - Z(q)) >= kDepthTolerance * s.incrementLength)) {
    out.runErrorCode = kErrUnitWeightDepth;
  }
  return out;
}

namespace {

double MultiplierAt(const SoilProfile& s, double PyModifierRow::*field, double x) {
  const int n = s.pyModifierCount;
  // Multipliers are 1 when they are switched off, when the table is empty, or when the depth lies
  // outside the table's depth range.
  if (!s.usePyModifiers || n < 1) return 1.0;
  if (x < s.pyModifiers(1).depth || x > s.pyModifiers(n).depth) return 1.0;
  for (int k = 2; k <= n; ++k) {
    const PyModifierRow& lower = s.pyModifiers(k);
    if (!(x <= lower.depth)) continue;
    const PyModifierRow& upper = s.pyModifiers(k - 1);
    if (x == lower.depth) {
      // A repeated depth is a step in the table: the lower row holds below it.
      if (k < n && s.pyModifiers(k + 1).depth == lower.depth) return s.pyModifiers(k + 1).*field;
      return lower.*field;
    }
    const double span = lower.depth - upper.depth;
    if (span <= 0.0) return lower.*field;
    return upper.*field + (x - upper.depth) * (lower.*field - upper.*field) / span;
  }
  return s.pyModifiers(1).*field;  // a single row
}

}  // namespace

double fn_pMult_at_Depth_X(const SoilProfile& s, double x) {
  return MultiplierAt(s, &PyModifierRow::pMultiplier, x);
}

double fn_yMult_at_Depth_X(const SoilProfile& s, double x) {
  return MultiplierAt(s, &PyModifierRow::yMultiplier, x);
}

ValueAtDepth AverageCohesionToDepth(const SoilProfile& s, double x) {
  ValueAtDepth out;
  const int m = PointCount(s);
  if (m < 2 || x > DepthOf(s, m) + kDepthTolerance) {
    out.runErrorCode = kErrAverageCohesionDepth;
    return out;
  }
  const double from = s.groundSurfaceDepth;
  auto V = [&](int k) { return ValueOf(LayerOfPoint(s, k).cohesion, k); };
  // At or above the ground surface, the point value of the strength lookup is used, so the
  // interface rules apply there.
  if (x - from < kDepthTolerance) {
    out.value = fn_c(s, x).value;
    return out;
  }
  // Exact integral of the piecewise-linear strength column over [x_g, x].
  double integral = 0.0;
  for (int k = 2; k <= m; ++k) {
    const double d0 = DepthOf(s, k - 1);
    const double d1 = DepthOf(s, k);
    const double span = d1 - d0;
    // Zero-thickness boundary segments are skipped. A jump in cohesion at a boundary therefore
    // adds nothing, and the interface averaging of the strength lookup is not used here.
    if (span <= 0.0) continue;
    const double a = std::fmax(d0, from);
    const double b = std::fmin(d1, x);
    if (b <= a) continue;
    const double va = V(k - 1) + (a - d0) * (V(k) - V(k - 1)) / span;
    const double vb = V(k - 1) + (b - d0) * (V(k) - V(k - 1)) / span;
    // The trapezoid is exact on a linear segment. For example, cohesion 20 to 40 over 0 to 10,
    // with ground at 0 and x = 10, averages to 30.
    integral += 0.5 * (va + vb) * (b - a);
  }
  out.value = integral / (x - from);
  return out;
}

}  // namespace quorv
