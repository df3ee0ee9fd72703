// Printed p-y curves in rock: the report blocks of weak rock, vuggy limestone and massive rock,
// their plot Line 7 and the table of points with its Line 8 records.
#include "report/py_curves_rock.h"

#include <string>

#include "pycurves/massive_rock.h"
#include "pycurves/weak_rock.h"
#include "report/writers.h"

namespace quorv {

namespace {

constexpr double kInchesPerFoot = 12.0;
constexpr double kCubicInchesPerCubicFoot = 1728.0;
constexpr double kMillimetresPerMetre = 1000.0;
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr int kValueColumn = 56;

bool Si(const PyReportView& v) { return v.units == UnitSystem::Si; }
bool UsCustomary(const PyReportView& v) { return v.units == UnitSystem::UsCustomary; }
double ReportDepth(const PyReportView& v, double x) {
  return UsCustomary(v) ? x / kInchesPerFoot : x;
}
double ReportDiameter(const PyReportView& v, double b) {
  return Si(v) ? b * kMillimetresPerMetre : b;
}

// label, "= " at column 56, the value, and a blank and the unit when there is one.
void ValueLine(OutputChannel& r, std::string_view label, int w, int d, double value,
               std::string_view unit = {}) {
  Line line;
  line.A(label).T(kValueColumn).A("= ").F(w, d, value);
  if (!unit.empty()) line.X(1).A(unit);
  r.Put(line);
}
void ExponentLine(OutputChannel& r, std::string_view label, int w, int d, double value,
                  std::string_view unit) {
  r.Put(Line().A(label).T(kValueColumn).A("= ").E(w, d, value).X(1).A(unit));
}
void IntegerLine(OutputChannel& r, std::string_view label, int w, long long value) {
  r.Put(Line().A(label).T(kValueColumn).A("= ").I(w, value));
}

void WriteTitle(OutputChannel& r, std::string_view title) {
  r.Blank();
  r.Blank();
  r.Put(title);
}

// The depth lines of the printed curves: the layer's top, the curve below the pile head and
// below the ground surface, and (unless left out) the equivalent depth.
void WriteDepthLines(const PyReportView& v, const PyCurveReport& c, bool equivalent) {
  OutputChannel& r = v.out.report;
  const std::string_view unit = v.labels.largeLength;
  const std::string top =
      "Depth of top of Layer " + FormatI0(c.inputs->layer) + " below pile head  ";
  ValueLine(r, top, 12, 3, ReportDepth(v, c.inputs->layerTop), unit);
  ValueLine(r, "Depth of p-y curve below pile head     ", 12, 3, ReportDepth(v, c.curve->x), unit);
  ValueLine(r, "Depth of p-y curve below ground surface", 12, 3, ReportDepth(v, c.curve->z), unit);
  if (equivalent) {
    ValueLine(r, "Equiv. depth of p-y curve below ground surface", 12, 3,
              ReportDepth(v, c.curve->zEq), unit);
  }
}

void WriteDiameterLine(const PyReportView& v, const PyCurveReport& c, std::string_view label) {
  ValueLine(v.out.report, label, 12, 3, ReportDiameter(v, c.curve->b), v.labels.smallLength);
}

void MultiplierLines(const PyReportView& v, const PyCurveReport& c, std::string_view pLabel,
                     std::string_view yLabel) {
  ValueLine(v.out.report, pLabel, 12, 5, c.curve->pMult);
  ValueLine(v.out.report, yLabel, 12, 5, c.curve->yMult);
}

void WriteLine7(const PyReportView& v, const PyCurveReport& c, std::string_view labelUs,
                std::string_view labelSi) {
  const std::string label = std::string(Si(v) ? labelSi : labelUs) + FormatI0(c.curveNumber);
  WritePlotLine(v.out.plot, Line().E(15, 7, c.depth).I(5, c.points->count), label);
}

// The table of printed points and their Line 8 records, "Line 8(j" followed by `tail`.
void WritePointTable(const PyReportView& v, const PyCurveReport& c, std::string_view tail) {
  OutputChannel& r = v.out.report;
  r.Blank();
  r.Put(Si(v) ? "   y, meters          p, kN/m    " : "   y, inches         p, lbs/in   ");
  r.Put("---------------   ---------------");
  for (int j = 1; j <= c.points->count; ++j) {
    const PyPoint& point = c.points->points[static_cast<std::size_t>(j - 1)];
    WriteNumberPair(r, point.y, point.p);
    const std::string label = "Line 8(" + FormatI0(j) + std::string(tail);
    WritePlotLine(v.out.plot, Line().E(15, 7, point.y).E(15, 7, point.p), label);
  }
}

std::string CommonLine8Tail(const PyReportView& v, std::string_view name) {
  return std::string(Si(v) ? "): y(m),  p(kN/m),  " : "): y(in), p(lb/in), ") + std::string(name);
}

}  // namespace

// Weak rock, Reese (1997).
void WriteWeakRockCurve(const PyReportView& v, const PyCurveReport& c) {
  const WeakRockCurve& w = c.curve->Params<WeakRockCurve>();
  OutputChannel& r = v.out.report;
  const UnitLabels& u = v.labels;
  WriteTitle(r, "p-y Curve Computed Using Weak Rock Criteria");
  IntegerLine(r, "Soil Layer Number              ", 12, c.inputs->layer);
  WriteDepthLines(v, c, true);
  WriteDiameterLine(v, c, "Pile diameter                       ");
  if (UsCustomary(v)) {
    ValueLine(r, "Average effective unit weight", 12, 3, w.gamma * kCubicInchesPerCubicFoot,
              u.unitWeightCoarse);
  } else {
    ValueLine(r, "Average effective unit weight  ", 12, 5, w.gamma, u.unitWeightFine);
  }
  ValueLine(r, "Unconfined compressive strength", 12, 3, w.qur, u.stressFine);
  ValueLine(r, "Eir                            ", 12, 0, w.Eir, u.stressFine);
  ValueLine(r, "RQD                            ", 12, 3, w.rqd, "%");
  ValueLine(r, "k_rm                           ", 12, 5, w.krm);
  ValueLine(r, "Alpha_r                        ", 12, 3, w.alphaR);
  ValueLine(r, "Xr                             ", 12, 3, w.xr, u.length);
  ExponentLine(r, "K_ir                           ", 12, 5, w.Kir, u.stressFine);
  ValueLine(r, "Yu                             ", 12, 5, w.yu, u.length);
  ValueLine(r, "Yrm                            ", 12, 5, w.yrm, u.length);
  ExponentLine(r, "Y_A                            ", 12, 5, w.yA, u.length);
  ValueLine(r, "Pu                             ", 12, 3, w.pur, u.forcePerLength);
  MultiplierLines(v, c, "p-multiplier                   ", "y-multiplier                   ");
  WriteLine7(v, c, "Line 7:  Weak rock p-y curve depth (in), no. p-y points on curve no. ",
             "Line 7:  Weak rock p-y curve depth (m), no. p-y points on curve no. ");
  WritePointTable(v, c, CommonLine8Tail(v, "for weak rock"));
}

// Vuggy limestone (strong rock).
void WriteVuggyLimestoneCurve(const PyReportView& v, const PyCurveReport& c) {
  const VuggyLimestoneCurve& s = c.curve->Params<VuggyLimestoneCurve>();
  OutputChannel& r = v.out.report;
  WriteTitle(r, "p-y Curve for Vuggy Limestone (Strong Rock) Criteria");
  IntegerLine(r, "Soil Layer Number           ", 12, c.inputs->layer);
  WriteDepthLines(v, c, true);
  WriteDiameterLine(v, c, "Pile diameter                ");
  ValueLine(r, "Uniaxial compressive strength", 12, 3, 2.0 * s.su, v.labels.stressFine);
  MultiplierLines(v, c, "p-multiplier                 ", "y-multiplier                 ");
  WriteLine7(v, c, "Line 7:  Vuggy limestone p-y curve depth (in), no. p-y points on curve no. ",
             "Line 7:  Vuggy limestone p-y curve depth (m), no. p-y points on curve no. ");
  WritePointTable(v, c, CommonLine8Tail(v, "for vuggy limestone rock"));
}

// Massive rock, Liang et al. (2009).
void WriteMassiveRockCurve(const PyReportView& v, const PyCurveReport& c) {
  const MassiveRockCurve& m = c.curve->Params<MassiveRockCurve>();
  OutputChannel& r = v.out.report;
  const UnitLabels& u = v.labels;
  const std::string_view stress = u.stressFine;
  const std::string_view force = u.forcePerLength;
  r.Blank();
  r.Blank();
  r.Put("p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009");
  r.Blank();
  IntegerLine(r, "Soil Layer Number             ", 10, c.inputs->layer);
  WriteDepthLines(v, c, false);
  WriteDiameterLine(v, c, "Pile diameter                 ");
  // EI of a pile in lb-in^2 runs to ten digits and more: an exponent keeps it inside the field.
  r.Put(Line()
            .A("Bending Stiffness of pile     ")
            .T(kValueColumn)
            .A("= ")
            .E(12, 4, m.ei)
            .A(Si(v) ? " kN-m^2" : " lb-in^2"));
  ValueLine(r, "Uniaxial compressive strength ", 12, 3, m.qu, stress);
  if (UsCustomary(v)) {
    ValueLine(r, "Average Effective Unit Weight", 12, 3, m.gamma * kCubicInchesPerCubicFoot,
              u.unitWeightCoarse);
  } else {
    ValueLine(r, "Average Effective Unit Weight", 12, 3, m.gamma, u.unitWeightFine);
  }
  ValueLine(r, "Poisson's Ratio              ", 12, 4, m.nu);
  IntegerLine(r, "Hoek-Brown Material Index, mi ", 10, static_cast<long long>(m.mi));
  ValueLine(r, "Geological Strength Index, GSI", 12, 3, m.gsi);
  ValueLine(r, "Intact Rock Modulus           ", 12, 3, m.Ei, stress);
  ValueLine(r, "Blast damage factor           ", 12, 3, 0.0);
  ValueLine(r, "m_b                           ", 12, 3, m.mb);
  ValueLine(r, "a                             ", 12, 3, m.a);
  ValueLine(r, "s                             ", 12, 3, m.s);
  ValueLine(r,
            m.modulusFromInput ? "Rock Mass Modulus (from input)" : "Rock Mass Modulus (computed) ",
            12, 3, m.Em, stress);
  ValueLine(r, "H_socket                      ", 12, 3, m.H, u.length);
  ValueLine(r, "Effective overburden stress at rock surface ", 12, 3, m.sigmaTop, stress);
  ValueLine(r, "Sigma at H_socket/3 for p_us  ", 12, 3, m.sigmaH3, stress);
  ValueLine(r, "Sigma_1 for p_us              ", 12, 3, m.sigma1s, stress);
  ValueLine(r, "Sigma_n for p_us              ", 12, 3, m.sigmaNs, stress);
  ValueLine(r, "Tau for p_us                  ", 12, 3, m.taus, stress);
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
  ValueLine(r,
            m.pud > m.pus ? "p_u (shallow conditions control)" : "p_u (deep conditions control)   ",
            12, 3, m.pu, force);
  ValueLine(r, "K_i                           ", 12, 3, m.Ki, stress);
  MultiplierLines(v, c, "p-multiplier                  ", "y-multiplier                  ");
  r.Blank();
  r.Put(m.modulusFromInput
            ? "Computation Option 2: Input value for rock mass modulus used in computations."
            : "Computation Option 1: Rock mass modulus value computed internally.");
  WriteLine7(v, c, "Line 7:  Massive rock p-y curve depth (in) , no. p-y points on curve no. ",
             "Line 7:  Massive rock p-y curve depth (m), no. p-y points on curve no. ");
  WritePointTable(
      v, c,
      Si(v) ? "): y (m),  p (kN/m),  for Massive Rock" : "): y (in), p (lb/in), for Massive Rock");
}

}  // namespace quorv
