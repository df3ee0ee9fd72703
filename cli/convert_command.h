// quorv convert (input data file <-> JSON problem) and the JSON input of quorv run.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform.h"

namespace quorv::cli {

// Whether a path names a JSON problem (by its extension, .json).
bool IsJsonProblemPath(const std::string& path);

// A platform that hands the engine the input text converted from the JSON problem at `jsonPath`
// whenever it reads that file, and leaves every other file to `base`. Null, with the reason in
// `error`, when the file cannot be read or converted.
std::unique_ptr<Platform> JsonInputPlatform(std::unique_ptr<Platform> base,
                                            const std::string& jsonPath, std::string* error);

// `quorv convert INPUT --to json|inp [-o FILE]`; returns the exit status.
int ConvertCommand(const std::vector<std::string>& args);

// Reads a whole file; false when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string* text);
// Writes a whole file; false when it cannot be written.
bool WriteWholeFile(const std::string& path, const std::string& text);

}  // namespace quorv::cli
