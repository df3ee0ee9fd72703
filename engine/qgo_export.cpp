// The one symbol the front end sees: QGO, exported from libquorv.so. It checks the handshake and
// runs one analysis with the files named in NAMES.DAT of the working directory.
#include <cstdint>

#include "engine/engine.h"

extern "C" __attribute__((visibility("default"))) int32_t QGO(int32_t callerKey,
                                                              int32_t decimalFlag) {
  try {
    if (callerKey != quorv::kExpectedCallerKey) return 99;
    std::unique_ptr<quorv::Platform> platform = quorv::MakeOsPlatform();
    return quorv::RunQgo(*platform, callerKey, decimalFlag);
  } catch (...) {
    return quorv::kInternalErrorCode;  // no exception may cross into the front end
  }
}
