// quorv sweep: a base problem (.inp or JSON) and a table of runs, each naming JSON-problem fields
// and their values; the runs go to worker threads and the results to one CSV row per run.
#include "cli/sweep_command.h"

#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "api/problem_json.h"
#include "api/problem_sweep.h"
#include "cli/convert_command.h"

namespace quorv::cli {
namespace {

constexpr int kExitNormal = 0;
constexpr int kExitInputError = 1;
constexpr int kExitUsage = 3;
constexpr int kProgressBarWidth = 40;

constexpr const char* kSweepHelp =
    "Usage: quorv sweep BASE PARAMS.csv [-j N] [-o RESULTS.csv] [--json-dir DIR] [--shard K/N]\n"
    "       quorv sweep BASE --range FIELD=LO:HI:N ... (--product | --lhs SEED) [...]\n"
    "\n"
    "Runs the problem BASE (an input data file or a JSON problem) once per row of PARAMS.csv,\n"
    "whose header names JSON-problem fields (sections[0].length, soil_layers[1].cohesion_top,\n"
    "options.loading) and whose rows give their values; or once per sample of the ranges:\n"
    "every combination of N evenly spaced values (--product) or a Latin hypercube of N runs\n"
    "from the seed SEED (--lhs). Values are in the units of the input file.\n"
    "\n"
    "  -j N            worker threads (default: the processors of the machine)\n"
    "  -o FILE         the results table (default: standard output)\n"
    "  --json-dir DIR  also write each run's JSON problem as DIR/run-ROW.json\n"
    "  --shard K/N     run only the K-th of N contiguous blocks of rows (1 <= K <= N), rows\n"
    "                  numbered as in the whole table: the shards' outputs 1..N, each after\n"
    "                  its header line, concatenate to the whole sweep's results\n"
    "\n"
    "Each results row holds the row number, the parameters, the engine's result code and\n"
    "error text, the unit labels, and per load case whether it converged, the pile-head\n"
    "deflection and rotation, the largest moment and shear and their depths. A row that fails\n"
    "records its error and the sweep goes on. A progress bar shows on a terminal.\n";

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

}  // namespace

int SweepCommand(const std::vector<std::string>& args) {
  std::string base, params, output, jsonDir, sampler;
  std::uint64_t seed = 0;
  int shardIndex = 1, shardCount = 1;
  int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::vector<problem::SweepRange> ranges;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    std::string error;
    if (arg == "--help" || arg == "-h") {
      std::fputs(kSweepHelp, stdout);
      return kExitNormal;
    } else if (arg == "-j" && hasValue) {
      const std::string& v = args[++i];
      const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), threads);
      if (ec != std::errc() || end != v.data() + v.size() || threads < 1) {
        return Fail("-j needs a number of threads of 1 or more, not " + v);
      }
    } else if (arg == "-o" && hasValue) {
      output = args[++i];
    } else if (arg == "--json-dir" && hasValue) {
      jsonDir = args[++i];
    } else if (arg == "--shard" && hasValue) {
      if (!problem::ParseSweepShard(args[++i], &shardIndex, &shardCount, &error)) {
        return Fail(error);
      }
    } else if (arg == "--range" && hasValue) {
      problem::SweepRange range;
      if (!problem::ParseSweepRange(args[++i], &range, &error)) return Fail(error);
      ranges.push_back(range);
    } else if (arg == "--product" || (arg == "--lhs" && hasValue)) {
      // Each sampler draws its own table: both, or one twice (two seeds), leave the
      // sweep's table unclear.
      if (!sampler.empty()) {
        const std::string what = sampler == arg ? arg + " is given twice"
                                                : "--product and --lhs are two samplers";
        std::fprintf(stderr, "quorv: %s: give one\n\n%s", what.c_str(), kSweepHelp);
        return kExitUsage;
      }
      sampler = arg;
      if (arg == "--lhs") {
        const std::string& v = args[++i];
        const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
        if (ec != std::errc() || end != v.data() + v.size()) {
          return Fail("--lhs needs a seed, not " + v);
        }
      }
    } else if (!arg.empty() && arg[0] == '-') {
      std::fprintf(stderr, "quorv: unknown or incomplete option %s\n\n%s", arg.c_str(), kSweepHelp);
      return kExitUsage;
    } else if (base.empty()) {
      base = arg;
    } else if (params.empty()) {
      params = arg;
    } else {
      std::fprintf(stderr, "quorv: sweep takes a base problem and one table\n\n%s", kSweepHelp);
      return kExitUsage;
    }
  }
  if (base.empty() || (params.empty() == ranges.empty()) || (ranges.empty() != sampler.empty())) {
    std::fprintf(stderr,
                 "quorv: sweep needs a base problem and either a table or ranges with --product "
                 "or --lhs\n\n%s",
                 kSweepHelp);
    return kExitUsage;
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
  } else if (sampler == "--product") {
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
