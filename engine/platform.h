// All the engine asks of the operating system: files, the local date and time, a wall clock.
// The real one lives in platform_os.cpp; tests use an in-memory one with a fixed clock.
#pragma once

#include <memory>
#include <string>

#include "base/format.h"
#include "base/run_info.h"

namespace quorv {

// The lock a run holds on its output names while it writes them; released when destroyed, and
// by the operating system when the process ends in any way.
class FileLock {
 public:
  virtual ~FileLock() = default;
};

enum class LockState {
  Taken,        // this process holds the lock now
  Busy,         // another process (or another run of this one) holds it
  NotAvailable  // no lock can be taken there (the folder cannot be written)
};

class Platform {
 public:
  virtual ~Platform() = default;
  // Reads a whole text file; false when it does not exist or cannot be read.
  virtual bool ReadTextFile(const std::string& path, std::string* text) = 0;
  // Size in bytes of an existing file; -1 when it cannot be determined.
  virtual long long FileSize(const std::string& path) = 0;
  // Creates or overwrites a text file; nullptr when it cannot be created.
  virtual std::unique_ptr<TextSink> CreateTextFile(const std::string& path) = 0;
  // False when an existing file may not be written (read-only, or a folder): a file that does
  // not exist yet can be.
  virtual bool CanWriteFile(const std::string& path) = 0;
  // Puts the file `from` in the place of `to` in one step, replacing what is there; both are in
  // one folder. False when it could not, and then `to` is as it was.
  virtual bool ReplaceFile(const std::string& from, const std::string& to) = 0;
  // Removes a file; true when no file is left under that name.
  virtual bool RemoveFile(const std::string& path) = 0;
  // Takes the lock named `path` (a file beside the files it guards) without waiting.
  virtual LockState LockFile(const std::string& path, std::unique_ptr<FileLock>* lock) = 0;
  // The full path of a file name (relative names are taken from the working directory).
  virtual std::string AbsolutePath(const std::string& path) = 0;
  // True when the two names lead to one file: the same file where both exist (a hard or
  // symbolic link to it counts), else the same path once links and "." / ".." are resolved.
  // Platforms without links compare the full paths.
  virtual bool SameFile(const std::string& a, const std::string& b) {
    return AbsolutePath(a) == AbsolutePath(b);
  }
  // Writes to the process's standard error stream.
  virtual void WriteStandardError(const std::string& text) = 0;
  virtual LocalDateTime Now() = 0;
  virtual double WallSeconds() = 0;
};

// The operating system's platform (files on disk, the system clock, standard error).
std::unique_ptr<Platform> MakeOsPlatform();

}  // namespace quorv
