// The slice table of a cross-section: 100 strips normal to the direction of bending, each a fibre
// at its mid-depth, with the area of every component (concrete, bars or strands, casing or pipe,
// core steel, core concrete) that falls in it.
#pragma once

#include <array>

#include "base/table.h"
#include "section/section.h"

namespace quorv {

constexpr int kSliceCount = 100;

struct SliceTable {
  int sliceCount = kSliceCount;
  double sectionDepthH = 0.0;                       // [length]
  double sliceThickness = 0.0;                      // [length]
  std::array<double, kSliceCount + 1> sliceTopY{};  // boundaries 0 (top) .. 100 (bottom)
  Table1<double, kSliceCount> sliceCentreDepth;     // below the top
  Table1<double, kSliceCount> concreteSliceArea;    // net concrete outside any core
  Table1<double, kSliceCount> barSliceArea;         // bars or strands
  Table1<double, kSliceCount> casingSliceArea;      // casing or pipe
  Table1<double, kSliceCount> coreSteelSliceArea;
  Table1<double, kSliceCount> coreConcreteSliceArea;  // filled cores only
};

// Builds boundaries, centre depths and every area array for a prepared section.
SliceTable BuildSliceTable(const SectionGeometry& g);

// The slice i with sliceTopY[i] < y <= sliceTopY[i-1]. A y at or below the bottom boundary
// gives slice 100; a y above the top gives slice 1, so that a bar reaching past the top fibre
// keeps its whole area in the section.
int FindSliceY(const SliceTable& t, double y);

// Area of the part of a circle of diameter D lying above a line at depth h below its top:
// (D^2/8)(2 theta - sin 2 theta), theta = arccos(1 - 2h/D); 0 for h <= 0, pi D^2/4 for h >= D.
double CircularSegmentArea(double D, double h);

// Area of the part of the closed polygon (x, y, n vertices, 0-based arrays) lying at or below
// the line y = y0 (Sutherland-Hodgman clip against one half-plane, then the shoelace sum).
double PolygonAreaBelow(const double* x, const double* y, int n, double y0);

}  // namespace quorv
