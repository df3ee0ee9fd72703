// quorv convert, quorv run model.json and quorv sweep as a user runs them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/test_folder.h"

namespace quorv {
namespace {

namespace fs = std::filesystem;
using testing::FileText;

// Each test works in the folder that TestFolder sets up under the name quorv_problem. Commands run
// through Quorv, which returns the exit code with stdout and stderr, and files are read back with
// FileText.
class ProblemCommands : public testing::TestFolder {
 protected:
  ProblemCommands() : TestFolder("quorv_problem") {}
};

// A JSON problem runs as the input file it came from: the same plot and moment-curvature files
// byte for byte, the same report but for the input's name.
TEST_F(ProblemCommands, RunOfJsonEqualsRunOfInputFile) {
  CopyExample("drilled_shaft_usc.inp", "shaft.inp");
  ASSERT_EQ(0, Quorv("convert shaft.inp --to json -o model.json").exitCode);
  fs::create_directories(dir_ / "a");
  fs::create_directories(dir_ / "b");
  ASSERT_EQ(0, Quorv("run shaft.inp --out-dir a --quiet").exitCode);
  // Outputs are named after the input's stem, so renaming model.json to shaft.json makes the run
  // into b write shaft.plt and shaft.rpt, the same names as the run into a.
  fs::rename(dir_ / "model.json", dir_ / "shaft.json");
  const CliRun json = Quorv("run shaft.json --out-dir b");
  ASSERT_EQ(0, json.exitCode) << json.err;
  EXPECT_NE(std::string::npos, json.out.find("Result 0: normal end"));
  // Only the plot and moment-curvature files are compared byte for byte. The report is left out
  // because it names its input file.
  for (const char* file : {"shaft.plt", "shaft.mc-1-1.txt"}) {
    EXPECT_EQ(FileText(dir_ / "a" / file), FileText(dir_ / "b" / file)) << file;
  }
  std::string report = FileText(dir_ / "b" / "shaft.rpt");
  EXPECT_NE(std::string::npos, report.find("shaft.json"));
}

TEST_F(ProblemCommands, ConvertRoundTripsAndNamesFaults) {
  CopyExample("lrfd_pier_usc.inp", "pier.inp");
  ASSERT_EQ(0, Quorv("convert pier.inp --to json -o pier.json").exitCode);
  // Without -o, convert writes the converted text to stdout. Back in INP form it must equal the
  // original pier.inp exactly.
  const CliRun back = Quorv("convert pier.json --to inp");
  ASSERT_EQ(0, back.exitCode) << back.err;
  EXPECT_EQ(FileText(dir_ / "pier.inp"), back.out);

  std::string json = FileText(dir_ / "pier.json");
  // This replaces the first "DL" with "XX", four characters counting the quotes. The resulting
  // message names the path lrfd_loads[0].category.
  json.replace(json.find("\"DL\""), 4, "\"XX\"");  // the first load's category
  Write("bad.json", json);
  const CliRun bad = Quorv("convert bad.json --to inp");
  EXPECT_EQ(1, bad.exitCode);
  EXPECT_EQ("quorv: bad.json: lrfd_loads[0].category: unknown LRFD load category \"XX\"\n",
            bad.err);
  // Run reads the JSON the same way convert does, so it fails with the identical message and exit
  // status 1.
  const CliRun run = Quorv("run bad.json");
  EXPECT_EQ(1, run.exitCode);
  EXPECT_EQ("quorv: bad.json: lrfd_loads[0].category: unknown LRFD load category \"XX\"\n",
            run.err);

  // The first 40 characters cut the JSON off mid-text, so the read fails as invalid JSON rather
  // than on a field.
  Write("cut.json", json.substr(0, 40));
  const CliRun cut = Quorv("convert cut.json --to inp");
  EXPECT_EQ(1, cut.exitCode);
  EXPECT_NE(std::string::npos, cut.err.find("not valid JSON")) << cut.err;
  // A missing --to and an unknown format are usage problems, which end with status 3 rather than
  // 1.
  EXPECT_EQ(3, Quorv("convert pier.inp").exitCode);
  EXPECT_EQ(3, Quorv("convert pier.inp --to xml").exitCode);
}

TEST_F(ProblemCommands, SweepWritesOneRowPerRunAndRecordsFailures) {
  CopyExample("drilled_shaft_usc.inp", "shaft.inp");
  // The second data row's cohesion "abc" is not a number. That run fails while the other two still
  // run.
  Write("params.csv", "sections[0].length,soil_layers[0].cohesion_top\n50,600\n60,abc\n70,700\n");
  fs::create_directories(dir_ / "runs");
  const CliRun sweep = Quorv("sweep shaft.inp params.csv -j 2 -o results.csv --json-dir runs");
  // The sweep exits 0 even though one of its rows failed.
  ASSERT_EQ(0, sweep.exitCode) << sweep.err;
  // Not a terminal: no progress bar.
  EXPECT_EQ("", sweep.err);
  std::istringstream lines(FileText(dir_ / "results.csv"));
  std::string line;
  std::vector<std::string> rows;
  while (std::getline(lines, line)) rows.push_back(line);
  // There is one header and one row per table row, failing rows included: 1 + 3 = 4 lines.
  ASSERT_EQ(4u, rows.size());
  EXPECT_EQ(0u, rows[1].find("1,50,600,0,,in,lbs,in-lb,yes,")) << rows[1];
  EXPECT_EQ(0u,
            rows[2].find("2,60,abc,,\"soil_layers[0].cohesion_top: \"\"abc\"\" is not a number\","))
      << rows[2];
  EXPECT_EQ(0u, rows[3].find("3,70,700,0,,in,lbs,in-lb,yes,")) << rows[3];
  // Each run's problem, ready to run alone.
  const CliRun third = Quorv("convert runs/run-3.json --to inp");
  ASSERT_EQ(0, third.exitCode) << third.err;
  EXPECT_NE(std::string::npos, third.out.find("\n1\n1\n70\n"));

  // Range 40:70:4 gives 4 samples, drawn here by --lhs with the seed 9. A header plus 4 rows makes
  // 5 newlines on stdout.
  const CliRun lhs = Quorv("sweep shaft.inp --range sections[0].length=40:70:4 --lhs 9 -j 2");
  ASSERT_EQ(0, lhs.exitCode) << lhs.err;
  EXPECT_EQ(5, std::count(lhs.out.begin(), lhs.out.end(), '\n'));
  // Giving neither a table nor a --range, or giving -j 0, are usage problems and end with status
  // 3.
  EXPECT_EQ(3, Quorv("sweep shaft.inp").exitCode);
  EXPECT_EQ(3, Quorv("sweep shaft.inp params.csv -j 0").exitCode);
}

// A job array's shards, each run alone, concatenate (header once) to the whole sweep's CSV,
// rows numbered as in the whole table; failing rows stay in their shard.
TEST_F(ProblemCommands, SweepShardsConcatenateToTheWholeSweep) {
  CopyExample("drilled_shaft_usc.inp", "shaft.inp");
  std::string params = "sections[0].length,load_cases[0].shear\n";
  for (int r = 0; r < 7; ++r) {
    // There are seven rows with lengths 45 to 75 in steps of 5. Row r = 3, which is run 4 with
    // length 60, gets the shear "x" and fails.
    params += std::to_string(45 + 5 * r) + "," + (r == 3 ? "x" : std::to_string(10000 + 2000 * r));
    params += "\n";
  }
  Write("params.csv", params);
  const CliRun whole = Quorv("sweep shaft.inp params.csv -j 2");
  ASSERT_EQ(0, whole.exitCode) << whole.err;
  std::string joined;
  for (int k = 1; k <= 3; ++k) {
    const CliRun shard =
        Quorv("sweep shaft.inp params.csv -j 1 --shard " + std::to_string(k) + "/3");
    ASSERT_EQ(0, shard.exitCode) << shard.err;
    // Every shard prints its own header. Only the first shard keeps it; the others drop everything
    // up to their first newline.
    joined += k == 1 ? shard.out : shard.out.substr(shard.out.find('\n') + 1);
  }
  EXPECT_EQ(whole.out, joined);
  // The failing row keeps its whole-table number 4 inside its shard.
  EXPECT_NE(std::string::npos, joined.find("\n4,60,x,,")) << joined;
  // Shard 4 of 3 is out of range, and "1-3" is not the K/N form. Both are usage errors with status
  // 3.
  EXPECT_EQ(3, Quorv("sweep shaft.inp params.csv --shard 4/3").exitCode);
  EXPECT_EQ(3, Quorv("sweep shaft.inp params.csv --shard 1-3").exitCode);
}

// A table typed with a blank after each comma is the same table. A sweep that cannot start
// for its arguments, its table or its files ends with status 3, the usage and file problems of
// every command; a base problem that does not read is an input data error (1), as for `run`.
TEST_F(ProblemCommands, SweepTrimsBlanksAndRefusesUsageAndFileProblemsWithStatus3) {
  CopyExample("drilled_shaft_usc.inp", "shaft.inp");
  Write("tight.csv", "sections[0].length,load_cases[0].shear\n50,30000\n");
  Write("spaced.csv", "sections[0].length, load_cases[0].shear\n50, 30000\n");
  const CliRun tight = Quorv("sweep shaft.inp tight.csv -j 1");
  ASSERT_EQ(0, tight.exitCode) << tight.err;
  const CliRun spaced = Quorv("sweep shaft.inp spaced.csv -j 1");
  ASSERT_EQ(0, spaced.exitCode) << spaced.err;
  // Blanks after the commas are trimmed from the values as well as from the header.
  EXPECT_NE(std::string::npos, spaced.out.find("\n1,50,30000,0,,in,lbs,in-lb,yes,")) << spaced.out;
  EXPECT_EQ(tight.out, spaced.out);

  Write("twice.csv", "sections[0].length,load_cases[0].shear,sections[0].length\n50,1,60\n");
  Write("short.csv", "sections[0].length,load_cases[0].shear\n50\n");
  // Each message is checked as a prefix of stderr (find returns 0). Messages without a trailing
  // newline match only the start of a longer text.
  struct Case {
    std::string args;
    std::string message;
  };
  const Case kCases[] = {
      {"shaft.inp twice.csv", "quorv: twice.csv: line 1: the field sections[0].length is given twice\n"},
      {"shaft.inp --range sections[0].length=40:70:3 --product --lhs 4",
       "quorv: --product and --lhs are two samplers: give one\n"},
      {"shaft.inp --range sections[0].length=40:70:3 --lhs 4 --product",
       "quorv: --product and --lhs are two samplers: give one\n"},
      {"shaft.inp --range sections[0].length=40:70:3 --range sections[0].length=1:2:3 --product",
       "quorv: --range: the field sections[0].length is given twice\n"},
      {"shaft.inp tight.csv --lhs 4", "quorv: sweep needs a base problem and either a table"},
      {"shaft.inp missing.csv", "quorv: cannot read the table missing.csv\n"},
      {"missing.inp tight.csv", "quorv: cannot read the base problem missing.inp\n"},
      {"shaft.inp short.csv", "quorv: short.csv: line 2: 1 values for 2 columns\n"},
      {"shaft.inp tight.csv -j 0", "quorv: -j needs a number of threads of 1 or more, not 0\n"},
      {"shaft.inp --range x=1:2 --product", "quorv: the range x=1:2 is not FIELD=LO:HI:N"},
      {"shaft.inp --range x=1:2:2 --lhs seed", "quorv: --lhs needs a seed, not seed\n"},
      {"shaft.inp tight.csv --json-dir nowhere", "quorv: the folder nowhere does not exist\n"},
      {"shaft.inp tight.csv -o nowhere/results.csv", "quorv: cannot write nowhere/results.csv\n"},
  };
  for (const Case& c : kCases) {
    const CliRun run = Quorv("sweep " + c.args);
    EXPECT_EQ(3, run.exitCode) << c.args << "\n" << run.err;
    EXPECT_EQ(0u, run.err.find(c.message)) << c.args << "\n" << run.err;
  }

  // Converting the base problem gives JSON text into which a duplicate key can be spliced.
  ASSERT_EQ(0, Quorv("convert shaft.inp --to json -o shaft.json").exitCode);
  std::string json = FileText(dir_ / "shaft.json");
  const std::size_t length = json.find("\"length\": 60");
  ASSERT_NE(std::string::npos, length);
  // This puts "length": 70 just before the existing "length": 60 in the same object, so that
  // object holds the key twice.
  json.insert(length, "\"length\": 70, ");
  Write("twice.json", json);
  const CliRun base = Quorv("sweep twice.json tight.csv");
  // A base problem that fails to read is an input data error, status 1, unlike the status 3 of the
  // table and argument cases above. Run gives the same message.
  EXPECT_EQ(1, base.exitCode);
  EXPECT_EQ("quorv: twice.json: sections[0].length: the key \"length\" appears twice\n", base.err);
  const CliRun run = Quorv("run twice.json");
  EXPECT_EQ(1, run.exitCode);
  EXPECT_EQ("quorv: twice.json: sections[0].length: the key \"length\" appears twice\n", run.err);
}

}  // namespace
}  // namespace quorv
