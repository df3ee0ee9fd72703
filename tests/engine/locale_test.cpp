// Numbers follow no process locale: a whole analysis through the exported QGO, run in a child
// process whose C and C++ locales write a decimal comma (as a German desktop front end sets
// them), reads its input and writes byte for byte the files of the same analysis in the C
// locale, apart from the date and the run times.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <locale>
#include <map>
#include <sstream>
#include <string>

#include "engine/engine.h"

namespace quorv {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCommaLocale = "de_DE.UTF-8";

struct ChildRun {
  int32_t result = 0;
  std::string failure;  // why the child could not run the analysis; empty when it did
};

// Runs QGO of the built library in a forked child, in folder `dir`, with the C and C++ locales
// set to `locale` (nullptr: the C locale of the test process). The child reports its result and
// any failure through a pipe and leaves with _exit, running none of the parent's destructors.
ChildRun RunQgoInChild(const fs::path& dir, const char* locale, int32_t decimalFlag) {
  int channel[2];
  if (pipe(channel) != 0) return {0, "pipe() failed"};
  const pid_t pid = fork();
  if (pid < 0) return {0, "fork() failed"};
  if (pid == 0) {
    close(channel[0]);
    const auto reply = [&](int32_t result, const std::string& failure) {
      ssize_t ignored = write(channel[1], &result, sizeof result);
      ignored = write(channel[1], failure.data(), failure.size());
      (void)ignored;
      _exit(0);
    };
    if (locale != nullptr) {
      if (std::setlocale(LC_ALL, locale) == nullptr) {
        reply(0, std::string("setlocale(LC_ALL, \"") + locale +
                     "\") failed: the locale is not installed (Debian's package locales-all "
                     "provides it; .ci/run installs it)");
      }
      try {
        std::locale::global(std::locale(locale));
      } catch (const std::exception& e) {
        reply(0, std::string("std::locale(\"") + locale + "\") failed: " + e.what());
      }
      // The trap is set: printf in this process now writes a decimal comma.
      char probe[16];
      std::snprintf(probe, sizeof probe, "%.1f", 0.5);
      if (std::string(probe) != "0,5") {
        reply(0, std::string("the locale ") + locale + " does not write a decimal comma");
      }
    }
    void* library = dlopen(QUORV_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) reply(0, std::string("dlopen failed: ") + dlerror());
    using QgoFunction = int32_t (*)(int32_t, int32_t);
    const auto qgo = reinterpret_cast<QgoFunction>(dlsym(library, "QGO"));
    if (qgo == nullptr) reply(0, "the library exports no QGO");
    if (chdir(dir.c_str()) != 0) reply(0, "cannot enter " + dir.string());
    reply(qgo(kExpectedCallerKey, decimalFlag), "");
  }
  close(channel[1]);
  std::string answer;
  char buffer[512];
  for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, n);
  close(channel[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  ChildRun run;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || answer.size() < sizeof run.result) {
    return {0, "the child process died"};
  }
  std::memcpy(&run.result, answer.data(), sizeof run.result);
  run.failure = answer.substr(sizeof run.result);
  return run;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The lines that change from run to run: the date and time of the analysis and the run times.
std::string WithoutClockLines(const std::string& text) {
  std::istringstream in(text);
  std::string out;
  for (std::string line; std::getline(in, line);) {
    const bool clock =
        (line.find("Date:  ") != std::string::npos && line.find("Time:  ") != std::string::npos) ||
        line.rfind("Runtime in moment-curvature computations", 0) == 0 ||
        line.rfind("Total runtime for analysis", 0) == 0;
    out += clock ? "(clock line)\n" : line + "\n";
  }
  return out;
}

// Every file an analysis of `example` writes in a fresh folder, run in `locale`.
struct Outputs {
  std::string failure;  // why the analysis could not run; empty when it ran
  int32_t result = 0;
  std::map<std::string, std::string> files;
};

// Both runs of a comparison use the same folder, whose path the report prints.
Outputs AnalyseIn(const std::string& example, const char* locale, int32_t decimalFlag) {
  const fs::path dir = fs::temp_directory_path() / ("quorv_locale_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::copy_file(fs::path(QUORV_SOURCE_DIR) / "examples" / example, dir / "case.inp");
  std::ofstream(dir / "NAMES.DAT") << "case.inp\ncase.rpt\ncase.plt\ncase.msg\nuser\ncompany\n";
  std::ofstream names(dir / "M_vs_EI_report_names.txt");
  for (int k = 1; k <= 36; ++k) names << "case-mc" << k << ".txt\n";
  names.close();
  const ChildRun run = RunQgoInChild(dir, locale, decimalFlag);
  Outputs out;
  out.failure = run.failure;
  out.result = run.result;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name == "case.inp" || name == "NAMES.DAT" || name == "M_vs_EI_report_names.txt") continue;
    out.files[name] = WithoutClockLines(ReadFile(entry.path()));
  }
  fs::remove_all(dir);
  return out;
}

TEST(CommaLocale, WholeRunsThroughQgoAreByteIdenticalToTheCLocale) {
  struct Case {
    const char* example;
    int32_t decimalFlag;
  };
  const Case cases[] = {
      {"drilled_shaft_usc.inp", 0},
      {"drilled_shaft_usc.inp", kDecimalCommaFlag},
      {"elastic_pile_si.inp", 0},
      {"steel_pipe_si.inp", kDecimalCommaFlag},
      {"lrfd_pier_usc.inp", 0},
      {"analysis_controls_usc.inp", 0},
      {"shaft_ei_only.inp", kDecimalCommaFlag},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(c.example) + (c.decimalFlag != 0 ? ", decimal comma" : "");
    const Outputs plain = AnalyseIn(c.example, nullptr, c.decimalFlag);
    const Outputs comma = AnalyseIn(c.example, kCommaLocale, c.decimalFlag);
    // A locale that cannot be set fails the test with the reason, never a silent skip.
    ASSERT_EQ("", plain.failure) << what;
    ASSERT_EQ("", comma.failure) << what;
    ASSERT_TRUE(plain.files.count("case.rpt") == 1 && plain.files.count("case.plt") == 1) << what;
    EXPECT_NE(std::string::npos, plain.files.at("case.rpt").find("The analysis ended normally."))
        << what;
    EXPECT_EQ(plain.result, comma.result) << what;
    ASSERT_EQ(plain.files.size(), comma.files.size()) << what;
    for (const auto& [name, text] : plain.files) {
      ASSERT_EQ(1u, comma.files.count(name)) << what << ": " << name;
      EXPECT_TRUE(text == comma.files.at(name)) << what << ": " << name << " differs";
    }
  }
}

}  // namespace
}  // namespace quorv
