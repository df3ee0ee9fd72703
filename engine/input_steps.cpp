// The input checks that need the p-y framework's soil-type table.
#include "engine/input_steps.h"

#include <string>

#include "engine/messages.h"
#include "input/input.h"
#include "pycurves/pycurves.h"

namespace quorv {
namespace {

// Each layer's soil type must have a p-y criterion in this version; a layer without one would
// keep its nodes' starting soil moduli and the case would end as if the layer were not there.
// The soil-type table says which types have one.
bool CheckSoilTypesHaveCriteria(RunContext& run) {
  const ProblemState& p = run.problem;
  for (int n = 1; n <= p.layerCount; ++n) {
    const SoilTypeRow* row = FindSoilType(p.soilLayers(n).soilType);
    if (row == nullptr || !CriterionMissing(*row)) continue;
    return ReportInputError(
        run, kErrNoPyCriterion,
        {"Problem:  Soil layer " + std::to_string(n) + " is of soil type " +
             std::to_string(row->code) + ", " + std::string(row->label) + " (" +
             std::string(row->longName) + "),",
         "          for which this version of Quorv has no p-y criterion.",
         "Solution: Describe the layer with a soil type this version computes, for example",
         "          user-input p-y curves (17) or an elastic subgrade (16) for the layer."});
  }
  return true;
}

}  // namespace

bool CheckInputForAnalysis(RunContext& run) {
  if (!CheckAnalysisInput(run)) return false;
  return !AnalysisSolvesLoadCases(run.problem) || CheckSoilTypesHaveCriteria(run);
}

}  // namespace quorv
