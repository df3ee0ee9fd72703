// libFuzzer target: any bytes after the signature line go through the input reader, then the
// derived data and the unit conversion; the sanitizers catch what the reader must never do.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/input_steps.h"
#include "input/input.h"

namespace {

// A sink that drops every write and rewind, so whatever the reader sends to the report or messages
// goes nowhere.
class NullSink : public quorv::TextSink {
 public:
  void Write(std::string_view) override {}
  void Rewind() override {}
};

// A platform with no files: every read fails and FileSize answers -1, while creating, replacing,
// removing and locking files all report success without doing anything; the clock calls return
// zero values.
class NullPlatform : public quorv::Platform {
 public:
  bool ReadTextFile(const std::string&, std::string*) override { return false; }
  long long FileSize(const std::string&) override { return -1; }
  std::unique_ptr<quorv::TextSink> CreateTextFile(const std::string&) override {
    return std::make_unique<NullSink>();
  }
  std::string AbsolutePath(const std::string& path) override { return path; }
  bool CanWriteFile(const std::string&) override { return true; }
  bool ReplaceFile(const std::string&, const std::string&) override { return true; }
  bool RemoveFile(const std::string&) override { return true; }
  // The lock is always handed out as taken.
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
  NullPlatform platform;
  // A fresh context for each input, so nothing read from one fuzz input carries over to the next.
  auto run = std::make_unique<quorv::RunContext>(platform);
  // Both outputs are opened on discarding sinks before the reader runs.
  run->report.Open(std::make_unique<NullSink>(), '.');
  run->messages.Open(std::make_unique<NullSink>(), '.');
  quorv::InputCursor in(std::string(reinterpret_cast<const char*>(data), size));
  // Factored loads and unit conversion run only on a problem the reader accepted.
  if (quorv::ReadInputBlocks(*run, in)) {
    quorv::ComputeFactoredLoads(run->problem);
    quorv::ConvertInputUnits(run->problem, &run->status.inputConvertedToComputationUnits);
  }
  return 0;
}
