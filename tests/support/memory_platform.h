// The in-memory platform as the tests use it: the engine's, with a folder that cannot be
// created, and whole runs of an input text.
#pragma once

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/memory_platform.h"

namespace quorv::testing {

// A file under a folder named "no-such-folder" cannot be created, as on a disk without it.
class MemoryPlatform : public quorv::MemoryPlatform {
 public:
  std::unique_ptr<TextSink> CreateTextFile(const std::string& path) override;
};

// The four run files of an in-memory run.
struct RunFiles {
  int32_t result = 0;
  std::string report, plot, messages;
};

// Runs `input` (the whole input data file) through the engine in memory.
RunFiles RunInputText(const std::string& input, int32_t decimalFlag = 0);

}  // namespace quorv::testing
