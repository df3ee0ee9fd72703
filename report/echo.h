// The echo of the input data: the problem written back in readable form, in the units of the
// input file (it runs before the conversion of US customary input), one writer per report section.
#pragma once

#include "base/format.h"
#include "base/units.h"
#include "input/problem_state.h"

namespace quorv {

namespace description {
enum class Quantity;
}

// What every echo writer reads: the report, the problem as read and the run's unit labels.
struct EchoView {
  OutputChannel& report;
  const ProblemState& problem;
  const UnitLabels& units;
};

// "Pile Structural Properties and Geometry": the pile, its diameter profile and every section.
void WritePileStructuralProperties(const EchoView& v);

// The control records of the special analyses (written only when each is asked for).
void WriteKMatrixControlData(const EchoView& v);
void WritePushoverControlData(const EchoView& v);
void WriteBucklingControlData(const EchoView& v);

void WriteGroundSlopeAndBatterAngles(const EchoView& v);
void WritePyModificationFactors(const EchoView& v);
// Soil movement profiles: one for all load cases or one per load case (none when not used).
void WriteLateralSoilMovements(const EchoView& v);
// "Cyclic Loading Type" or "Static Loading Type".
void WriteLoadingType(const EchoView& v);
// Distributed lateral loads (only when load cases exist and distributed loads are used).
void WriteDistributedLateralLoading(const EchoView& v);
// "Pile-head Loading and Pile-head Fixity Conditions" (wide or narrow form).
void WritePileHeadLoading(const EchoView& v);
void WriteTipShearCurve(const EchoView& v);
void WritePyOutputDepths(const EchoView& v);

// Soil and rock layering: the opening lines, then each layer in turn.
void WriteSoilLayeringStart(const EchoView& v);
// Layer k: its description, depths, properties and the notes that precede the liquefied-sand
// depth warning.
void WriteSoilLayer(const EchoView& v, int k);
// The notes of a hybrid liquefied sand layer, after its depth warning.
void WriteHybridLiquefiedSandNotes(const EchoView& v, int k);
// The depth of the lowest layer below the pile tip, after the last layer.
void WriteSoilLayeringEnd(const EchoView& v);
// "Summary of Input Soil Properties".
void WriteSummaryOfInputSoilProperties(const EchoView& v);

// The unit the soil echo prints after a value of a soil property of that quantity; empty for a
// count, a ratio or a factor. `known` is false for a quantity the soil echo has no unit for.
std::string SoilEchoUnit(description::Quantity q, const UnitLabels& units, int iunits,
                         bool* known = nullptr);

}  // namespace quorv
