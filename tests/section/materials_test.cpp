// Material laws at their edges: concrete constants for f'c = 4 ksi, the ends of the concrete
// curve, core concrete, strand laws and bars, against hand-computed values.
#include "section/materials.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "section/section.h"

namespace quorv {
namespace {

TEST(SectionConcreteLaw, ConstantsForFourKsi) {
  const ConcreteLaw c = MakeConcreteLaw(4.0, true, UnitSystem::UsCustomary);
  // Ec = 57000 sqrt(4000) psi; eps0 = 1.7 f'c / Ec; fr = -7.5 sqrt(4000) psi.
  EXPECT_NEAR(c.Ec, 3604.997, 5e-4);
  EXPECT_NEAR(c.eps0, 0.0018863, 5e-8);
  EXPECT_NEAR(c.fr, -0.474342, 5e-7);
  EXPECT_NEAR(c.epsT, -0.0001153, 1e-7);  // printed to four figures
  // The tension parabola reaches fr exactly at epsT.
  EXPECT_NEAR(-4.0 * (2 * (-c.epsT / c.eps0) - std::pow(c.epsT / c.eps0, 2)), c.fr, 1e-12);
  // Sections without bars use -4 sqrt(f'c psi).
  EXPECT_NEAR(MakeConcreteLaw(4.0, false, UnitSystem::UsCustomary).fr, -0.252982, 5e-7);
  // In SI the same constants come back in kPa.
  const ConcreteLaw si = MakeConcreteLaw(4.0 * kSectionKpaPerKsi, true, UnitSystem::Si);
  EXPECT_NEAR(si.Ec, c.Ec * kSectionKpaPerKsi, 1e-6);
  EXPECT_NEAR(si.fr, c.fr * kSectionKpaPerKsi, 1e-9);
  EXPECT_NEAR(si.eps0, c.eps0, 1e-15);
}

TEST(SectionConcreteLaw, StressAtTheEdgesOfTheCurve) {
  const ConcreteLaw c = MakeConcreteLaw(4.0, true, UnitSystem::UsCustomary);
  struct Case {
    double strain, stress;
  };
  const double x = 0.001 / c.eps0;
  const double xt = -0.5 * c.epsT / c.eps0;  // half-way to fracture
  const Case cases[] = {
      {c.eps0, 4.0},                              // peak, from the straight branch
      {0.001, 4.0 * (2 * x - x * x)},             // ascending parabola
      {0.0038, 0.85 * 4.0},                       // end of the descending line
      {0.00381, 0.001},                           // crushed: residual, not zero
      {0.0, 0.0},                                 // zero strain
      {c.epsT * 0.5, -4.0 * (2 * xt - xt * xt)},  // tension parabola
      {c.epsT * 1.01, 0.0},                       // past fr: cracked
  };
  for (const Case& k : cases) EXPECT_NEAR(StressAt(c, k.strain), k.stress, 1e-12) << k.strain;
  EXPECT_TRUE(CracksInTension(c, c.epsT * 1.01));
  EXPECT_FALSE(CracksInTension(c, c.epsT * 0.99));
}

TEST(SectionConcreteLaw, CoreConcreteFollowsTheParabolaAndNeverTurnsTensile) {
  // f'c = 3 ksi: eps0 = 1.7 * 3 / (57 sqrt 3000) = 0.0016336, so 2 eps0 < 0.0038.
  const CoreConcreteLaw core{MakeConcreteLaw(3.0, true, UnitSystem::UsCustomary)};
  const double e0 = core.concrete.eps0;
  ASSERT_LT(2 * e0, 0.0038);
  EXPECT_NEAR(StressAt(core, e0), 3.0, 1e-12);
  EXPECT_NEAR(StressAt(core, 1.5 * e0), 3.0 * 0.75, 1e-12);  // still the parabola past eps0
  EXPECT_EQ(StressAt(core, 0.0037), 0.0);                    // past 2 eps0: zero, not tension
  EXPECT_EQ(StressAt(core, 0.00381), 0.001);
  EXPECT_EQ(StressAt(core, 0.0), 0.0);
}

TEST(SectionSteelLaws, StrandAndBarLaws) {
  struct Case {
    SteelLaw law;
    double fpu, strain, stress, tolerance;
  };
  const Case cases[] = {
      {SteelLaw::Pci250, 250, 0.01, 250 - 0.04 / 0.0036, 1e-9},  // 238.89 ksi
      {SteelLaw::Pci250, 250, -0.01, -(250 - 0.04 / 0.0036), 1e-9},
      {SteelLaw::Pci250, 250, 0.0076, 216.6, 1e-9},  // elastic end: 28500 * 0.0076
      {SteelLaw::Pci250, 250, 0.00761, 250 - 0.04 / 0.00121, 1e-9},
      {SteelLaw::Pci270, 270, 0.0086, 245.1, 1e-9},
      {SteelLaw::Pci270, 270, 0.0087, 270 - 0.04 / 0.0017, 1e-9},
      {SteelLaw::Grade300, 300, 0.0088846, 28500 * 0.0088846, 1e-9},
      {SteelLaw::Grade300, 300, 0.0088847, 300 - 0.0835 / (0.0088847 - 0.0071), 1e-9},
      {SteelLaw::Smooth145, 145, 0.004, 116.0, 1e-9},
      {SteelLaw::Smooth145, 145, -0.006, -145.0, 1e-9},
      {SteelLaw::Smooth160, 160, 160.0 / 29000.0, 160.0, 1e-9},
      {SteelLaw::Smooth160, 160, 0.02, 160.0, 1e-9},
  };
  for (const Case& c : cases) {
    const StrandLaw law{c.law, c.fpu, 1.0};
    EXPECT_NEAR(StressAt(law, c.strain), c.stress, c.tolerance)
        << static_cast<int>(c.law) << " at " << c.strain;
  }
  // The power curves join the elastic lines without a jump worth noting.
  EXPECT_NEAR(250 - 0.04 / (0.0076 - 0.0064), 216.67, 0.01);
  EXPECT_NEAR(270 - 0.04 / (0.0086 - 0.007), 245.0, 0.01);
  EXPECT_NEAR(300 - 0.0835 / (0.0088846 - 0.0071), 253.2, 0.05);
  // SI: the same law in kPa.
  EXPECT_NEAR(StressAt(StrandLaw{SteelLaw::Pci250, 250, kSectionKpaPerKsi}, 0.01),
              (250 - 0.04 / 0.0036) * kSectionKpaPerKsi, 1e-6);
}

TEST(SectionSteelLaws, DeformedBarsYieldAtTheStressOfTheirSize) {
  struct Case {
    int size;
    double fpu;
  };
  const Case cases[] = {{0, 157.0}, {1, 150.0}, {2, 160.0}, {3, 150.0}, {4, 160.0}, {5, 150.0}};
  for (const Case& c : cases) {
    const StrandProperties s = LookUpStrand(5, c.size, UnitSystem::UsCustomary);
    ASSERT_TRUE(s.valid);
    EXPECT_EQ(s.fpu, c.fpu) << c.size;
    const StrandLaw law{SteelLaw::DeformedBars, s.fpu, 1.0};
    const double yieldStrain = c.fpu / 29000.0;
    EXPECT_NEAR(StressAt(law, yieldStrain), c.fpu, 1e-9) << c.size;
    EXPECT_NEAR(StressAt(law, 0.999 * yieldStrain), 0.999 * c.fpu, 1e-9) << c.size;
    EXPECT_EQ(StressAt(law, 2 * yieldStrain), c.fpu) << c.size;
  }
}

TEST(SectionSteelLaws, ElasticPerfectlyPlastic) {
  const ElasticPlasticSteel bar{29000.0, 60.0};
  EXPECT_DOUBLE_EQ(StressAt(bar, 0.001), 29.0);
  EXPECT_DOUBLE_EQ(StressAt(bar, 0.01), 60.0);
  EXPECT_DOUBLE_EQ(StressAt(bar, -0.01), -60.0);
  EXPECT_FALSE(Yields(bar, 0.002));
  EXPECT_TRUE(Yields(bar, 0.0021));
  EXPECT_TRUE(Yields(bar, -0.0021));
}

// The tangent modulus of each law against a central difference of its stress, on every branch
// (away from the branch ends, where the stress has a kink or a jump).
TEST(SectionMaterialTangents, MatchTheSlopeOfTheStressOnEveryBranch) {
  const ConcreteLaw concrete = MakeConcreteLaw(4.0, true, UnitSystem::UsCustomary);
  const CoreConcreteLaw core{concrete};
  const ElasticPlasticSteel bar{29000.0, 60.0};
  const StrandLaw pci250{SteelLaw::Pci250, 250, 1.0};
  const StrandLaw pci270{SteelLaw::Pci270, 270, kSectionKpaPerKsi};
  const StrandLaw grade300{SteelLaw::Grade300, 300, 1.0};
  const StrandLaw deformed{SteelLaw::DeformedBars, 157.0, 1.0};
  struct Case {
    const char* name;
    double (*stress)(const void*, double);
    double (*tangent)(const void*, double);
    const void* law;
    double strain;
  };
  auto concreteStress = [](const void* l, double e) {
    return StressAt(*static_cast<const ConcreteLaw*>(l), e);
  };
  auto concreteTangent = [](const void* l, double e) {
    return TangentAt(*static_cast<const ConcreteLaw*>(l), e);
  };
  auto coreStress = [](const void* l, double e) {
    return StressAt(*static_cast<const CoreConcreteLaw*>(l), e);
  };
  auto coreTangent = [](const void* l, double e) {
    return TangentAt(*static_cast<const CoreConcreteLaw*>(l), e);
  };
  auto barStress = [](const void* l, double e) {
    return StressAt(*static_cast<const ElasticPlasticSteel*>(l), e);
  };
  auto barTangent = [](const void* l, double e) {
    return TangentAt(*static_cast<const ElasticPlasticSteel*>(l), e);
  };
  auto strandStress = [](const void* l, double e) {
    return StressAt(*static_cast<const StrandLaw*>(l), e);
  };
  auto strandTangent = [](const void* l, double e) {
    return TangentAt(*static_cast<const StrandLaw*>(l), e);
  };
  const Case cases[] = {
      {"concrete tension", concreteStress, concreteTangent, &concrete, -0.00005},
      {"concrete cracked", concreteStress, concreteTangent, &concrete, -0.0003},
      {"concrete ascending", concreteStress, concreteTangent, &concrete, 0.0012},
      {"concrete descending", concreteStress, concreteTangent, &concrete, 0.0030},
      {"concrete crushed", concreteStress, concreteTangent, &concrete, 0.0045},
      {"core concrete ascending", coreStress, coreTangent, &core, 0.0025},
      {"core concrete tension", coreStress, coreTangent, &core, -0.00005},
      {"bar elastic", barStress, barTangent, &bar, -0.0015},
      {"bar yielded", barStress, barTangent, &bar, 0.003},
      {"PCI 250 elastic", strandStress, strandTangent, &pci250, -0.005},
      {"PCI 250 power curve", strandStress, strandTangent, &pci250, -0.009},
      {"PCI 270 power curve, kPa", strandStress, strandTangent, &pci270, 0.012},
      {"grade 300 power curve", strandStress, strandTangent, &grade300, 0.0095},
      {"deformed bar elastic", strandStress, strandTangent, &deformed, 0.004},
      {"deformed bar at fpu", strandStress, strandTangent, &deformed, -0.007},
  };
  for (const Case& c : cases) {
    const double d = 1e-8;
    const double slope = (c.stress(c.law, c.strain + d) - c.stress(c.law, c.strain - d)) / (2 * d);
    EXPECT_NEAR(c.tangent(c.law, c.strain), slope, 1e-5 * std::max(1.0, std::fabs(slope)))
        << c.name;
  }
  // Hand values: 2 f'c / eps0 at zero strain, 0 past fracture and yield.
  EXPECT_NEAR(TangentAt(concrete, 1e-12), 2.0 * 4.0 / concrete.eps0, 1e-4);
  EXPECT_EQ(TangentAt(concrete, -0.0003), 0.0);
  EXPECT_EQ(TangentAt(bar, 0.003), 0.0);
  EXPECT_EQ(TangentAt(pci270, 0.005), 28500.0 * kSectionKpaPerKsi);
}

}  // namespace
}  // namespace quorv
