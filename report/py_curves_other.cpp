// Report blocks of the printed p-y curves of Piedmont residual soil, loess and cemented c-phi
// soil: their parameters, plot Line 7 and the table of points with their Line 8 records.
#include "report/py_curves_other.h"

#include <string>

#include "pycurves/cemented_silt.h"
#include "pycurves/loess.h"
#include "pycurves/piedmont.h"
#include "report/py_curve_blocks.h"

namespace quorv {

namespace {

using pyblock::IntegerLine;
using pyblock::kCubicInchesPerCubicFoot;
using pyblock::kDegreesPerRadian;
using pyblock::kSquareInchesPerSquareFoot;
using pyblock::LayerTopLabel;
using pyblock::MultiplierLines;
using pyblock::ReportDepth;
using pyblock::Si;
using pyblock::TextLine;
using pyblock::UsCustomary;
using pyblock::ValueLine;
using pyblock::WriteDepthLines;
using pyblock::WriteDiameterLine;
using pyblock::WriteLine7;
using pyblock::WritePointTable;
using pyblock::WriteTitle;

// Splices the layer number, as FormatI0 writes it, between two fixed pieces of text; for example
// "Equiv. depth of top of Layer ", 3 and " below pile head" give "Equiv. depth of top of Layer 3
// below pile head".
std::string LayerDepthLabel(std::string_view head, int layer, std::string_view tail) {
  return std::string(head) + FormatI0(layer) + std::string(tail);
}

// The stress unit of the in-situ test values, with its leading blank.
std::string_view TestStressUnit(const PyReportView& v) {
  // US customary and SI get fixed unit texts, so the field-test values read in psi or kPa whatever
  // the report's own fine stress label is. Any other unit system falls back to that label.
  if (UsCustomary(v)) return " psi";
  if (Si(v)) return " kPa";
  return v.labels.stressFine;
}

}  // namespace

// ---- Piedmont residual soil -----------------------------------------------------------------

void WritePiedmontCurve(const PyReportView& v, const PyCurveReport& c) {
  // Reads the curve's parameter record as a PiedmontCurve, so the caller must pass a curve built
  // by the Piedmont criterion.
  const PiedmontCurve& s = c.curve->Params<PiedmontCurve>();
  OutputChannel& r = v.out.report;
  WriteTitle(r, "p-y Curve Computed Using the Piedmont Residual Soil Criteria");
  IntegerLine(r, "Soil Layer Number               ", 10, c.inputs->layer);
  WriteDepthLines(v, c);
  WriteDiameterLine(v, *c.curve, "Pile diameter                  ");
  // Looked up once and shared by the CPT, DMT and PMT lines. The SPT N60 line takes no unit
  // because a blow count has none.
  const std::string_view stress = TestStressUnit(v);
  // The test kind decides which pair of lines appears. None prints neither line, so the block goes
  // straight from the diameter to the initial modulus.
  switch (s.test) {
    case PiedmontTest::Spt:
      TextLine(r, "Type of Field Test", "Standard Penetration Test");
      ValueLine(r, "SPT  N60-value", 12, 3, s.measurement);
      break;
    case PiedmontTest::Cpt:
      TextLine(r, "Type of Field Test", "Cone Penetration Test");
      ValueLine(r, "CPT qc", 12, 3, s.measurement, stress);
      break;
    case PiedmontTest::Dmt:
      TextLine(r, "Type of Field Test", "Dilatometer Test");
      ValueLine(r, "DMT Edmt", 12, 3, s.measurement, stress);
      break;
    case PiedmontTest::Pmt:
      TextLine(r, "Type of Field Test              ", "Pressuremeter Test");
      ValueLine(r, "DMT Epmt    ", 12, 3, s.measurement, stress);
      break;
    case PiedmontTest::None:
      break;
  }
  ValueLine(r, "Initial p-y Modulus from Field Tests", 12, 3, s.Esi, v.labels.unitWeightFine);
  MultiplierLines(v, *c.curve, "p-multiplier                        ",
                  "y-multiplier                        ", 5);
  WriteLine7(v, c, "Line 7:  Piedmont residual p-y curve depth (in), no. p-y points on curve no. ",
             "Line 7:  Piedmont residual p-y curve depth (m), no. p-y points on curve no. ");
  WritePointTable(v, c, "for Piedmont residual soil");
}

// ---- Loess ------------------------------------------------------------------------------------

void WriteLoessCurve(const PyReportView& v, const PyCurveReport& c) {
  const LoessCurve& s = c.curve->Params<LoessCurve>();
  OutputChannel& r = v.out.report;
  const UnitLabels& u = v.labels;
  WriteTitle(r, "p-y Curve for Loess");
  IntegerLine(r, "Soil Layer Number               ", 10, c.inputs->layer);
  WriteDepthLines(v, c);
  WriteDiameterLine(v, *c.curve, "Pile diameter                  ");
  // Both captions print qcAdj. Only the wording tells whether a depth adjustment was applied, and
  // both captions are padded to the same width so the value column stays aligned.
  ValueLine(
      r, s.depthAdjusted ? "Depth Adj. Cone tip resistance  " : "Cone tip resistance             ",
      12, 3, s.qcAdj, u.stressFine);
  ValueLine(r, "Initial Modulus, Ei             ", 12, 3, s.Ei, u.stressFine);
  ValueLine(r, "p_u0                            ", 12, 3, s.pu0, u.stressFine);
  // The other two resistances are stresses, but p_u is a resistance per unit length of pile, so it
  // takes the force-per-length label.
  ValueLine(r, "p_u                             ", 12, 3, s.pu, u.forcePerLength);
  // With no decimals the cycle count prints as a whole number.
  ValueLine(r, "Number of Cycles of Loading     ", 12, 0, s.N, "cycles");
  MultiplierLines(v, *c.curve, "p-multiplier                    ",
                  "y-multiplier                    ", 5);
  WriteLine7(v, c, "Line 7:  Loess p-y curve depth (in), no. p-y points on curve no. ",
             "Line 7:  Loess p-y curve depth (m), no. p-y points on curve no. ");
  WritePointTable(v, c, "for Loess");
}

// ---- Cemented c-phi soil ----------------------------------------------------------------------

void WriteCementedSiltParameterLines(const PyReportView& v, int layer, const PyCurve& curve) {
  // Reads the cemented-silt parameter record of the curve. The curve must come from that
  // criterion, which is why the error path in py_messages.cpp first checks the curve's soil type.
  const CementedSiltCurve& s = curve.Params<CementedSiltCurve>();
  OutputChannel& r = v.out.report;
  const UnitLabels& u = v.labels;
  const std::string_view depthUnit = u.largeLength;
  // x is measured from the pile head and z from the ground, so their difference is the depth of
  // the ground surface below the pile head; for example x = 120 and z = 96 give xg = 24.
  const double xg = curve.x - curve.z;
  // The curve's distance below the layer top in equivalent depth (zEq - xEqTop) is taken back from
  // its real depth. For example x = 150, zEq = 80 and xEqTop = 50 put the layer top at 120 below
  // the pile head.
  const double layerTop = curve.x - curve.zEq + s.xEqTop;
  IntegerLine(r, "Soil Layer Number       ", 12, layer);
  ValueLine(r, LayerTopLabel(layer), 12, 3, ReportDepth(v, layerTop), depthUnit);
  ValueLine(r, "Depth of p-y curve below pile head     ", 12, 3, ReportDepth(v, curve.x),
            depthUnit);
  ValueLine(r, "Depth of p-y curve below ground surface", 12, 3, ReportDepth(v, curve.z),
            depthUnit);
  ValueLine(r, LayerDepthLabel("Equiv. depth of top of Layer ", layer, " below pile head"), 12, 3,
            ReportDepth(v, xg + s.xEqTop), depthUnit);
  ValueLine(r, LayerDepthLabel("Equiv. depth of top of Layer ", layer, " below ground surface"), 12,
            3, ReportDepth(v, s.xEqTop), depthUnit);
  ValueLine(r, "Equiv. depth of p-y curve below ground surface", 12, 3, ReportDepth(v, curve.zEq),
            depthUnit);
  WriteDiameterLine(v, curve, "Pile diameter              ");
  ValueLine(r, "Avg. eff. unit weight to depth ", 12, 5, s.gamma, u.unitWeightFine);
  // In US customary a second line repeats the unit weight per cubic foot; for example 0.0347
  // lb/in^3 times 1728 gives about 60 pcf. Other systems print only the fine value above.
  if (UsCustomary(v)) {
    ValueLine(r, "Average Effective Unit Weight", 12, 3, s.gamma * kCubicInchesPerCubicFoot,
              u.unitWeightCoarse);
  }
  ValueLine(r, "Undrained cohesion             ", 12, 3, s.c, u.stressFine);
  // The same coarse copy for cohesion: psi times 144 gives psf, so 10 psi prints as 1440.
  if (UsCustomary(v)) {
    ValueLine(r, "Undrained cohesion           ", 12, 3, s.c * kSquareInchesPerSquareFoot,
              u.stressCoarse);
  }
  // The friction angle is stored in radians and converted only for printing.
  ValueLine(r, "Angle of friction, phi         ", 12, 3, s.phi * kDegreesPerRadian, "degrees");
  ValueLine(r, "k (interp. from input)         ", 12, 3, s.k, u.unitWeightFine);
  // Uses the equivalent depth, not the real one, over the diameter; zEq = 48 and b = 24 give
  // 2.000.
  ValueLine(r, "x/B ratio                      ", 12, 3, curve.zEq / curve.b);
  ValueLine(r, "A parameter = fn(x/B)          ", 12, 5, s.A);
  ValueLine(r, "B parameter = fn(x/B)          ", 12, 5, s.B);
  // The formulas in these captions are only text. Each value printed is the one stored on the
  // curve and is not recomputed here.
  ValueLine(r, "ym = b/60                      ", 12, 5, s.ym, u.length);
  ValueLine(r, "yu = 3b/80                     ", 12, 5, s.yu, u.length);
  ValueLine(r, "Pu,phi                         ", 12, 3, s.puPhi, u.forcePerLength);
  ValueLine(r, "Pu,c                           ", 12, 3, s.puC, u.forcePerLength);
  ValueLine(r, "Pm = 1.5 Pu,phi + 1.0 Pu,c     ", 12, 3, s.pm, u.forcePerLength);
  ValueLine(r, "Pu = A Pu,phi + Pu,c           ", 12, 3, s.pu, u.forcePerLength);
}

void WriteCementedSiltCurve(const PyReportView& v, const PyCurveReport& c) {
  const CementedSiltCurve& s = c.curve->Params<CementedSiltCurve>();
  OutputChannel& r = v.out.report;
  const UnitLabels& u = v.labels;
  // The cyclic flag chooses only the title; the lines below are the same for static and cyclic
  // curves.
  WriteTitle(r, s.cyclic ? "p-y Curve Computed Using the Cyclic Criteria for Cemented Silt"
                         : "p-y Curve Computed Using the Static Criteria for Cemented Silt");
  r.Blank();
  WriteCementedSiltParameterLines(v, c.inputs->layer, *c.curve);
  // Types 1 and 2 are matched exactly. Every other value, 0 or negative included, prints the type
  // 3 (bi-linear) text.
  switch (s.type) {
    case 1:
      r.Put("This is a type 1 curve, including the parabolic section, with Yk < Ym < Yu.");
      ValueLine(r, "Slope m from point m to point u", 12, 3, s.m, u.stressFine);
      ValueLine(r, "Parabola exponent n            ", 12, 3, s.n);
      ValueLine(r, "S                              ", 12, 3, s.C);
      ValueLine(r, "yk                             ", 12, 5, s.yk, u.length);
      // Pk is the only value formed here: the initial slope kz times yk. For example kz = 500 and
      // yk = 0.02 print 10.000.
      ValueLine(r, "Pk                             ", 12, 3, s.kz * s.yk, u.forcePerLength);
      break;
    case 2:
      r.Put("This is a type 2 (tri-linear) curve with Ym < Ymu < Yu.");
      ValueLine(r, "Ymu                            ", 12, 5, s.Ymu, u.length);
      ValueLine(r, "Pmu                            ", 12, 3, s.Pmu, u.forcePerLength);
      break;
    default:
      r.Put("This is a type 3 (bi-linear) curve with Yu < Yur.");
      ValueLine(r, "Yur                            ", 12, 5, s.Yur, u.length);
      // A type 3 curve has no separate residual resistance field, so its Pur line prints the
      // ultimate resistance pu.
      ValueLine(r, "Pur                            ", 12, 3, s.pu, u.forcePerLength);
      break;
  }
  MultiplierLines(v, *c.curve, "p-multiplier                   ", "y-multiplier                   ",
                  5);
  WriteLine7(v, c, "Line 7:  Cemented silt p-y curve depth (in), no. p-y points on curve no. ",
             "Line 7:  Cemented silt p-y curve depth (m), no. p-y points on curve no. ");
  WritePointTable(v, c, "for cemented c-phi");
}

}  // namespace quorv
