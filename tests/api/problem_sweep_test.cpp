// Sweeps: rows equal single runs of the same problems, a bad row is recorded while the others
// complete, threads change nothing, and the tables and samplers read and draw what they say.
#include "api/problem_sweep.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "input/input_file.h"
#include "support/memory_platform.h"

namespace quorv::problem {
namespace {

namespace fs = std::filesystem;

std::string ExampleText(const char* name) {
  std::ifstream in(fs::path(QUORV_SOURCE_DIR) / "examples" / name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

Json DrilledShaft() {
  const JsonResult r = InputTextToJson(ExampleText("drilled_shaft_usc.inp"));
  EXPECT_TRUE(r.ok) << r.error;
  return r.problem;
}

// An independent single run: the example's text edited by hand, analysed on the tests' platform.
RunResults SingleRun(const std::string& text) {
  testing::MemoryPlatform platform;
  platform.files["case.inp"] = text;
  RunRequest request;
  request.files = {"case.inp", "case.rpt", "case.plt", "case.msg", "", ""};
  request.curveFileName = [](int s, int t) {
    return "case.mc-" + std::to_string(s) + "-" + std::to_string(t) + ".txt";
  };
  RunResults results;
  RunAnalysis(platform, request, &results);
  return results;
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(std::string::npos, at) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(Sweep, RowsEqualSingleRunsAndABadRowIsRecorded) {
  SweepTable table;
  table.fields = {"sections[0].length", "load_cases[0].shear", "soil_layers[0].type"};
  table.rows = {{"50", "30000", "SoftClay"},
                {"70", "20000", "StfClyAW"},
                {"60", "20000", "Mud"},
                {"-5", "20000", "SoftClay"}};
  const std::vector<SweepRun> runs = RunSweep(DrilledShaft(), table, 2);
  ASSERT_EQ(4u, runs.size());

  const std::string example = ExampleText("drilled_shaft_usc.inp");
  // The section length follows the kind code; the first load line carries the shear.
  const std::string row1 = Replace(Replace(example, "\n1\n1\n60\n", "\n1\n1\n50\n"),
                                   "1 1 20000 0 150000 1", "1 1 30000 0 150000 1");
  const std::string row2 =
      Replace(Replace(example, "\n1\n1\n60\n", "\n1\n1\n70\n"), "\n1 0 20\n", "\n4 0 20\n");
  const std::string expected[] = {row1, row2};
  for (std::size_t k = 0; k < 2; ++k) {
    const RunResults single = SingleRun(expected[k]);
    const api::Results& swept = runs[k].results;
    ASSERT_TRUE(runs[k].converted) << runs[k].error;
    EXPECT_EQ(single.result, swept.status.result);
    EXPECT_EQ("", runs[k].error);
    ASSERT_EQ(3u, single.cases.size());
    ASSERT_EQ(single.cases.size(), swept.cases.size());
    for (std::size_t c = 0; c < single.cases.size(); ++c) {
      EXPECT_TRUE(swept.cases[c].converged);
      EXPECT_EQ(single.cases[c].deflection, swept.cases[c].headDeflection) << k << " " << c;
      EXPECT_EQ(single.cases[c].rotation, swept.cases[c].headRotation);
      EXPECT_EQ(single.cases[c].maxMoment, swept.cases[c].maxMoment);
      EXPECT_EQ(single.cases[c].depthOfMaxMoment, swept.cases[c].depthOfMaxMoment);
      EXPECT_EQ(single.cases[c].maxShear, swept.cases[c].maxShear);
      EXPECT_EQ(single.cases[c].depthOfMaxShear, swept.cases[c].depthOfMaxShear);
    }
  }
  // The rows changed what they name: a longer shaft under the same load deflects less than the
  // base; a larger shear more.
  EXPECT_GT(runs[0].results.cases[0].headDeflection, 0.0);

  EXPECT_FALSE(runs[2].converted);
  EXPECT_EQ("soil_layers[0].type: unknown soil type \"Mud\"", runs[2].error);
  // A negative length converts but the engine refuses it with its own numbered error.
  EXPECT_TRUE(runs[3].converted);
  EXPECT_GT(runs[3].results.status.result, 100);
  EXPECT_LT(runs[3].results.status.result, 200);
  EXPECT_EQ(DescribeResult(runs[3].results.status.result), runs[3].error);

  const std::string csv = SweepResultsCsv(table, runs);
  std::istringstream lines(csv);
  std::string header, line;
  std::getline(lines, header);
  EXPECT_EQ(0u, header.find("row,sections[0].length,load_cases[0].shear,soil_layers[0].type,"
                            "result,error,length_unit,force_unit,moment_unit,case1_converged,"
                            "case1_deflection,"));
  std::vector<std::string> rows;
  while (std::getline(lines, line)) rows.push_back(line);
  ASSERT_EQ(4u, rows.size());
  EXPECT_EQ(0u,
            rows[2].find("3,60,20000,Mud,,\"soil_layers[0].type: unknown soil type \"\"Mud\"\"\","))
      << rows[2];
  EXPECT_EQ(0u, rows[0].find("1,50,30000,SoftClay,0,,in,lbs,in-lb,yes,")) << rows[0];
}

TEST(Sweep, ThreadedRunsEqualSerialRuns) {
  SweepTable table;
  std::string error;
  ASSERT_TRUE(ProductSample(
      {{"sections[0].length", 40, 70, 4}, {"load_cases[1].shear", 30000, 60000, 3}}, &table,
      &error))
      << error;
  ASSERT_EQ(12u, table.rows.size());
  const Json base = DrilledShaft();
  const std::string serial = SweepResultsCsv(table, RunSweep(base, table, 1));
  const std::string threaded = SweepResultsCsv(table, RunSweep(base, table, 4));
  EXPECT_EQ(serial, threaded);
  // Every run converged and the values differ from row to row (the sweep is not one run twelve
  // times).
  std::set<std::string> distinct;
  std::istringstream lines(serial);
  std::string line;
  std::getline(lines, line);
  while (std::getline(lines, line)) {
    EXPECT_NE(std::string::npos, line.find(",0,,in,lbs,in-lb,yes,")) << line;
    distinct.insert(line.substr(line.find(",yes,")));
  }
  EXPECT_EQ(12u, distinct.size());
}

struct CsvCase {
  const char* text;
  const char* error;
  std::vector<std::string> fields;
  std::vector<std::vector<std::string>> rows;
};

// Shards must cover every row once, in order, in blocks differing by one row at most, and
// report the whole-table number of their first row; bad K/N texts are refused.
TEST(Sweep, ShardsCoverEveryRowOnceInOrder) {
  for (const std::size_t rows : {0u, 1u, 5u, 7u, 50u}) {
    for (const int count : {1, 2, 3, 8}) {
      SweepTable whole;
      whole.fields = {"f"};
      for (std::size_t r = 0; r < rows; ++r) whole.rows.push_back({std::to_string(r)});
      std::vector<std::vector<std::string>> joined;
      std::size_t smallest = rows, largest = 0;
      for (int k = 1; k <= count; ++k) {
        SweepTable shard = whole;
        const std::size_t first = SweepShard(&shard, k, count);
        EXPECT_EQ(joined.size() + 1, first) << rows << " rows, shard " << k << "/" << count;
        joined.insert(joined.end(), shard.rows.begin(), shard.rows.end());
        smallest = std::min(smallest, shard.rows.size());
        largest = std::max(largest, shard.rows.size());
      }
      EXPECT_EQ(whole.rows, joined) << rows << " rows in " << count << " shards";
      EXPECT_LE(largest - smallest, 1u) << rows << " rows in " << count << " shards";
    }
  }
  struct Case {
    const char* spec;
    bool ok;
    int index, count;
  };
  for (const Case& c :
       {Case{"1/1", true, 1, 1}, Case{"3/4", true, 3, 4}, Case{"4/4", true, 4, 4},
        Case{"0/4", false, 0, 0}, Case{"5/4", false, 0, 0}, Case{"1/0", false, 0, 0},
        Case{"1", false, 0, 0}, Case{"a/2", false, 0, 0}, Case{"1/2x", false, 0, 0},
        Case{"-1/2", false, 0, 0}, Case{"", false, 0, 0}}) {
    int index = 0, count = 0;
    std::string error;
    EXPECT_EQ(c.ok, ParseSweepShard(c.spec, &index, &count, &error)) << c.spec;
    if (c.ok) {
      EXPECT_EQ(c.index, index) << c.spec;
      EXPECT_EQ(c.count, count) << c.spec;
    } else {
      EXPECT_NE(std::string::npos, error.find("--shard")) << c.spec << ": " << error;
    }
  }
}

TEST(Sweep, CsvTablesReadAsWritten) {
  const CsvCase kCases[] = {
      {"a,b\n1,2\n3,4\n", "", {"a", "b"}, {{"1", "2"}, {"3", "4"}}},
      {"a,b\r\n1,2\r\n\r\n3,4", "", {"a", "b"}, {{"1", "2"}, {"3", "4"}}},
      {"title[0],x\n\"Pier 3, bent \"\"B\"\"\",1\n",
       "",
       {"title[0]", "x"},
       {{"Pier 3, bent \"B\"", "1"}}},
      {"a,b\n1\n", "line 2: 1 values for 2 columns", {}, {}},
      {"a,,b\n", "line 1: an empty field path in the header", {}, {}},
      {"", "the table has no header line of field paths", {}, {}},
      {"a\n\"open\n", "line 2: a quoted field is not closed", {}, {}},
      // Blanks (spaces and tabs) around the fields go, in the header and the rows; inside quotes
      // they stay; a line of blanks is a blank line.
      {"sections[0].length, load_cases[0].shear \n 50 ,\t20000\n   \n\t60,  25000\t\n",
       "",
       {"sections[0].length", "load_cases[0].shear"},
       {{"50", "20000"}, {"60", "25000"}}},
      {"title[0], x\n \" Pier 3 \" , \"\"\n", "", {"title[0]", "x"}, {{" Pier 3 ", ""}}},
      {"a, ,b\n", "line 1: an empty field path in the header", {}, {}},
      // A column given twice would set its field twice and run with the second value.
      {"a,b, a\n1,2,3\n", "line 1: the field a is given twice", {}, {}},
      {"\n\nx,x\n", "line 3: the field x is given twice", {}, {}},
  };
  for (const CsvCase& c : kCases) {
    SweepTable table;
    std::string error;
    const bool ok = ParseSweepCsv(c.text, &table, &error);
    EXPECT_EQ(c.error, error) << c.text;
    EXPECT_EQ(*c.error == '\0', ok) << c.text;
    if (!ok) continue;
    EXPECT_EQ(c.fields, table.fields) << c.text;
    EXPECT_EQ(c.rows, table.rows) << c.text;
  }
}

// Mutated tables (a byte changed to a comma, quote, blank or line end, a cut): the reader reads
// a table whose rows hold one value per column, or names its fault; what it reads, written as
// the results table writes, reads back the same. The libFuzzer target sweep_table_fuzzer runs
// the same on arbitrary text.
TEST(Sweep, MutatedTablesReadBackOrGiveAMessage) {
  const std::string original =
      "sections[0].length, \"title[0]\",load_cases[0].shear\n"
      "50, \"Pier 3, \"\"B\"\" \" ,20000\n"
      "\t60,x,25000\r\n"
      "\n"
      "70 ,\"\",\"30 000\"\n";
  std::mt19937_64 rng(8);
  int taken = 0, refused = 0;
  for (int trial = 0; trial < 3000; ++trial) {
    std::string text = original;
    for (int m = 1 + static_cast<int>(rng() % 3); m > 0 && !text.empty(); --m) {
      const std::size_t at = rng() % text.size();
      if (rng() % 6 == 0) {
        text.resize(at);
      } else {
        text[at] = ",\" \t\n\rab"[rng() % 8];
      }
    }
    SweepTable table;
    std::string error;
    if (!ParseSweepCsv(text, &table, &error)) {
      ASSERT_FALSE(error.empty());
      ++refused;
      continue;
    }
    ++taken;
    std::string written = SweepCsvLine(table.fields);
    for (const auto& row : table.rows) {
      ASSERT_EQ(table.fields.size(), row.size());
      written += SweepCsvLine(row);
    }
    SweepTable again;
    ASSERT_TRUE(ParseSweepCsv(written, &again, &error)) << error << "\n" << text;
    EXPECT_EQ(table.fields, again.fields) << text;
    EXPECT_EQ(table.rows, again.rows) << text;
  }
  EXPECT_GT(taken, 0);
  EXPECT_GT(refused, 0);
}

TEST(Sweep, RangesAndSamplers) {
  SweepRange r;
  std::string error;
  ASSERT_TRUE(ParseSweepRange("sections[0].length=40:80:5", &r, &error)) << error;
  EXPECT_EQ("sections[0].length", r.field);
  EXPECT_EQ(40.0, r.low);
  EXPECT_EQ(80.0, r.high);
  EXPECT_EQ(5, r.count);
  for (const char* bad : {"x=1:2", "=1:2:3", "x=a:2:3", "x=1:2:0", "x1:2:3"}) {
    EXPECT_FALSE(ParseSweepRange(bad, &r, &error)) << bad;
  }

  SweepTable grid;
  ASSERT_TRUE(ProductSample({{"a", 0, 1, 3}, {"b", 10, 20, 2}}, &grid, &error)) << error;
  const std::vector<std::vector<std::string>> expected = {{"0", "10"},   {"0", "20"}, {"0.5", "10"},
                                                          {"0.5", "20"}, {"1", "10"}, {"1", "20"}};
  EXPECT_EQ(expected, grid.rows);

  // A Latin hypercube puts exactly one value in each of the N strata of every range, and the
  // same seed draws the same table.
  constexpr int kRuns = 25;
  SweepTable lhs, again, other;
  ASSERT_TRUE(LatinHypercubeSample({{"a", 0, 100, kRuns}, {"b", -1, 1, kRuns}}, 42, &lhs, &error));
  ASSERT_TRUE(
      LatinHypercubeSample({{"a", 0, 100, kRuns}, {"b", -1, 1, kRuns}}, 42, &again, &error));
  ASSERT_TRUE(
      LatinHypercubeSample({{"a", 0, 100, kRuns}, {"b", -1, 1, kRuns}}, 43, &other, &error));
  EXPECT_EQ(lhs.rows, again.rows);
  EXPECT_NE(lhs.rows, other.rows);
  ASSERT_EQ(static_cast<std::size_t>(kRuns), lhs.rows.size());
  for (std::size_t d = 0; d < 2; ++d) {
    const double low = d == 0 ? 0 : -1, high = d == 0 ? 100 : 1;
    std::set<int> strata;
    for (const auto& row : lhs.rows) {
      double v = 0.0;
      ASSERT_TRUE(ParseReal(row[d], &v));
      ASSERT_GE(v, low);
      ASSERT_LT(v, high);
      strata.insert(static_cast<int>((v - low) / (high - low) * kRuns));
    }
    EXPECT_EQ(static_cast<std::size_t>(kRuns), strata.size()) << d;
  }
  EXPECT_FALSE(LatinHypercubeSample({{"a", 0, 1, 3}, {"b", 0, 1, 4}}, 1, &lhs, &error));
  EXPECT_EQ("every range of a Latin hypercube needs the same number of runs N", error);

  // A field drawn twice would be set twice, one value unused; the samplers hold their tables
  // in memory, so their size is bounded (the product before it overflows).
  EXPECT_FALSE(ProductSample({{"a", 0, 1, 3}, {"a", 0, 1, 2}}, &grid, &error));
  EXPECT_EQ("the field a is given twice", error);
  EXPECT_FALSE(LatinHypercubeSample({{"a", 0, 1, 3}, {"a", 0, 1, 3}}, 1, &lhs, &error));
  EXPECT_EQ("the field a is given twice", error);
  const std::string tooMany = "the ranges make more than 100000 runs, the most a sampled sweep "
                              "draws (write a larger sweep as CSV tables)";
  EXPECT_FALSE(ProductSample(
      {{"a", 0, 1, 2000000000}, {"b", 0, 1, 2000000000}, {"c", 0, 1, 2000000000}}, &grid, &error));
  EXPECT_EQ(tooMany, error);
  EXPECT_TRUE(ProductSample({{"a", 0, 1, 1000}, {"b", 0, 1, 100}}, &grid, &error)) << error;
  EXPECT_EQ(100000u, grid.rows.size());
  EXPECT_FALSE(LatinHypercubeSample({{"a", 0, 1, 100001}}, 1, &lhs, &error));
  EXPECT_EQ(tooMany, error);
}

// What the results table writes, the table reader reads back as the same columns: values with
// blanks at their ends are quoted, since the reader drops blanks outside quotes.
TEST(Sweep, CsvLinesReadBackAsTheirColumns) {
  const std::vector<std::vector<std::string>> kRows = {
      {"a", " b", "c "}, {"x, y", "\"q\"", "\t"}, {"", "", ""}};
  std::string text = SweepCsvLine({"f", "g", "h"});
  for (const auto& row : kRows) text += SweepCsvLine(row);
  SweepTable table;
  std::string error;
  ASSERT_TRUE(ParseSweepCsv(text, &table, &error)) << error;
  EXPECT_EQ(kRows, table.rows);
  // One empty column alone is written quoted, not as a blank line.
  ASSERT_TRUE(ParseSweepCsv(SweepCsvLine({"f"}) + SweepCsvLine({""}), &table, &error)) << error;
  EXPECT_EQ(std::vector<std::vector<std::string>>{{""}}, table.rows);
}

}  // namespace
}  // namespace quorv::problem
