// The meaning of a run's result code: 0 a normal end; a negative warning code (-300 for warnings
// of more than one kind); 100 + n Input Data Error n; 200 + n Runtime Error n; 999 an internal
// error; 99 a caller that did not give the expected key.
#include <string>

#include "engine/engine.h"
#include "engine/run_context.h"

namespace quorv {

constexpr int32_t kCallerRefused = 99;

ResultMeaning DecodeResult(int32_t result) {
  using K = ResultMeaning::Kind;
  if (result == 0) return {K::NormalEnd, 0};
  if (result < 0) return {K::Warnings, result == kWarningsOfSeveralKinds ? 0 : -result};
  if (result == kCallerRefused) return {K::CallerRefused, 0};
  if (result >= 101 && result <= 199) return {K::InputError, result - 100};
  if (result >= 201 && result <= 299) return {K::RuntimeError, result - 200};
  return {K::InternalError, result};
}

std::string ResultText(int32_t result) {
  const ResultMeaning m = DecodeResult(result);
  switch (m.kind) {
    case ResultMeaning::Kind::NormalEnd:
      return "normal end";
    case ResultMeaning::Kind::Warnings:
      return m.number == 0 ? "normal end with warnings of more than one kind"
                           : "normal end with warning " + std::to_string(m.number);
    case ResultMeaning::Kind::CallerRefused:
      return "the engine refused the caller key";
    case ResultMeaning::Kind::InputError:
      return "Input Data Error No. " + std::to_string(m.number);
    case ResultMeaning::Kind::RuntimeError:
      return "Runtime Error No. " + std::to_string(m.number);
    case ResultMeaning::Kind::InternalError:
      break;
  }
  return "internal error";
}

}  // namespace quorv
