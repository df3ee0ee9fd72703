// The problem data: everything the input file gives, held in one record that the readers fill and
// every other subsystem reads. Tables are 1-based with fixed capacities.
#pragma once

#include <string>

#include "engine/table.h"

namespace quorv {

// ---- Named codes and capacities -------------------------------------------------------------

enum class UnitSystem : int { None = 0, UsCustomary = 1, Si = 2, Generic = 3 };
constexpr int kUnitsUsCustomary = 1;
constexpr int kUnitsSi = 2;
constexpr int kUnitsGeneric = 3;

constexpr int kAnalysisEIOnly = 2;  // nonlinear bending properties only
constexpr int kAnalysisPile = 3;    // pile analysis with nonlinear bending

constexpr int kInteractionAashto = 1;
constexpr int kInteractionAci318 = 2;
constexpr int kInteractionEurocode2 = 3;

constexpr int kMaxSections = 20;
constexpr int kMaxDiameterPoints = 40;
constexpr int kMaxLayers = 40;
constexpr int kMaxTipShearPoints = 50;
constexpr int kMaxPyModifierPoints = 80;
constexpr int kMaxPyOutputDepths = 100;
constexpr int kMaxLoadCases = 100;
constexpr int kMaxDistLoadPoints = 50;
constexpr int kMaxSoilMovementPoints = 100;
constexpr int kMaxLrfdLoads = 100;
constexpr int kMaxLrfdCombinations = 100;
constexpr int kMaxSpecialPoints = 101;
constexpr int kMaxAxialThrusts = 100;

constexpr int kMinPileIncrements = 40;
constexpr int kMaxPileIncrements = 500;
constexpr int kMaxNodes = kMaxPileIncrements + 1;
constexpr int kMinIterationsLimit = 30;
constexpr int kMaxIterationsLimit = 1000;

constexpr int kTitleLines = 5;

// ---- Records --------------------------------------------------------------------------------

struct ProblemTitle {
  Table1<std::string, kTitleLines> lines;  // stored as read, leading blanks included
};

// Analysis options, as set by the OPTIONS block. Flags hold true or false.
struct ProgramOptions {
  int IUNITS = 0;  // 0 none given, 1 US customary, 2 SI (3 generic: no keyword selects it)
  bool UseLRFD = false;
  int i_Analysis_Type = 0;  // 2 EI only, 3 pile analysis, 0 not given (elastic bending only)
  bool CyclicLoading = false;
  double NumberOfCycles = 0.0;
  bool UsePYModifiers = false;
  bool UseTipShear = false;
  bool DistLoadForOneCase = false;
  bool DistLoadForAllCases = false;
  bool SoilMoveForOneCase = false;
  bool SoilMoveForAllCases = false;
  bool ib_ComputeKmatrix = false;
  bool ComputePushover = false;
  bool ComputePileBuckling = false;
  int NumberPileIncrements = 0;
  int IterationsLimit = 0;
  double MaxDeflectionLimit = 0.0;    // [length]
  double ConvergenceTolerance = 0.0;  // [length]
  bool PrintPYCurves = false;
  bool PrintSummaryOnly = false;
  bool PrintFullReport = false;
  int PrintingIncrement = 0;
  bool PrintNarrowReport = false;
  bool ComputeShearCapacity = false;
  bool ComputeInteraction = false;
  int InteractionMethod = 0;  // 1 AASHTO, 2 ACI318, 3 Eurocode2
};

// Everything the input file gives. The block readers add their records here.
struct ProblemState {
  ProblemTitle title;
  ProgramOptions options;

  // Switches that OPTIONS sets alongside its flags and that the control blocks refine.
  int pyOutputSwitch = 0;        // 1: print p-y curves at the specified depths
  int pyModifierInUseCount = 0;  // 1 while UsePYModifiers YES, until the table is read

  int pyOutputDepthCount = 0;
  bool axialThrustsFromInput = false;  // the AXIAL THRUST LOADS block gave the thrusts
  int sectionCount = 0;
  int layerCount = 0;
  int loadCaseCount = 0;
  int lrfdCombinationCount = 0;
};

}  // namespace quorv
