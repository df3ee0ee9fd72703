// The pile-section kinds in one table: for every kind of the data model the shape it is sliced
// as, the materials and parts it has, and the rules its capacities and stiffness follow. Code
// that tells kinds apart reads a row here instead of switching on the kind.
#pragma once

#include <span>
#include <vector>

#include "base/units.h"
#include "input/problem_state.h"

namespace quorv {

// Shapes of the analysis geometry of a cross-section.
enum class SectionShape : int {
  None = 0,
  RectangularSolid,
  RectangularWithVoid,
  RoundSolid,
  RoundWithVoid,
  RoundWithCasing,
  RoundWithCasingAndCore,
  SteelPipe,
  PolygonSolid,
  PolygonWithVoid,
};
const char* ToString(SectionShape shape);

// How the polygon outline of a shape is built.
enum class OutlineRule : int { None, ChamferedSquare, Octagon };

// Which formulas give the axial structural capacities (squash, cracking and tension loads).
enum class AxialCapacityRule : int { None, Rectangle, Shaft, CasedShaft, CasedShaftWithCore, Pipe };

// Which closed form gives the gross stiffness of the section before its tables exist.
enum class GrossStiffnessRule : int { Round, Rectangle, Square, Octagon, CasedShaft, UserCurve };

// Where the bending-stiffness tables of the kind come from.
enum class BendingTables : int {
  MomentCurvature,  // computed from the cross-section at every thrust
  Elastic,          // EI = E I at every curvature
  ElasticPlastic,   // elastic up to the plastic moment, then flat
  UserCurve,        // the user's moment-EI curves
};

class SectionStiffnessTables;

// Fills the bending-stiffness tables of section s of a kind whose bending is given rather than
// computed from a cross-section, at the run's thrusts (kips or kN); returns the thrusts at which
// the tables stand.
using GivenBendingTablesFn = std::vector<double> (*)(const PileSection& ps,
                                                     std::span<const double> runThrusts, int s,
                                                     UnitSystem units,
                                                     SectionStiffnessTables* tables);

// Rows name what a kind has; a part or rule left out is absent (false, None, 0).
struct SectionKindRow {
  SectionKind kind;
  const char* name;                                  // for tests and traces
  SectionShape shape = SectionShape::None;           // as sliced; None: nothing to slice
  SectionShape chamferedShape = SectionShape::None;  // the shape when the corners are chamfered
  OutlineRule outline = OutlineRule::None;
  bool separateWidth = false;      // a width of its own; other shapes are as wide as deep
  bool concrete = false;           // concrete in the cross-section
  bool bars = false;               // reinforcing bars
  bool roundBars = false;          // bars that may be laid out on a circle (spacing checks)
  bool strands = false;            // prestressing strands
  bool casing = false;             // a steel casing, or the pipe itself
  bool core = false;               // a steel core inside the casing
  bool pipe = false;               // the bare steel pipe
  bool hollow = false;             // a void inside the section
  bool elasticBending = false;     // bending taken from elastic (or elastic-plastic) properties
  AxialCapacityRule axialCapacity = AxialCapacityRule::None;
  GrossStiffnessRule grossStiffness;
  BendingTables tables;
  GivenBendingTablesFn givenTables = nullptr;  // kinds whose bending is given; else computed
  double mnPciFactor = 0.0;  // k of the PCI estimate Mn = k h As fpu (prestressed kinds)
};

// The row of a kind code; a row with nothing to analyse for a code outside the table (the reader
// refuses such codes before any computation).
const SectionKindRow& KindRow(int kind);
inline const SectionKindRow& KindRow(SectionKind kind) { return KindRow(static_cast<int>(kind)); }
inline bool IsKind(int code, SectionKind kind) { return code == static_cast<int>(kind); }

}  // namespace quorv
