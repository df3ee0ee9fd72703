// The command-line program's view of a POSIX system: dlopen for the library, /proc for its own
// folder.
#ifndef _WIN32

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>

#include "cli/os_support.h"

namespace quorv::cli {

const char* const kEngineLibraryFile = "libquorv.so";

// argv[0] is the program's name and is skipped: argv {"quorv", "plot", "a.plt"} with argc 3 gives
// {"plot", "a.plt"}.
std::vector<std::string> CommandArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + 1, argv + argc);
}

std::string ExecutableFolder() {
  std::error_code error;
  // /proc/self/exe is the Linux link to the running binary; where it cannot be read, `error` is
  // set and "." is returned.
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string(".") : exe.parent_path().string();
}

// Adding a file to a folder needs both write and search permission on it.
bool FolderWritable(const std::string& dir) { return access(dir.c_str(), W_OK | X_OK) == 0; }

bool EnterFolder(const std::string& dir) { return chdir(dir.c_str()) == 0; }

void* OpenLibrary(const std::string& path, std::string* error) {
  // RTLD_NOW resolves every symbol now, so a missing one fails here rather than at its first call.
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) *error = dlerror();
  return library;
}

void* FindFunction(void* library, const char* name) { return dlsym(library, name); }

void CloseLibrary(void* library) { dlclose(library); }

}  // namespace quorv::cli

#endif  // !_WIN32
