// The LOADING block (pile-head load cases and distributed lateral loads), the SOIL MOVEMENTS
// block, and the set of axial thrusts for which bending-stiffness tables are computed.
#include <algorithm>
#include <string>

#include "engine/messages.h"
#include "input/input.h"

namespace quorv {
namespace {

constexpr std::string_view kLoadingBlock = "LOADING";
constexpr std::string_view kMovementBlock = "SOIL MOVEMENTS";
constexpr double kFeetToInches = 12.0;
constexpr double kMmToM = 1.0e-3;
constexpr double kLbToKips = 1.0e-3;
constexpr int kMinSoilMovementPoints = 2;

bool ReportLoadType(RunContext& run, InputCursor& in, int loadCase, int loadType) {
  const std::string problem = LineProblem(in, kLoadingBlock) + "gives the load type " +
                              std::to_string(loadType) + " for load case " +
                              std::to_string(loadCase) + ".";
  return ReportInputError(
      run, kErrLoadType,
      {problem, "Solution: Use a pile-head load type from 1 to 5: 1 shear and moment, 2 shear and",
       "          slope, 3 shear and rotational stiffness, 4 deflection and moment, 5 deflection",
       "          and slope."});
}

// One distributed-load profile: its count line and point lines. A count below 1 gives an empty
// profile. Depths are in feet in US customary input and are held in inches from here on.
bool ReadDistributedLoadProfile(RunContext& run, InputCursor& in, DistributedLoadProfile& profile,
                                int* countRead) {
  int n = 0;
  if (!ReadValueLine(run, in, kLoadingBlock, {&n})) return false;
  *countRead = n;
  if (!CheckCount(run, in, kLoadingBlock, "distributed-load points", std::max(n, 0),
                  kMaxDistLoadPoints)) {
    return false;
  }
  profile = DistributedLoadProfile{};
  profile.pointCount = std::max(n, 0);
  const bool usc = run.problem.options.IUNITS == kUnitsUsCustomary;
  for (int i = 1; i <= profile.pointCount; ++i) {
    int number = 0;
    ProfilePoint& point = profile.points(i);
    if (!ReadValueLine(run, in, kLoadingBlock, {&number, &point.depth, &point.value})) {
      return false;
    }
    if (usc) point.depth *= kFeetToInches;
  }
  return true;
}

bool ReportSoilMovementCount(RunContext& run, int n) {
  const std::string count =
      Line().A("Number of lines specified for soil movement data = ").I0(n).text();
  WriteBlock(
      run, ErrorTarget::MessagesThenReport,
      {InputErrorBanner(53), "", count,
       "The number of lines of soil movement data cannot be less than 2 or exceed 100.", ""});
  RecordInputError(run, 53);
  return false;
}

bool ReadSoilMovementProfile(RunContext& run, InputCursor& in, SoilMovementProfile& profile) {
  int n = 0;
  if (!ReadValueLine(run, in, kMovementBlock, {&n})) return false;
  if (n < kMinSoilMovementPoints || n > kMaxSoilMovementPoints) {
    return ReportSoilMovementCount(run, n);
  }
  profile = SoilMovementProfile{};
  profile.pointCount = n;
  const bool si = run.problem.options.IUNITS == kUnitsSi;
  for (int i = 1; i <= n; ++i) {
    int number = 0;
    ProfilePoint& point = profile.points(i);
    if (!ReadValueLine(run, in, kMovementBlock, {&number, &point.depth, &point.value})) {
      return false;
    }
    if (si) point.value *= kMmToM;  // movements are written in millimetres
  }
  return true;
}

}  // namespace

bool ReadLoadingBlock(RunContext& run, InputCursor& in) {
  run.messages.Put("Reading pile head loading data");
  ProblemState& p = run.problem;
  int count = 0;
  if (!ReadValueLine(run, in, kLoadingBlock, {&count})) return false;
  if (!CheckCount(run, in, kLoadingBlock, "load cases", count, kMaxLoadCases)) return false;
  p.loadCaseCount = count;
  for (int j = 1; j <= count; ++j) {
    LoadCase& c = p.loadCases(j);
    c = LoadCase{};
    int number = 0;
    int topYFlag = 0;
    if (!ReadValueLine(
            run, in, kLoadingBlock,
            {&number, &c.loadType, &c.condition1, &c.condition2, &c.axialThrust, &topYFlag})) {
      return false;
    }
    if (c.loadType < kMinLoadType || c.loadType > kMaxLoadType) {
      return ReportLoadType(run, in, j, c.loadType);
    }
    c.computeTopYvsLength = topYFlag != 1;
  }
  if (p.options.DistLoadForOneCase) {
    int n = 0;
    if (!ReadDistributedLoadProfile(run, in, p.distLoadProfiles(0), &n)) return false;
    if (n < 1) {
      for (int j = 0; j <= kMaxLoadCases; ++j) p.distLoadProfiles(j) = DistributedLoadProfile{};
    }
  }
  if (p.options.DistLoadForAllCases) {
    for (int j = 1; j <= count; ++j) {
      int n = 0;
      if (!ReadDistributedLoadProfile(run, in, p.distLoadProfiles(j), &n)) return false;
    }
  }
  return true;
}

bool ReadSoilMovementsBlock(RunContext& run, InputCursor& in) {
  ProblemState& p = run.problem;
  if (p.options.SoilMoveForOneCase) {
    run.messages.Put("Reading soil movement data");
    if (!ReadSoilMovementProfile(run, in, p.soilMovementProfiles(0))) return false;
  }
  if (p.options.SoilMoveForAllCases) {
    run.messages.Put("Reading multiple soil movement profile data");
    for (int j = 1; j <= p.loadCaseCount; ++j) {
      if (!ReadSoilMovementProfile(run, in, p.soilMovementProfiles(j))) return false;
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
