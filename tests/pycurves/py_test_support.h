// Shared builders for the p-y tests: one node's inputs and small soil profiles.
#pragma once

#include <memory>
#include <sstream>
#include <string>

#include "engine/run_context.h"
#include "pycurves/pycurves.h"
#include "support/memory_platform.h"
#include "support/string_sink.h"

namespace quorv::pytest {

// One layer from the pile head to 50 ft with every property a criterion reads from the profile
// (blow counts, RQD, k_rm, the rock moduli) set to a typical value, US customary computation units.
inline const SoilProfile& TypicalProfile() {
  static const SoilProfile profile = [] {
    SoilProfile s;
    s.units = UnitSystem::UsCustomary;
    s.layerCount = 1;
    SoilLayerData& layer = s.layers(1);
    layer.soilType = 1;
    layer.layerTop = 0.0;
    layer.layerBottom = 600.0;
    layer.unitWeight = {0.04, 0.04};
    layer.cohesion = {5.0, 5.0};
    layer.subgradeK = {100.0, 100.0};
    layer.rqd = {50.0, 50.0};
    layer.kRm = {0.0005, 0.0005};
    layer.sptBlowCount = {12.0, 12.0};  // liquefied sand
    layer.rockStrength = {5000.0, 5000.0};  // [lb/in^2]
    layer.rockTypeIndex = {10.0, 10.0};     // sandstones, mi = 17
    layer.poissonRatio = {0.25, 0.25};
    layer.rockMassQuality = {50.0, 50.0};
    layer.intactRockModulus = {1.0e6, 1.0e6};  // [lb/in^2]
    s.pileLength = 600.0;
    return s;
  }();
  return profile;
}

// A node 10 ft below a flat ground surface at the pile head, 12-in pile, US customary units,
// with every property a criterion may read set to a typical value.
inline PyInputs TypicalInputs(int soilType) {
  PyInputs in;
  in.soilType = soilType;
  in.layer = 1;
  in.node = 11;
  in.units = UnitSystem::UsCustomary;
  in.x = 120.0;
  in.z = 120.0;
  in.zEq = 120.0;
  in.layerTop = 0.0;
  in.layerBottom = 600.0;
  in.b = 12.0;
  in.strength = 5.0;  // [lb/in^2]
  in.averageCohesion = 5.0;
  in.gammaAvg = 0.04;  // [lb/in^3]
  in.eps50 = 0.01;
  in.J = 0.5;
  in.frictionAngle = 35.0;
  in.subgradeK = {100.0, 100.0};
  in.elasticSubgrade = {50.0, 50.0};
  in.ei = 1.45e10;  // [lb in^2] a 12-in steel pipe
  in.profile = &TypicalProfile();
  return in;
}

// A rising user curve (y in inches, p in lb/in).
inline UserPyCurve RisingUserCurve(double scale) {
  UserPyCurve c;
  c.pointCount = 4;
  const double y[] = {0.0, 0.1, 0.5, 2.0};
  const double p[] = {0.0, 50.0, 120.0, 150.0};
  for (int k = 1; k <= 4; ++k) {
    c.y(k) = y[k - 1];
    c.p(k) = scale * p[k - 1];
  }
  return c;
}

// A one-section pile of constant width.
inline PileWidthProfile ConstantWidth(double length, double width) {
  PileWidthProfile w;
  w.pointCount = 2;
  w.depth(1) = 0.0;
  w.width(1) = width;
  w.depth(2) = length;
  w.width(2) = width;
  return w;
}

inline SoilLayerData Layer(int soilType, double top, double bottom) {
  SoilLayerData layer;
  layer.soilType = soilType;
  layer.layerTop = top;
  layer.layerBottom = bottom;
  return layer;
}

using quorv::testing::StringSink;

// A run whose report, plot and runtime message files are strings, for the p-y writers. The
// caller fills run().py (profile, widths, layering).
class PyRun {
 public:
  explicit PyRun(int iunits = kUnitsUsCustomary, char decimalSeparator = '.')
      : run_(std::make_unique<RunContext>(platform_)) {
    run_->problem.options.IUNITS = iunits;
    run_->units = UnitLabelsFor(iunits);
    run_->py.profile.units = static_cast<UnitSystem>(iunits);
    run_->report.Open(std::make_unique<StringSink>(&report), decimalSeparator);
    run_->messages.Open(std::make_unique<StringSink>(&messages), decimalSeparator);
    run_->plot.Open(std::make_unique<StringSink>(&plot), '.');
  }
  RunContext& run() { return *run_; }

  std::string report, plot, messages;

 private:
  testing::MemoryPlatform platform_;
  std::unique_ptr<RunContext> run_;
};

// Line 13 of the plot file of a run with one load case: the head deflection and the largest moment
// (the E15.7 fields after the label), in the run's units.
struct HeadResult {
  double y = 0.0, M = 0.0;
  bool found = false;
};
inline HeadResult HeadOf(const std::string& plot) {
  std::istringstream in(plot);
  for (std::string line; std::getline(in, line);) {
    if (line.find("Line 13:") != std::string::npos) {
      return {std::stod(line.substr(15, 15)), std::stod(line.substr(30, 15)), true};
    }
  }
  return {};
}

}  // namespace quorv::pytest
