// An in-memory platform for tests: files in a map, a fixed clock, standard error captured.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/platform.h"

namespace quorv::testing {

class MemoryPlatform : public Platform {
 public:
  std::map<std::string, std::string> files;
  // A file named here holds at most this many bytes, as a full disk or a file-size limit would
  // allow: a write beyond it stores what fits and fails, and the file writes nothing more.
  std::map<std::string, std::size_t> sizeLimits;
  std::string standardError;
  LocalDateTime now{2026, 12, 13, 9, 5, 7};
  double clock = 1000.0;  // advances by a millisecond at every reading

  bool ReadTextFile(const std::string& path, std::string* text) override;
  long long FileSize(const std::string& path) override;
  std::unique_ptr<TextSink> CreateTextFile(const std::string& path) override;
  std::string AbsolutePath(const std::string& path) override;
  // Files in memory have no links: two names are one file when their full paths are equal.
  bool SameFile(const std::string& a, const std::string& b) override;
  void WriteStandardError(const std::string& text) override { standardError += text; }
  LocalDateTime Now() override { return now; }
  double WallSeconds() override { return clock += 0.001; }
};

// The four run files of an in-memory run.
struct RunFiles {
  int32_t result = 0;
  std::string report, plot, messages;
};

// Runs `input` (the whole input data file) through the engine in memory.
RunFiles RunInputText(const std::string& input, int32_t decimalFlag = 0);

}  // namespace quorv::testing
