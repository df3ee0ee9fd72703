#include "support/memory_platform.h"

#include <algorithm>
#include <filesystem>

namespace quorv::testing {
namespace {

class MemorySink : public TextSink {
 public:
  MemorySink(std::string* target, std::size_t limit) : target_(target), limit_(limit) {
    target_->clear();
  }
  void Write(std::string_view text) override {
    if (failed_) return;
    const std::size_t room = limit_ - std::min(limit_, target_->size());
    target_->append(text.substr(0, room));
    failed_ = text.size() > room;
  }
  void Rewind() override {
    if (!failed_) target_->clear();
  }
  bool failed() const override { return failed_; }

 private:
  std::string* target_;
  std::size_t limit_;
  bool failed_ = false;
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
  const auto limit = sizeLimits.find(path);
  return std::make_unique<MemorySink>(
      &files[path], limit == sizeLimits.end() ? std::string::npos : limit->second);
}

std::string MemoryPlatform::AbsolutePath(const std::string& path) {
  return path.empty() || path[0] == '/' ? path : "/work/case/" + path;
}

bool MemoryPlatform::SameFile(const std::string& a, const std::string& b) {
  return std::filesystem::path(AbsolutePath(a)).lexically_normal() ==
         std::filesystem::path(AbsolutePath(b)).lexically_normal();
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
