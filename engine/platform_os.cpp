// The real platform on POSIX systems: files on disk through C streams, the system clock,
// standard error. Windows has its own in platform_windows.cpp.
#ifndef _WIN32

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform.h"

namespace quorv {
namespace {

// A file written through a C stream. Every write, flush, truncation and the close are checked:
// the first that fails marks the sink failed, and from then on it writes nothing more, so that a
// cut-off file is never taken for a complete one.
class FileSink : public TextSink {
 public:
  explicit FileSink(std::FILE* file) : file_(file) {}
  ~FileSink() override {
    if (file_) std::fclose(file_);
  }
  FileSink(const FileSink&) = delete;
  FileSink& operator=(const FileSink&) = delete;

  void Write(std::string_view text) override {
    if (failed_ || !file_) return;
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) failed_ = true;
  }
  void Rewind() override {
    if (failed_ || !file_) return;
    if (std::fflush(file_) != 0 || std::fseek(file_, 0, SEEK_SET) != 0 ||
        ftruncate(fileno(file_), 0) != 0) {
      failed_ = true;
    }
  }
  void Flush() override {
    if (failed_ || !file_) return;
    if (std::fflush(file_) != 0) failed_ = true;
  }
  bool Close() override {
    if (!file_) return !failed_;
    if (!failed_ && (std::fflush(file_) != 0 || std::ferror(file_) != 0)) failed_ = true;
    if (std::fclose(file_) != 0) failed_ = true;
    file_ = nullptr;
    return !failed_;
  }
  bool failed() const override { return failed_; }

 private:
  std::FILE* file_;
  bool failed_ = false;
};

// The path a name leads to: absolute, with "." and ".." and every symbolic link resolved. A link
// whose target does not exist yet still leads there (creating the link's name creates the
// target), so links at the end of the path are followed by hand, a bounded number of times.
std::filesystem::path ResolvedPath(const std::string& name) {
  namespace fs = std::filesystem;
  constexpr int kMaxLinkHops = 40;  // as the kernel's own limit on nested links
  std::error_code error;
  fs::path path = fs::absolute(name, error);
  if (error) return fs::path(name).lexically_normal();
  for (int hop = 0; hop < kMaxLinkHops && fs::is_symlink(path, error); ++hop) {
    const fs::path target = fs::read_symlink(path, error);
    if (error) break;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  const fs::path resolved = fs::weakly_canonical(path, error);
  return error ? path.lexically_normal() : resolved;
}

// A lock file held with flock(2): the kernel releases the lock when the descriptor is closed,
// which it does itself when the process dies, however it dies. The file is removed while the lock
// is still held, so that the next run finds either no file or one nobody holds.
class FlockFileLock : public FileLock {
 public:
  FlockFileLock(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  ~FlockFileLock() override {
    unlink(path_.c_str());
    close(fd_);
  }
  FlockFileLock(const FlockFileLock&) = delete;
  FlockFileLock& operator=(const FlockFileLock&) = delete;

 private:
  int fd_;
  std::string path_;
};

class OsPlatform : public Platform {
 public:
  bool ReadTextFile(const std::string& path, std::string* text) override {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    *text = buffer.str();
    return !in.bad();
  }

  long long FileSize(const std::string& path) override {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return -1;
    return static_cast<long long>(info.st_size);
  }

  std::unique_ptr<TextSink> CreateTextFile(const std::string& path) override {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return nullptr;
    return std::make_unique<FileSink>(file);
  }

  // A file with no write permission at all counts as read-only even for a user whom the system
  // would let write it (the administrator): the user who set it so meant it to be kept.
  bool CanWriteFile(const std::string& path) override {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return errno == ENOENT;
    if (S_ISDIR(info.st_mode)) return false;
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
    return access(path.c_str(), W_OK) == 0;
  }

  bool ReplaceFile(const std::string& from, const std::string& to) override {
    return std::rename(from.c_str(), to.c_str()) == 0;
  }

  bool RemoveFile(const std::string& path) override {
    return unlink(path.c_str()) == 0 || errno == ENOENT;
  }

  LockState LockFile(const std::string& path, std::unique_ptr<FileLock>* lock) override {
    // A run that held the file removes it as it lets go: the file opened may be one no longer
    // at its name, and then locking it guards nothing. A few tries settle such a race.
    for (int attempt = 0; attempt < 8; ++attempt) {
      const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
      if (fd < 0) return LockState::NotAvailable;
      if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool busy = errno == EWOULDBLOCK;
        close(fd);
        return busy ? LockState::Busy : LockState::NotAvailable;
      }
      struct stat held {}, named {};
      if (fstat(fd, &held) == 0 && stat(path.c_str(), &named) == 0 &&
          held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
        *lock = std::make_unique<FlockFileLock>(fd, path);
        return LockState::Taken;
      }
      close(fd);
    }
    return LockState::Busy;
  }

  std::string AbsolutePath(const std::string& path) override {
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(path, error);
    return error ? path : full.lexically_normal().string();
  }

  bool SameFile(const std::string& a, const std::string& b) override {
    namespace fs = std::filesystem;
    std::error_code errorA, errorB, error;
    if (fs::exists(a, errorA) && fs::exists(b, errorB)) {
      const bool same = fs::equivalent(a, b, error);
      if (!error) return same;
    }
    return ResolvedPath(a) == ResolvedPath(b);
  }

  void WriteStandardError(const std::string& text) override {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
  }

  LocalDateTime Now() override {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
  }

  double WallSeconds() override {
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
  }
};

}  // namespace

std::unique_ptr<Platform> MakeOsPlatform() { return std::make_unique<OsPlatform>(); }

}  // namespace quorv

#endif  // !_WIN32
