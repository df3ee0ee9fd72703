// The JSON form of Results and its JSON Schema, both made from one description of the fields
// (api/results_json.cpp): a field written is a field described, and the other way round.
#pragma once

#include <nlohmann/json.hpp>

namespace quorv::api {

// The JSON Schema (draft 2020-12) of the text ToJson writes; docs/results.schema.json is its
// output, `quorv schema results`.
nlohmann::ordered_json ResultsSchema();

}  // namespace quorv::api
