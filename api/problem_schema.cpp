// The JSON Schema of a JSON problem, generated from the description of the input: the soil types,
// section kinds, shapes, options and records that the walker reads are the ones it describes.
#include <set>
#include <string>

#include "api/problem_json.h"
#include "input/description.h"

namespace quorv::problem {
namespace {

namespace desc = quorv::description;
using desc::Quantity;
using desc::ValueType;

constexpr int kMaxTextLine = 256;  // a title or name line of the input file

std::string Str(std::string_view text) { return std::string(text); }

// "US customary: ft; SI: m" for a value with a physical quantity.
std::string UnitsText(Quantity q) {
  if (q == Quantity::None) return {};
  const desc::UnitNames u = desc::FileUnits(q);
  return "US customary: " + Str(u.us) + "; SI: " + Str(u.si);
}

// Sets the description to the note, the units, or both as "note (units)", and adds no description
// key when both are empty. For example, a note "pile length" with a length quantity reads "pile
// length (US customary: …; SI: …)", while an empty note gives the units text alone.
void Describe(Json& schema, std::string_view note, Quantity q) {
  std::string text = Str(note);
  const std::string units = UnitsText(q);
  if (!units.empty()) text += (text.empty() ? "" : " (") + units + (text.empty() ? "" : ")");
  if (!text.empty()) schema["description"] = text;
}

// Only the codes' names go into the enum; their numeric codes do not appear in the JSON problem.
Json NameEnum(std::span<const desc::NamedCode> codes) {
  Json names = Json::array();
  for (const desc::NamedCode& c : codes) names.push_back(Str(c.name));
  return {{"enum", names}};
}

// Maps a description value type to its JSON type. A Code becomes an enum of the codes' names when
// codes are given, and otherwise an enum of `names`.
Json ValueSchema(ValueType type, std::span<const std::string_view> names = {},
                 std::span<const desc::NamedCode> codes = {}) {
  switch (type) {
    case ValueType::Real:
      return {{"type", "number"}};
    case ValueType::Integer:
      return {{"type", "integer"}};
    case ValueType::YesNo:
      return {{"type", "boolean"}};
    case ValueType::Text:
      // kMaxTextLine caps each free text value of the problem: text fields, title lines and
      // ignored option lines.
      return {{"type", "string"}, {"maxLength", kMaxTextLine}};
    case ValueType::Code:
      break;
  }
  if (!codes.empty()) return NameEnum(codes);
  Json values = Json::array();
  for (std::string_view name : names) values.push_back(Str(name));
  return {{"enum", values}};
}

// Declared ahead because a record holds fields and a field may nest a record, so FieldSchema and
// RecordSchema call each other down the description's nesting.
Json RecordSchema(const desc::Record& record);

// Builds the schema of one field by its nesting: one value, an array of values, a nested record,
// an array of records or an array of arrays of records. The note and the units go on the outermost
// schema, not on the items.
Json FieldSchema(const desc::RecordField& f) {
  Json schema;
  switch (f.nesting) {
    case desc::Nesting::Value:
      schema = ValueSchema(f.type, f.names, f.codes);
      break;
    case desc::Nesting::Values:
      schema = {{"type", "array"}, {"items", ValueSchema(f.type, f.names, f.codes)}};
      break;
    // The record nestings dereference f.record, so a field of these nestings must carry a record.
    case desc::Nesting::Record:
      schema = RecordSchema(*f.record);
      break;
    case desc::Nesting::Records:
      schema = {{"type", "array"}, {"items", RecordSchema(*f.record)}};
      break;
    case desc::Nesting::RecordLists:
      schema = {{"type", "array"},
                {"items", {{"type", "array"}, {"items", RecordSchema(*f.record)}}}};
      break;
  }
  Describe(schema, f.note, f.quantity);
  return schema;
}

// The record's fields become properties under their JSON names, and additionalProperties false
// refuses any other key. `required` is written only when some field is required.
Json RecordSchema(const desc::Record& record) {
  Json schema = {{"type", "object"}};
  Json properties = Json::object();
  Json required = Json::array();
  for (const desc::RecordField& f : record.fields) {
    properties[Str(f.json)] = FieldSchema(f);
    if (f.required) required.push_back(Str(f.json));
  }
  schema["properties"] = properties;
  schema["additionalProperties"] = false;
  if (!required.empty()) schema["required"] = required;
  if (!record.note.empty()) schema["description"] = Str(record.note);
  return schema;
}

// A number schema whose only description is the units of `q`.
Json Real(Quantity q) {
  Json schema = ValueSchema(ValueType::Real);
  Describe(schema, {}, q);
  return schema;
}

// `if` the object's field `key` has the value `name` (and the fields of `also`), `then` it holds
// exactly the fields `allowed`, of which `required` must be present.
Json Case(Json when, const std::set<std::string>& allowed, const Json& required) {
  // Each allowed key maps to `true`, which accepts any value: the value's type comes from the
  // item's shared properties, and the case only limits which keys may appear.
  Json properties = Json::object();
  for (const std::string& key : allowed) properties[key] = true;
  Json whenRequired = Json::array();
  // Every key of `when` is also required in the condition; otherwise an object without that key
  // would pass the `const` tests and take this case's `then`.
  for (auto it = when.begin(); it != when.end(); ++it) whenRequired.push_back(it.key());
  Json condition = {{"properties", Json::object()}, {"required", whenRequired}};
  for (auto it = when.begin(); it != when.end(); ++it) {
    condition["properties"][it.key()] = {{"const", it.value()}};
  }
  // For when {kind: X, shape: Y}, the `if` requires kind to be const X and shape const Y. The
  // `then` limits the object to `allowed` and demands `required`.
  return {{"if", condition},
          {"then",
           {{"properties", properties}, {"additionalProperties", false}, {"required", required}}}};
}

// ---- Options ----------------------------------------------------------------------------------

Json OptionsSchema() {
  // Option rows take one of three forms. A row without a JSON value is a key of its own type, read
  // from a value line. A yes/no row is a boolean. The other rows share one key whose enum collects
  // each row's jsonValue.
  Json properties = Json::object();
  for (const desc::OptionRow& row : desc::Options()) {
    const std::string key = Str(row.json);
    if (row.jsonValue.empty()) {
      properties[key] = ValueSchema(row.jsonType);
      Describe(properties[key], Str(row.line) + " and its value line", row.quantity);
    } else if (row.jsonType == ValueType::YesNo) {
      properties[key] = ValueSchema(ValueType::YesNo);
      // The description is the option line up to its first blank, or the whole line when it has no
      // blank.
      properties[key]["description"] = Str(row.line.substr(0, row.line.find(' ')));
    } else {
      Json& p = properties[key];
      // Several rows map to one key. The first row creates the enum, and each later row appends
      // its value to it and its line to the description after " / ".
      if (!p.contains("enum")) p["enum"] = Json::array();
      p["enum"].push_back(Str(row.jsonValue));
      const std::string lines = p.value("description", std::string());
      p["description"] = lines.empty() ? Str(row.line) : lines + " / " + Str(row.line);
    }
    // A row whose line is followed by a value line adds a second key, valueJson, for that value.
    // Rows without a value line, or without a JSON name for it, stop here.
    if (row.valueLine == desc::OptionValue::None || row.valueJson.empty()) continue;
    const std::string valueKey = Str(row.valueJson);
    Json value;
    switch (row.valueLine) {
      case desc::OptionValue::Integer:
        value = ValueSchema(ValueType::Integer);
        break;
      case desc::OptionValue::Real:
        value = ValueSchema(ValueType::Real);
        break;
      // Any value line kind other than Integer or Real is read as an interaction method name.
      default:
        value = NameEnum(desc::InteractionMethods());
        break;
    }
    Describe(value, "the value line after " + Str(row.line), row.quantity);
    properties[valueKey] = value;
  }
  properties["ignored_lines"] = {
      {"type", "array"},
      {"items", {{"type", "string"}, {"maxLength", kMaxTextLine}}},
      {"description",
       "OPTIONS lines the engine does not know (it ignores them with a warning); written back "
       "before END OPTIONS"}};
  return {{"type", "object"},
          {"properties", properties},
          {"additionalProperties", false},
          {"description",
           "The OPTIONS block: one field per option line given; an option left out is not "
           "written."}};
}

// ---- Sections ---------------------------------------------------------------------------------

Json SectionsSchema() {
  // All section kinds share one properties map. The rules of each kind live in the allOf cases,
  // each an if/then on kind, or on kind and shape.
  Json properties = Json::object();
  Json kinds = Json::array();
  for (const desc::SectionKindRow& row : desc::SectionKinds()) kinds.push_back(Str(row.json));
  properties["kind"] = {{"enum", kinds}};
  const desc::PlainField& length = desc::SectionLengthField();
  properties[Str(length.json)] = Real(length.quantity);
  Json cases = Json::array();
  Json shapes = Json::array();
  for (const desc::ShapeRow& shape : desc::Shapes()) shapes.push_back(Str(shape.json));

  for (const desc::SectionKindRow& row : desc::SectionKinds()) {
    // Length is required in every kind's case. Kind is only allowed here, since the item's own
    // `required` already demands it.
    std::set<std::string> allowed = {"kind", Str(length.json)};
    Json required = Json::array({Str(length.json)});
    // Adds a key to the kind's allowed and required lists. It enters the shared properties only
    // the first time, so kinds naming the same key share the first kind's schema.
    auto add = [&](std::string_view key, Json schema) {
      const std::string k = Str(key);
      if (!properties.contains(k)) properties[k] = std::move(schema);
      allowed.insert(k);
      required.push_back(k);
    };
    for (const desc::PlainField& shear : desc::ShearFields(row.shear)) {
      add(shear.json, Real(shear.quantity));
    }
    for (const desc::SectionField& f : row.Fields()) add(f.json, Real(f.quantity));
    if (!row.variantKey.empty()) {
      Json values = Json::array();
      for (const desc::KindVariant& v : row.variants) values.push_back(Str(v.value));
      // A yes/no variant is a boolean; any other variant is an enum of the variants' values.
      add(row.variantKey, row.variantType == ValueType::YesNo ? ValueSchema(ValueType::YesNo)
                                                              : Json{{"enum", values}});
    }
    // The plastic flag picks which list of fields each shape gives, for elastic-plastic and for
    // elastic sections.
    const bool plastic = row.materials == desc::SectionMaterials::ElasticPlasticShape;
    switch (row.materials) {
      case desc::SectionMaterials::None:
        break;
      case desc::SectionMaterials::ConcreteAndBars:
        add("concrete", RecordSchema(desc::ConcreteRecord()));
        add("rebar", RecordSchema(desc::RebarRecord()));
        break;
      case desc::SectionMaterials::ConcreteAndStrands:
        add("concrete", RecordSchema(desc::ConcreteRecord()));
        add("strands", RecordSchema(desc::StrandsRecord()));
        break;
      case desc::SectionMaterials::UserCurve:
        add("curves", {{"type", "array"}, {"items", RecordSchema(desc::UserCurveRecord())}});
        break;
      case desc::SectionMaterials::ElasticShape:
      case desc::SectionMaterials::ElasticPlasticShape:
        add("shape", {{"enum", shapes}});
        // Each shape gives its own values.
        for (const desc::ShapeRow& shape : desc::Shapes()) {
          // Each shape's case starts from the kind's fields gathered so far and adds the shape's
          // own fields, all of them required.
          std::set<std::string> shapeAllowed = allowed;
          Json shapeRequired = required;
          for (const desc::ShapeField& f : shape.Fields(plastic)) {
            const std::string k = Str(f.json);
            if (!properties.contains(k)) properties[k] = Real(f.quantity);
            shapeAllowed.insert(k);
            shapeRequired.push_back(k);
          }
          cases.push_back(Case({{"kind", Str(row.json)}, {"shape", Str(shape.json)}}, shapeAllowed,
                               shapeRequired));
        }
        // The kind's own case admits every shape's values; the shape's case narrows them.
        for (const desc::ShapeRow& shape : desc::Shapes()) {
          // The kind's case now allows every shape's fields but requires none. Both cases apply
          // under allOf, so an object of shape Y must also pass the narrower case of shape Y.
          for (const desc::ShapeField& f : shape.Fields(plastic)) allowed.insert(Str(f.json));
        }
        break;
    }
    // Each kind's own case is added after its shape cases. A kind without materials has only kind,
    // length, its shear fields, its fields and its variant.
    cases.push_back(Case({{"kind", Str(row.json)}}, allowed, required));
  }
  // additionalProperties false here refuses only keys that no kind names; the cases refuse keys
  // that belong to other kinds.
  Json item = {{"type", "object"},
               {"properties", properties},
               {"additionalProperties", false},
               {"required", {"kind", Str(length.json)}},
               {"allOf", cases},
               {"description",
                "A pile section, from the pile head down: its kind, length and the values its "
                "kind reads, in the units of the file."}};
  return {{"type", "array"}, {"items", item}, {"description", "SECTIONS"}};
}

// ---- Soil layers ------------------------------------------------------------------------------

const char* const kEnds[] = {"top", "bottom"};

// Each property a soil type reads gets one key per end: a field k becomes k_top and k_bottom, with
// all top keys before the bottom keys.
Json SoilLayersSchema() {
  Json properties = Json::object();
  Json labels = Json::array();
  for (const desc::SoilTypeRow& row : desc::SoilTypes()) labels.push_back(Str(row.label));
  properties["type"] = {{"enum", labels}};
  properties["top"] = Real(Quantity::PileDepth);
  properties["bottom"] = Real(Quantity::PileDepth);
  Json cases = Json::array();
  for (const desc::SoilTypeRow& row : desc::SoilTypes()) {
    std::set<std::string> allowed = {"type", "top", "bottom"};
    Json required = Json::array();
    for (const char* end : kEnds) {
      for (const desc::SoilField& f : row.Fields()) {
        if (f.member.userPyPointCount) continue;  // the length of the curve's array
        const std::string key = Str(f.json) + "_" + end;
        // The first soil type that names a key fixes its schema for every type.
        if (!properties.contains(key)) {
          properties[key] = ValueSchema(f.type);
          Describe(properties[key], {}, f.quantity);
        }
        allowed.insert(key);
        required.push_back(key);
      }
      // A type with a user p-y curve holds an array of points at each end, with 2 to
      // kMaxUserPyPoints entries. Each such type sets this key anew.
      if (!row.curveJson.empty()) {
        const std::string key = Str(row.curveJson) + "_" + end;
        properties[key] = {{"type", "array"},
                           {"items", RecordSchema(desc::UserPyPointRecord())},
                           {"minItems", 2},
                           {"maxItems", kMaxUserPyPoints}};
        allowed.insert(key);
        required.push_back(key);
      }
    }
    // The type's case requires the keys of both ends; type, top and bottom are required by the
    // item itself.
    cases.push_back(Case({{"type", Str(row.label)}}, allowed, required));
  }
  Json item = {{"type", "object"},
               {"properties", properties},
               {"additionalProperties", false},
               {"required", {"type", "top", "bottom"}},
               {"allOf", cases},
               {"description",
                "A soil layer: its type (the program's soil label), depths, and each property "
                "its type reads at the top and the bottom of the layer."}};
  return {{"type", "array"}, {"items", item}, {"description", "SOIL LAYERS"}};
}

// ---- Load cases -------------------------------------------------------------------------------

Json LoadCasesSchema() {
  // Starts from the load case record's schema, then adds for each load type the two condition
  // fields that its code names.
  Json schema = RecordSchema(desc::LoadCaseRecord());
  Json cases = Json::array();
  std::set<std::string> common;
  // Every field of the load case record is allowed in every type's case; only the two condition
  // fields differ between types.
  for (const desc::RecordField& f : desc::LoadCaseRecord().fields) common.insert(Str(f.json));
  for (const desc::NamedCode& type : desc::LoadTypes()) {
    const desc::LoadConditions c = desc::ConditionsOf(type.code);
    std::set<std::string> allowed = common;
    Json required = Json::array();
    // The type's two conditions enter the shared properties the first time they appear, and both
    // are required in its case.
    for (const desc::PlainField* f : {&c.first, &c.second}) {
      const std::string key = Str(f->json);
      if (!schema["properties"].contains(key)) schema["properties"][key] = Real(f->quantity);
      allowed.insert(key);
      required.push_back(key);
    }
    cases.push_back(Case({{"type", Str(type.name)}}, allowed, required));
  }
  schema["allOf"] = cases;
  schema["description"] =
      "A pile-head load case: its type names its two conditions (shear, moment, slope, "
      "rotational_stiffness, deflection).";
  return {{"type", "array"}, {"items", schema}, {"description", "LOADING"}};
}

}  // namespace

// Only schema_version is required, so each block key is optional.
Json ProblemSchema() {
  Json schema;
  schema["$schema"] = "https://json-schema.org/draft/2020-12/schema";
  schema["$id"] = "https://quorv.example/problem.schema.json";
  schema["title"] = "Quorv problem";
  schema["description"] =
      "The whole problem of one analysis as named fields: the blocks of the input data file. "
      "Values are in the units the input file writes them in, which each field's description "
      "gives for US customary and SI files. A block is written when its field is present. "
      "Generated by `quorv schema problem`.";
  schema["type"] = "object";
  schema["required"] = {"schema_version"};
  schema["additionalProperties"] = false;
  Json properties = Json::object();
  // schema_version must equal kSchemaVersion exactly, so a problem of another layout version fails
  // validation.
  properties["schema_version"] = {{"const", kSchemaVersion}};
  // title holds exactly kTitleLines strings.
  properties["title"] = {{"type", "array"},
                         {"items", {{"type", "string"}, {"maxLength", kMaxTextLine}}},
                         {"minItems", kTitleLines},
                         {"maxItems", kTitleLines},
                         {"description", "The five TITLE lines, verbatim"}};
  properties["options"] = OptionsSchema();
  // Keys follow the problem record's field order, since Json keeps insertion order. Sections, soil
  // layers and load cases get the schemas built above with their cases; the other fields come
  // straight from the description.
  for (const desc::RecordField& f : desc::ProblemRecord().fields) {
    const std::string key = Str(f.json);
    if (key == "sections") {
      properties[key] = SectionsSchema();
    } else if (key == "soil_layers") {
      properties[key] = SoilLayersSchema();
    } else if (key == "load_cases") {
      properties[key] = LoadCasesSchema();
    } else {
      properties[key] = FieldSchema(f);
    }
  }
  schema["properties"] = properties;
  return schema;
}

}  // namespace quorv::problem
