// "p-y Curves Reported for Specified Depths": the report block of each criterion with its
// parameters, the printed (y, p) points, and plot Lines 6, 7 and 8. A criterion adds its writer
// as one row of the writer table.
#include <string>

#include "pycurves/other_criteria.h"
#include "pycurves/sand.h"
#include "pycurves/soft_clay.h"
#include "pycurves/stiff_clay.h"
#include "report/py_curve_blocks.h"
#include "report/py_curves_liquefied.h"
#include "report/py_curves_other.h"
#include "report/py_curves_rock.h"
#include "report/py_report.h"
#include "report/writers.h"

namespace quorv {

namespace {

using pyblock::CoarseUnitWeightLine;
using pyblock::IntegerLine;
using pyblock::kCubicInchesPerCubicFoot;
using pyblock::kDegreesPerRadian;
using pyblock::kSquareInchesPerSquareFoot;
using pyblock::MultiplierLines;
using pyblock::ReportDepth;
using pyblock::Si;
using pyblock::UsCustomary;
using pyblock::ValueLine;
using pyblock::WriteAngleLines;
using pyblock::WriteDepthLines;
using pyblock::WriteDiameterLine;
using pyblock::WriteLine7;
using pyblock::WritePointTable;
using pyblock::WriteTitle;

// The parameters a criterion stored in its curve; a writer reads only its own criterion's.
template <typename T>
const T& ParamsOf(const PyCurveReport& c) {
  // Each writer calls this with the parameter type of its own criterion. FindWriter picks the
  // writer by report.curve->soilType, and that match is what pairs T with the parameters the curve
  // holds.
  return c.curve->Params<T>();
}

// The cycle count is a double. Values below 2 (for example 1 or 1.5) leave out the cycle line and,
// in the soft-clay blocks, the cyclic pu line.
bool CyclesPrinted(const PyCurveReport& c) { return c.inputs->numberOfCycles >= 2.0; }

// The lines both soft-clay blocks end with.
void SlopeFactorLines(OutputChannel& r, const SoftClayCurve& s) {
  ValueLine(r, "Positive-y Sloping Ground Factor", 12, 3, s.slopeFactorPositive);
  ValueLine(r, "Negative-y Sloping Ground Factor", 12, 3, s.slopeFactorNegative);
  ValueLine(r, "Sloping Ground Factor", 12, 3, s.slopeFactor);
}

// ---- Soft clays -----------------------------------------------------------------------------

// Matlock (1970) soft clay.
void WriteSoftClayCurve(const PyReportView& v, const PyCurveReport& c) {
  // Soft-clay parameters stored by the criterion. Every number below is read from s or c; nothing
  // is recomputed here.
  const SoftClayCurve& s = ParamsOf<SoftClayCurve>(c);
  OutputChannel& r = v.out.report;
  const UnitLabels& u = v.labels;
  // The title follows s.cyclic. The cycle lines further down follow CyclesPrinted instead, so the
  // two can disagree.
  WriteTitle(r, s.cyclic ? "p-y Curve Computed Using the Soft Clay Criteria for Cyclic Loading"
                         : "p-y Curve Computed Using the Soft Clay Criteria for Static Loading");
  IntegerLine(r, "Soil Layer Number        ", 12, c.inputs->layer);
  WriteDepthLines(v, c);
  // These labels are padded differently from WriteAngleLines' defaults. Only the label text
  // changes, because the "= " always sits at column 56.
  WriteAngleLines(v, c, "Ground slope angle             ", "Pile batter angle              ",
                  "Effective slope angle          ");
  WriteDiameterLine(v, *c.curve, "Pile diameter                  ");
  // The unit weight is printed first as computed, with the fine unit label. US customary then adds
  // a per-cubic-foot line: 0.0347 x 1728 gives 59.962.
  ValueLine(r, "Average effective unit weight  ", 12, 5, s.gamma, u.unitWeightFine);
  if (UsCustomary(v)) {
    ValueLine(r, "Average effective unit weight", 12, 3, s.gamma * kCubicInchesPerCubicFoot,
              u.unitWeightCoarse);
  }
  // The same pattern applies to cohesion. The coarse line multiplies by 144, so 5.000 as computed
  // prints again as 720.000.
  ValueLine(r, "Undrained cohesion             ", 12, 3, s.c, u.stressFine);
  if (UsCustomary(v)) {
    ValueLine(r, "Undrained cohesion           ", 12, 3, s.c * kSquareInchesPerSquareFoot,
              u.stressCoarse);
  }
  ValueLine(r, "Epsilon_50               ", 12, 4, s.eps50);
  ValueLine(r, "J (default value)              ", 12, 4, s.J);
  // ReportDepth divides by 12 only in US customary. An Xr of 120 in prints as 10.000 ft, while SI
  // depths pass through unchanged.
  ValueLine(r, "Transition depth Xr          ", 12, 3, ReportDepth(v, s.xr), u.largeLength);
  ValueLine(r, "Static pu_s for flat ground    ", 12, 3, s.puShallowFlat, u.forcePerLength);
  ValueLine(r, "Static pu_d for flat ground    ", 12, 3, s.puDeep, u.forcePerLength);
  ValueLine(r, "y_50                           ", 12, 5, s.y50, u.length);
  // The multipliers are printed with 3 decimals here. Most other blocks pass 5.
  MultiplierLines(v, *c.curve, "p-multiplier                   ", "y-multiplier                   ",
                  3);
  if (CyclesPrinted(c)) {
    // The count goes through ValueLine with 0 decimals, so a value of 2.6 is rounded by the F
    // format rather than cut.
    ValueLine(r, "Number of cycles of loading  ", 12, 0, c.inputs->numberOfCycles, "cycles");
  }
  WriteLine7(v, c, "Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. ",
             "Line 7:  Soft clay p-y curve depth (m), no. p-y points on curve no. ");
  SlopeFactorLines(r, s);
  ValueLine(r, "Positive-y, static pu           ", 12, 3, s.pu, u.forcePerLength);
  if (CyclesPrinted(c)) {
    // The cyclic pu appears only together with the cycle count, under the same CyclesPrinted test.
    ValueLine(r, "Positive-y, cyclic pu        ", 12, 3, s.pc, u.forcePerLength);
  }
  WritePointTable(v, c, "for soft clay");
}

// API RP-2A soft clay with the user's J.
void WriteSoftClayJCurve(const PyReportView& v, const PyCurveReport& c) {
  // This is the same parameter type as the Matlock block. The two blocks differ only in layout and
  // in which values they print.
  const SoftClayCurve& s = ParamsOf<SoftClayCurve>(c);
  OutputChannel& r = v.out.report;
  const UnitLabels& u = v.labels;
  WriteTitle(r, s.cyclic
                    ? "p-y Curve Computed Using the Soft Clay Criteria with J for Cyclic Loading"
                    : "p-y Curve Computed Using the Soft Clay Criteria with J for Static Loading");
  IntegerLine(r, "Soil Layer Number            ", 12, c.inputs->layer);
  WriteDepthLines(v, c);
  WriteAngleLines(v, c);
  WriteDiameterLine(v, *c.curve, "Pile diameter              ");
  // Unlike WriteSoftClayCurve, each quantity appears once, in one system. US customary gives only
  // the coarse units (gamma x 1728 with 5 decimals, c x 144), and SI gives only the values as
  // computed.
  if (UsCustomary(v)) {
    ValueLine(r, "Average effective unit weight", 12, 5, s.gamma * kCubicInchesPerCubicFoot,
              u.unitWeightCoarse);
    ValueLine(r, "Undrained cohesion                ", 12, 3, s.c * kSquareInchesPerSquareFoot,
              u.stressCoarse);
  } else {
    ValueLine(r, "Average effective unit weight", 12, 5, s.gamma, u.unitWeightFine);
    ValueLine(r, "Undrained cohesion                 ", 12, 3, s.c, u.stressFine);
  }
  ValueLine(r, "Epsilon_50         ", 12, 3, s.eps50);
  ValueLine(r, "J parameter                ", 12, 3, s.J);
  ValueLine(r, "pu_s                       ", 12, 3, s.puShallowFlat, u.forcePerLength);
  ValueLine(r, "pu_d                       ", 12, 3, s.puDeep, u.forcePerLength);
  ValueLine(r, "y_50                       ", 12, 5, s.y50, u.length);
  MultiplierLines(v, *c.curve, "p-multiplier               ", "y-multiplier               ", 3);
  if (CyclesPrinted(c)) {
    // Here the count is cast to an integer, which truncates toward zero. A value of 2.6 prints as
    // 2, unlike the F-format line in the Matlock block.
    IntegerLine(r, "Number of cycles of loading", 12,
                static_cast<long long>(c.inputs->numberOfCycles));
  }
  WriteLine7(v, c, "Line 7:  API soft clay p-y curve depth (in), no. points on p-y curve no. ",
             "Line 7:  API soft clay p-y curve depth (m), no. points on p-y curve no. ");
  SlopeFactorLines(r, s);
  ValueLine(r, "pu_static            ", 12, 3, s.pu, u.forcePerLength);
  // This is guarded by the cycle test, not by s.cyclic.
  if (CyclesPrinted(c)) ValueLine(r, "pu_cyclic          ", 12, 3, s.pc, u.forcePerLength);
  WritePointTable(v, c, "for API soft clay");
}

// ---- Stiff clays ----------------------------------------------------------------------------

// The layer-number, depth and angle lines of the stiff-clay blocks.
void StiffClayCommonLines(const PyReportView& v, const PyCurveReport& c) {
  // The layer line uses an unpadded label and the default depth and angle labels. All three
  // stiff-clay writers share it.
  IntegerLine(v.out.report, "Soil Layer Number", 12, c.inputs->layer);
  WriteDepthLines(v, c);
  WriteAngleLines(v, c);
}

// Reese, Cox and Koop (1975) stiff clay with free water.
void WriteStiffClayFreeWaterCurve(const PyReportView& v, const PyCurveReport& c) {
  const StiffClayFreeWaterCurve& s = ParamsOf<StiffClayFreeWaterCurve>(c);
  OutputChannel& r = v.out.report;
  const UnitLabels& u = v.labels;
  WriteTitle(r, s.cyclic
                    ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water"
                    : "p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water");
  // The diameter line follows the common lines, so the order is layer, depths, angles, then
  // diameter.
  StiffClayCommonLines(v, c);
  WriteDiameterLine(v, *c.curve, "Pile diameter           ");
  // The label changes with the loading type, but the value is s.c either way.
  ValueLine(r, s.cyclic ? "c (at curve depth)       " : "Undrained cohesion at curve depth      ",
            12, 3, s.c, u.stressFine);
  ValueLine(r, "Average cohesion between ground surface and depth", 12, 5, s.ca, u.stressFine);
  // This is F with 3 decimals in US customary and 5 in SI, following the header's dUs/dSi order.
  CoarseUnitWeightLine(v, "Average Eff. Unit Weight  ", 3, 5, s.gamma);
  ValueLine(r, "k                       ", 12, 3, s.k, u.unitWeightFine);
  ValueLine(r, "Epsilon50               ", 12, 5, s.eps50);
  ValueLine(r, "y50                     ", 12, 3, s.y50, u.length);
  // Both branches print As and Ac. The static branch only relabels Ac as not used and pads the
  // labels one space shorter.
  if (s.cyclic) {
    ValueLine(r, "As                       ", 12, 3, s.As);
    ValueLine(r, "Ac                       ", 12, 3, s.Ac);
  } else {
    ValueLine(r, "As                      ", 12, 3, s.As);
    ValueLine(r, "Ac (not used)           ", 12, 3, s.Ac);
  }
  ValueLine(r, "pct", 12, 3, s.pct, u.forcePerLength);
  ValueLine(r, "pcd", 12, 3, s.pcd, u.forcePerLength);
  ValueLine(r, "pc", 12, 3, s.pc, u.forcePerLength);
  ValueLine(r, "pu", 12, 3, s.pu, u.forcePerLength);
  MultiplierLines(v, *c.curve, "p-multiplier", "y-multiplier", 5);
  // The stiff-clay blocks test s.cyclic for the cycle line, not CyclesPrinted, so a cyclic curve
  // prints its count even when it is below 2.
  if (s.cyclic) {
    ValueLine(r, "Number of Cycles of Loading", 12, 0, c.inputs->numberOfCycles, "cycles");
  }
  WriteLine7(v, c,
             "Line 7:  Stiff clay with free water p-y curve depth (in), no. p-y points on curve "
             "no. ",
             "Line 7:  Stiff clay with free water p-y curve depth (m), no. p-y points on curve "
             "no. ");
  WritePointTable(
      v, c, s.cyclic ? "for cyclic stiff clay w/free water" : "for static stiff clay w/free water");
}

// Welch and Reese stiff clay without free water.
void WriteStiffClayNoWaterCurve(const PyReportView& v, const PyCurveReport& c) {
  const StiffClayNoWaterCurve& s = ParamsOf<StiffClayNoWaterCurve>(c);
  OutputChannel& r = v.out.report;
  const UnitLabels& u = v.labels;
  WriteTitle(r, s.cyclic
                    ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"
                    : "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water");
  // The common lines come first here too, so this block and the k variant below share their
  // opening apart from the subtitle.
  StiffClayCommonLines(v, c);
  WriteDiameterLine(v, *c.curve, "Pile diameter                  ");
  ValueLine(r, "Undrained cohesion        ", 12, 3, s.c, u.stressFine);
  // The labels keep the other stiff-clay blocks' decimals: 3 in US customary, 5 in SI.
  CoarseUnitWeightLine(v, "Average effective unit weight  ", 3, 5, s.gamma);
  ValueLine(r, "Epsilon-50                ", 12, 5, s.eps50);
  ValueLine(r, "Pct", 12, 3, s.pct, u.forcePerLength);
  ValueLine(r, "Pcd", 12, 3, s.pcd, u.forcePerLength);
  ValueLine(r, "Pu", 12, 3, s.pu, u.forcePerLength);
  ValueLine(r, "y50                       ", 12, 5, s.y50, u.length);
  MultiplierLines(v, *c.curve, "p-multiplier              ", "y-multiplier              ", 5);
  if (s.cyclic) {
    ValueLine(r, "Number of cycles of loading ", 12, 0, c.inputs->numberOfCycles, "cycles");
  }
  WriteLine7(
      v, c, "Line 7:  Stiff clay w/o free water p-y curve depth (in), no. p-y points on curve no. ",
      "Line 7:  Stiff clay w/o free water p-y curve depth (m), no. p-y points on curve no. ");
  WritePointTable(v, c, "for stiff clay w/o water");
}

// Welch and Reese stiff clay without free water, with the initial straight line k z y.
void WriteStiffClayNoWaterKCurve(const PyReportView& v, const PyCurveReport& c) {
  const StiffClayNoWaterCurve& s = ParamsOf<StiffClayNoWaterCurve>(c);
  OutputChannel& r = v.out.report;
  const UnitLabels& u = v.labels;
  WriteTitle(r, s.cyclic
                    ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"
                    : "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water");
  // The subtitle sets this block apart from WriteStiffClayNoWaterCurve, which has the same title.
  // This block writes no diameter line.
  r.Put("with Option of Defining Initial k");
  StiffClayCommonLines(v, c);
  ValueLine(r, "Undrained cohesion     ", 12, 3, s.c, u.stressFine);
  CoarseUnitWeightLine(v, s.cyclic ? "Average Eff. Unit Weight  " : "Average eff. unit weight  ", 3,
                       5, s.gamma);
  // k is printed with 0 decimals, so only its whole part is visible.
  ValueLine(r, s.cyclic ? "kpy                         " : "k_py                       ", 12, 0,
            s.k, u.unitWeightFine);
  ValueLine(r, s.cyclic ? "Epsilon-50                " : "Epsilon_50                ", 12, 5,
            s.eps50);
  ValueLine(r, "Pct", 12, 3, s.pct, u.forcePerLength);
  ValueLine(r, "Pcd", 12, 3, s.pcd, u.forcePerLength);
  ValueLine(r, "Pu", 12, 3, s.pu, u.forcePerLength);
  // This y50 uses 3 decimals where the block without k uses 5.
  ValueLine(r, "y50                       ", 12, 3, s.y50, u.length);
  MultiplierLines(v, *c.curve, "p-multiplier              ", "y-multiplier              ", 5);
  if (s.cyclic) {
    ValueLine(r, "Number of Cycles of Loading", 12, 0, c.inputs->numberOfCycles, "cycles");
  }
  WriteLine7(v, c,
             "Line 7:  Stiff clay w/o free water with k p-y curve depth (in), no. p-y points on "
             "curve no. ",
             "Line 7:  Stiff clay w/o free water with k p-y curve depth (m), no. p-y points on "
             "curve no. ");
  WritePointTable(v, c, "for stiff clay w/o water with k");
}

// ---- Sands ----------------------------------------------------------------------------------

// Reese, Cox and Koop (1974) sand.
void WriteSandCurve(const PyReportView& v, const PyCurveReport& c) {
  const SandCurve& s = ParamsOf<SandCurve>(c);
  OutputChannel& r = v.out.report;
  const UnitLabels& u = v.labels;
  WriteTitle(
      r, s.cyclic ? "p-y Curve in Sand for Cyclic Loading Conditions Computed Using Reese Criteria"
                  : "p-y Curve in Sand for Static Loading Conditions Computed Using Reese "
                    "Criteria");
  IntegerLine(r, "Soil Layer Number          ", 12, c.inputs->layer);
  WriteDepthLines(v, c);
  WriteAngleLines(v, c);
  WriteDiameterLine(v, *c.curve, "Pile Diameter           ");
  // phi is held in radians and converted for printing: 0.5236 rad prints as 30.000 degrees.
  ValueLine(r, "Angle of Friction          ", 12, 3, s.phi * kDegreesPerRadian, "degrees");
  // This is the one CoarseUnitWeightLine call with 3 decimals in both systems.
  CoarseUnitWeightLine(v, "Average Effective Unit Weight", 3, 3, s.gamma);
  ValueLine(r, "k_py                       ", 12, 3, s.k, u.unitWeightFine);
  ValueLine(r, "K active                   ", 12, 3, s.Ka);
  ValueLine(r, "K passive                  ", 12, 3, s.Kp);
  ValueLine(r, "K0                         ", 12, 3, s.K0);
  ValueLine(r, "Pst                        ", 12, 3, s.Pst, u.forcePerLength);
  ValueLine(r, "Psd                        ", 12, 3, s.Psd, u.forcePerLength);
  // The label names whichever of Pst and Psd is not larger, and a tie goes to shallow. For
  // example, Pst 50 and Psd 80 print "Ps = Pst (shallow controls)" with the value of s.Ps.
  ValueLine(r, s.Pst <= s.Psd ? "Ps = Pst (shallow controls)" : "Ps = Psd (deep controls)   ", 12,
            3, s.Ps, u.forcePerLength);
  ValueLine(r, s.cyclic ? "A (cyclic)       " : "A (static)       ", 12, 4, s.A);
  ValueLine(r, s.cyclic ? "B (cyclic)       " : "B (static)       ", 12, 4, s.B);
  ValueLine(r, "C = Pm/(Ym^(1/n))      ", 12, 4, s.C);
  ValueLine(r, "n = Pm/(m Ym)          ", 12, 4, s.n);
  ValueLine(r, "m = (Pu-Pm)/(Yu-Ym)    ", 12, 4, s.m);
  // These are formula labels for the printed values only. The values themselves come precomputed
  // in s.
  ValueLine(r, "Yk = [c/(kx)]^(n/(n-1))", 12, 4, s.yk, u.length);
  ValueLine(r, "Pk                     ", 12, 3, s.pk, u.forcePerLength);
  ValueLine(r, "Ym = b/60              ", 12, 4, s.ym, u.length);
  ValueLine(r, "Pm = B ps              ", 12, 3, s.pm, u.forcePerLength);
  ValueLine(r, "Yu = 3b/80             ", 12, 4, s.yu, u.length);
  ValueLine(r, "Pu = A Ps              ", 12, 3, s.pu, u.forcePerLength);
  ValueLine(r, "Maximum Es value       ", 12, 3, s.kz, u.stressFine);
  MultiplierLines(v, *c.curve, "p-multiplier           ", "y-multiplier           ", 5);
  // This blank line separates the parameter list from the depth note.
  r.Blank();
  // Any rock layer above this one switches the note from equivalent depth to true depth. The code
  // only reports the choice; the curve was already computed.
  if (c.inputs->rockCount > 0) {
    r.Put("This layer is below one or more layers of rock. In this case, the layering ");
    r.Put("correction is not used and the true depth below the ground surface is used ");
    r.Put("when computing the p-y curve. ");
  } else {
    r.Put("This p-y curve is computed using the equivalent depth.");
  }
  // Shape codes 1 to 3 each print one sentence. Any other value prints no shape line.
  switch (s.shape) {
    case 1:
      r.Put("This curve has the normal shape where Yk < Ym < Yu.");
      break;
    case 2:
      r.Put("This curve has a tri-linear shape because Ym < Yk < Yu.");
      break;
    case 3:
      r.Put("This curve has a bi-linear shape because Ym < Yu < Yk.");
      break;
    default:
      break;
  }
  WriteLine7(v, c, "Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. ",
             "Line 7:  Reese sand p-y curve depth (m), no. p-y points on curve no. ");
  WritePointTable(v, c, "for sand");
  // Every sand block ends with a blank line. The default-k note adds a second blank after itself.
  r.Blank();
  if (s.defaultK) {
    r.Put("The above p-y curve was computed using internal default values of k.");
    r.Blank();
  }
}

// API RP-2A sand.
void WriteApiSandCurve(const PyReportView& v, const PyCurveReport& c) {
  // API sand parameters. The layout follows the Reese sand block, but the unit weight and angles
  // come in a different order.
  const ApiSandCurve& s = ParamsOf<ApiSandCurve>(c);
  OutputChannel& r = v.out.report;
  const UnitLabels& u = v.labels;
  WriteTitle(r, s.cyclic ? "p-y Curve Computed Using API Sand Criteria for Cyclic Loading"
                         : "p-y Curve Computed Using API Sand Criteria for Static Loading");
  IntegerLine(r, "Soil Layer Number        ", 12, c.inputs->layer);
  // Only the depth labels differ by unit system. SI spells out "Equivalent", and both sets are
  // padded so the "= " lands at column 56.
  if (Si(v)) {
    WriteDepthLines(
        v, c,
        {"Depth of p-y curve below pile head      ", "Depth of p-y curve below ground surface ",
         "Equivalent depth of p-y curve below ground surface"});
  } else {
    WriteDepthLines(
        v, c,
        {"Depth of p-y curve below pile head       ", "Depth of p-y curve below ground surface  ",
         "Equiv. depth of p-y curve below ground surface"});
  }
  // Diameter and unit weight come before the angle lines here. The other blocks print the angles
  // first.
  WriteDiameterLine(v, *c.curve, "Pile diameter              ");
  CoarseUnitWeightLine(v, "Average effective unit weight", 3, 5, s.gamma);
  WriteAngleLines(v, c);
  ValueLine(r, "Angle of friction          ", 12, 3, s.phi * kDegreesPerRadian, "degrees");
  ValueLine(r, "A                          ", 12, 5, s.A);
  ValueLine(r, "k_py                       ", 12, 3, s.k, u.unitWeightFine);
  ValueLine(r, "C1                         ", 12, 5, s.C1);
  ValueLine(r, "C2                         ", 12, 5, s.C2);
  ValueLine(r, "C3                         ", 12, 5, s.C3);
  ValueLine(r, "Pus                        ", 12, 3, s.Pus, u.forcePerLength);
  ValueLine(r, "Pud                        ", 12, 3, s.Pud, u.forcePerLength);
  ValueLine(r, "Pu                         ", 12, 3, s.pu, u.forcePerLength);
  MultiplierLines(v, *c.curve, "p-multiplier               ", "y-multiplier               ", 5);
  // Unlike the Reese sand block, no blank line precedes this note.
  if (c.inputs->rockCount > 0) {
    r.Put("This layer is below one or more layers of rock. In this case, the ");
    r.Put("layering correction is not used and the true depth below the ground ");
    r.Put("surface is used when computing the p-y curve. ");
  } else {
    r.Put("This p-y curve is computed using the equivalent depth.");
  }
  WriteLine7(v, c, "Line 7:  API sand p-y curve depth (in), no. p-y points on curve no. ",
             "Line 7:  API sand p-y curve depth (m), no. p-y points on curve no. ");
  WritePointTable(v, c, "for API sand");
  // The note is framed by blank lines on both sides. Without default k, the block ends directly
  // after the point table.
  if (s.defaultK) {
    r.Blank();
    r.Put("The above p-y curve was computed using the internal default value of k.");
    r.Blank();
  }
}

// ---- Elastic subgrade and user-input curves -------------------------------------------------

void WriteElasticSubgradeCurve(const PyReportView& v, const PyCurveReport& c) {
  // This block has no angle lines and no criterion-specific notes.
  const ElasticSubgradeCurve& e = ParamsOf<ElasticSubgradeCurve>(c);
  OutputChannel& r = v.out.report;
  WriteTitle(r, "p-y Curve for Elastic Subgrade");
  // The layer number uses width 10 where the other blocks use 12, so the number sits two columns
  // further left.
  IntegerLine(r, "Soil Layer Number            ", 10, c.inputs->layer);
  WriteDepthLines(v, c);
  WriteDiameterLine(v, *c.curve, "Pile diameter              ");
  // The modulus uses the same unit label as k_py in the sand and stiff-clay blocks.
  ValueLine(r, "Elastic subgrade modulus   ", 12, 3, e.k, v.labels.unitWeightFine);
  MultiplierLines(v, *c.curve, "p-multiplier               ", "y-multiplier               ", 5);
  WriteLine7(v, c, "Line 7:  elastic subgrade p-y curve depth (in) , no. p-y points on curve no. ",
             "Line 7:  elastic subgrade p-y curve depth (m), no. p-y points on curve no. ");
  WritePointTable(v, c, "for elastic subgrade");
}

void WriteUserInputCurve(const PyReportView& v, const PyCurveReport& c) {
  OutputChannel& r = v.out.report;
  WriteTitle(r, "p-y Curve Computed by Interpolation Between User-input Curves");
  IntegerLine(r, "Soil Layer Number           ", 12, c.inputs->layer);
  WriteDepthLines(v, c);
  WriteDiameterLine(v, *c.curve, "Pile diameter               ");
  MultiplierLines(v, *c.curve, "p-multiplier                ", "y-multiplier                ", 3);
  WriteLine7(v, c, "Line 7:  User-input p-y curve depth (in), no. p-y points on curve no. ",
             "Line 7:  User-input p-y curve depth (m), no. p-y points on curve no. ");
  WritePointTable(v, c, "for user-input p-y curve");
}

// ---- The writer table -----------------------------------------------------------------------

using PyCurveWriter = void (*)(const PyReportView&, const PyCurveReport&);
using PyLayerNoteWriter = void (*)(const PyReportView&, const PyCurve&);

// Each row maps one soil-type code to its block writer and, optionally, to notes that close a
// layer.
struct PyCurveWriterRow {
  int soilType;
  PyCurveWriter write;
  PyLayerNoteWriter endOfLayer = nullptr;  // notes after the last printed curve of a layer
};

// The report block of each criterion, keyed by the code of its row in the soil-type table
// (pycurves/soil_types.cpp). A new criterion adds its block here as one row.
constexpr PyCurveWriterRow kPyCurveWriters[] = {
    {SoilCode(SoilType::SoftClay), &WriteSoftClayCurve},
    {SoilCode(SoilType::SoftClyJ), &WriteSoftClayJCurve},
    {SoilCode(SoilType::StfClyBW), &WriteStiffClayFreeWaterCurve},
    {SoilCode(SoilType::StfClyAW), &WriteStiffClayNoWaterCurve},
    {SoilCode(SoilType::StfClyAK), &WriteStiffClayNoWaterKCurve},
    {SoilCode(SoilType::Sand), &WriteSandCurve},
    {SoilCode(SoilType::ApiSand), &WriteApiSandCurve},
    {SoilCode(SoilType::LiqSand), &WriteLiquefiedSandCurve},
    {SoilCode(SoilType::HyLiqSnd), &WriteHybridLiquefiedSandCurve,
     &WriteHybridLiquefiedSandLayerNote},
    {SoilCode(SoilType::Piedmont), &WritePiedmontCurve},
    {SoilCode(SoilType::KsLoess), &WriteLoessCurve},
    {SoilCode(SoilType::CemSilt), &WriteCementedSiltCurve},
    {SoilCode(SoilType::WeakRock), &WriteWeakRockCurve},
    {SoilCode(SoilType::VuggyLs), &WriteVuggyLimestoneCurve},
    {SoilCode(SoilType::MassRock), &WriteMassiveRockCurve},
    {SoilCode(SoilType::ElastSg), &WriteElasticSubgradeCurve},
    {SoilCode(SoilType::UserPy), &WriteUserInputCurve},
};

// This is a linear scan that returns the first row with a matching code. A later row with a
// duplicate code would never be reached. Unknown codes give nullptr.
const PyCurveWriterRow* FindWriter(int soilType) {
  for (const PyCurveWriterRow& row : kPyCurveWriters) {
    if (row.soilType == soilType) return &row;
  }
  return nullptr;
}

}  // namespace

// The curve count is written with width 5 (I5), followed by the line's description.
void WritePlotLine6(OutputChannel& plot, int curveCount) {
  WritePlotLine(plot, Line().I(5, curveCount), "Line 6 : number of output p-y curves");
}

// This writes to two channels: a progress line on messages, after a blank, and the section banner
// on the report.
void WritePyCurvesSectionStart(const PyReportView& v) {
  v.out.messages.Blank();
  v.out.messages.Put("Computing p-y curves for output at user-specified depths.");
  WriteSectionBanner(v.out.report, "p-y Curves Reported for Specified Depths");
}

// True exactly when the writer table has a row for the code. It lets callers check without writing
// anything.
bool HasPrintedPyCurveWriter(int soilType) { return FindWriter(soilType) != nullptr; }

// With no row for the curve's soil type, nothing is written and the function returns false,
// leaving the fallback to the caller.
bool WritePrintedPyCurve(const PyReportView& v, const PyCurveReport& report) {
  const PyCurveWriterRow* row = FindWriter(report.curve->soilType);
  if (row == nullptr) return false;
  row->write(v, report);
  return true;
}

void WritePlotLine7WithoutCurve(OutputChannel& plot, double depth) {
  WritePlotLine(plot, Line().E(15, 7, depth).I(5, 0), "Line 7:  p-y curve depth, no. p-y points");
}

// In the table above, only the hybrid liquefied-sand row sets endOfLayer. Every other soil type
// writes nothing here, and so does a code with no row.
void WriteEndOfLayerNotes(const PyReportView& v, const PyCurve& lastCurve) {
  const PyCurveWriterRow* row = FindWriter(lastCurve.soilType);
  if (row != nullptr && row->endOfLayer != nullptr) row->endOfLayer(v, lastCurve);
}

// Three blank lines separate one layer's curves from what follows.
void WriteEndOfLayerCurves(OutputChannel& report) {
  report.Blank();
  report.Blank();
  report.Blank();
}

}  // namespace quorv
