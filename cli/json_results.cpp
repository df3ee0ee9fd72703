// `quorv run INPUT --json`: the results gathered from the run's state and written as JSON.
#include "cli/json_results.h"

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


std::string JsonResultsFile::Text() const { return api::ToJson(record_->results); }

}  // namespace quorv::cli
