// File names as Windows has them: full paths with drive letters and backslashes, UTF-8 and
// UTF-16 names, CRLF line ends; and a whole front-end call whose NAMES.DAT and input data file
// were written on Windows (CRLF line ends, drive letters), run on a platform that resolves
// names as Windows does.
#include "engine/windows_paths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/engine.h"
#include "support/memory_platform.h"

namespace quorv {
namespace {

struct FullPathCase {
  const char* name;
  const char* current;
  const char* full;
};

TEST(WindowsFullPath, ResolvesEveryFormOfNameAgainstTheWorkingDirectory) {
  const FullPathCase kCases[] = {
      {"pile.inp", "C:\\Work\\Piles", "C:\\Work\\Piles\\pile.inp"},
      {"pile.inp", "C:\\", "C:\\pile.inp"},
      {"out/pile.rpt", "C:\\Work", "C:\\Work\\out\\pile.rpt"},
      {".\\out\\.\\pile.rpt", "C:\\Work", "C:\\Work\\out\\pile.rpt"},
      {"..\\Shared\\pile.inp", "C:\\Work\\Piles", "C:\\Work\\Shared\\pile.inp"},
      {"..\\..\\..\\pile.inp", "C:\\Work\\Piles", "C:\\pile.inp"},  // never above the drive
      {"D:\\Jobs\\Pier 7\\pier7.inp", "C:\\Work", "D:\\Jobs\\Pier 7\\pier7.inp"},
      {"d:/jobs//pier7.inp", "C:\\Work", "d:\\jobs\\pier7.inp"},
      {"D:\\Jobs\\..\\pier7.inp", "C:\\Work", "D:\\pier7.inp"},
      {"\\Jobs\\pier7.inp", "E:\\Work\\Piles", "E:\\Jobs\\pier7.inp"},
      {"c:pier7.inp", "C:\\Work", "C:\\Work\\pier7.inp"},  // the working drive, any case
      {"D:pier7.inp", "C:\\Work", "D:\\pier7.inp"},
      {"\\\\server\\share\\piles\\pier7.inp", "C:\\Work", "\\\\server\\share\\piles\\pier7.inp"},
      {"//server/share/a/../pier7.inp", "C:\\Work", "\\\\server\\share\\pier7.inp"},
      {"\\\\server\\share\\..\\..\\pier7.inp", "C:\\Work", "\\\\server\\share\\pier7.inp"},
      {"pier7.inp", "\\\\server\\share\\piles", "\\\\server\\share\\piles\\pier7.inp"},
      {"\\pier7.inp", "\\\\server\\share\\piles", "\\\\server\\share\\pier7.inp"},
      {"\\\\?\\C:\\Very\\Long\\..\\pier7.inp", "C:\\Work", "\\\\?\\C:\\Very\\Long\\..\\pier7.inp"},
      {"Pf\xC3\xA4hle\\pier7.inp", "C:\\B\xC3\xBCro", "C:\\B\xC3\xBCro\\Pf\xC3\xA4hle\\pier7.inp"},
  };
  for (const FullPathCase& c : kCases) {
    EXPECT_EQ(c.full, WindowsFullPath(c.name, c.current)) << c.name << " in " << c.current;
  }
}

struct Utf8Case {
  const char* what;
  std::string bytes;
  bool valid;
  std::u16string utf16;  // what the bytes convert to
};

TEST(Utf8Names, ValidatesAndConvertsToUtf16) {
  const Utf8Case kCases[] = {
      {"ASCII", "pier7.inp", true, u"pier7.inp"},
      {"two-byte", "B\xC3\xBCro", true, u"B\u00FCro"},
      {"three-byte", "\xE6\xA1\xA9.inp", true, u"\u6869.inp"},
      {"four-byte: a surrogate pair", "\xF0\x9F\x8F\x97", true, u"\U0001F3D7"},
      {"ANSI a-umlaut", "B\xFCro", false, u"B\uFFFDro"},
      {"overlong slash", "\xC0\xAF", false, u"\uFFFD\uFFFD"},
      {"overlong three-byte", "\xE0\x80\xAF", false, u"\uFFFD\uFFFD\uFFFD"},
      {"encoded surrogate half", "\xED\xA0\x80", false, u"\uFFFD\uFFFD\uFFFD"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", false, u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"cut-off sequence", "ab\xE6\xA1", false, u"ab\uFFFD\uFFFD"},
      {"stray continuation", "\x80z", false, u"\uFFFDz"},
  };
  for (const Utf8Case& c : kCases) {
    EXPECT_EQ(c.valid, IsValidUtf8(c.bytes)) << c.what;
    EXPECT_EQ(c.utf16, Utf8ToUtf16(c.bytes)) << c.what;
    if (c.valid) {
      EXPECT_EQ(c.bytes, Utf16ToUtf8(c.utf16)) << c.what << ": the way back";
    }
  }
}

TEST(Utf8Names, LoneSurrogateHalvesBecomeReplacementCharacters) {
  EXPECT_EQ(
      "a\xEF\xBF\xBD"
      "b",
      Utf16ToUtf8(u"a\xD800"
                  u"b"));
  EXPECT_EQ("\xEF\xBF\xBD", Utf16ToUtf8(std::u16string(1, char16_t{0xDC00})));
  EXPECT_EQ("x\xEF\xBF\xBD", Utf16ToUtf8(std::u16string{u'x', char16_t{0xD83C}}));
}

TEST(CrlfLineEnds, EveryLineFeedGetsItsCarriageReturnAndNothingElseChanges) {
  struct Case {
    std::string_view text, written;
  };
  const Case kCases[] = {{"", ""},
                         {"no line end", "no line end"},
                         {"one\n", "one\r\n"},
                         {"\n\n", "\r\n\r\n"},
                         {"  0,500   x\ny", "  0,500   x\r\ny"},
                         {"tab\tand \xC3\xBC\n", "tab\tand \xC3\xBC\r\n"}};
  for (const Case& c : kCases) {
    std::string out = "kept";
    AppendWithCrlf(c.text, &out);
    EXPECT_EQ("kept" + std::string(c.written), out) << c.text;
  }
}

// The in-memory platform with a Windows working directory: names resolve as Windows does.
class WindowsMemoryPlatform : public testing::MemoryPlatform {
 public:
  std::string AbsolutePath(const std::string& path) override {
    return WindowsFullPath(path, "C:\\Users\\eng\\Piles");
  }
  bool SameFile(const std::string& a, const std::string& b) override {
    return AbsolutePath(a) == AbsolutePath(b);
  }
};

std::string ExampleText(const char* name) {
  std::ifstream in(std::string(QUORV_SOURCE_DIR) + "/examples/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string WithCrlf(const std::string& text) {
  std::string out;
  AppendWithCrlf(text, &out);
  return out;
}

// The lines of `text` from the one that is `first`, `count` of them.
std::string LinesFrom(const std::string& text, const std::string& first, int count) {
  const std::size_t at = text.find(first + "\n");
  if (at == std::string::npos) return "(no line " + first + ")";
  std::size_t end = at;
  for (int k = 0; k < count && end != std::string::npos; ++k) end = text.find('\n', end) + 1;
  return text.substr(at, end - at);
}

// The exchange file and the input as a Windows front end or editor writes them: with CRLF line
// ends and UTF-8 byte-order marks, or as on Linux.
WindowsMemoryPlatform FrontEndFiles(const std::string& input, bool windowsText) {
  const std::string names =
      "D:\\Jobs\\Pier 7\\pier.inp\nD:\\Jobs\\Pier 7\\out\\pier.rpt\n..\\pier.plt\n"
      "pier.msg\nEng\nFirm\n";
  WindowsMemoryPlatform platform;
  platform.files["NAMES.DAT"] = windowsText ? "\xEF\xBB\xBF" + WithCrlf(names) : names;
  platform.files["M_vs_EI_report_names.txt"] = "";
  platform.files["D:\\Jobs\\Pier 7\\pier.inp"] =
      windowsText ? "\xEF\xBB\xBF" + WithCrlf(input) : input;
  return platform;
}

TEST(WindowsFrontEndCall, ReportShowsTheDriveAndDirectoryOfTheInputAndWindowsTextChangesNothing) {
  const std::string input = ExampleText("drilled_shaft_usc.inp");
  WindowsMemoryPlatform lf = FrontEndFiles(input, false);
  WindowsMemoryPlatform crlf = FrontEndFiles(input, true);  // and the byte-order marks
  ASSERT_LE(RunQgo(lf, kExpectedCallerKey, 0), 0);
  ASSERT_LE(RunQgo(crlf, kExpectedCallerKey, 0), 0);

  const std::string& report = crlf.files["D:\\Jobs\\Pier 7\\out\\pier.rpt"];
  // The directory is the drive and directory of the input's full path; each file is shown by
  // its name and extension.
  EXPECT_EQ(
      "Path to file locations:\nD:\\Jobs\\Pier 7\\\n\nName of input data file:      \npier.inp\n\n"
      "Name of output report file:   \npier.rpt\n\nName of plot output file:     \npier.plt\n\n"
      "Name of runtime message file: \npier.msg\n",
      LinesFrom(report, "Path to file locations:", 14));
  EXPECT_EQ("Path to file locations:       \nD:\\Jobs\\Pier 7\\\n",
            LinesFrom(crlf.files["pier.msg"], "Path to file locations:       ", 2));
  EXPECT_EQ(lf.files["D:\\Jobs\\Pier 7\\out\\pier.rpt"], report);
  EXPECT_EQ(lf.files["..\\pier.plt"], crlf.files["..\\pier.plt"]);
  EXPECT_EQ(lf.files["pier.msg"], crlf.files["pier.msg"]);
  EXPECT_NE(std::string::npos, report.find("Summary of Pile-head Responses"));
}

}  // namespace
}  // namespace quorv
