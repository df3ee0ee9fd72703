// Gross elastic stiffness of the sections whose profile points carry none: the closed forms of
// the gross outline against textbook values.
#include <cmath>

#include "gtest/gtest.h"
#include "section/section.h"

namespace quorv {
namespace {

constexpr double kPiDigits = 3.14159265358979323846;

PileSection Section(SectionKind kind, double diameter, double fc) {
  PileSection s;
  s.sectionKind = static_cast<int>(kind);
  s.sectionDiameter = diameter;
  s.concreteStrength = fc;
  return s;
}

// Each case runs through the same four checks, all with relative tolerances, so large and small
// sections are held to the same number of digits.
TEST(GrossSectionStiffness, ClosedFormsOfTheOutline) {
  // f'c = 4000 psi: Ec = 57000 sqrt(4000) = 3,604,996.5 psi (ACI 318).
  const double Ec = 57000.0 * std::sqrt(4000.0);
  const double d = 36.0;
  struct Case {
    const char* name;
    PileSection section;
    double inertia;  // [in^4]
    double area;     // [in^2]
  };
  // The diameter argument serves as the depth h and the width as b, so I = 18 × 30³ / 12 = 40,500
  // in^4 and the area is 540 in^2.
  PileSection rectangle = Section(SectionKind::RectangularConcrete, 30.0, 4000.0);
  rectangle.sectionWidth = 18.0;
  PileSection hollow = Section(SectionKind::RoundPrestressedWithVoid, d, 4000.0);
  hollow.voidDiameter = 20.0;
  PileSection square = Section(SectionKind::SquarePrestressed, 24.0, 4000.0);
  const Case cases[] = {
      {"solid circle: pi d^4 / 64", Section(SectionKind::DrilledShaft, d, 4000.0),
       kPiDigits * d * d * d * d / 64.0, kPiDigits * d * d / 4.0},
      {"rectangle: b h^3 / 12", rectangle, 18.0 * 30.0 * 30.0 * 30.0 / 12.0, 18.0 * 30.0},
      {"ring: pi (D^4 - d^4) / 64", hollow, kPiDigits * (std::pow(d, 4) - std::pow(20.0, 4)) / 64.0,
       kPiDigits * (d * d - 20.0 * 20.0) / 4.0},
      {"square: a^4 / 12", square, std::pow(24.0, 4) / 12.0, 24.0 * 24.0},
  };
  for (const Case& c : cases) {
    const GrossStiffness g = GrossSectionStiffness(c.section, kUnitsUsCustomary);
    EXPECT_NEAR(g.inertia, c.inertia, 1e-9 * c.inertia) << c.name;
    EXPECT_NEAR(g.area, c.area, 1e-12 * c.area) << c.name;
    // Every case uses f'c = 4000 psi, so each kind must come back with the same plain-concrete Ec
    // whatever its outline.
    EXPECT_NEAR(g.modulus, Ec, 1e-9 * Ec) << c.name;
    EXPECT_NEAR(g.modulus * g.inertia, Ec * c.inertia, 1e-9 * Ec * c.inertia) << c.name;
  }
}

TEST(GrossSectionStiffness, SiConcreteModulusIsTheUsOneInKilopascals) {
  // 4000 psi = 27,579.03 kPa; Ec = 3,604,996.5 psi = 24,855,578 kPa.
  const double kpaPerPsi = 6.894757293168361;
  // The strength goes in as kPa and the modulus comes back in kPa, equal to the psi formula scaled
  // by the same factor.
  EXPECT_NEAR(GrossConcreteModulus(4000.0 * kpaPerPsi, kUnitsSi),
              57000.0 * std::sqrt(4000.0) * kpaPerPsi, 1e-6);
  // Zero strength gives zero modulus, since the square root of zero is zero.
  EXPECT_EQ(GrossConcreteModulus(0.0, kUnitsSi), 0.0);
}

TEST(GrossSectionStiffness, CasedShaftAddsTheCasingAtTheSteelModulus) {
  // 36 in shaft in a 0.5 in casing: EI = Es (I(36) - I(35)) + Ec I(35), stated on I(36).
  PileSection s = Section(SectionKind::ShaftWithCasing, 36.0, 4000.0);
  s.steelWallThickness = 0.5;
  s.steelModulus = 29.0e6;
  // A 0.5 in wall on a 36 in outline leaves a 35 in concrete core, hence I(36) − I(35) for the
  // steel ring.
  const auto I = [](double dia) { return kPiDigits * std::pow(dia, 4) / 64.0; };
  const double EI = 29.0e6 * (I(36.0) - I(35.0)) + 57000.0 * std::sqrt(4000.0) * I(35.0);
  const GrossStiffness g = GrossSectionStiffness(s, kUnitsUsCustomary);
  // The inertia stays that of the full outline, so the steel enters only through the modulus, an
  // effective value EI / I(36).
  EXPECT_NEAR(g.inertia, I(36.0), 1e-9 * I(36.0));
  EXPECT_NEAR(g.modulus * g.inertia, EI, 1e-9 * EI);
}

}  // namespace
}  // namespace quorv
