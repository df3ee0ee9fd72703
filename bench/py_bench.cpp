// One p-y evaluation of every criterion of the soil-type table: the node's curve is built once,
// then its secant modulus is taken at a cycle of deflections, as the iteration does at every node.
// The benchmarks are registered over the table, so a criterion added to it is measured too.
#include <array>
#include <string>

#include "benchmark/benchmark.h"
#include "pycurves/pycurves.h"

namespace quorv {
namespace {

// A node 10 ft down in one layer from the pile head to 50 ft, 24-in pile, US customary units;
// the layer holds a typical value of every property any criterion reads.
SoilProfile TypicalProfile(int soilType) {
  SoilProfile s;
  s.units = UnitSystem::UsCustomary;
  s.layerCount = 1;
  s.pileLength = 600.0;
  s.incrementLength = 6.0;
  SoilLayerData& l = s.layers(1);
  l.soilType = soilType;
  l.layerTop = 0.0;
  l.layerBottom = 600.0;
  l.unitWeight = {0.06, 0.06};  // [lb/in^3]
  l.cohesion = {5.0, 8.0};      // c [lb/in^2], or q_u of weak rock
  l.epsilon50 = {0.01, 0.01};
  l.jFactor = {0.5, 0.5};
  l.subgradeK = {100.0, 100.0};    // [lb/in^3]
  l.frictionAngle = {34.0, 36.0};  // [degrees]
  l.sptBlowCount = {15.0, 20.0};
  l.residualStrength = {3.0, 3.0};  // [lb/in^2]
  l.rqd = {50.0, 50.0};             // [per cent]
  l.kRm = {0.0005, 0.0005};
  l.piedmontTest = {1.0, 1.0};
  l.coneTipResistance = {500.0, 800.0};  // [lb/in^2]
  l.dilatometerModulus = {3000.0, 5000.0};
  l.pressuremeterModulus = {1500.0, 2500.0};
  l.elasticSubgrade = {50.0, 50.0};   // [lb/in^3]
  l.rockStrength = {5000.0, 5000.0};  // [lb/in^2]
  l.rockTypeIndex = {1.0, 1.0};
  l.poissonRatio = {0.25, 0.25};
  l.rockMassQuality = {50.0, 50.0};
  l.intactRockModulus = {1.0e6, 1.0e6};  // [lb/in^2]
  l.rockMassModulus = {5.0e5, 5.0e5};    // [lb/in^2]
  for (UserPyCurve* c : {&l.userPyCurveTop, &l.userPyCurveBottom}) {
    c->pointCount = 4;
    const double y[] = {0.0, 0.1, 0.5, 2.0};
    const double p[] = {0.0, 50.0, 120.0, 150.0};
    for (int k = 1; k <= 4; ++k) {
      c->y(k) = y[k - 1];
      c->p(k) = p[k - 1];
    }
  }
  return s;
}

void BM_PySecantModulus(benchmark::State& state, int soilType) {
  const SoilProfile profile = TypicalProfile(soilType);
  const LayeringCorrection layering;
  PyCallState call;
  PyNodePlace place;
  place.layer = 1;
  place.node = 21;
  place.firstNodeOfLayer = true;
  place.x = 120.0;
  place.xPrevious = 120.0;
  place.b = 24.0;
  place.deflection = 0.5;
  place.ei = 7.4e10;
  place.call = &call;
  PyInputs in;
  if (GatherPyInputs(profile, layering, place, &in) != 0) {
    state.SkipWithError("the node's properties could not be gathered");
    return;
  }
  const PyCurve curve = BuildPyCurve(in);
  if (curve.runErrorCode != 0) {
    state.SkipWithError("the criterion refused the typical node");
    return;
  }
  // Deflections from 0.1 % to 10 % of the width, both signs: every piece of most curves.
  std::array<double, 64> y{};
  for (std::size_t i = 0; i < y.size(); ++i) {
    y[i] = (i % 2 == 0 ? 1.0 : -1.0) * 2.4 * static_cast<double>(i + 1) / 64.0;
  }
  std::size_t i = 0;
  for (auto _ : state) {
    const PyModulus es = PySecantModulus(curve, y[i], 0.0);
    benchmark::DoNotOptimize(es);
    i = (i + 1) % y.size();
  }
  state.SetItemsProcessed(state.iterations());
}

// One benchmark per row of the soil-type table that has curve functions, named by its label.
bool RegisterCriteria() {
  for (int code = 1; code <= kSoilTypeTableSize; ++code) {
    const SoilTypeRow* row = FindSoilType(code);
    if (row == nullptr || !HasCurveFunctions(*row)) continue;
    const std::string name = "BM_PySecantModulus/" + std::string(SoilTypeLabel(code));
    benchmark::RegisterBenchmark(name.c_str(), BM_PySecantModulus, code);
  }
  return true;
}
const bool kRegistered = RegisterCriteria();

}  // namespace
}  // namespace quorv
