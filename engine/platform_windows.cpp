// The real platform on Windows: files through the wide-character (UTF-16) calls, so that names
// in any script open; names are UTF-8 inside the engine. Written files end their lines with
// CRLF, as Windows programs read them.
#ifdef _WIN32

#include <io.h>
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/platform.h"
#include "engine/windows_paths.h"

namespace quorv {
namespace {

// A name of the engine as Windows takes it. Names are UTF-8; a name that is not well-formed
// UTF-8 came from a program writing the system's ANSI code page, and is read in that page.
std::wstring WideName(const std::string& name) {
  if (IsValidUtf8(name)) {
    const std::u16string wide = Utf8ToUtf16(name);
    return std::wstring(wide.begin(), wide.end());
  }
  const int length =
      MultiByteToWideChar(CP_ACP, 0, name.data(), static_cast<int>(name.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 0), L'\0');
  if (length > 0) {
    MultiByteToWideChar(CP_ACP, 0, name.data(), static_cast<int>(name.size()), wide.data(), length);
  }
  return wide;
}

std::string Utf8Name(const std::wstring& wide) {
  return Utf16ToUtf8(std::u16string(wide.begin(), wide.end()));
}

// A file written through a C stream in binary mode, each line feed written as CRLF. As on other
// systems, every write, flush, truncation and the close are checked: the first that fails marks
// the sink failed, and from then on it writes nothing more.
class CrlfFileSink : public TextSink {
 public:
  explicit CrlfFileSink(std::FILE* file) : file_(file) {}
  ~CrlfFileSink() override {
    if (file_) std::fclose(file_);
  }
  CrlfFileSink(const CrlfFileSink&) = delete;
  CrlfFileSink& operator=(const CrlfFileSink&) = delete;

  void Write(std::string_view text) override {
    if (failed_ || !file_) return;
    buffer_.clear();
    AppendWithCrlf(text, &buffer_);
    if (std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size()) failed_ = true;
  }
  void Rewind() override {
    if (failed_ || !file_) return;
    if (std::fflush(file_) != 0 || std::fseek(file_, 0, SEEK_SET) != 0 ||
        _chsize_s(_fileno(file_), 0) != 0) {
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
  std::string buffer_;  // the text of one write with its line ends
  bool failed_ = false;
};

// The attributes of an existing file or folder; false when there is none.
bool Attributes(const std::string& name, WIN32_FILE_ATTRIBUTE_DATA* data) {
  return GetFileAttributesExW(WideName(name).c_str(), GetFileExInfoStandard, data) != 0;
}

// The volume and file index of an existing file: equal for two names of one file, through
// hard links, symbolic links and junctions alike.
bool FileIdentity(const std::string& name, BY_HANDLE_FILE_INFORMATION* info) {
  const HANDLE handle =
      CreateFileW(WideName(name).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  const bool known = GetFileInformationByHandle(handle, info) != 0;
  CloseHandle(handle);
  return known;
}

// A lock file opened with no sharing at all and deleted when its handle closes: no other process
// can open it while the run holds it, and the system closes the handle (and removes the file)
// when the process ends in any way.
class ExclusiveFileLock : public FileLock {
 public:
  explicit ExclusiveFileLock(HANDLE handle) : handle_(handle) {}
  ~ExclusiveFileLock() override { CloseHandle(handle_); }
  ExclusiveFileLock(const ExclusiveFileLock&) = delete;
  ExclusiveFileLock& operator=(const ExclusiveFileLock&) = delete;

 private:
  HANDLE handle_;
};

class WindowsPlatform : public Platform {
 public:
  bool ReadTextFile(const std::string& path, std::string* text) override {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!Attributes(path, &data) || (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
      return false;
    }
    std::FILE* file = _wfopen(WideName(path).c_str(), L"rb");
    if (!file) return false;
    std::string content;
    char chunk[65536];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) content.append(chunk, got);
    const bool read = std::ferror(file) == 0;
    std::fclose(file);
    if (read) *text = std::move(content);
    return read;
  }

  long long FileSize(const std::string& path) override {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!Attributes(path, &data)) return -1;
    return (static_cast<long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  }

  std::unique_ptr<TextSink> CreateTextFile(const std::string& path) override {
    std::FILE* file = _wfopen(WideName(path).c_str(), L"wb");
    if (!file) return nullptr;
    return std::make_unique<CrlfFileSink>(file);
  }

  bool CanWriteFile(const std::string& path) override {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!Attributes(path, &data)) return true;
    return (data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) == 0;
  }

  // Written through, so that the new name is on the disk when the call returns.
  bool ReplaceFile(const std::string& from, const std::string& to) override {
    return MoveFileExW(WideName(from).c_str(), WideName(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
  }

  bool RemoveFile(const std::string& path) override {
    if (DeleteFileW(WideName(path).c_str()) != 0) return true;
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
  }

  LockState LockFile(const std::string& path, std::unique_ptr<FileLock>* lock) override {
    const HANDLE handle =
        CreateFileW(WideName(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                    FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
      return GetLastError() == ERROR_SHARING_VIOLATION ? LockState::Busy : LockState::NotAvailable;
    }
    *lock = std::make_unique<ExclusiveFileLock>(handle);
    return LockState::Taken;
  }

  std::string AbsolutePath(const std::string& path) override {
    const std::wstring wide = WideName(path);
    return WindowsFullPath(Utf8Name(wide), CurrentDirectory());
  }

  // Two existing names are one file when the volume and file index agree; otherwise the full
  // paths are compared as the file system does, without regard to case.
  bool SameFile(const std::string& a, const std::string& b) override {
    BY_HANDLE_FILE_INFORMATION infoA{}, infoB{};
    if (FileIdentity(a, &infoA) && FileIdentity(b, &infoB)) {
      return infoA.dwVolumeSerialNumber == infoB.dwVolumeSerialNumber &&
             infoA.nFileIndexHigh == infoB.nFileIndexHigh &&
             infoA.nFileIndexLow == infoB.nFileIndexLow;
    }
    const std::u16string fullA = Utf8ToUtf16(AbsolutePath(a));
    const std::u16string fullB = Utf8ToUtf16(AbsolutePath(b));
    const std::wstring wideA(fullA.begin(), fullA.end()), wideB(fullB.begin(), fullB.end());
    return CompareStringOrdinal(wideA.c_str(), static_cast<int>(wideA.size()), wideB.c_str(),
                                static_cast<int>(wideB.size()), TRUE) == CSTR_EQUAL;
  }

  void WriteStandardError(const std::string& text) override {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
  }

  LocalDateTime Now() override {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_s(&local, &now);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
  }

  double WallSeconds() override {
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
  }

 private:
  static std::string CurrentDirectory() {
    const DWORD length = GetCurrentDirectoryW(0, nullptr);
    if (length == 0) return "C:\\";
    std::wstring wide(length, L'\0');
    const DWORD written = GetCurrentDirectoryW(length, wide.data());
    wide.resize(written < length ? written : 0);
    return Utf8Name(wide);
  }
};

}  // namespace

std::unique_ptr<Platform> MakeOsPlatform() { return std::make_unique<WindowsPlatform>(); }

}  // namespace quorv

#endif  // _WIN32
