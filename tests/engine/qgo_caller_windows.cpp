// A Windows front end in miniature, for the test of quorv.dll under wine: it loads the DLL with
// LoadLibraryW, finds QGO by its plain name with GetProcAddress, and calls it in a folder the
// test has set up with NAMES.DAT, as the desktop front end does.
//   qgo_caller DLL FOLDER [--decimal-comma]
// Prints what QGO returned; the exit status is 0 when the DLL behaved as a front end expects
// (the wrong handshake refused with 99, the run's result 0 or a warning code), 1 otherwise.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cwchar>

#include "engine/engine.h"

// The convention the front end calls with: __stdcall on 32-bit Windows.
#if defined(_WIN64)
using QgoFunction = int32_t (*)(int32_t, int32_t);
#else
using QgoFunction = int32_t(__stdcall*)(int32_t, int32_t);
#endif

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: qgo_caller DLL FOLDER [--decimal-comma]\n");
    return 2;
  }
  const int32_t decimalFlag =
      argc > 3 && std::wcscmp(argv[3], L"--decimal-comma") == 0 ? quorv::kDecimalCommaFlag : 0;
  HMODULE library = LoadLibraryW(argv[1]);
  if (!library) {
    std::fprintf(stderr, "qgo_caller: cannot load the DLL (Windows error %lu)\n", GetLastError());
    return 1;
  }
  // Through the generic function pointer type, from which any function type may be cast.
  auto qgo =
      reinterpret_cast<QgoFunction>(reinterpret_cast<void (*)()>(GetProcAddress(library, "QGO")));
  if (!qgo) {
    std::fprintf(stderr, "qgo_caller: the DLL exports no QGO\n");
    return 1;
  }
  if (!SetCurrentDirectoryW(argv[2])) {
    std::fprintf(stderr, "qgo_caller: cannot enter the folder\n");
    return 1;
  }
  const int32_t refused = qgo(quorv::kExpectedCallerKey + 1, decimalFlag);
  const int32_t result = qgo(quorv::kExpectedCallerKey, decimalFlag);
  FreeLibrary(library);
  std::printf("QGO with a wrong handshake returned %d\nQGO returned %d\n", refused, result);
  return refused == 99 && result <= 0 ? 0 : 1;
}
