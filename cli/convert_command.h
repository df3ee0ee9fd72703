// quorv convert (input data file <-> JSON problem) and the JSON input of quorv run.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "input/input_records.h"

namespace quorv::cli {

// Whether a path names a JSON problem (by its extension, .json).
bool IsJsonProblemPath(const std::string& path);

// The records the engine reads the JSON problem at `jsonPath` from (RunRequest::problemRecords).
// Null, with the reason in `error`, when the file cannot be read or its problem not walked.
std::shared_ptr<const InputRecords> JsonProblemRecords(const std::string& jsonPath,
                                                       std::string* error);

struct ConvertArguments;

// `quorv convert INPUT --to json|inp [-o FILE]`; returns the exit status.
int ConvertCommand(const ConvertArguments& arguments);

// Reads a whole file; false when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string* text);
// Writes a whole file; false when it cannot be written.
bool WriteWholeFile(const std::string& path, const std::string& text);

}  // namespace quorv::cli
