// Bending-stiffness tables of the pile sections: per section and axial thrust level the moment,
// EI and curvature points of its moment-curvature curve and its nominal moment capacity, read by
// the pile solution for EI at a moment and by the LRFD checks for capacities.
#pragma once

#include <array>
#include <cassert>
#include <memory>
#include <span>
#include <vector>

#include "section/moment_curvature.h"

namespace quorv {

constexpr int kMaxStiffnessSections = 20;

// One stored curve of the tables: its points (1-based in the accessors) and its capacity.
struct StiffnessCurveTable {
  int pointCount = 0;
  double nominalMoment = 0.0;
  std::array<double, kMaxCurvePoints> moment{};
  std::array<double, kMaxCurvePoints> stiffness{};
  std::array<double, kMaxCurvePoints> curvature{};
};
// What a curve that was never stored reads as: no points, zero everywhere.
inline constexpr StiffnessCurveTable kNoStiffnessCurve{};

// Tables for up to 20 sections, 100 thrust levels and 150 points, 1-based and bounds-asserted.
// Units: in-kips, kip-in^2, rad/in (US customary) or kN-m, kN-m^2, rad/m (SI); the nominal
// moment capacity is held in lb-in in US customary runs (in-kips times 1000), in kN-m in SI.
// A curve takes memory when it is first written: a run pays for the curves it stores, not for
// the full capacity (7 MB), and a curve never written reads as zeros.
class SectionStiffnessTables {
 public:
  int thrustLevelCount = 0;
  double& thrustLevel(int k) { return thrustLevel_[ThrustIndex(k)]; }
  double thrustLevel(int k) const { return thrustLevel_[ThrustIndex(k)]; }
  int& tablePointCount(int k, int s) { return Writable(k, s).pointCount; }
  int tablePointCount(int k, int s) const { return Stored(k, s).pointCount; }
  double& tableMoment(int p, int k, int s) { return Writable(k, s).moment[PointIndex(p)]; }
  const double& tableMoment(int p, int k, int s) const {
    return Stored(k, s).moment[PointIndex(p)];
  }
  double& tableBendingStiffness(int p, int k, int s) {
    return Writable(k, s).stiffness[PointIndex(p)];
  }
  const double& tableBendingStiffness(int p, int k, int s) const {
    return Stored(k, s).stiffness[PointIndex(p)];
  }
  double& tableCurvature(int p, int k, int s) { return Writable(k, s).curvature[PointIndex(p)]; }
  const double& tableCurvature(int p, int k, int s) const {
    return Stored(k, s).curvature[PointIndex(p)];
  }
  double& nominalMomentCapacity(int k, int s) { return Writable(k, s).nominalMoment; }
  double nominalMomentCapacity(int k, int s) const { return Stored(k, s).nominalMoment; }

 private:
  static std::size_t ThrustIndex(int k) {
    assert(k >= 1 && k <= kMaxThrustLevels && "thrust level");
    return static_cast<std::size_t>(k - 1);
  }
  static std::size_t PointIndex(int p) {
    assert(p >= 1 && p <= kMaxCurvePoints && "curve point");
    return static_cast<std::size_t>(p - 1);
  }
  static std::size_t CurveIndex(int k, int s) {
    assert(s >= 1 && s <= kMaxStiffnessSections && "section");
    return static_cast<std::size_t>(s - 1) * kMaxThrustLevels + ThrustIndex(k);
  }
  const StiffnessCurveTable& Stored(int k, int s) const {
    const StiffnessCurveTable* curve = curves_[CurveIndex(k, s)].get();
    return curve != nullptr ? *curve : kNoStiffnessCurve;
  }
  StiffnessCurveTable& Writable(int k, int s);

  std::array<double, kMaxThrustLevels> thrustLevel_{};
  std::array<std::unique_ptr<StiffnessCurveTable>, kMaxThrustLevels * kMaxStiffnessSections>
      curves_;
};

// What the run keeps of the section analysis besides the tables: the thrust levels at which each
// section's tables were computed (in the tables' force unit) and whether they are stored. Every
// section keeps its own levels, so a section whose curves were computed at other thrusts (a user
// curve, or a section analysed before an EI-only list was shortened) is read at its own thrusts.
struct SectionRunResults {
  Table1<bool, kMaxStiffnessSections> tablesStored;
  // The section's nominal capacities are also given factored by the resistance factors of
  // reinforced concrete (sections of concrete analysed from their cross-section).
  Table1<bool, kMaxStiffnessSections> capacitiesFactored;
  Table1<int, kMaxStiffnessSections> thrustLevelCount;
  Table1<Table1<double, kMaxThrustLevels>, kMaxStiffnessSections> thrustLevel;
};

// Stores the curves of section s (one per thrust level, in order) and their thrusts; the thrust
// count of the tables becomes the number of curves.
void StoreSectionTables(std::span<const MomentCurvatureCurve> curves, int s, UnitSystem units,
                        SectionStiffnessTables* tables);

// ---- Kinds whose bending is given -----------------------------------------------------------
// Their tables take the data model's section as the input holds it (forces in lb and moments in
// lb-in in US customary runs) and store them in the tables' units.

// Each has the shape of the kind table's GivenBendingTablesFn.

// Elastic kind: EI = E I_top at every curvature (10, 20, ... 1500), the same table at every one
// of the run's thrust levels; no moment capacity is claimed.
std::vector<double> BuildElasticTables(const PileSection& ps, std::span<const double> runThrusts,
                                       int s, UnitSystem units, SectionStiffnessTables* tables);
// Elastic-plastic kind: elastic up to the plastic moment M_pt at the yield curvature
// phi_y = M_pt/(E I_top) (points 1 to 100), then nearly flat at M_pt out to 11 phi_y (points 101
// to 150); M_pt is every level's capacity, at every one of the run's thrust levels.
std::vector<double> BuildElasticPlasticTables(const PileSection& ps,
                                              std::span<const double> runThrusts, int s,
                                              UnitSystem units, SectionStiffnessTables* tables);
// User-curve kind: the user's moment-EI curves, one per thrust, spread over up to 150 points by
// equal steps of moment and EI between the input points, from zero moment; the largest moment is
// each level's capacity. The tables stand at the thrusts of the curves (kips or kN), not the run's.
std::vector<double> BuildUserCurveTables(const PileSection& ps, std::span<const double> runThrusts,
                                         int s, UnitSystem units, SectionStiffnessTables* tables);

// EI of a curve at moment m: linear in the moment on the segment whose upper end first reaches m
// (the first segment below M2, extended below M1); EI of the last point on the last segment and
// beyond. moment and ei are the n points of the curve, 0-based.
double InterpolateEIAtMoment(std::span<const double> moment, std::span<const double> ei, double m);
double InterpolateEIAtMoment(const MomentCurvatureCurve& curve, double m);
double InterpolateEIAtMoment(const SectionStiffnessTables& tables, int k, int s, double m);

// A nominal moment capacity factored by a strength reduction factor phi: the ultimate thrust and
// moment (phi times the nominal ones) and the bending stiffness of the curve at that moment.
// Reinforced concrete takes 0.65 for tied hoops and 0.70 for spirals (ACI 318), and 0.75 is
// common too: the capacities are given for all three.
inline constexpr double kConcreteResistanceFactors[] = {0.65, 0.70, 0.75};
struct FactoredCapacity {
  double resistanceFactor = 0.0;
  double axialThrust = 0.0;       // [section force]
  double momentCapacity = 0.0;    // [section moment]
  double bendingStiffness = 0.0;  // [section bending stiffness]
};
FactoredCapacity FactoredCapacityOf(const MomentCurvatureCurve& curve, double phi);
// The same from the stored tables of section s at thrust level k (at `thrust`).
FactoredCapacity FactoredCapacityOf(const SectionStiffnessTables& tables, int k, int s,
                                    double thrust, UnitSystem units, double phi);

// The nominal moment capacity of section s at thrust level k in the tables' moment unit
// (in-kips or kN-m; the tables hold it in lb-in in US customary runs).
double NominalMomentInTableUnits(const SectionStiffnessTables& tables, int k, int s,
                                 UnitSystem units);

// A point of a moment-curvature file: moment in lb-in (US customary) or kN-m, curvature in
// rad/in or rad/m; a point whose moment or curvature is not a number is written as zeros.
struct CurveFilePoint {
  double moment = 0.0;
  double curvature = 0.0;
};
// The runtime error of a moment-curvature file that cannot be created (fields: its name).
constexpr int kErrCurveFileNotCreated = 18;
std::vector<CurveFilePoint> CurveFilePoints(const SectionStiffnessTables& tables, int k, int s,
                                            UnitSystem units);

}  // namespace quorv
