// The LOADING block (pile-head load cases and distributed lateral loads), the SOIL MOVEMENTS
// block, and the set of axial thrusts for which bending-stiffness tables are computed.
#include <algorithm>
#include <string>

#include "input/input.h"

namespace quorv {
namespace {

constexpr std::string_view kLoadingBlock = "LOADING";
constexpr std::string_view kMovementBlock = "SOIL MOVEMENTS";
constexpr double kFeetToInches = 12.0;
constexpr double kMmToM = 1.0e-3;
constexpr double kLbToKips = 1.0e-3;
constexpr int kMinSoilMovementPoints = 2;

bool ReportLoadType(InputReading& r, int loadCase, int loadType) {
  return r.diag.Fail(LineError(kErrLoadType, r.in, kLoadingBlock).With(loadType).With(loadCase));
}

// One distributed-load profile: its count line and point lines. A count below 1 gives an empty
// profile. Depths are in feet in US customary input and are held in inches from here on.
bool ReadDistributedLoadProfile(InputReading& r, DistributedLoadProfile& profile, int* countRead) {
  int n = 0;
  if (!ReadValueLine(r, kLoadingBlock, {&n})) return false;
  *countRead = n;
  if (!CheckCount(r, kLoadingBlock, "distributed-load points", std::max(n, 0),
                  kMaxDistLoadPoints)) {
    return false;
  }
  profile = DistributedLoadProfile{};
  profile.pointCount = std::max(n, 0);
  const bool usc = r.problem.options.IUNITS == kUnitsUsCustomary;
  for (int i = 1; i <= profile.pointCount; ++i) {
    int number = 0;
    ProfilePoint& point = profile.points(i);
    if (!ReadValueLine(r, kLoadingBlock, {&number, &point.depth, &point.value})) {
      return false;
    }
    if (usc) point.depth *= kFeetToInches;
  }
  return true;
}

bool ReadSoilMovementProfile(InputReading& r, SoilMovementProfile& profile) {
  int n = 0;
  if (!ReadValueLine(r, kMovementBlock, {&n})) return false;
  if (n < kMinSoilMovementPoints || n > kMaxSoilMovementPoints) {
    return r.diag.Fail(InputError(kErrSoilMovementCount).With(n));
  }
  profile = SoilMovementProfile{};
  profile.pointCount = n;
  const bool si = r.problem.options.IUNITS == kUnitsSi;
  for (int i = 1; i <= n; ++i) {
    int number = 0;
    ProfilePoint& point = profile.points(i);
    if (!ReadValueLine(r, kMovementBlock, {&number, &point.depth, &point.value})) {
      return false;
    }
    if (si) point.value *= kMmToM;  // movements are written in millimetres
  }
  return true;
}

}  // namespace

bool ReadLoadingBlock(InputReading& r) {
  r.diag.Report(Progress(kStepReadingLoading));
  ProblemState& p = r.problem;
  int count = 0;
  if (!ReadValueLine(r, kLoadingBlock, {&count})) return false;
  if (!CheckCount(r, kLoadingBlock, "load cases", count, kMaxLoadCases)) return false;
  p.loadCaseCount = count;
  for (int j = 1; j <= count; ++j) {
    LoadCase& c = p.loadCases(j);
    c = LoadCase{};
    int number = 0;
    int topYFlag = 0;
    if (!ReadValueLine(
            r, kLoadingBlock,
            {&number, &c.loadType, &c.condition1, &c.condition2, &c.axialThrust, &topYFlag})) {
      return false;
    }
    if (c.loadType < kMinLoadType || c.loadType > kMaxLoadType) {
      return ReportLoadType(r, j, c.loadType);
    }
    // The front end writes 1 for no study and 0 for a study; any other value asks for one too.
    c.computeTopYvsLength = topYFlag != 1;
    CheckYesNoValue(r, kLoadingBlock,
                    "top-y flag of load case " + std::to_string(j) +
                        " (0 = compute top y vs. pile length, 1 = do not)",
                    topYFlag, "yes: the pile-head deflection is computed against the pile length");
  }
  if (p.options.DistLoadForOneCase) {
    int n = 0;
    if (!ReadDistributedLoadProfile(r, p.distLoadProfiles(0), &n)) return false;
    if (n < 1) {
      for (int j = 0; j <= kMaxLoadCases; ++j) p.distLoadProfiles(j) = DistributedLoadProfile{};
    }
  }
  if (p.options.DistLoadForAllCases) {
    for (int j = 1; j <= count; ++j) {
      int n = 0;
      if (!ReadDistributedLoadProfile(r, p.distLoadProfiles(j), &n)) return false;
    }
  }
  return true;
}

bool ReadSoilMovementsBlock(InputReading& r) {
  ProblemState& p = r.problem;
  if (p.options.SoilMoveForOneCase) {
    r.diag.Report(Progress(kStepReadingSoilMovement));
    if (!ReadSoilMovementProfile(r, p.soilMovementProfiles(0))) return false;
  }
  if (p.options.SoilMoveForAllCases) {
    r.diag.Report(Progress(kStepReadingSoilMovements));
    for (int j = 1; j <= p.loadCaseCount; ++j) {
      if (!ReadSoilMovementProfile(r, p.soilMovementProfiles(j))) return false;
    }
  }
  return true;
}

void BuildAxialThrustSet(ProblemState& p) {
  AxialThrustSet& set = p.axialThrustSet;
  set = AxialThrustSet{};
  // A run that computes bending properties only takes its thrusts from the AXIAL THRUST LOADS
  // block (held as the load cases), even when LRFD is switched on.
  const bool lrfd = p.options.UseLRFD && p.options.i_Analysis_Type != kAnalysisEIOnly;
  const int sources = lrfd ? p.lrfdLoadCount : p.loadCaseCount;
  const double scale = p.options.IUNITS == kUnitsUsCustomary ? kLbToKips : 1.0;
  double values[kMaxAxialThrusts];
  int n = 0;
  for (int i = 1; i <= sources && n < kMaxAxialThrusts; ++i) {
    values[n++] = (lrfd ? p.lrfdLoads(i).axialForce : p.loadCases(i).axialThrust) * scale;
  }
  std::sort(values, values + n);
  for (int i = 0; i < n; ++i) {
    if (set.count > 0 && values[i] == set.values(set.count)) continue;
    set.values(++set.count) = values[i];
  }
}

}  // namespace quorv
