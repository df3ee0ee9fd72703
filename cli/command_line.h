// The command line of `quorv`: its commands, their arguments and options, and their help, read by
// one parser (CLI11) so that every command takes its options the same way: `--opt V` and
// `--opt=V`, short options with the value attached or apart (`-j8`, `-j 8`), `--help` and `-h`.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace quorv::cli {

// The exit statuses of the program (the README's table).
constexpr int kExitNormal = 0;
constexpr int kExitInputError = 1;
constexpr int kExitRuntimeError = 2;
constexpr int kExitUsage = 3;

// `quorv run INPUT [--out-dir DIR] [--decimal-comma] [--quiet] [--json] [--html]`
struct RunArguments {
  std::string input;
  std::string outDir;  // empty: the folder of INPUT
  bool decimalComma = false;
  bool quiet = false;
  bool json = false;
  bool html = false;
  bool operator==(const RunArguments&) const = default;
};

// `quorv plot STEM.plt [-o STEM.html] [--input INPUT] [--results STEM.json]`
struct PlotArguments {
  std::string plot;
  std::string output;  // empty: STEM.html beside the plot file
  std::string input;
  std::string results;
  bool operator==(const PlotArguments&) const = default;
};

// `quorv qgo [DIR] [--decimal-comma]`
struct QgoArguments {
  std::string dir = ".";
  bool decimalComma = false;
  bool operator==(const QgoArguments&) const = default;
};

// `quorv convert INPUT --to json|inp [-o FILE]`
struct ConvertArguments {
  std::string input;
  std::string to;      // "json" or "inp"
  std::string output;  // empty: standard output
  bool operator==(const ConvertArguments&) const = default;
};

// `quorv sweep BASE [PARAMS.csv] [--range F=LO:HI:N ... --product|--lhs SEED] [-j N] [-o FILE]
// [--json-dir DIR] [--shard K/N]`. The values are kept as typed: the command reads them and names
// a value it cannot use.
struct SweepArguments {
  std::string base;
  std::string params;
  std::string threads;  // empty: the processors of the machine
  std::string output;
  std::string jsonDir;
  std::string shard;
  std::vector<std::string> ranges;
  std::vector<std::string> seeds;  // one per --lhs given
  int productCount = 0;            // times --product was given
  bool operator==(const SweepArguments&) const = default;
};

// `quorv schema problem|results`
struct SchemaArguments {
  std::string what;  // "problem" or "results"
  bool operator==(const SchemaArguments&) const = default;
};

// What the command line asks for, once read.
struct CommandLine {
  bool version = false;
  std::string command;  // "run", "plot", "qgo", "convert", "sweep" or "schema"
  RunArguments run;
  PlotArguments plot;
  QgoArguments qgo;
  ConvertArguments convert;
  SweepArguments sweep;
  SchemaArguments schema;
  bool operator==(const CommandLine&) const = default;
};

// The parser of the whole command line (the program, with one subcommand per command), which
// fills `line` when it parses. Each command's help is its app's help().
std::unique_ptr<CLI::App> MakeCommandLineParser(CommandLine* line);

// Returned by ParseCommandLine when a command is to run.
constexpr int kRunCommand = -1;

// Reads the program's arguments (after its name) into `line`. Returns kRunCommand when the
// program goes on to the command (or to --version); otherwise the program's exit status, after
// the help asked for has gone to `out` (0), or a usage error to `err` (3): one line naming the
// fault, then the usage of the command it is about.
int ParseCommandLine(const std::vector<std::string>& args, CommandLine* line, std::ostream& out,
                     std::ostream& err);

// The help of a command (of the program itself for ""), as `quorv COMMAND --help` prints it.
std::string CommandHelp(const std::string& command);

// A usage error the command itself finds in its arguments: "quorv: PROBLEM", then the
// command's help, on standard error. Returns kExitUsage.
int CommandUsageError(const std::string& command, const std::string& problem);

}  // namespace quorv::cli
