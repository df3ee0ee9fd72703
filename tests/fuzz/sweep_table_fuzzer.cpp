// libFuzzer target: arbitrary text as a sweep's CSV table, and its first line as a sampler's
// range and a shard. A table read has one value per column in every row and no field named
// twice or left empty; written back with the results' CSV quoting it reads as the same table.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "api/problem_sweep.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quorv::problem;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  SweepTable table;
  if (ParseSweepCsv(text, &table, &error)) {
    std::set<std::string> fields(table.fields.begin(), table.fields.end());
    if (fields.size() != table.fields.size() || fields.count("") != 0) __builtin_trap();
    std::string written = SweepCsvLine(table.fields);
    for (const auto& row : table.rows) {
      if (row.size() != table.fields.size()) __builtin_trap();
      written += SweepCsvLine(row);
    }
    SweepTable again;
    if (!ParseSweepCsv(written, &again, &error)) __builtin_trap();
    if (again.fields != table.fields || again.rows != table.rows) __builtin_trap();
    // Shards of the table cover its rows once, in order.
    const std::size_t rows = table.rows.size();
    std::size_t covered = 0;
    for (int k = 1; k <= 3; ++k) {
      SweepTable shard = table;
      if (SweepShard(&shard, k, 3) != covered + 1) __builtin_trap();
      covered += shard.rows.size();
    }
    if (covered != rows) __builtin_trap();
  } else if (error.empty()) {
    __builtin_trap();
  }

  // The first line as the arguments a sampler and a shard read.
  const std::string_view line = text.substr(0, text.find('\n'));
  SweepRange range;
  if (ParseSweepRange(line, &range, &error)) {
    SweepTable sampled;
    if (ProductSample({range, range}, &sampled, &error) &&
        LatinHypercubeSample({range}, 7, &sampled, &error)) {
      if (sampled.rows.size() != static_cast<std::size_t>(range.count)) __builtin_trap();
    }
  }
  int index = 0, count = 0;
  if (ParseSweepShard(line, &index, &count, &error) && (index < 1 || index > count)) {
    __builtin_trap();
  }
  return 0;
}
