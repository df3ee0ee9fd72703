// The command line of `quorv`: every command reads its options alike (`--opt V`, `--opt=V`,
// `-j8`), prints its usage for --help and -h, refuses an unknown option or a missing argument
// with status 3 and a line that names it; and the README's synopsis and each command's help name
// every option the parser knows.
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_folder.h"

namespace quorv {
namespace {

using cli::CommandLine;

// The words of a command line, split at blanks.
std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

struct Parsed {
  int status = 0;
  CommandLine line;
  std::string out, err;
};

Parsed Parse(const std::string& args) {
  Parsed parsed;
  std::ostringstream out, err;
  parsed.status = cli::ParseCommandLine(Words(args), &parsed.line, out, err);
  parsed.out = out.str();
  parsed.err = err.str();
  return parsed;
}

// The commands a user sees (the hidden `help` has no group).
std::vector<const CLI::App*> Commands(const CLI::App& program) {
  std::vector<const CLI::App*> commands;
  for (const CLI::App* command :
       program.get_subcommands([](const CLI::App* c) { return !c->get_group().empty(); })) {
    commands.push_back(command);
  }
  return commands;
}

// The names a user types for each option of a command: "-o", "--output"; not the help flag,
// which every command has, nor its arguments.
std::vector<std::string> OptionNames(const CLI::App& command) {
  std::vector<std::string> names;
  for (const CLI::Option* option : command.get_options()) {
    if (option->get_positional() || option == command.get_help_ptr()) continue;
    for (const std::string& s : option->get_snames()) names.push_back("-" + s);
    for (const std::string& l : option->get_lnames()) names.push_back("--" + l);
  }
  return names;
}

// Whether `text` holds `name` as a word of its own ("--json" is not in "--json-dir").
bool NamesOption(const std::string& text, const std::string& name) {
  auto partOfName = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-'; };
  for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
    const bool startsWord = at == 0 || !partOfName(text[at - 1]);
    const std::size_t end = at + name.size();
    if (startsWord && (end == text.size() || !partOfName(text[end]))) return true;
  }
  return false;
}

// The lines of a synopsis about `quorv COMMAND`, with the lines that continue them (indented).
std::string SynopsisOf(const std::string& synopsis, const std::string& command) {
  std::istringstream lines(synopsis);
  std::string text;
  bool inCommand = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("quorv ", 0) == 0) {
      const std::vector<std::string> words = Words(line);
      inCommand = words.size() > 1 && words[1] == command;
    } else if (line.empty() || line[0] != ' ') {
      inCommand = false;
    }
    if (inCommand) text += line + "\n";
  }
  return text;
}

// "quorv sweep --jobs" for each command or option of the parser the synopsis does not name.
std::vector<std::string> MissingFromSynopsis(const CLI::App& program, const std::string& synopsis) {
  std::vector<std::string> missing;
  for (const std::string& name : OptionNames(program)) {
    if (!NamesOption(SynopsisOf(synopsis, name), name)) missing.push_back("quorv " + name);
  }
  for (const CLI::App* command : Commands(program)) {
    const std::string lines = SynopsisOf(synopsis, command->get_name());
    if (lines.empty()) missing.push_back("quorv " + command->get_name());
    for (const std::string& name : OptionNames(*command)) {
      if (!NamesOption(lines, name)) missing.push_back("quorv " + command->get_name() + " " + name);
    }
  }
  return missing;
}

// The README's synopsis of the commands: the fenced block of "## The command line".
std::string ReadmeSynopsis() {
  std::ifstream in(std::string(QUORV_SOURCE_DIR) + "/README.md");
  std::string line, block;
  bool section = false, inBlock = false;
  while (std::getline(in, line)) {
    if (line.rfind("## ", 0) == 0) section = line == "## The command line";
    if (!section) continue;
    if (line.rfind("```", 0) == 0) {
      if (inBlock) return block;
      inBlock = true;
    } else if (inBlock) {
      block += line + "\n";
    }
  }
  return block;
}

TEST(CommandLine, ReadmeSynopsisNamesEveryOption) {
  CommandLine line;
  const std::unique_ptr<CLI::App> program = cli::MakeCommandLineParser(&line);
  const std::string synopsis = ReadmeSynopsis();
  ASSERT_NE(std::string::npos, synopsis.find("quorv run INPUT")) << "no synopsis in README.md";
  for (const std::string& missing : MissingFromSynopsis(*program, synopsis)) {
    ADD_FAILURE() << "README.md's synopsis of the commands lacks " << missing;
  }
}

// The check above finds what a synopsis leaves out, and does not take an option for another
// that begins like it.
TEST(CommandLine, SynopsisCheckNamesWhatIsMissing) {
  CommandLine line;
  const std::unique_ptr<CLI::App> program = cli::MakeCommandLineParser(&line);
  std::string synopsis = ReadmeSynopsis();
  const std::size_t jobs = synopsis.find(" | --jobs N");
  ASSERT_NE(std::string::npos, jobs);
  synopsis.erase(jobs, std::string(" | --jobs N").size());
  const std::size_t json = synopsis.find("[--json] ");
  ASSERT_NE(std::string::npos, json);
  synopsis.erase(json, std::string("[--json] ").size());
  const std::size_t schema = synopsis.find("quorv schema");
  ASSERT_NE(std::string::npos, schema);
  synopsis.erase(schema, synopsis.find('\n', schema) + 1 - schema);
  const std::vector<std::string> expected = {"quorv run --json", "quorv sweep --jobs",
                                             "quorv schema"};
  EXPECT_EQ(expected, MissingFromSynopsis(*program, synopsis));
}

// Each command's help, which is laid out by hand, names every option the command takes, and
// starts with its usage line.
TEST(CommandLine, EachCommandsHelpNamesItsOptions) {
  CommandLine line;
  const std::unique_ptr<CLI::App> program = cli::MakeCommandLineParser(&line);
  const std::string programHelp = cli::CommandHelp("");
  for (const CLI::App* command : Commands(*program)) {
    const std::string name = command->get_name();
    const std::string help = cli::CommandHelp(name);
    EXPECT_EQ(0u, help.find("Usage: quorv " + name)) << help;
    EXPECT_NE(std::string::npos, programHelp.find("\n  quorv " + name + " ")) << name;
    for (const std::string& option : OptionNames(*command)) {
      EXPECT_TRUE(NamesOption(help, option)) << "quorv " << name << " --help lacks " << option;
    }
  }
}

// --help and -h anywhere on a command's line print its help and end the program with status 0;
// `quorv help COMMAND` is the same.
TEST(CommandLine, HelpOfEveryCommand) {
  const std::string programHelp = cli::CommandHelp("");
  for (const char* args : {"--help", "-h", "help", "--help --bogus"}) {
    const Parsed parsed = Parse(args);
    EXPECT_EQ(0, parsed.status) << args;
    EXPECT_EQ(programHelp, parsed.out) << args;
  }
  for (const std::string command : {"run", "plot", "qgo", "convert", "sweep", "schema"}) {
    const std::string help = cli::CommandHelp(command);
    ASSERT_EQ(0u, help.find("Usage: quorv " + command)) << help;
    for (const std::string& args : {command + " --help", command + " -h", "help " + command,
                                    command + " a.inp --help", command + " -h --bogus"}) {
      const Parsed parsed = Parse(args);
      EXPECT_EQ(0, parsed.status) << args;
      EXPECT_EQ(help, parsed.out) << args;
      EXPECT_EQ("", parsed.err) << args;
    }
  }
}

// An option's value, given apart, after "=" or attached to a short option, is the same value.
TEST(CommandLine, EveryFormOfAValueReadsTheSame) {
  const std::vector<std::vector<std::string>> kSameLines = {
      {"run a.inp --out-dir out", "run a.inp --out-dir=out", "run --out-dir=out a.inp"},
      {"run a.inp --decimal-comma --quiet --json --html",
       "run --html --json a.inp --quiet --decimal-comma"},
      {"plot a.plt -o b.html", "plot a.plt -ob.html", "plot a.plt --output b.html",
       "plot a.plt --output=b.html"},
      {"plot a.plt --input a.inp --results a.json", "plot --input=a.inp --results=a.json a.plt"},
      {"qgo job --decimal-comma", "qgo --decimal-comma job"},
      {"convert a.inp --to json -o a.json", "convert a.inp --to=json -oa.json",
       "convert --to json --output=a.json a.inp", "convert a.inp --output a.json --to=json"},
      {"sweep b.inp p.csv -j 8 -o r.csv", "sweep b.inp p.csv -j8 -or.csv",
       "sweep b.inp p.csv --jobs=8 --output=r.csv", "sweep -j 8 b.inp --output r.csv p.csv"},
      {"sweep b.inp p.csv --json-dir d --shard 2/3", "sweep b.inp p.csv --json-dir=d --shard=2/3"},
      {"sweep b.inp --range x=1:2:3 --range y=4:5:6 --lhs 7",
       "sweep b.inp --range=x=1:2:3 --range=y=4:5:6 --lhs=7",
       "sweep --range x=1:2:3 b.inp --range y=4:5:6 --lhs 7"},
      {"sweep b.inp --range x=1:2:3 --product", "sweep --product b.inp --range=x=1:2:3"},
      {"schema problem", "schema -- problem"},
      {"schema results", "schema -- results"},
  };
  for (const std::vector<std::string>& same : kSameLines) {
    const Parsed first = Parse(same.front());
    ASSERT_EQ(cli::kRunCommand, first.status) << same.front() << "\n" << first.err;
    for (const std::string& args : same) {
      const Parsed parsed = Parse(args);
      EXPECT_EQ(cli::kRunCommand, parsed.status) << args << "\n" << parsed.err;
      EXPECT_TRUE(first.line == parsed.line) << same.front() << " and " << args << " differ";
    }
  }
  // What the forms read.
  const CommandLine sweep = Parse("sweep b.inp p.csv -j8 -or.csv").line;
  EXPECT_EQ("sweep", sweep.command);
  EXPECT_EQ("b.inp", sweep.sweep.base);
  EXPECT_EQ("p.csv", sweep.sweep.params);
  EXPECT_EQ("8", sweep.sweep.threads);
  EXPECT_EQ("r.csv", sweep.sweep.output);
  const CommandLine ranges = Parse("sweep b.inp --range=x=1:2:3 --range y=4:5:6 --lhs=7").line;
  EXPECT_EQ((std::vector<std::string>{"x=1:2:3", "y=4:5:6"}), ranges.sweep.ranges);
  EXPECT_EQ(std::vector<std::string>{"7"}, ranges.sweep.seeds);
  const CommandLine run = Parse("run a.inp --out-dir=out --json").line;
  EXPECT_EQ("a.inp", run.run.input);
  EXPECT_EQ("out", run.run.outDir);
  EXPECT_TRUE(run.run.json);
  EXPECT_FALSE(run.run.quiet);
  EXPECT_EQ("json", Parse("convert a.inp --to=json").line.convert.to);
  EXPECT_EQ(".", Parse("qgo").line.qgo.dir);
  EXPECT_EQ("results", Parse("schema results").line.schema.what);
  // A file whose name begins with "-" follows "--".
  EXPECT_EQ("-odd.inp", Parse("run -- -odd.inp").line.run.input);
  EXPECT_TRUE(Parse("--version").line.version);
}

// A usage fault: status 3, nothing on standard output, and on standard error one line that
// names the fault, then the usage of the command it is about.
TEST(CommandLine, UsageFaultsAreNamedWithTheCommandsUsage) {
  struct Case {
    std::string args;
    std::string reason;
    std::string usageOf;  // the command whose help follows ("" for the program's)
  };
  const Case kCases[] = {
      {"", "no command given", ""},
      {"frobnicate a.inp", "unknown command frobnicate", ""},
      {"--bogus", "unknown option --bogus", ""},
      {"help frobnicate", "help takes one command, not frobnicate", ""},
      {"run", "INPUT is required", "run"},
      {"run a.inp --bogus", "unknown option --bogus", "run"},
      {"run a.inp b.inp", "unexpected argument b.inp: quorv run takes INPUT", "run"},
      {"run a.inp --out-dir", "--out-dir needs a value (DIR)", "run"},
      {"run a.inp --out-dir=", "--out-dir needs a value (DIR)", "run"},
      {"run a.inp -x", "unknown option -x", "run"},
      {"plot", "STEM.plt is required", "plot"},
      {"plot a.plt -o", "--output needs a value (STEM.html)", "plot"},
      {"plot a.plt --input", "--input needs a value (INPUT)", "plot"},
      {"plot a.plt --bogus=1", "unknown option --bogus=1", "plot"},
      {"qgo a b", "unexpected argument b: quorv qgo takes [DIR]", "qgo"},
      {"qgo --quiet", "unknown option --quiet", "qgo"},
      {"convert a.inp", "--to is required", "convert"},
      {"convert --to json", "INPUT is required", "convert"},
      {"convert a.inp --to xml", "--to: xml not in {json,inp}", "convert"},
      {"convert a.inp --to json -o", "--output needs a value (FILE)", "convert"},
      {"sweep", "BASE is required", "sweep"},
      {"sweep --bogus", "unknown option --bogus", "sweep"},
      {"sweep b.inp p.csv -j", "--jobs needs a value (N)", "sweep"},
      {"sweep b.inp --range x=1:2:3 --lhs", "--lhs needs a value (SEED)", "sweep"},
      {"sweep b.inp p.csv extra.csv",
       "unexpected argument extra.csv: quorv sweep takes BASE "
       "[PARAMS.csv]",
       "sweep"},
      {"sweep b.inp p.csv --threads 2", "unknown option --threads", "sweep"},
      {"schema problem other", "unexpected argument other: quorv schema takes problem|results",
       "schema"},
      {"schema", "problem|results is required", "schema"},
  };
  for (const Case& c : kCases) {
    const Parsed parsed = Parse(c.args);
    EXPECT_EQ(cli::kExitUsage, parsed.status) << c.args;
    EXPECT_EQ("", parsed.out) << c.args;
    EXPECT_EQ("quorv: " + c.reason + "\n\n" + cli::CommandHelp(c.usageOf), parsed.err) << c.args;
  }
}

// The program itself, as a user runs it: the statuses and streams above reach the shell.
class CommandLineProgram : public testing::TestFolder {
 protected:
  CommandLineProgram() : TestFolder("quorv_command_line") {}
};

TEST_F(CommandLineProgram, HelpAndUsageFaultsEndWithTheirStatus) {
  for (const std::string command : {"run", "plot", "qgo", "convert", "sweep", "schema"}) {
    const CliRun help = Quorv(command + " --help");
    EXPECT_EQ(0, help.exitCode) << command;
    EXPECT_EQ(cli::CommandHelp(command), help.out);
    EXPECT_EQ("", help.err);
    const CliRun bogus = Quorv(command + " --bogus");
    EXPECT_EQ(3, bogus.exitCode) << command;
    EXPECT_EQ("", bogus.out) << command;
    EXPECT_EQ(0u, bogus.err.find("quorv: unknown option --bogus\n\nUsage: quorv " + command))
        << bogus.err;
  }
  const CliRun help = Quorv("-h");
  EXPECT_EQ(0, help.exitCode);
  EXPECT_EQ(cli::CommandHelp(""), help.out);
  for (const char* missing : {"run", "plot", "convert a.inp", "sweep", "schema"}) {
    const CliRun run = Quorv(missing);
    EXPECT_EQ(3, run.exitCode) << missing;
    EXPECT_NE(std::string::npos, run.err.find(" is required\n")) << missing << "\n" << run.err;
  }
  const CliRun unknown = Quorv("schema result");
  EXPECT_EQ(3, unknown.exitCode);
  EXPECT_EQ("", unknown.out);
  EXPECT_EQ("quorv: schema prints problem or results, not result\n\n" + cli::CommandHelp("schema"),
            unknown.err);
  const CliRun none = Quorv("");
  EXPECT_EQ(3, none.exitCode);
  EXPECT_EQ(0u, none.err.find("quorv: no command given\n")) << none.err;
}

// `-j8` and `-oFILE` reach the sweep: the same results as `--jobs 2 --output FILE`.
TEST_F(CommandLineProgram, AttachedShortValuesRunTheSameSweep) {
  CopyExample("drilled_shaft_usc.inp", "shaft.inp");
  Write("params.csv", "sections[0].length\n50\n60\n");
  const CliRun attached = Quorv("sweep shaft.inp params.csv -j2 -oattached.csv");
  ASSERT_EQ(0, attached.exitCode) << attached.err;
  const CliRun apart = Quorv("sweep shaft.inp params.csv --jobs=2 --output apart.csv");
  ASSERT_EQ(0, apart.exitCode) << apart.err;
  const std::string table = testing::FileText(dir_ / "attached.csv");
  EXPECT_NE(std::string::npos, table.find("\n2,60,0,")) << table;
  EXPECT_EQ(table, testing::FileText(dir_ / "apart.csv"));
}

}  // namespace
}  // namespace quorv
