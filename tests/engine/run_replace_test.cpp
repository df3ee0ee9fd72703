// `quorv run` over the files of an earlier run, as a user meets it: a run killed half-way, a run
// under a file-size limit and a read-only plot file leave the earlier files byte for byte; two
// runs on the same names at once do not mix; curve files of the earlier run do not linger.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/engine.h"
#include "support/test_folder.h"

namespace quorv {
namespace {

namespace fs = std::filesystem;
using testing::FileText;

using testing::Count;

class RunReplace : public testing::TestFolder {
 protected:
  RunReplace() : TestFolder("quorv_replace") {}

  // The drilled shaft with `cases` load cases, each of its own shear: a run long enough to be
  // caught half-way.
  void WriteLongInput(const std::string& name, int cases) {
    std::string text = FileText(fs::path(QUORV_SOURCE_DIR) / "examples/drilled_shaft_usc.inp");
    const std::size_t from = text.find("LOADING\n");
    const std::size_t to = text.find("DEPTHS OF PRINTED P-Y CURVES");
    ASSERT_NE(std::string::npos, from);
    std::string loading = "LOADING\n" + std::to_string(cases) + "\n";
    for (int c = 1; c <= cases; ++c) {
      loading += std::to_string(c) + " 1 " + std::to_string(10000 + 400 * c) + " 0 150000 0\n";
    }
    text.replace(from, to - from, loading);
    Write(name, text);
  }

  // Starts `quorv ARGS...` in the test's folder, its output in out.txt and err.txt; `fileLimit`
  // (bytes) limits the size of the files it writes, as `ulimit -f` does.
  pid_t Start(const std::vector<std::string>& args, rlim_t fileLimit = RLIM_INFINITY) {
    const pid_t child = fork();
    if (child != 0) return child;
    if (chdir(dir_.c_str()) != 0) _exit(126);
    const int out = open("out.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open("err.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(126);
    if (fileLimit != RLIM_INFINITY) {
      const rlimit limit{fileLimit, fileLimit};
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
    }
    std::vector<char*> argv;
    std::string program = QUORV_CLI_PATH;
    argv.push_back(program.data());
    std::vector<std::string> copies = args;
    for (std::string& arg : copies) argv.push_back(arg.data());
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }

  // Waits until the file holds `text` (the run's progress), or the child has ended.
  bool WaitFor(pid_t child, const std::string& file, const std::string& text) {
    for (;;) {
      if (FileText(dir_ / file).find(text) != std::string::npos) return true;
      int status = 0;
      if (waitpid(child, &status, WNOHANG) == child) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  // The files of the folder, name by name.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& e : fs::directory_iterator(dir_)) {
      files[e.path().filename().string()] = FileText(e.path());
    }
    return files;
  }

  // The earlier run's files that the next run must leave as they are when it cannot finish.
  std::map<std::string, std::string> EarlierSet(const std::string& stem) const {
    std::map<std::string, std::string> set;
    for (const auto& [name, text] : Files()) {
      if (name.rfind(stem + ".", 0) == 0 && name != stem + ".inp" && name != stem + ".msg") {
        set[name] = text;
      }
    }
    return set;
  }

  void ExpectKept(const std::map<std::string, std::string>& earlier, const char* what) {
    const std::map<std::string, std::string> now = Files();
    for (const auto& [name, text] : earlier) {
      ASSERT_EQ(1u, now.count(name)) << what << ": " << name;
      EXPECT_TRUE(text == now.at(name)) << what << ": " << name << " changed (" << text.size()
                                        << " bytes before, " << now.at(name).size() << " now)";
    }
    for (const auto& [name, text] : now) {
      EXPECT_EQ(std::string::npos, name.find(kStagedFileEnding)) << what << ": " << name;
    }
  }
};

// kill -9 half-way through a long run: the earlier report, plot, curve and results files stay
// whole (the run wrote under staged names); the next run finishes over the staged leftovers.
TEST_F(RunReplace, ARunKilledHalfWayLeavesTheEarlierFilesWhole) {
  WriteLongInput("long.inp", 100);
  ASSERT_EQ(0, Quorv("run long.inp --json --quiet").exitCode);
  const std::map<std::string, std::string> earlier = EarlierSet("long");
  ASSERT_TRUE(earlier.count("long.rpt") && earlier.count("long.plt") &&
              earlier.count("long.json") && earlier.count("long.mc-1-1.txt"));

  // The earlier run's log shows the progress the new run is awaited to reach.
  fs::remove(dir_ / "long.msg");
  const pid_t child = Start({"run", "long.inp", "--json", "--quiet"});
  ASSERT_TRUE(WaitFor(child, "long.msg", "Completed Analysis for Load Case 5\n"))
      << "the run ended before it could be killed";
  ASSERT_EQ(0, kill(child, SIGKILL));
  int status = 0;
  ASSERT_EQ(child, waitpid(child, &status, 0));
  ASSERT_TRUE(WIFSIGNALED(status));
  const std::map<std::string, std::string> now = Files();
  for (const auto& [name, text] : earlier) {
    EXPECT_TRUE(text == now.at(name)) << name << " changed (" << text.size() << " bytes before, "
                                      << now.at(name).size() << " now)";
  }
  // The killed run's report was under way beside the earlier one.
  EXPECT_EQ(1u, now.count(StagedFileName("long.rpt")));

  ASSERT_EQ(0, Quorv("run long.inp --json --quiet").exitCode);
  const std::map<std::string, std::string> after = Files();
  for (const auto& [name, text] : after) {
    EXPECT_EQ(std::string::npos, name.find(kStagedFileEnding)) << name;
  }
  EXPECT_EQ(100u, Count(after.at("long.rpt"), "Output Summary for Load Case No."));
}

// Under a file-size limit the program is not killed by the signal: the run ends with Runtime
// Error No. 49 and exit status 3, and the earlier files (and a curve file only the earlier run
// wrote) are as they were.
TEST_F(RunReplace, AFileSizeLimitEndsWithError49AndKeepsTheEarlierFiles) {
  CopyExample("drilled_shaft_usc.inp", "shaft.inp");
  ASSERT_EQ(0, Quorv("run shaft.inp --json --quiet").exitCode);
  Write("shaft.mc-1-9.txt", "a curve of an earlier run\n");
  const std::map<std::string, std::string> earlier = EarlierSet("shaft");
  constexpr rlim_t kLimit = 20000;  // the report and plot are larger, the message file smaller
  ASSERT_GT(earlier.at("shaft.rpt").size(), kLimit);
  const pid_t child = Start({"run", "shaft.inp", "--json"}, kLimit);
  int status = 0;
  ASSERT_EQ(child, waitpid(child, &status, 0));
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_EQ(3, WEXITSTATUS(status));
  ExpectKept(earlier, "size limit");
  const std::string messages = FileText(dir_ / "shaft.msg");
  EXPECT_NE(std::string::npos, messages.find("**** Runtime Error No. 49 ****")) << messages;
  EXPECT_NE(std::string::npos, messages.find("earlier run, if any, were left as they were."));
  EXPECT_NE(std::string::npos, FileText(dir_ / "out.txt").find("Result 249: Runtime Error No. 49"));
}

// A read-only plot file: the run is refused before it writes anything, and no file is replaced.
TEST_F(RunReplace, AReadOnlyPlotFileIsRefusedAndNothingIsReplaced) {
  CopyExample("drilled_shaft_usc.inp", "shaft.inp");
  ASSERT_EQ(0, Quorv("run shaft.inp --quiet").exitCode);
  fs::permissions(dir_ / "shaft.plt", fs::perms::owner_read | fs::perms::group_read);
  std::map<std::string, std::string> earlier = EarlierSet("shaft");
  earlier["shaft.msg"] = FileText(dir_ / "shaft.msg");
  const CliRun run = Quorv("run shaft.inp");
  EXPECT_EQ(3, run.exitCode);
  EXPECT_NE(std::string::npos,
            run.err.find("Problem:  The output file shaft.plt cannot be created: it is "
                         "read-only."))
      << run.err;
  ExpectKept(earlier, "read-only plot");
  EXPECT_EQ(std::string::npos, run.out.find("report:")) << run.out;
}

// Two runs of one input into one folder at once, the second with decimal commas: the second is
// refused with a message and exit status 3, the first ends normally with one consistent set.
TEST_F(RunReplace, ASecondRunOnTheSameNamesIsRefusedWhileTheFirstRuns) {
  WriteLongInput("long.inp", 60);
  const pid_t first = Start({"run", "long.inp", "--quiet"});
  ASSERT_TRUE(WaitFor(first, "long.msg", "Completed Analysis for Load Case 2\n"));
  const CliRun second = Quorv("run long.inp --decimal-comma");
  int status = 0;
  ASSERT_EQ(first, waitpid(first, &status, 0));
  EXPECT_EQ(3, second.exitCode);
  EXPECT_NE(std::string::npos,
            second.err.find("**** Runtime Error No. 50 ****\n\nProblem:  Another run is writing "
                            "the output files long.rpt and\n"))
      << second.err;
  EXPECT_NE(std::string::npos, second.out.find("Result 250: Runtime Error No. 50")) << second.out;
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(0, WEXITSTATUS(status));
  const std::string report = FileText(dir_ / "long.rpt");
  const std::string messages = FileText(dir_ / "long.msg");
  EXPECT_EQ(60u, Count(report, "Output Summary for Load Case No."));
  EXPECT_EQ(1u, Count(messages, "Completed Analysis of All Pile Loading Cases"));
  EXPECT_EQ(1u, Count(messages, "The analysis ended normally."));
  EXPECT_EQ(std::string::npos, messages.find("Runtime Error")) << "the log is the first run's";
  for (const auto& [name, text] : Files()) {
    EXPECT_EQ(std::string::npos, name.find(kStagedFileEnding)) << name;
    EXPECT_EQ(std::string::npos, name.find(kLockFileEnding)) << name << ": the lock is let go";
  }
}

// Curve files of the command line's rule that the run did not write are an earlier run's: they
// are removed, and every other file stays.
TEST_F(RunReplace, CurveFilesOfAnEarlierRunDoNotLinger) {
  CopyExample("drilled_shaft_usc.inp", "s.inp");
  const char* stale[] = {"s.mc-1-2.txt", "s.mc-12-30.txt", "s.mc-2-1.txt.partial"};
  const char* kept[] = {"s.mc-1-x.txt",  "s.mc-1-2.txt.bak", "other.mc-1-2.txt", "s.mc-1-2.dat",
                        "sx.mc-1-2.txt", "s.mc--2.txt",      "s.mc-1-.txt"};
  for (const char* name : stale) Write(name, "old");
  for (const char* name : kept) Write(name, "keep");
  ASSERT_EQ(0, Quorv("run s.inp --quiet").exitCode);
  EXPECT_TRUE(fs::exists(dir_ / "s.mc-1-1.txt"));
  for (const char* name : stale) EXPECT_FALSE(fs::exists(dir_ / name)) << name;
  for (const char* name : kept) EXPECT_EQ("keep", FileText(dir_ / name)) << name;
}

}  // namespace
}  // namespace quorv
