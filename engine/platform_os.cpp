// The real platform: files on disk through C streams, the system clock, standard error.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <ctime>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "engine/platform.h"

namespace quorv {
namespace {

class FileSink : public TextSink {
 public:
  explicit FileSink(std::FILE* file) : file_(file) {}
  ~FileSink() override {
    if (file_) std::fclose(file_);
  }
  FileSink(const FileSink&) = delete;
  FileSink& operator=(const FileSink&) = delete;

  void Write(std::string_view text) override { std::fwrite(text.data(), 1, text.size(), file_); }
  void Rewind() override {
    std::fflush(file_);
    std::rewind(file_);
    if (ftruncate(fileno(file_), 0) != 0) {
      // The file stays as it is; later writes overwrite it from its beginning.
    }
  }

 private:
  std::FILE* file_;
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

  std::string AbsolutePath(const std::string& path) override {
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(path, error);
    return error ? path : full.lexically_normal().string();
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
