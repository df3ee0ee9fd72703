// The pile at the printed p-y depths: the converged deflection and the bending stiffness there.
#include <memory>

#include "gtest/gtest.h"
#include "pycurves/pycurves.h"

namespace quorv {
namespace {

TEST(PileAtPrintedDepth, DeflectionLinearBetweenNodesStiffnessOfTheNodeBelow) {
  // Nodes every 10 in with y = 1 - x/40 (to the tip at 40) and EI rising node by node.
  auto z = std::make_unique<Table1<double, kMaxNodes>>();
  auto y = std::make_unique<Table1<double, kMaxNodes>>();
  auto ei = std::make_unique<Table1<double, kMaxNodes>>();
  for (int i = 1; i <= 5; ++i) {
    (*z)(i) = 10.0 * (i - 1);
    (*y)(i) = 1.0 - (*z)(i) / 40.0;
    (*ei)(i) = 1.0e9 * i;
  }
  PyNodeArrays pile;
  pile.nodeCount = 5;
  pile.depth = z.get();
  pile.deflection = y.get();
  pile.ei = ei.get();
  struct Case {
    double x, y, ei;
  } cases[] = {
      {-5.0, 1.0, 1.0e9},    // above the head: the head's values
      {0.0, 1.0, 1.0e9},     // at the head
      {15.0, 0.625, 3.0e9},  // between nodes 2 and 3: the line, node 3's stiffness
      {30.0, 0.25, 4.0e9},   // on node 4
      {45.0, 0.0, 5.0e9},    // below the tip: the tip's values
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(DeflectionAtDepth(pile, c.x), c.y, 1e-15) << c.x;
    EXPECT_EQ(BendingStiffnessAtDepth(pile, c.x), c.ei) << c.x;
  }
  EXPECT_EQ(DeflectionAtDepth(PyNodeArrays{}, 10.0), 0.0);
  EXPECT_EQ(BendingStiffnessAtDepth(PyNodeArrays{}, 10.0), 0.0);
}

}  // namespace
}  // namespace quorv
