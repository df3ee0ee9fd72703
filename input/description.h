// The input described once: every block, line and field of the input file with the member of the
// problem data it fills, its type, its quantity and file units, and its name in a JSON problem.
// The text reader, the JSON walker, the schema generator and the unit conversion read these tables.
#pragma once

#include <span>
#include <string_view>

#include "input/input_file.h"
#include "input/problem_state.h"

namespace quorv::description {

// ---- Values -----------------------------------------------------------------------------------

enum class ValueType {
  Real,
  Integer,
  YesNo,  // true or false in JSON; a line of its own or 0/1 in the file
  Code,   // an integer code in the file, a name in JSON
  Text,   // a line kept verbatim
};

// The physical quantity of a value: it fixes the unit the input file writes it in, by unit system.
enum class Quantity {
  None,                 // a count, a code, a ratio, a factor or a strain
  PileDepth,            // ft | m: depths and lengths along the pile
  SectionLength,        // in | mm: cross-section dimensions
  SectionArea,          // in^2 | mm^2
  SectionInertia,       // in^4 | mm^4
  Deflection,           // in | m
  Stress,               // lb/in^2 | kPa
  SoilStrength,         // lb/ft^2 | kPa: soil strengths the US customary file gives per square foot
  RockStrength,         // lb/in^2 | kPa: a rock's uniaxial strength
  UnitWeight,           // lb/ft^3 | kN/m^3
  SubgradeModulus,      // lb/in^3 | kN/m^3
  ElasticSubgrade,      // lb/in^2 | kPa: force per length per length of deflection
  Force,                // lb | kN
  Moment,               // lb-in | kN-m
  ForcePerLength,       // lb/in | kN/m: soil resistance, distributed load
  Slope,                // radians
  RotationalStiffness,  // lb-in/rad | kN-m/rad
  Angle,                // degrees
  Percent,
  BlowCount,  // blows per foot | blows per 0.3 m: a penetration test's count
};

struct UnitNames {
  std::string_view us;  // the unit a US customary file writes
  std::string_view si;  // the unit an SI file writes
};
UnitNames FileUnits(Quantity q);

// US customary file values of soil layers to computation units (feet to inches, per cubic foot and
// per square foot to per cubic and square inch); other quantities are left as they are.
void ConvertUsSoilValue(Quantity q, double* value);

// The range a value must lie in, where one is known. Not yet enforced by the readers.
struct Range {
  bool bounded = false;
  double min = 0.0;
  double max = 0.0;
  bool minOpen = false;  // min itself excluded
  bool maxOpen = false;
};

// A code and its name.
struct NamedCode {
  int code;
  std::string_view name;
};

// ---- Soil layers ------------------------------------------------------------------------------

// Where a soil property is held: a top/bottom pair of reals, of integers, or two members.
struct SoilMember {
  TopBottom SoilLayer::*real = nullptr;
  Table1<int, 2> SoilLayer::*integer = nullptr;
  double SoilLayer::*top = nullptr;  // a pair held in two members (top, bottom)
  double SoilLayer::*bottom = nullptr;
  bool userPyPointCount = false;  // the point count of the user p-y curve at that end
};

// How the echo of the input prints a soil property.
enum class SoilEchoStyle {
  Pair,       // "<label> at top of layer", then "... at bottom of layer", each value with its unit
  WithLayer,  // printed with the layer's depths, whatever the type (the unit weight)
  TestLine,   // one line: the label and the name of the top value's code (the field test)
  OwnLayout,  // laid out by the type's own echo (massive rock's options, a user p-y curve)
};

// When the echo prints a property.
enum class SoilEchoShown {
  Always,
  Given,             // when either end is positive
  PreviousNotGiven,  // when the property before it in the row was not given
  ByTest,            // when the layer's field-test code (the top value) is `test`
};

// When the echo notes that the program computes the property's default values.
enum class SoilDefaultNote {
  None,
  TopZero,   // the top value is zero (to 1e-10)
  BothZero,  // both values are exactly zero
};

struct SoilEcho {
  std::string_view label;  // as the echo prints it: "Undrained cohesion"
  SoilEchoStyle style = SoilEchoStyle::Pair;
  SoilEchoShown shown = SoilEchoShown::Always;
  int test = 0;                        // the field-test code that shows it (ByTest)
  std::span<const NamedCode> codes{};  // the names of the codes of a TestLine
  SoilDefaultNote note = SoilDefaultNote::None;
  std::string_view noteName{};  // what the default note calls it: "subgrade k"
};

// One value of a soil type's property line. The JSON names it `json` + "_top" / "_bottom"; the
// quantity belongs to the soil type's use of the member (weak rock keeps the rock's uniaxial
// strength in lb/in^2 in the cohesion member) and fixes the unit the echo prints after it.
struct SoilField {
  std::string_view json;
  ValueType type;
  Quantity quantity;
  SoilMember member;
  Range range{};
  SoilEcho echo{};
};

ValueTarget SoilFieldTarget(SoilLayer& layer, const SoilField& field, int side);

constexpr int kMaxSoilFields = 7;

struct SoilTypeRow {
  SoilType type;
  std::string_view label;  // the program's ten-character label, also the JSON name
  std::string_view title;  // what the echo calls it: "Layer k is <title>"
  int fieldCount = 0;
  SoilField fields[kMaxSoilFields] = {};  // the values of each property line (top, then bottom)
  // Non-empty: each property line ends with a point count and is followed by the points of a p-y
  // curve (UserPyPointRecord), the array named this + "_top" / "_bottom" in JSON.
  std::string_view curveJson{};
  std::span<const SoilField> Fields() const {
    return {fields, static_cast<std::size_t>(fieldCount)};
  }
  bool HasPyCurve() const { return !curveJson.empty(); }
};

std::span<const SoilTypeRow> SoilTypes();
const SoilTypeRow* FindSoilType(int code);
const SoilTypeRow* FindSoilType(std::string_view label);

// A layer's own line: type, top, bottom; and a point of a user p-y curve.
struct PlainField {
  std::string_view json;
  ValueType type;
  Quantity quantity;
  Range range{};
  bool required = true;
  std::string_view note{};
};

// ---- Section kinds ----------------------------------------------------------------------------

// What a section value must be; the reader checks it where it reads the line.
enum class SectionCheck {
  Any,
  Positive,
  NotNegative,
  PileWidth,   // the width p-y curves use: positive, a zero one with its own error
  CasingWall,  // a casing or pipe wall: positive and less than half the diameter
};

struct SectionField {
  std::string_view json;
  double PileSection::*member;
  Quantity quantity;
  SectionCheck check;
  std::string_view name;  // what messages call it
  std::string_view echo{};  // its label in the echo of the section; empty: not echoed
};

enum class ShearLines { None, One, TopAndBottom };
enum class SectionMaterials {
  None,
  ConcreteAndBars,
  ConcreteAndStrands,
  ElasticShape,
  ElasticPlasticShape,
  UserCurve
};

// An input code that folds a variant into the kind, and the value of the kind's variant field.
struct KindVariant {
  int inputCode;
  std::string_view value;  // JSON: true / false for a yes-no field, else a name
  std::string_view echoTitle{};  // what the echo calls the variant, where not the kind's title
};

constexpr int kMaxSectionFields = 8;

struct SectionKindRow {
  SectionKind kind;
  std::string_view json;
  std::string_view echoTitle{};  // "Section n is ..." in the echo
  ShearLines shear = ShearLines::One;
  int fieldCount = 0;
  SectionField fields[kMaxSectionFields] = {};  // the dimension lines after the shear line
  SectionMaterials materials = SectionMaterials::None;
  bool analysed = true;  // false: the reader refuses the kind after its shear line
  std::string_view variantKey{};
  ValueType variantType = ValueType::Code;
  KindVariant variants[2] = {};
  std::span<const SectionField> Fields() const {
    return {fields, static_cast<std::size_t>(fieldCount)};
  }
};

std::span<const SectionKindRow> SectionKinds();
const SectionKindRow* FindSectionKind(int kind);
const SectionKindRow* FindSectionKindByCode(int inputCode);  // folds the variant codes
const SectionKindRow* FindSectionKind(std::string_view json);

// Fields common to every kind: its length and, by kind, one or two shear lines.
const PlainField& SectionLengthField();
std::span<const PlainField> ShearFields(ShearLines lines);

// Elastic and elastic-plastic shapes: the values after the shape code, in file order.
struct ShapeField {
  std::string_view json;
  double PileSection::*member;
  Quantity quantity;
};
constexpr int kMaxShapeFields = 11;
struct ShapeRow {
  ElasticShape shape;
  std::string_view json;
  int elasticCount = 0;
  ShapeField elastic[kMaxShapeFields] = {};
  int plasticCount = 0;
  ShapeField plastic[kMaxShapeFields] = {};
  std::span<const ShapeField> Fields(bool elasticPlastic) const {
    return elasticPlastic
               ? std::span<const ShapeField>(plastic, static_cast<std::size_t>(plasticCount))
               : std::span<const ShapeField>(elastic, static_cast<std::size_t>(elasticCount));
  }
};
std::span<const ShapeRow> Shapes();

// ---- Options ----------------------------------------------------------------------------------

enum class OptionValue { None, Integer, Real, Word };

struct OptionRow {
  std::string_view line;  // the whole line, trailing blanks aside
  std::string_view json;  // the JSON key the line sets
  ValueType jsonType;  // of the line's JSON value: YesNo, Code (a name), or that of the value line
  std::string_view jsonValue;  // the JSON value the line stands for; empty: the value line's
  void (*set)(ProblemState&);  // what the line sets in the problem
  OptionValue valueLine = OptionValue::None;  // the line after it, when it takes one
  std::string_view valueJson{};               // its JSON key (the line's own key when empty)
  int ProgramOptions::*intMember = nullptr;   // where the value line goes
  double ProgramOptions::*realMember = nullptr;
  Quantity quantity = Quantity::None;
  Range range{};
};

std::span<const OptionRow> Options();
const OptionRow* FindOption(std::string_view line);

// The words of the interaction-method value line, by method code.
std::span<const NamedCode> InteractionMethods();
// Other code tables: pile-head load types, LRFD load categories.
std::span<const NamedCode> LoadTypes();
std::span<const NamedCode> LrfdCategories();

// The JSON names of the two pile-head conditions of a load type, with their quantities.
struct LoadConditions {
  PlainField first;
  PlainField second;
};
LoadConditions ConditionsOf(int loadType);

// ---- The JSON structure -----------------------------------------------------------------------

// A JSON record: its named fields, each a value, a nested record, or an array of either.
struct RecordField;
struct Record {
  std::span<const RecordField> fields;
  std::string_view note{};
};

enum class Nesting {
  Value,        // one value
  Values,       // an array of values
  Record,       // an object
  Records,      // an array of objects
  RecordLists,  // an array of arrays of objects (one profile per load case)
};

struct RecordField {
  std::string_view json;
  Nesting nesting;
  ValueType type = ValueType::Real;  // of the value(s)
  Quantity quantity = Quantity::None;
  const Record* record = nullptr;  // of the object(s)
  bool required = true;
  std::span<const std::string_view> names{};  // the names of a Code or of a Text choice
  std::string_view note{};
  Range range{};
  std::span<const NamedCode> codes{};  // the codes of a Code the file writes as an integer
};

// The records the walker and the schema know by name.
const Record& ConcreteRecord();
const Record& RebarRecord();
const Record& StrandsRecord();
const Record& UserCurveRecord();  // one thrust level of a user bending curve
const Record& UserPyPointRecord();
const Record& LoadCaseRecord();  // its fields other than the pile-head conditions
const Record& LrfdLoadRecord();
const Record& LrfdCombinationRecord();
const Record& ProblemRecord();  // the top level: every block's field

// The data blocks of the input file in the dispatcher's order (TITLE and OPTIONS apart), with the
// field of a JSON problem each fills.
struct BlockRow {
  std::string_view keyword;
  std::string_view json;
};
std::span<const BlockRow> DataBlocks();

}  // namespace quorv::description
