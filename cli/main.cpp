// The quorv command-line program: runs an analysis of one input file, or calls the engine's
// exported entry point exactly as the front end does.
#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "api/problem_json.h"
#include "api/results_json.h"
#include "api/run_results.h"
#include "cli/command_line.h"
#include "cli/convert_command.h"
#include "cli/os_support.h"
#include "cli/plot_command.h"
#include "cli/sweep_command.h"
#include "engine/engine.h"

namespace {

namespace fs = std::filesystem;
namespace cli = quorv::cli;

using cli::kExitInputError;
using cli::kExitNormal;
using cli::kExitRuntimeError;
using cli::kExitUsage;

// Errors of the run files themselves (the exchange file, names, files that cannot be opened,
// created, told apart or written) are file problems, not analysis failures.
bool IsRunFileError(int32_t result) {
  constexpr int32_t kFileErrors[] = {217,
                                     200 + quorv::kErrRunFileNotOpened,
                                     200 + quorv::kErrTooManyReportNames,
                                     200 + quorv::kErrOutputFileShared,
                                     200 + quorv::kErrRunFileNotWritten,
                                     200 + quorv::kErrRunFilesBusy,
                                     200 + quorv::kErrRunFilesNotReplaced};
  if (result >= 202 && result <= 208) return true;
  for (int32_t code : kFileErrors) {
    if (result == code) return true;
  }
  return false;
}

int ExitCodeFor(int32_t result) {
  using Kind = quorv::ResultMeaning::Kind;
  switch (quorv::DecodeResult(result).kind) {
    case Kind::NormalEnd:
    case Kind::Warnings:
      return kExitNormal;
    case Kind::InputError:
      return kExitInputError;
    case Kind::CallerRefused:
      return kExitUsage;
    case Kind::RuntimeError:
    case Kind::InternalError:
      break;
  }
  return IsRunFileError(result) ? kExitUsage : kExitRuntimeError;
}

// A number in six significant digits, free of the process locale.
std::string Number(double value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
  return std::string(text, end.ptr);
}

// The head values of every load case as a table (from the run's results), then the warnings.
void PrintSummary(const quorv::api::Results& record, const quorv::RunResults& results) {
  if (!record.cases.empty()) {
    const std::string& length = record.units.length;
    const std::vector<std::string> headers = {"Case",
                                              "Converged",
                                              "Iterations",
                                              "Deflection [" + length + "]",
                                              "Rotation [rad]",
                                              "Max moment [" + record.units.moment + "]",
                                              "at [" + length + "]",
                                              "Max shear [" + record.units.force + "]",
                                              "at [" + length + "]"};
    std::vector<std::vector<std::string>> rows;
    for (const quorv::api::LoadCaseResult& c : record.cases) {
      if (!c.converged) {
        // A case the run reached but did not solve, or one it never reached.
        const std::string state = c.attempted ? "no" : "not run";
        rows.push_back({std::to_string(c.number), state, "-", "-", "-", "-", "-", "-", "-"});
        continue;
      }
      rows.push_back({std::to_string(c.number), "yes", std::to_string(c.iterations),
                      Number(c.headDeflection), Number(c.headRotation), Number(c.maxMoment),
                      Number(c.depthOfMaxMoment), Number(c.maxShear), Number(c.depthOfMaxShear)});
    }
    // Each column as wide as its widest cell, numbers right-aligned.
    std::vector<std::size_t> widths;
    for (const std::string& h : headers) widths.push_back(h.size());
    for (const std::vector<std::string>& row : rows) {
      for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
    }
    auto printRow = [&widths](const std::vector<std::string>& cells) {
      std::string line;
      for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) line += "  ";
        line += std::string(widths[i] - std::min(widths[i], cells[i].size()), ' ') + cells[i];
      }
      std::printf("%s\n", line.c_str());
    };
    std::printf("\nPile-head response by load case (depths below the pile head):\n");
    printRow(headers);
    for (const std::vector<std::string>& row : rows) printRow(row);
    std::printf("\n");
  }
  if (results.cappedWarningKinds > 0) {
    // A kind's tally stops at 10,000: the count is then only a lower bound.
    std::printf(
        "Warnings: %d or more (counting stops at 10,000 per kind; see the Summary of Warning "
        "Messages in the report)\n",
        results.warningCount);
  } else if (results.warningCount > 0) {
    std::printf("Warnings: %d (see the Summary of Warning Messages in the report)\n",
                results.warningCount);
  } else if (results.warningRaised) {
    std::printf("Warnings: raised in an earlier load case (see the report)\n");
  } else {
    std::printf("Warnings: none\n");
  }
}

// The block of the error that ended the run (banner, problem, solution), as the run files show
// it, on standard error: a diagnostic, so that it reaches the user even when standard output is
// taken by a script or silenced with --quiet. A block the engine already wrote to standard error
// (the run files were not open yet) is not repeated. Standard output is flushed first, so that on
// a terminal the block stands before the result line.
void PrintErrorBlock(const quorv::RunResults& results) {
  if (results.errorLines.empty() || results.errorLinesOnStandardError) return;
  std::fflush(stdout);
  std::string text;
  for (const std::string& line : results.errorLines) text += line + "\n";
  std::fputs(text.c_str(), stderr);
  std::fflush(stderr);
}

// STEM.mc-S-K.txt (S and K in digits), the command line's rule for moment-curvature files, and
// the staged name of such a file that a killed run left behind.
bool IsCurveFileOf(const std::string& stem, const std::string& name) {
  const std::string head = stem + ".mc-";
  if (name.compare(0, head.size(), head) != 0) return false;
  std::string_view rest = std::string_view(name).substr(head.size());
  auto digits = [&rest]() {
    std::size_t n = 0;
    while (n < rest.size() && rest[n] >= '0' && rest[n] <= '9') ++n;
    rest.remove_prefix(n);
    return n > 0;
  };
  if (!digits() || rest.empty() || rest.front() != '-') return false;
  rest.remove_prefix(1);
  if (!digits()) return false;
  return rest == ".txt" || rest == ".txt" + std::string(quorv::kStagedFileEnding);
}

// After a run that put its files in place, the curve files of the rule that it did not write are
// an earlier run's (of more sections or thrust levels): they go, so that none passes for this
// run's. Other files of the folder are not touched.
void RemoveStaleCurveFiles(const fs::path& dir, const std::string& stem,
                           const std::vector<std::string>& written) {
  std::vector<std::string> writtenNames;
  for (const std::string& file : written) {
    writtenNames.push_back(fs::path(file).filename().string());
  }
  std::error_code error;
  const fs::path folder = dir.empty() ? fs::path(".") : dir;
  std::vector<fs::path> stale;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (!IsCurveFileOf(stem, name)) continue;
    if (std::find(writtenNames.begin(), writtenNames.end(), name) != writtenNames.end()) continue;
    if (it->is_regular_file(error)) stale.push_back(it->path());
  }
  for (const fs::path& file : stale) fs::remove(file, error);
}

int Run(const cli::RunArguments& options) {
  const std::string& input = options.input;
  std::error_code error;
  if (!fs::is_regular_file(input, error)) {
    std::fprintf(stderr, "quorv: cannot read the input file %s\n", input.c_str());
    return kExitUsage;
  }
  const fs::path inputPath(input);
  const fs::path dir = options.outDir.empty() ? inputPath.parent_path() : fs::path(options.outDir);
  const std::string shownDir = dir.empty() ? std::string(".") : dir.string();
  if (!dir.empty() && fs::exists(dir, error) && !fs::is_directory(dir, error)) {
    std::fprintf(stderr, "quorv: the output folder %s is a file, not a folder\n", shownDir.c_str());
    return kExitUsage;
  }
  if (!dir.empty() && !fs::is_directory(dir, error)) {
    std::fprintf(stderr, "quorv: the output folder %s does not exist\n", shownDir.c_str());
    return kExitUsage;
  }
  if (!quorv::cli::FolderWritable(shownDir)) {
    std::fprintf(stderr, "quorv: the output folder %s cannot be written\n", shownDir.c_str());
    return kExitUsage;
  }
  const std::string stem = inputPath.stem().string();
  auto outputName = [&](const std::string& extension) {
    return (dir / (stem + extension)).string();
  };

  quorv::RunRequest request;
  request.decimalFlag = options.decimalComma ? quorv::kDecimalCommaFlag : 0;
  request.files.input = input;
  request.files.report = outputName(".rpt");
  request.files.plot = outputName(".plt");
  request.files.runtimeMessages = outputName(".msg");
  request.curveFileName = [outputName](int section, int thrust) {
    return outputName(".mc-" + std::to_string(section) + "-" + std::to_string(thrust) + ".txt");
  };
  // The results of a JSON problem STEM.json go to STEM.results.json, beside it.
  const std::string jsonName =
      outputName(inputPath.extension() == ".json" ? ".results.json" : ".json");
  // The run's results record, gathered once: when the run's files are complete (the results
  // file and the page are made from it and join them, so that they replace the earlier ones
  // together: never results or a page of another run beside the report), or at the end of a run
  // whose files are not put in place. The summary reads it too.
  quorv::api::Results record;
  bool gathered = false;
  const std::string htmlName = outputName(".html");
  bool pageDrawn = false;
  request.beforeReplace = [&](const quorv::RunContext& run, int32_t result,
                              quorv::RunFileSet& set) {
    quorv::api::GatherResults(run, result, &record);
    gathered = true;
    if (!options.json && !options.html) return;  // the page also shows the run's results
    const std::string resultsJson = quorv::api::ToJson(record);
    if (options.json) set.Add(jsonName, resultsJson + "\n");
    if (!options.html) return;
    std::string page;
    pageDrawn = quorv::cli::DrawHtmlReport(set.ReadableName(request.files.plot),
                                           fs::path(request.files.plot).stem().string(), input,
                                           &resultsJson, &page);
    if (pageDrawn) set.Add(htmlName, page);
  };
  std::unique_ptr<quorv::Platform> platform = quorv::MakeOsPlatform();
  if (quorv::cli::IsJsonProblemPath(input)) {
    // A JSON problem is read from the records it is walked into, by the input file's readers.
    std::string problem;
    request.problemRecords = quorv::cli::JsonProblemRecords(input, &problem);
    if (!request.problemRecords) {
      std::fprintf(stderr, "quorv: %s\n", problem.c_str());
      return kExitInputError;
    }
  }
  request.onRunEnd = [&record, &gathered](const quorv::RunContext& run, int32_t result) {
    if (!gathered) quorv::api::GatherResults(run, result, &record);
  };
  quorv::RunResults results;
  const int32_t result = quorv::RunAnalysis(*platform, request, &results);
  if (results.filesReplaced) RemoveStaleCurveFiles(dir, stem, results.filesWritten);
  // A page that could not be drawn leaves no page of an earlier run beside the new files.
  if (options.html && results.filesReplaced && !pageDrawn) fs::remove(htmlName, error);

  if (!options.quiet) {
    std::printf("Quorv analysis of %s\n", input.c_str());
    // Names only of files the run put in place: a run stopped before them left the earlier ones.
    if (results.filesReplaced) {
      std::printf("  report:           %s\n", request.files.report.c_str());
      std::printf("  plot file:        %s\n", request.files.plot.c_str());
    }
    if (results.runFilesOpened) {
      std::printf("  runtime messages: %s\n", request.files.runtimeMessages.c_str());
    }
    if (options.json && results.filesReplaced) {
      std::printf("  results (JSON):   %s\n", jsonName.c_str());
    }
    if (pageDrawn && results.filesReplaced) {
      std::printf("  HTML report:      %s\n", htmlName.c_str());
    }
    PrintSummary(record, results);
    PrintErrorBlock(results);
    std::printf("Result %d: %s\n", result, quorv::ResultText(result).c_str());
  } else {
    PrintErrorBlock(results);
  }
  if (options.html && results.filesReplaced && !pageDrawn && ExitCodeFor(result) == kExitNormal) {
    return kExitUsage;
  }
  return ExitCodeFor(result);
}

int Qgo(const cli::QgoArguments& options) {
  const std::string& dir = options.dir;
  const int32_t decimalFlag = options.decimalComma ? quorv::kDecimalCommaFlag : 0;
  // The library sits beside the program in the build folder, or in the library folder of an
  // installation; QUORV_LIBRARY may name another.
  using quorv::cli::ExecutableFolder, quorv::cli::kEngineLibraryFile;
  const char* override = std::getenv("QUORV_LIBRARY");
  std::string library = ExecutableFolder() + "/" + kEngineLibraryFile;
  const std::string installed =
      ExecutableFolder() + "/" + QUORV_LIBDIR_FROM_BINDIR + "/" + kEngineLibraryFile;
  std::error_code error;
  if (override) {
    library = override;
  } else if (!fs::exists(library, error) && fs::exists(installed, error)) {
    library = installed;
  }
  std::string loadError;
  void* handle = quorv::cli::OpenLibrary(library, &loadError);
  if (!handle) {
    std::fprintf(stderr, "quorv: cannot load %s: %s\n", library.c_str(), loadError.c_str());
    return kExitUsage;
  }
  using QgoFunction = int32_t(QUORV_QGO_CALL*)(int32_t, int32_t);
  auto qgo = reinterpret_cast<QgoFunction>(quorv::cli::FindFunction(handle, "QGO"));
  if (!qgo) {
    std::fprintf(stderr, "quorv: %s exports no QGO\n", library.c_str());
    quorv::cli::CloseLibrary(handle);
    return kExitUsage;
  }
  if (!quorv::cli::EnterFolder(dir)) {
    std::fprintf(stderr, "quorv: cannot enter the folder %s\n", dir.c_str());
    quorv::cli::CloseLibrary(handle);
    return kExitUsage;
  }
  const int32_t result = qgo(quorv::kExpectedCallerKey, decimalFlag);
  quorv::cli::CloseLibrary(handle);
  std::printf("QGO returned %d: %s\n", result, quorv::ResultText(result).c_str());
  return ExitCodeFor(result);
}

// `quorv schema problem|results`: the JSON Schema of JSON problems or of JSON results, as
// docs/problem.schema.json and docs/results.schema.json hold them.
int Schema(const cli::SchemaArguments& options) {
  nlohmann::ordered_json schema;
  if (options.what == "problem") {
    schema = quorv::problem::ProblemSchema();
  } else if (options.what == "results") {
    schema = quorv::api::ResultsSchema();
  } else {
    return cli::CommandUsageError("schema",
                                  "schema prints problem or results, not " + options.what);
  }
  const std::string text = schema.dump(2) + "\n";
  std::fputs(text.c_str(), stdout);
  return kExitNormal;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef SIGXFSZ
  // A file-size limit makes a write fail (Runtime Error No. 49, the earlier files kept) instead of
  // killing the program half-way. The library leaves its host's signals alone: this is the
  // program's own choice.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  quorv::cli::CommandLine line;
  const int parsed = quorv::cli::ParseCommandLine(quorv::cli::CommandArguments(argc, argv), &line,
                                                  std::cout, std::cerr);
  if (parsed != quorv::cli::kRunCommand) return parsed;
  if (line.version) {
    std::printf("quorv %s\n", quorv::EngineVersionText());
    return quorv::cli::kExitNormal;
  }
  if (line.command == "run") return Run(line.run);
  if (line.command == "qgo") return Qgo(line.qgo);
  if (line.command == "plot") return quorv::cli::PlotCommand(line.plot);
  if (line.command == "convert") return quorv::cli::ConvertCommand(line.convert);
  if (line.command == "sweep") return quorv::cli::SweepCommand(line.sweep);
  return Schema(line.schema);
}
