// What the command-line program asks of the operating system beyond the engine's platform:
// its arguments, its own folder, the working folder, and loading the engine's library.
#pragma once

#include <string>
#include <vector>

// The calling convention of QGO: __stdcall for 32-bit Windows front ends, the platform's own
// everywhere else.
#if defined(_WIN32) && !defined(_WIN64)
#define QUORV_QGO_CALL __stdcall
#else
#define QUORV_QGO_CALL
#endif

namespace quorv::cli {

// The file name of the engine's library: libquorv.so, or quorv.dll on Windows.
extern const char* const kEngineLibraryFile;

// The program's arguments after its name, in UTF-8 (on Windows read as UTF-16 from the system,
// so that names in any script arrive whole).
std::vector<std::string> CommandArguments(int argc, char** argv);

// The folder that holds the running program; "." when it cannot be found.
std::string ExecutableFolder();

// True when files can be created in the folder `dir`.
bool FolderWritable(const std::string& dir);

// Makes `dir` the working folder; false when it cannot be entered.
bool EnterFolder(const std::string& dir);

// Loads a library; nullptr with the system's reason in `error` when it cannot be loaded.
void* OpenLibrary(const std::string& path, std::string* error);
// The address of the function `name` in a loaded library; nullptr when it has none.
void* FindFunction(void* library, const char* name);
void CloseLibrary(void* library);

}  // namespace quorv::cli
