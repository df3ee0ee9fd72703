// The soil-type table and the per-node dispatch: a criterion is found by its code, builds the
// node's curve, and the framework turns the curve into a secant modulus or a printed table.
#include <cassert>
#include <cmath>
#include <iterator>

#include "input/description.h"
#include "pycurves/cemented_silt.h"
#include "pycurves/criteria.h"
#include "pycurves/liquefied_sand.h"
#include "pycurves/loess.h"
#include "pycurves/massive_rock.h"
#include "pycurves/other_criteria.h"
#include "pycurves/piedmont.h"
#include "pycurves/pycurves.h"
#include "pycurves/sand.h"
#include "pycurves/soft_clay.h"
#include "pycurves/stiff_clay.h"
#include "pycurves/weak_rock.h"

namespace quorv {

namespace {

using namespace criteria;  // NOLINT: the table names every criterion

// The soil-type table: one row per criterion, keyed by the data model's soil-type code. Adding a
// criterion is its source file in pycurves/ with a small header declaring its parameter struct
// (stored in the curve by SetParams, read by Params) and its four functions, one row here naming
// them, its row in input/description.cpp (its label, the echo's title and the fields its
// property lines fill, each with its echo label), and its report block with one row of the writer
// table in report/py_curves.cpp keyed by the same code. Frozen soil alone has no criterion by definition (a row without functions); every
// other row must carry its functions (the soil-type tests check every row).
constexpr SoilTypeRow kSoilTypes[] = {
    {.code = SoilCode(SoilType::SoftClay), .soilClass = SoilClass::Cohesive,
     .title1 = "Soft", .title2 = "Clay", .longName = "Soft Clay", .criterion = true,
     .rockLike = false, .equivalentDepth = true, .rockRule = RockRule::Follows,
     .reads = kReadsStrength | kReadsDeflectionOnSlope,
     .build = &BuildSoftClayMatlock, .resistance = &SoftClayResistance,
     .printedPoints = &SoftClayPrintedPoints, .layering = &SoftClayLayering},
    {.code = SoilCode(SoilType::SoftClyJ), .soilClass = SoilClass::Cohesive,
     .title1 = "API Soft Clay", .title2 = "w/J-factor", .longName = "Soft Clay with User-defined J",
     .criterion = true, .rockLike = false, .equivalentDepth = true, .rockRule = RockRule::Follows,
     .reads = kReadsStrength | kReadsDeflectionOnSlope,
     .build = &BuildSoftClayUserJ, .resistance = &SoftClayResistance,
     .printedPoints = &SoftClayPrintedPoints, .layering = &SoftClayLayering},
    {.code = SoilCode(SoilType::StfClyBW), .soilClass = SoilClass::Cohesive,
     .title1 = "Stiff Clay", .title2 = "w/Free Water", .longName = "Stiff Clay with Free Water",
     .criterion = true, .rockLike = false, .equivalentDepth = true, .rockRule = RockRule::Follows,
     .reads = kReadsStrength | kReadsAverageCohesion | kReadsDeflectionOnSlope,
     .build = &BuildStiffClayFreeWater,
     .resistance = &StiffClayFreeWaterResistance, .printedPoints = &StiffClayFreeWaterPrintedPoints,
     .layering = &StiffClayFreeWaterLayering},
    {.code = SoilCode(SoilType::StfClyAW), .soilClass = SoilClass::Cohesive,
     .title1 = "Stiff Clay", .title2 = "w/o Free Water", .longName = "Stiff Clay w/o Free Water",
     .criterion = true, .rockLike = false, .equivalentDepth = true, .rockRule = RockRule::Follows,
     .reads = kReadsStrength | kReadsAverageCohesion | kReadsDeflectionOnSlope,
     .build = &BuildStiffClayNoWater,
     .resistance = &StiffClayNoWaterResistance, .printedPoints = &StiffClayNoWaterPrintedPoints,
     .layering = &StiffClayNoWaterLayering},
    {.code = SoilCode(SoilType::StfClyAK), .soilClass = SoilClass::Cohesive,
     .title1 = "Stiff Clay w/o", .title2 = "Free Water w/ k",
     .longName = "Stiff Clay w/o Free Water, using k", .criterion = true, .rockLike = false,
     .equivalentDepth = true, .rockRule = RockRule::Follows,
     .reads = kReadsStrength | kReadsDeflectionOnSlope,
     .build = &BuildStiffClayNoWaterK, .resistance = &StiffClayNoWaterResistance,
     .printedPoints = &StiffClayNoWaterPrintedPoints, .layering = &StiffClayNoWaterLayering},
    {.code = SoilCode(SoilType::Sand), .soilClass = SoilClass::Cohesionless,
     .title1 = "Sand", .title2 = "(Reese et al.)", .longName = "Sand (Reese, et al.)",
     .criterion = true, .rockLike = false, .equivalentDepth = true, .rockRule = RockRule::Follows,
     .reads = kReadsFriction | kReadsDeflectionOnSlope,
     .build = &BuildSandReese, .resistance = &SandReeseResistance,
     .printedPoints = &SandReesePrintedPoints, .layering = &SandReeseLayering},
    {.code = SoilCode(SoilType::ApiSand),
     .soilClass = SoilClass::Cohesionless, .title1 = "API Sand", .title2 = "RP-2a",
     .longName = "API Sand", .criterion = true, .rockLike = false, .equivalentDepth = true,
     .rockRule = RockRule::Follows,
     .reads = kReadsFriction | kReadsDeflectionOnSlope, .build = &BuildApiSand,
     .resistance = &ApiSandResistance, .printedPoints = &ApiSandPrintedPoints,
     .layering = &ApiSandLayering},
    {.code = SoilCode(SoilType::LiqSand),
     .soilClass = SoilClass::Cohesionless, .title1 = "Liquefied Sand", .title2 = "by Rollins",
     .longName = "Liquefied Sand", .criterion = true, .rockLike = false,
     .equivalentDepth = false, .rockRule = RockRule::Follows, .reads = 0,
     .build = &BuildLiquefiedSand, .resistance = &LiquefiedSandResistance,
     .printedPoints = &LiquefiedSandPrintedPoints, .layering = &LiquefiedSandLayering},
    {.code = SoilCode(SoilType::HyLiqSnd),
     .soilClass = SoilClass::Cohesionless, .title1 = "Hybrid Liquefied", .title2 = "Sand",
     .longName = "Liquefied Sand Hybrid Model", .criterion = true, .rockLike = false,
     .equivalentDepth = false, .rockRule = RockRule::Follows, .reads = 0,
     .build = &BuildHybridLiquefiedSand, .resistance = &HybridLiquefiedSandResistance,
     .printedPoints = &HybridLiquefiedSandPrintedPoints, .layering = &HybridLiquefiedSandLayering},
    // Soil types without a criterion in this version: rows without functions.
    {.code = SoilCode(SoilType::WeakRock), .soilClass = SoilClass::Rock,
     .title1 = "Weak", .title2 = "Rock", .longName = "Weak Rock", .criterion = true,
     .rockLike = true, .equivalentDepth = false, .rockRule = RockRule::StartsRock,
     .reads = kReadsStrength, .build = &BuildWeakRock, .resistance = &WeakRockResistance,
     .printedPoints = &WeakRockPrintedPoints, .layering = nullptr},
    {.code = SoilCode(SoilType::VuggyLs), .soilClass = SoilClass::Rock,
     .title1 = "Vuggy", .title2 = "Limestone", .longName = "Vuggy Limestone", .criterion = true,
     .rockLike = true, .equivalentDepth = false, .rockRule = RockRule::FollowsThenCounts,
     .reads = kReadsStrength, .build = &BuildVuggyLimestone,
     .resistance = &VuggyLimestoneResistance, .printedPoints = &VuggyLimestonePrintedPoints,
     .layering = nullptr},
    {.code = SoilCode(SoilType::Piedmont),
     .soilClass = SoilClass::Cohesionless, .title1 = "Piedmont", .title2 = "Residual",
     .longName = "Piedmont Residual", .criterion = true, .rockLike = true,
     .equivalentDepth = false, .rockRule = RockRule::FollowsThenCounts, .reads = 0,
     .build = &BuildPiedmont, .resistance = &PiedmontResistance,
     .printedPoints = &PiedmontPrintedPoints, .layering = &PiedmontLayering},
    {.code = SoilCode(SoilType::MassRock), .soilClass = SoilClass::Rock,
     .title1 = "Massive", .title2 = "Rock", .longName = "Massive Rock", .criterion = true,
     .rockLike = true, .equivalentDepth = false, .rockRule = RockRule::FollowsThenCounts,
     .reads = kReadsBendingStiffness,
     .build = &BuildMassiveRock, .resistance = &MassiveRockResistance,
     .printedPoints = &MassiveRockPrintedPoints, .layering = nullptr},
    {.code = SoilCode(SoilType::KsLoess),
     .soilClass = SoilClass::Cohesionless, .title1 = "Loess", .title2 = "", .longName = "Loess",
     .criterion = true, .rockLike = false, .equivalentDepth = false,
     .rockRule = RockRule::Follows, .reads = 0, .build = &BuildLoess,
     .resistance = &LoessResistance, .printedPoints = &LoessPrintedPoints,
     .layering = &LoessLayering},
    {.code = SoilCode(SoilType::CemSilt), .soilClass = SoilClass::Cohesive,
     .title1 = "Cemented", .title2 = "c-phi", .longName = "Cemented Silt", .criterion = true,
     .rockLike = false, .equivalentDepth = true, .rockRule = RockRule::Follows,
     .reads = kReadsStrength | kReadsFriction | kReadsDeflectionOnSlope,
     .build = &BuildCementedSilt,
     .resistance = &CementedSiltResistance, .printedPoints = &CementedSiltPrintedPoints,
     .layering = &CementedSiltLayering},
    {.code = SoilCode(SoilType::ElastSg),
     .soilClass = SoilClass::ElasticSubgrade, .title1 = "Elastic", .title2 = "Subgrade",
     .longName = "Elastic Subgrade", .criterion = true, .rockLike = false,
     .equivalentDepth = false, .rockRule = RockRule::FollowsThenCounts, .reads = 0,
     .build = &BuildElasticSubgrade, .resistance = &ElasticSubgradeResistance,
     .printedPoints = &ElasticSubgradePrintedPoints, .layering = nullptr},
    {.code = SoilCode(SoilType::UserPy), .soilClass = SoilClass::UserCurve,
     .title1 = "User-input", .title2 = "p-y Curve", .longName = "User Input p-y Curves",
     .criterion = true, .rockLike = false, .equivalentDepth = false,
     .rockRule = RockRule::Neither, .reads = 0, .build = &BuildUserPy,
     .resistance = &UserPyResistance, .printedPoints = &UserPyPrintedPoints,
     .layering = &UserPyLayering},
    {.code = SoilCode(SoilType::FrzSoil), .soilClass = SoilClass::None,
     .title1 = "", .title2 = "", .longName = "", .criterion = false, .rockLike = true,
     .equivalentDepth = false, .rockRule = RockRule::Follows, .reads = 0, .build = nullptr,
     .resistance = nullptr, .printedPoints = nullptr, .layering = nullptr},
    // Codes the input does not give.
    {.code = 19, .soilClass = SoilClass::None, .title1 = "", .title2 = "",
     .longName = "", .criterion = false, .rockLike = false, .equivalentDepth = false,
     .rockRule = RockRule::Follows, .reads = 0, .build = nullptr,
     .resistance = nullptr, .printedPoints = nullptr, .layering = nullptr},
    {.code = 20, .soilClass = SoilClass::None, .title1 = "", .title2 = "",
     .longName = "", .criterion = false, .rockLike = false, .equivalentDepth = false,
     .rockRule = RockRule::Follows, .reads = 0, .build = nullptr,
     .resistance = nullptr, .printedPoints = nullptr, .layering = nullptr},
};

// The table length is pinned to kSoilTypeTableSize, so a row added or removed without changing the
// size stops the build. Together with the order check below, this is what lets FindSoilType index
// the array directly.
static_assert(std::size(kSoilTypes) == kSoilTypeTableSize, "one soil-type row per code 1 .. 20");

// Row k holds code k, so that a code finds its row without a search (the p-y pass looks up the
// row of every node's curve at every iteration).
constexpr bool RowsInCodeOrder() {
  // The loop visits every row: the row at index k - 1 must hold code k. For example, index 0 must
  // hold code 1 (soft clay) and index 18 must hold the unused code 19. Because the function is
  // constexpr and called from a static_assert, the loop runs at compile time.
  for (int k = 1; k <= kSoilTypeTableSize; ++k) {
    if (kSoilTypes[k - 1].code != k) return false;
  }
  return true;
}
// A row inserted out of order fails compilation here instead of making FindSoilType silently hand
// back another criterion's row.
static_assert(RowsInCodeOrder(), "the soil-type rows must be in code order 1 .. 20");

}  // namespace

// Gives the lower-case name of a soil class. SoilClass::None, and any value outside the listed
// enumerators, leaves the switch and gets "none".
std::string_view ToString(SoilClass c) {
  switch (c) {
    case SoilClass::Cohesive:
      return "cohesive";
    case SoilClass::Cohesionless:
      return "cohesionless";
    case SoilClass::Rock:
      return "rock";
    case SoilClass::UserCurve:
      return "user input p-y curve";
    case SoilClass::ElasticSubgrade:
      return "elastic subgrade";
    case SoilClass::None:
      break;
  }
  return "none";
}

// Finds a row in constant time, since row k - 1 holds code k. For example, code 6 gives
// kSoilTypes[5], the Reese sand row. Codes 0, negative codes and codes above the table size give
// nullptr. Frozen soil and codes 19 and 20 give a row whose four function pointers are null, so
// callers check both the row and the pointer they use.
const SoilTypeRow* FindSoilType(int code) {
  if (code < 1 || code > kSoilTypeTableSize) return nullptr;
  return &kSoilTypes[code - 1];
}

std::string_view SoilTypeLabel(int code) {
  // The description table's label takes precedence. A code that only this table holds prints as
  // "Undefined", and a code neither table holds gives an empty view.
  if (const description::SoilTypeRow* row = description::FindSoilType(code)) return row->label;
  return FindSoilType(code) != nullptr ? std::string_view("Undefined") : std::string_view();
}

// Cemented silt is classed by its strength at the node rather than by its row. A strength above
// zero makes it cohesive. Zero, a negative value or NaN (NaN > 0.0 is false) make it cohesionless,
// so callers passing 0.0 get cohesionless. Every other code takes its row's class, and unknown
// codes give None.
SoilClass SoilClassOf(int code, double strength) {
  if (code == SoilCode(SoilType::CemSilt)) {
    return strength > 0.0 ? SoilClass::Cohesive : SoilClass::Cohesionless;
  }
  const SoilTypeRow* row = FindSoilType(code);
  return row == nullptr ? SoilClass::None : row->soilClass;
}

// Searches the kinds recorded so far, in order of first appearance. A repeated kind raises its
// count. A new kind takes the next slot with count 1. Once kMaxKinds distinct kinds are held, a
// further new kind is not recorded, and CountOf reports 0 for it.
void PyWarningTally::Add(int kind) {
  for (int i = 0; i < kindCount; ++i) {
    if (kinds[static_cast<std::size_t>(i)] == kind) {
      ++counts[static_cast<std::size_t>(i)];
      return;
    }
  }
  if (kindCount < kMaxKinds) {
    kinds[static_cast<std::size_t>(kindCount)] = kind;
    counts[static_cast<std::size_t>(kindCount)] = 1;
    ++kindCount;
  }
}

int PyWarningTally::CountOf(int kind) const {
  for (int i = 0; i < kindCount; ++i) {
    if (kinds[static_cast<std::size_t>(i)] == kind) return counts[static_cast<std::size_t>(i)];
  }
  // A kind never added, or never recorded because the tally was full, counts 0.
  return 0;
}

// The node's multipliers, depths and width are copied before the criterion runs. A code with no
// row or no build function (frozen soil, codes 19 and 20) therefore still yields a curve carrying
// them. A builder may overwrite these fields: stiff clay without free water replaces zEq by z when
// the deep limit 9 c b governs. A builder may also set runErrorCode and return early, leaving pu
// and the parameters at their defaults.
PyCurve BuildPyCurve(const PyInputs& inputs) {
  PyCurve curve;
  curve.soilType = inputs.soilType;
  curve.pMult = inputs.pMult;
  curve.yMult = inputs.yMult;
  curve.x = inputs.x;
  curve.z = inputs.z;
  curve.zEq = inputs.zEq;
  curve.b = inputs.b;
  const SoilTypeRow* row = FindSoilType(inputs.soilType);
  if (row != nullptr && row->build != nullptr) row->build(inputs, curve);
  return curve;
}

// The criterion is given only |y|, and the sign of y is put back on p, so every curve is odd. For
// example, y = -0.3 gives minus the resistance at 0.3. The value is unscaled: pMult and yMult are
// applied by PySecantModulus and AddPrintedPoint. A missing row or missing resistance function
// gives 0.
double PyResistance(const PyCurve& curve, double y) {
  const SoilTypeRow* row = FindSoilType(curve.soilType);
  if (row == nullptr || row->resistance == nullptr) return 0.0;
  const double p = row->resistance(curve, std::fabs(y));
  return y < 0.0 ? -p : p;
}

PyModulus PySecantModulus(const PyCurve& curve, double yNode, double ySoil) {
  PyModulus out;
  // The relative deflection of pile and soil is divided by yMult, which brings it onto the
  // criterion's own deflection axis.
  const double y = std::fabs(yNode - ySoil) / curve.yMult;
  // Testing y == 0 as well avoids a division by zero when yTiny is zero or negative. The limiting
  // modulus eTiny is used as the builder left it; builders that need the multipliers fold them in
  // themselves (stiff clay without free water scales it by pMult / yMult, vuggy limestone divides
  // it by yMult).
  if (y < curve.yTiny || y == 0.0) {
    // Below the criterion's small-deflection threshold: its limiting modulus.
    out.es = curve.eTiny;
    // The criterion's own error code is used when it is nonzero; otherwise kErrInternal marks the
    // NaN.
    if (std::isnan(out.es))
      out.runErrorCode = curve.nanErrorTiny ? curve.nanErrorTiny : kErrInternal;
    return out;
  }
  // This is scaled p over scaled deflection. For example, yNode 0.5, ySoil 0.1 and yMult 2 give y
  // = 0.2. If the resistance at 0.2 is 10 and pMult is 0.8, then es = 0.8 * 10 / (2 * 0.2) = 20.
  out.es = curve.pMult * PyResistance(curve, y) / (curve.yMult * y);
  if (std::isnan(out.es)) {
    out.runErrorCode = curve.nanErrorSecant ? curve.nanErrorSecant : kErrInternal;
  }
  return out;
}

// Without a row or print function the result is the default-constructed PrintedPyCurve.
// requestedCount is passed through unchanged, but the stiff-clay, weak-rock and vuggy-limestone
// printers ignore it.
PrintedPyCurve PyPrintedCurve(const PyCurve& curve, int requestedCount) {
  PrintedPyCurve out;
  const SoilTypeRow* row = FindSoilType(curve.soilType);
  if (row != nullptr && row->printedPoints != nullptr) {
    row->printedPoints(curve, requestedCount, out);
  }
  return out;
}

namespace criteria {

// Points are stored on the scaled axes, as y times yMult and p times pMult, matching the secant
// modulus. The stiff-clay, weak-rock and vuggy-limestone printers each add 17 points. The assert
// checks the capacity kMaxPrintedPoints only in builds without NDEBUG.
void AddPrintedPoint(const PyCurve& curve, double y, double p, PrintedPyCurve& out) {
  assert(out.count < kMaxPrintedPoints && "printed p-y points");
  out.points[static_cast<std::size_t>(out.count)] = {y * curve.yMult, p * curve.pMult};
  ++out.count;
}

// Serves criteria whose layering check has no separate shallow and deep limits: it builds a fresh
// curve from the inputs and reports its pu for all three values. The curve is discarded, so an
// error code set by the builder is not passed on. A builder that stops before setting pu leaves
// the default pu of a fresh PyCurve.
LayeringResistance LayeringFromCurve(const PyInputs& in, BuildCurveFn build) {
  PyCurve curve;
  build(in, curve);
  LayeringResistance out;
  out.pu = curve.pu;
  out.shallow = out.deep = out.pu;
  return out;
}

}  // namespace criteria

}  // namespace quorv
