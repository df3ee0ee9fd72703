// Bending-stiffness tables of the pile sections: per section and axial thrust level the moment,
// EI and curvature points of its moment-curvature curve and its nominal moment capacity, read by
// the pile solution for EI at a moment and by the LRFD checks for capacities.
#pragma once

#include <span>
#include <vector>

#include "section/moment_curvature.h"

namespace quorv {

constexpr int kMaxStiffnessSections = 20;

// Tables for up to 20 sections, 100 thrust levels and 150 points, 1-based and bounds-asserted.
// Units: in-kips, kip-in^2, rad/in (US customary) or kN-m, kN-m^2, rad/m (SI); the nominal
// moment capacity is held in lb-in in US customary runs (in-kips times 1000), in kN-m in SI.
class SectionStiffnessTables {
 public:
  SectionStiffnessTables();

  int thrustLevelCount = 0;
  double& thrustLevel(int k);
  double thrustLevel(int k) const;
  int& tablePointCount(int k, int s);
  int tablePointCount(int k, int s) const;
  double& tableMoment(int p, int k, int s);
  const double& tableMoment(int p, int k, int s) const;
  double& tableBendingStiffness(int p, int k, int s);
  const double& tableBendingStiffness(int p, int k, int s) const;
  double& tableCurvature(int p, int k, int s);
  const double& tableCurvature(int p, int k, int s) const;
  double& nominalMomentCapacity(int k, int s);
  double nominalMomentCapacity(int k, int s) const;

 private:
  static std::size_t PerCurve(int k, int s);
  static std::size_t PerPoint(int p, int k, int s);
  std::vector<double> thrustLevel_;
  std::vector<int> pointCount_;
  std::vector<double> moment_;
  std::vector<double> stiffness_;
  std::vector<double> curvature_;
  std::vector<double> nominal_;
};

// What the run keeps of the section analysis besides the tables: the thrust levels at which each
// section's tables were computed (in the tables' force unit) and whether they are stored. Every
// section keeps its own levels, so a section whose curves were computed at other thrusts (a user
// curve, or a section analysed before an EI-only list was shortened) is read at its own thrusts.
struct SectionRunResults {
  Table1<bool, kMaxStiffnessSections> tablesStored;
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
