// Echo of the analysis controls and the loading: the special analyses' control data, ground
// slope and pile batter, p-y modifiers, soil movements, the loading type, distributed loads, the
// pile-head loading table, the tip shear curve and the depths of printed p-y curves.
#include <string>
#include <string_view>

#include "base/constants.h"
#include "report/echo.h"
#include "report/echo_lines.h"

namespace quorv {
namespace {

// Distributed-load depths are held in inches from reading on; the input gave feet.
constexpr double kInchesPerFoot = 12.0;

// True only when the run's unit system is SI. The movement and distributed-load writers below use
// it to choose their scale factors.
bool Si(const EchoView& v) { return v.problem.options.IUNITS == kUnitsSi; }
// The large-length label with trailing blanks removed, used as the unit heading of depth columns.
std::string Large(const EchoView& v) { return TrimRight(v.units.largeLength); }

// A value in a field of 12, a blank and the unit, after a fixed text.
void WriteFixedLabelLine(OutputChannel& r, std::string_view text, double value,
                         std::string_view unit) {
  // Unlike WriteLabelLine there is no tab to column 56, so the text must carry its own padding up
  // to "= ". The blank before the unit is written even when the unit is empty.
  r.Put(Line().A(text).Raw(RealField(value, 12)).X(1).A(unit));
}

}  // namespace

void WriteKMatrixControlData(const EchoView& v) {
  const KMatrixControl& k = v.problem.kMatrix;
  OutputChannel& r = v.report;
  WriteSectionBanner(r, "Control Data for Pile-head Stiffness Computations");
  // Method values 0 and 1 get their own text. Every other value falls to the default and prints
  // the method 2 text.
  switch (k.kMatrixMethod) {
    case 0:
      r.Put("  Computation Method 0 - Use loads from Load Case 1");
      break;
    case 1:
      r.Put("  Computation Method 1 - Use maximum displacements computed for Load Case 1");
      break;
    default:
      r.Put("  Computation Method 2 - Use user-specified maximum pile-head displacements");
      break;
  }
  r.Blank();
  // The displacement and rotation limits are printed only when the method is exactly 2, not for
  // every value that took the default branch above.
  if (k.kMatrixMethod == 2) {
    WriteLabelLine(r, "  - Maximum pile-head displacement", k.kMatrixMaxDisplacement,
                   v.units.length);
    WriteLabelLine(r, "  - Maximum pile-head rotation    ", k.kMatrixMaxRotation, "radians");
  }
  r.Put(
      Line().A("  Number of K-matrix points to generate").T(56).A("= ").I(12, k.kMatrixPointCount));
  r.Put(Line()
            .A("  Point distribution method")
            .T(56)
            .A(k.kMatrixDistribution == 1 ? "= arithmetic distribution"
                                          : "= logarithmic distribution"));
  r.Blank();
}

void WritePushoverControlData(const EchoView& v) {
  const PushoverControl& c = v.problem.pushover;
  OutputChannel& r = v.report;
  WriteSectionBanner(r, "Control Data for Pushover Analysis");
  // Free head is the text for every fixity value other than 1 or 2.
  std::string_view fixity = "= free head";
  if (c.pushoverHeadFixity == 1) fixity = "= fixed head";
  if (c.pushoverHeadFixity == 2) fixity = "= free and fixed head";
  r.Put(Line().A("Pile-head fixity condition").T(56).A(fixity));
  // Option values below 2 describe generated points between a minimum and a maximum deflection.
  // Option 2 and above print the user's own list of displacements instead.
  if (c.pushoverOption < 2) {
    r.Put(Line()
              .A("Number of pushover points to generate")
              .T(56)
              .A("= ")
              .I(12, c.pushoverPointCount));
    r.Put(Line()
              .A("Pushover point distribution method")
              .T(56)
              .A(c.pushoverOption == 1 ? "=   arithmetic" : "=  logarithmic"));
    r.Blank();
    WriteLabelLine(r, "Minimum pushover pile-head deflection", c.pushoverMinDeflection,
                   v.units.length);
    WriteLabelLine(r, "Maximum pushover pile-head deflection", c.pushoverMaxDeflection,
                   v.units.length);
  } else {
    // The printed count and the table both stop at kMaxSpecialPoints. A larger pointCount is
    // echoed as the clamped number, not as read.
    const int n =
        c.pushoverPointCount < kMaxSpecialPoints ? c.pushoverPointCount : kMaxSpecialPoints;
    r.Blank();
    r.Put(Line().A("  Number of user-defined pushover displacement values = ").I0(n));
    r.Blank();
    r.Put("     Point          Displacement");
    r.Put(Line().A("      No.").T(26).A(TrimRight(v.units.length)));
    r.Put("  ------------      ------------");
    // Points are indexed from 1. A count of zero or less prints the headings with no rows.
    for (int i = 1; i <= n; ++i) {
      r.Put(Line().I(9, i).X(11).Raw(RealField(c.pushoverDeflections(i), 12)));
    }
  }
  r.Blank();
}

void WriteBucklingControlData(const EchoView& v) {
  const BucklingControl& b = v.problem.buckling;
  OutputChannel& r = v.report;
  // The force label is trimmed once and serves both the shear line and the maximum compression
  // line.
  const std::string force = TrimRight(v.units.force);
  WriteSectionBanner(r, "Control Data for Pile Buckling Analysis");
  switch (b.bucklingHeadFixity) {
    case 1:
      r.Put("Pile-head fixity condition for pile buckling analysis  = shear and slope");
      break;
    case 2:
      r.Put(
          "Pile-head fixity condition for pile buckling analysis  = shear and rotational "
          "stiffness");
      break;
    default:
      r.Put("Pile-head fixity condition for pile buckling analysis  = shear and moment");
      break;
  }
  r.Put(Line()
            .A("Number of axial loads for buckling analysis            = ")
            .I(12, b.bucklingPointCount));
  WriteFixedLabelLine(
      r, "Pile-head shear force for buckling analysis            = ", b.bucklingShear, force);
  // This switch mirrors the one above, so the value line (slope, rotational stiffness or moment)
  // always matches the fixity text already printed.
  switch (b.bucklingHeadFixity) {
    case 1:
      WriteFixedLabelLine(r, "Pile-head slope for buckling analysis                  = ",
                          b.bucklingSlope, "radians");
      break;
    case 2:
      WriteFixedLabelLine(r, "Pile-head rotational stiffness for buckling analysis   = ",
                          b.bucklingRotationalStiffness, TrimRight(v.units.moment) + "/radian");
      break;
    default:
      WriteFixedLabelLine(r, "Pile-head moment for buckling analysis                 = ",
                          b.bucklingMoment, TrimRight(v.units.moment));
      break;
  }
  WriteFixedLabelLine(r, "Maximum compression load for buckling analysis         = ",
                      b.bucklingMaxCompression, force);
  r.Blank();
}

void WriteGroundSlopeAndBatterAngles(const EchoView& v) {
  const ProblemState& p = v.problem;
  OutputChannel& r = v.report;
  WriteSectionBanner(r, "Ground Slope and Pile Batter Angles");
  // Both angles are held in radians. The first line converts to degrees, and the unlabelled line
  // after it repeats the held value under the same "= " column.
  r.Put(Line()
            .A("Ground Slope Angle")
            .T(56)
            .A("= ")
            .F(12, 3, p.groundSlopeAngle * kDegreesPerRadian)
            .A(" degrees"));
  r.Put(Line().T(56).A("= ").F(12, 3, p.groundSlopeAngle).A(" radians"));
  r.Blank();
  r.Put(Line()
            .A("Pile Batter Angle")
            .T(56)
            .A("= ")
            .F(12, 3, p.pileBatterAngle * kDegreesPerRadian)
            .A(" degrees"));
  r.Put(Line().T(56).A("= ").F(12, 3, p.pileBatterAngle).A(" radians"));
  r.Blank();
  // The section ends with two blank lines, where the other sections end with one.
  r.Blank();
}

void WritePyModificationFactors(const EchoView& v) {
  const ProblemState& p = v.problem;
  OutputChannel& r = v.report;
  WriteSectionBanner(r, "p-y Modification Factors for Group Action");
  r.Put(Line()
            .A("Distribution of p-y modifiers with depth defined using ")
            .I0(p.pyModifierCount)
            .A(" points"));
  r.Blank();
  r.Put("Point      Depth X         p-mult         y-mult");
  r.Put(Line().A(" No.          ").A(Large(v)));
  r.Put("-----     ----------     ----------     ----------");
  // Rows run from 1 to pyModifierCount, each printing depth, p-multiplier and y-multiplier. A
  // count of zero leaves only the headings.
  for (int i = 1; i <= p.pyModifierCount; ++i) {
    const PyModifierPoint& m = p.pyModifiers(i);
    r.Put(Line().I(3, i).F(17, 3, m.depth).F(15, 4, m.pMultiplier).F(15, 4, m.yMultiplier));
  }
  r.Blank();
}

namespace {

// One soil movement profile: depths in feet or metres, movements in inches or millimetres.
void WriteSoilMovementProfile(const EchoView& v, const SoilMovementProfile& profile) {
  OutputChannel& r = v.report;
  r.Put("Point       Depth X     Soil Movement");
  r.Put(Line().A(" No.").T(16).A(Large(v)).T(31).A(TrimRight(v.units.smallLength)));
  r.Put("-----     ----------    -------------");
  // Depths are printed as held. Movements are multiplied by 1000 for SI, so a held 0.025 m prints
  // as 25.00000 mm; US values print unscaled.
  const double scale = Si(v) ? 1000.0 : 1.0;  // SI movements are held in metres
  for (int i = 1; i <= profile.pointCount; ++i) {
    const ProfilePoint& point = profile.points(i);
    r.Put(Line().I(3, i).X(2).F(15, 5, point.depth).F(15, 5, point.value * scale));
  }
  r.Blank();
}

}  // namespace

void WriteLateralSoilMovements(const EchoView& v) {
  const ProblemState& p = v.problem;
  OutputChannel& r = v.report;
  // The shared profile is checked first and sits at index 0. Per-case profiles sit at indices 1 to
  // loadCaseCount. When neither option is set, nothing is written, not even the banner.
  if (p.options.SoilMoveForOneCase) {
    const SoilMovementProfile& profile = p.soilMovementProfiles(0);
    WriteSectionBanner(r, "Lateral Soil Movements Applied to All Load Cases");
    r.Put(Line()
              .A("Profile of soil movement with depth defined using ")
              .I0(profile.pointCount)
              .A(" points"));
    r.Blank();
    WriteSoilMovementProfile(v, profile);
  } else if (p.options.SoilMoveForAllCases) {
    WriteSectionBanner(r, "Lateral Soil Movements Applied to Individual Load Cases");
    // Each load case's profile is written even when its pointCount is zero, unlike the
    // distributed-load echo, which skips empty profiles.
    for (int j = 1; j <= p.loadCaseCount; ++j) {
      const SoilMovementProfile& profile = p.soilMovementProfiles(j);
      r.Put(Line()
                .A("Profile of soil movement with depth for load case ")
                .I0(j)
                .A(" defined using ")
                .I0(profile.pointCount)
                .A(" points"));
      r.Blank();
      WriteSoilMovementProfile(v, profile);
    }
  }
}

void WriteLoadingType(const EchoView& v) {
  const ProgramOptions& o = v.problem.options;
  OutputChannel& r = v.report;
  if (o.CyclicLoading) {
    WriteSectionBanner(r, "Cyclic Loading Type");
    r.Put("Cyclic loading criteria were used for computation of p-y curves for all analyses.");
    r.Blank();
    const double cycles = o.NumberOfCycles;
    // The cycle count is held as a double. Values within ±1e15 are truncated toward zero (10.7
    // prints 10). Anything outside that range, and NaN, whose comparisons are false, prints 0, so
    // the cast never overflows.
    const long long whole =
        cycles > -1.0e15 && cycles < 1.0e15 ? static_cast<long long>(cycles) : 0;
    r.Put(Line().A("Number of cycles of loading = ").I0(whole));
    r.Blank();
  } else {
    WriteSectionBanner(r, "Static Loading Type");
    r.Put("Static loading criteria were used when computing p-y curves for all analyses.");
    r.Blank();
  }
}

namespace {

void WriteDistributedLoadProfile(const EchoView& v, const DistributedLoadProfile& profile) {
  OutputChannel& r = v.report;
  // For US input the depths are held in inches and divided by 12 to print feet, e.g. 120 in prints
  // as 10.000. SI depths are printed as held.
  const double depthScale = Si(v) ? 1.0 : 1.0 / kInchesPerFoot;
  r.Put("Point           Depth X            Dist. Load");
  r.Put(Line().A(" No.").T(20).A(Large(v)).T(38).A(TrimRight(v.units.forcePerLength)));
  r.Put("-----          ----------          ----------");
  for (int i = 1; i <= profile.pointCount; ++i) {
    const ProfilePoint& point = profile.points(i);
    r.Put(Line().I(3, i).F(20, 3, point.depth * depthScale).F(20, 3, point.value));
  }
  r.Blank();
}

}  // namespace

void WriteDistributedLateralLoading(const EchoView& v) {
  const ProblemState& p = v.problem;
  OutputChannel& r = v.report;
  // The shared profile at index 0 takes precedence over the per-case ones, as with soil movements.
  if (p.options.DistLoadForOneCase) {
    const DistributedLoadProfile& profile = p.distLoadProfiles(0);
    WriteSectionBanner(r, "Distributed Lateral Loading Used For All Load Cases");
    r.Put(Line()
              .A("Distributed lateral load intensity defined using ")
              .I0(profile.pointCount)
              .A(" points"));
    r.Blank();
    WriteDistributedLoadProfile(v, profile);
  } else if (p.options.DistLoadForAllCases) {
    WriteSectionBanner(r, "Distributed Lateral Loading for Individual Load Cases");
    for (int j = 1; j <= p.loadCaseCount; ++j) {
      const DistributedLoadProfile& profile = p.distLoadProfiles(j);
      // Every profile the analysis applies is shown, two-point (linear) profiles included.
      if (profile.pointCount < 1) continue;
      r.Put(Line()
                .A("Distributed lateral load intensity for Load Case ")
                .I0(j)
                .A(" defined using ")
                .I0(profile.pointCount)
                .A(" points"));
      r.Blank();
      WriteDistributedLoadProfile(v, profile);
    }
  }
}

namespace {

// These are the three heading rows of the wide form. The narrow form is cut from the same rows, so
// both stay aligned with the data columns written below.
constexpr std::string_view kLoadingHeading[] = {
    "Load    Load         Condition               Condition            Axial Thrust      "
    "Compute Top y ",
    " No.    Type             1                       2                 Force, lbs      "
    "vs. Pile Length",
    "-----   ----   --------------------   -----------------------   ----------------   "
    "---------------",
};
// The narrow form ends with the axial thrust column.
constexpr std::size_t kNarrowWidth = 80;

}  // namespace

void WritePileHeadLoading(const EchoView& v) {
  const ProblemState& p = v.problem;
  const bool narrow = p.options.PrintNarrowReport;
  OutputChannel& r = v.report;
  WriteSectionBanner(r, "Pile-head Loading and Pile-head Fixity Conditions");
  r.Put(Line().A("Number of loads specified = ").I0(p.loadCaseCount));
  r.Blank();
  for (std::string_view heading : kLoadingHeading) {
    std::string line(heading);
    if (Si(v)) {
      // "Force, kN " is padded to the same 10 characters as "Force, lbs", so the replacement
      // leaves every later column in place.
      const std::size_t at = line.find("Force, lbs");
      if (at != std::string::npos) line.replace(at, 10, "Force, kN ");
    }
    // The wide heading keeps its last blank ("Compute Top y "); the narrow one ends with the
    // axial thrust column.
    r.Put(narrow ? TrimRight(line.substr(0, kNarrowWidth)) : line);
  }
  const std::string force = TrimRight(v.units.force);
  const std::string length = TrimRight(v.units.length);
  const std::string moment = TrimRight(v.units.moment);
  for (int j = 1; j <= p.loadCaseCount; ++j) {
    const LoadCase& c = p.loadCases(j);
    const auto type = static_cast<PileHeadLoadType>(c.loadType);
    // Shear types print "V = " with the force unit for condition 1. All others print a deflection
    // "y = " with the length unit.
    const bool shear = type == PileHeadLoadType::ShearMoment ||
                       type == PileHeadLoadType::ShearSlope ||
                       type == PileHeadLoadType::ShearRotationalStiffness;
    // The second condition is a moment for every type that is neither a slope type nor rotational
    // stiffness.
    std::string_view second = "M = ";
    std::string secondUnit = moment;
    if (type == PileHeadLoadType::ShearSlope || type == PileHeadLoadType::DeflectionSlope) {
      second = "S = ";
      secondUnit = "radians";
    } else if (type == PileHeadLoadType::ShearRotationalStiffness) {
      second = "R = ";
      secondUnit = moment + "/rad";
    }
    Line line;
    // Fixed tab stops place the type at column 11, condition 1 at 16, condition 2 at 39 and the
    // thrust at 65. These match the heading rows above.
    line.I(4, j)
        .T(11)
        .I(1, c.loadType)
        .T(16)
        .A(shear ? "V = " : "y = ")
        .Raw(RealField(c.condition1, 12))
        .X(1)
        .A(shear ? force : length)
        .T(39)
        .A(second)
        .Raw(RealField(c.condition2, 12))
        .X(1)
        .A(secondUnit)
        .T(65)
        .Raw(RealField(c.axialThrust, 15));
    if (!narrow) {
      // The top-y column exists only in the wide form. Non-shear types show N.A. because the top-y
      // computation applies only to shear loading.
      line.T(84).A(!shear ? " N.A." : (c.computeTopYvsLength ? " Yes" : " No"));
    }
    r.Put(line);
  }
  r.Blank();
  r.Put("V = shear force applied normal to pile axis");
  r.Put("M = bending moment applied to pile head");
  r.Put("y = lateral deflection normal to pile axis");
  r.Put("S = pile slope relative to original pile batter angle");
  r.Put("R = rotational stiffness applied to pile head");
  r.Blank();
  r.Put("Values of top y vs. pile lengths can be computed only for load types with");
  r.Put("specified shear loading (Load Types 1, 2, and 3).");
  r.Blank();
  r.Put("Thrust force is assumed to be acting axially for all pile batter angles.");
  r.Blank();
}

void WriteTipShearCurve(const EchoView& v) {
  const ProblemState& p = v.problem;
  OutputChannel& r = v.report;
  WriteSectionBanner(r, "Shear Resistance Curve at Pile Tip");
  r.Put("Point     Displacement     Tip Shear Force");
  r.Put(Line().A(" No.").T(16).A(TrimRight(v.units.length)).T(36).A(TrimRight(v.units.force)));
  r.Put("-----     ------------     ---------------");
  // Points run from 1 to tipShearPointCount. The displacement and shear are printed with three
  // decimals in fields of 10.
  for (int i = 1; i <= p.tipShearPointCount; ++i) {
    const TipShearPoint& point = p.tipShearPoints(i);
    r.Put(Line().I(4, i).X(5).F(10, 3, point.y).X(10).F(10, 3, point.shear));
  }
  r.Blank();
}

void WritePyOutputDepths(const EchoView& v) {
  const ProblemState& p = v.problem;
  OutputChannel& r = v.report;
  const std::string large = Large(v);
  WriteSectionBanner(r, "Specified Depths for Output of p-y Curves");
  r.Put(Line()
            .A("Lateral load-transfer (p-y) curves are computed and output at ")
            .I0(p.pyOutputDepthCount)
            .A(" depths."));
  // The note lines are fixed text and print the same for every run.
  r.Put("(Note that load-transfer values are computeded at the specified depths and ");
  r.Put("may differ from values computed at nodal points )");
  r.Blank();
  r.Put("Depth      Depth Below Pile Head      Depth Below Ground Surface");
  r.Put(Line().A(" No.").T(22).A(large).T(49).A(large));
  r.Put("-----      ---------------------      --------------------------");
  for (int i = 1; i <= p.pyOutputDepthCount; ++i) {
    const PyOutputDepth& d = p.pyOutputDepths(i);
    // The ground-surface column is derived, e.g. depth 12.0 with groundSurfaceDepth 2.0 prints
    // 10.000. The last field is the count of user y-values for that depth.
    r.Put(Line()
              .I(3, i)
              .F(22, 3, d.depth)
              .F(27, 3, d.depth - p.groundSurfaceDepth)
              .I(27, d.tabulationCount));
  }
  // This second pass lists the user y-values only for depths whose tabulationCount is at least 1,
  // after all depths have been tabulated above.
  for (int i = 1; i <= p.pyOutputDepthCount; ++i) {
    const PyOutputDepth& d = p.pyOutputDepths(i);
    if (d.tabulationCount < 1) continue;
    r.Blank();
    r.Put(Line()
              .A("User-specified y-values for p-y curve ")
              .I0(i)
              .A(" at ")
              .F0(3, d.depth)
              .A(" ")
              .A(large));
    r.Blank();
    r.Put("Point          y-value    ");
    r.Put(Line().A(" No.              ").A(TrimRight(v.units.length)));
    r.Put("-----     ----------------");
    // Only the first kMaxTabulationDeflections values are listed when more were given.
    const int n = d.tabulationCount < kMaxTabulationDeflections ? d.tabulationCount
                                                                : kMaxTabulationDeflections;
    for (int k = 1; k <= n; ++k) {
      r.Put(Line().I(4, k).X(6).Raw(RealField(d.tabulationDeflections(k), 16)));
    }
  }
  // One blank line closes the section after the last y-value list, or after the depth table when
  // no depth has user y-values.
  r.Blank();
}

}  // namespace quorv
