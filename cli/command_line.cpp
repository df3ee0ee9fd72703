// The command line of `quorv` on CLI11: each command is a subcommand with its arguments and
// options; the help of each is the text below, which a test holds to the options the parser
// knows (and the README's synopsis to them).
#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <ostream>

namespace quorv::cli {
namespace {

// This is the top-level help. `FixedHelp` returns it for the program, and it is printed directly
// when no command is given. Its exit statuses are the values the caller returns.
constexpr const char* kHelp =
    "Quorv: lateral analysis of a single pile or drilled shaft by the p-y method.\n"
    "\n"
    "Usage:\n"
    "  quorv run INPUT [--out-dir DIR] [--decimal-comma] [--quiet] [--json] [--html]\n"
    "      Analyse the input data file INPUT (quorv run --help says more).\n"
    "  quorv plot STEM.plt [-o STEM.html] [--input INPUT] [--results STEM.json]\n"
    "      Write the HTML report with interactive charts of a plot file (quorv plot --help).\n"
    "  quorv qgo [DIR] [--decimal-comma]\n"
    "      Do what the front end does: load libquorv.so, and call QGO in DIR (default: the\n"
    "      working directory), which reads NAMES.DAT and M_vs_EI_report_names.txt there.\n"
    "  quorv convert INPUT --to json|inp [-o FILE]\n"
    "      Convert an input data file to its JSON problem or back (quorv run also takes\n"
    "      a JSON problem, model.json, read by the same readers; errors name its fields).\n"
    "  quorv sweep BASE PARAMS.csv [-j N] [-o RESULTS.csv] [--json-dir DIR] [--shard K/N]\n"
    "  quorv sweep BASE --range FIELD=LO:HI:N ... (--product | --lhs SEED) [-j N] [-o "
    "RESULTS.csv]\n"
    "      Run BASE once per row of a table of JSON-problem fields, or over ranges of them\n"
    "      (quorv sweep --help).\n"
    "  quorv schema problem|results\n"
    "      Print the JSON Schema of JSON problems (docs/problem.schema.json) or of JSON\n"
    "      results (docs/results.schema.json).\n"
    "  quorv COMMAND --help\n"
    "      The usage and options of a command (-h is the same).\n"
    "  quorv --version\n"
    "  quorv --help\n"
    "\n"
    "An option's value follows it as --opt V or --opt=V; a short option's also as -j8 or -oFILE.\n"
    "\n"
    "Exit status: 0 normal end (with or without warnings), 1 input data error, 2 runtime error,\n"
    "3 usage or file problem.\n";

// This text lists what the run command's options do. The options themselves are added in
// `MakeCommandLineParser`, and this help must name the same ones.
constexpr const char* kRunHelp =
    "Usage: quorv run INPUT [--out-dir DIR | --out-dir=DIR] [--decimal-comma] [--quiet] [--json]\n"
    "                 [--html]\n"
    "\n"
    "Analyses the input data file INPUT and writes, in DIR (default: the folder of INPUT):\n"
    "  STEM.rpt        the output report\n"
    "  STEM.plt        the plot output file\n"
    "  STEM.msg        the runtime message file\n"
    "  STEM.mc-S-K.txt the moment-curvature curve of section S at axial thrust level K\n"
    "where STEM is the file name of INPUT without its extension. An output file that would be\n"
    "the input file itself is refused before anything is written. The files are written under\n"
    "staged names (STEM.rpt.partial, ...) and replace those of an earlier run together when\n"
    "the run ends; STEM.msg is written as the run goes. A second run on the same names while\n"
    "one runs is refused.\n"
    "\n"
    "  --out-dir DIR    write the files in the folder DIR, which must exist\n"
    "  --decimal-comma  decimal commas in the report and the runtime message file\n"
    "  --quiet          no summary of the results on standard output\n"
    "  --json           also write STEM.json (STEM.results.json for a JSON problem), the\n"
    "                   results as data (docs/results.schema.json)\n"
    "  --html           also STEM.html, the page of interactive charts drawn from STEM.plt\n"
    "\n"
    "After the run a summary goes to standard output: per load case the pile-head deflection\n"
    "and rotation, the largest moment and shear with their depths below the pile head, the\n"
    "iterations and whether the case converged; then the warnings and the engine's result.\n";

// This is the help of the plot command: one positional plot file and three options that each take
// a value.
constexpr const char* kPlotHelp =
    "Usage: quorv plot STEM.plt [-o STEM.html | --output STEM.html] [--input INPUT]\n"
    "                  [--results STEM.json]\n"
    "\n"
    "Reads the plot output file of a run and writes one HTML page (default: STEM.html beside\n"
    "it) with interactive charts of what it holds: the pile against depth, the load cases,\n"
    "deflection, slope, moment, shear, soil reaction and soil modulus against depth for each\n"
    "load case and for all of them, the printed p-y curves, the moment-curvature and bending\n"
    "stiffness curves of each section and the special analyses. The page needs no network: the\n"
    "chart library and the numbers are inside it.\n"
    "\n"
    "  --input INPUT  the input data file of the run: adds its soil layers (drawn against depth\n"
    "                 and marked on the depth charts) and pile sections, which the plot file\n"
    "                 does not hold\n"
    "  --results JSON the run's results as data (the STEM.json of `quorv run --json`): adds\n"
    "                 each case's convergence and iterations, the warnings, the run's result\n"
    "                 and the LRFD verdicts, which the plot file does not hold\n"
    "\n"
    "Exit status: 0 page written, 1 the plot file is damaged (the message names its line),\n"
    "3 usage or file problem.\n";

// This is the help of the qgo command, whose folder argument is optional.
constexpr const char* kQgoHelp =
    "Usage: quorv qgo [DIR] [--decimal-comma]\n"
    "\n"
    "Does what the front end does: loads the engine's library (beside the program, in the\n"
    "installation's library folder, or the file QUORV_LIBRARY names), enters the folder DIR\n"
    "(default: the working directory) and calls QGO there, which reads the exchange file\n"
    "NAMES.DAT and the list of moment-curvature files M_vs_EI_report_names.txt and writes the\n"
    "files they name. Prints the engine's result.\n"
    "\n"
    "  --decimal-comma  decimal commas in the report and the runtime message file\n";

// This is the help of the convert command, whose `--to` accepts only `json` or `inp`.
constexpr const char* kConvertHelp =
    "Usage: quorv convert INPUT --to json|inp [-o FILE | --output FILE]\n"
    "\n"
    "Converts an input data file (.inp) to its JSON problem, or a JSON problem to the input\n"
    "data file the front end writes. The result goes to FILE, or to standard output.\n"
    "Converting a file to JSON and back gives the same file when it is written in the front\n"
    "end's layout (one value read per line, values apart by one blank, canonical numbers).\n"
    "\n"
    "  --to json   write the JSON problem (fields named in docs/problem.schema.json)\n"
    "  --to inp    write the input data file\n"
    "  -o FILE, --output FILE\n"
    "              the file to write (default: standard output)\n";

// This is the help of the sweep command. It covers both forms, the table of rows and the ranges,
// because both are the one subcommand.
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
    "  -j N, --jobs N  worker threads (default: the processors of the machine)\n"
    "  -o FILE, --output FILE\n"
    "                  the results table (default: standard output)\n"
    "  --json-dir DIR  also write each run's JSON problem as DIR/run-ROW.json\n"
    "  --shard K/N     run only the K-th of N contiguous blocks of rows (1 <= K <= N), rows\n"
    "                  numbered as in the whole table: the shards' outputs 1..N, each after\n"
    "                  its header line, concatenate to the whole sweep's results\n"
    "\n"
    "Each results row holds the row number, the parameters, the engine's result code and\n"
    "error text, the unit labels, and per load case whether it converged, the pile-head\n"
    "deflection and rotation, the largest moment and shear and their depths. A row that fails\n"
    "records its error and the sweep goes on. A progress bar shows on a terminal.\n";

// This is the help of the schema command. The schema name is checked later, when the command runs.
constexpr const char* kSchemaHelp =
    "Usage: quorv schema problem|results\n"
    "\n"
    "Prints a JSON Schema (draft 2020-12):\n"
    "  problem  of JSON problems, generated from the description of the input;\n"
    "           docs/problem.schema.json is its output\n"
    "  results  of JSON results (quorv run --json, the API's ToJson), generated from the\n"
    "           description the results are written from; docs/results.schema.json is its\n"
    "           output\n";

// Each command's help is a fixed text, laid out by hand; the parser's own layout is not used.
class FixedHelp : public CLI::FormatterBase {
 public:
  // Only the pointer is kept. Every text passed in here is a string literal above, so it outlives
  // the formatter.
  explicit FixedHelp(const char* text) : text_(text) {}
  // All three arguments are ignored: whichever app asks and in whatever mode, the same fixed text
  // comes back.
  std::string make_help(const CLI::App*, std::string, CLI::AppFormatMode) const override {
    return text_;
  }

 private:
  const char* text_;
};

// The command is owned by `program`, and the returned pointer stays valid as long as `program`
// does. Once the formatter is replaced, `description` is no longer shown in the help; only `help`
// is.
CLI::App* AddCommand(CLI::App* program, const char* name, const char* description,
                     const char* help) {
  CLI::App* command = program->add_subcommand(name, description);
  command->formatter(std::make_shared<FixedHelp>(help));
  return command;
}

// A value that must not be empty (`--out-dir=` names no folder).
constexpr const char* kNeedsValue = "needs a value";
// A CLI11 validator reports success with an empty string and failure with the message it returns.
// `Reason` recognises the ": needs a value" suffix built from `kNeedsValue` and rewrites it.
const CLI::Validator kNotEmpty(
    [](std::string& value) { return value.empty() ? std::string(kNeedsValue) : std::string(); }, "",
    "not empty");

// The command of that name; null when there is none.
const CLI::App* FindCommand(const CLI::App& program, const std::string& name) {
  // CLI11 throws `OptionNotFound` for a subcommand name it does not have; that is turned into null
  // here. The pointer returned stays owned by `program`.
  try {
    return program.get_subcommand_ptr(name).get();
  } catch (const CLI::OptionNotFound&) {
    return nullptr;
  }
}

// The command the parse reached: the deepest subcommand given, or the program.
const CLI::App* Reached(const CLI::App& program) {
  // The walk follows the first subcommand given at each level. The program accepts at most one
  // command and the commands add none of their own, so the walk stops after at most one step here.
  const CLI::App* app = &program;
  for (;;) {
    const std::vector<CLI::App*> given = app->get_subcommands();
    if (given.empty()) return app;
    app = given.front();
  }
}

// "INPUT", "BASE [PARAMS.csv]": the arguments a command takes, for a message about extra ones.
std::string Arguments(const CLI::App& command) {
  std::string text;
  // The positional options come back in the order they were added, so the sweep command gives
  // "BASE [PARAMS.csv]" and the qgo command gives "[DIR]".
  for (const CLI::Option* option : command.get_options()) {
    if (!option->get_positional()) continue;
    if (!text.empty()) text += " ";
    const std::string name = option->get_name();
    text += option->get_required() ? name : "[" + name + "]";
  }
  return text.empty() ? "no arguments" : text;
}

// One line that names the fault the parser found.
std::string Reason(const CLI::ParseError& error, const CLI::App& program, const CLI::App& reached) {
  // `remaining(true)` collects the words nobody consumed, including those left inside the
  // subcommand, so an extra word after `quorv run` is seen here.
  const std::vector<std::string> extras = program.remaining(true);
  // The parser checks for missing arguments before it reports words it did not know: a word
  // typed wrong is named first, as the likelier fault.
  const bool unknownWords =
      dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr ||
      (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr && !extras.empty());
  // On the first unknown word: for `quorv rnu`, "unknown command rnu"; for `quorv --verbose`,
  // "unknown option --verbose".
  if (unknownWords) {
    // When there are no leftover words, an empty first word makes the message end at "unknown
    // option ".
    const std::string first = extras.empty() ? std::string() : extras.front();
    if (&reached == &program) {
      return first.empty() || first[0] == '-' ? "unknown option " + first
                                              : "unknown command " + first;
    }
    // Inside a command, a dash word is an unknown option. Any other word is a surplus argument:
    // `quorv run a b` gives "unexpected argument b: quorv run takes INPUT".
    if (!first.empty() && first[0] == '-') return "unknown option " + first;
    return "unexpected argument " + first + ": quorv " + reached.get_name() + " takes " +
           Arguments(reached);
  }
  // "--out-dir: 1 required DIR missing" (no value follows) and "--out-dir: needs a value" (an
  // empty one): the option was given without its value.
  const std::string text = error.what();
  // The suffix is ": needs a value". The size test needs at least one character before it, so
  // "--out-dir: needs a value" becomes "--out-dir needs a value".
  const std::string empty = ": " + std::string(kNeedsValue);
  if (text.size() > empty.size() &&
      text.compare(text.size() - empty.size(), empty.size(), empty) == 0) {
    return text.substr(0, text.size() - empty.size()) + " " + kNeedsValue;
  }
  // This case covers an option given with no value after it, which CLI11 words as "NAME: 1
  // required TYPE missing".
  const std::string required = ": 1 required ";
  const std::string missing = " missing";
  const std::size_t at = text.find(required);
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr && at != std::string::npos &&
      text.size() > at + required.size() + missing.size() &&
      text.compare(text.size() - missing.size(), missing.size(), missing) == 0) {
    // `type` is the index just past ": 1 required ". The earlier size check ensures at least one
    // character of type name lies before " missing". So "--out-dir: 1 required DIR missing" gives
    // "--out-dir needs a value (DIR)".
    const std::size_t type = at + required.size();
    return text.substr(0, at) + " needs a value (" +
           text.substr(type, text.size() - missing.size() - type) + ")";
  }
  // Any other fault keeps CLI11's own wording.
  return text;
}

}  // namespace

// Every option is bound to a field of `*line`, so a parse writes straight into it, and `line` must
// outlive the returned parser. The parser owns its subcommands.
std::unique_ptr<CLI::App> MakeCommandLineParser(CommandLine* line) {
  auto program = std::make_unique<CLI::App>("quorv", "quorv");
  program->formatter(std::make_shared<FixedHelp>(kHelp));
  program->set_help_flag("-h,--help", "print the usage and options");
  // The program takes zero or one command. A parse with none succeeds, and `ParseCommandLine`
  // reports it afterwards.
  program->require_subcommand(0, 1);
  program->add_flag("--version", line->version, "print the program's version");

  CLI::App* run = AddCommand(program.get(), "run", "analyse an input data file", kRunHelp);
  // Only the input is required. The flags default to whatever `line->run` already holds.
  run->add_option("INPUT", line->run.input, "the input data file")->required();
  run->add_option("--out-dir", line->run.outDir, "the folder of the output files")
      ->type_name("DIR")
      ->check(kNotEmpty);
  run->add_flag("--decimal-comma", line->run.decimalComma, "decimal commas in the report");
  run->add_flag("--quiet", line->run.quiet, "no summary on standard output");
  run->add_flag("--json", line->run.json, "also the results as JSON");
  run->add_flag("--html", line->run.html, "also the HTML report");

  CLI::App* plot = AddCommand(program.get(), "plot", "the HTML report of a plot file", kPlotHelp);
  plot->add_option("STEM.plt", line->plot.plot, "the plot file")->required();
  plot->add_option("-o,--output", line->plot.output, "the page to write")
      ->type_name("STEM.html")
      ->check(kNotEmpty);
  plot->add_option("--input", line->plot.input, "the input data file of the run")
      ->type_name("INPUT")
      ->check(kNotEmpty);
  plot->add_option("--results", line->plot.results, "the run's results as JSON")
      ->type_name("STEM.json")
      ->check(kNotEmpty);

  CLI::App* qgo = AddCommand(program.get(), "qgo", "call QGO as the front end does", kQgoHelp);
  // The folder is optional and has no emptiness check.
  qgo->add_option("DIR", line->qgo.dir, "the folder of NAMES.DAT");
  qgo->add_flag("--decimal-comma", line->qgo.decimalComma, "decimal commas in the report");

  CLI::App* convert =
      AddCommand(program.get(), "convert", "an input data file to JSON or back", kConvertHelp);
  convert->add_option("INPUT", line->convert.input, "the file to convert")->required();
  convert->add_option("--to", line->convert.to, "the form to write")
      ->type_name("json|inp")
      ->required()
      ->check(CLI::IsMember({"json", "inp"}));
  convert->add_option("-o,--output", line->convert.output, "the file to write")
      ->type_name("FILE")
      ->check(kNotEmpty);

  CLI::App* sweep = AddCommand(program.get(), "sweep", "many runs of one problem", kSweepHelp);
  SweepArguments& s = line->sweep;
  sweep->add_option("BASE", s.base, "the base problem")->required();
  sweep->add_option("PARAMS.csv", s.params, "the table of runs");
  // Neither `-j` nor `--shard` gets a check here, so only CLI11's conversion to the field's type
  // applies to them.
  sweep->add_option("-j,--jobs", s.threads, "worker threads")->type_name("N");
  sweep->add_option("-o,--output", s.output, "the results table")
      ->type_name("RESULTS.csv")
      ->check(kNotEmpty);
  sweep->add_option("--json-dir", s.jsonDir, "the folder of each run's problem")
      ->type_name("DIR")
      ->check(kNotEmpty);
  sweep->add_option("--shard", s.shard, "the block of rows to run")->type_name("K/N");
  // Repeatable, one value each time: a later word is an argument again.
  sweep->add_option("--range", s.ranges, "a field's range")
      ->type_name("FIELD=LO:HI:N")
      ->allow_extra_args(false);
  sweep->add_flag("--product", s.productCount, "every combination of the ranges");
  sweep->add_option("--lhs", s.seeds, "a Latin hypercube from a seed")
      ->type_name("SEED")
      ->allow_extra_args(false);

  CLI::App* schema =
      AddCommand(program.get(), "schema", "the JSON Schema of problems or results", kSchemaHelp);
  // The word is checked when the command runs: a check here would come before --help.
  schema->add_option("problem|results", line->schema.what, "the schema to print")->required();
  return program;
}

// The function returns `kExitNormal` after printing help, `kExitUsage` after printing a fault to
// `err`, and `kRunCommand` when the caller should go on to run `line->command`. It does not
// consume the process.
int ParseCommandLine(const std::vector<std::string>& args, CommandLine* line, std::ostream& out,
                     std::ostream& err) {
  const std::unique_ptr<CLI::App> program = MakeCommandLineParser(line);
  // `quorv help [COMMAND]` is `quorv [COMMAND] --help`.
  if (!args.empty() && args.front() == "help") {
    if (args.size() == 1) {
      out << program->help();
      return kExitNormal;
    }
    const CLI::App* command = FindCommand(*program, args[1]);
    if (args.size() == 2 && command != nullptr) {
      out << command->help();
      return kExitNormal;
    }
    err << "quorv: help takes one command, not " << args[1] << (args.size() > 2 ? " ..." : "")
        << "\n\n"
        << program->help();
    return kExitUsage;
  }
  // CLI11's `parse` of a vector expects the words in reverse order and takes them from the back.
  std::vector<std::string> reversed(args.rbegin(), args.rend());  // as CLI11 reads them
  try {
    program->parse(reversed);
  } catch (const CLI::CallForHelp&) {
    // Help goes to the deepest command reached, so `quorv run --help` prints `kRunHelp` and `quorv
    // --help` prints `kHelp`.
    out << Reached(*program)->help();
    return kExitNormal;
  } catch (const CLI::ParseError& error) {
    // After a failed parse, the command reached is the one whose help follows the message. For
    // `quorv run a b` that is the run help.
    const CLI::App& reached = *Reached(*program);
    err << "quorv: " << Reason(error, *program, reached) << "\n\n" << reached.help();
    return kExitUsage;
  }
  const CLI::App& reached = *Reached(*program);
  // `--version` needs no command. `line->command` is then left as it was, and the caller checks
  // `line->version` first.
  if (line->version) return kRunCommand;
  // With no command, the top-level text is printed directly, the same text `program->help()` would
  // return.
  if (&reached == program.get()) {
    err << "quorv: no command given\n\n" << kHelp;
    return kExitUsage;
  }
  // The command's name is the word that selected it: run, plot, qgo, convert, sweep or schema.
  line->command = reached.get_name();
  return kRunCommand;
}

// This builds a throwaway parser bound to a local `CommandLine`, so no caller state is touched. An
// empty name gives the top-level help, and an unknown name gives an empty string.
std::string CommandHelp(const std::string& command) {
  CommandLine line;
  const std::unique_ptr<CLI::App> program = MakeCommandLineParser(&line);
  const CLI::App* app = command.empty() ? program.get() : FindCommand(*program, command);
  return app != nullptr ? app->help() : std::string();
}

// The message goes to stderr followed by the command's help, and the returned `kExitUsage` can be
// handed straight back as the exit status. For an unknown command only the message line and a
// blank line are written.
int CommandUsageError(const std::string& command, const std::string& problem) {
  const std::string text = "quorv: " + problem + "\n\n" + CommandHelp(command);
  std::fputs(text.c_str(), stderr);
  return kExitUsage;
}

}  // namespace quorv::cli
