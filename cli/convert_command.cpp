// quorv convert: an input data file to its JSON problem and back; and the records through which
// quorv run analyses a JSON problem with the same readers and checks as an input file.
#include "cli/convert_command.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string_view>

#include "api/problem_json.h"
#include "cli/command_line.h"

namespace quorv::cli {

// Only the last five bytes are compared, case-sensitively: "beam.json" is a JSON problem,
// "beam.JSON" is not, and a path of just ".json" is one.
bool IsJsonProblemPath(const std::string& path) {
  constexpr std::string_view kExtension = ".json";
  return path.size() >= kExtension.size() &&
         path.compare(path.size() - kExtension.size(), kExtension.size(), kExtension) == 0;
}

bool ReadWholeFile(const std::string& path, std::string* text) {
  // Binary mode keeps every byte as stored, so the text reaches the converters without newline
  // translation.
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream content;
  content << in.rdbuf();
  *text = content.str();
  // An empty file gives empty text and true: copying no characters marks only `content`, never
  // `in`, as failed.
  return !in.bad();
}

bool WriteWholeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out << text;
  // Closing first flushes the buffer, so a write that fails at the flush still shows in fail().
  out.close();
  return !out.fail();
}

std::shared_ptr<const InputRecords> JsonProblemRecords(const std::string& jsonPath,
                                                       std::string* error) {
  std::string json;
  if (!ReadWholeFile(jsonPath, &json)) {
    *error = "cannot read the input file " + jsonPath;
    return nullptr;
  }
  problem::RecordsResult converted = problem::JsonTextToInputRecords(json);
  if (!converted.ok) {
    *error = jsonPath + ": " + converted.error;
    return nullptr;
  }
  // The records are moved out of the result; on either failure `error` is set and null returned.
  return std::move(converted.records);
}

int ConvertCommand(const ConvertArguments& arguments) {
  const std::string& input = arguments.input;
  const std::string& to = arguments.to;
  const std::string& output = arguments.output;
  std::string text;
  if (!ReadWholeFile(input, &text)) {
    std::fprintf(stderr, "quorv: cannot read the input file %s\n", input.c_str());
    // An input that cannot be read is a usage error (3); one that reads but will not convert is an
    // input error (1).
    return kExitUsage;
  }
  std::string result;
  if (to == "json") {
    const problem::JsonResult converted = problem::InputTextToJson(text);
    if (!converted.ok) {
      std::fprintf(stderr, "quorv: %s: %s\n", input.c_str(), converted.error.c_str());
      return kExitInputError;
    }
    // Bytes of a title that are not UTF-8 cannot stand in JSON text; they become U+FFFD.
    result = converted.problem.dump(2, ' ', false, problem::Json::error_handler_t::replace) + "\n";
  } else {
    const problem::TextResult converted = problem::JsonTextToInputText(text);
    if (!converted.ok) {
      std::fprintf(stderr, "quorv: %s: %s\n", input.c_str(), converted.error.c_str());
      return kExitInputError;
    }
    result = converted.text;
  }
  if (output.empty()) {
    std::fwrite(result.data(), 1, result.size(), stdout);
    return kExitNormal;
  }
  if (!WriteWholeFile(output, result)) {
    std::fprintf(stderr, "quorv: cannot write %s\n", output.c_str());
    // A failed write also exits with the usage status (3), like an unreadable input.
    return kExitUsage;
  }
  return kExitNormal;
}

}  // namespace quorv::cli
