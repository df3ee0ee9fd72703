// libFuzzer target: whole analyses of arbitrary input files, in memory. The sanitizers catch
// what no input may make the engine do; slow inputs show as timeouts.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/engine.h"

namespace {

class MemorySink : public quorv::TextSink {
 public:
  void Write(std::string_view) override {}
  void Rewind() override {}
};

class FuzzPlatform : public quorv::Platform {
 public:
  std::string input;
  bool ReadTextFile(const std::string& path, std::string* text) override {
    if (path != "case.inp") return false;
    *text = input;
    return true;
  }
  long long FileSize(const std::string& path) override {
    return path == "case.inp" ? static_cast<long long>(input.size()) : -1;
  }
  std::unique_ptr<quorv::TextSink> CreateTextFile(const std::string&) override {
    return std::make_unique<MemorySink>();
  }
  std::string AbsolutePath(const std::string& path) override { return "/fuzz/" + path; }
  bool CanWriteFile(const std::string&) override { return true; }
  bool ReplaceFile(const std::string&, const std::string&) override { return true; }
  bool RemoveFile(const std::string&) override { return true; }
  quorv::LockState LockFile(const std::string&, std::unique_ptr<quorv::FileLock>* lock) override {
    *lock = std::make_unique<quorv::FileLock>();
    return quorv::LockState::Taken;
  }
  void WriteStandardError(const std::string&) override {}
  quorv::LocalDateTime Now() override { return {}; }
  double WallSeconds() override { return 0.0; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzPlatform platform;
  platform.input.assign(reinterpret_cast<const char*>(data), size);
  quorv::RunRequest request;
  request.files = {"case.inp", "case.rpt", "case.plt", "case.msg", "", ""};
  request.curveFileName = [](int s, int k) {
    return "case.mc-" + std::to_string(s) + "-" + std::to_string(k) + ".txt";
  };
  const int32_t result = quorv::RunAnalysis(platform, request);
  // Every run ends in a defined result; an internal error is a finding.
  if (result == quorv::kInternalErrorCode) __builtin_trap();
  return 0;
}
