// Piedmont residual soil (Simpson and Brown, 2003): the initial modulus E_si from an in-situ
// test, then
//   p = E_si b y                                  for y < y1 = 0.001 b,
//   p = E_si b y (1 - 0.21624703 ln(1000 y / b))  for y1 <= y < y2 = 0.0375 b,
//   p = 0.0081120284 E_si b^2                     beyond (the three pieces join without a jump).
//   E_si [force/length^3], b, y [length], p [force/length].
#include "base/constants.h"
#include "pycurves/piedmont.h"

#include <cassert>
#include <cmath>

#include "base/portable_math.h"
#include "pycurves/criteria.h"

namespace quorv::criteria {

namespace {

constexpr double kZeroDeflection = 1e-14;  // [length] below it Es = E_si b / m_y
constexpr double kLinearEnd = 0.001;       // y1 / b
constexpr double kPlateauStart = 0.0375;   // y2 / b
constexpr double kLogFactor = 0.21624703162973105;
constexpr double kPlateauFactor = 0.00811202840151955;  // p_u / (E_si b^2)

// E_si per unit of each test's measurement: US customary (lb/in^3 per blow, or per lb/in^2 of
// stress) and SI (kN/m^3 per blow, or per kPa), the SI factors being the US ones carried through
// kKpaPerPsi and 0.0254 m per inch.
struct TestFactor {
  double us;
  double si;
};
constexpr double kMetresPerInch = 0.0254;
constexpr TestFactor kTestFactors[] = {
    {22.0, 151.684660449696 / kMetresPerInch},                // SPT N60
    {0.813581360593824, 0.813581360593824 / kMetresPerInch},  // CPT q_c
    {0.076, 0.52400155404 / kKpaPerPsi / kMetresPerInch},     // DMT E_D
    {0.235, 1.62026796315 / kKpaPerPsi / kMetresPerInch},     // PMT E_M
};

// The test's measurement at depth x of the layer.
double MeasurementAt(const SoilLayerData& layer, PiedmontTest test, double x) {
  const LayerValues* v = nullptr;
  switch (test) {
    case PiedmontTest::Spt:
      v = &layer.sptBlowCount;
      break;
    case PiedmontTest::Cpt:
      v = &layer.coneTipResistance;
      break;
    case PiedmontTest::Dmt:
      v = &layer.dilatometerModulus;
      break;
    case PiedmontTest::Pmt:
      v = &layer.pressuremeterModulus;
      break;
    case PiedmontTest::None:
      return 0.0;
  }
  return LayerValueAt(*v, layer.layerTop, layer.layerBottom, x);
}

}  // namespace

PiedmontCurve MakePiedmontCurve(UnitSystem units, int testType, double measurement, double b) {
  PiedmontCurve s;
  s.b = b;
  s.y1 = kLinearEnd * b;
  s.y2 = kPlateauStart * b;
  if (testType < static_cast<int>(PiedmontTest::Spt) ||
      testType > static_cast<int>(PiedmontTest::Pmt)) {
    return s;
  }
  s.test = static_cast<PiedmontTest>(testType);
  s.measurement = measurement;
  const TestFactor& f = kTestFactors[testType - 1];
  // Generic units take the US customary factors: the user's units are assumed consistent.
  s.Esi = (units == UnitSystem::Si ? f.si : f.us) * measurement;
  s.pu = kPlateauFactor * s.Esi * b * b;
  return s;
}

double PiedmontP(const PiedmontCurve& s, double y) {
  // Initial straight line.
  if (y < s.y1) return s.Esi * s.b * y;
  // Logarithmic softening.
  if (y < s.y2) return s.Esi * s.b * y * (1.0 - kLogFactor * Log(1000.0 * y / s.b));
  // Ultimate resistance.
  return s.pu;
}

void BuildPiedmont(const PyInputs& in, PyCurve& curve) {
  assert(in.profile != nullptr && "Piedmont curve without its soil profile");
  const SoilLayerData& layer = in.profile->layers(in.layer);
  const int testType = static_cast<int>(std::lround(layer.piedmontTest.top));
  PiedmontCurve s = MakePiedmontCurve(in.units, testType, 0.0, in.b);
  if (s.test == PiedmontTest::None) {
    // No in-situ test to take the modulus from: the run stops and names the layer's value.
    curve.runErrorCode = kErrInternal;
    curve.errorValue = layer.piedmontTest.top;
    return;
  }
  s = MakePiedmontCurve(in.units, testType, MeasurementAt(layer, s.test, in.x), in.b);
  curve.pu = s.pu;
  curve.yPeak = s.y2;
  curve.yTiny = kZeroDeflection;
  curve.eTiny = s.Esi * s.b / in.yMult;
  curve.SetParams(s);
}

double PiedmontResistance(const PyCurve& curve, double y) {
  return PiedmontP(curve.Params<PiedmontCurve>(), y);
}

void PiedmontPrintedPoints(const PyCurve& curve, int, PrintedPyCurve& out) {
  const PiedmontCurve& s = curve.Params<PiedmontCurve>();
  const double step = (s.y2 - s.y1) / 14.0;
  AddPrintedPoint(curve, 0.0, 0.0, out);
  AddPrintedPoint(curve, s.y1, PiedmontP(s, s.y1), out);
  for (int j = 1; j <= 13; ++j) {
    const double y = s.y1 + j * step;
    AddPrintedPoint(curve, y, PiedmontP(s, y), out);
  }
  AddPrintedPoint(curve, s.y2, PiedmontP(s, s.y2), out);
  AddPrintedPoint(curve, 1.05 * s.y2, PiedmontP(s, 1.05 * s.y2), out);
}

// The ultimate resistance is the layering integrand (the layer itself counts as rock-like, so
// only its F1 below a soil layer 1 is ever formed).
LayeringResistance PiedmontLayering(const PyInputs& in) {
  return LayeringFromCurve(in, &BuildPiedmont);
}

}  // namespace quorv::criteria
