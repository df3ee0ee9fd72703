// Analyse: one whole run of the engine on files held in memory, its results gathered as data.
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "api/problem_input.h"
#include "api/run_results.h"
#include "engine/engine.h"
#include "engine/memory_platform.h"

namespace quorv::api {
namespace {

namespace fs = std::filesystem;

// Files in memory with the operating system's clock, so that the report's date line and run
// times are those of the call.
class CallPlatform : public MemoryPlatform {
 public:
  CallPlatform() : os_(MakeOsPlatform()) {}
  LocalDateTime Now() override { return os_->Now(); }
  double WallSeconds() override { return os_->WallSeconds(); }

 private:
  std::unique_ptr<Platform> os_;
};

bool ReadWholeFile(const fs::path& path, std::string* text) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream content;
  content << in.rdbuf();
  *text = content.str();
  return static_cast<bool>(in) || in.eof();
}

Results Refused(int32_t result, Message::Kind kind, int number, std::string text) {
  Results r;
  r.status.result = result;
  Message m;
  m.kind = kind;
  m.number = number;
  m.text = std::move(text);
  r.status.error = m;
  return r;
}

}  // namespace

Results Analyse(const Problem& problem, const Options& options) {
  CallPlatform platform;
  std::error_code error;
  std::string stem = "problem";
  std::string inputText;
  std::shared_ptr<const InputRecords> records;  // of a JSON problem
  bool haveInput = true;
  switch (problem.form) {
    case Problem::Form::Path: {
      const fs::path path = fs::absolute(problem.value, error);
      platform.workingDirectory = path.parent_path().string();
      stem = path.stem().string();
      // An input that cannot be read is the engine's to report, as for a file on disk.
      haveInput = ReadWholeFile(path, &inputText);
      // A .json file holds a problem in JSON form.
      if (haveInput && path.extension() == ".json") {
        ProblemInput converted = RecordsOfJsonProblem(inputText);
        if (!converted.ok) {
          return Refused(kProblemNotRead, Message::Kind::InputError, 0,
                         std::move(converted.message));
        }
        records = std::move(converted.records);
      }
      break;
    }
    case Problem::Form::InputText:
      inputText = problem.value;
      break;
    case Problem::Form::Json: {
      ProblemInput converted = RecordsOfJsonProblem(problem.value);
      if (!converted.ok) {
        return Refused(kProblemNotRead, Message::Kind::InputError, 0, std::move(converted.message));
      }
      records = std::move(converted.records);
      inputText = problem.value;  // the input file of the run holds the JSON
      break;
    }
  }
  if (platform.workingDirectory.empty() || problem.form != Problem::Form::Path) {
    const fs::path cwd = fs::current_path(error);
    platform.workingDirectory = error ? std::string("/") : cwd.string();
  }
  // A file that cannot be read is named as the caller gave it; one that was read is run under
  // its stem, beside the output files named after it.
  const std::string inputName =
      haveInput || problem.form != Problem::Form::Path ? stem + ".inp" : problem.value;
  if (haveInput) platform.files[inputName] = inputText;

  RunRequest request;
  request.problemRecords = std::move(records);
  request.writeText = options.keepFileTexts;
  request.decimalFlag = options.decimalComma ? kDecimalCommaFlag : 0;
  request.files = {inputName, stem + ".rpt", stem + ".plt", stem + ".msg", "", ""};
  request.curveFileName = [stem](int section, int thrust) {
    return stem + ".mc-" + std::to_string(section) + "-" + std::to_string(thrust) + ".txt";
  };
  Results results;
  std::string gatherFailure;
  request.onRunEnd = [&results, &gatherFailure](const RunContext& run, int32_t result) {
    try {
      GatherResults(run, result, &results);
    } catch (const std::exception& e) {
      gatherFailure = e.what();
    }
  };
  const int32_t result = RunAnalysis(platform, request);
  if (!gatherFailure.empty()) {
    return Refused(kInternalErrorCode, Message::Kind::InternalError, kInternalErrorCode,
                   "The results could not be gathered: " + gatherFailure);
  }
  results.status.result = result;
  if (options.keepFileTexts) {
    results.files.report = platform.files[request.files.report];
    results.files.plot = platform.files[request.files.plot];
    results.files.messages = platform.files[request.files.runtimeMessages];
  }
  return results;
}

}  // namespace quorv::api
