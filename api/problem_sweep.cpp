// Parameter sweeps: tables of runs from CSV or from sampled ranges, and the runs themselves, each
// analysed by the engine in memory. The engine keeps all run state in the run context built for
// each call, so runs in different threads share nothing but the base problem, which they copy.
#include "api/problem_sweep.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <numeric>
#include <random>
#include <set>
#include <string_view>
#include <thread>
#include <utility>

#include "api/run_results.h"
#include "engine/engine.h"
#include "engine/memory_platform.h"
#include "input/input_file.h"

namespace quorv::problem {
namespace {

// A row's run touches no disk: its files live in memory.
// The row's problem is read from its records; the input file the run opens holds its JSON.
api::Results RunProblemRecords(const Json& problem,
                               std::shared_ptr<const InputRecords> records) {
  // Each call builds its own in-memory platform and request, so rows in different threads do not
  // write into each other's files.
  MemoryPlatform platform;
  // With the replace handler, invalid UTF-8 in a text is replaced rather than thrown while
  // dumping. The run reads its values from `records`.
  platform.files["sweep.inp"] = problem.dump(-1, ' ', false, Json::error_handler_t::replace);
  RunRequest request;
  request.problemRecords = std::move(records);
  request.writeText = false;
  // Fixed names for the files the run opens, with the last two left empty.
  request.files = {"sweep.inp", "sweep.rpt", "sweep.plt", "sweep.msg", "", ""};
  // Curve files are named by section and thrust; for example, section 2 and thrust 3 give
  // sweep.mc-2-3.txt.
  request.curveFileName = [](int section, int thrust) {
    return "sweep.mc-" + std::to_string(section) + "-" + std::to_string(thrust) + ".txt";
  };
  api::Results results;
  // Results are gathered while the run context still exists. The status result is then assigned
  // from RunAnalysis's return, which replaces any value the callback stored.
  request.onRunEnd = [&results](const RunContext& run, int32_t result) {
    api::GatherResults(run, result, &results);
  };
  results.status.result = RunAnalysis(platform, request);
  return results;
}

// std::to_chars with no format gives the shortest decimal that reads back to the same double, and
// 32 bytes hold any such form.
std::string Shortest(double value) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

bool Blank(char c) { return c == ' ' || c == '\t'; }

// Quoted where the text holds a comma, a quote or a line end, or begins or ends with a blank,
// which the table reader drops outside quotes.
std::string CsvField(const std::string& text) {
  // For example, the text ` a` is written as `" a"`, and `say "hi"` as `"say ""hi"""`.
  const bool blankEdge = !text.empty() && (Blank(text.front()) || Blank(text.back()));
  if (!blankEdge && text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

// A uniform double in [0, 1) from 53 random bits: the same on every standard library, unlike
// std::uniform_real_distribution.
double Unit(std::uint64_t bits) { return static_cast<double>(bits >> 11) * 0x1.0p-53; }

// Fisher-Yates with an index drawn from the generator's bits, for the same reason.
void Shuffle(std::vector<int>& v, std::mt19937_64& rng) {
  // Walks from the end, swapping slot i-1 with a slot drawn from [0, i); std::min keeps the drawn
  // index within the first i slots.
  for (std::size_t i = v.size(); i > 1; --i) {
    const std::size_t j = static_cast<std::size_t>(Unit(rng()) * static_cast<double>(i));
    std::swap(v[i - 1], v[std::min(j, i - 1)]);
  }
}

}  // namespace

// ---- Tables -----------------------------------------------------------------------------------

bool CheckSweepFields(const std::vector<std::string>& fields, std::string* error) {
  // The set holds views of the strings in `fields`, which outlive it. Only the first repeated path
  // is reported.
  std::set<std::string_view> seen;
  for (const std::string& f : fields) {
    if (!seen.insert(f).second) {
      *error = "the field " + f + " is given twice";
      return false;
    }
  }
  return true;
}

// Reads quoted fields that may hold commas, quotes and line ends, and a record ends at LF, CR or
// CRLF. The first record is the header of field paths, and every later record must have the
// header's width. On a failure after the header is read, table->fields already holds it.
bool ParseSweepCsv(std::string_view text, SweepTable* table, std::string* error) {
  std::vector<std::vector<std::string>> records;
  std::vector<int> recordLines;
  std::vector<std::string> record;
  std::string field;
  // Blanks around a field go (a table typed as "50, 600"); those inside quotes stay: `kept` is
  // the length of the field up to the end of its last quoted part.
  std::size_t kept = 0;
  bool quoted = false, any = false;
  // `line` counts physical lines, including those inside quoted fields; `recordLine` is the line
  // where the current record began, used in messages.
  int line = 1, recordLine = 1;
  // Trims trailing blanks back to `kept` only, so a quoted part keeps its blanks. For example, `"a
  // "  ` closes the quote at length 2, takes the two outer blanks, and is trimmed back to `a `.
  auto endField = [&]() {
    while (field.size() > kept && Blank(field.back())) field.pop_back();
    record.push_back(field);
    field.clear();
    kept = 0;
  };
  auto endRecord = [&]() {
    // A record is kept when it saw a quote, a comma or text. A line of blanks alone is skipped,
    // while a line `""` is one empty field.
    if (any || !field.empty() || !record.empty()) {
      endField();
      records.push_back(record);
      recordLines.push_back(recordLine);
    }
    record.clear();
    field.clear();
    kept = 0;
    any = false;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      // Inside quotes, a doubled quote stands for one quote character.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
        // Text may follow the closing quote; trailing blanks are trimmed only back to this point.
        kept = field.size();
      } else {
        if (c == '\n') ++line;
        field += c;
      }
    } else if (c == '"') {
      // A quote anywhere in a field opens quoting and text before it stays: ab"c" reads as abc.
      quoted = any = true;
    } else if (c == ',') {
      endField();
      any = true;
    } else if (c == '\n' || c == '\r') {
      // CRLF counts as one line end, and a lone CR also ends a record.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      endRecord();
      ++line;
      recordLine = line;
    } else if (Blank(c) && field.empty()) {
      // Blanks before a field's text go; a line of blanks alone is a blank line.
    } else {
      field += c;
      any = true;
    }
  }
  // Text that ends inside quotes fails, naming the line where that record began.
  if (quoted) {
    *error = "line " + std::to_string(recordLine) + ": a quoted field is not closed";
    return false;
  }
  // Flushes the last record when the text does not end with a line end.
  endRecord();
  if (records.empty()) {
    *error = "the table has no header line of field paths";
    return false;
  }
  table->fields = records[0];
  for (const std::string& f : table->fields) {
    if (f.empty()) {
      *error = "line 1: an empty field path in the header";
      return false;
    }
  }
  // The message for a duplicate path is prefixed with the line where the header began.
  if (!CheckSweepFields(table->fields, error)) {
    *error = "line " + std::to_string(recordLines[0]) + ": " + *error;
    return false;
  }
  table->rows.clear();
  for (std::size_t r = 1; r < records.size(); ++r) {
    if (records[r].size() != table->fields.size()) {
      *error = "line " + std::to_string(recordLines[r]) + ": " + std::to_string(records[r].size()) +
               " values for " + std::to_string(table->fields.size()) + " columns";
      return false;
    }
    table->rows.push_back(records[r]);
  }
  return true;
}

// Parses FIELD=LO:HI:N, with the first colon sought after '='. A missing '=' or colon, an empty
// field, an unreadable number or an N below 1 fails; `sections[0].length=10:20:3` gives low 10,
// high 20 and count 3.
bool ParseSweepRange(std::string_view spec, SweepRange* range, std::string* error) {
  const std::size_t eq = spec.find('=');
  const std::size_t c1 = spec.find(':', eq == std::string_view::npos ? 0 : eq);
  const std::size_t c2 = c1 == std::string_view::npos ? c1 : spec.find(':', c1 + 1);
  int count = 0;
  if (eq == 0 || eq == std::string_view::npos || c2 == std::string_view::npos ||
      !ParseReal(spec.substr(eq + 1, c1 - eq - 1), &range->low) ||
      !ParseReal(spec.substr(c1 + 1, c2 - c1 - 1), &range->high) ||
      !ParseInteger(spec.substr(c2 + 1), &count) || count < 1) {
    *error = "the range " + std::string(spec) + " is not FIELD=LO:HI:N with N 1 or more";
    return false;
  }
  range->field = std::string(spec.substr(0, eq));
  range->count = count;
  return true;
}

namespace {
// Gives evenly spaced values from low to high inclusive; low 10, high 20 and count 3 give 10, 15
// and 20. A count of 1 gives low alone, so nothing is divided by zero.
double RangeValue(const SweepRange& r, int i) {
  if (r.count == 1) return r.low;
  return r.low + (r.high - r.low) * static_cast<double>(i) / static_cast<double>(r.count - 1);
}
}  // namespace

namespace {
std::string TooManyRuns() {
  return "the ranges make more than " + std::to_string(kMaxSampledRuns) +
         " runs, the most a sampled sweep draws (write a larger sweep as CSV tables)";
}
}  // namespace

// Builds a full factorial table: one row for each combination of the ranges' values. No ranges
// give a table with no fields and no rows.
bool ProductSample(const std::vector<SweepRange>& ranges, SweepTable* out, std::string* error) {
  SweepTable table;
  std::size_t total = ranges.empty() ? 0 : 1;
  for (const SweepRange& r : ranges) {
    table.fields.push_back(r.field);
    // Checked before each product, which stays below kMaxSampledRuns squared: no overflow.
    total *= static_cast<std::size_t>(r.count);
    if (total > kMaxSampledRuns) {
      *error = TooManyRuns();
      return false;
    }
  }
  // Row k is read as a mixed-radix number with the last range varying fastest. For counts 2 and 3,
  // k = 4 gives 4 % 3 = 1 for the last range and then 1 % 2 = 1 for the first.
  for (std::size_t k = 0; k < total; ++k) {
    std::vector<std::string> row(ranges.size());
    std::size_t rest = k;
    for (std::size_t d = ranges.size(); d-- > 0;) {
      const auto n = static_cast<std::size_t>(ranges[d].count);
      row[d] = Shortest(RangeValue(ranges[d], static_cast<int>(rest % n)));
      rest /= n;
    }
    table.rows.push_back(std::move(row));
  }
  // Duplicate fields are checked after the rows are built; on failure `out` is left untouched.
  if (!CheckSweepFields(table.fields, error)) return false;
  *out = std::move(table);
  return true;
}

// Cuts each range into N equal strata and gives every stratum to exactly one row through a
// shuffled permutation per range. Each value is a uniform point inside its stratum.
bool LatinHypercubeSample(const std::vector<SweepRange>& ranges, std::uint64_t seed,
                          SweepTable* table, std::string* error) {
  if (ranges.empty()) {
    *error = "a Latin hypercube needs at least one range";
    return false;
  }
  const int n = ranges.front().count;
  if (static_cast<std::size_t>(n) > kMaxSampledRuns) {
    *error = TooManyRuns();
    return false;
  }
  for (const SweepRange& r : ranges) {
    if (r.count != n) {
      *error = "every range of a Latin hypercube needs the same number of runs N";
      return false;
    }
  }
  std::vector<std::string> fields;
  for (const SweepRange& r : ranges) fields.push_back(r.field);
  if (!CheckSweepFields(fields, error)) return false;
  // The seeded generator, with Unit and Shuffle, gives the same table for a seed on every standard
  // library; the table also depends on the order of draws, a shuffle then N draws per range.
  std::mt19937_64 rng(seed);
  table->fields.clear();
  table->rows.assign(static_cast<std::size_t>(n), std::vector<std::string>(ranges.size()));
  for (std::size_t d = 0; d < ranges.size(); ++d) {
    const SweepRange& r = ranges[d];
    table->fields.push_back(r.field);
    std::vector<int> strata(static_cast<std::size_t>(n));
    std::iota(strata.begin(), strata.end(), 0);
    Shuffle(strata, rng);
    for (int i = 0; i < n; ++i) {
      // For example, N 4, stratum 2 and a draw of 0.5 give u = 2.5 / 4 = 0.625, inside [0.5,
      // 0.75).
      const double u = (strata[static_cast<std::size_t>(i)] + Unit(rng())) / n;
      table->rows[static_cast<std::size_t>(i)][d] = Shortest(r.low + (r.high - r.low) * u);
    }
  }
  return true;
}

// ---- Runs -------------------------------------------------------------------------------------

std::string DescribeResult(std::int32_t result) { return result > 0 ? ResultText(result) : ""; }

// Copies the base problem, sets each field from the row, converts the problem to records and runs
// them. A failing SetField or conversion returns the error with converted false and default
// results. Pairs beyond the shorter of fields and values are ignored.
SweepRun RunSweepRow(const Json& base, const std::vector<std::string>& fields,
                     const std::vector<std::string>& values) {
  SweepRun run;
  run.problem = base;
  for (std::size_t k = 0; k < fields.size() && k < values.size(); ++k) {
    if (!SetField(run.problem, fields[k], values[k], &run.error)) return run;
  }
  RecordsResult records = JsonToInputRecords(run.problem);
  if (!records.ok) {
    run.error = records.error;
    return run;
  }
  run.converted = true;
  run.results = RunProblemRecords(run.problem, std::move(records.records));
  // A positive result becomes its text; zero or below leaves the error empty.
  run.error = DescribeResult(run.results.status.result);
  return run;
}

// Each thread takes the next row index from the atomic counter, so rows run in any order but each
// result lands at its own index. The calling thread is one of the workers.
std::vector<SweepRun> RunSweep(const Json& base, const SweepTable& table, int threads,
                               const std::function<void(int, int)>& progress) {
  const int total = static_cast<int>(table.rows.size());
  std::vector<SweepRun> runs(table.rows.size());
  std::atomic<int> next{0};
  int done = 0;
  std::mutex progressMutex;
  auto work = [&]() {
    for (int i = next++; i < total; i = next++) {
      const auto k = static_cast<std::size_t>(i);
      // An exception from a row becomes that row's error instead of ending the sweep.
      try {
        runs[k] = RunSweepRow(base, table.fields, table.rows[k]);
      } catch (const std::exception& e) {
        runs[k].converted = false;
        runs[k].error = std::string("internal error: ") + e.what();
      }
      // Progress calls are serialized, and `done` rises by one per call, whatever row just
      // finished.
      std::lock_guard<std::mutex> lock(progressMutex);
      ++done;
      if (progress) progress(done, total);
    }
  };
  // At least one worker, even for zero threads or no rows, and never more workers than rows.
  const int workers = std::max(1, std::min(threads, total));
  std::vector<std::thread> pool;
  for (int t = 1; t < workers; ++t) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
  return runs;
}

// The columns are row, the sweep fields and five status columns, then seven columns per load case,
// numbered from 1.
std::vector<std::string> SweepResultsHeader(const std::vector<std::string>& fields,
                                            std::size_t cases) {
  std::vector<std::string> columns{"row"};
  columns.insert(columns.end(), fields.begin(), fields.end());
  for (const char* name : {"result", "error", "length_unit", "force_unit", "moment_unit"}) {
    columns.emplace_back(name);
  }
  for (std::size_t c = 1; c <= cases; ++c) {
    const std::string p = "case" + std::to_string(c) + "_";
    for (const char* name : {"converged", "deflection", "rotation", "max_moment",
                             "depth_of_max_moment", "max_shear", "depth_of_max_shear"}) {
      columns.push_back(p + name);
    }
  }
  return columns;
}

// Matches SweepResultsHeader for the same `cases`. A case that did not converge or does not exist
// writes "no" when it was attempted and empty otherwise, then kSweepCaseColumns - 1 empty cells.
std::vector<std::string> SweepResultsRow(std::size_t row, const std::vector<std::string>& values,
                                         const SweepRun& run, std::size_t cases) {
  std::vector<std::string> columns{std::to_string(row)};
  columns.insert(columns.end(), values.begin(), values.end());
  // The engine result is written only when conversion succeeded, so a row that failed before
  // running shows only its error.
  columns.push_back(run.converted ? std::to_string(run.results.status.result) : std::string());
  columns.push_back(run.error);
  columns.push_back(run.results.units.length);
  columns.push_back(run.results.units.force);
  columns.push_back(run.results.units.moment);
  for (std::size_t c = 0; c < cases; ++c) {
    if (c >= run.results.cases.size() || !run.results.cases[c].converged) {
      const bool failed = c < run.results.cases.size() && run.results.cases[c].attempted;
      columns.emplace_back(failed ? "no" : "");
      columns.resize(columns.size() + kSweepCaseColumns - 1);
      continue;
    }
    const api::LoadCaseResult& h = run.results.cases[c];
    columns.emplace_back("yes");
    columns.push_back(Shortest(h.headDeflection));
    columns.push_back(Shortest(h.headRotation));
    columns.push_back(Shortest(h.maxMoment));
    columns.push_back(Shortest(h.depthOfMaxMoment));
    columns.push_back(Shortest(h.maxShear));
    columns.push_back(Shortest(h.depthOfMaxShear));
  }
  return columns;
}

std::string SweepCsvLine(const std::vector<std::string>& columns) {
  // One empty column alone would make a blank line, which a reader skips.
  if (columns.size() == 1 && columns[0].empty()) return "\"\"\n";
  // Columns are joined by commas, each one quoted as CsvField decides.
  std::string line;
  for (std::size_t k = 0; k < columns.size(); ++k) {
    if (k > 0) line += ',';
    line += CsvField(columns[k]);
  }
  return line + "\n";
}

std::string SweepResultsCsv(const SweepTable& table, const std::vector<SweepRun>& runs,
                            std::size_t firstRow) {
  std::size_t cases = 0;
  // The run with the most cases fixes the number of case columns, so every row has the same width.
  for (const SweepRun& r : runs) cases = std::max(cases, r.results.cases.size());
  std::string out = SweepCsvLine(SweepResultsHeader(table.fields, cases));
  for (std::size_t k = 0; k < runs.size(); ++k) {
    // Row numbers start at firstRow, the number SweepShard returns, so a shard's rows keep their
    // numbers in the whole table.
    out += SweepCsvLine(SweepResultsRow(firstRow + k, table.rows[k], runs[k], cases));
  }
  return out;
}

// Parses K/N, where both parts must be whole integers with no blanks or trailing text; 2/3 gives
// index 2 and count 3.
bool ParseSweepShard(std::string_view spec, int* index, int* count, std::string* error) {
  const std::size_t slash = spec.find('/');
  auto number = [](std::string_view text, int* value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *value);
    return ec == std::errc() && end == text.data() + text.size();
  };
  if (slash == std::string_view::npos || !number(spec.substr(0, slash), index) ||
      !number(spec.substr(slash + 1), count) || *count < 1 || *index < 1 || *index > *count) {
    *error = "--shard needs K/N with 1 <= K <= N, not " + std::string(spec);
    return false;
  }
  return true;
}

// Keeps rows [rows*(K-1)/N, rows*K/N), so the shards cover every row once and differ in size by at
// most one. For example, 10 rows in 3 shards give 0-2, 3-5 and 6-9. Returns the 1-based number of
// the first row kept.
std::size_t SweepShard(SweepTable* table, int index, int count) {
  const std::size_t rows = table->rows.size();
  const auto n = static_cast<std::size_t>(count);
  const std::size_t first = rows * static_cast<std::size_t>(index - 1) / n;
  const std::size_t last = rows * static_cast<std::size_t>(index) / n;
  // The tail is erased first so that `first` still indexes the original rows.
  table->rows.erase(table->rows.begin() + static_cast<std::ptrdiff_t>(last), table->rows.end());
  table->rows.erase(table->rows.begin(), table->rows.begin() + static_cast<std::ptrdiff_t>(first));
  return first + 1;
}

}  // namespace quorv::problem
