// Plot-file lines and moment-curvature files of the section analysis, and the headings and
// progress lines that frame each section's block.
#pragma once

#include <span>

#include "base/format.h"
#include "section/stiffness_tables.h"

namespace quorv {

// Which family of plot labels a section's tables carry.
enum class SectionTableFamily { Nonlinear, InputCurve, Elastic, ElasticPlastic };

// The kind of run whose thrust count a plot Line 3 gives.
enum class ThrustCountLine { Conventional, InputCurve, Lrfd, EIOnly, Elastic, ElasticPlastic };

// Plot Line 3 of the given kind: the number of thrust levels.
void WriteThrustCountPlotLine(OutputChannel& plot, ThrustCountLine kind, int count);

// Line 4x and its Line 5x group for the stored curve of section s at thrust level k; thrust and
// nominal moment in the tables' units (kips or kN, in-kips or kN-m).
void WriteSectionTablePlotLines(OutputChannel& plot, const SectionStiffnessTables& tables,
                                SectionTableFamily family, bool si, int s, int k, double thrust,
                                double nominalMoment);

// One moment-curvature file: a line of moment and curvature per point.
void WriteCurveFileContents(OutputChannel& file, std::span<const CurveFilePoint> points);

// Where the thrust levels of the run come from.
enum class ThrustSource { Input, LrfdCombinations, PileHeadLoads };

// The banner of the section computations, the source of the thrusts and the section count.
void WriteThrustSourceAndCount(OutputChannel& report, ThrustSource source, int sectionCount);
// "Pile Section No. s:" and its underline.
void WriteSectionHeading(OutputChannel& report, int s);
// The runtime messages that open and close the analysis of section s, in the EI-only wording
// or that of a pile analysis.
void WriteSectionStartMessage(OutputChannel& messages, int s, bool eiOnly);
void WriteSectionEndMessage(OutputChannel& messages, int s, bool eiOnly);

// The note that closes the block of a section whose tables come from its elastic or
// elastic-plastic properties (family Elastic or ElasticPlastic), or, for a user curve, the
// note on section s's input M-EI curves.
void WriteDerivedTablesNote(OutputChannel& report, SectionTableFamily family, int s);

// The runtime messages of an elastic-plastic section: the opening line, one line per node with
// its plastic moment and elastic stiffness, and the closing line.
void WriteElasticPlasticStartMessage(OutputChannel& messages, int s);
void WriteElasticPlasticNodeMessage(OutputChannel& messages, int node, double plasticMoment,
                                    double stiffness);
void WriteElasticPlasticEndMessage(OutputChannel& messages, int s);

// The note that the thrusts outside the valid range were dropped (EI-only runs).
void WriteThrustsInValidRangeNote(OutputChannel& report);
// The count of the thrust levels the section is analysed at, in the wording of the kind of run
// (EIOnly, Lrfd or Conventional).
void WriteThrustCountBlock(OutputChannel& report, ThrustCountLine kind, int count);

}  // namespace quorv
