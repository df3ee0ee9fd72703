/*
 * Lets tests make file creation fail under any path containing /no-such-folder/, and runs one
 * input text through the engine in memory, returning the result code with the report, plot and
 * message texts.
 */
#include "support/memory_platform.h"

namespace quorv::testing {

std::unique_ptr<TextSink> MemoryPlatform::CreateTextFile(const std::string& path) {
  if (path.find("/no-such-folder/") != std::string::npos) return nullptr;
  return quorv::MemoryPlatform::CreateTextFile(path);
}

RunFiles RunInputText(const std::string& input, int32_t decimalFlag) {
  MemoryPlatform platform;
  platform.files["case.inp"] = input;
  RunRequest request;
  request.decimalFlag = decimalFlag;
  request.files = {"case.inp", "case.rpt", "case.plt", "case.msg", "", ""};
  RunFiles out;
  out.result = RunAnalysis(platform, request);
  out.report = platform.files["case.rpt"];
  out.plot = platform.files["case.plt"];
  out.messages = platform.files["case.msg"];
  return out;
}

}  // namespace quorv::testing
