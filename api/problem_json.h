// The problem as JSON: every block of the input data file as named fields, and back to the
// input text the front end writes. Values stay in the units the input file writes them in.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "input/input_records.h"

namespace quorv::problem {

// Objects keep the order of their fields, so a converted problem reads like its input file.
using Json = nlohmann::ordered_json;

// Version of the JSON problem's layout; docs/problem.schema.json describes this version.
constexpr int kSchemaVersion = 1;

// A conversion's outcome: on failure `error` says where (an input line or a field path such as
// `soil_layers[2].type`) and what is wrong.
struct JsonResult {
  bool ok = false;
  Json problem;
  std::string error;
};
struct TextResult {
  bool ok = false;
  std::string text;
  std::string error;
};

// Input data file text -> JSON problem. Lines are read with the engine's own line layer (text
// reads and free-format value reads), block by block in the reader's order.
JsonResult InputTextToJson(std::string_view inputText);

struct RecordsResult {
  bool ok = false;
  std::shared_ptr<const InputRecords> records;
  std::string error;
};

// JSON problem -> the records the engine's block readers read a JSON problem from (the engine
// runs them, RunRequest::problemRecords): one per line of the input file the problem stands for,
// each value as the JSON holds it with its path, so that the reader's checks and messages apply
// to the problem unchanged and name its values.
RecordsResult JsonToInputRecords(const Json& problem);
RecordsResult JsonTextToInputRecords(std::string_view jsonText);

// JSON problem -> input data file text, in the layout the front end writes: one value read per
// line, values apart by one blank, blocks in the dispatcher's order, numbers canonical. It is
// the records' text.
TextResult JsonToInputText(const Json& problem);

// The same from JSON text (a syntax error names its line and column).
TextResult JsonTextToInputText(std::string_view jsonText);

// Parses JSON text; a syntax error names its line and column, and a key that an object names
// twice is refused at its path (`sections[0].length: the key "length" appears twice`), where
// JSON parsers commonly keep one of the two values in silence.
JsonResult ParseJsonText(std::string_view jsonText);

// The canonical spelling of a number in the input file: integers as integers; otherwise the
// shortest decimal that reads back to the same double, written without an exponent between
// 1E-6 and 1E9 and as mantissa "E" exponent beyond (2.54E-7, 1.8293E12).
std::string FormatNumber(double value);

// Sets the field at `path` (`sections[0].length`, `lrfd_combinations[1].factors.DL`) of a
// problem to the value written in `text`, which is read as the field's present type: a number,
// an integer, true/false or a text. The field must exist. False with the reason otherwise.
bool SetField(Json& problem, std::string_view path, std::string_view text, std::string* error);

// The JSON Schema (draft 2020-12) of a JSON problem, generated from the description of the input
// (input/description.h); docs/problem.schema.json is its output, `quorv schema problem`.
Json ProblemSchema();

}  // namespace quorv::problem
