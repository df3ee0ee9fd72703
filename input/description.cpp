// The tables that describe the input: soil types, section kinds, elastic shapes, options, codes
// and the records of a JSON problem.
#include "input/description.h"

#include <iterator>

namespace quorv::description {
namespace {

using V = ValueType;
using Q = Quantity;

// ---- Quantities -------------------------------------------------------------------------------

struct QuantityRow {
  // The system whose unit names a row gives is fixed by the quantity field; FileUnits looks rows
  // up by it.
  Quantity quantity;
  // Unit names in the US customary system first and the SI system second, as in {"ft", "m"} for
  // PileDepth.
  UnitNames units;
};

// One row per quantity, searched in order by FileUnits. Slope, Angle and Percent carry the same
// name in both systems. Q::None has a row of its own, so a field with no quantity still finds its
// row.
constexpr QuantityRow kQuantities[] = {
    {Q::None, {"", ""}},
    {Q::PileDepth, {"ft", "m"}},
    {Q::SectionLength, {"in", "mm"}},
    {Q::SectionArea, {"in^2", "mm^2"}},
    {Q::SectionInertia, {"in^4", "mm^4"}},
    {Q::Deflection, {"in", "m"}},
    {Q::Stress, {"lb/in^2", "kPa"}},
    {Q::SoilStrength, {"lb/ft^2", "kPa"}},
    {Q::RockStrength, {"lb/in^2", "kPa"}},
    {Q::UnitWeight, {"lb/ft^3", "kN/m^3"}},
    {Q::SubgradeModulus, {"lb/in^3", "kN/m^3"}},
    {Q::ElasticSubgrade, {"lb/in^2", "kPa"}},
    {Q::Force, {"lb", "kN"}},
    {Q::Moment, {"lb-in", "kN-m"}},
    {Q::ForcePerLength, {"lb/in", "kN/m"}},
    {Q::Slope, {"radians", "radians"}},
    {Q::RotationalStiffness, {"lb-in/radian", "kN-m/radian"}},
    {Q::Angle, {"degrees", "degrees"}},
    {Q::Percent, {"percent", "percent"}},
    {Q::BlowCount, {"blows/ft", "blows/0.3 m"}},
};

// Feet to inches. A depth read as 10 ft becomes 10 * 12 = 120 in.
constexpr double kFeetToInches = 12.0;
constexpr double kCubicFeetToCubicInches = 1728.0;
constexpr double kSquareFeetToSquareInches = 144.0;

// ---- Soil fields ------------------------------------------------------------------------------

constexpr SoilField Real(std::string_view json, Quantity q, TopBottom SoilLayer::*m,
                         SoilEcho echo) {
  // Points the field at a TopBottom member of SoilLayer. SoilFieldTarget takes this branch first
  // and indexes the table by side.
  return {json, V::Real, q, {.real = m}, {}, echo};
}
// Integer soil fields carry no quantity, so ConvertUsSoilValue leaves them unchanged and FileUnits
// gives the Q::None row.
constexpr SoilField Integer(std::string_view json, Table1<int, 2> SoilLayer::*m, SoilEcho echo) {
  return {json, V::Integer, Q::None, {.integer = m}, {}, echo};
}
// A property the echo prints as a top and a bottom line under its label.
constexpr SoilEcho Pair(std::string_view label) { return {label}; }
// The echo prints this property in its own layout instead of as a top and bottom pair.
constexpr SoilEcho Own(std::string_view label) { return {label, SoilEchoStyle::OwnLayout}; }
// Ties a paired echo line to a field-test code from kFieldTests. For example, "SPT N60" carries 1,
// the code of the SPT row.
constexpr SoilEcho ByTest(std::string_view label, int test) {
  return {label, SoilEchoStyle::Pair, SoilEchoShown::ByTest, test};
}

// Piedmont residual soil: the field test its properties come from.
constexpr NamedCode kFieldTests[] = {
    {1, "Standard Penetration Test (SPT)"},
    {2, "Cone Penetration Test (CPT)"},
    {3, "Dilatometer Test (DMT)"},
    {4, "Pressuremeter Test (DMT)"},
};

using L = SoilLayer;
using E = SoilEchoStyle;
using W = SoilEchoShown;
using DefaultNote = SoilDefaultNote;
// The first field of every soil type that has fields. Its echo is printed together with the layer
// line (WithLayer) rather than as a separate pair.
constexpr SoilField kUnitWeight =
    Real("unit_weight", Q::UnitWeight, &L::unitWeight, {"Effective unit weight", E::WithLayer});
// Shared by the clay types and cemented silt. The rock types write the same member under a
// different JSON key (kRockUniaxialStrength).
constexpr SoilField kCohesion =
    Real("cohesion", Q::SoilStrength, &L::cohesion, Pair("Undrained cohesion"));
// Weak rock and vuggy limestone hold the rock's uniaxial strength in the cohesion member.
constexpr SoilField kRockUniaxialStrength = Real(
    "compressive_strength", Q::RockStrength, &L::cohesion, Pair("Uniaxial compressive strength"));
// Carries a default note of style TopZero, named "Epsilon-50" in the echo.
constexpr SoilField kEpsilon50 =
    Real("epsilon50", Q::None, &L::epsilon50,
         {.label = "Epsilon-50", .note = DefaultNote::TopZero, .noteName = "Epsilon-50"});
// Used only by SoftClyJ in kSoilTypes.
constexpr SoilField kJ = Real("j_factor", Q::None, &L::jFactor, Pair("p-y J factor"));
// Unlike the Real fields, k lives in two plain members, subgradeKTop and subgradeKBottom.
// SoilFieldTarget's last branch picks between them by side, and the note style is BothZero.
constexpr SoilField kSubgradeK = {
    "subgrade_k",
    V::Real,
    Q::SubgradeModulus,
    {.top = &L::subgradeKTop, .bottom = &L::subgradeKBottom},
    {},
    {.label = "Subgrade k", .note = DefaultNote::BothZero, .noteName = "subgrade k"}};
// Weak rock's initial modulus of the rock mass, held where other types keep k.
constexpr SoilField kWeakRockModulus = {"rock_modulus",
                                        V::Real,
                                        Q::Stress,
                                        {.top = &L::subgradeKTop, .bottom = &L::subgradeKBottom},
                                        {},
                                        Pair("Initial modulus of rock")};
// Read in degrees (Q::Angle) in both unit systems, so no conversion applies.
constexpr SoilField kFrictionAngle =
    Real("friction_angle", Q::Angle, &L::frictionAngle, Pair("Friction angle"));
// The hybrid liquefied sand takes the residual strength from the corrected SPT count when one is
// given, else as input.
constexpr SoilField kHybridSpt =
    Real("spt_blow_count", Q::BlowCount, &L::sptBlowCount, {"SPT (N1)60-cs", E::Pair, W::Given});
// Echoed only when the preceding field, the corrected SPT count, was not given (PreviousNotGiven).
// The two fields thus echo as alternatives.
constexpr SoilField kResidual = Real("residual_strength", Q::SoilStrength, &L::residualStrength,
                                     {"Residual Strength", E::Pair, W::PreviousNotGiven});
// Percent quantity, so it needs no unit conversion.
constexpr SoilField kRqd = Real("rqd", Q::Percent, &L::rqd, Pair("RQD of rock"));
// Dimensionless, used only by WeakRock.
constexpr SoilField kKRm = Real("k_rm", Q::None, &L::kRm, Pair("k rm of rock"));
// Piedmont residual soil reads the property of its field test alone.
constexpr SoilField kPiedmontTest =
    Integer("test_type", &L::piedmontTest,
            {.label = "The type of field test is the", .style = E::TestLine, .codes = kFieldTests});
// Same JSON key as kHybridSpt and the same member, but echoed only for field-test code 1.
constexpr SoilField kPiedmontSpt =
    Real("spt_blow_count", Q::BlowCount, &L::sptBlowCount, ByTest("SPT N60", 1));
// Same key and member as kConeTip, but echoed only for field-test code 2. KsLoess uses kConeTip,
// which is always paired.
constexpr SoilField kPiedmontConeTip =
    Real("cone_tip_resistance", Q::Stress, &L::coneTipResistance, ByTest("Cone tip resistance", 2));
// Echoed only for field-test code 3.
constexpr SoilField kDilatometer = Real("dilatometer_modulus", Q::Stress, &L::dilatometerModulus,
                                        ByTest("Dilatometer modulus", 3));
// Echoed only for field-test code 4.
constexpr SoilField kPressuremeter =
    Real("pressuremeter_modulus", Q::Stress, &L::pressuremeterModulus,
         ByTest("Pressuremeter modulus", 4));
// The unconditional cone tip field of KS Loess.
constexpr SoilField kConeTip =
    Real("cone_tip_resistance", Q::Stress, &L::coneTipResistance, Pair("Cone tip resistance"));
// Has its own quantity, ElasticSubgrade, whose unit names are lb/in^2 and kPa.
constexpr SoilField kElasticSubgrade = Real("elastic_subgrade_modulus", Q::ElasticSubgrade,
                                            &L::elasticSubgrade, Pair("Elastic subgrade"));
// Same JSON key as kRockUniaxialStrength, but written to rockStrength rather than cohesion. Which
// member is filled therefore depends on the soil type row.
constexpr SoilField kMassiveRockStrength =
    Real("compressive_strength", Q::RockStrength, &L::rockStrength,
         Pair("Uniaxial compressive strength"));
// Massive rock: the rock type gives the Hoek-Brown constant; the rock mass modulus is either input
// (option 2) or computed from the intact modulus and the geological strength index (option 1).
constexpr SoilField kRockType = Integer("rock_type", &L::rockTypeIndex, Own("rock type"));
// Massive rock only. It is dimensionless, so no conversion applies.
constexpr SoilField kPoisson =
    Real("poisson_ratio", Q::None, &L::poissonRatio, Pair("Poisson's ratio"));
// Own layout: echoed outside the top/bottom pair form.
constexpr SoilField kRockMassQuality =
    Real("rock_mass_quality", Q::None, &L::rockMassQuality, Own("Geologic Strength Index"));
// Intact modulus of massive rock, as a Stress quantity.
constexpr SoilField kIntactModulus =
    Real("intact_rock_modulus", Q::Stress, &L::intactRockModulus, Own("Intact rock modulus"));
// Rock mass modulus, the input alternative to the computed value described above kRockType.
constexpr SoilField kRockMassModulus =
    Real("rock_mass_modulus", Q::Stress, &L::rockMassModulus, Own("Rock mass modulus"));
// The unit weight line of a user p-y curve ends with the count of the curve's points.
constexpr SoilField kUserPyPointCount = {"point_count",
                                         V::Integer,
                                         Q::None,
                                         {.userPyPointCount = true},
                                         {},
                                         Own("User-specified p-y curve")};

using T = SoilType;
// One row per soil type: type, label, description, field count, fields in read order, and for User
// p-y a nested key. Each count equals the number of fields listed, from 0 for FrzSoil to 7 for
// MassRock. FindSoilType matches either the type value or the label exactly. Labels such as "API
// Sand" contain blanks.
constexpr SoilTypeRow kSoilTypes[] = {
    {T::SoftClay,
     "SoftClay",
     "soft clay, p-y criteria by Matlock, 1970",
     3,
     {kUnitWeight, kCohesion, kEpsilon50}},
    {T::SoftClyJ,
     "SoftClyJ",
     "soft clay with user-defined J, p-y criteria by Matlock, 1970",
     4,
     {kUnitWeight, kCohesion, kEpsilon50, kJ}},
    {T::StfClyBW,
     "StfClyBW",
     "stiff clay with water-induced erosion",
     4,
     {kUnitWeight, kCohesion, kEpsilon50, kSubgradeK}},
    {T::StfClyAW,
     "StfClyAW",
     "stiff clay without free water",
     3,
     {kUnitWeight, kCohesion, kEpsilon50}},
    {T::StfClyAK,
     "StfClyAK",
     "stiff clay with user-defined k-value",
     4,
     {kUnitWeight, kCohesion, kEpsilon50, kSubgradeK}},
    {T::Sand,
     "Sand",
     "sand, p-y criteria by Reese et al., 1974",
     3,
     {kUnitWeight, kFrictionAngle, kSubgradeK}},
    {T::ApiSand,
     "API Sand",
     "sand, p-y criteria by API RP-2A, 1987",
     3,
     {kUnitWeight, kFrictionAngle, kSubgradeK}},
    {T::LiqSand, "Liq Sand", "liquefiable sand, by Rollins et al., 2004", 1, {kUnitWeight}},
    {T::HyLiqSnd,
     "HyLiqSnd",
     "hybrid liquefied sand, by Franke & Rollins, 2013",
     4,
     {kUnitWeight, kHybridSpt, kResidual, kEpsilon50}},
    {T::WeakRock,
     "WeakRock",
     "weak rock, p-y criteria by Reese, 1997",
     5,
     {kUnitWeight, kRockUniaxialStrength, kWeakRockModulus, kRqd, kKRm}},
    {T::VuggyLs,
     "Vuggy LS",
     "strong rock (vuggy limestone)",
     2,
     {kUnitWeight, kRockUniaxialStrength}},
    {T::Piedmont,
     "Piedmont",
     "Piedmont residual soil",
     6,
     {kUnitWeight, kPiedmontTest, kPiedmontSpt, kPiedmontConeTip, kDilatometer, kPressuremeter}},
    {T::MassRock,
     "MassRock",
     "massive rock, p-y criteria by Liang et al., 2009",
     7,
     {kUnitWeight, kMassiveRockStrength, kRockType, kPoisson, kRockMassQuality, kIntactModulus,
      kRockMassModulus}},
    {T::KsLoess, "KS Loess", "loess silt", 2, {kUnitWeight, kConeTip}},
    {T::CemSilt,
     "Cem Silt",
     "cemented silt with cohesion and friction",
     5,
     {kUnitWeight, kCohesion, kFrictionAngle, kEpsilon50, kSubgradeK}},
    {T::ElastSg,
     "Elast SG",
     "modelled using an elastic subgrade modulus",
     2,
     {kUnitWeight, kElasticSubgrade}},
    {T::UserPy,
     "User p-y",
     "modelled using user-specified p-y curves",
     2,
     {kUnitWeight, kUserPyPointCount},
     "py_curve"},
    {T::FrzSoil, "Frz Soil", "frozen soil (no p-y curves are generated for it)", 0, {}},
};

// ---- Section kinds ----------------------------------------------------------------------------

using P = PileSection;
using K = SectionKind;
using C = SectionCheck;
using M = SectionMaterials;

// A width is checked with the PileWidth rule. The optional echo label defaults to empty when
// omitted.
constexpr SectionField Width(std::string_view json, double P::*m, std::string_view name,
                             std::string_view echo = {}) {
  // Every width is a SectionLength, in inches or millimetres.
  return {json, m, Q::SectionLength, C::PileWidth, name, echo};
}
// Lengths that must be strictly greater than zero.
constexpr SectionField PositiveLength(std::string_view json, double P::*m, std::string_view name) {
  // Rejects zero as well as negative values under the Positive rule.
  return {json, m, Q::SectionLength, C::Positive, name};
}
// Yield stresses and moduli, checked with the Positive rule in Stress units.
constexpr SectionField PositiveStress(std::string_view json, double P::*m, std::string_view name) {
  // Stress quantity: lb/in^2 or kPa in the file.
  return {json, m, Q::Stress, C::Positive, name};
}
// Shared by the round, square and octagonal void kinds.
constexpr SectionField kVoid = {"void_diameter", &P::voidDiameter, Q::SectionLength, C::Positive,
                                "void diameter", "Void Diameter"};
// Checked with NotNegative, so a zero chamfer passes where a zero void would not.
constexpr SectionField kChamfer = {"corner_chamfer", &P::cornerChamfer, Q::SectionLength,
                                   C::NotNegative, "corner chamfer", "Corner Chamfer"};
// The casing of kinds 2 and 3 after their outside diameter.
constexpr SectionField kCasingWall = {"casing_thickness", &P::steelWallThickness, Q::SectionLength,
                                      C::CasingWall, "wall thickness"};
// Stored in the same steel members as the steel pipe's own yield stress field.
constexpr SectionField kCasingYield =
    PositiveStress("casing_yield_stress", &P::steelYieldStress, "yield stress of the steel");
// Stored in steelModulus, the member the steel pipe's modulus also fills.
constexpr SectionField kCasingModulus =
    PositiveStress("casing_modulus", &P::steelModulus, "elastic modulus of the steel");

// One row per section kind. fieldCount gives how many entries of fields are in use, and it matches
// each list: 8 for the cased shaft with core, none for the elastic kinds. Variant rows map a JSON
// value to an input code; FindSectionKindByCode resolves those codes back to this row. Micropile
// is listed with analysed = false.
constexpr SectionKindRow kSectionKinds[] = {
    {.kind = K::RectangularConcrete,
     .json = "rectangular_concrete",
     .echoTitle = "a rectangular concrete pile",
     .fieldCount = 2,
     .fields = {PositiveLength("depth", &P::sectionDiameter, "section depth"),
                Width("width", &P::sectionWidth, "section width")},
     .materials = M::ConcreteAndBars},
    {.kind = K::DrilledShaft,
     .json = "drilled_shaft",
     .echoTitle = "a round drilled shaft, bored pile, or CIDH pile",
     .fieldCount = 1,
     .fields = {Width("diameter", &P::sectionDiameter, "diameter", "Shaft Diameter")},
     .materials = M::ConcreteAndBars},
    {.kind = K::ShaftWithCasing,
     .json = "cased_shaft",
     .echoTitle = "a drilled shaft with permanent casing",
     .fieldCount = 4,
     .fields = {Width("diameter", &P::sectionDiameter, "casing outside diameter",
                      "Casing outside diameter"),
                kCasingWall, kCasingYield, kCasingModulus},
     .materials = M::ConcreteAndBars},
    {.kind = K::ShaftWithCasingAndCore,
     .json = "cased_shaft_with_core",
     .echoTitle = "a drilled shaft with casing and concrete-filled core",
     .fieldCount = 8,
     .fields = {Width("diameter", &P::sectionDiameter, "casing outside diameter",
                      "Section Diameter"),
                kCasingWall, kCasingYield, kCasingModulus,
                PositiveLength("core_diameter", &P::coreOuterDiameter, "core outside diameter"),
                PositiveLength("core_thickness", &P::coreWallThickness, "core wall thickness"),
                PositiveStress("core_yield_stress", &P::coreYieldStress,
                               "yield stress of the core"),
                PositiveStress("core_modulus", &P::coreModulus, "elastic modulus of the core")},
     .materials = M::ConcreteAndBars,
     .variantKey = "core_filled",
     .variantType = V::YesNo,
     .variants = {{3, "true"},
                  {kKindVoidCoreCode, "false", "a drilled shaft with casing and void core"}}},
    {.kind = K::SteelPipe,
     .json = "steel_pipe",
     .echoTitle = "a steel pipe pile",
     .fieldCount = 4,
     .fields = {Width("diameter", &P::sectionDiameter, "outside diameter", "Pile diameter"),
                {"wall_thickness", &P::steelWallThickness, Q::SectionLength, C::CasingWall,
                 "wall thickness"},
                PositiveStress("yield_stress", &P::steelYieldStress, "yield stress of the steel"),
                PositiveStress("modulus", &P::steelModulus, "elastic modulus of the steel")}},
    {.kind = K::RoundPrestressed,
     .json = "round_prestressed",
     .echoTitle = "a round prestressed concrete pile",
     .fieldCount = 1,
     .fields = {Width("diameter", &P::sectionDiameter, "diameter", "Pile Diameter")},
     .materials = M::ConcreteAndStrands},
    {.kind = K::RoundPrestressedWithVoid,
     .json = "round_prestressed_void",
     .echoTitle = "a circular prestressed concrete pile with void",
     .fieldCount = 2,
     .fields = {Width("diameter", &P::sectionDiameter, "diameter", "Pile Diameter"), kVoid},
     .materials = M::ConcreteAndStrands},
    {.kind = K::SquarePrestressed,
     .json = "square_prestressed",
     .echoTitle = "a square prestressed concrete pile",
     .fieldCount = 2,
     .fields = {Width("width", &P::sectionDiameter, "width", "Pile Width"), kChamfer},
     .materials = M::ConcreteAndStrands},
    {.kind = K::SquarePrestressedWithVoid,
     .json = "square_prestressed_void",
     .echoTitle = "a square prestressed concrete pile with void",
     .fieldCount = 3,
     .fields = {Width("width", &P::sectionDiameter, "width", "Pile Width"), kVoid, kChamfer},
     .materials = M::ConcreteAndStrands},
    {.kind = K::OctagonalPrestressed,
     .json = "octagonal_prestressed",
     .echoTitle = "an octagonal prestressed concrete pile",
     .fieldCount = 1,
     .fields = {Width("width", &P::sectionDiameter, "width", "Pile Width")},
     .materials = M::ConcreteAndStrands},
    {.kind = K::OctagonalPrestressedWithVoid,
     .json = "octagonal_prestressed_void",
     .echoTitle = "an octagonal prestressed concrete pile with void",
     .fieldCount = 2,
     .fields = {Width("width", &P::sectionDiameter, "width", "Pile Width"), kVoid},
     .materials = M::ConcreteAndStrands},
    {.kind = K::Elastic,
     .json = "elastic",
     .echoTitle = "an elastic pile",
     .shear = ShearLines::None,
     .materials = M::ElasticShape},
    {.kind = K::ElasticPlastic,
     .json = "elastic_plastic",
     .echoTitle = "an elastic pile with a specified moment capacity",
     .shear = ShearLines::TopAndBottom,
     .materials = M::ElasticPlasticShape},
    {.kind = K::UserCurve,
     .json = "user_defined",
     .echoTitle = "a pile with user-defined nonlinear bending properties",
     .fieldCount = 1,
     .fields = {Width("diameter", &P::sectionDiameter, "diameter")},
     .materials = M::UserCurve,
     .variantKey = "curve_type",
     .variantType = V::Code,
     .variants = {{13, "moment_ei"}, {kKindMomentCurvatureCode, "moment_curvature"}}},
    {.kind = K::Micropile, .json = "micropile", .analysed = false},
};

// The length of every section, in the depth units: feet or metres.
constexpr PlainField kSectionLength = {"length", V::Real, Q::PileDepth};
// The single shear capacity line for ShearLines::One.
constexpr PlainField kShearOne[] = {{"shear_capacity", V::Real, Q::Force}};
// ShearLines::TopAndBottom reads both of these. The ElasticPlastic kind requests this form.
constexpr PlainField kShearTopAndBottom[] = {{"shear_capacity_top", V::Real, Q::Force},
                                             {"shear_capacity_bottom", V::Real, Q::Force}};

// ---- Elastic shapes ---------------------------------------------------------------------------

constexpr ShapeField kModulus = {"elastic_modulus", &P::elasticModulus, Q::Stress};
// Top and bottom members are separate fields for tapered shapes. H-piles use only the Top member
// through their own kMp.
constexpr ShapeField kMpTop = {"plastic_moment_top", &P::plasticMomentTop, Q::Moment};
constexpr ShapeField kMpBottom = {"plastic_moment_bottom", &P::plasticMomentBottom, Q::Moment};
constexpr ShapeField kAreaTop = {"area_top", &P::areaTop, Q::SectionArea};
// Bottom area, as a SectionArea quantity.
constexpr ShapeField kAreaBottom = {"area_bottom", &P::areaBottom, Q::SectionArea};
constexpr ShapeField kInertiaTop = {"inertia_top", &P::inertiaTop, Q::SectionInertia};
constexpr ShapeField kInertiaBottom = {"inertia_bottom", &P::inertiaBottom, Q::SectionInertia};
// Every shape dimension read in section length units.
constexpr ShapeField Len(std::string_view json, double P::*m) {
  return {json, m, Q::SectionLength};
}

// An H-pile is prismatic: one flange width, depth, area and inertia for top and bottom.
constexpr ShapeRow HPile(ElasticShape shape, std::string_view json) {
  // Every H-pile field targets a Top member. This is the single prismatic value described above.
  constexpr ShapeField kFlangeWidth = Len("flange_width", &P::widthTop);
  constexpr ShapeField kDepth = Len("depth", &P::depthTop);
  constexpr ShapeField kFlange = Len("flange_thickness", &P::flangeThickness);
  constexpr ShapeField kWeb = Len("web_thickness", &P::webThickness);
  constexpr ShapeField kArea = {"area", &P::areaTop, Q::SectionArea};
  constexpr ShapeField kInertia = {"inertia", &P::inertiaTop, Q::SectionInertia};
  // Plastic moment, present only in the second field list.
  constexpr ShapeField kMp = {"plastic_moment", &P::plasticMomentTop, Q::Moment};
  // Two lists per shape, each with its count: the first without plastic moment fields and the
  // second with them. For H-piles this gives 7 and 8.
  return {shape, json,
          7,     {kModulus, kFlangeWidth, kDepth, kFlange, kWeb, kArea, kInertia},
          8,     {kModulus, kMp, kFlangeWidth, kDepth, kFlange, kWeb, kArea, kInertia}};
}

using S = ElasticShape;
// One row per elastic shape. Each has a count and list without plastic moments, then a count and
// list with them. For example, rectangular has 9 and 11 fields, the second adding kMpTop and
// kMpBottom after the modulus. Pipe wall thicknesses reuse depthTop and depthBottom, and the
// embedded pole's hole diameter goes into sectionDiameter.
constexpr ShapeRow kShapes[] = {
    {S::Rectangular,
     "rectangular",
     9,
     {kModulus, Len("width_top", &P::widthTop), Len("width_bottom", &P::widthBottom),
      Len("depth_top", &P::depthTop), Len("depth_bottom", &P::depthBottom), kAreaTop, kAreaBottom,
      kInertiaTop, kInertiaBottom},
     11,
     {kModulus, kMpTop, kMpBottom, Len("width_top", &P::widthTop),
      Len("width_bottom", &P::widthBottom), Len("depth_top", &P::depthTop),
      Len("depth_bottom", &P::depthBottom), kAreaTop, kAreaBottom, kInertiaTop, kInertiaBottom}},
    {S::Circular,
     "circular",
     7,
     {kModulus, Len("diameter_top", &P::widthTop), Len("diameter_bottom", &P::widthBottom),
      kAreaTop, kAreaBottom, kInertiaTop, kInertiaBottom},
     9,
     {kModulus, kMpTop, kMpBottom, Len("diameter_top", &P::widthTop),
      Len("diameter_bottom", &P::widthBottom), kAreaTop, kAreaBottom, kInertiaTop, kInertiaBottom}},
    {S::CircularPipe,
     "pipe",
     9,
     {kModulus, Len("diameter_top", &P::widthTop), Len("diameter_bottom", &P::widthBottom),
      Len("wall_thickness_top", &P::depthTop), Len("wall_thickness_bottom", &P::depthBottom),
      kAreaTop, kAreaBottom, kInertiaTop, kInertiaBottom},
     11,
     {kModulus, kMpTop, kMpBottom, Len("diameter_top", &P::widthTop),
      Len("diameter_bottom", &P::widthBottom), Len("wall_thickness_top", &P::depthTop),
      Len("wall_thickness_bottom", &P::depthBottom), kAreaTop, kAreaBottom, kInertiaTop,
      kInertiaBottom}},
    HPile(S::StrongAxisHPile, "h_pile_strong_axis"),
    HPile(S::WeakAxisHPile, "h_pile_weak_axis"),
    {S::EmbeddedPole,
     "embedded_pole",
     8,
     {kModulus, Len("pole_diameter_top", &P::widthTop),
      Len("pole_diameter_bottom", &P::widthBottom), kAreaTop, kAreaBottom, kInertiaTop,
      kInertiaBottom, Len("hole_diameter", &P::sectionDiameter)},
     10,
     {kModulus, kMpTop, kMpBottom, Len("pole_diameter_top", &P::widthTop),
      Len("pole_diameter_bottom", &P::widthBottom), kAreaTop, kAreaBottom, kInertiaTop,
      kInertiaBottom, Len("hole_diameter", &P::sectionDiameter)}},
};

// ---- Options ----------------------------------------------------------------------------------

using O = ProgramOptions;
using OV = OptionValue;

// Setter for option lines whose only effect is the value line that follows them.
void LeaveAsIs(ProblemState&) {}

// Every option line, compared exactly (case and inner blanks included). A line sets its fields
// first; its value line, if any, is read after. A JSON key is written once, from the first row
// whose value matches.
constexpr OptionRow kOptions[] = {
    {"Units USCS", "units", V::Code, "USCS",
     [](ProblemState& p) { p.options.IUNITS = kUnitsUsCustomary; }},
    {"Units SI", "units", V::Code, "SI", [](ProblemState& p) { p.options.IUNITS = kUnitsSi; }},
    {"UseLRFD YES", "use_lrfd", V::YesNo, "true",
     [](ProblemState& p) { p.options.UseLRFD = true; }},
    {"UseLRFD NO", "use_lrfd", V::YesNo, "false",
     [](ProblemState& p) { p.options.UseLRFD = false; }},
    {"ComputeEIOnly YES", "compute_ei_only", V::YesNo, "true",
     [](ProblemState& p) { p.options.i_Analysis_Type = kAnalysisEIOnly; }},
    {"ComputeEIOnly NO", "compute_ei_only", V::YesNo, "false",
     [](ProblemState& p) { p.options.i_Analysis_Type = kAnalysisPile; }},
    {"Loading STATIC", "loading", V::Code, "STATIC",
     [](ProblemState& p) { p.options.CyclicLoading = false; }},
    {"Loading CYCLIC", "loading", V::Code, "CYCLIC",
     [](ProblemState& p) { p.options.CyclicLoading = true; }, OV::Real, "number_of_cycles", nullptr,
     &O::NumberOfCycles},
    {"UsePYModifiers YES", "use_py_modifiers", V::YesNo, "true",
     [](ProblemState& p) {
       // The option flag and pyModifierInUseCount are set together, 1 for YES and 0 for NO. The
       // two never disagree after either row runs.
       p.options.UsePYModifiers = true;
       p.pyModifierInUseCount = 1;
     }},
    {"UsePYModifiers NO", "use_py_modifiers", V::YesNo, "false",
     [](ProblemState& p) {
       // Clears both, mirroring the YES row.
       p.options.UsePYModifiers = false;
       p.pyModifierInUseCount = 0;
     }},
    {"UseTipShear YES", "use_tip_shear", V::YesNo, "true",
     [](ProblemState& p) { p.options.UseTipShear = true; }},
    {"UseTipShear NO", "use_tip_shear", V::YesNo, "false",
     [](ProblemState& p) { p.options.UseTipShear = false; }},
    {"UseDistributedLoading ONE", "use_distributed_loading", V::Code, "ONE",
     [](ProblemState& p) {
       // Each distributed-loading row writes both flags, so the last matching line fully decides
       // the mode. ONE and ALL are never both true after one of these rows.
       p.options.DistLoadForOneCase = true;
       p.options.DistLoadForAllCases = false;
     }},
    {"UseDistributedLoading ALL", "use_distributed_loading", V::Code, "ALL",
     [](ProblemState& p) {
       // ALL: the per-case flag is set and the one-case flag cleared.
       p.options.DistLoadForOneCase = false;
       p.options.DistLoadForAllCases = true;
     }},
    {"UseDistributedLoading NO", "use_distributed_loading", V::Code, "NO",
     [](ProblemState& p) {
       // NO clears both flags.
       p.options.DistLoadForOneCase = false;
       p.options.DistLoadForAllCases = false;
     }},
    {"UseSoilMovement ONE", "use_soil_movement", V::Code, "ONE",
     [](ProblemState& p) {
       // Same two-flag scheme as distributed loading, applied to soil movement.
       p.options.SoilMoveForOneCase = true;
       p.options.SoilMoveForAllCases = false;
     }},
    {"UseSoilMovement ALL", "use_soil_movement", V::Code, "ALL",
     [](ProblemState& p) {
       // ALL for soil movement.
       p.options.SoilMoveForOneCase = false;
       p.options.SoilMoveForAllCases = true;
     }},
    {"UseSoilMovement NO", "use_soil_movement", V::Code, "NO",
     [](ProblemState& p) {
       // NO clears both soil movement flags.
       p.options.SoilMoveForOneCase = false;
       p.options.SoilMoveForAllCases = false;
     }},
    {"ComputeKmatrix YES", "compute_k_matrix", V::YesNo, "true",
     [](ProblemState& p) { p.options.ib_ComputeKmatrix = true; }},
    {"ComputeKmatrix NO", "compute_k_matrix", V::YesNo, "false",
     [](ProblemState& p) { p.options.ib_ComputeKmatrix = false; }},
    {"ComputePushover YES", "compute_pushover", V::YesNo, "true",
     [](ProblemState& p) { p.options.ComputePushover = true; }},
    {"ComputePushover NO", "compute_pushover", V::YesNo, "false",
     [](ProblemState& p) { p.options.ComputePushover = false; }},
    {"ComputePileBuckling YES", "compute_pile_buckling", V::YesNo, "true",
     [](ProblemState& p) { p.options.ComputePileBuckling = true; }},
    {"ComputePileBuckling NO", "compute_pile_buckling", V::YesNo, "false",
     [](ProblemState& p) { p.options.ComputePileBuckling = false; }},
    {"NumberPileIncrements",
     "number_pile_increments",
     V::Integer,
     "",
     &LeaveAsIs,
     OV::Integer,
     "",
     &O::NumberPileIncrements,
     nullptr,
     Q::None,
     {true, kMinPileIncrements, kMaxPileIncrements}},
    {"IterationsLimit",
     "iterations_limit",
     V::Integer,
     "",
     &LeaveAsIs,
     OV::Integer,
     "",
     &O::IterationsLimit,
     nullptr,
     Q::None,
     {true, kMinIterationsLimit, kMaxIterationsLimit}},
    {"MaxDeflectionLimit", "max_deflection_limit", V::Real, "", &LeaveAsIs, OV::Real, "", nullptr,
     &O::MaxDeflectionLimit, Q::Deflection},
    {"ConvergenceTolerance", "convergence_tolerance", V::Real, "", &LeaveAsIs, OV::Real, "",
     nullptr, &O::ConvergenceTolerance, Q::Deflection},
    {"PrintPYCurves YES", "print_py_curves", V::YesNo, "true",
     [](ProblemState& p) {
       // pyOutputSwitch follows the option as 1 or 0.
       p.options.PrintPYCurves = true;
       p.pyOutputSwitch = 1;
     }},
    {"PrintPYCurves NO", "print_py_curves", V::YesNo, "false",
     [](ProblemState& p) {
       // Both are cleared together on NO.
       p.options.PrintPYCurves = false;
       p.pyOutputSwitch = 0;
     }},
    {"PrintSummaryOnly YES", "print_summary_only", V::YesNo, "true",
     [](ProblemState& p) {
       // Summary-only and full report are kept as opposites on both rows.
       p.options.PrintSummaryOnly = true;
       p.options.PrintFullReport = false;
     }},
    {"PrintSummaryOnly NO", "print_summary_only", V::YesNo, "false",
     [](ProblemState& p) {
       // NO turns the full report on. This row alone is followed by a printing_increment value
       // line.
       p.options.PrintSummaryOnly = false;
       p.options.PrintFullReport = true;
     },
     OV::Integer, "printing_increment", &O::PrintingIncrement},
    {"PrintNarrowReport YES", "print_narrow_report", V::YesNo, "true",
     [](ProblemState& p) { p.options.PrintNarrowReport = true; }},
    {"PrintNarrowReport NO", "print_narrow_report", V::YesNo, "false",
     [](ProblemState& p) { p.options.PrintNarrowReport = false; }},
    {"ComputeShearCapacity YES", "compute_shear_capacity", V::YesNo, "true",
     [](ProblemState& p) { p.options.ComputeShearCapacity = true; }},
    {"ComputeShearCapacity NO", "compute_shear_capacity", V::YesNo, "false",
     [](ProblemState& p) { p.options.ComputeShearCapacity = false; }},
    {"ComputeInteraction YES", "compute_interaction", V::YesNo, "true",
     [](ProblemState& p) { p.options.ComputeInteraction = true; }, OV::Word, "interaction_method",
     &O::InteractionMethod},
    {"ComputeInteraction NO", "compute_interaction", V::YesNo, "false",
     [](ProblemState& p) { p.options.ComputeInteraction = false; }},
};

// Method codes paired with the names listed for the interaction methods.
constexpr NamedCode kInteractionMethods[] = {{kInteractionAashto, "AASHTO"},
                                             {kInteractionAci318, "ACI318"},
                                             {kInteractionEurocode2, "Eurocode2"}};

// Each code is the integer value of a PileHeadLoadType. The names are the words accepted by a load
// case's type field (kLoadCase). ConditionsOf gives the two head conditions each type reads.
constexpr NamedCode kLoadTypes[] = {
    {static_cast<int>(PileHeadLoadType::ShearMoment), "shear_moment"},
    {static_cast<int>(PileHeadLoadType::ShearSlope), "shear_slope"},
    {static_cast<int>(PileHeadLoadType::ShearRotationalStiffness), "shear_rotational_stiffness"},
    {static_cast<int>(PileHeadLoadType::DeflectionMoment), "deflection_moment"},
    {static_cast<int>(PileHeadLoadType::DeflectionSlope), "deflection_slope"}};

// Category codes 1 to 13. Their names are the keys of kLrfdFactors, in the same order.
constexpr NamedCode kLrfdCategories[] = {{1, "DL"},  {2, "LL"},  {3, "EQ"}, {4, "IM"}, {5, "W"},
                                         {6, "HW"},  {7, "Ice"}, {8, "Hs"}, {9, "Lr"}, {10, "Rn"},
                                         {11, "Sn"}, {12, "Tm"}, {13, "Sp"}};

// The head condition fields that ConditionsOf combines by load type.
constexpr PlainField kShear = {"shear", V::Real, Q::Force};
constexpr PlainField kMoment = {"moment", V::Real, Q::Moment};
constexpr PlainField kSlope = {"slope", V::Real, Q::Slope};
constexpr PlainField kRotational = {"rotational_stiffness", V::Real, Q::RotationalStiffness};
// A deflection condition in Deflection units, first in the last two load types.
constexpr PlainField kDeflection = {"deflection", V::Real, Q::Deflection};

// ---- Records of a JSON problem ----------------------------------------------------------------

using N = Nesting;

// Strain has no value type or quantity given, so it takes the RecordField defaults. Stress is read
// as a Stress quantity.
constexpr RecordField kStressStrainPoint[] = {{"strain", N::Value},
                                              {"stress", N::Value, V::Real, Q::Stress}};
constexpr Record kStressStrainPointRecord = {kStressStrainPoint};
// Strength and aggregate size, then two optional parts. Each note names the case where the field
// appears.
constexpr RecordField kConcrete[] = {
    {"strength", N::Value, V::Real, Q::Stress},
    {"aggregate_size", N::Value, V::Real, Q::SectionLength},
    {"tensile_strength",
     N::Value,
     V::Real,
     Q::Stress,
     nullptr,
     false,
     {},
     "given where it overrides the default (Override concrete tensile strength)"},
    {"stress_strain",
     N::Records,
     V::Real,
     Q::None,
     &kStressStrainPointRecord,
     false,
     {},
     "given where it replaces the internal curve (Input stress-strain curve for concrete)"},
};
constexpr Record kConcreteRecord = {kConcrete};

// The words accepted by the rebar layout field.
constexpr std::string_view kRebarLayouts[] = {"none", "circle", "pattern"};
// One bar of a pattern layout: size, diameter, area and its x and y position.
constexpr RecordField kBar[] = {
    {"size", N::Value, V::Integer},
    {"diameter", N::Value, V::Real, Q::SectionLength},
    {"area", N::Value, V::Real, Q::SectionArea},
    {"x", N::Value, V::Real, Q::SectionLength},
    {"y", N::Value, V::Real, Q::SectionLength},
};
constexpr Record kBarRecord = {kBar};
// Layout picks the fields in use: the bundle, bar and cover fields for circle, or the bars list
// for pattern, as their notes state.
constexpr RecordField kRebar[] = {
    {"layout", N::Value, V::Code, Q::None, nullptr, true, kRebarLayouts},
    {"same_as_section_above", N::Value, V::YesNo, Q::None, nullptr, false},
    {"yield_stress", N::Value, V::Real, Q::Stress, nullptr, false},
    {"modulus", N::Value, V::Real, Q::Stress, nullptr, false},
    {"bundle_count", N::Value, V::Integer, Q::None, nullptr, false, {}, "layout circle"},
    {"bars_per_bundle", N::Value, V::Integer, Q::None, nullptr, false, {}, "layout circle"},
    {"bar_diameter", N::Value, V::Real, Q::SectionLength, nullptr, false, {}, "layout circle"},
    {"bar_area", N::Value, V::Real, Q::SectionArea, nullptr, false, {}, "layout circle"},
    {"cover", N::Value, V::Real, Q::SectionLength, nullptr, false, {}, "layout circle"},
    {"cage_offset", N::Value, V::Real, Q::SectionLength, nullptr, false, {}, "layout circle"},
    {"bars", N::Records, V::Real, Q::None, &kBarRecord, false, {}, "layout pattern"},
};
constexpr Record kRebarRecord = {kRebar};

// The words accepted by the strands positioning field.
constexpr std::string_view kStrandPositioning[] = {"auto", "manual"};
// One manually placed strand: size and its x and y position.
constexpr RecordField kStrand[] = {
    {"size", N::Value, V::Integer},
    {"x", N::Value, V::Real, Q::SectionLength},
    {"y", N::Value, V::Real, Q::SectionLength},
};
constexpr Record kStrandRecord = {kStrand};
// Auto positioning reads size, count, cover and pattern. Manual positioning reads the strands list
// instead.
constexpr RecordField kStrands[] = {
    {"positioning", N::Value, V::Code, Q::None, nullptr, true, kStrandPositioning},
    {"type", N::Value, V::Integer},
    {"size", N::Value, V::Integer, Q::None, nullptr, false, {}, "positioning auto"},
    {"count", N::Value, V::Integer, Q::None, nullptr, false, {}, "positioning auto"},
    {"initial_prestress_force", N::Value, V::Real, Q::Force, nullptr, false},
    {"prestress_loss_fraction", N::Value, V::Real, Q::None, nullptr, false},
    {"cover", N::Value, V::Real, Q::SectionLength, nullptr, false, {}, "positioning auto"},
    {"pattern", N::Value, V::Integer, Q::None, nullptr, false, {}, "positioning auto"},
    {"strands", N::Records, V::Real, Q::None, &kStrandRecord, false, {}, "positioning manual"},
};
constexpr Record kStrandsRecord = {kStrands};

// Moment plus either ei or curvature, chosen by curve_type. Those two words are the variants of
// the user_defined section kind.
constexpr RecordField kUserCurvePoint[] = {
    {"moment", N::Value, V::Real, Q::Moment},
    {"ei", N::Value, V::Real, Q::None, nullptr, false, {}, "curve_type moment_ei [force*length^2]"},
    {"curvature",
     N::Value,
     V::Real,
     Q::None,
     nullptr,
     false,
     {},
     "curve_type moment_curvature [1/length]"},
};
constexpr Record kUserCurvePointRecord = {kUserCurvePoint};
// One axial thrust and its list of moment points.
constexpr RecordField kUserCurve[] = {
    {"axial_thrust", N::Value, V::Real, Q::Force},
    {"points", N::Records, V::Real, Q::None, &kUserCurvePointRecord},
};
constexpr Record kUserCurveRecord = {kUserCurve};

// One point of a user p-y curve. Deflection y pairs with a force per length p.
constexpr RecordField kUserPyPoint[] = {{"y", N::Value, V::Real, Q::Deflection},
                                        {"p", N::Value, V::Real, Q::ForcePerLength}};
constexpr Record kUserPyPointRecord = {kUserPyPoint};

// The type field takes its codes from kLoadTypes. The head conditions themselves are not in this
// record, because ConditionsOf supplies them per type.
constexpr RecordField kLoadCase[] = {
    {"type", N::Value, V::Code, Q::None, nullptr, true, {}, {}, {}, kLoadTypes},
    {"axial_thrust", N::Value, V::Real, Q::Force},
    {"top_deflection_vs_length", N::Value, V::YesNo},
};
constexpr Record kLoadCaseRecord = {kLoadCase};

// One point of a distributed load profile: depth with a force-per-length intensity.
constexpr RecordField kProfilePoint[] = {{"depth", N::Value, V::Real, Q::Deflection},
                                         {"intensity", N::Value, V::Real, Q::ForcePerLength}};
constexpr Record kLoadProfilePointRecord = {kProfilePoint};
// One soil movement point: depth in pile depth units and movement as a deflection.
constexpr RecordField kMovementPoint[] = {{"depth", N::Value, V::Real, Q::PileDepth},
                                          {"movement", N::Value, V::Real, Q::Deflection}};
constexpr Record kMovementPointRecord = {kMovementPoint};

// Category is a code from kLrfdCategories. Distributed_load nests a profile of
// kLoadProfilePointRecord points.
constexpr RecordField kLrfdLoad[] = {
    {"category", N::Value, V::Code, Q::None, nullptr, true, {}, {}, {}, kLrfdCategories},
    {"horizontal_force", N::Value, V::Real, Q::Force},
    {"moment", N::Value, V::Real, Q::Moment},
    {"axial_force", N::Value, V::Real, Q::Force},
    {"distributed_load", N::Records, V::Real, Q::None, &kLoadProfilePointRecord},
};
constexpr Record kLrfdLoadRecord = {kLrfdLoad};

// One factor per LRFD category, keyed by the category name, with default value type and no
// quantity.
constexpr RecordField kLrfdFactors[] = {
    {"DL", N::Value}, {"LL", N::Value},  {"EQ", N::Value}, {"IM", N::Value}, {"W", N::Value},
    {"HW", N::Value}, {"Ice", N::Value}, {"Hs", N::Value}, {"Lr", N::Value}, {"Rn", N::Value},
    {"Sn", N::Value}, {"Tm", N::Value},  {"Sp", N::Value}};
constexpr Record kLrfdFactorsRecord = {kLrfdFactors};
// A nested factors record plus two resistance factors and a text name.
constexpr RecordField kLrfdCombination[] = {
    {"factors", N::Record, V::Real, Q::None, &kLrfdFactorsRecord},
    {"resistance_factor_moment", N::Value},
    {"resistance_factor_shear", N::Value},
    {"name", N::Value, V::Text},
};
constexpr Record kLrfdCombinationRecord = {kLrfdCombination};

// One tip shear point: deflection with the shear force it mobilizes.
constexpr RecordField kTipShear[] = {{"deflection", N::Value, V::Real, Q::Deflection},
                                     {"shear", N::Value, V::Real, Q::Force}};
constexpr Record kTipShearRecord = {kTipShear};
// Depth with dimensionless p and y multipliers.
constexpr RecordField kPyModifier[] = {{"depth", N::Value, V::Real, Q::PileDepth},
                                       {"p_multiplier", N::Value},
                                       {"y_multiplier", N::Value}};
constexpr Record kPyModifierRecord = {kPyModifier};
// Both angles are read in degrees in either unit system.
constexpr RecordField kBatter[] = {{"ground_slope_angle", N::Value, V::Real, Q::Angle},
                                   {"pile_batter_angle", N::Value, V::Real, Q::Angle}};
constexpr Record kBatterRecord = {kBatter};
// max_displacement and max_rotation apply only under method 2, as their notes state.
constexpr RecordField kFoundationStiffness[] = {
    {"method", N::Value, V::Integer},
    {"point_count", N::Value, V::Integer},
    {"distribution", N::Value, V::Integer},
    {"max_displacement", N::Value, V::Real, Q::Deflection, nullptr, false, {}, "method 2"},
    {"max_rotation", N::Value, V::Real, Q::Slope, nullptr, false, {}, "method 2"},
};
constexpr Record kFoundationStiffnessRecord = {kFoundationStiffness};
// The deflections list applies only under option 2. The other fields are marked like the rest of
// the record.
constexpr RecordField kPushover[] = {
    {"head_fixity", N::Value, V::Integer, Q::None, nullptr, false},
    {"option", N::Value, V::Integer, Q::None, nullptr, false},
    {"deflections", N::Values, V::Real, Q::Deflection, nullptr, false, {}, "option 2"},
    {"point_count", N::Value, V::Integer, Q::None, nullptr, false},
    {"max_deflection", N::Value, V::Real, Q::Deflection, nullptr, false},
    {"min_deflection", N::Value, V::Real, Q::Deflection, nullptr, false},
    {"axial_thrust", N::Value, V::Real, Q::Force, nullptr, false},
};
// The record note ties the whole record to the compute_pushover option.
constexpr Record kPushoverRecord = {kPushover, "fields with compute_pushover"};
// Buckling head conditions and the compression limit.
constexpr RecordField kBuckling[] = {
    {"head_fixity", N::Value, V::Integer, Q::None, nullptr, false},
    {"point_count", N::Value, V::Integer, Q::None, nullptr, false},
    {"shear", N::Value, V::Real, Q::Force, nullptr, false},
    {"moment", N::Value, V::Real, Q::Moment, nullptr, false},
    {"slope", N::Value, V::Real, Q::Slope, nullptr, false},
    {"rotational_stiffness", N::Value, V::Real, Q::RotationalStiffness, nullptr, false},
    {"max_compression", N::Value, V::Real, Q::Force, nullptr, false},
};
// The record note ties the whole record to the compute_pile_buckling option.
constexpr Record kBucklingRecord = {kBuckling, "fields with compute_pile_buckling"};

// The records of sections, soil layers and load cases vary with their kind or type: the walker
// and the schema take them from the kind and type rows; here they stand as arrays of objects.
constexpr Record kByKind = {{}};

// Top-level fields of a JSON problem. Each note names the data block the field replaces;
// kDataBlocks maps those block titles back to these keys. soil_movements and distributed_loads are
// RecordLists, holding one profile or one per load case depending on the option.
constexpr RecordField kProblem[] = {
    {"sections", N::Records, V::Real, Q::None, &kByKind, false, {}, "SECTIONS"},
    {"axial_thrust_loads", N::Values, V::Real, Q::Force, nullptr, false, {}, "AXIAL THRUST LOADS"},
    {"soil_layers", N::Records, V::Real, Q::None, &kByKind, false, {}, "SOIL LAYERS"},
    {"tip_shear", N::Records, V::Real, Q::None, &kTipShearRecord, false, {}, "TIP SHEAR"},
    {"batter_and_slope",
     N::Record,
     V::Real,
     Q::None,
     &kBatterRecord,
     false,
     {},
     "PILE BATTER AND SLOPE"},
    {"py_modifiers",
     N::Records,
     V::Real,
     Q::None,
     &kPyModifierRecord,
     false,
     {},
     "GROUP EFFECT FACTORS (points with use_py_modifiers)"},
    {"lrfd_loads", N::Records, V::Real, Q::None, &kLrfdLoadRecord, false, {}, "LRFD LOADS"},
    {"lrfd_combinations",
     N::Records,
     V::Real,
     Q::None,
     &kLrfdCombinationRecord,
     false,
     {},
     "LRFD FACTORS AND CASES"},
    {"load_cases", N::Records, V::Real, Q::None, &kByKind, false, {}, "LOADING"},
    {"soil_movements",
     N::RecordLists,
     V::Real,
     Q::None,
     &kMovementPointRecord,
     false,
     {},
     "SOIL MOVEMENTS: one profile (use_soil_movement ONE) or one per load case (ALL)"},
    {"printed_py_depths",
     N::Values,
     V::Real,
     Q::PileDepth,
     nullptr,
     false,
     {},
     "DEPTHS OF PRINTED P-Y CURVES (with print_py_curves)"},
    {"foundation_stiffness",
     N::Record,
     V::Real,
     Q::None,
     &kFoundationStiffnessRecord,
     false,
     {},
     "FOUNDATION STIFFNESS"},
    {"pushover",
     N::Record,
     V::Real,
     Q::None,
     &kPushoverRecord,
     false,
     {},
     "PILE PUSHOVER ANALYSIS DATA"},
    {"buckling",
     N::Record,
     V::Real,
     Q::None,
     &kBucklingRecord,
     false,
     {},
     "PILE BUCKLING ANALYSIS DATA"},
    {"distributed_loads",
     N::RecordLists,
     V::Real,
     Q::None,
     &kLoadProfilePointRecord,
     false,
     {},
     "distributed loads of the LOADING block: one profile (use_distributed_loading ONE) or one "
     "per load case (ALL)"},
};
// The root record, returned by ProblemRecord.
constexpr Record kProblemRecord = {kProblem};

// Maps each data block title to its JSON key. GROUPEFF and GROUP EFFECT FACTORS both lead to
// py_modifiers. distributed_loads has no title here because its note places it inside the LOADING
// block.
constexpr BlockRow kDataBlocks[] = {
    {"SECTIONS", "sections"},
    {"AXIAL THRUST LOADS", "axial_thrust_loads"},
    {"SOIL LAYERS", "soil_layers"},
    {"TIP SHEAR", "tip_shear"},
    {"PILE BATTER AND SLOPE", "batter_and_slope"},
    {"GROUPEFF", "py_modifiers"},
    {"GROUP EFFECT FACTORS", "py_modifiers"},
    {"LRFD LOADS", "lrfd_loads"},
    {"LRFD FACTORS AND CASES", "lrfd_combinations"},
    {"LOADING", "load_cases"},
    {"SOIL MOVEMENTS", "soil_movements"},
    {"DEPTHS OF PRINTED P-Y CURVES", "printed_py_depths"},
    {"FOUNDATION STIFFNESS", "foundation_stiffness"},
    {"PILE PUSHOVER ANALYSIS DATA", "pushover"},
    {"PILE BUCKLING ANALYSIS DATA", "buckling"},
};

}  // namespace

// Linear search in table order.
UnitNames FileUnits(Quantity q) {
  for (const QuantityRow& row : kQuantities) {
    if (row.quantity == q) return row.units;
  }
  // A quantity absent from kQuantities gets default-constructed UnitNames.
  return {};
}

// Converts a US customary soil value read per foot into per-inch units, in place.
void ConvertUsSoilValue(Quantity q, double* value) {
  // Only these three quantities change. RockStrength and SubgradeModulus are already read per
  // inch, so they fall through untouched.
  switch (q) {
    case Q::PileDepth:
      *value *= kFeetToInches;
      break;
    case Q::UnitWeight:
      *value /= kCubicFeetToCubicInches;
      break;
    case Q::SoilStrength:
      *value /= kSquareFeetToSquareInches;
      break;
    // Every other quantity, including Q::None, is left as read.
    default:
      break;
  }
}

// Returns where a soil field's value is stored for one side of the layer.
ValueTarget SoilFieldTarget(SoilLayer& layer, const SoilField& field, int side) {
  // The member kinds are tested in this order: real table, integer table, the user p-y count flag,
  // then the split top/bottom pair.
  const SoilMember& m = field.member;
  if (m.real != nullptr) return &(layer.*m.real)(side);
  if (m.integer != nullptr) return &(layer.*m.integer)(side);
  // The point count of the side's user p-y curve, for kUserPyPointCount.
  if (m.userPyPointCount) return &layer.userPyCurve(side).pointCount;
  // For the split pair, side 1 selects top and any other side selects bottom.
  return side == 1 ? &(layer.*m.top) : &(layer.*m.bottom);
}

// The span views the static table, so it stays valid for the whole program.
std::span<const SoilTypeRow> SoilTypes() { return kSoilTypes; }

// Compares the code against each row's SoilType value and returns the first match, or nullptr.
const SoilTypeRow* FindSoilType(int code) {
  for (const SoilTypeRow& row : kSoilTypes) {
    if (static_cast<int>(row.type) == code) return &row;
  }
  return nullptr;
}

// Exact, case-sensitive comparison with the row label, blanks included.
const SoilTypeRow* FindSoilType(std::string_view label) {
  for (const SoilTypeRow& row : kSoilTypes) {
    if (row.label == label) return &row;
  }
  return nullptr;
}

std::span<const SectionKindRow> SectionKinds() { return kSectionKinds; }

// Matches the SectionKind value only. Variant input codes are not considered here.
const SectionKindRow* FindSectionKind(int kind) {
  for (const SectionKindRow& row : kSectionKinds) {
    if (static_cast<int>(row.kind) == kind) return &row;
  }
  return nullptr;
}

// Tries each row's own kind value, then that row's variant input codes, before moving on. An
// earlier row therefore wins a code that two rows could claim. Variants with an empty value are
// skipped.
const SectionKindRow* FindSectionKindByCode(int inputCode) {
  for (const SectionKindRow& row : kSectionKinds) {
    if (static_cast<int>(row.kind) == inputCode) return &row;
    for (const KindVariant& v : row.variants) {
      if (!v.value.empty() && v.inputCode == inputCode) return &row;
    }
  }
  return nullptr;
}

// Matches the JSON name of the kind exactly.
const SectionKindRow* FindSectionKind(std::string_view json) {
  for (const SectionKindRow& row : kSectionKinds) {
    if (row.json == json) return &row;
  }
  return nullptr;
}

const PlainField& SectionLengthField() { return kSectionLength; }

// Gives the shear capacity fields a section kind reads.
std::span<const PlainField> ShearFields(ShearLines lines) {
  switch (lines) {
    case ShearLines::None:
      return {};
    case ShearLines::One:
      return kShearOne;
    case ShearLines::TopAndBottom:
      return kShearTopAndBottom;
  }
  // A value outside the three enumerators yields no fields.
  return {};
}

std::span<const ShapeRow> Shapes() { return kShapes; }

std::span<const OptionRow> Options() { return kOptions; }

// Exact match against the whole option line. The lines in kOptions are distinct, so at most one
// row matches.
const OptionRow* FindOption(std::string_view line) {
  for (const OptionRow& row : kOptions) {
    if (row.line == line) return &row;
  }
  return nullptr;
}

std::span<const NamedCode> InteractionMethods() { return kInteractionMethods; }
std::span<const NamedCode> LoadTypes() { return kLoadTypes; }
std::span<const NamedCode> LrfdCategories() { return kLrfdCategories; }

// Maps a load type code to the two head conditions it reads.
LoadConditions ConditionsOf(int loadType) {
  switch (static_cast<PileHeadLoadType>(loadType)) {
    case PileHeadLoadType::ShearMoment:
      return {kShear, kMoment};
    case PileHeadLoadType::ShearSlope:
      return {kShear, kSlope};
    case PileHeadLoadType::ShearRotationalStiffness:
      return {kShear, kRotational};
    case PileHeadLoadType::DeflectionMoment:
      return {kDeflection, kMoment};
    case PileHeadLoadType::DeflectionSlope:
      // DeflectionSlope falls out of the switch on purpose.
      break;
  }
  // Reached for DeflectionSlope and for any code outside the enum, both giving deflection and
  // slope.
  return {kDeflection, kSlope};
}

// These accessors return references to static records, which stay valid for the program's
// lifetime.
const Record& ConcreteRecord() { return kConcreteRecord; }
const Record& RebarRecord() { return kRebarRecord; }
const Record& StrandsRecord() { return kStrandsRecord; }
const Record& UserCurveRecord() { return kUserCurveRecord; }
const Record& UserPyPointRecord() { return kUserPyPointRecord; }
const Record& LoadCaseRecord() { return kLoadCaseRecord; }
const Record& LrfdLoadRecord() { return kLrfdLoadRecord; }
const Record& LrfdCombinationRecord() { return kLrfdCombinationRecord; }
const Record& ProblemRecord() { return kProblemRecord; }

// Block titles with their JSON keys, in the table's order.
std::span<const BlockRow> DataBlocks() { return kDataBlocks; }

}  // namespace quorv::description
