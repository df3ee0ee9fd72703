// Pile-head deflection against embedment length: trial lengths, the embedment test and the
// series of trials.
#include "analyses/length_study.h"

#include <cassert>

namespace quorv {
namespace {

// Relative size of a difference between two lengths formed from L0 that is rounding only.
constexpr double kLengthRoundingFraction = 1e-9;
// The trials step down by L0 / kLengthStudyTrials; the shortest keeps this share of L0.
constexpr double kTrialStepParts = kLengthStudyTrials;

}  // namespace

double TrialPileLength(double L0, int c) {
  assert(c >= 1 && c <= kLengthStudyTrials && "length-study trial");
  return (kLengthStudyTrials + 1 - c) * L0 / kTrialStepParts;
}

bool TrialKeepsEmbedment(double groundSurfaceDepth, double L0, double trialLength) {
  const double shortest = groundSurfaceDepth + L0 / kTrialStepParts;
  return shortest - trialLength <= kLengthRoundingFraction * L0;
}

LengthStudyResult RunLengthStudy(const LengthStudyCase& studied, PileLengthRunner& runner) {
  LengthStudyResult result;
  result.studied = studied;
  const double L0 = studied.pileLength;
  for (int c = 1; c <= kLengthStudyTrials; ++c) {
    const double length = TrialPileLength(L0, c);
    // The trials shorten monotonically: once one is too short, so are the rest.
    if (!TrialKeepsEmbedment(studied.groundSurfaceDepth, L0, length)) break;
    ++result.trialsSolved;
    const WorkCaseResult r = runner.Solve(c, length);
    if (r.end != WorkCaseEnd::Converged) {
      result.failedTrial = c;
      result.failedLength = length;
      break;
    }
    LengthTrialPoint& point = result.points(++result.pointCount);
    point.trial = c;
    point.pileLength = length;
    point.topDeflection = r.topDeflection;
    point.maxMoment = r.maxMoment;
    point.maxShear = r.maxShear;
  }
  return result;
}

}  // namespace quorv
