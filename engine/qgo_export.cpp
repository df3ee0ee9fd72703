// The one symbol the front end sees: QGO, exported from libquorv.so.
#include <cstdint>

extern "C" __attribute__((visibility("default"))) int32_t QGO(int32_t callerKey, int32_t decimalFlag) {
  (void)callerKey;
  (void)decimalFlag;
  return 0;
}
