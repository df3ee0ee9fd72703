// Elastic subgrade (p = k b y) and p-y curves interpolated between user-input curves at the top
// and the bottom of a layer.
#include "pycurves/other_criteria.h"

#include <algorithm>
#include <cmath>

#include "pycurves/criteria.h"

namespace quorv::criteria {

namespace {

constexpr double kZeroDeflection = 1e-14;  // [length]

// p on one input curve: flat beyond the last point, the first segment extended below the first.
double OnCurve(const UserPyCurve& c, double y) {
  const int n = c.pointCount;
  if (n < 1) return 0.0;
  if (y == c.y(1)) return c.p(1);
  if (y > c.y(n) || n < 2) return c.p(n);
  int k = 2;
  while (k < n && !(c.y(k - 1) < y && y <= c.y(k))) ++k;
  if (y <= c.y(1)) k = 2;
  const double span = c.y(k) - c.y(k - 1);
  if (span <= 0.0) return c.p(k);
  return c.p(k - 1) + (y - c.y(k - 1)) * (c.p(k) - c.p(k - 1)) / span;
}

// Initial slope p_2 / y_2 of an input curve.
double InitialSlope(const UserPyCurve& c) {
  if (c.pointCount < 2 || !(c.y(2) > 0.0)) return 0.0;
  return c.p(2) / c.y(2);
}

double LargestP(const UserPyCurve& c) {
  double p = 0.0;
  for (int k = 1; k <= c.pointCount; ++k) p = std::max(p, c.p(k));
  return p;
}

double LastY(const UserPyCurve& c) { return c.pointCount >= 1 ? c.y(c.pointCount) : 0.0; }

}  // namespace

// Elastic subgrade: p = k b y, k [force/length^3] linear over the layer.
void BuildElasticSubgrade(const PyInputs& in, PyCurve& curve) {
  ElasticSubgradeCurve e;
  e.k = LayerValueAt(in.elasticSubgrade, in.layerTop, in.layerBottom, in.x);
  e.b = in.b;
  curve.pu = 0.0;
  curve.yPeak = 0.2 * in.b;
  curve.yTiny = kZeroDeflection;
  curve.eTiny = in.pMult * e.k * e.b / in.yMult;
  curve.SetParams(e);
}

double ElasticSubgradeResistance(const PyCurve& curve, double y) {
  const ElasticSubgradeCurve& e = curve.Params<ElasticSubgradeCurve>();
  return e.k * e.b * y;
}

void ElasticSubgradePrintedPoints(const PyCurve& curve, int, PrintedPyCurve& out) {
  for (int j = 0; j <= 16; ++j) {
    const double y = 0.0125 * j * curve.b;
    AddPrintedPoint(curve, y, ElasticSubgradeResistance(curve, y), out);
  }
}

void BuildUserPy(const PyInputs& in, PyCurve& curve) {
  UserInputCurve u;
  u.top = in.userTop;
  u.bottom = in.userBottom;
  const double dt = in.layerTop;
  const double db = in.layerBottom;
  u.inside = dt <= in.x && in.x <= db;
  u.weight = db > dt ? (in.x - dt) / (db - dt) : 0.0;
  if (u.inside) {
    u.initialSlope =
        InitialSlope(*u.top) + (InitialSlope(*u.bottom) - InitialSlope(*u.top)) * u.weight;
    curve.pu = LargestP(*u.top) + (LargestP(*u.bottom) - LargestP(*u.top)) * u.weight;
  }
  curve.yPeak = std::max(LastY(*u.top), LastY(*u.bottom));
  curve.yTiny = kZeroDeflection;
  curve.eTiny = u.initialSlope;  // no multipliers on the initial slope
  curve.SetParams(u);
}

// Linear interpolation in depth between the curves at the top and at the bottom of the layer.
double UserPyResistance(const PyCurve& curve, double y) {
  const UserInputCurve& u = curve.Params<UserInputCurve>();
  if (!u.inside) return 0.0;
  const double pTop = OnCurve(*u.top, y);
  return pTop + (OnCurve(*u.bottom, y) - pTop) * u.weight;
}

void UserPyPrintedPoints(const PyCurve& curve, int, PrintedPyCurve& out) {
  constexpr double kTimesB[17] = {0.0,     0.0002, 0.00125, 0.0025, 0.00375, 0.005,
                                  0.00625, 0.0075, 0.00875, 0.01,   0.01125, 0.0125,
                                  0.01375, 0.015,  0.04,    0.075,  0.1};
  for (double f : kTimesB) {
    const double y = f * curve.b;
    AddPrintedPoint(curve, y, UserPyResistance(curve, y), out);
  }
}

LayeringResistance UserPyLayering(const PyInputs& in) {
  return LayeringFromCurve(in, &BuildUserPy);
}

}  // namespace quorv::criteria
