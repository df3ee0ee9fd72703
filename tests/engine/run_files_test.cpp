// The run's files are never lost: an output file that is the input or another output file is
// refused before anything is written (Runtime Error No. 21), and a file that cannot be written
// completely ends the run with Runtime Error No. 49, in memory and on disk under a size limit.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/engine.h"
#include "support/memory_platform.h"
#include "support/test_folder.h"

namespace quorv {
namespace {

namespace fs = std::filesystem;
using testing::MemoryPlatform;

std::string ExampleText(const char* name) {
  std::ifstream in(std::string(QUORV_SOURCE_DIR) + "/examples/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

using testing::FileText;

using testing::Count;

constexpr const char* kEnd21 = "The analysis ended due to runtime error No. 21.";
constexpr const char* kEnd49 = "The analysis ended due to runtime error No. 49.";

// ---- An output file that is the input or another output file --------------------------------

struct SharedNameCase {
  const char* what;
  RunFileNames files;
  const char* problem;  // the problem line of the error block
};

TEST(RunFiles, OutputNamedLikeTheInputOrAnotherOutputIsRefusedBeforeAnyFileIsWritten) {
  const SharedNameCase kCases[] = {
      {"report is the input",
       {"case.inp", "case.inp", "case.plt", "case.msg", "", ""},
       "Problem:  The output report file case.inp is the same file as the input data file "
       "case.inp."},
      {"plot is the input",
       {"case.inp", "case.rpt", "case.inp", "case.msg", "", ""},
       "Problem:  The plot output file case.inp is the same file as the input data file "
       "case.inp."},
      {"messages are the input, spelled another way",
       {"case.inp", "case.rpt", "case.plt", "./case.inp", "", ""},
       "Problem:  The runtime message file ./case.inp is the same file as the input data file "
       "case.inp."},
      {"plot is the report",
       {"case.inp", "out/case.rpt", "out/../out/case.rpt", "case.msg", "", ""},
       "Problem:  The plot output file out/../out/case.rpt is the same file as the output report "
       "file out/case.rpt."},
      {"messages are the plot, one name absolute",
       {"case.inp", "case.rpt", "case.plt", "/work/case/case.plt", "", ""},
       "Problem:  The runtime message file /work/case/case.plt is the same file as the plot "
       "output file case.plt."},
  };
  const std::string input = ExampleText("drilled_shaft_usc.inp");
  for (const SharedNameCase& c : kCases) {
    MemoryPlatform platform;
    platform.files["case.inp"] = input;
    RunRequest request;
    request.files = c.files;
    EXPECT_EQ(221, RunAnalysis(platform, request)) << c.what;
    // Nothing was created or written over: the input is the only file.
    ASSERT_EQ(1u, platform.files.size()) << c.what;
    EXPECT_EQ(input, platform.files["case.inp"]) << c.what;
    // The block goes to standard error, as the errors found before the run files are open.
    const std::string& err = platform.standardError;
    EXPECT_NE(std::string::npos,
              err.find("**** Runtime Error No. 21 ****\n\n" + std::string(c.problem) + "\n"))
        << c.what << "\n"
        << err;
    EXPECT_EQ(1u, Count(err, kEnd21)) << c.what << ": the closing line once\n" << err;
  }
}

// The front end's call: the run files of NAMES.DAT, and the curve files of its list, which are
// checked as soon as the list is read.
TEST(RunFiles, QgoRefusesRunAndCurveFilesThatAreTheInput) {
  const std::string input = ExampleText("drilled_shaft_usc.inp");
  {
    MemoryPlatform platform;
    platform.files["NAMES.DAT"] = "shaft.rpt\nshaft.rpt\nshaft.plt\nshaft.msg\n";
    platform.files["M_vs_EI_report_names.txt"] = "";
    platform.files["shaft.rpt"] = input;
    EXPECT_EQ(221, RunQgo(platform, kExpectedCallerKey, 0));
    EXPECT_EQ(input, platform.files["shaft.rpt"]);
    EXPECT_EQ(0u, platform.files.count("shaft.plt"));
  }
  struct ListCase {
    const char* list;
    const char* problem;
  };
  const ListCase kLists[] = {
      {"case.inp\n",
       "Problem:  The moment-curvature file case.inp is the same file as the input data file "
       "case.inp."},
      {"\nmc.txt\ncase.rpt\n",
       "Problem:  The moment-curvature file case.rpt is the same file as the output report file "
       "case.rpt."},
  };
  for (const ListCase& c : kLists) {
    MemoryPlatform platform;
    platform.files["NAMES.DAT"] = "case.inp\ncase.rpt\ncase.plt\ncase.msg\n";
    platform.files["M_vs_EI_report_names.txt"] = c.list;
    platform.files["case.inp"] = input;
    EXPECT_EQ(221, RunQgo(platform, kExpectedCallerKey, 0)) << c.list;
    EXPECT_EQ(input, platform.files["case.inp"]) << c.list;
    EXPECT_EQ(0u, platform.files.count("mc.txt")) << "no curve file is written";
    const std::string& messages = platform.files["case.msg"];
    EXPECT_NE(std::string::npos, messages.find(c.problem)) << messages;
    EXPECT_NE(std::string::npos, messages.find(kEnd21));
    EXPECT_NE(std::string::npos, platform.files["case.rpt"].find(kEnd21));
  }
}

// A caller that names the curve files by a rule (the command line): a curve file that would land
// on the input or a run file is not created, and the run ends on the same error.
TEST(RunFiles, CurveFileNamedLikeARunFileIsNotCreated) {
  const std::string input = ExampleText("drilled_shaft_usc.inp");
  for (const std::string target : {"case.inp", "case.msg"}) {
    MemoryPlatform platform;
    platform.files["case.inp"] = input;
    RunRequest request;
    request.files = {"case.inp", "case.rpt", "case.plt", "case.msg", "", ""};
    request.curveFileName = [target](int, int) { return target; };
    EXPECT_EQ(221, RunAnalysis(platform, request)) << target;
    EXPECT_EQ(input, platform.files["case.inp"]);
    const std::string& messages = platform.files["case.msg"];
    EXPECT_NE(std::string::npos, messages.find("Problem:  The moment-curvature file " + target +
                                               " is the same file as the "))
        << messages;
    // The message file was not written over by the curve: it still starts with the reading.
    EXPECT_EQ(0u, messages.find("Input of data begun")) << messages.substr(0, 200);
    EXPECT_EQ(std::string::npos, messages.find("Computing lateral response")) << "no load case";
  }
}

// On disk the names are compared as files: a symbolic or hard link to the input is the input,
// and a link whose target does not exist yet leads to that target.
TEST(RunFilesOnDisk, LinksToTheInputOrToAnotherOutputAreRefused) {
  const fs::path dir = fs::temp_directory_path() / ("quorv_links_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "sub");
  const std::string input = ExampleText("options_only.inp");
  ASSERT_FALSE(input.empty());
  std::ofstream(dir / "case.inp", std::ios::binary) << input;
  fs::create_symlink(dir / "case.inp", dir / "soft.rpt");
  fs::create_hard_link(dir / "case.inp", dir / "hard.plt");
  fs::create_symlink("case.plt", dir / "dangling.rpt");  // relative, to a file not yet there
  struct LinkCase {
    const char* what;
    std::string report, plot;
  };
  const std::string d = dir.string() + "/";
  const LinkCase kCases[] = {
      {"report is a symbolic link to the input", d + "soft.rpt", d + "case.plt"},
      {"plot is a hard link to the input", d + "case.rpt", d + "hard.plt"},
      {"report reaches the input through ..", d + "sub/../case.inp", d + "case.plt"},
      {"report is a dangling link to the plot", d + "dangling.rpt", d + "case.plt"},
  };
  std::unique_ptr<Platform> os = MakeOsPlatform();
  for (const LinkCase& c : kCases) {
    RunRequest request;
    request.files = {d + "case.inp", c.report, c.plot, d + "case.msg", "", ""};
    EXPECT_EQ(221, RunAnalysis(*os, request)) << c.what;
    EXPECT_EQ(input, FileText(dir / "case.inp")) << c.what;
    EXPECT_FALSE(fs::exists(dir / "case.msg")) << c.what << ": no file was created";
    EXPECT_FALSE(fs::exists(dir / "case.plt")) << c.what;
  }
  // The same folder with names of their own runs normally.
  RunRequest request;
  request.files = {d + "case.inp", d + "case.rpt", d + "case.plt", d + "case.msg", "", ""};
  EXPECT_EQ(0, RunAnalysis(*os, request));
  EXPECT_EQ(input, FileText(dir / "case.inp"));
  fs::remove_all(dir);
}

// A folder that cannot be written: one error on standard error, its closing line once, and a
// caller told that no run file exists.
TEST(RunFiles, UncreatableRunFileGivesOneErrorAndNoFiles) {
  MemoryPlatform platform;
  platform.files["case.inp"] = ExampleText("options_only.inp");
  RunRequest request;
  request.files = {"case.inp",
                   "/no-such-folder/case.rpt",
                   "/no-such-folder/case.plt",
                   "/no-such-folder/case.msg",
                   "",
                   ""};
  RunResults results;
  EXPECT_EQ(218, RunAnalysis(platform, request, &results));
  EXPECT_EQ(218, results.result);
  EXPECT_FALSE(results.runFilesOpened);
  const std::string& err = platform.standardError;
  EXPECT_EQ(1u, Count(err, "**** Runtime Error No. 18 ****")) << err;
  EXPECT_EQ(1u, Count(err, "The analysis ended due to runtime error No. 18.")) << err;
}

// ---- A file that cannot be written completely -------------------------------------------------

// A whole run of the drilled shaft in memory, its curve file named by rule.
struct ShaftRun {
  MemoryPlatform platform;
  int32_t result = 0;
  RunResults results;
  explicit ShaftRun(const std::map<std::string, std::size_t>& limits = {}) {
    platform.files["case.inp"] = ExampleText("drilled_shaft_usc.inp");
    platform.sizeLimits = limits;
    RunRequest request;
    request.files = {"case.inp", "case.rpt", "case.plt", "case.msg", "", ""};
    request.curveFileName = [](int s, int k) {
      return "case.mc-" + std::to_string(s) + "-" + std::to_string(k) + ".txt";
    };
    result = RunAnalysis(platform, request, &results);
  }
};

// The name a run file has while the run writes it: the message file is written in place, the
// others under their staged names.
std::string WrittenAs(const std::string& name) {
  return name == "case.msg" ? name : StagedFileName(name);
}

TEST(RunFiles, AFileThatCannotBeWrittenEndsTheRunWithError49) {
  const ShaftRun full;
  ASSERT_EQ(0, full.result);
  for (const char* name : {"case.rpt", "case.plt", "case.msg", "case.mc-1-1.txt"}) {
    const std::size_t size = full.platform.files.at(name).size();
    ASSERT_GT(size, 200u) << name;
    // A limit the file just fits is no failure; one byte less, or half, is.
    EXPECT_EQ(0, ShaftRun({{WrittenAs(name), size}}).result) << name;
    for (const std::size_t limit : {size - 1, size / 2, std::size_t{100}}) {
      const ShaftRun cut({{WrittenAs(name), limit}});
      EXPECT_EQ(249, cut.result) << name << " cut at " << limit;
      const std::map<std::string, std::string>& files = cut.platform.files;
      if (std::string(name) == "case.msg") {
        EXPECT_LE(files.at(name).size(), limit);
      } else {
        // The cut file was removed, and with it the run's other files: none is put in place.
        for (const char* other : {"case.rpt", "case.plt", "case.mc-1-1.txt"}) {
          EXPECT_EQ(0u, files.count(other)) << name << " cut at " << limit << ": " << other;
          EXPECT_EQ(0u, files.count(StagedFileName(other))) << name << ": " << other;
        }
      }
      // The block goes to the message file, or to standard error when that is the file cut.
      const std::string where =
          std::string(name) == "case.msg" ? cut.platform.standardError : files.at("case.msg");
      const std::string block = "**** Runtime Error No. 49 ****\n\nProblem:  The file " +
                                std::string(name) + " could not be written completely.\n";
      EXPECT_NE(std::string::npos, where.find(block)) << name << " cut at " << limit << "\n"
                                                      << where;
      EXPECT_EQ(1u, Count(where, kEnd49)) << name << " cut at " << limit;
      EXPECT_EQ(std::string::npos, where.find("The analysis ended normally."))
          << name << " cut at " << limit;
    }
  }
}

// A run stopped by a failed write before its load cases tells its caller that it solved none of
// them and reached none.
TEST(RunFiles, CasesAfterAWriteFailureAreNotSolved) {
  const ShaftRun cut({{StagedFileName("case.mc-1-1.txt"), 100}});
  EXPECT_EQ(249, cut.result);
  ASSERT_EQ(3u, cut.results.cases.size());
  for (const CaseHeadResult& c : cut.results.cases) {
    EXPECT_FALSE(c.attempted) << c.loadCase;
    EXPECT_FALSE(c.solved) << c.loadCase;
  }
  const ShaftRun full;
  for (const CaseHeadResult& c : full.results.cases) EXPECT_TRUE(c.attempted && c.solved);
}

// ---- The earlier files are replaced only by a complete set -------------------------------------

// The files of an earlier run of case.inp, as a folder holds them before the next run.
const std::map<std::string, std::string> kEarlierFiles = {
    {"case.rpt", "earlier report\n"},
    {"case.plt", "earlier plot\n"},
    {"case.mc-1-1.txt", "earlier curve\n"},
    {"case.json", "earlier results\n"}};

struct EarlierSetRun {
  testing::MemoryPlatform platform;
  int32_t result = 0;
  RunResults results;
  // Runs `input` over the earlier files; `prepare` sets up the platform, `addResults` has the
  // caller add its results file to the set.
  template <typename Prepare>
  EarlierSetRun(const std::string& input, Prepare prepare, bool addResults = true) {
    platform.files = kEarlierFiles;
    platform.files["case.inp"] = input;
    prepare(platform);
    RunRequest request;
    request.files = {"case.inp", "case.rpt", "case.plt", "case.msg", "", ""};
    request.curveFileName = [](int s, int k) {
      return "case.mc-" + std::to_string(s) + "-" + std::to_string(k) + ".txt";
    };
    if (addResults) {
      request.beforeReplace = [](const RunContext&, int32_t result, RunFileSet& set) {
        // The report can be read under its staged name: the results are made from it.
        ASSERT_TRUE(set.ReadableName("case.rpt") != "case.rpt");
        set.Add("case.json", "result " + std::to_string(result) + "\n");
      };
    }
    result = RunAnalysis(platform, request, &results);
  }
  bool EarlierSetKept() const {
    for (const auto& [name, text] : kEarlierFiles) {
      if (platform.files.count(name) == 0 || platform.files.at(name) != text) return false;
    }
    return true;
  }
  bool NoStagedFileLeft() const {
    for (const auto& [name, text] : platform.files) {
      if (name.find(kStagedFileEnding) != std::string::npos) return false;
    }
    return true;
  }
};

// A run that cannot write one of its files completely (a full disk, a size limit), the caller's
// results file among them, leaves the earlier set as it was and says so.
TEST(RunFiles, AnIncompleteRunLeavesTheEarlierFilesAsTheyWere) {
  const std::string input = ExampleText("drilled_shaft_usc.inp");
  for (const char* cut : {"case.rpt", "case.plt", "case.mc-1-1.txt", "case.json"}) {
    const EarlierSetRun run(input, [cut](MemoryPlatform& p) {
      p.sizeLimits[StagedFileName(cut)] = 5;
    });
    EXPECT_EQ(249, run.result) << cut;
    EXPECT_TRUE(run.EarlierSetKept()) << cut;
    EXPECT_TRUE(run.NoStagedFileLeft()) << cut;
    EXPECT_FALSE(run.results.filesReplaced) << cut;
    const std::string& messages = run.platform.files.at("case.msg");
    EXPECT_NE(std::string::npos, messages.find("Problem:  The file " + std::string(cut) +
                                               " could not be written completely."))
        << cut << "\n"
        << messages;
    EXPECT_NE(std::string::npos, messages.find("earlier run, if any, were left as they were."))
        << messages;
  }
}

// A run that ends in order replaces the whole set, with an error too: its report carries the
// error where the user looks, and the earlier results no longer match the input.
TEST(RunFiles, ARunThatEndsInOrderReplacesTheWholeSet) {
  const std::string input = ExampleText("drilled_shaft_usc.inp");
  const EarlierSetRun normal(input, [](MemoryPlatform&) {});
  EXPECT_EQ(0, normal.result);
  EXPECT_TRUE(normal.results.filesReplaced);
  EXPECT_NE(std::string::npos,
            normal.platform.files.at("case.rpt").find("The analysis ended normally"));
  EXPECT_NE(kEarlierFiles.at("case.mc-1-1.txt"), normal.platform.files.at("case.mc-1-1.txt"));
  EXPECT_EQ("result 0\n", normal.platform.files.at("case.json"));
  EXPECT_TRUE(normal.NoStagedFileLeft());

  const EarlierSetRun bad("NOTQUORV\n", [](MemoryPlatform&) {});
  EXPECT_EQ(193, bad.result);
  EXPECT_NE(std::string::npos, bad.platform.files.at("case.rpt").find("Input Data Error No. 93"));
  EXPECT_EQ("result 193\n", bad.platform.files.at("case.json"));
  EXPECT_TRUE(bad.NoStagedFileLeft());
}

// A run file that exists read-only is kept: the run is refused before it writes anything.
TEST(RunFiles, AReadOnlyRunFileIsRefusedBeforeAnythingIsWritten) {
  const std::string input = ExampleText("drilled_shaft_usc.inp");
  for (const char* name : {"case.rpt", "case.plt", "case.msg"}) {
    const EarlierSetRun run(input, [name](MemoryPlatform& p) {
      p.files[name] = "kept";
      p.readOnly.insert(name);
    });
    EXPECT_EQ(218, run.result) << name;
    EXPECT_EQ("kept", run.platform.files.at(name));
    if (std::string(name) != "case.msg") {
      EXPECT_EQ(0u, run.platform.files.count("case.msg")) << name << ": no message file";
    }
    EXPECT_TRUE(run.NoStagedFileLeft()) << name;
    EXPECT_NE(std::string::npos, run.platform.standardError.find(
                                     "Problem:  The output file " + std::string(name) +
                                     " cannot be created: it is read-only."))
        << run.platform.standardError;
  }
}

// Another run holds the lock of these names: refused with Runtime Error No. 50 before any file is
// created, the other run's live message file untouched.
TEST(RunFiles, ASecondRunOnTheSameNamesIsRefused) {
  const EarlierSetRun run(ExampleText("drilled_shaft_usc.inp"), [](MemoryPlatform& p) {
    p.files["case.msg"] = "the other run's log";
    p.locksHeldElsewhere.insert(
        LockFileName({"case.inp", "case.rpt", "case.plt", "case.msg", "", ""}));
  });
  EXPECT_EQ(250, run.result);
  EXPECT_TRUE(run.EarlierSetKept());
  EXPECT_EQ("the other run's log", run.platform.files.at("case.msg"));
  EXPECT_TRUE(run.NoStagedFileLeft());
  const std::string& err = run.platform.standardError;
  EXPECT_NE(std::string::npos,
            err.find("**** Runtime Error No. 50 ****\n\nProblem:  Another run is writing the "
                     "output files case.rpt and\n"))
      << err;
  EXPECT_EQ(1u, Count(err, "The analysis ended due to runtime error No. 50.")) << err;
}

// A complete file that cannot be put in place (on Windows: open in a program that forbids it)
// ends the run with Runtime Error No. 51, naming it; no staged file is left behind.
TEST(RunFiles, AFileThatCannotBePutInPlaceIsNamed) {
  class HeldPlotPlatform : public MemoryPlatform {
   public:
    bool ReplaceFile(const std::string& from, const std::string& to) override {
      return to != "case.plt" && MemoryPlatform::ReplaceFile(from, to);
    }
  };
  HeldPlotPlatform platform;
  platform.files = kEarlierFiles;
  platform.files["case.inp"] = ExampleText("drilled_shaft_usc.inp");
  RunRequest request;
  request.files = {"case.inp", "case.rpt", "case.plt", "case.msg", "", ""};
  RunResults results;
  EXPECT_EQ(251, RunAnalysis(platform, request, &results));
  EXPECT_FALSE(results.filesReplaced);
  EXPECT_EQ(kEarlierFiles.at("case.plt"), platform.files.at("case.plt"));
  EXPECT_EQ(0u, platform.files.count(StagedFileName("case.plt")));
  const std::string& messages = platform.files.at("case.msg");
  EXPECT_NE(std::string::npos,
            messages.find("**** Runtime Error No. 51 ****\n\nProblem:  The complete file case.plt "
                          "of this run could not be put in the place of the earlier one.\n"
                          "          The report was replaced; this file and those after it were "
                          "not.\n"))
      << messages;
  EXPECT_EQ(1u, Count(messages, "The analysis ended due to runtime error No. 51.")) << messages;
}

// The real platform under a file-size limit: a child process whose files may not grow past
// 20000 bytes (the signal the limit raises is ignored, so the write itself fails).
TEST(RunFilesOnDisk, FileSizeLimitEndsTheRunWithError49) {
  const fs::path dir = fs::temp_directory_path() / ("quorv_fsize_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "case.inp", std::ios::binary) << ExampleText("drilled_shaft_usc.inp");
  const std::string d = dir.string() + "/";
  constexpr rlim_t kLimit = 20000;  // report and plot are larger, the message file smaller
  const pid_t child = fork();
  ASSERT_NE(-1, child);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{kLimit, kLimit};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(1);
    RunRequest request;
    request.files = {d + "case.inp", d + "case.rpt", d + "case.plt", d + "case.msg", "", ""};
    std::unique_ptr<Platform> os = MakeOsPlatform();
    _exit(static_cast<int>(RunAnalysis(*os, request)) & 0xff);
  }
  int status = 0;
  ASSERT_EQ(child, waitpid(child, &status, 0));
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(249, WEXITSTATUS(status));
  const std::string messages = FileText(dir / "case.msg");
  EXPECT_NE(std::string::npos, messages.find("**** Runtime Error No. 49 ****")) << messages;
  EXPECT_NE(std::string::npos, messages.find(kEnd49));
  const bool reportNamed =
      messages.find("The file " + d + "case.rpt could not") != std::string::npos;
  const bool plotNamed = messages.find("The file " + d + "case.plt could not") != std::string::npos;
  EXPECT_TRUE(reportNamed || plotNamed) << messages;
  // The run's report and plot were removed, not left cut beside the message file.
  for (const char* name : {"case.rpt", "case.plt"}) {
    EXPECT_FALSE(fs::exists(dir / name)) << name;
    EXPECT_FALSE(fs::exists(dir / StagedFileName(name))) << name;
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace quorv
