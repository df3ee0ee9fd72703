// quorv sweep: a base problem (.inp or JSON) and a table of runs, each naming JSON-problem fields
// and their values; the runs go to worker threads and the results to one CSV row per run.
#include "cli/sweep_command.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "api/problem_json.h"
#include "api/problem_sweep.h"
#include "cli/command_line.h"
#include "cli/convert_command.h"

namespace quorv::cli {
namespace {

constexpr int kProgressBarWidth = 40;

// The base problem that does not read or convert is an input data error, as for `quorv run`;
// anything else that stops a sweep before its runs (arguments, the table and its file, the
// output folder and files) is a usage or file problem.
int Fail(const std::string& message, int status = kExitUsage) {
  std::fprintf(stderr, "quorv: %s\n", message.c_str());
  return status;
}

void ShowProgress(int done, int total) {
  const int filled = total == 0 ? kProgressBarWidth : done * kProgressBarWidth / total;
  std::string bar(static_cast<std::size_t>(filled), '#');
  bar.resize(kProgressBarWidth, ' ');
  std::fprintf(stderr, "\r[%s] %d/%d runs", bar.c_str(), done, total);
  if (done == total) std::fprintf(stderr, "\n");
  std::fflush(stderr);
}

// A whole number written in full, nothing after it.
template <typename Number>
bool ReadWhole(const std::string& text, Number* value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *value);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

int SweepCommand(const SweepArguments& arguments) {
  const std::string& base = arguments.base;
  const std::string& params = arguments.params;
  const std::string& output = arguments.output;
  const std::string& jsonDir = arguments.jsonDir;
  // Each sampler draws its own table: both, or one twice (two seeds), leave the sweep's table
  // unclear.
  const std::size_t samplers =
      static_cast<std::size_t>(arguments.productCount) + arguments.seeds.size();
  if (samplers > 1) {
    const std::string what = arguments.productCount > 0 && !arguments.seeds.empty()
                                 ? "--product and --lhs are two samplers"
                             : arguments.productCount > 1 ? "--product is given twice"
                                                          : "--lhs is given twice";
    return CommandUsageError("sweep", what + ": give one");
  }
  int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  if (!arguments.threads.empty() && (!ReadWhole(arguments.threads, &threads) || threads < 1)) {
    return Fail("-j needs a number of threads of 1 or more, not " + arguments.threads);
  }
  std::uint64_t seed = 0;
  if (!arguments.seeds.empty() && !ReadWhole(arguments.seeds.front(), &seed)) {
    return Fail("--lhs needs a seed, not " + arguments.seeds.front());
  }
  int shardIndex = 1, shardCount = 1;
  if (std::string error;
      !arguments.shard.empty() &&
      !problem::ParseSweepShard(arguments.shard, &shardIndex, &shardCount, &error)) {
    return Fail(error);
  }
  std::vector<problem::SweepRange> ranges;
  for (const std::string& text : arguments.ranges) {
    problem::SweepRange range;
    if (std::string error; !problem::ParseSweepRange(text, &range, &error)) return Fail(error);
    ranges.push_back(range);
  }
  const bool sampled = samplers == 1;
  if (params.empty() == ranges.empty() || ranges.empty() == sampled) {
    return CommandUsageError("sweep",
                             "sweep needs a base problem and either a table or ranges with "
                             "--product or --lhs");
  }
  std::vector<std::string> rangeFields;
  for (const problem::SweepRange& r : ranges) rangeFields.push_back(r.field);
  if (std::string error; !problem::CheckSweepFields(rangeFields, &error)) {
    return Fail("--range: " + error);
  }

  std::string text;
  if (!ReadWholeFile(base, &text)) return Fail("cannot read the base problem " + base);
  problem::JsonResult baseProblem =
      IsJsonProblemPath(base) ? problem::ParseJsonText(text) : problem::InputTextToJson(text);
  if (!baseProblem.ok) return Fail(base + ": " + baseProblem.error, kExitInputError);
  // A base that does not convert would fail every row the same way: say so once.
  const problem::TextResult baseText = problem::JsonToInputText(baseProblem.problem);
  if (!baseText.ok) return Fail(base + ": " + baseText.error, kExitInputError);

  problem::SweepTable table;
  std::string error;
  if (!params.empty()) {
    if (!ReadWholeFile(params, &text)) return Fail("cannot read the table " + params);
    if (!problem::ParseSweepCsv(text, &table, &error)) return Fail(params + ": " + error);
  } else if (arguments.productCount > 0) {
    if (!problem::ProductSample(ranges, &table, &error)) return Fail(error);
  } else if (!problem::LatinHypercubeSample(ranges, seed, &table, &error)) {
    return Fail(error);
  }
  const std::size_t firstRow = problem::SweepShard(&table, shardIndex, shardCount);
  if (!jsonDir.empty() && !std::filesystem::is_directory(jsonDir)) {
    return Fail("the folder " + jsonDir + " does not exist");
  }

  const bool terminal = isatty(fileno(stderr)) != 0;
  const std::vector<problem::SweepRun> runs =
      problem::RunSweep(baseProblem.problem, table, threads,
                        terminal ? std::function<void(int, int)>(ShowProgress) : nullptr);

  if (!jsonDir.empty()) {
    for (std::size_t k = 0; k < runs.size(); ++k) {
      const std::string path =
          (std::filesystem::path(jsonDir) / ("run-" + std::to_string(firstRow + k) + ".json"))
              .string();
      const std::string json =
          runs[k].problem.dump(2, ' ', false, problem::Json::error_handler_t::replace) + "\n";
      if (!WriteWholeFile(path, json)) return Fail("cannot write " + path);
    }
  }
  const std::string csv = problem::SweepResultsCsv(table, runs, firstRow);
  if (output.empty()) {
    std::fwrite(csv.data(), 1, csv.size(), stdout);
  } else if (!WriteWholeFile(output, csv)) {
    return Fail("cannot write " + output);
  }
  return kExitNormal;
}

}  // namespace quorv::cli
