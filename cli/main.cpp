// The quorv command-line program: runs an analysis of one input file, or calls the engine's
// exported entry point exactly as the front end does.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace {

namespace fs = std::filesystem;

constexpr int kExitNormal = 0;
constexpr int kExitInputError = 1;
constexpr int kExitRuntimeError = 2;
constexpr int kExitUsage = 3;

constexpr const char* kHelp =
    "Quorv: lateral analysis of a single pile or drilled shaft by the p-y method.\n"
    "\n"
    "Usage:\n"
    "  quorv run INPUT [--out-dir DIR] [--decimal-comma]\n"
    "      Analyse the input data file INPUT. Writes, in DIR (default: the folder of INPUT),\n"
    "      STEM.rpt (output report), STEM.plt (plot output file), STEM.msg (runtime messages)\n"
    "      and STEM.mc-S-K.txt (moment-curvature curve of section S at thrust level K), where\n"
    "      STEM is the file name of INPUT without its extension. --decimal-comma writes decimal\n"
    "      commas in the report and the runtime message file.\n"
    "  quorv qgo [DIR] [--decimal-comma]\n"
    "      Do what the front end does: load libquorv.so, and call QGO in DIR (default: the\n"
    "      working directory), which reads NAMES.DAT and M_vs_EI_report_names.txt there.\n"
    "  quorv --help\n"
    "\n"
    "Exit status: 0 normal end (with or without warnings), 1 input data error, 2 runtime error,\n"
    "3 usage or file problem.\n";

std::string Describe(int32_t result) {
  if (result == 0) return "normal end";
  if (result == 99) return "the engine refused the caller key";
  if (result == -300) return "normal end with warnings of more than one kind";
  if (result < 0) return "normal end with warning " + std::to_string(-result);
  if (result >= 101 && result <= 199) return "Input Data Error No. " + std::to_string(result - 100);
  if (result >= 201 && result <= 299) return "Runtime Error No. " + std::to_string(result - 200);
  return "internal error";
}

int ExitCodeFor(int32_t result) {
  if (result <= 0) return kExitNormal;
  if (result >= 101 && result <= 199) return kExitInputError;
  // Errors of the run files themselves are file problems, not analysis failures.
  if ((result >= 202 && result <= 208) || result == 217 || result == 218 || result == 219 ||
      result == 99) {
    return kExitUsage;
  }
  return kExitRuntimeError;
}

int Usage(const std::string& problem) {
  std::fprintf(stderr, "quorv: %s\n\n%s", problem.c_str(), kHelp);
  return kExitUsage;
}

int Run(const std::vector<std::string>& args) {
  std::string input;
  std::string outDir;
  int32_t decimalFlag = 0;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--out-dir") {
      if (i + 1 >= args.size()) return Usage("--out-dir needs a folder");
      outDir = args[++i];
    } else if (args[i] == "--decimal-comma") {
      decimalFlag = quorv::kDecimalCommaFlag;
    } else if (!args[i].empty() && args[i][0] == '-') {
      return Usage("unknown option " + args[i]);
    } else if (input.empty()) {
      input = args[i];
    } else {
      return Usage("only one input file can be analysed at a time");
    }
  }
  if (input.empty()) return Usage("run needs an input file");
  std::error_code error;
  if (!fs::is_regular_file(input, error)) {
    std::fprintf(stderr, "quorv: cannot read the input file %s\n", input.c_str());
    return kExitUsage;
  }
  const fs::path inputPath(input);
  const fs::path dir = outDir.empty() ? inputPath.parent_path() : fs::path(outDir);
  if (!dir.empty() && !fs::is_directory(dir, error)) {
    std::fprintf(stderr, "quorv: the output folder %s does not exist\n", dir.string().c_str());
    return kExitUsage;
  }
  const std::string stem = inputPath.stem().string();
  auto outputName = [&](const std::string& extension) { return (dir / (stem + extension)).string(); };

  quorv::RunRequest request;
  request.decimalFlag = decimalFlag;
  request.files.input = input;
  request.files.report = outputName(".rpt");
  request.files.plot = outputName(".plt");
  request.files.runtimeMessages = outputName(".msg");
  request.curveFileName = [outputName](int section, int thrust) {
    return outputName(".mc-" + std::to_string(section) + "-" + std::to_string(thrust) + ".txt");
  };
  std::unique_ptr<quorv::Platform> platform = quorv::MakeOsPlatform();
  const int32_t result = quorv::RunAnalysis(*platform, request);

  std::printf("Quorv analysis of %s\n", input.c_str());
  std::printf("  report:           %s\n", request.files.report.c_str());
  std::printf("  plot file:        %s\n", request.files.plot.c_str());
  std::printf("  runtime messages: %s\n", request.files.runtimeMessages.c_str());
  std::printf("Result %d: %s\n", result, Describe(result).c_str());
  return ExitCodeFor(result);
}

std::string ExecutableFolder() {
  std::error_code error;
  const fs::path exe = fs::read_symlink("/proc/self/exe", error);
  return error ? std::string(".") : exe.parent_path().string();
}

int Qgo(const std::vector<std::string>& args) {
  std::string dir = ".";
  int32_t decimalFlag = 0;
  bool dirGiven = false;
  for (const std::string& arg : args) {
    if (arg == "--decimal-comma") {
      decimalFlag = quorv::kDecimalCommaFlag;
    } else if (!arg.empty() && arg[0] == '-') {
      return Usage("unknown option " + arg);
    } else if (!dirGiven) {
      dir = arg;
      dirGiven = true;
    } else {
      return Usage("qgo takes one folder");
    }
  }
  // The library sits beside the program in the build folder; QUORV_LIBRARY may name another.
  const char* override = std::getenv("QUORV_LIBRARY");
  const std::string library =
      override ? std::string(override) : ExecutableFolder() + "/libquorv.so";
  void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    std::fprintf(stderr, "quorv: cannot load %s: %s\n", library.c_str(), dlerror());
    return kExitUsage;
  }
  using QgoFunction = int32_t (*)(int32_t, int32_t);
  auto qgo = reinterpret_cast<QgoFunction>(dlsym(handle, "QGO"));
  if (!qgo) {
    std::fprintf(stderr, "quorv: %s exports no QGO\n", library.c_str());
    dlclose(handle);
    return kExitUsage;
  }
  if (chdir(dir.c_str()) != 0) {
    std::fprintf(stderr, "quorv: cannot enter the folder %s\n", dir.c_str());
    dlclose(handle);
    return kExitUsage;
  }
  const int32_t result = qgo(quorv::kExpectedCallerKey, decimalFlag);
  dlclose(handle);
  std::printf("QGO returned %d: %s\n", result, Describe(result).c_str());
  return ExitCodeFor(result);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage("no command given");
  const std::string command = args.front();
  args.erase(args.begin());
  if (command == "--help" || command == "-h" || command == "help") {
    std::fputs(kHelp, stdout);
    return kExitNormal;
  }
  if (command == "run") return Run(args);
  if (command == "qgo") return Qgo(args);
  return Usage("unknown command " + command);
}
