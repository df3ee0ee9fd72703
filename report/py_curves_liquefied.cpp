// Report blocks of the liquefied-sand criteria: Rollins et al. (2005) and the hybrid model, with
// the notes that close a layer of hybrid-model curves.
#include "report/py_curves_liquefied.h"

#include <string>

#include "pycurves/liquefied_sand.h"
#include "report/py_curve_blocks.h"

namespace quorv {

namespace {

using pyblock::kCubicInchesPerCubicFoot;
using pyblock::kInchesPerFoot;
using pyblock::kMillimetresPerMetre;
using pyblock::kValueColumn;
using pyblock::LayerTopLabel;
using pyblock::Si;
using pyblock::ValueLine;
using pyblock::WriteLine7;
using pyblock::WritePointTable;
using pyblock::WriteTitle;

// Above this normalised depth [m] the curves lie deeper than the tests behind them.
constexpr double kDeepestTestedDepth = 6.0;

// The three depth lines, in feet or metres whatever the unit labels say: the criteria run only
// in US customary or SI units.
void WriteDepthLines(const PyReportView& v, const PyCurveReport& c) {
  // This local version is what the blocks below call, not pyblock's. It prints no equivalent-depth
  // line and always uses ft or m, ignoring the unit labels.
  OutputChannel& r = v.out.report;
  // In US customary, inches are divided by 12, so a layer top of 240 in prints as 20.000 ft. SI
  // depths print as they are.
  const double scale = Si(v) ? 1.0 : 1.0 / kInchesPerFoot;
  const std::string_view unit = Si(v) ? "m" : "ft";
  ValueLine(r, LayerTopLabel(c.inputs->layer), 12, 3, c.inputs->layerTop * scale, unit);
  ValueLine(r, "Depth of p-y curve below pile head      ", 12, 3, c.curve->x * scale, unit);
  ValueLine(r, "Depth of p-y curve below ground surface ", 12, 3, c.curve->z * scale, unit);
}

// The multipliers and a blank line.
void MultiplierLines(const PyReportView& v, const PyCurveReport& c) {
  // The two liquefied blocks use unpadded labels with 5 decimals. Both follow the multipliers with
  // a blank line.
  pyblock::MultiplierLines(v, *c.curve, "p-multiplier", "y-multiplier", 5);
  v.out.report.Blank();
}

}  // namespace

void WriteLiquefiedSandCurve(const PyReportView& v, const PyCurveReport& c) {
  const LiquefiedSandCurve& s = c.curve->Params<LiquefiedSandCurve>();
  OutputChannel& r = v.out.report;
  // Only layers below the first get the normalised-depth line and the note explaining it.
  const bool deeperLayer = c.inputs->layer > 1;
  WriteTitle(r, "p-y Curve Computed Using Liquefied Sand Criteria");
  r.Blank();
  r.Blank();
  WriteDepthLines(v, c);
  if (deeperLayer) {
    ValueLine(r, "Normalized depth below ground surface in meters*", 12, 3, s.zn, "m");
  }
  if (Si(v)) {
    // In SI the diameter is stored in metres and printed in mm, so 0.6 m prints as 600.000.
    ValueLine(r, "Pile diameter", 12, 3, c.curve->b * kMillimetresPerMetre, "mm");
  } else {
    ValueLine(r, "Pile diameter", 12, 3, c.curve->b, "in");
  }
  ValueLine(r, "Pile diameter in meters ", 12, 3, s.bm, "m");
  if (Si(v)) {
    // SI prints gamma with 5 decimals in kN/m3. US customary converts per cubic inch to pcf with 3
    // decimals.
    ValueLine(r, "Average effective unit weight", 12, 5, s.gamma, "kN/m3");
  } else {
    ValueLine(r, "Average effective unit weight ", 12, 3, s.gamma * kCubicInchesPerCubicFoot,
              "pcf");
  }
  ValueLine(r, "A ", 12, 5, s.A);
  ValueLine(r, "B ", 12, 5, s.B);
  ValueLine(r, "C ", 12, 5, s.C);
  ValueLine(r, "Pd", 12, 5, s.Pd);
  ValueLine(r, "Upper limit on P", 12, 3, s.pLim, v.labels.forcePerLength);
  ValueLine(r, "Yu ", 12, 5, s.yu, v.labels.length);
  MultiplierLines(v, c);
  if (deeperLayer) {
    r.Put("The depth of the p-y curve was equated to the initial vertical stress divided ");
    r.Put("by 10 kN/m3, as recommended by Rollins, et al. (2005)");
  }
  // The test is strictly greater, so a normalised depth of exactly 6.0 m prints no note.
  if (s.zn > kDeepestTestedDepth) {
    r.Put("NOTE: The normalized depth of the p-y curve is deeper than the depth of ");
    r.Put("6.0 meters recommended by Rollins, et al. (2005)");
  }
  WriteLine7(v, c, "Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. ",
             "Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. ");
  WritePointTable(v, c, "for liquefied sand");
  // The blank line after the point table closes the block.
  r.Blank();
}

void WriteHybridLiquefiedSandCurve(const PyReportView& v, const PyCurveReport& c) {
  const HybridLiquefiedSandCurve& h = c.curve->Params<HybridLiquefiedSandCurve>();
  OutputChannel& r = v.out.report;
  const bool si = Si(v);
  const bool deeperLayer = c.inputs->layer > 1;
  // The unit of every printed length and y value below, including the intersection points.
  const std::string_view length = si ? "m" : "in";
  const std::string_view force = v.labels.forcePerLength;
  WriteTitle(r, "p-y Curve Computed Using the Hybrid Model for Liquefied Sand");
  r.Put("------------------------------------------------------------");
  r.Blank();
  WriteDepthLines(v, c);
  if (deeperLayer) {
    ValueLine(r, "Normalized depth below ground surface in meters", 12, 3, h.zn, "m");
  }
  if (si) {
    // SI derives the mm value from h.bm, while US customary prints the curve's own b in inches.
    ValueLine(r, "Pile Diameter", 12, 3, h.bm * kMillimetresPerMetre, "mm");
  } else {
    ValueLine(r, "Pile Diameter", 12, 3, c.curve->b, "in");
  }
  ValueLine(r, "Pile Diameter in meters ", 12, 3, h.bm, "m");
  if (si) {
    ValueLine(r, "Average Effective Unit Weight", 12, 5, h.gammaSi, "kN/m3");
  } else {
    // US customary prints the unit weight twice: in pci (pcf / 1728, 5 decimals) and in pcf.
    ValueLine(r, "Average Effective Unit Weight", 12, 5, h.gammaPcf / kCubicInchesPerCubicFoot,
              "pci");
    ValueLine(r, "Average Effective Unit Weight", 12, 3, h.gammaPcf, "pcf");
  }
  // The SPT count and residual strength lines appear only when the SPT path was used. Their units
  // follow the unit system.
  if (h.sptUsed) {
    ValueLine(r, "Input value for SPT blowcount (N1)60-cs", 12, 1, h.N, si ? "bl/0.3 m" : "bl/ft");
    ValueLine(r, "Computed value for residual shear strength", 12, 4, h.srPrinted,
              si ? "kPa" : "psf");
  }
  if (h.eps50Input) {
    ValueLine(r, "Input value for Epsilon_50", 12, 4, h.eps50);
  } else {
    ValueLine(r, "Value of Epsilon_50 computed from STP blowcount", 12, 4, h.eps50);
  }
  // Values of 0.0001 or less are written as E12.5, because F12.6 would keep at most two digits.
  // The line is built by hand with the same "= " at column 56 as ValueLine.
  if (h.A <= 0.0001) {
    r.Put(Line().A("A Coefficient ").T(kValueColumn).A("= ").E(12, 5, h.A));
  } else {
    ValueLine(r, "A Coefficient ", 12, 6, h.A);
  }
  ValueLine(r, "B Coefficient ", 12, 6, h.B);
  ValueLine(r, "C Coefficient ", 12, 6, h.C);
  ValueLine(r, "Diameter Factor Pd", 12, 6, h.Pd);
  // Lengths and forces pass through HybridPrintedLength and HybridPrintedForce before printing.
  // They are paired with the length and force units chosen above.
  ValueLine(r, "Y50 on Residual Curve", 12, 5, HybridPrintedLength(h, h.y50), length);
  ValueLine(r, "Yu on Residual Curve", 12, 5, HybridPrintedLength(h, h.yur), length);
  ValueLine(r, "Pu on Residual Curve", 12, 3, HybridPrintedForce(h, h.pur), force);
  ValueLine(r, "Yu on Dilative Curve ", 12, 5, HybridPrintedLength(h, h.yu), length);
  ValueLine(r, "Pu on Dilative Curve", 12, 3, HybridPrintedForce(h, h.pLim), force);
  // States 1 and 5 print 0 intersections, 2 and 3 print one, and 4 prints two. Any other state
  // prints no count line.
  switch (h.state) {
    case 1:
    case 5:
      r.Put(Line()
                .A("Number of intersection points between curves")
                .T(kValueColumn)
                .A("=            0"));
      break;
    case 2:
    case 3: {
      // State 2 prints (yi, pi) and state 3 prints (y2, p2), both under the y_i and p_i labels.
      const double y = h.state == 2 ? h.yi : h.y2;
      const double p = h.state == 2 ? h.pi : h.p2;
      r.Put(Line()
                .A("Number of intersection points between curves")
                .T(kValueColumn)
                .A("=            1"));
      ValueLine(r, "Intersection point y_i ", 12, 5, HybridPrintedLength(h, y), length);
      ValueLine(r, "Intersection point p_i ", 12, 3, HybridPrintedForce(h, p), force);
      break;
    }
    case 4:
      r.Put(Line()
                .A("Number of intersection points between curves")
                .T(kValueColumn)
                .A("=            2"));
      ValueLine(r, "First intersection point y_1i ", 12, 5, HybridPrintedLength(h, h.yi), length);
      ValueLine(r, "First intersection point p_1i ", 12, 3, HybridPrintedForce(h, h.pi), force);
      ValueLine(r, "Second intersection point y_2i ", 12, 5, HybridPrintedLength(h, h.y2), length);
      ValueLine(r, "Second intersection point p_2i ", 12, 3, HybridPrintedForce(h, h.p2), force);
      break;
    default:
      break;
  }
  // This prints the same pLim already shown as Pu on the dilative curve, under another label.
  ValueLine(r, "Upper limit for Pu", 12, 3, HybridPrintedForce(h, h.pLim), force);
  MultiplierLines(v, c);
  // The US branch adds a blank line after the note, while SI does not. The same holds for the
  // depth warning below.
  if (deeperLayer) {
    r.Put("The depth of the p-y curve was normalized to the initial vertical stress divided ");
    if (si) {
      r.Put("by 10 kN/cu. m., as recommended by Rollins, et al. (2005)");
    } else {
      r.Put("by 63.66 pcf(10 kN/cu. m.), as recommended by Rollins, et al. (2005)");
      r.Blank();
    }
  }
  if (h.zn > kDeepestTestedDepth) {
    r.Put("WARNING: The normalized depth of the p-y curve is deeper than the maximum depth ");
    if (si) {
      r.Put("of 6.0 meters recommended by Rollins, et al. (2005)");
    } else {
      r.Put("of 19.69 feet (6.0 meters) recommended by Rollins, et al. (2005)");
      r.Blank();
    }
  }
  WriteLine7(v, c,
             "Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points "
             "on p-y curve no. ",
             "Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points "
             "on p-y curve no. ");
  // Full endings are passed because the criterion name follows the units, giving records ending
  // "): y(m), p(kN/m), hybrid model for liquefied sand".
  WritePointTable(v, c, "): y(in), p(lb/in), hybrid model for liquefied sand",
                  "): y(m), p(kN/m), hybrid model for liquefied sand");
  r.Blank();
}

// This is called through the writer table after the layer's last printed curve. Only that curve's
// state picks the note, so earlier curves' states do not affect it.
void WriteHybridLiquefiedSandLayerNote(const PyReportView& v, const PyCurve& lastCurve) {
  const HybridLiquefiedSandCurve& h = lastCurve.Params<HybridLiquefiedSandCurve>();
  OutputChannel& r = v.out.report;
  // States 1 to 4 each print a note. State 5 and any other value print nothing.
  switch (h.state) {
    case 1:
      r.Put("NOTE: The dilative curve defines the whole p-y curve for liquefied sand ");
      r.Put("because it underlies the residual stress curve.");
      break;
    case 2:
      r.Put("NOTE: The lower section of the p-y curve is defined by dilative curve for ");
      r.Put("liquefied sand and the upper section is defined by residual stress curve.");
      r.Put("The intersection point of the two curves is detailed above.");
      break;
    case 3:
      r.Put("NOTE: The dilative curve for liquefied sand intercepts the residual stress ");
      r.Put(Si(v) ? "curve at a pile displacement less than 0.150 meters (150 mm)."
                  : "curve at a pile displacement less than 5.906 inches (150 mm).");
      r.Put("The intersection point of the two curves is detailed above.");
      break;
    case 4:
      r.Put("NOTE: The dilative and residual stress curves used to compute this p-y curve ");
      r.Put("cross twice and the hybrid p-y curve is defined by the lower portions of the ");
      r.Put("two curves. The first section of the p-y curve is defined by the dilative ");
      r.Put("curve for liquefied sand, the middle section of the p-y curve is defined by ");
      r.Put("the parabolic section of the residual strength curve, and the upper section ");
      r.Put("of the p-y curve is defined by the peak strength of the dilative curve for ");
      r.Put("liquefied sand. The intersection points of the two curves are detailed above.");
      break;
    default:
      break;  // state 5: no note
  }
}

}  // namespace quorv
