// JSON problems: not read by this build yet; the problem reader takes this place when it joins.
#include "api/problem_input.h"

namespace quorv::api {

ProblemInput InputTextOfJsonProblem(const std::string& /*json*/) {
  ProblemInput input;
  // TODO(api): call the JSON problem reader (JSON text to input text) once it is part of the
  // build.
  input.message =
      "Problems in JSON form cannot be read by this build: give an input data file or its text.";
  return input;
}

}  // namespace quorv::api
