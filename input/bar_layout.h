// The bars and strands a section's input lays out by rule rather than one by one: the strand and
// high-strength bar catalogue, the circle a bar cage or a ring of strands is laid on, and the
// checks that such a layout can be made. The positions themselves are computed where the section
// is prepared for analysis; the reader makes the checks as it reads, so that a fault stops the
// reading at the section that has it.
#pragma once

#include "input/problem_state.h"

namespace quorv {

// ---- Strand catalogue -------------------------------------------------------------------------

// One size of a strand or high-strength bar grade, as tabulated (inches, psi).
struct StrandSize {
  double diameter;  // [in]
  double area;      // [in^2]
  double fpu;       // [lb/in^2] ultimate stress (by size for the deformed bars)
};
// Size `size` (0-based) of grade `type` (0 to 5), or nullptr when the catalogue has no such entry.
const StrandSize* FindStrand(int type, int size);

// The patterns of auto-positioned strands. On a circle they follow the rule of bars on a circle;
// along the faces they are spaced equally on the outline moved inwards by the cover and half a
// strand, from the right-hand end of the bottom face, counter-clockwise.
constexpr int kStrandPatternCircle = 0;
constexpr int kStrandPatternFromCorner = 1;      // the first strand on that corner
constexpr int kStrandPatternBetweenCorners = 2;  // the first strand half a spacing along

// ---- Circles of bars or strands ---------------------------------------------------------------

// A cage of bundles of bars, or a ring of strands (bundles of one), laid on a circle.
struct BarCircle {
  double circleDiameter = 0.0;  // [length] pile diameter, or the inside diameter of a casing
  double barDiameter = 0.0;     // [length]
  double cover = 0.0;           // [length] clear cover over the bars
  int bundleCount = 0;
  int barsPerBundle = 0;
};

// The circle of a section's bars in a circle: the pile, the inside of a casing, or the smaller
// side of a rectangle (so that no bar falls outside the concrete).
BarCircle BarCircleOf(const PileSection& s);
// The circle of a section's auto-positioned strands of diameter `strandDiameter` on a circle.
BarCircle StrandCircleOf(const PileSection& s, double strandDiameter);
// Whether a section's auto-positioned strands follow its faces rather than a circle: patterns 1
// and 2 on the square and octagonal kinds.
bool StrandsAlongSides(const PileSection& s);

// The bar diameter the circle is laid out with: one beyond 100 (in the length unit) is taken as a
// slip of the input and counts as 0.
double LaidBarDiameter(const BarCircle& c);
// The radius of the circle through the bar centres, (D - d)/2 - cover.
double BarCircleRadius(const BarCircle& c);

// The first fault of a circle, in the order the checks are made: Runtime Errors No. 39 to 43,
// then kErrTableCapacity (more than kMaxBars bars in all), then No. 44; 0 when it can be laid out.
int FirstCircleFault(const BarCircle& c);

// ---- Strands along the faces of square and octagonal sections ---------------------------------

// The width across flats of the outline the strand centres lie on: the section's width less
// cover and half a strand on either side.
double StrandLineWidth(double sectionWidth, double cover, double strandDiameter);
// The first fault of strands along the faces: Runtime Error No. 41 (cover) or No. 44 (no line
// left inside the cover); 0 when they can be laid out.
int FirstSidesFault(double sectionWidth, double cover, double strandDiameter);

}  // namespace quorv
