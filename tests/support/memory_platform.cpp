#include "support/memory_platform.h"

namespace quorv::testing {
namespace {

class MemorySink : public TextSink {
 public:
  explicit MemorySink(std::string* target) : target_(target) { target_->clear(); }
  void Write(std::string_view text) override { target_->append(text); }
  void Rewind() override { target_->clear(); }

 private:
  std::string* target_;
};

}  // namespace

bool MemoryPlatform::ReadTextFile(const std::string& path, std::string* text) {
  auto it = files.find(path);
  if (it == files.end()) return false;
  *text = it->second;
  return true;
}

long long MemoryPlatform::FileSize(const std::string& path) {
  auto it = files.find(path);
  return it == files.end() ? -1 : static_cast<long long>(it->second.size());
}

std::unique_ptr<TextSink> MemoryPlatform::CreateTextFile(const std::string& path) {
  if (path.find("/no-such-folder/") != std::string::npos) return nullptr;
  return std::make_unique<MemorySink>(&files[path]);
}

std::string MemoryPlatform::AbsolutePath(const std::string& path) {
  return path.empty() || path[0] == '/' ? path : "/work/case/" + path;
}

RunFiles RunInputText(const std::string& input, int32_t decimalFlag) {
  MemoryPlatform platform;
  platform.files["case.inp"] = input;
  RunRequest request;
  request.decimalFlag = decimalFlag;
  request.files = {"case.inp", "case.rpt", "case.plt", "case.msg", "", ""};
  RunFiles out;
  out.result = RunAnalysis(platform, request);
  out.report = platform.files["case.rpt"];
  out.plot = platform.files["case.plt"];
  out.messages = platform.files["case.msg"];
  return out;
}

}  // namespace quorv::testing
