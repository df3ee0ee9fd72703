// The one symbol the front end sees: QGO, exported from libquorv.so (quorv.dll on Windows). It
// checks the handshake and runs one analysis with the files named in NAMES.DAT of the working
// directory.
#include <cstdint>

#include "engine/engine.h"

// On Windows the export list is quorv.def, and 32-bit front ends call with __stdcall (the callee
// pops the arguments); 64-bit Windows has one calling convention. Elsewhere the symbol is made
// visible here and quorv.map keeps it the only one.
#if defined(_WIN32)
#define QUORV_EXPORT
#if defined(_WIN64)
#define QUORV_CALL
#else
#define QUORV_CALL __stdcall
#endif
#else
#define QUORV_EXPORT __attribute__((visibility("default")))
#define QUORV_CALL
#endif

extern "C" QUORV_EXPORT int32_t QUORV_CALL QGO(int32_t callerKey, int32_t decimalFlag) {
  try {
    if (callerKey != quorv::kExpectedCallerKey) return 99;
    std::unique_ptr<quorv::Platform> platform = quorv::MakeOsPlatform();
    return quorv::RunQgo(*platform, callerKey, decimalFlag);
  } catch (...) {
    return quorv::kInternalErrorCode;  // no exception may cross into the front end
  }
}
