// A platform held in memory: files in a map, a clock that the caller sets. Whole runs without a
// disk, for the tests and for callers that take a run's results as data (the API).
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/platform.h"

namespace quorv {

class MemoryPlatform : public Platform {
 public:
  std::map<std::string, std::string> files;
  // A file named here holds at most this many bytes, as a full disk or a file-size limit would
  // allow: a write beyond it stores what fits and fails, and the file writes nothing more.
  std::map<std::string, std::size_t> sizeLimits;
  // Files that exist and may not be written.
  std::set<std::string> readOnly;
  // Lock names another process holds: a lock taken here is refused as busy.
  std::set<std::string> locksHeldElsewhere;
  std::string standardError;
  // Relative names are taken from this folder.
  std::string workingDirectory = "/work/case";
  LocalDateTime now{2026, 12, 13, 9, 5, 7};
  double clock = 1000.0;  // advances by a millisecond at every reading

  bool ReadTextFile(const std::string& path, std::string* text) override;
  long long FileSize(const std::string& path) override;
  std::unique_ptr<TextSink> CreateTextFile(const std::string& path) override;
  bool CanWriteFile(const std::string& path) override { return readOnly.count(path) == 0; }
  bool ReplaceFile(const std::string& from, const std::string& to) override;
  bool RemoveFile(const std::string& path) override;
  // Runs in memory share no files with other processes: the lock is taken unless a test says
  // another process holds it.
  LockState LockFile(const std::string& path, std::unique_ptr<FileLock>* lock) override;
  std::string AbsolutePath(const std::string& path) override;
  // Files in memory have no links: two names are one file when their full paths are equal.
  bool SameFile(const std::string& a, const std::string& b) override;
  void WriteStandardError(const std::string& text) override { standardError += text; }
  LocalDateTime Now() override { return now; }
  double WallSeconds() override { return clock += 0.001; }
};

}  // namespace quorv
