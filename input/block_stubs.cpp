// Readers of the blocks not yet implemented: they consume only their keyword line, so their
// data lines reach the dispatcher and are reported as unrecognised.
#include "input/input.h"

namespace quorv {

bool ReadSectionsBlock(RunContext&, InputCursor&) { return true; }
bool ReadAxialThrustLoadsBlock(RunContext&, InputCursor&) { return true; }
bool ReadSoilLayersBlock(RunContext&, InputCursor&) { return true; }
bool ReadTipShearBlock(RunContext&, InputCursor&) { return true; }
bool ReadBatterAndSlopeBlock(RunContext&, InputCursor&) { return true; }
bool ReadGroupEffectBlock(RunContext&, InputCursor&) { return true; }
bool ReadLrfdLoadsBlock(RunContext&, InputCursor&) { return true; }
bool ReadLrfdFactorsBlock(RunContext&, InputCursor&) { return true; }
bool ReadLoadingBlock(RunContext&, InputCursor&) { return true; }
bool ReadSoilMovementsBlock(RunContext&, InputCursor&) { return true; }
bool ReadPrintedPyDepthsBlock(RunContext&, InputCursor&) { return true; }
bool ReadFoundationStiffnessBlock(RunContext&, InputCursor&) { return true; }
bool ReadPushoverBlock(RunContext&, InputCursor&) { return true; }
bool ReadBucklingBlock(RunContext&, InputCursor&) { return true; }
void BuildAxialThrustSet(RunContext&) {}

}  // namespace quorv
