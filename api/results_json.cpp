// Results as JSON, and the JSON Schema of that JSON, from one description: each object of the
// JSON is a table of its fields, and each field says both how its value is written from the
// record and what the schema says of it. Numbers are written so that they read back to the same
// double; a value that is not a number is written as null.
#include "api/results_json.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/units.h"
#include "quorv/quorv.h"

namespace quorv::api {
namespace {

using Json = nlohmann::ordered_json;

// ---- Units ------------------------------------------------------------------------------------

// The quantity of a value: the field of `units` that labels its unit, or radians.
enum class Unit {
  // Adds no unit note, so Described writes only the value's own note, or no description at all
  // when that note is empty too.
  None,
  Length,
  Force,
  Moment,
  ForcePerLength,
  Stress,
  BendingStiffness,
  SectionForce,
  SectionMoment,
  SectionBendingStiffness,
  Curvature,
  // Radians has no row in kUnitRows because no field of `units` labels it; UnitNote writes "[rad]"
  // for it directly.
  Radians
};

// A field of `units`: the quantity it labels, its label in Results and as the report prints it.
struct UnitRow {
  // The key UnitNote searches by. Each Unit other than None and Radians appears in exactly one
  // row, so the first match is the only match.
  Unit unit;
  // Serves twice: as the key of the label field in the `units` object (UnitsFields) and as the
  // word inside a unit note, so a value noted "[force]" points at units.force.
  std::string_view json;
  // The member of Units that UnitsFields writes under `json`; it is a std::string, so TypeOf gives
  // the field the schema type "string".
  std::string Units::*label;
  // The member of ResultUnitLabels that UnitLabelNote reads from both the US customary and the SI
  // labels to build the field's description.
  std::string_view ResultUnitLabels::*printed;
  std::string_view labels;  // the values it labels
};

// UnitsFields appends one field per row, in this order, after "system". The JSON is an
// ordered_json, which keeps insertion order, so reordering rows changes the key order of `units`
// in both the JSON and its schema.
constexpr UnitRow kUnitRows[] = {
    {Unit::Length, "length", &Units::length, &ResultUnitLabels::length,
     "lengths, depths and deflections"},
    {Unit::Force, "force", &Units::force, &ResultUnitLabels::force, "forces"},
    {Unit::Moment, "moment", &Units::moment, &ResultUnitLabels::moment, "moments"},
    {Unit::ForcePerLength, "force_per_length", &Units::forcePerLength,
     &ResultUnitLabels::forcePerLength, "soil reactions"},
    {Unit::Stress, "stress", &Units::stress, &ResultUnitLabels::stress, "soil moduli"},
    {Unit::BendingStiffness, "bending_stiffness", &Units::bendingStiffness,
     &ResultUnitLabels::bendingStiffness, "the bending stiffness of the nodal profiles"},
    {Unit::SectionForce, "section_force", &Units::sectionForce, &ResultUnitLabels::sectionForce,
     "the axial thrusts of the moment-curvature tables"},
    {Unit::SectionMoment, "section_moment", &Units::sectionMoment, &ResultUnitLabels::sectionMoment,
     "the moments and capacities of the moment-curvature tables"},
    {Unit::SectionBendingStiffness, "section_bending_stiffness", &Units::sectionBendingStiffness,
     &ResultUnitLabels::sectionBendingStiffness,
     "the bending stiffness of the moment-curvature tables"},
    {Unit::Curvature, "curvature", &Units::curvature, &ResultUnitLabels::curvature,
     "the curvatures of the moment-curvature tables"},
};

// "[length]": the unit note of a value, naming the field of `units` that labels it.
std::string UnitNote(Unit unit) {
  // None yields an empty text, which Described treats as no unit.
  if (unit == Unit::None) return {};
  // Handled before the search because Radians has no row.
  if (unit == Unit::Radians) return "[rad]";
  // A linear search over the rows. For example, Unit::Stress matches the row whose json is
  // "stress" and gives "[stress]".
  for (const UnitRow& row : kUnitRows) {
    if (row.unit == unit) return "[" + std::string(row.json) + "]";
  }
  // Reached only by a Unit with no row; the value is then described without a unit note.
  return {};
}

// ---- Fields and objects -----------------------------------------------------------------------

// What the schema says of a value besides its type.
struct About {
  // Empty by default; with a unit, the description becomes the unit note alone (slope gives just
  // "[rad]").
  std::string note = {};   // what the value is
  Unit unit = Unit::None;  // its quantity
  // Described turns the value's schema type t into [t, "null"]. nlohmann writes a NaN double as
  // null, so the schema has to allow null.
  bool orNull = false;     // a number that may be unknown (NaN), written as null
};

// Joins the note and the unit note into "description". For example, note "deflection" with
// Unit::Length gives "deflection [length]", an empty note with Unit::Length gives "[length]", and
// neither gives no description key.
Json Described(Json schema, const About& about) {
  // The wrapping reads schema["type"], so it suits the type schemas that TypeOf makes, not the
  // enum or const schemas.
  if (about.orNull) schema["type"] = Json::array({schema["type"], "null"});
  std::string text = about.note;
  const std::string unit = UnitNote(about.unit);
  // A space separates the two parts only when a note precedes the unit note.
  if (!unit.empty()) text += (text.empty() ? "" : " ") + unit;
  // Leaving the key out, rather than writing an empty text, keeps the schema free of blank
  // descriptions.
  if (!text.empty()) schema["description"] = text;
  return schema;
}

// Makes the schema of a field's value: only when the schema is asked for, so that writing the
// JSON never pays for it.
using MakeSchema = std::function<Json()>;

// Captures the schema and the About by value, so the returned function owns everything it needs.
// The static Objects keep these functions for the rest of the program.
MakeSchema Describing(Json schema, About about) {
  return
      [schema = std::move(schema), about = std::move(about)] { return Described(schema, about); };
}

// A field of the JSON object of a record of type T: its name, the schema of its value and how
// the value is written from the record.
template <class T>
struct Field {
  // The key of the field in its object and in the schema's "properties" and "required".
  std::string_view json;
  // Called only by Object::Schema, never by Write.
  MakeSchema schema;
  // Turns the record into the field's JSON value. Object::Write calls it once per record.
  std::function<Json(const T&)> write;

  // The value is null unless `present` (a member flag or a predicate of the record) holds.
  template <class Present>
  Field NullUnless(Present present) && {
    // Moves the old schema function into the new one, so the wrapped schema is built only when the
    // schema is asked for.
    MakeSchema either = [value = std::move(schema)] {
      Json body = value();
      Json nullable = Json::object();
      // Lifts the description out of the non-null branch to the top level. For example,
      // {"type":"array","items":…,"description":"d"} becomes
      // {"description":"d","oneOf":[{"type":"null"},{"type":"array","items":…}]}.
      if (body.contains("description")) {
        nullable["description"] = body["description"];
        body.erase("description");
      }
      nullable["oneOf"] = Json::array({Json{{"type", "null"}}, std::move(body)});
      return nullable;
    };
    // The old writer runs only when `present` holds. Optional relies on this: its writer
    // dereferences the optional, and that dereference is reached only through this guard.
    return {json, std::move(either), [write = std::move(write), present](const T& record) {
              // std::invoke accepts either a pointer to a bool member, such as
              // &LoadCaseResult::lengthStudyRun, or a lambda over the record.
              return std::invoke(present, record) ? write(record) : Json(nullptr);
            }};
  }
};

// The JSON object of a record of type T: every field is always written (required), and no other.
template <class T>
struct Object {
  // Empty for most objects; Schema then adds no description.
  std::string_view note;
  std::vector<Field<T>> fields;

  // Writes the fields in table order. Because ordered_json keeps insertion order, the JSON keys
  // come out in the same order as the schema's properties.
  Json Write(const T& record) const {
    Json j = Json::object();
    for (const Field<T>& f : fields) j[std::string(f.json)] = f.write(record);
    return j;
  }

  // Rebuilt on each call, with each field's schema function called in turn. Nested, Part, List and
  // Optional call the child Object's Schema, so asking for the results schema builds the whole
  // tree.
  Json Schema() const {
    Json schema = {{"type", "object"}};
    if (!note.empty()) schema["description"] = note;
    Json required = Json::array();
    Json properties = Json::object();
    for (const Field<T>& f : fields) {
      // Every field is required. A value that can be missing is still written, as null, through
      // NullUnless or orNull.
      required.push_back(f.json);
      properties[std::string(f.json)] = f.schema();
    }
    // A validator refuses any key not in the table, so adding a key to the JSON means adding a
    // Field here; Write and Schema then stay in step.
    schema["additionalProperties"] = false;
    schema["required"] = required;
    // The properties are keyed by the same json names that Write uses, so each written key has
    // exactly one property.
    schema["properties"] = properties;
    return schema;
  }
};

// Depends on its template parameter, so the static_assert below fires only when TypeOf is
// instantiated with an unsupported type, not when the template is merely declared.
template <class>
constexpr bool kNoJsonType = false;

// The JSON type of a member's C++ type.
template <class M>
Json TypeOf() {
  // bool is tested before is_integral_v because bool is an integral type and would otherwise be
  // described as "integer".
  if constexpr (std::is_same_v<M, bool>) {
    return {{"type", "boolean"}};
  } else if constexpr (std::is_integral_v<M>) {
    return {{"type", "integer"}};
  } else if constexpr (std::is_floating_point_v<M>) {
    return {{"type", "number"}};
  } else if constexpr (std::is_same_v<M, std::string>) {
    return {{"type", "string"}};
  } else if constexpr (std::is_same_v<M, std::vector<double>>) {
    return {{"type", "array"}, {"items", {{"type", "number"}}}};
  } else {
    // Stops compilation for a member type with no JSON type here, so a new member type needs a
    // branch before it can be written.
    static_assert(kNoJsonType<M>, "a member of a type the results JSON does not write");
  }
}

// A member written as it is: a number, an integer, a truth value, a text or a list of numbers.
template <class T, class M>
Field<T> Value(std::string_view json, M T::*member, About about = {}) {
  // The member's value converts straight to Json, and its schema type comes from the member's C++
  // type, so the two cannot disagree about the type.
  return {json, Describing(TypeOf<M>(), std::move(about)),
          [member](const T& record) { return Json(record.*member); }};
}

// A member that takes one of `values`.
template <class T, class M>
Field<T> Enum(std::string_view json, M T::*member, Json values, About about = {}) {
  // The schema gives the permitted values but no "type". The writer writes the member as it
  // stands, so the values list has to match what the record holds.
  return {json, Describing({{"enum", std::move(values)}}, std::move(about)),
          [member](const T& record) { return Json(record.*member); }};
}

// A member that has the one value `value` in this layout.
template <class T, class M>
Field<T> Const(std::string_view json, M T::*member, M value, About about = {}) {
  // Only the schema fixes the value. The writer still writes the member, so a record holding
  // another value produces JSON that its own schema refuses.
  return {json, Describing({{"const", value}}, std::move(about)),
          [member](const T& record) { return Json(record.*member); }};
}

// A value computed from the record, of the schema `schema`.
template <class T, class Compute>
Field<T> Computed(std::string_view json, Json schema, Compute compute, About about = {}) {
  // The computed value is converted to Json; `schema` has to describe whatever `compute` returns,
  // such as the boolean of Status::ok.
  return {json, Describing(std::move(schema), std::move(about)),
          [compute](const T& record) { return Json(compute(record)); }};
}

// A member that is a record of its own, written as its object.
template <class T, class M>
Field<T> Nested(std::string_view json, M T::*member, const Object<M>& object, About about = {}) {
  // Captures the child Object by reference. Each Object is a function-local static, so it outlives
  // the static fields that refer to it.
  return {json, [&object, about] { return Described(object.Schema(), about); },
          [member, &object](const T& record) { return object.Write(record.*member); }};
}

// Members of the record itself gathered in an object of their own.
template <class T>
Field<T> Part(std::string_view json, const Object<T>& object, About about = {}) {
  // Writes the same record through another Object, gathering some of its members under one key.
  // Buckling uses this to group four members of SpecialAnalyses.
  return {json, [&object, about] { return Described(object.Schema(), about); },
          [&object](const T& record) { return object.Write(record); }};
}

// A member that is a list of records, written as an array of their objects.
template <class T, class M>
Field<T> List(std::string_view json, std::vector<M> T::*member, const Object<M>& object,
              About about = {}) {
  // The schema describes every item with the one child schema.
  return {json,
          [&object, about] {
            return Described({{"type", "array"}, {"items", object.Schema()}}, about);
          },
          [member, &object](const T& record) {
            Json items = Json::array();
            // An empty vector is written as [], not null; a null needs NullUnless.
            for (const M& item : record.*member) items.push_back(object.Write(item));
            return items;
          }};
}

// A member that may hold a record: its object, or null.
template <class T, class M>
Field<T> Optional(std::string_view json, std::optional<M> T::*member, const Object<M>& object,
                  About about = {}) {
  // This writer dereferences the optional without checking it; the NullUnless below guarantees it
  // runs only when a value is held.
  Field<T> field{json, [&object, about] { return Described(object.Schema(), about); },
                 [member, &object](const T& record) { return object.Write(*(record.*member)); }};
  // The schema becomes oneOf null or the child object, with the description lifted to the top.
  return std::move(field).NullUnless(
      [member](const T& record) { return (record.*member).has_value(); });
}

// ---- The objects of the results --------------------------------------------------------------

std::string_view KindName(Message::Kind kind) {
  // Maps the four kinds to their texts; ErrorFields uses the same function for both its enum and
  // its values, so the two agree.
  switch (kind) {
    case Message::Kind::InputError:
      return "input error";
    case Message::Kind::RuntimeError:
      return "runtime error";
    case Message::Kind::InternalError:
      return "internal error";
    case Message::Kind::Warning:
      return "warning";
  }
  // Reached only by a value outside the four enumerators; it gives an empty text, which the error
  // enum does not list.
  return "";
}

// Built on its first call. C++ initialises function-local statics once, even when several threads
// call at the same time.
const Object<SectionResult>& SectionFields() {
  static const Object<SectionResult> kObject = {
      "a pile section and where it lies",
      {Value("section", &SectionResult::section, {"section number, from 1"}),
       Value("kind", &SectionResult::kind,
             {"the section kind's name in JSON problems (sections[].kind)"}),
       Value("top", &SectionResult::top, {"below the pile head", Unit::Length}),
       Value("bottom", &SectionResult::bottom, {"below the pile head", Unit::Length})}};
  return kObject;
}

const Object<Message>& ErrorFields() {
  static const Object<Message> kObject = {
      "the error that ended the run",
      {Computed<Message>("kind",
                         {{"enum", Json::array({KindName(Message::Kind::InputError),
                                                KindName(Message::Kind::RuntimeError),
                                                KindName(Message::Kind::InternalError)})}},
                         [](const Message& m) { return KindName(m.kind); },
                         {"what kind of error it is"}),
       Value("number", &Message::number,
             {"n of \"Input Data Error No. n\" or \"Runtime Error No. n\"; 0 for a problem "
              "refused before the run"}),
       Value("code", &Message::code,
             {"code name such as INP00093 or RUN00018 (empty for a problem refused before the "
              "run)"}),
       Value("text", &Message::text, {"the message's lines, joined by newlines"})}};
  return kObject;
}

const Object<Message>& WarningFields() {
  static const Object<Message> kObject = {
      "a kind of warning the run reported",
      {Value("number", &Message::number, {"warning kind"}),
       Value("count", &Message::count,
             {"times reported, as the report's warning summary counts them"}),
       Value("text", &Message::text, {"the message's lines, joined by newlines"})}};
  return kObject;
}

const Object<Status>& StatusFields() {
  // The empty note adds no description; the description comes from the About given where Nested
  // uses this object.
  static const Object<Status> kObject = {
      {},
      {Value("result", &Status::result,
             {"the engine's result: 0 normal end; 100 + n input error n; 200 + n runtime error "
              "n; 999 internal error; a negative warning code (-300: warnings of more than one "
              "kind)"}),
       Computed<Status>("ok", {{"type", "boolean"}}, [](const Status& s) { return s.ok(); },
                        {"the run ended normally (result 0 or a warning code)"}),
       Optional("error", &Status::error, ErrorFields(),
                {"the error that ended the run; null when none did"}),
       List("warnings", &Status::warnings, WarningFields(),
            {"in the order of the report's warning summary"})}};
  return kObject;
}

const Object<RunOptions>& OptionsFields() {
  static const Object<RunOptions> kObject = {
      {},
      {Enum("unit_system", &RunOptions::unitSystem, Json::array({0, 1, 2, 3}),
            {"1 US customary, 2 SI"}),
       Value("analysis_type", &RunOptions::analysisType,
             {"2 bending properties only, 3 pile analysis (0: elastic bending only)"}),
       Value("use_lrfd", &RunOptions::useLrfd,
             {"an LRFD run: its load cases are the LRFD combinations"}),
       Value("cyclic_loading", &RunOptions::cyclicLoading,
             {"p-y curves for cyclic loading (static: false)"}),
       Value("pile_increments", &RunOptions::pileIncrements,
             {"the number of increments the pile is divided into"}),
       Value("iterations_limit", &RunOptions::iterationsLimit,
             {"iterations a load case may take to converge"}),
       Value("convergence_tolerance", &RunOptions::convergenceTolerance, {.unit = Unit::Length}),
       Value("max_deflection_limit", &RunOptions::maxDeflectionLimit, {.unit = Unit::Length}),
       Value("compute_stiffness_matrix", &RunOptions::computeStiffnessMatrix,
             {"the pile-head stiffness matrix was asked for"}),
       Value("compute_pushover", &RunOptions::computePushover,
             {"the pushover analysis was asked for"}),
       Value("compute_buckling", &RunOptions::computeBuckling,
             {"the buckling analysis was asked for"}),
       Value("decimal_comma", &RunOptions::decimalComma,
             {"decimal commas in the report and runtime message texts"})}};
  return kObject;
}

// "label of lengths, depths and deflections: in (US customary), m (SI)"
std::string UnitLabelNote(std::string_view labels, std::string_view ResultUnitLabels::*printed) {
  const ResultUnitLabels& us = ResultUnitLabelsFor(kUnitsUsCustomary);
  const ResultUnitLabels& si = ResultUnitLabelsFor(kUnitsSi);
  // Reads the same ResultUnitLabels member from both systems through the pointer to member, so one
  // function serves every row.
  return "label of " + std::string(labels) + ": " + std::string(us.*printed) + " (" +
         std::string(us.system) + "), " + std::string(si.*printed) + " (" + std::string(si.system) +
         ")";
}

const Object<Units>& UnitsFields() {
  // Built by a lambda called at once, because the label fields are appended in a loop over
  // kUnitRows after the fixed "system" field.
  static const Object<Units> kObject = [] {
    Json systems = Json::array();
    // The permitted systems are the printed names of these three systems; a run's system is
    // written as its printed name.
    for (int system : {kUnitsUsCustomary, kUnitsSi, kUnitsGeneric}) {
      systems.push_back(ResultUnitLabelsFor(system).system);
    }
    // The empty text covers a problem refused before the run, which the object's note says has
    // empty labels.
    systems.push_back("");
    Object<Units> object = {
        "unit labels of the values, as the report prints them; empty texts for a problem "
        "refused before the run",
        {Enum("system", &Units::system, systems, {"the run's unit system"})}};
    // Appends one string field per row after "system", keyed by the row's json name.
    for (const UnitRow& row : kUnitRows) {
      const std::string note = UnitLabelNote(row.labels, row.printed);
      object.fields.push_back(Value(row.json, row.label, {note}));
    }
    return object;
  }();
  return kObject;
}

const Object<NodalProfile>& ProfileFields() {
  static const Object<NodalProfile> kObject = {
      "Nodal values, pile head first; empty arrays for a case that did not converge.",
      {Value("depth", &NodalProfile::depth,
             {"distance from the pile head along the pile", Unit::Length}),
       Value("y", &NodalProfile::y, {"deflection", Unit::Length}),
       Value("slope", &NodalProfile::slope, {.unit = Unit::Radians}),
       Value("moment", &NodalProfile::moment, {.unit = Unit::Moment}),
       Value("shear", &NodalProfile::shear, {.unit = Unit::Force}),
       Value("p", &NodalProfile::p, {"soil reaction", Unit::ForcePerLength}),
       Value("Es", &NodalProfile::Es, {"secant soil modulus", Unit::Stress}),
       Value("EI", &NodalProfile::EI,
             {"bending stiffness of the last iteration", Unit::BendingStiffness})}};
  return kObject;
}

const Object<LengthStudyPoint>& LengthStudyFields() {
  static const Object<LengthStudyPoint> kObject = {
      {},
      {Value("pile_length", &LengthStudyPoint::pileLength, {.unit = Unit::Length}),
       Value("head_deflection", &LengthStudyPoint::headDeflection, {.unit = Unit::Length}),
       Value("max_moment", &LengthStudyPoint::maxMoment,
             {"signed value of largest magnitude", Unit::Moment}),
       Value("max_shear", &LengthStudyPoint::maxShear,
             {"signed value of largest magnitude", Unit::Force})}};
  return kObject;
}

const Object<LoadCaseResult>& CaseFields() {
  // The fields below follow LoadCaseResult; profile and length_study come last, after the scalar
  // head and maximum values.
  static const Object<LoadCaseResult> kObject = {
      {},
      {Value("number", &LoadCaseResult::number, {"load case (LRFD combination) number, from 1"}),
       Value("attempted", &LoadCaseResult::attempted, {"the run reached the case"}),
       Value("converged", &LoadCaseResult::converged, {"the case converged and was reported"}),
       Value("iterations", &LoadCaseResult::iterations, {"iterations the case took"}),
       Value("load_type", &LoadCaseResult::loadType, {"pile-head condition 1 to 5"}),
       Value("condition1", &LoadCaseResult::condition1,
             {"shear [force] or deflection [length], as the case gives it"}),
       Value("condition2", &LoadCaseResult::condition2,
             {"moment [moment], slope [rad] or rotational stiffness [moment] per [rad], as the "
              "case gives it"}),
       Value("axial_thrust", &LoadCaseResult::axialThrust, {"compression positive", Unit::Force}),
       Value("head_shear", &LoadCaseResult::headShear,
             {"shear at the head from the solution", Unit::Force}),
       Value("head_moment", &LoadCaseResult::headMoment, {.unit = Unit::Moment}),
       Value("head_deflection", &LoadCaseResult::headDeflection, {.unit = Unit::Length}),
       Value("head_rotation", &LoadCaseResult::headRotation, {.unit = Unit::Radians}),
       Value("max_moment", &LoadCaseResult::maxMoment,
             {"signed value of largest magnitude", Unit::Moment}),
       Value("depth_of_max_moment", &LoadCaseResult::depthOfMaxMoment,
             {"below the pile head", Unit::Length}),
       Value("max_shear", &LoadCaseResult::maxShear,
             {"signed value of largest magnitude", Unit::Force}),
       Value("depth_of_max_shear", &LoadCaseResult::depthOfMaxShear,
             {"below the pile head", Unit::Length}),
       Value("equilibrium_within_limit", &LoadCaseResult::equilibriumWithinLimit,
             {"the solution balances its own forces within the limit (a warning when not)"}),
       Nested("profile", &LoadCaseResult::profile, ProfileFields()),
       List("length_study", &LoadCaseResult::lengthStudy, LengthStudyFields(),
            {"pile-head deflection against pile length; null when not asked for"})
           .NullUnless(&LoadCaseResult::lengthStudyRun)}};
  return kObject;
}

const Object<PyCurveResult>& PyCurveFields() {
  static const Object<PyCurveResult> kObject = {
      {},
      {Value("number", &PyCurveResult::number,
             {"curve number, from 1, in the order of the depths asked for"}),
       Value("depth", &PyCurveResult::depth, {"below the pile head", Unit::Length}),
       Value("soil_type", &PyCurveResult::soilType,
             {"criterion label; empty where no curve could be made"}),
       Value("y", &PyCurveResult::y, {.unit = Unit::Length}),
       Value("p", &PyCurveResult::p, {.unit = Unit::ForcePerLength})}};
  return kObject;
}

const Object<FactoredMomentCapacity>& FactoredFields() {
  static const Object<FactoredMomentCapacity> kObject = {
      {},
      {Value("resistance_factor", &FactoredMomentCapacity::resistanceFactor,
             {"the strength reduction factor"}),
       Value("axial_thrust", &FactoredMomentCapacity::axialThrust,
             {"factored thrust", Unit::SectionForce}),
       Value("moment_capacity", &FactoredMomentCapacity::momentCapacity,
             {"factored moment capacity", Unit::SectionMoment}),
       Value("EI", &FactoredMomentCapacity::EI,
             {"bending stiffness at the factored moment", Unit::SectionBendingStiffness})}};
  return kObject;
}

const Object<MomentCurvatureTable>& SectionTableFields() {
  static const Object<MomentCurvatureTable> kObject = {
      {},
      {Value("section", &MomentCurvatureTable::section, {"section number, from 1"}),
       Value("thrust_level", &MomentCurvatureTable::thrustLevel, {"axial thrust level, from 1"}),
       Value("axial_thrust", &MomentCurvatureTable::axialThrust, {.unit = Unit::SectionForce}),
       Value("nominal_moment_capacity", &MomentCurvatureTable::nominalMomentCapacity,
             {.unit = Unit::SectionMoment}),
       Value("moment", &MomentCurvatureTable::moment, {.unit = Unit::SectionMoment}),
       Value("EI", &MomentCurvatureTable::EI, {.unit = Unit::SectionBendingStiffness}),
       Value("curvature", &MomentCurvatureTable::curvature, {.unit = Unit::Curvature}),
       List("factored_capacities", &MomentCurvatureTable::factored, FactoredFields(),
            {"concrete sections analysed from their cross-section: the nominal capacity "
             "factored by each of the common resistance factors (0.65, 0.70, 0.75); empty for "
             "other sections"})}};
  return kObject;
}

const Object<LayerResult>& LayerFields() {
  static const Object<LayerResult> kObject = {
      {},
      {Value("layer", &LayerResult::layer, {"layer number, from 1"}),
       Value("soil_type", &LayerResult::soilType, {"the soil criterion's label"}),
       Value("top", &LayerResult::top, {"below the pile head", Unit::Length}),
       Value("bottom", &LayerResult::bottom, {"below the pile head", Unit::Length}),
       Value("equivalent_top", &LayerResult::equivalentTop,
             {"equivalent depth of the layer top from the layering correction; null where none "
              "was found",
              Unit::Length, true}),
       Value("F0", &LayerResult::F0,
             {"layering correction force at the layer top", Unit::Force, true}),
       Value("F1", &LayerResult::F1,
             {"layering correction force at the layer bottom", Unit::Force, true})}};
  return kObject;
}

const Object<StiffnessMatrixRow>& StiffnessFields() {
  static const Object<StiffnessMatrixRow> kObject = {
      "one pair of imposed pile-head deflection and rotation",
      {Value("shear", &StiffnessMatrixRow::shear,
             {"head shear of the imposed deflection", Unit::Force}),
       Value("moment", &StiffnessMatrixRow::moment,
             {"head moment of the imposed deflection", Unit::Moment}),
       Value("K22", &StiffnessMatrixRow::K22,
             {"secant stiffness abs(shear / head deflection), [force] per [length]"}),
       Value("K23", &StiffnessMatrixRow::K23,
             {"secant stiffness abs(shear / head rotation), [force] per [rad]"}),
       Value("K32", &StiffnessMatrixRow::K32,
             {"secant stiffness abs(moment / head deflection), [moment] per [length]"}),
       Value("K33", &StiffnessMatrixRow::K33,
             {"secant stiffness abs(moment / head rotation), [moment] per [rad]"}),
       Value("deflection", &StiffnessMatrixRow::deflection, {.unit = Unit::Length}),
       Value("rotation", &StiffnessMatrixRow::rotation, {.unit = Unit::Radians})}};
  return kObject;
}

const Object<PushoverStepResult>& PushoverFields() {
  static const Object<PushoverStepResult> kObject = {
      {},
      {Enum("boundary_condition", &PushoverStepResult::boundaryCondition, Json::array({1, 2}),
            {"1 free head, 2 fixed head"}),
       Value("head_deflection", &PushoverStepResult::headDeflection, {.unit = Unit::Length}),
       Value("head_moment", &PushoverStepResult::headMoment, {.unit = Unit::Moment}),
       Value("max_moment", &PushoverStepResult::maxMoment,
             {"signed value of largest magnitude", Unit::Moment}),
       Value("shear", &PushoverStepResult::shear, {"pile-head shear", Unit::Force}),
       Value("depth_of_max_moment", &PushoverStepResult::depthOfMaxMoment,
             {"below the pile head", Unit::Length}),
       Value("depth_of_max_shear", &PushoverStepResult::depthOfMaxShear,
             {"below the pile head", Unit::Length})}};
  return kObject;
}

const Object<BucklingPoint>& BucklingPointFields() {
  static const Object<BucklingPoint> kObject = {
      {},
      {Value("axial_thrust", &BucklingPoint::axialThrust, {.unit = Unit::Force}),
       Value("head_deflection", &BucklingPoint::headDeflection, {.unit = Unit::Length}),
       Value("max_moment", &BucklingPoint::maxMoment,
             {"signed value of largest magnitude", Unit::Moment}),
       Value("max_shear", &BucklingPoint::maxShear,
             {"signed value of largest magnitude", Unit::Force})}};
  return kObject;
}

const Object<SpecialAnalyses>& BucklingFields() {
  static const Object<SpecialAnalyses> kObject = {
      {},
      {Value("capacity", &SpecialAnalyses::bucklingCapacity,
             {"buckling capacity; 0 when the fit gives none", Unit::Force}),
       Value("fit_slope", &SpecialAnalyses::bucklingFitSlope,
             {"a of the hyperbola thrust = x / (b + a x), x the head deflection past the first "
              "trial's; 1 / [force]"}),
       Value("fit_intercept", &SpecialAnalyses::bucklingFitIntercept,
             {"b of the hyperbola; [length] / [force]"}),
       List("points", &SpecialAnalyses::buckling, BucklingPointFields(),
            {"the trials at increasing axial thrust"})}};
  return kObject;
}

const Object<SpecialAnalyses>& SpecialFields() {
  // All three special analyses are nullable, each on its own flag, so one can be null while
  // another holds results.
  static const Object<SpecialAnalyses> kObject = {
      {},
      {List("stiffness_matrix", &SpecialAnalyses::stiffnessMatrix, StiffnessFields(),
            {"pile-head stiffness matrix; null where not asked for or not finished"})
           .NullUnless(&SpecialAnalyses::stiffnessMatrixComputed),
       List("pushover", &SpecialAnalyses::pushover, PushoverFields(),
            {"pushover steps; null where not asked for or not finished"})
           .NullUnless(&SpecialAnalyses::pushoverComputed),
       Part("buckling", BucklingFields(),
            {"pile buckling; null where not asked for or not finished"})
           .NullUnless(&SpecialAnalyses::bucklingComputed)}};
  return kObject;
}

const Object<LrfdActionResult>& LrfdActionFields() {
  static const Object<LrfdActionResult> kObject = {
      {},
      {Enum("capacity", &LrfdActionResult::capacity, Json::array({"finite", "infinite", "none"}),
            {"finite: checked; infinite: an elastic section claims no capacity; none: no "
             "capacity known"}),
       Value("resistance_factor", &LrfdActionResult::resistanceFactor,
             {"the combination's resistance factor of the action"}),
       Value("factored_capacity", &LrfdActionResult::factoredCapacity,
             {"[moment] or [force]; 0 unless capacity is finite"}),
       Value("developed", &LrfdActionResult::developed,
             {"signed value of largest magnitude in the section, [moment] or [force]"}),
       Value("node", &LrfdActionResult::node,
             {"node where it develops (0: the section holds no node)"}),
       Value("depth", &LrfdActionResult::depth, {"of that node below the pile head", Unit::Length}),
       Value("fraction", &LrfdActionResult::fraction,
             {"developed / factored_capacity; 0 unless capacity is finite"}),
       Enum("verdict", &LrfdActionResult::verdict, Json::array({"Pass", "FAIL", "N/A"}),
            {"as the report prints it"})}};
  return kObject;
}

const Object<LrfdSectionResult>& LrfdSectionFields() {
  static const Object<LrfdSectionResult> kObject = {
      {},
      {Value("section", &LrfdSectionResult::section, {"section number, from 1"}),
       Nested("moment", &LrfdSectionResult::moment, LrfdActionFields(), {"bending moment"}),
       Nested("shear", &LrfdSectionResult::shear, LrfdActionFields(), {"shear force"})}};
  return kObject;
}

const Object<LrfdCombinationResult>& LrfdCombinationFields() {
  static const Object<LrfdCombinationResult> kObject = {
      {},
      {Value("number", &LrfdCombinationResult::number,
             {"the load case of the combination, from 1"}),
       Value("name", &LrfdCombinationResult::name, {"the combination's name"}),
       Value("factored_shear", &LrfdCombinationResult::factoredShear,
             {"factored shear across the pile axis at the head", Unit::Force}),
       Value("factored_moment", &LrfdCombinationResult::factoredMoment,
             {"factored moment at the head", Unit::Moment}),
       Value("factored_axial", &LrfdCombinationResult::factoredAxial,
             {"factored thrust along the pile axis at the head", Unit::Force}),
       Value("head_deflection", &LrfdCombinationResult::headDeflection, {.unit = Unit::Length}),
       Value("head_rotation", &LrfdCombinationResult::headRotation, {.unit = Unit::Radians}),
       Value("passed", &LrfdCombinationResult::passed, {"no FAIL verdict"}),
       List("sections", &LrfdCombinationResult::sections, LrfdSectionFields(),
            {"the check of each pile section"})}};
  return kObject;
}

const Object<LrfdPairResult>& LrfdPairFields() {
  static const Object<LrfdPairResult> kObject = {
      "combination and section of the greatest developed fraction; 0, 0: none",
      {Value("combination", &LrfdPairResult::combination, {"combination number, from 1"}),
       Value("section", &LrfdPairResult::section, {"section number, from 1"})}};
  return kObject;
}

const Object<LrfdResults>& LrfdFields() {
  // The two greatest pairs share LrfdPairFields; its note gives 0, 0 as the pair when there is
  // none.
  static const Object<LrfdResults> kObject = {
      {},
      {Value("failed_verdicts", &LrfdResults::failedVerdicts,
             {"FAIL verdicts over all combinations"}),
       Value("failed_combinations", &LrfdResults::failedCombinations,
             {"combinations with a FAIL verdict"}),
       Value("summary", &LrfdResults::summary, {"the report's closing line of the table"}),
       Nested("greatest_moment", &LrfdResults::greatestMoment, LrfdPairFields()),
       Nested("greatest_shear", &LrfdResults::greatestShear, LrfdPairFields()),
       Value("shear_capacity_computed", &LrfdResults::shearCapacityComputed,
             {"the report prints the greatest-shear block"}),
       List("combinations", &LrfdResults::combinations, LrfdCombinationFields(),
            {"the LRFD combinations, in input order"})}};
  return kObject;
}

const Object<Results>& ResultsFields() {
  static const Object<Results> kObject = {
      {},
      {Const("schema_version", &Results::schemaVersion, kResultsSchemaVersion,
             {"version of this layout"}),
       Value("engine_version", &Results::engineVersion,
             {"the engine's version, as quorv --version prints it; empty for a problem refused "
              "before the run"}),
       Value("title", &Results::title, {"the problem's title lines, joined by newlines"}),
       Value("pile_length", &Results::pileLength,
             {"the pile's length; 0 when the run ended before its input was converted to "
              "computation units",
              Unit::Length}),
       List("sections", &Results::sections, SectionFields(),
            {"the pile's sections, head to tip, for drawing"}),
       Nested("status", &Results::status, StatusFields(),
              {"how the run ended: the engine's result, its error and warnings"}),
       Nested("options", &Results::options, OptionsFields(),
              {"the options of the run as the engine used them (after its defaults)"}),
       Nested("units", &Results::units, UnitsFields()),
       List("cases", &Results::cases, CaseFields(), {"the load cases, in input order"}),
       List("py_curves", &Results::pyCurves, PyCurveFields(),
            {"p-y curves printed at the depths the input asks for"}),
       List("section_tables", &Results::sectionTables, SectionTableFields(),
            {"moment-curvature tables and nominal moment capacities per section and axial "
             "thrust"}),
       List("layers", &Results::layers, LayerFields(),
            {"the layering table: soil layers with their equivalent top depths"}),
       Nested("special_analyses", &Results::special, SpecialFields(),
              {"the special analyses; each is null where it was not asked for or did not "
               "finish"}),
       Nested("lrfd", &Results::lrfd, LrfdFields(),
              {"the LRFD verdicts of an LRFD run that reached its performance evaluation; null "
               "otherwise"})
           .NullUnless([](const Results& r) { return r.lrfd.evaluated; })}};
  return kObject;
}

}  // namespace

std::string ToJson(const Results& r, int indent) {
  // A text that is not valid UTF-8 (a title in another code page) is written with U+FFFD.
  return ResultsFields().Write(r).dump(indent, ' ', false,
                                       nlohmann::json::error_handler_t::replace);
}

// The schema is built from the same field tables as ToJson, so the JSON and its schema change
// together.
nlohmann::ordered_json ResultsSchema() {
  Json schema;
  // Names the JSON Schema dialect the description follows.
  schema["$schema"] = "https://json-schema.org/draft/2020-12/schema";
  // The id includes kResultsSchemaVersion, so each layout version gets its own id.
  schema["$id"] =
      "https://quorv.example/schemas/results-" + std::to_string(kResultsSchemaVersion) + ".json";
  schema["title"] = "Quorv analysis results";
  schema["description"] =
      "The results of one Quorv analysis (quorv run --json, the C++ API's ToJson, the Python "
      "module's Result.to_dict()). Values are in the run's computation units, whose labels "
      "`units` gives (US customary: in, lbs, in-lb; SI: m, kN, kN-m); the moment-curvature "
      "tables in the section units (kips, in-kips or kN, kN-m). A unit in brackets in a "
      "description names the field of `units` that labels it ([length] is units.length); "
      "[rad] is radians. Numbers are the engine's doubles, written so that they read back "
      "exactly; null stands for a value that is not a number. Generated by `quorv schema "
      "results`.";
  // The top-level object of Results: type, additionalProperties, required and properties. It has
  // no description, because ResultsFields has an empty note.
  const Json body = ResultsFields().Schema();
  // Copies the body's keys after the header keys. Since the body has no "description", the
  // description set above stays; a note on ResultsFields would overwrite it.
  for (auto it = body.begin(); it != body.end(); ++it) schema[it.key()] = it.value();
  return schema;
}

}  // namespace quorv::api
