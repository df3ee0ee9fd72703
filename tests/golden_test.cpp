// Golden runs: every example input through the command-line program, each file it writes compared
// byte for byte with the copy kept in tests/golden/<example>/, apart from the lines that carry the
// clock. tools/update_golden.sh rewrites the copies after an intended change of the output.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace quorv {
namespace {

namespace fs = std::filesystem;

const fs::path kExamplesDir = fs::path(QUORV_SOURCE_DIR) / "examples";
const fs::path kGoldenDir = fs::path(QUORV_SOURCE_DIR) / "tests" / "golden";

// The report and the message file name the folder of the input, which differs from one machine
// (and one run) to the next; the stored files show this text in its place. tools/update_golden.sh
// writes the same text.
constexpr std::string_view kFolderPlaceholder = "<input-folder>/";

// The narrow report writes the folder on lines of 80 characters: a longer one would be split and
// could not be replaced as a whole.
constexpr std::size_t kLongestFolder = 80;

// Lines that hold the date and time of the run or its run times: compared only by their pattern.
// tools/update_golden.sh stores them with fixed values and uses the same expressions; keep the two
// in step.
const std::regex& ClockLinePattern() {
  static const std::regex pattern(
      "^ +Date:  [A-Za-z]+ +[0-9]+, +[0-9]+ +Time:  [ 0-9][0-9]:[0-9][0-9]:[0-9][0-9]$"
      "|^Runtime in moment-curvature computations = .* seconds$"
      "|^Total runtime for analysis +=.* seconds$");
  return pattern;
}

bool IsClockLine(const std::string& line) {
  // Most lines hold neither word; the expression runs only on the few that do.
  if (line.find("Date:") == std::string::npos && line.find("untime") == std::string::npos) {
    return false;
  }
  return std::regex_match(line, ClockLinePattern());
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The lines of a file without their line feeds; `endsWithLineFeed` tells whether the last one
// had one.
struct Lines {
  std::vector<std::string> lines;
  bool endsWithLineFeed = false;
};

Lines SplitLines(const std::string& text) {
  Lines out;
  std::size_t start = 0;
  for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
    out.lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  out.endsWithLineFeed = start == text.size() && !text.empty();
  if (start < text.size()) out.lines.push_back(text.substr(start));
  return out;
}

void ReplaceAll(std::string* text, std::string_view from, std::string_view to) {
  if (from.empty()) return;
  for (std::size_t at = text->find(from); at != std::string::npos;
       at = text->find(from, at + to.size())) {
    text->replace(at, from.size(), to);
  }
}

// "" when the two files agree apart from clock lines, else where they first differ.
std::string FirstDifference(const std::string& stored, const std::string& produced) {
  const Lines a = SplitLines(stored);
  const Lines b = SplitLines(produced);
  const std::size_t common = std::min(a.lines.size(), b.lines.size());
  for (std::size_t i = 0; i < common; ++i) {
    const std::string& x = a.lines[i];
    const std::string& y = b.lines[i];
    if (x == y || (IsClockLine(x) && IsClockLine(y))) continue;
    return "first difference at line " + std::to_string(i + 1) + "\n  stored:   \"" + x +
           "\"\n  produced: \"" + y + "\"";
  }
  if (a.lines.size() != b.lines.size()) {
    const bool producedLonger = b.lines.size() > a.lines.size();
    return std::string(producedLonger ? "the stored" : "the produced") + " file ends after line " +
           std::to_string(common) + "; the other goes on with \"" +
           (producedLonger ? b : a).lines[common] + "\"";
  }
  if (a.endsWithLineFeed != b.endsWithLineFeed) {
    return std::string("only the ") + (a.endsWithLineFeed ? "stored" : "produced") +
           " file ends with a line feed";
  }
  return "";
}

std::set<std::string> FileNamesIn(const fs::path& dir) {
  std::set<std::string> names;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir, error)) {
    if (entry.is_regular_file()) names.insert(entry.path().filename().string());
  }
  return names;
}

std::string Joined(const std::set<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text.empty() ? "(none)" : text;
}

// The example stems, sorted: the inputs examples/*.inp.
std::vector<std::string> ExampleNames() {
  std::vector<std::string> names;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(kExamplesDir, error)) {
    if (entry.is_regular_file() && entry.path().extension() == ".inp") {
      names.push_back(entry.path().stem().string());
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A fresh folder for one run, removed at the end unless the run failed (then it is kept, and
// named, for a look at what was produced).
class RunFolder {
 public:
  RunFolder() {
    std::string pattern = (fs::temp_directory_path() / "quorv-golden-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~RunFolder() {
    std::error_code error;
    if (!path_.empty() && !keep_) fs::remove_all(path_, error);
  }
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;

  const fs::path& path() const { return path_; }
  void Keep() { keep_ = true; }

 private:
  fs::path path_;
  bool keep_ = false;
};

class GoldenRun : public ::testing::TestWithParam<std::string> {};

// The example runs to a normal end, writes exactly the files stored for it, and each of them
// matches its stored copy.
TEST_P(GoldenRun, OutputFilesMatchTheStoredCopies) {
  const std::string& name = GetParam();
  const fs::path golden = kGoldenDir / name;
  ASSERT_TRUE(fs::is_directory(golden))
      << "no stored files for examples/" << name << ".inp; run tools/update_golden.sh";

  RunFolder folder;
  ASSERT_FALSE(folder.path().empty()) << "cannot create a temporary folder";
  // The input is analysed from the run folder, as the engine names the input's folder in the
  // report: that text is replaced by the placeholder below.
  const fs::path input = folder.path() / (name + ".inp");
  const fs::path out = folder.path() / "out";
  fs::copy_file(kExamplesDir / (name + ".inp"), input);
  fs::create_directory(out);
  const std::string inputFolder =
      fs::absolute(input).lexically_normal().parent_path().string() + "/";
  ASSERT_LT(inputFolder.size(), kLongestFolder)
      << "the temporary folder " << inputFolder << " is too long; set TMPDIR to a shorter one";

  const fs::path console = folder.path() / "console.txt";
  const std::string command = std::string("\"") + QUORV_CLI_PATH + "\" run \"" + input.string() +
                              "\" --out-dir \"" + out.string() + "\" > \"" + console.string() +
                              "\" 2>&1";
  const int status = std::system(command.c_str());
  const bool normalEnd = status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  EXPECT_TRUE(normalEnd) << "quorv run did not end normally:\n" << ReadFile(console);

  const std::set<std::string> stored = FileNamesIn(golden);
  const std::set<std::string> produced = FileNamesIn(out);
  std::set<std::string> missing, extra;
  std::set_difference(stored.begin(), stored.end(), produced.begin(), produced.end(),
                      std::inserter(missing, missing.end()));
  std::set_difference(produced.begin(), produced.end(), stored.begin(), stored.end(),
                      std::inserter(extra, extra.end()));
  EXPECT_TRUE(missing.empty()) << "stored but not produced: " << Joined(missing);
  EXPECT_TRUE(extra.empty()) << "produced but not stored: " << Joined(extra);

  for (const std::string& file : stored) {
    if (!produced.contains(file)) continue;
    std::string text = ReadFile(out / file);
    ReplaceAll(&text, inputFolder, kFolderPlaceholder);
    const std::string difference = FirstDifference(ReadFile(golden / file), text);
    EXPECT_TRUE(difference.empty()) << file << ": " << difference;
  }
  if (HasFailure()) {
    folder.Keep();
    std::cerr << "The files of this run are kept in " << folder.path().string() << "\n";
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, GoldenRun, ::testing::ValuesIn(ExampleNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string id = info.param;
                           for (char& c : id) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return id;
                         });

// A stored folder whose example is gone (or was renamed) would never be compared again.
TEST(GoldenFolders, EachBelongsToAnExample) {
  const std::vector<std::string> examples = ExampleNames();
  ASSERT_FALSE(examples.empty()) << "no examples in " << kExamplesDir.string();
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(kGoldenDir, error)) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(entry.is_directory() && std::binary_search(examples.begin(), examples.end(), name))
        << "tests/golden/" << name << " has no example examples/" << name << ".inp";
  }
  EXPECT_FALSE(error) << "cannot list " << kGoldenDir.string();
}

// The comparer itself: only clock lines are forgiven, and a line that differs is found.
TEST(GoldenComparer, ForgivesOnlyClockLinesAndNamesTheFirstDifference) {
  const std::string stored =
      "Quorv\n"
      "               Date:  December 13, 2026           Time:  21:12:21\n"
      "Runtime in moment-curvature computations = 0.015 seconds\n"
      "Total runtime for analysis               = 0.016 seconds\n";
  const std::string later =
      "Quorv\n"
      "               Date:  March 1, 2027               Time:   9:05:07\n"
      "Runtime in moment-curvature computations = 12.500 seconds\n"
      "Total runtime for analysis               = 13.001 seconds\n";
  EXPECT_EQ("", FirstDifference(stored, later));
  EXPECT_EQ("first difference at line 1\n  stored:   \"Quorv\"\n  produced: \"Quorx\"",
            FirstDifference(stored, "Quorx" + later.substr(5)));
  // A clock-like line that is not one: the date line with a value appended.
  EXPECT_NE("", FirstDifference(stored, "Quorv\n" + std::string(15, ' ') +
                                            "Date:  March 1, 2027           Time:  09:05:07 x\n" +
                                            later.substr(later.find("Runtime"))));
  EXPECT_EQ("the stored file ends after line 4; the other goes on with \"\"",
            FirstDifference(stored, later + "\n"));
  EXPECT_EQ(
      "the produced file ends after line 3; the other goes on with \"Total runtime for "
      "analysis               = 0.016 seconds\"",
      FirstDifference(stored, later.substr(0, later.find("Total"))));
  EXPECT_EQ("only the stored file ends with a line feed",
            FirstDifference(stored, later.substr(0, later.size() - 1)));
}

}  // namespace
}  // namespace quorv
