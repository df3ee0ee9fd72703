// `quorv run INPUT --json`: the results gathered from the run's state and written as JSON.
#include "cli/json_results.h"

#include <fstream>
#include <sstream>

#include "api/run_results.h"
#include "quorv/quorv.h"

namespace quorv::cli {

struct JsonResultsFile::Record {
  api::Results results;
};

JsonResultsFile::JsonResultsFile(std::string path)
    : path_(std::move(path)), record_(std::make_unique<Record>()) {}
JsonResultsFile::~JsonResultsFile() = default;

void JsonResultsFile::Gather(const RunContext& run, int32_t result) {
  api::GatherResults(run, result, &record_->results);
}

namespace {

std::string ReadIfThere(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "";
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::string JsonResultsFile::Text(const std::string& messagesPath, const std::string& reportPath) {
  if (!record_->results.status.error || record_->results.status.error->text.empty()) {
    api::FillErrorText(ReadIfThere(messagesPath), ReadIfThere(reportPath), &record_->results);
  }
  return api::ToJson(record_->results);
}

}  // namespace quorv::cli
