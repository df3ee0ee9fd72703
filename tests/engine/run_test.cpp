// The run as the front end sees it: the handshake, the exchange file, the run files, the result
// and the closing lines; warnings and their result; identical repeated runs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/engine.h"
#include "engine/messages.h"
#include "support/memory_platform.h"

namespace quorv {
namespace {

using testing::MemoryPlatform;
using testing::RunInputText;

// The smallest input here that reads through and ends normally: the signature, a title block, an
// options block and END, with no sections, soil or loads.
constexpr const char* kOptionsOnly =
    "QUORVP9\n"
    "TITLE\nA title\n\n\n\n\n"
    "OPTIONS\nUnits USCS\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
    "MaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-5\nPrintSummaryOnly YES\n"
    "END OPTIONS\nEND\n";

// The exchange stage reads NAMES.DAT line by line as input, report, plot and message file names.
// The name list is written empty because a missing list changes the result, as the test at 326
// shows.
void WriteExchange(MemoryPlatform& platform, const std::string& names) {
  platform.files["NAMES.DAT"] = names;
  platform.files["M_vs_EI_report_names.txt"] = "";
}

TEST(Qgo, WrongKeyReturns99AndTouchesNoFile) {
  MemoryPlatform platform;
  WriteExchange(platform, "case.inp\ncase.rpt\ncase.plt\ncase.msg\n");
  platform.files["case.inp"] = kOptionsOnly;
  const auto before = platform.files;
  // The key is one off the expected one. The whole file map is compared before and after, so the
  // run neither creates nor rewrites any file, and it prints nothing.
  EXPECT_EQ(99, RunQgo(platform, kExpectedCallerKey + 1, 0));
  EXPECT_EQ(before, platform.files);
  EXPECT_EQ("", platform.standardError);
}

TEST(Qgo, ResultsOfTheExchangeStage) {
  {
    MemoryPlatform platform;  // no NAMES.DAT
    // Runtime errors come back as 200 plus their number: with no NAMES.DAT, runtime error 2 gives
    // 202.
    EXPECT_EQ(202, RunQgo(platform, kExpectedCallerKey, 0));
    EXPECT_NE(std::string::npos, platform.standardError.find("**** Runtime Error No. 2 ****"));
    EXPECT_NE(std::string::npos,
              platform.standardError.find("Contents of file NAMES.DAT is corrupted."));
  }
  {
    MemoryPlatform platform;  // three lines: the runtime message file has no name
    WriteExchange(platform, "case.inp\ncase.rpt\ncase.plt\n");
    // Three lines leave the message file unnamed: runtime error 17, so 217.
    EXPECT_EQ(217, RunQgo(platform, kExpectedCallerKey, 0));
    EXPECT_NE(std::string::npos,
              platform.standardError.find("**** Runtime Error No. 17 ****\n\nRun message filename "
                                          "information is corrupted. No analysis performed."));
  }
  {
    MemoryPlatform platform;  // a second line that cannot be a file name
    // The explicit length keeps the null byte inside the second name; a plain C-string constructor
    // would stop at it and shorten the text.
    WriteExchange(platform, std::string("case.inp\ncase\0.rpt\ncase.plt\ncase.msg\n", 36));
    EXPECT_EQ(204, RunQgo(platform, kExpectedCallerKey, 0));
    EXPECT_NE(std::string::npos,
              platform.standardError.find("The name of the output report file is corrupted."));
  }
  {
    MemoryPlatform platform;  // the input data file does not exist
    WriteExchange(platform, "case.inp\ncase.rpt\ncase.plt\ncase.msg\n");
    // The names pass, but case.inp is absent from the platform: runtime error 18, so 218.
    EXPECT_EQ(218, RunQgo(platform, kExpectedCallerKey, 0));
  }
}

TEST(Qgo, EmptyInputFileEndsOnInputError25) {
  MemoryPlatform platform;
  WriteExchange(platform, "case.inp\ncase.rpt\ncase.plt\ncase.msg\nuser\ncompany\n");
  platform.files["case.inp"] = "";
  // Input errors come back as 100 plus their number: error 25 gives 125. The report and message
  // file are still written, with the premature-end banner and the total runtime line.
  EXPECT_EQ(125, RunQgo(platform, kExpectedCallerKey, 0));
  const std::string& report = platform.files["case.rpt"];
  EXPECT_NE(std::string::npos,
            report.find("\n\nQuorv ended prematurely due to input error number INP00025\n\n"
                        "**** Input Data Error No. 25 ****\n\n"
                        "Length of input file is 0 bytes. No analysis can be performed.\n"));
  EXPECT_NE(std::string::npos, report.find("The analysis ended due to input error No. 25."));
  const std::string& messages = platform.files["case.msg"];
  EXPECT_NE(std::string::npos,
            messages.find("Size of the input data file is 0 bytes. No analysis could be "
                          "performed."));
  EXPECT_NE(std::string::npos, messages.find("Total runtime for analysis               = "));
}

TEST(Qgo, ReportNameListIsReadAndItsCapacityEnforced) {
  MemoryPlatform platform;
  WriteExchange(platform, "case.inp\ncase.rpt\ncase.plt\ncase.msg\n");
  platform.files["case.inp"] = kOptionsOnly;
  std::string names;
  // Thirty-seven report names exceed the list's capacity and give 219. Once the list is erased,
  // the result falls back to 218, the same result as the missing input at 304.
  for (int i = 1; i <= 37; ++i) names += "mc" + std::to_string(i) + ".txt\n";
  platform.files["M_vs_EI_report_names.txt"] = names;
  EXPECT_EQ(219, RunQgo(platform, kExpectedCallerKey, 0));
  platform.files.erase("M_vs_EI_report_names.txt");
  EXPECT_EQ(218, RunQgo(platform, kExpectedCallerKey, 0));
}

TEST(Run, OptionsOnlyInputEndsNormally) {
  const testing::RunFiles files = RunInputText(kOptionsOnly);
  EXPECT_EQ(0, files.result);
  EXPECT_EQ(0u, files.report.find(std::string(80, '=')));  // the reading output was rewound
  EXPECT_NE(std::string::npos, files.report.find("The analysis ended normally. \n"));
  EXPECT_NE(std::string::npos, files.messages.find("Reading of input data completed\n\n"));
  // The first plot line holds three five-wide integers, 0, 1 and 0, then 89 spaces. The label
  // therefore starts at column 105, as 15 + 89 = 104.
  EXPECT_EQ("    0    1    0" + std::string(89, ' ') +
                "Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F\n",
            files.plot.substr(0, files.plot.find('\n') + 1));
}

TEST(Run, NarrowReportNamesTheFilesOnWrappedLines) {
  std::string input = kOptionsOnly;
  // A replace of length 0 inserts the option just before END OPTIONS, so it stays inside the
  // block.
  input.replace(input.find("END OPTIONS"), 0, "PrintNarrowReport YES\n");
  const testing::RunFiles files = RunInputText(input);
  EXPECT_NE(std::string::npos,
            files.report.find("Path to file locations on this computer:\n/work/case/\n\n"
                              "Name of the input data file:      \ncase.inp\n\n"));
  EXPECT_NE(std::string::npos, files.report.find(" - Print using narrow report formats\n"));
  EXPECT_NE(std::string::npos,
            files.messages.find("Path to file locations on this computer:       \n/work/case/\n"));
}

TEST(Run, WrongSignatureIsAnInputError) {
  const testing::RunFiles files = RunInputText("QUORVP8\nEND\n");
  EXPECT_EQ(100 + kErrWrongSignature, files.result);
  EXPECT_NE(std::string::npos, files.report.find("does not begin with the signature QUORVP9"));
}

TEST(Run, InputEndingBeforeEndNamesTheLine) {
  const testing::RunFiles files = RunInputText("QUORVP9\nTITLE\none\ntwo\n");
  // 190 is input error 90, the input ending inside a block; the message names the block and the
  // last line read.
  EXPECT_EQ(190, files.result);
  EXPECT_NE(std::string::npos,
            files.report.find("The input data file ends inside the TITLE block after line 4."));
}

TEST(Run, DecimalCommaInReportAndMessagesOnly) {
  const testing::RunFiles files = RunInputText(kOptionsOnly, kDecimalCommaFlag);
  // With the flag, report numbers use the comma; the convergence tolerance 1.0E-5 prints as
  // 0,1000E-04.
  EXPECT_NE(std::string::npos, files.report.find("0,1000E-04 in"));
  EXPECT_NE(std::string::npos, files.report.find("decimal commas to denote decimal symbols."));
  // The run times always use the point.
  EXPECT_NE(std::string::npos,
            files.messages.find("Runtime in moment-curvature computations = 0."));
}

// The date, time and run-time lines are the only ones that may differ between two runs.
std::string WithoutClockLines(const std::string& text) {
  // Built once for all calls. Since . does not match a newline, each match runs only to the end of
  // its line, and the whole line is replaced.
  static const std::regex clock("(Date:  .*|Runtime in .*|Total runtime .*)");
  return std::regex_replace(text, clock, "<clock>");
}

std::string ExampleText(const char* name) {
  // Binary mode reads the bytes unchanged. A missing example yields an empty string, which the
  // assertion at 399 catches.
  std::ifstream in(std::string(QUORV_SOURCE_DIR) + "/examples/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(Run, TwoRunsInOneProcessGiveIdenticalFiles) {
  for (const std::string& input : {std::string(kOptionsOnly), ExampleText("drilled_shaft_usc.inp"),
                                   ExampleText("steel_pipe_si.inp")}) {
    ASSERT_FALSE(input.empty());
    MemoryPlatform first, second;
    // The second platform gets another date and a large clock value. After the clock lines are
    // masked, its files must equal the first's, so nothing else in the output depends on the time.
    second.now = {2027, 3, 1, 23, 59, 59};
    second.clock = 5.0e6;
    for (MemoryPlatform* p : {&first, &second}) p->files["case.inp"] = input;
    RunRequest request;
    // Six names in the order of NAMES.DAT: input, report, plot and messages, then two empty
    // entries.
    request.files = {"case.inp", "case.rpt", "case.plt", "case.msg", "", ""};
    EXPECT_EQ(RunAnalysis(first, request), RunAnalysis(second, request));
    for (const char* name : {"case.rpt", "case.plt", "case.msg"}) {
      EXPECT_EQ(WithoutClockLines(first.files[name]), WithoutClockLines(second.files[name]))
          << name;
    }
  }
}

// The values a caller shows after a run: the head response of each case in the run's units.
TEST(Run, ResultsCarryTheHeadResponseInTheUnitsOfTheRun) {
  MemoryPlatform platform;
  platform.files["case.inp"] = ExampleText("steel_pipe_si.inp");
  RunRequest request;
  request.files = {"case.inp", "case.rpt", "case.plt", "case.msg", "", ""};
  RunResults results;
  // The results are filled in beside the returned value, and their own result field must equal
  // that value.
  const int32_t result = RunAnalysis(platform, request, &results);
  EXPECT_EQ(result, results.result);
  EXPECT_TRUE(results.runFilesOpened);
  EXPECT_EQ("m", results.lengthUnit);
  EXPECT_EQ("kN", results.forceUnit);
  EXPECT_EQ("kN-m", results.momentUnit);
  ASSERT_FALSE(results.cases.empty());
  double largest = 0.0;
  for (const CaseHeadResult& c : results.cases) {
    EXPECT_TRUE(c.solved) << c.loadCase;
    EXPECT_GT(c.iterations, 0) << c.loadCase;
    // largest keeps the sign of the case with the largest magnitude, so a run maximum of -0.01 m
    // is matched as negative.
    if (std::fabs(c.deflection) > std::fabs(largest)) largest = c.deflection;
  }
  // The report's run maximum (F15.10, left-adjusted) is the largest of the case values.
  std::string text = FormatF(largest, 15, 10);
  // FormatF pads on the left to width 15; stripping the leading spaces gives the left-adjusted
  // text the report prints.
  text.erase(0, text.find_first_not_of(' '));
  EXPECT_NE(std::string::npos,
            platform.files["case.rpt"].find("Maximum pile-head deflection = " + text + " meters"));
}

// Every special analysis the input asks for is computed and writes its plot lines; none is
// passed over with a "not computed" warning.
TEST(Run, RequestedAnalysesAreAllComputed) {
  const testing::RunFiles files = RunInputText(ExampleText("analysis_controls_usc.inp"));
  // This phrase would open the warning for an analysis that was not computed, so it must appear in
  // neither file.
  EXPECT_EQ(std::string::npos, files.report.find("The input asks for ")) << files.report;
  EXPECT_EQ(std::string::npos, files.messages.find("The input asks for "));
  for (const char* label :
       {"Line 14: Number of stiffness matrix K-values",
        "Line 11a: Num. points on Ytop vs. pile length curve for load case 2",
        "Line 16: # free-head pushover steps computed", "Line 17a: Num. Buckling points"}) {
    EXPECT_NE(std::string::npos, files.plot.find(label)) << label;
  }
}

TEST(Warnings, ResultAndSummary) {
  MemoryPlatform platform;
  {
    RunContext run(platform);
    RecordWarning(run, -318);
    // A single warning kind is the result as it stands. A second kind, -355 here, turns the result
    // into the general -300.
    EXPECT_EQ(-318, WarningResult(run));
    RecordWarning(run, -355);
    EXPECT_EQ(-300, WarningResult(run));
  }
  {
    RunContext run(platform);
    // Twelve thousand records of one kind still give -318. The tally stops at kMaxWarningTally
    // instead of counting every record.
    for (int i = 0; i < 12000; ++i) RecordWarning(run, -318);
    std::string report;
    EXPECT_EQ(-318, WriteWarningSummary(run));
    EXPECT_EQ(kMaxWarningTally, run.status.warnings.tally(318));
  }
  {
    // A warning of load case 1, none in load case 2: the tallies of case 1 are gone.
    RunContext run(platform);
    RecordWarning(run, -318);
    // Clearing the tallies leaves warningRaised set, yet the summary returns 0 because no kind has
    // a count left.
    ClearWarningTallies(run);
    EXPECT_TRUE(run.status.warnings.warningRaised);
    EXPECT_EQ(0, WriteWarningSummary(run));
  }
}

// The real entry point: the CLI loads libquorv.so and calls QGO in a folder with NAMES.DAT.
TEST(ExportedEntry, QgoThroughTheSharedLibrary) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / "quorv_qgo_test";
  // Removing the folder first keeps files of an earlier test run out of this one.
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "case.inp") << kOptionsOnly;
  std::ofstream(dir / "NAMES.DAT") << "case.inp\ncase.rpt\ncase.plt\ncase.msg\nuser\ncompany\n";
  std::ofstream(dir / "M_vs_EI_report_names.txt") << "";
  // QUORV_LIBRARY in the command's environment points the CLI at the built library. Its standard
  // output goes to out.txt, and std::system returns 0 only when the command exits with 0.
  const std::string command = std::string("QUORV_LIBRARY=") + QUORV_LIBRARY_PATH + " " +
                              QUORV_CLI_PATH + " qgo " + dir.string() + " > " +
                              (dir / "out.txt").string();
  EXPECT_EQ(0, std::system(command.c_str()));
  std::ifstream report(dir / "case.rpt");
  std::stringstream text;
  text << report.rdbuf();
  EXPECT_NE(std::string::npos, text.str().find("The analysis ended normally."));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace quorv
