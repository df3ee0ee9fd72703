// JSON problems reach the engine as the records the JSON problem reader walks them into.
#include "api/problem_input.h"

#include "api/problem_json.h"

namespace quorv::api {

ProblemInput RecordsOfJsonProblem(const std::string& json) {
  problem::RecordsResult converted = problem::JsonTextToInputRecords(json);
  ProblemInput input;
  input.ok = converted.ok;
  input.records = std::move(converted.records);
  input.message = std::move(converted.error);
  return input;
}

}  // namespace quorv::api
