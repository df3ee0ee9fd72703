// A problem given in JSON form, ready for the engine: the seam where the JSON problem reader
// joins the API. The problem is walked into the records the engine's block readers read (never
// into input text read again), and a problem that cannot be walked is refused before the run.
#pragma once

#include <memory>
#include <string>

#include "input/input_records.h"

namespace quorv::api {

struct ProblemInput {
  bool ok = false;
  std::shared_ptr<const InputRecords> records;
  std::string message;  // why the problem was refused, naming the field
};

ProblemInput RecordsOfJsonProblem(const std::string& json);

}  // namespace quorv::api
