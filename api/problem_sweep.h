// Parameter sweeps over a JSON problem: a table of runs (from a CSV file or sampled ranges), each
// run the base problem with some fields changed, analysed in memory, several at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "api/problem_json.h"
#include "engine/engine.h"
#include "quorv/quorv.h"

namespace quorv::problem {

// The runs of a sweep: the field paths that vary and, per run, their values as written.
struct SweepTable {
  std::vector<std::string> fields;
  std::vector<std::vector<std::string>> rows;
};

// Reads a CSV table: a header of field paths, then one row per run. Fields may be quoted
// ("a, b" and "" inside quotes); blanks (spaces, tabs) around a field are dropped, those inside
// quotes kept; blank lines are skipped. A field named twice is refused. False with the line at
// fault.
bool ParseSweepCsv(std::string_view text, SweepTable* table, std::string* error);

// A run sets each field once: a field path given twice (two columns of a table, two ranges of
// one field) would leave one of the two values unused. False naming it.
bool CheckSweepFields(const std::vector<std::string>& fields, std::string* error);

// A range FIELD=LO:HI:N of a sampler.
struct SweepRange {
  std::string field;
  double low = 0.0, high = 0.0;
  int count = 0;
};
bool ParseSweepRange(std::string_view spec, SweepRange* range, std::string* error);

// The most runs a sampler draws: each run of a sweep keeps its problem and results in memory
// until the table is written. A larger sweep is written as CSV tables, or split by --shard.
constexpr std::size_t kMaxSampledRuns = 100000;

// Every combination of N evenly spaced values of each range (first range slowest). False, with
// the reason, beyond kMaxSampledRuns.
bool ProductSample(const std::vector<SweepRange>& ranges, SweepTable* table, std::string* error);
// A Latin hypercube of N runs (every range must have the same N, at most kMaxSampledRuns): each
// range cut into N equal strata, one value drawn in each, the strata of the ranges paired by
// random permutations. The same seed gives the same table on every machine.
bool LatinHypercubeSample(const std::vector<SweepRange>& ranges, std::uint64_t seed,
                          SweepTable* table, std::string* error);

// One run of a sweep.
struct SweepRun {
  bool converted = false;  // the problem took the row's values and converted to an input file
  std::string error;       // why not, or the engine's error when the run ended in one
  api::Results results;    // the run's results (when converted)
  Json problem;            // the problem the run analysed
};

// Runs one row: the base with the row's values set, converted and analysed in memory.
SweepRun RunSweepRow(const Json& base, const std::vector<std::string>& fields,
                     const std::vector<std::string>& values);

// Runs every row in `threads` worker threads (each run with its own engine state and in-memory
// files); `progress`, when given, is called with the number of runs finished, from one thread
// at a time. The result is in row order whatever the number of threads.
std::vector<SweepRun> RunSweep(const Json& base, const SweepTable& table, int threads,
                               const std::function<void(int done, int total)>& progress = {});

// The results table: the row number, the parameters, the result code and error text, then per
// load case whether it converged, the head deflection and rotation, the largest moment and shear
// and their depths (computation units of the run). Numbers in their shortest exact form. Rows
// are numbered from `firstRow` (a shard of a larger table keeps the whole table's numbers); the
// table has the case columns of the run with the most load cases.
std::string SweepResultsCsv(const SweepTable& table, const std::vector<SweepRun>& runs,
                            std::size_t firstRow = 1);

// The same table one row at a time, as unquoted column texts: the header for `cases` load cases,
// and a run's row padded to `cases` load cases. A caller that runs the rows elsewhere (another
// process or machine) gets exactly the columns and number texts of the results table.
constexpr std::size_t kSweepCaseColumns = 7;  // columns per load case
std::vector<std::string> SweepResultsHeader(const std::vector<std::string>& fields,
                                            std::size_t cases);
std::vector<std::string> SweepResultsRow(std::size_t row, const std::vector<std::string>& values,
                                         const SweepRun& run, std::size_t cases);
// One CSV line of columns (quoted where they hold a comma, quote or line end, or begin or end
// with a blank), ending in "\n"; ParseSweepCsv reads it back as the same columns.
std::string SweepCsvLine(const std::vector<std::string>& columns);

// Shards, so that a job array can split one table: shard K of N (1 <= K <= N) is the K-th of N
// contiguous blocks of rows, of sizes differing by one at most. The shards' results, in order,
// with the header of the first only, are the whole table's results (when every shard has runs
// with the same number of load cases). SweepShard keeps the shard's rows in `table` and returns
// the whole-table number of its first row.
bool ParseSweepShard(std::string_view spec, int* index, int* count, std::string* error);
std::size_t SweepShard(SweepTable* table, int index, int count);

// The text of an engine result code ("Input Data Error No. 55").
std::string DescribeResult(std::int32_t result);

}  // namespace quorv::problem
