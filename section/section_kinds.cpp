// The table of pile-section kinds, one row per kind of the data model.
#include "section/section_kinds.h"

#include <iterator>

#include "section/stiffness_tables.h"

namespace quorv {
namespace {

using enum SectionShape;
using R = SectionKindRow;

// Rows use designated initializers, which must follow the member order of SectionKindRow; any
// field left out takes the struct's default (false, None, nullptr, 0). grossStiffness and tables
// have no default, so every row sets them. A kind whose bending is given has shape None, so
// nothing is sliced, and it names the function in givenTables that fills its tables instead. The
// square kinds slice as RectangularSolid or RectangularWithVoid unless chamfered, then as a
// polygon built by the ChamferedSquare outline rule. mnPciFactor is set only on the prestressed
// rows, from 0.32 to 0.38.
constexpr SectionKindRow kSectionKinds[] = {
    {.kind = SectionKind::RectangularConcrete,
     .name = "rectangular concrete",
     .shape = RectangularSolid,
     .chamferedShape = RectangularSolid,
     .separateWidth = true,
     .concrete = true,
     .bars = true,
     .axialCapacity = AxialCapacityRule::Rectangle,
     .grossStiffness = GrossStiffnessRule::Rectangle,
     .tables = BendingTables::MomentCurvature},
    {.kind = SectionKind::DrilledShaft,
     .name = "drilled shaft",
     .shape = RoundSolid,
     .chamferedShape = RoundSolid,
     .concrete = true,
     .bars = true,
     .roundBars = true,
     .axialCapacity = AxialCapacityRule::Shaft,
     .grossStiffness = GrossStiffnessRule::Round,
     .tables = BendingTables::MomentCurvature},
    {.kind = SectionKind::ShaftWithCasing,
     .name = "drilled shaft with casing",
     .shape = RoundWithCasing,
     .chamferedShape = RoundWithCasing,
     .concrete = true,
     .bars = true,
     .roundBars = true,
     .casing = true,
     .axialCapacity = AxialCapacityRule::CasedShaft,
     .grossStiffness = GrossStiffnessRule::CasedShaft,
     .tables = BendingTables::MomentCurvature},
    {.kind = SectionKind::ShaftWithCasingAndCore,
     .name = "drilled shaft with casing and core",
     .shape = RoundWithCasingAndCore,
     .chamferedShape = RoundWithCasingAndCore,
     .concrete = true,
     .bars = true,
     .roundBars = true,
     .casing = true,
     .core = true,
     .axialCapacity = AxialCapacityRule::CasedShaftWithCore,
     .grossStiffness = GrossStiffnessRule::CasedShaft,
     .tables = BendingTables::MomentCurvature},
    {.kind = SectionKind::SteelPipe,
     .name = "steel pipe",
     .shape = SteelPipe,
     .chamferedShape = SteelPipe,
     .casing = true,
     .pipe = true,
     .axialCapacity = AxialCapacityRule::Pipe,
     .grossStiffness = GrossStiffnessRule::Round,
     .tables = BendingTables::MomentCurvature},
    {.kind = SectionKind::RoundPrestressed,
     .name = "round prestressed",
     .shape = RoundSolid,
     .chamferedShape = RoundSolid,
     .concrete = true,
     .strands = true,
     .grossStiffness = GrossStiffnessRule::Round,
     .tables = BendingTables::MomentCurvature,
     .mnPciFactor = 0.32},
    {.kind = SectionKind::RoundPrestressedWithVoid,
     .name = "hollow round prestressed",
     .shape = RoundWithVoid,
     .chamferedShape = RoundWithVoid,
     .concrete = true,
     .strands = true,
     .hollow = true,
     .grossStiffness = GrossStiffnessRule::Round,
     .tables = BendingTables::MomentCurvature,
     .mnPciFactor = 0.34},
    {.kind = SectionKind::SquarePrestressed,
     .name = "square prestressed",
     .shape = RectangularSolid,
     .chamferedShape = PolygonSolid,
     .outline = OutlineRule::ChamferedSquare,
     .concrete = true,
     .strands = true,
     .grossStiffness = GrossStiffnessRule::Square,
     .tables = BendingTables::MomentCurvature,
     .mnPciFactor = 0.37},
    {.kind = SectionKind::SquarePrestressedWithVoid,
     .name = "hollow square prestressed",
     .shape = RectangularWithVoid,
     .chamferedShape = PolygonWithVoid,
     .outline = OutlineRule::ChamferedSquare,
     .concrete = true,
     .strands = true,
     .hollow = true,
     .grossStiffness = GrossStiffnessRule::Square,
     .tables = BendingTables::MomentCurvature,
     .mnPciFactor = 0.38},
    {.kind = SectionKind::OctagonalPrestressed,
     .name = "octagonal prestressed",
     .shape = PolygonSolid,
     .chamferedShape = PolygonSolid,
     .outline = OutlineRule::Octagon,
     .concrete = true,
     .strands = true,
     .grossStiffness = GrossStiffnessRule::Octagon,
     .tables = BendingTables::MomentCurvature,
     .mnPciFactor = 0.32},
    {.kind = SectionKind::OctagonalPrestressedWithVoid,
     .name = "hollow octagonal prestressed",
     .shape = PolygonWithVoid,
     .chamferedShape = PolygonWithVoid,
     .outline = OutlineRule::Octagon,
     .concrete = true,
     .strands = true,
     .hollow = true,
     .grossStiffness = GrossStiffnessRule::Octagon,
     .tables = BendingTables::MomentCurvature,
     .mnPciFactor = 0.34},
    {.kind = SectionKind::Elastic,
     .name = "elastic",
     .elasticBending = true,
     .grossStiffness = GrossStiffnessRule::Round,
     .tables = BendingTables::Elastic,
     .givenTables = &BuildElasticTables},
    {.kind = SectionKind::ElasticPlastic,
     .name = "elastic-plastic",
     .elasticBending = true,
     .grossStiffness = GrossStiffnessRule::Round,
     .tables = BendingTables::ElasticPlastic,
     .givenTables = &BuildElasticPlasticTables},
    {.kind = SectionKind::UserCurve,
     .name = "user bending curve",
     .grossStiffness = GrossStiffnessRule::UserCurve,
     .tables = BendingTables::UserCurve,
     .givenTables = &BuildUserCurveTables},
    {.kind = SectionKind::Micropile,
     .name = "micropile",
     .grossStiffness = GrossStiffnessRule::Round,
     .tables = BendingTables::MomentCurvature},
};

// Rows are in code order, so that a kind's row is found by its code.
constexpr bool RowsInCodeOrder() {
  // Codes are expected to start at 0. Each row must carry exactly the next code, so a gap or a
  // swap fails. For example, swapping the Elastic and ElasticPlastic rows fails at the twelfth
  // row, code 11.
  int code = 0;
  for (const R& row : kSectionKinds) {
    // The post-increment compares this row with the current code, then moves on to the next code
    // for the following row.
    if (static_cast<int>(row.kind) != code++) return false;
  }
  // An empty table would also pass here. KindRow would then return kUnknownKind for every code.
  return true;
}
// The check runs at compile time, so a reordered table or enum stops the build. Otherwise KindRow
// would silently return another kind's row.
static_assert(RowsInCodeOrder(), "section kind rows in code order");

// A code outside the table: nothing to slice, no parts.
constexpr SectionKindRow kUnknownKind = {.kind = static_cast<SectionKind>(-1),
                                         .name = "unknown",
                                         .grossStiffness = GrossStiffnessRule::Round,
                                         .tables = BendingTables::MomentCurvature};

}  // namespace

// The code is used directly as the array index, which is valid only because of the order check
// above. With 15 rows, codes 0 to 14 find their rows. A code of -1 or 15 gets kUnknownKind, which
// has no shape, no parts, no axial rule and no givenTables.
const SectionKindRow& KindRow(int kind) {
  // std::size of the built-in array is a constant expression. The bound therefore follows the
  // table when rows are added.
  constexpr int kCount = static_cast<int>(std::size(kSectionKinds));
  return kind >= 0 && kind < kCount ? kSectionKinds[kind] : kUnknownKind;
}

}  // namespace quorv
