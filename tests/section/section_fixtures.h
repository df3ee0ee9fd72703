// Sections shared by the section tests and benchmarks: a few typical piles, described in inches
// and ksi and stored as the data model holds them (stresses in psi, forces in lb).
#pragma once

#include "input/bar_layout.h"
#include "section/section.h"

namespace quorv::testing {

constexpr double kPsiPerKsi = 1000.0;  // also lb per kip

// Drilled shaft of diameter D with n bars of area A and diameter d on a circle, cover c. The
// bars are laid out by the section.
inline PileSection DrilledShaft(double D, int n, double d, double A, double c = 3.0) {
  PileSection in;
  in.sectionKind = static_cast<int>(SectionKind::DrilledShaft);
  in.sectionDiameter = D;
  in.concreteStrength = 4.0 * kPsiPerKsi;
  in.aggregateSize = 0.75;
  in.rebarYieldStress = 60.0 * kPsiPerKsi;
  in.rebarModulus = 29000.0 * kPsiPerKsi;
  in.rebarInCircle = true;
  in.bundleCount = n;
  in.barsPerBundle = 1;
  in.barCount = n;
  in.barDiameter = d;
  in.barArea = A;
  in.coverThickness = c;
  return in;
}

// Steel pipe of diameter D and wall t; yield stress and modulus in ksi.
inline PileSection SteelPipe(double D, double t, double Fy = 36.0, double E = 29000.0) {
  PileSection in;
  in.sectionKind = static_cast<int>(SectionKind::SteelPipe);
  in.sectionDiameter = D;
  in.steelWallThickness = t;
  in.steelYieldStress = Fy * kPsiPerKsi;
  in.steelModulus = E * kPsiPerKsi;
  return in;
}

// Rectangle of depth h and width b with bars given one by one at (x, y).
inline PileSection RectangleWithBars(double h, double b) {
  PileSection in;
  in.sectionKind = static_cast<int>(SectionKind::RectangularConcrete);
  in.sectionDiameter = h;
  in.sectionWidth = b;
  in.concreteStrength = 4.0 * kPsiPerKsi;
  in.rebarYieldStress = 60.0 * kPsiPerKsi;
  in.rebarModulus = 29000.0 * kPsiPerKsi;
  in.rebarInCircle = false;
  return in;
}

inline void AddBar(PileSection& in, double d, double A, double x, double y) {
  ++in.barCount;
  in.barDiameters(in.barCount) = d;
  in.barAreas(in.barCount) = A;
  in.barX(in.barCount) = x;
  in.barY(in.barCount) = y;
}

// Square prestressed pile of width w, 0.5 in PCI 270 strands (size 3) along the faces, placed by
// the section.
inline PileSection SquarePrestressed(double w, int strands, double chamfer = 0.0,
                                     int pattern = kStrandPatternFromCorner) {
  PileSection in;
  in.sectionKind = static_cast<int>(SectionKind::SquarePrestressed);
  in.sectionDiameter = w;
  in.cornerChamfer = chamfer;
  in.concreteStrength = 6.0 * kPsiPerKsi;
  in.aggregateSize = 0.75;
  in.strandsAutoPositioned = true;
  in.strandType = 1;
  in.strandSize = 3;
  in.strandCount = strands;
  in.initialPrestressForce = strands * 0.153 * 0.7 * 270.0 * kPsiPerKsi;  // 0.7 fpu jacking
  in.prestressLossFraction = 0.2;
  in.strandCover = 3.0;
  in.strandPattern = pattern;
  return in;
}

}  // namespace quorv::testing
