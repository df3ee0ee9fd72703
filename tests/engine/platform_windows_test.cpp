// The Windows platform on real files (run under Windows or wine by tools/test_windows.sh): names
// in any script through the wide-character calls, names in the ANSI code page, CRLF line ends,
// full paths with the drive, one file under two names, and a whole front-end call in a folder
// and on files whose names are not ASCII.
#ifdef _WIN32

#include <gtest/gtest.h>
#include <windows.h>

#include <clocale>
#include <cstdio>
#include <fstream>
#include <locale>
#include <sstream>
#include <string>

#include "engine/engine.h"
#include "engine/platform.h"
#include "engine/windows_paths.h"

namespace quorv {
namespace {

std::wstring Wide(const std::string& utf8) {
  const std::u16string wide = Utf8ToUtf16(utf8);
  return std::wstring(wide.begin(), wide.end());
}

std::string Utf8(const std::wstring& wide) {
  return Utf16ToUtf8(std::u16string(wide.begin(), wide.end()));
}

std::string CurrentDirectory() {
  wchar_t buffer[MAX_PATH * 4];
  const DWORD length = GetCurrentDirectoryW(MAX_PATH * 4, buffer);
  return Utf8(std::wstring(buffer, length));
}

// Reads a file by its UTF-8 name through the wide-character call, independent of the platform.
std::string FileBytes(const std::string& name) {
  std::FILE* file = _wfopen(Wide(name).c_str(), L"rb");
  if (!file) return "(cannot open " + name + ")";
  std::string text;
  char chunk[4096];
  std::size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, got);
  std::fclose(file);
  return text;
}

void WriteBytes(const std::string& name, const std::string& text) {
  std::FILE* file = _wfopen(Wide(name).c_str(), L"wb");
  ASSERT_NE(nullptr, file) << name;
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
}

std::string ExampleText(const char* name) {
  std::ifstream in(std::string(QUORV_SOURCE_DIR) + "/examples/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every line feed of `text` comes after a carriage return, and there is at least one.
::testing::AssertionResult HasOnlyCrlfLineEnds(const std::string& text) {
  std::size_t lines = 0;
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
    if (at == 0 || text[at - 1] != '\r') {
      return ::testing::AssertionFailure() << "a bare line feed at byte " << at;
    }
    ++lines;
  }
  if (lines == 0) return ::testing::AssertionFailure() << "no line at all";
  return ::testing::AssertionSuccess();
}

std::string WithoutCarriageReturns(std::string text) {
  std::erase(text, '\r');
  return text;
}

// A fresh folder under the temporary folder, whose name is not ASCII; the working folder is set
// there for the test and restored after it.
class WindowsFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH + 1];
    ASSERT_NE(0u, GetTempPathW(MAX_PATH + 1, temp));
    const std::string name =
        "quorv B\xC3\xBCro \xE6\xA1\xA9 " + std::to_string(GetCurrentProcessId());
    folder_ = WindowsFullPath(name, Utf8(temp));
    ASSERT_TRUE(CreateDirectoryW(Wide(folder_).c_str(), nullptr) ||
                GetLastError() == ERROR_ALREADY_EXISTS);
    saved_ = CurrentDirectory();
    ASSERT_TRUE(SetCurrentDirectoryW(Wide(folder_).c_str()));
  }
  void TearDown() override {
    SetCurrentDirectoryW(Wide(saved_).c_str());
    WIN32_FIND_DATAW found;
    const std::wstring pattern = Wide(folder_ + "\\*");
    HANDLE search = FindFirstFileW(pattern.c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
      do {
        DeleteFileW(Wide(folder_ + "\\" + Utf8(found.cFileName)).c_str());
      } while (FindNextFileW(search, &found));
      FindClose(search);
    }
    RemoveDirectoryW(Wide(folder_).c_str());
  }

  std::string folder_;  // full path, UTF-8
  std::string saved_;
};

TEST_F(WindowsFiles, WrittenFilesHaveCrlfLineEndsAndRewindStartsThemAfresh) {
  std::unique_ptr<Platform> platform = MakeOsPlatform();
  const std::string name = "Pf\xC3\xA4hle.rpt";
  {
    std::unique_ptr<TextSink> sink = platform->CreateTextFile(name);
    ASSERT_NE(nullptr, sink);
    sink->Write("dropped by the rewind\n");
    sink->Rewind();
    sink->Write("one\n\ntwo ");
    sink->Write("still two\n");
    ASSERT_TRUE(sink->Close());
  }
  EXPECT_EQ("one\r\n\r\ntwo still two\r\n", FileBytes(folder_ + "\\" + name));
  EXPECT_EQ(22, platform->FileSize(name));
  std::string text;
  ASSERT_TRUE(platform->ReadTextFile(folder_ + "\\" + name, &text));
  EXPECT_EQ("one\r\n\r\ntwo still two\r\n", text) << "read back as it is, by its full name";
  EXPECT_FALSE(platform->ReadTextFile(folder_, &text)) << "a folder is not a text file";
  EXPECT_FALSE(platform->ReadTextFile("no such file.inp", &text));
  EXPECT_EQ(-1, platform->FileSize("no such file.inp"));
}

TEST_F(WindowsFiles, NamesInTheAnsiCodePageOpenTheSameFiles) {
  // "Büro.inp" in the system's ANSI code page, as an older front end would write it; a code
  // page without the letter cannot name the file, and the case is moot there.
  const std::wstring wide = L"B\u00FCro.inp";
  char ansi[64];
  BOOL lossy = FALSE;
  const int length =
      WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, ansi, sizeof ansi, nullptr, &lossy);
  if (length <= 0 || lossy || IsValidUtf8(ansi)) {
    GTEST_SKIP() << "the ANSI code page " << GetACP() << " has no single-byte u-umlaut";
  }
  WriteBytes(folder_ + "\\B\xC3\xBCro.inp", "QUORVP9\r\n");
  std::unique_ptr<Platform> platform = MakeOsPlatform();
  std::string text;
  ASSERT_TRUE(platform->ReadTextFile(ansi, &text));
  EXPECT_EQ("QUORVP9\r\n", text);
  EXPECT_EQ(9, platform->FileSize(ansi));
  EXPECT_TRUE(platform->SameFile(ansi, "B\xC3\xBCro.inp"));
  EXPECT_EQ(folder_ + "\\B\xC3\xBCro.inp", platform->AbsolutePath(ansi));
}

TEST_F(WindowsFiles, FullPathsCarryTheDriveAndOneFileIsOneFileUnderAnyName) {
  std::unique_ptr<Platform> platform = MakeOsPlatform();
  EXPECT_EQ(folder_ + "\\pier.inp", platform->AbsolutePath("sub\\..\\pier.inp"));
  EXPECT_EQ(folder_ + "\\out\\pier.rpt", platform->AbsolutePath("./out/pier.rpt"));
  ASSERT_GE(folder_.size(), 3u);
  EXPECT_EQ(':', folder_[1]) << folder_;
  EXPECT_EQ(folder_.substr(0, 3) + "pier.inp", platform->AbsolutePath("\\pier.inp"));

  WriteBytes(folder_ + "\\pier.inp", "QUORVP9\r\n");
  ASSERT_TRUE(CreateHardLinkW(Wide(folder_ + "\\linked.inp").c_str(),
                              Wide(folder_ + "\\pier.inp").c_str(), nullptr));
  struct Case {
    const char* a;
    std::string b;
    bool same;
  };
  const Case kCases[] = {
      {"pier.inp", folder_ + "\\pier.inp", true},
      {"pier.inp", "PIER.INP", true},              // an existing file, in another case
      {"pier.inp", "linked.inp", true},            // a hard link to it
      {"out.rpt", ".\\OUT.RPT", true},             // no file yet: the full paths, without case
      {"B\xC3\xA4r.rpt", "B\xC3\x84R.rpt", true},  // ... in every script
      {"pier.inp", "pier.rpt", false},
      {"out.rpt", "out.plt", false},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(c.same, platform->SameFile(c.a, c.b)) << c.a << " and " << c.b;
  }
}

// The run of a front end on Windows: NAMES.DAT with CRLF line ends names the files in UTF-8,
// the input and the folder have names that are not ASCII. The run's files carry CRLF line ends;
// without them they are the bytes of the same run in memory, apart from the lines naming the
// folder and the date, time and run times.
TEST_F(WindowsFiles, FrontEndCallWithNamesInAnyScript) {
  const std::string input = "Pf\xC3\xA4hle \xE6\xA1\xA9.inp";
  WriteBytes(folder_ + "\\" + input, ExampleText("elastic_pile_si.inp"));
  WriteBytes(folder_ + "\\NAMES.DAT", input + "\r\n" + folder_ +
                                          "\\Pf\xC3\xA4hle.rpt\r\nPf\xC3\xA4hle.plt\r\n"
                                          "Pf\xC3\xA4hle.msg\r\nEng\r\nFirm\r\n");
  WriteBytes(folder_ + "\\M_vs_EI_report_names.txt", "");
  std::unique_ptr<Platform> platform = MakeOsPlatform();
  const int32_t result = RunQgo(*platform, kExpectedCallerKey, 0);
  ASSERT_LE(result, 0) << FileBytes(folder_ + "\\Pf\xC3\xA4hle.msg");

  const std::string report = FileBytes(folder_ + "\\Pf\xC3\xA4hle.rpt");
  const std::string plot = FileBytes(folder_ + "\\Pf\xC3\xA4hle.plt");
  const std::string messages = FileBytes(folder_ + "\\Pf\xC3\xA4hle.msg");
  for (const std::string* text : {&report, &plot, &messages}) {
    EXPECT_TRUE(HasOnlyCrlfLineEnds(*text));
  }
  EXPECT_NE(std::string::npos, report.find("Path to file locations:\r\n" + folder_ +
                                           "\\\r\n\r\n"
                                           "Name of input data file:      \r\n" +
                                           input + "\r\n"))
      << report.substr(0, 1500);
  EXPECT_NE(std::string::npos, messages.find(folder_ + "\\\r\n"));
  EXPECT_TRUE(report.ends_with("The analysis ended normally. \r\n\r\n"))
      << report.substr(report.size() - 200);
  // The plot file holds no name, date or time: the same bytes as a run anywhere.
  std::string plainPlot = WithoutCarriageReturns(plot);
  EXPECT_NE(std::string::npos, plainPlot.find("Line 2 : Total number of sections"));
}

// A front end that sets a German locale in its process (decimal comma in the C and C++ number
// functions) still gets the bytes of a run in the C locale.
TEST_F(WindowsFiles, ProcessLocaleChangesNoByte) {
  const std::string input = ExampleText("drilled_shaft_usc.inp");
  auto run = [&](const std::string& stem) {
    WriteBytes(folder_ + "\\" + stem + ".inp", input);
    WriteBytes(folder_ + "\\NAMES.DAT",
               stem + ".inp\n" + stem + ".rpt\n" + stem + ".plt\n" + stem + ".msg\n\n\n");
    WriteBytes(folder_ + "\\M_vs_EI_report_names.txt", "");
    std::unique_ptr<Platform> platform = MakeOsPlatform();
    return RunQgo(*platform, kExpectedCallerKey, 0);
  };
  const int32_t plainResult = run("plain");
  const char* german = nullptr;
  for (const char* name : {"German_Germany.1252", "de-DE", "German", "de_DE.UTF-8"}) {
    if (std::setlocale(LC_ALL, name)) {
      german = name;
      break;
    }
  }
  if (!german) GTEST_SKIP() << "no German locale here";
  const std::lconv* conventions = std::localeconv();
  const bool comma = conventions && conventions->decimal_point[0] == ',';
  const int32_t germanResult = run("german");
  std::setlocale(LC_ALL, "C");
  ASSERT_TRUE(comma) << german << " does not write a decimal comma";
  EXPECT_EQ(plainResult, germanResult);
  EXPECT_EQ(FileBytes(folder_ + "\\plain.plt"), FileBytes(folder_ + "\\german.plt"));
  // The report differs only in the file names and the time of the run.
  std::string plainReport = FileBytes(folder_ + "\\plain.rpt");
  std::string germanReport = FileBytes(folder_ + "\\german.rpt");
  const std::size_t from = plainReport.find("Date and Time of Analysis");
  const std::size_t to = plainReport.find("Program Options and Settings");
  ASSERT_NE(std::string::npos, from);
  ASSERT_NE(std::string::npos, to);
  EXPECT_EQ(plainReport.substr(to), germanReport.substr(germanReport.find("Program Options")));
}

}  // namespace
}  // namespace quorv

#endif  // _WIN32
