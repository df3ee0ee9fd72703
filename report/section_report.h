// Report blocks of the section analysis: dimensions and properties by kind, axial structural
// capacities, bar and strand tables, concrete and prestress properties, the thrust list, the
// moment-curvature tables in their wide and narrow forms and the moment-capacity summary.
#pragma once

#include <span>

#include "input/problem_state.h"
#include "base/format.h"
#include "section/moment_curvature.h"

namespace quorv {

// What the dimension block of one section shows: the section as input, its prepared geometry
// and gross properties, and the axial capacities of the reinforced and pipe kinds.
struct SectionBlockView {
  const PileSection& input;         // as stored (lengths in in or m)
  const PreparedSection& prepared;  // stresses in ksi or kPa
  const SectionAnalysis& analysis;  // concrete law, prestress state, capacities
  const SectionPrintedQuantities& printed;
  bool si = false;
};

// "Dimensions and Properties" block of the section's kind, with the axial capacities (kinds 0
// to 4), the bar table (kinds 0 to 3) or the strand details (kinds 5 to 10).
void WriteSectionDimensions(OutputChannel& out, const SectionBlockView& v);
// "Computation of Loss of Prestress:" and the PCI estimates of the structural capacities.
void WritePrestressBlock(OutputChannel& out, const SectionAnalysis& a, bool si);
// "Concrete Properties:" of a concrete section.
void WriteConcreteProperties(OutputChannel& out, const SectionAnalysis& a,
                             const SectionPrintedQuantities& printed, bool si);

// The thrust table: "   Number     Axial Thrust Force" and one row per thrust.
void WriteThrustTable(OutputChannel& out, std::span<const double> thrusts, bool si);
// The definitions of the run messages; the pipe has its own short form.
void WriteRunMessageDefinitions(OutputChannel& out, bool steelPipe);

// Column header of the curve table for thrust P, and its rows.
void WriteCurveTableHeader(OutputChannel& out, SectionShape shape, bool narrow, bool si,
                           double thrust);
void WriteCurveTableRows(OutputChannel& out, const MomentCurvatureCurve& curve, SectionShape shape,
                         bool narrow);
// The note that a curve used every point (warning -305), for thrust number k.
void WriteTooManyPointsNote(OutputChannel& out, int k);

// "Summary of Results for Nominal (Unfactored) Moment Capacity for Section " s, with the
// factored table of concrete sections.
void WriteMomentCapacitySummary(OutputChannel& out, int s,
                                std::span<const MomentCurvatureCurve> curves, bool steelPipe,
                                bool si);

}  // namespace quorv
