// "Layering Correction Equivalent Depths of Soil & Rock Layers": the equivalent top depth of every
// layer with the integrals of ultimate resistance (F0 above the layer, F1 over it) behind it.
#include "report/py_report.h"
#include "report/writers.h"

namespace quorv {

namespace {

// Depths are held in inches in US customary; the table shows them in feet.
constexpr double kInchesPerFoot = 12.0;

}  // namespace

// Goes to the message channel, not the report, and ends with a blank line.
void WriteLayeringCorrectionStart(OutputChannel& messages) {
  messages.Put("Starting computations of layering depth corrections");
  messages.Blank();
}

void WriteLayeringNegativeStep(OutputChannel& messages) {
  messages.Put(
      "An error has occurred in the computation of F1 DeltaX in the layering computations");
}

void WriteLayeringCorrectionTable(OutputChannel& r, const SoilProfile& s,
                                  const LayeringCorrection& corr) {
  // Only US customary depths are converted; for example a top of 180 in prints as 15. SI values
  // print as stored.
  const bool us = s.units == UnitSystem::UsCustomary;
  WriteSectionBanner(r, "Layering Correction Equivalent Depths of Soil & Rock Layers");
  r.Put("         Top of    Equivalent                                                ");
  r.Put("          Layer     Top Depth  Same Layer  Layer is        F0          F1    ");
  r.Put("Layer     Below       Below      Type As    Rock or     Integral    Integral ");
  r.Put(" No.    Pile Head   Grnd Surf     Layer     is Below    for Layer   for Layer");
  if (s.units == UnitSystem::Si) {
    r.Put("         meters      meters       Above    Rock Layer      kN          kN    ");
  } else {
    r.Put("           ft          ft         Above    Rock Layer      lbs         lbs   ");
  }
  r.Put("-----  ----------  ----------  ----------  ----------  ----------  ----------");
  // Layers are numbered from 1. With no layers only the headings and the notes are written.
  for (int n = 1; n <= s.layerCount; ++n) {
    const double top = s.layers(n).layerTop;
    const double xEqTop = corr.xEqTop(n);
    // Each row is built field by field with Append and closed by EndLine, so every branch below
    // must write its columns in heading order.
    r.Append(Line().I(5, n));
    WriteRealField(r, us ? top / kInchesPerFoot : top, 12);
    WriteRealField(r, us ? xEqTop / kInchesPerFoot : xEqTop, 12);
    // The first layer has no layer above it to compare with.
    if (n == 1) {
      r.Append("    N.A.  ");
    } else {
      r.Append(corr.sameType(n) ? "    Yes   " : "    No    ");
    }
    if (corr.rock(n)) {
      // At and below the first rock-like layer no integral is formed.
      r.Append("    Yes   ");
      r.Append("    N.A.    ");
      r.Append("    N.A.    ");
    } else {
      r.Append("    No      ");
      // F0 is printed for every non-rock layer, the first one included.
      WriteRealField(r, corr.F0(n), 12);
      if (n == s.layerCount) {
        r.Append("    N.A.  ");  // nothing lies below the last layer
      } else {
        WriteRealField(r, corr.F1(n), 12);
      }
    }
    r.EndLine();
  }
  r.Blank();
  r.Put("Notes: The F0 integral of Layer n+1 equals the sum of the F0 and F1 integrals ");
  r.Put("       for Layer n. Layering correction equivalent depths are computed only ");
  r.Put("       for soil types with both shallow-depth and deep-depth expressions for ");
  r.Put("       peak lateral load transfer. These soil types are soft and stiff clays, ");
  r.Put("       non-liquefied sands, and cemented c-phi soil. ");
  r.Blank();
  r.Blank();
}

}  // namespace quorv
