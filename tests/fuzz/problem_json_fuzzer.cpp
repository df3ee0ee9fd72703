// libFuzzer target: arbitrary text as a JSON problem. The reader answers with a problem or a
// message; a problem it accepts converts to input text or a message; input text it writes reads
// back to a problem that writes the same text again. The sanitizers catch what no text may make
// the reader do; a written file that does not read back is a finding.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "api/problem_json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quorv::problem;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const JsonResult parsed = ParseJsonText(text);
  if (!parsed.ok) {
    if (parsed.error.empty()) __builtin_trap();
    return 0;
  }
  const TextResult input = JsonToInputText(parsed.problem);
  if (!input.ok) {
    if (input.error.empty()) __builtin_trap();
    return 0;
  }
  const JsonResult again = InputTextToJson(input.text);
  if (!again.ok) __builtin_trap();
  const TextResult twice = JsonToInputText(again.problem);
  if (!twice.ok || twice.text != input.text) __builtin_trap();
  // The problem as JSON text, as `quorv convert` writes it, reads back as the same problem.
  const JsonResult reread =
      ParseJsonText(again.problem.dump(2, ' ', false, Json::error_handler_t::replace));
  if (!reread.ok || reread.problem != again.problem) __builtin_trap();
  return 0;
}
