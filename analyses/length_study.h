// Pile-head deflection against embedment length: the pile of a load case cut to 100 %, 95 %, ...
// 5 % of its length, each trial a full nonlinear solution under the case's own head conditions,
// loads and soil, to show the embedment below which the head response grows rapidly.
#pragma once

#include "analyses/analyses.h"
#include "base/table.h"
#include "solver/solver.h"

namespace quorv {

constexpr int kLengthStudyTrials = 20;

// Trial c (1 .. 20): L_c = (21 - c) L0 / 20. Formed as a whole multiple of L0 / 20, so that the
// 5 % trial is L0 / 20 exactly; 1 - 0.05 (c - 1) leaves 0.04999999999999993 at c = 20.
double TrialPileLength(double L0, int c);

// The pile must keep at least 5 % of its length below the ground surface:
// groundSurfaceDepth + L0 / 20 <= L_c. Both sides are sums and products of the same input, so a
// difference within 1e-9 L0 is rounding and counts as equal (the 5 % trial of a pile whose head
// is at the ground is kept).
bool TrialKeepsEmbedment(double groundSurfaceDepth, double L0, double trialLength);

// What the study reports of a converged trial.
struct LengthTrialPoint {
  int trial = 0;
  double pileLength = 0.0;     // [length]
  double topDeflection = 0.0;  // [length]
  double maxMoment = 0.0;      // signed moment of largest magnitude [force·length]
  double maxShear = 0.0;       // signed shear of largest magnitude [force]
};

// The load case the study is made for, as its report shows it.
struct LengthStudyCase {
  int loadCase = 0;
  PileHeadCondition head;
  double axialThrust = 0.0;         // [force]
  double pileLength = 0.0;          // L0 [length]
  double groundSurfaceDepth = 0.0;  // [length]
};

struct LengthStudyResult {
  LengthStudyCase studied;
  int trialsSolved = 0;       // trials that keep their embedment and were handed to the runner
  int failedTrial = 0;        // the trial that did not converge and ended the study (0: none)
  double failedLength = 0.0;  // its pile length [length]
  int pointCount = 0;         // the converged trials, longest first
  Table1<LengthTrialPoint, kLengthStudyTrials> points;
};

// Solves the load case on the pile cut to a trial length; writes nothing of a converged trial
// and reports nothing of a failed one.
class PileLengthRunner {
 public:
  virtual ~PileLengthRunner() = default;
  virtual WorkCaseResult Solve(int trial, double pileLength) = 0;
};

// Runs the trials in order, longest first, down to the shortest that keeps its embedment. The
// first trial that does not converge gives no point and ends the study. Under the same head
// loads a shorter pile cannot carry more than a longer one (the soil below the new tip only adds
// resistance: any state that balances the loads on the shorter pile balances them on the longer
// one with nothing below), so once a trial is overloaded every shorter one is too, and the
// solution can still settle on states of such piles that only the axial thrust's P-delta moment
// balances, with the head moving against the load. Those would read as an embedment that works.
LengthStudyResult RunLengthStudy(const LengthStudyCase& studied, PileLengthRunner& runner);

}  // namespace quorv
