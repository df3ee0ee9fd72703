// Plot-file lines, moment-curvature files, headings and progress messages of the section analysis.
#include "report/section_plot.h"

#include <string>

#include "report/writers.h"

namespace quorv {

namespace {

Line Line4Label(SectionTableFamily f, bool si, int s, int k) {
  Line l;
  switch (f) {
    case SectionTableFamily::Nonlinear:
      l.A(si ? "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), "
               "Section "
             : "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. "
               "(in-kips), Section ")
          .I0(s)
          .A(", Thrust ")
          .I0(k);
      break;
    case SectionTableFamily::InputCurve:
      l.A(si ? "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment "
               "Cap. (kN-m), Section "
             : "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment "
               "Cap. (in-kips), Section ")
          .I0(s);
      break;
    case SectionTableFamily::Elastic:
      l.A(si ? "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. "
               "(kN-m) for linear EI pile at top of section"
             : "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. "
               "(in-kips) for linear EI pile at top of section");
      break;
    case SectionTableFamily::ElasticPlastic:
      l.A(si ? "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m) "
               "at top of section"
             : "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. "
               "(in-kip) at top of section");
      break;
  }
  return l;
}

Line Line5Label(SectionTableFamily f, bool si, int s, int k, int p) {
  Line l;
  switch (f) {
    case SectionTableFamily::Nonlinear:
      l.A(si ? "Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#="
             : "Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=");
      break;
    case SectionTableFamily::InputCurve:
      l.A(si ? "Line 5b : Input M-EI Moment (kN-m),  EI A(kN-m2), Curvature (rad/m)  for Sect#="
             : "Line 5b : Input M-EI Moment(in-lbs), EI (lb-in2), Curvature (rad/in) for Sect#=");
      break;
    case SectionTableFamily::Elastic:
      l.A(si ? "Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#="
             : "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=");
      break;
    case SectionTableFamily::ElasticPlastic:
      l.A(si ? "Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#="
             : "Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=");
      break;
  }
  l.I0(s)
      .A(", AxLd#=")
      .I0(k)
      .A(f == SectionTableFamily::ElasticPlastic ? ", Pnt#=" : ", CurvPnt#=")
      .I0(p);
  return l;
}

std::string_view ThrustCountLabel(ThrustCountLine kind) {
  switch (kind) {
    case ThrustCountLine::Conventional:
      return "Line 3a : Number of axial thrusts for conventional analysis";
    case ThrustCountLine::InputCurve:
      return "Line 3b : Number of axial thrusts for input M-EI section";
    case ThrustCountLine::Lrfd:
      return "Line 3c : Number of axial thrusts for LRFD analyses";
    case ThrustCountLine::EIOnly:
      return "Line 3d : Number of axial thrusts for EI-only computations";
    case ThrustCountLine::Elastic:
      return "Line 3e : Number of axial thrusts for elastic section";
    case ThrustCountLine::ElasticPlastic:
      return "Line 3f : Number of axial thrusts for elastic-plastic section";
  }
  return "";
}

}  // namespace

void WriteThrustCountPlotLine(OutputChannel& plot, ThrustCountLine kind, int count) {
  WritePlotLine(plot, Line().I(5, count), ThrustCountLabel(kind));
}

void WriteSectionTablePlotLines(OutputChannel& plot, const SectionStiffnessTables& t,
                                SectionTableFamily family, bool si, int s, int k, double thrust,
                                double nominalMoment) {
  const int n = t.tablePointCount(k, s);
  WritePlotLine(plot, Line().I(5, n).X(10).E(15, 7, thrust).E(15, 7, nominalMoment),
                Line4Label(family, si, s, k).view());
  for (int p = 1; p <= n; ++p) {
    WritePlotLine(plot,
                  Line()
                      .E(15, 7, t.tableMoment(p, k, s))
                      .E(15, 7, t.tableBendingStiffness(p, k, s))
                      .E(15, 7, t.tableCurvature(p, k, s)),
                  Line5Label(family, si, s, k, p).view());
  }
}

void WriteCurveFileContents(OutputChannel& file, std::span<const CurveFilePoint> points) {
  // One line per point, moment then curvature, with no count or header line, so an empty span
  // leaves the file empty.
  for (const CurveFilePoint& p : points) file.Put(Line().E(15, 8, p.moment).E(15, 8, p.curvature));
}

void WriteThrustSourceAndCount(OutputChannel& r, ThrustSource source, int sectionCount) {
  // The banner comes first, then one source sentence; a source outside the three enumerators gets
  // no sentence, but the blank lines and section count still follow.
  WriteSectionBanner(r, "Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness");
  switch (source) {
    case ThrustSource::Input:
      r.Put("Axial thrust force values were determined from input values");
      break;
    case ThrustSource::LrfdCombinations:
      r.Put("Axial thrust force values were determined from LRFD load combinations");
      break;
    case ThrustSource::PileHeadLoads:
      r.Put("Axial thrust force values were determined from pile-head loading conditions");
      break;
  }
  r.Blank();
  r.Put(Line().A("Number of Pile Sections Analyzed = ").I0(sectionCount));
  r.Blank();
}

void WriteSectionHeading(OutputChannel& report, int s) {
  report.Put(Line().A("Pile Section No. ").I0(s).A(":"));
  // A fixed 19 dashes, the length of "Pile Section No. 1:"; for a section number of more than one
  // digit the heading runs past the underline.
  report.Put(std::string(19, '-'));
}

void WriteSectionStartMessage(OutputChannel& messages, int s, bool eiOnly) {
  // Only the pile wording is followed by a blank line here; WriteSectionEndMessage adds its blank
  // for both wordings.
  if (eiOnly) {
    messages.Put(Line().A("Start computing nonlinear bending stiffness of EI only section ").I0(s));
  } else {
    messages.Put(
        Line().A("Starting computation of nonlinear bending stiffness for section ").I0(s));
    messages.Blank();
  }
}

void WriteSectionEndMessage(OutputChannel& messages, int s, bool eiOnly) {
  if (eiOnly) {
    messages.Put(
        Line().A("Completed computing nonlinear bending stiffness of EI only section ").I0(s));
  } else {
    messages.Put(
        Line().A("Completed computation of nonlinear bending stiffness for section ").I0(s));
  }
  messages.Blank();
}

void WriteDerivedTablesNote(OutputChannel& report, SectionTableFamily family, int s) {
  // Elastic and ElasticPlastic write one sentence and fall out of the switch to the two closing
  // blanks. InputCurve writes three lines and returns after a single blank. Nonlinear returns
  // without writing anything.
  switch (family) {
    case SectionTableFamily::Elastic:
      report.Put("Moment-curvature properties were derived from elastic section properties");
      break;
    case SectionTableFamily::ElasticPlastic:
      report.Put(
          "Moment-curvature properties were derived from elastic-plastic section properties");
      break;
    case SectionTableFamily::InputCurve:
      report.Put(Line()
                     .A("Moment-Curvature properties for Section ")
                     .I0(s)
                     .A(" were determined from input nonlinear "));
      report.Put(
          "M-EI properties. Bending stiffness values for computations will be determined by ");
      report.Put(
          "interpolation along and in between curves using curvature and axial thrust values. ");
      report.Blank();
      return;
    case SectionTableFamily::Nonlinear:
      return;
  }
  report.Blank();
  report.Blank();
}

void WriteElasticPlasticStartMessage(OutputChannel& messages, int s) {
  messages.Put(
      Line()
          .A("Start of computing elastic-plastic stiffness and moment capacity of Section ")
          .I0(s));
}

void WriteElasticPlasticNodeMessage(OutputChannel& messages, int node, double plasticMoment,
                                    double stiffness) {
  // Node number in I3, plastic moment in F15.1, then the stiffness, all on one message line per
  // node.
  messages.Put(Line()
                   .A("Node ")
                   .I(3, node)
                   .A("   Mom. Cap. = ")
                   .F(15, 1, plasticMoment)
                   .A("   EI = ")
                   .E(15, 6, stiffness));
}

void WriteElasticPlasticEndMessage(OutputChannel& messages, int s) {
  messages.Put(Line().A("Completed computing elastic-plastic stiffness of Section ").I0(s));
}

void WriteThrustsInValidRangeNote(OutputChannel& report) {
  // The blank comes before the note, separating it from whatever the report held before.
  report.Blank();
  report.Put(
      "The following computations were performed only for the axial thrust values in the valid "
      "range.");
}

void WriteThrustCountBlock(OutputChannel& report, ThrustCountLine kind, int count) {
  // Two blanks open the block for every kind. Only EIOnly gets the "Input Axial Thrust Forces:"
  // heading, whose 26-dash rule matches its length. Lrfd has its own wording, and every other
  // kind, including InputCurve, Elastic and ElasticPlastic, gets the pile-head wording.
  report.Blank();
  report.Blank();
  if (kind == ThrustCountLine::EIOnly) {
    report.Put("Input Axial Thrust Forces:");
    report.Put(std::string(26, '-'));
    report.Blank();
    report.Put(
        Line().A("Number of Axial Thrust Force Values Determined from Input Data = ").I0(count));
  } else if (kind == ThrustCountLine::Lrfd) {
    report.Put(
        Line()
            .A("Number of Axial Thrust Force Values Determined from LRFD Pile-head Loadings = ")
            .I0(count));
  } else {
    report.Put(Line()
                   .A("Number of Axial Thrust Force Values Determined from Pile-head Loadings = ")
                   .I0(count));
  }
  report.Blank();
}

}  // namespace quorv
