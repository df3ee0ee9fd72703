// A platform held in memory: files in a map, a clock that the caller sets.
#include "engine/memory_platform.h"

#include <algorithm>
#include <filesystem>

namespace quorv {
namespace {

// Each sink writes straight into its map entry, which is emptied when the file is created. The
// byte limit counts the whole file, and the first write that overflows leaves the sink failed for
// good.
class MemorySink : public TextSink {
 public:
  MemorySink(std::string* target, std::size_t limit) : target_(target), limit_(limit) {
    target_->clear();
  }
  void Write(std::string_view text) override {
    if (failed_) return;
    // For example, with a limit of 10 and 7 bytes held, room is 3: writing "abcde" stores "abc"
    // and fails. The min keeps room at zero when the text is already over the limit, and npos
    // leaves it unbounded.
    const std::size_t room = limit_ - std::min(limit_, target_->size());
    target_->append(text.substr(0, room));
    failed_ = text.size() > room;
  }
  void Rewind() override {
    // A failed sink keeps the part it stored.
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
  // Read-only names are refused with a null sink. Any other name gets a map entry, made empty even
  // when no limit is set.
  if (readOnly.count(path) != 0) return nullptr;
  const auto limit = sizeLimits.find(path);
  return std::make_unique<MemorySink>(
      &files[path], limit == sizeLimits.end() ? std::string::npos : limit->second);
}

bool MemoryPlatform::ReplaceFile(const std::string& from, const std::string& to) {
  auto it = files.find(from);
  if (it == files.end()) return false;
  // Any text already under `to` is overwritten. A missing `from` changes nothing.
  std::string text = std::move(it->second);
  files.erase(it);
  files[to] = std::move(text);
  return true;
}

bool MemoryPlatform::RemoveFile(const std::string& path) {
  // Reports success even when no such file exists.
  files.erase(path);
  return true;
}

LockState MemoryPlatform::LockFile(const std::string& path, std::unique_ptr<FileLock>* lock) {
  if (locksHeldElsewhere.count(path) != 0) return LockState::Busy;
  *lock = std::make_unique<FileLock>();
  return LockState::Taken;
}

std::string MemoryPlatform::AbsolutePath(const std::string& path) {
  // A relative name is joined to the working folder, so "r.txt" becomes "/work/case/r.txt". An
  // empty name stays empty.
  return path.empty() || path[0] == '/' ? path : workingDirectory + "/" + path;
}

bool MemoryPlatform::SameFile(const std::string& a, const std::string& b) {
  // Normalising lexically makes "a", "./a" and "/work/case/b/../a" the same file.
  return std::filesystem::path(AbsolutePath(a)).lexically_normal() ==
         std::filesystem::path(AbsolutePath(b)).lexically_normal();
}

}  // namespace quorv
