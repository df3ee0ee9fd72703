// `quorv run INPUT --json`: the run's results as data in STEM.json, beside the run's files.
#pragma once

#include <memory>
#include <string>

#include "engine/engine.h"

namespace quorv::cli {

// Keeps the results of one run for its JSON file.
class JsonResultsFile {
 public:
  explicit JsonResultsFile(std::string path);
  ~JsonResultsFile();
  JsonResultsFile(const JsonResultsFile&) = delete;
  JsonResultsFile& operator=(const JsonResultsFile&) = delete;

  // Keeps the results of the run, at its end (before its files are put in place).
  void Gather(const RunContext& run, int32_t result);
  // The results as JSON text.
  std::string Text() const;
  const std::string& path() const { return path_; }

 private:
  struct Record;
  std::string path_;
  std::unique_ptr<Record> record_;
};

}  // namespace quorv::cli
