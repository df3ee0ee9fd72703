// quorv convert: an input data file to its JSON problem and back; and the records through which
// quorv run analyses a JSON problem with the same readers and checks as an input file.
#include "cli/convert_command.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string_view>

#include "api/problem_json.h"

namespace quorv::cli {
namespace {

constexpr int kExitNormal = 0;
constexpr int kExitInputError = 1;
constexpr int kExitUsage = 3;

constexpr const char* kConvertHelp =
    "Usage: quorv convert INPUT --to json|inp [-o FILE]\n"
    "\n"
    "Converts an input data file (.inp) to its JSON problem, or a JSON problem to the input\n"
    "data file the front end writes. The result goes to FILE, or to standard output.\n"
    "Converting a file to JSON and back gives the same file when it is written in the front\n"
    "end's layout (one value read per line, values apart by one blank, canonical numbers).\n"
    "\n"
    "  --to json   write the JSON problem (fields named in docs/problem.schema.json)\n"
    "  --to inp    write the input data file\n"
    "  -o FILE     the file to write (default: standard output)\n";

}  // namespace

bool IsJsonProblemPath(const std::string& path) {
  constexpr std::string_view kExtension = ".json";
  return path.size() >= kExtension.size() &&
         path.compare(path.size() - kExtension.size(), kExtension.size(), kExtension) == 0;
}

bool ReadWholeFile(const std::string& path, std::string* text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream content;
  content << in.rdbuf();
  *text = content.str();
  return !in.bad();
}

bool WriteWholeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out << text;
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
  return std::move(converted.records);
}

int ConvertCommand(const std::vector<std::string>& args) {
  std::string input, to, output;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kConvertHelp, stdout);
      return kExitNormal;
    }
    if ((arg == "--to" || arg == "-o") && i + 1 < args.size()) {
      (arg == "--to" ? to : output) = args[++i];
    } else if (arg.rfind("--to=", 0) == 0) {
      to = arg.substr(5);
    } else if (!arg.empty() && arg[0] == '-') {
      std::fprintf(stderr, "quorv: unknown or incomplete option %s\n\n%s", arg.c_str(),
                   kConvertHelp);
      return kExitUsage;
    } else if (input.empty()) {
      input = arg;
    } else {
      std::fprintf(stderr, "quorv: convert takes one input file\n\n%s", kConvertHelp);
      return kExitUsage;
    }
  }
  if (input.empty() || (to != "json" && to != "inp")) {
    std::fprintf(stderr, "quorv: convert needs an input file and --to json or --to inp\n\n%s",
                 kConvertHelp);
    return kExitUsage;
  }
  std::string text;
  if (!ReadWholeFile(input, &text)) {
    std::fprintf(stderr, "quorv: cannot read the input file %s\n", input.c_str());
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
    return kExitUsage;
  }
  return kExitNormal;
}

}  // namespace quorv::cli
