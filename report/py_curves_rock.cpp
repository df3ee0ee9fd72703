// Printed p-y curves in rock: the report blocks of weak rock, vuggy limestone and massive rock,
// their plot Line 7 and the table of points with its Line 8 records.
#include "report/py_curves_rock.h"

#include <string>

#include "pycurves/massive_rock.h"
#include "pycurves/weak_rock.h"
#include "report/py_curve_blocks.h"

namespace quorv {

namespace {

using pyblock::CoarseUnitWeightLine;
using pyblock::ExponentLine;
using pyblock::IntegerLine;
using pyblock::kCubicInchesPerCubicFoot;
using pyblock::kDegreesPerRadian;
using pyblock::kDepthLabels;
using pyblock::kValueColumn;
using pyblock::MultiplierLines;
using pyblock::Si;
using pyblock::UsCustomary;
using pyblock::ValueLine;
using pyblock::WriteDepthLines;
using pyblock::WriteDiameterLine;
using pyblock::WriteLine7;
using pyblock::WritePointTable;
using pyblock::WriteTitle;

// The massive-rock block prints no equivalent depth.
constexpr pyblock::DepthLabels kDepthLabelsWithoutEquivalent = {
    kDepthLabels.curveBelowHead, kDepthLabels.curveBelowGround, {}};

}  // namespace

// Weak rock, Reese (1997).
void WriteWeakRockCurve(const PyReportView& v, const PyCurveReport& c) {
  // Reads the curve's parameter record as a WeakRockCurve, so only curves of that criterion may
  // come here.
  const WeakRockCurve& w = c.curve->Params<WeakRockCurve>();
  OutputChannel& r = v.out.report;
  const UnitLabels& u = v.labels;
  WriteTitle(r, "p-y Curve Computed Using Weak Rock Criteria");
  IntegerLine(r, "Soil Layer Number              ", 12, c.inputs->layer);
  WriteDepthLines(v, c);
  WriteDiameterLine(v, *c.curve, "Pile diameter                       ");
  // Unlike the cemented-silt block, US customary shows only the per-cubic-foot value with three
  // decimals. Other systems show the fine unit with five decimals.
  if (UsCustomary(v)) {
    ValueLine(r, "Average effective unit weight", 12, 3, w.gamma * kCubicInchesPerCubicFoot,
              u.unitWeightCoarse);
  } else {
    ValueLine(r, "Average effective unit weight  ", 12, 5, w.gamma, u.unitWeightFine);
  }
  ValueLine(r, "Unconfined compressive strength", 12, 3, w.qur, u.stressFine);
  // Printed with no decimals because the modulus is large next to the field width.
  ValueLine(r, "Eir                            ", 12, 0, w.Eir, u.stressFine);
  ValueLine(r, "RQD                            ", 12, 3, w.rqd, "%");
  ValueLine(r, "k_rm                           ", 12, 5, w.krm);
  ValueLine(r, "Alpha_r                        ", 12, 3, w.alphaR);
  ValueLine(r, "Xr                             ", 12, 3, w.xr, u.length);
  // K_ir and Y_A go through ExponentLine while the neighbouring values use fixed decimals.
  ExponentLine(r, "K_ir                           ", 12, 5, w.Kir, u.stressFine);
  ValueLine(r, "Yu                             ", 12, 5, w.yu, u.length);
  ValueLine(r, "Yrm                            ", 12, 5, w.yrm, u.length);
  ExponentLine(r, "Y_A                            ", 12, 5, w.yA, u.length);
  // The Pu caption prints the rock's ultimate resistance pur.
  ValueLine(r, "Pu                             ", 12, 3, w.pur, u.forcePerLength);
  MultiplierLines(v, *c.curve, "p-multiplier                   ", "y-multiplier                   ",
                  5);
  WriteLine7(v, c, "Line 7:  Weak rock p-y curve depth (in), no. p-y points on curve no. ",
             "Line 7:  Weak rock p-y curve depth (m), no. p-y points on curve no. ");
  WritePointTable(v, c, "for weak rock");
}

// Vuggy limestone (strong rock).
void WriteVuggyLimestoneCurve(const PyReportView& v, const PyCurveReport& c) {
  const VuggyLimestoneCurve& s = c.curve->Params<VuggyLimestoneCurve>();
  OutputChannel& r = v.out.report;
  WriteTitle(r, "p-y Curve for Vuggy Limestone (Strong Rock) Criteria");
  IntegerLine(r, "Soil Layer Number           ", 12, c.inputs->layer);
  WriteDepthLines(v, c);
  WriteDiameterLine(v, *c.curve, "Pile diameter                ");
  // The record stores half the compressive strength, so it is doubled for the caption; for example
  // su = 500 prints 1000.000.
  ValueLine(r, "Uniaxial compressive strength", 12, 3, 2.0 * s.su, v.labels.stressFine);
  MultiplierLines(v, *c.curve, "p-multiplier                 ", "y-multiplier                 ", 5);
  WriteLine7(v, c, "Line 7:  Vuggy limestone p-y curve depth (in), no. p-y points on curve no. ",
             "Line 7:  Vuggy limestone p-y curve depth (m), no. p-y points on curve no. ");
  WritePointTable(v, c, "for vuggy limestone rock");
}

// Massive rock, Liang et al. (2009).
void WriteMassiveRockCurve(const PyReportView& v, const PyCurveReport& c) {
  const MassiveRockCurve& m = c.curve->Params<MassiveRockCurve>();
  OutputChannel& r = v.out.report;
  const UnitLabels& u = v.labels;
  const std::string_view stress = u.stressFine;
  const std::string_view force = u.forcePerLength;
  WriteTitle(r, "p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009");
  r.Blank();
  IntegerLine(r, "Soil Layer Number             ", 10, c.inputs->layer);
  // The shortened label set passes only the two real depths to WriteDepthLines.
  WriteDepthLines(v, c, kDepthLabelsWithoutEquivalent);
  WriteDiameterLine(v, *c.curve, "Pile diameter                 ");
  // EI of a pile in lb-in^2 runs to ten digits and more: an exponent keeps it inside the field.
  r.Put(Line()
            .A("Bending Stiffness of pile     ")
            .T(kValueColumn)
            .A("= ")
            .E(12, 4, m.ei)
            .A(Si(v) ? " kN-m^2" : " lb-in^2"));
  ValueLine(r, "Uniaxial compressive strength ", 12, 3, m.qu, stress);
  CoarseUnitWeightLine(v, "Average Effective Unit Weight", 3, 3, m.gamma);
  ValueLine(r, "Poisson's Ratio              ", 12, 4, m.nu);
  // mi is held as a double and printed as an integer; the cast drops the fraction, so 9.7 prints
  // as 9.
  IntegerLine(r, "Hoek-Brown Material Index, mi ", 10, static_cast<long long>(m.mi));
  ValueLine(r, "Geological Strength Index, GSI", 12, 3, m.gsi);
  ValueLine(r, "Intact Rock Modulus           ", 12, 3, m.Ei, stress);
  // The blast damage factor is printed as a constant zero, not read from the curve.
  ValueLine(r, "Blast damage factor           ", 12, 3, 0.0);
  ValueLine(r, "m_b                           ", 12, 3, m.mb);
  ValueLine(r, "a                             ", 12, 3, m.a);
  ValueLine(r, "s                             ", 12, 3, m.s);
  // Both captions are 30 characters wide, so the value column lines up with the other lines.
  ValueLine(r,
            m.modulusFromInput ? "Rock Mass Modulus (from input)" : "Rock Mass Modulus (computed) ",
            12, 3, m.Em, stress);
  ValueLine(r, "H_socket                      ", 12, 3, m.H, u.length);
  ValueLine(r, "Effective overburden stress at rock surface ", 12, 3, m.sigmaTop, stress);
  ValueLine(r, "Sigma at H_socket/3 for p_us  ", 12, 3, m.sigmaH3, stress);
  ValueLine(r, "Sigma_1 for p_us              ", 12, 3, m.sigma1s, stress);
  ValueLine(r, "Sigma_n for p_us              ", 12, 3, m.sigmaNs, stress);
  ValueLine(r, "Tau for p_us                  ", 12, 3, m.taus, stress);
  // phis is kept in radians and printed twice, once as stored and once converted on the next line.
  ValueLine(r, "Effective friction in radians for p_us ", 12, 3, m.phis, "radians");
  ValueLine(r, "Effective friction in degrees for p_us ", 12, 3, m.phis * kDegreesPerRadian,
            "degrees");
  ValueLine(r, "Effective cohesion for p_us   ", 12, 3, m.cs, stress);
  ValueLine(r, "Theta in radians for p_us     ", 12, 3, m.theta, "radians");
  ValueLine(r, "Beta in radians for p_us      ", 12, 3, m.beta, "radians");
  ValueLine(r, "Ka for p_us                   ", 12, 3, m.Kas);
  ValueLine(r, "Ko for p_us                   ", 12, 3, m.Kos);
  ValueLine(r, "Zo for p_us                   ", 12, 3, m.zo, u.length);
  ValueLine(r, "C1                            ", 12, 3, m.C1, force);
  ValueLine(r, "C2                            ", 12, 3, m.C2, force);
  ValueLine(r, "C3                            ", 12, 3, m.C3, force);
  ValueLine(r, "C4                            ", 12, 3, m.C4, force);
  ValueLine(r, "C5                            ", 12, 3, m.C5, force);
  ValueLine(r, "Sigma_3 used for p_ud         ", 12, 3, m.sigma3d, stress);
  ValueLine(r, "Sigma_1 for p_ud              ", 12, 3, m.sigma1d, stress);
  ValueLine(r, "Effective friction angle in radians for p_ud", 12, 3, m.phid, "radians");
  ValueLine(r, "Effective friction angle in degrees for p_ud", 12, 3, m.phid * kDegreesPerRadian,
            "degrees");
  ValueLine(r, "Effective cohesion for p_ud   ", 12, 3, m.cd, stress);
  ValueLine(r, "Ka for p_ud                   ", 12, 3, m.Kad);
  ValueLine(r, "P_active                      ", 12, 3, m.pActive, stress);
  ValueLine(r, "Maximum interface shear stress, Tau_max", 12, 3, m.tauMax, stress);
  ValueLine(r, "p_us                          ", 12, 3, m.pus, force);
  ValueLine(r, "p_ud                          ", 12, 3, m.pud, force);
  // The caption follows whichever of the two resistances is larger: pus = 800 and pud = 1200 give
  // "shallow conditions control". The value printed is m.pu in either case.
  ValueLine(r,
            m.pud > m.pus ? "p_u (shallow conditions control)" : "p_u (deep conditions control)   ",
            12, 3, m.pu, force);
  ValueLine(r, "K_i                           ", 12, 3, m.Ki, stress);
  MultiplierLines(v, *c.curve, "p-multiplier                  ", "y-multiplier                  ",
                  5);
  r.Blank();
  // This note repeats the choice already shown in the Rock Mass Modulus caption, this time as
  // computation option 1 or 2.
  r.Put(m.modulusFromInput
            ? "Computation Option 2: Input value for rock mass modulus used in computations."
            : "Computation Option 1: Rock mass modulus value computed internally.");
  WriteLine7(v, c, "Line 7:  Massive rock p-y curve depth (in) , no. p-y points on curve no. ",
             "Line 7:  Massive rock p-y curve depth (m), no. p-y points on curve no. ");
  // Unlike the other blocks, this one gives the full closing caption for each unit system, with
  // the y and p units written out.
  WritePointTable(v, c, "): y (in), p (lb/in), for Massive Rock",
                  "): y (m),  p (kN/m),  for Massive Rock");
}

}  // namespace quorv
