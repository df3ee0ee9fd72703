// The input data text of a problem given in JSON form: the seam where the JSON problem reader
// joins the API. The engine reads input text only; a JSON problem is turned into that text
// first, and a problem that cannot be turned into it is refused before the run.
#pragma once

#include <string>

namespace quorv::api {

struct ProblemInput {
  bool ok = false;
  std::string inputText;
  std::string message;  // why the problem was refused, naming the field
};

ProblemInput InputTextOfJsonProblem(const std::string& json);

}  // namespace quorv::api
