// JSON problems reach the engine as the input data text the JSON problem reader makes of them.
#include "api/problem_input.h"

#include "api/problem_json.h"

namespace quorv::api {

ProblemInput InputTextOfJsonProblem(const std::string& json) {
  const problem::TextResult converted = problem::JsonTextToInputText(json);
  ProblemInput input;
  input.ok = converted.ok;
  input.inputText = converted.text;
  input.message = converted.error;
  return input;
}

}  // namespace quorv::api
