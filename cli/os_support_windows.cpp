// The command-line program's view of Windows: wide-character (UTF-16) calls throughout, with
// UTF-8 names on our side, LoadLibraryW for the library.
#ifdef _WIN32

#include <windows.h>
// after windows.h, which it needs
#include <shellapi.h>

#include <string>

#include "cli/os_support.h"
#include "engine/windows_paths.h"

namespace quorv::cli {
namespace {

std::wstring Wide(const std::string& text) {
  const std::u16string wide = Utf8ToUtf16(text);
  return std::wstring(wide.begin(), wide.end());
}

std::string Utf8(const wchar_t* text) {
  const std::wstring wide(text);
  return Utf16ToUtf8(std::u16string(wide.begin(), wide.end()));
}

}  // namespace

const char* const kEngineLibraryFile = "quorv.dll";

std::vector<std::string> CommandArguments(int argc, char** argv) {
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!wide) return std::vector<std::string>(argv + 1, argv + argc);
  std::vector<std::string> args;
  for (int k = 1; k < count; ++k) args.push_back(Utf8(wide[k]));
  LocalFree(wide);
  return args;
}

std::string ExecutableFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return ".";
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  const std::size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? std::string(".") : Utf8(path.substr(0, slash).c_str());
}

// Windows keeps no write permission bit on folders that a test could read cheaply: the sure
// test is to create a file there and remove it.
bool FolderWritable(const std::string& dir) {
  const std::wstring folder = Wide(dir.empty() ? std::string(".") : dir);
  wchar_t name[MAX_PATH + 1];
  if (GetTempFileNameW(folder.c_str(), L"qrv", 0, name) == 0) return false;
  DeleteFileW(name);
  return true;
}

bool EnterFolder(const std::string& dir) { return SetCurrentDirectoryW(Wide(dir).c_str()) != 0; }

void* OpenLibrary(const std::string& path, std::string* error) {
  HMODULE library = LoadLibraryW(Wide(path).c_str());
  if (!library) *error = "Windows error " + std::to_string(GetLastError());
  return reinterpret_cast<void*>(library);
}

void* FindFunction(void* library, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

void CloseLibrary(void* library) { FreeLibrary(static_cast<HMODULE>(library)); }

}  // namespace quorv::cli

#endif  // _WIN32
