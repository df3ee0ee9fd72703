// The plot-file reader: every golden run's plot file read in full, known values at their places,
// and damaged copies of a golden file refused with a message naming the faulty line.
#include "html/plot_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace quorv::html {
namespace {

namespace fs = std::filesystem;

// Reads in binary mode so CRLF line ends reach the reader unchanged, which the Windows line-end
// test depends on; a file that cannot be opened yields empty text.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each golden run sits in a directory of its own name under tests/golden of the source tree and
// holds a plot file of the same name with the .plt extension.
fs::path Golden(const std::string& name) {
  return fs::path(QUORV_SOURCE_DIR) / "tests" / "golden" / name / (name + ".plt");
}

// getline drops each '\n', keeps a final line that has no line end, adds no empty line after a
// trailing '\n', and leaves any '\r' in place.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// Every line, the last included, gets a '\n', so Join(Lines(text)) ends in a line end; an empty
// vector gives empty text, which the empty-file damage relies on.
std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// 1-based number of the first line whose label contains `label`, after line `after`.
int Find(const std::vector<std::string>& lines, const std::string& label, int after = 0) {
  // As a 0-based index, `after` is the line following 1-based line `after`; the returned i + 1
  // converts back to a 1-based line number.
  for (int i = after; i < static_cast<int>(lines.size()); ++i) {
    if (lines[i].find(label) != std::string::npos) return i + 1;
  }
  ADD_FAILURE() << "no line with " << label;
  return 1;
}

// Walks every directory under tests/golden and checks each plot file found against counts taken
// from the raw text.
TEST(PlotFileReader, ReadsEveryGoldenPlotFileWithItsGroupsComplete) {
  int files = 0;
  for (const fs::directory_entry& dir :
       fs::directory_iterator(fs::path(QUORV_SOURCE_DIR) / "tests" / "golden")) {
    // Directories without a .plt file are skipped and not counted in `files`.
    const fs::path plot = Golden(dir.path().filename().string());
    if (!fs::exists(plot)) continue;
    ++files;
    const std::string text = ReadText(plot);
    // The file name is passed because the reader prefixes every error message with it, as the
    // damage test checks.
    const PlotRead read = ReadPlotFile(text, plot.filename().string());
    // ASSERT stops the whole test at the first golden file that fails to read.
    ASSERT_TRUE(read.ok) << read.error;
    const PlotData& d = read.data;
    EXPECT_TRUE(d.complete) << plot;
    // Each table holds as many points as its line in the file announced.
    const std::vector<std::string> lines = Lines(text);
    // Point totals from the parsed groups, to be compared with the number of point lines in the
    // raw text.
    std::size_t tablePoints = 0, curvePoints = 0;
    for (const BendingTable& t : d.bendingTables) tablePoints += t.moment.size();
    for (const PyCurve& c : d.pyCurves) curvePoints += c.y.size();
    std::size_t line5 = 0, line8 = 0, line10 = 0;
    for (const std::string& line : lines) {
      // The label starts at column 105 (index 104); a line of 104 characters or fewer gets an
      // empty label and counts toward nothing.
      const std::string label = line.size() > 104 ? line.substr(104) : "";
      // rfind(prefix, 0) == 0 is a starts-with test: it can only match at position 0.
      line5 += label.rfind("Line 5", 0) == 0;
      line8 += label.rfind("Line 8(", 0) == 0;
      line10 += label.rfind("Line 10(", 0) == 0;
    }
    EXPECT_EQ(line5, tablePoints) << plot;
    EXPECT_EQ(line8, curvePoints) << plot;
    std::size_t nodes = 0;
    for (const CaseNodes& c : d.cases) {
      nodes += c.x.size();
      // Cases without nodal results, such as those holding only a length study, have an empty x
      // and are not held to the node count.
      if (d.nodeCount > 0 && !c.x.empty()) {
        // Adding 0u makes the int nodeCount unsigned, so it compares with size() without a
        // signed/unsigned mismatch.
        EXPECT_EQ(c.x.size(), d.nodeCount + 0u) << plot;
      }
    }
    EXPECT_EQ(line10, nodes) << plot;
    // One summary entry per load is required only when the run has nodal results.
    if (d.nodeCount > 0) {
      EXPECT_EQ(d.summary.size(), d.loadCount + 0u) << plot;
    }
  }
  // Guards against an empty or missing golden directory, where the loop would pass without
  // checking anything.
  EXPECT_GT(files, 0);
}

// EXPECT_EQ compares doubles exactly: this holds only if the reader converts each decimal field to
// the same double that the literal written here gives.
TEST(PlotFileReader, PutsTheNumbersOfTheDrilledShaftRunInTheirPlaces) {
  const PlotRead read =
      ReadPlotFile(ReadText(Golden("drilled_shaft_usc")), "drilled_shaft_usc.plt");
  ASSERT_TRUE(read.ok) << read.error;
  const PlotData& d = read.data;
  EXPECT_EQ(d.analysisType, 3);
  EXPECT_EQ(d.units, 1);
  EXPECT_FALSE(d.stiffnessMatrix);
  EXPECT_EQ(d.sectionCount, 1);
  EXPECT_EQ(d.thrustLine, "3a");
  ASSERT_EQ(d.bendingTables.size(), 1u);
  const BendingTable& t = d.bendingTables[0];
  EXPECT_EQ(t.kind, "4acd");
  EXPECT_EQ(t.section, 1);
  EXPECT_EQ(t.thrust, 1);
  EXPECT_EQ(t.axialThrust, 150.0);
  EXPECT_EQ(t.nominalMomentCapacity, 11395.93);
  ASSERT_EQ(t.moment.size(), 126u);
  EXPECT_EQ(t.moment[0], 234.1975);
  EXPECT_EQ(t.bendingStiffness[0], 0.3747160E+09);
  EXPECT_EQ(t.curvature[1], 0.1250000E-05);
  ASSERT_EQ(d.pyCurves.size(), 3u);
  EXPECT_EQ(d.pyCurves[0].number, 1);
  EXPECT_EQ(d.pyCurves[0].depth, 60.0);
  EXPECT_EQ(d.pyCurves[0].criterion, "soft clay");
  EXPECT_EQ(d.pyCurves[2].depth, 360.0);
  EXPECT_EQ(d.pyCurves[0].y.size(), 17u);
  EXPECT_EQ(d.loadCount, 3);
  EXPECT_EQ(d.nodeCount, 101);
  ASSERT_EQ(d.cases.size(), 3u);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(d.cases[c].loadCase, c + 1);
  EXPECT_FALSE(d.cases[0].lrfd);
  const CaseNodes& c1 = d.cases[0];
  EXPECT_EQ(c1.x[1], 7.2);
  EXPECT_EQ(c1.y[0], 0.1125922);
  EXPECT_EQ(c1.moment[1], 0.1419253E+06);
  EXPECT_EQ(c1.shear[1], 0.1917221E+05);
  EXPECT_EQ(c1.soilReaction[0], -112.537);
  EXPECT_EQ(c1.bendingStiffness[2], 0.3747146E+12);
  ASSERT_EQ(d.summary.size(), 3u);
  EXPECT_EQ(d.summary[1].headShear, 5.0e4);
  EXPECT_EQ(d.summary[1].headDeflection, 1.468426);
  EXPECT_EQ(d.summary[1].maxMoment, 0.5213611E+07);
  EXPECT_EQ(d.summary[1].headRotation, -0.9637057E-02);
  // The pushover flag and its point list are checked separately: this run has the pushover group
  // but no pushover points.
  EXPECT_TRUE(d.hasPushover);
  EXPECT_TRUE(d.pushover.empty());
  EXPECT_FALSE(d.hasBuckling);
}

// The golden run with the stiffness-matrix, length-study, pushover and buckling groups.
TEST(PlotFileReader, ReadsTheSpecialAnalysesOfTheAnalysisControlsRun) {
  const PlotRead read =
      ReadPlotFile(ReadText(Golden("analysis_controls_usc")), "analysis_controls_usc.plt");
  ASSERT_TRUE(read.ok) << read.error;
  const PlotData& d = read.data;
  EXPECT_TRUE(d.stiffnessMatrix);
  ASSERT_EQ(d.stiffness.size(), 20u);
  EXPECT_EQ(d.stiffness[0].shear, 0.1106341E+05);
  EXPECT_EQ(d.stiffness[0].headRotation, 0.5000000E-03);
  EXPECT_EQ(d.stiffness[19].headRotation, 0.1000000E-01);
  // The length study of the second case: 13 trial lengths from 600 in down; none for the first.
  ASSERT_EQ(d.cases.size(), 2u);
  EXPECT_TRUE(d.cases[0].studyLength.empty());
  EXPECT_EQ(d.cases[1].loadCase, 2);
  ASSERT_EQ(d.cases[1].studyLength.size(), 13u);
  EXPECT_EQ(d.cases[1].studyLength[0], 600.0);
  EXPECT_EQ(d.cases[1].studyDeflection[12], 5.939502);
  EXPECT_EQ(d.pushoverFreeSteps, 25);
  EXPECT_EQ(d.pushoverFixedSteps, 25);
  EXPECT_EQ(d.pushoverBoundary, 2);
  // 25 free-head plus 25 fixed-head steps give the 50 pushover points.
  ASSERT_EQ(d.pushover.size(), 50u);
  EXPECT_EQ(d.pushover[0].step, 1);
  EXPECT_TRUE(d.hasBuckling);
  EXPECT_EQ(d.bucklingCapacity, 0.9925583E+06);
  EXPECT_EQ(d.buckling.size(), 20u);
}

// A damaged copy of a golden plot file: what is changed, and the line and text of the message.
struct Damage {
  // Names the damage in failure output.
  const char* what;
  // Changes the lines; returns the 1-based line the message must name.
  std::function<int(std::vector<std::string>&)> change;
  // The text expected after "name:line: " in the error.
  const char* message;
};

TEST(PlotFileReader, NamesTheFaultyLineOfADamagedFile) {
  const std::string name = "drilled_shaft_usc.plt";
  // Read once; each damage below works on its own copy.
  const std::vector<std::string> golden = Lines(ReadText(Golden("drilled_shaft_usc")));
  const std::vector<Damage> damages = {
      {"cut inside a moment-curvature table",
       [](auto& l) {
         l.resize(40);
         return 41;
       },
       "the file ends after 36 of the 126 moment-curvature points (Line 5) announced on line 4"},
      {"cut inside the nodal results of a case",
       [](auto& l) {
         // Find returns the 1-based line of node 50, and resizing to that number makes it the last
         // line kept, so the file ends right after node 50.
         l.resize(Find(l, "Line 10( 50)"));
         return static_cast<int>(l.size()) + 1;
       },
       "the file ends inside the nodal results (50 nodes, no Line 11)"},
      {"cut inside the length-study or p-y points",
       [](auto& l) {
         // The first match is in the first p-y curve, so the file ends after its fifth point.
         l.resize(Find(l, "Line 8(5)"));
         return static_cast<int>(l.size()) + 1;
       },
       "the file ends after 5 of the 17 p-y points (Line 8) announced on line 132"},
      {"a line cut in the middle",
       [](auto& l) {
         l[19] = l[19].substr(0, 50);
         return 20;
       },
       "no label in column 105 (the line is cut short)"},
      {"a letter in a number",
       [](auto& l) {
         l[4][5] = 'x';
         return 5;
       },
       "columns 1-15 of Line 5acd: '  0.2x41975E+03' is not a number"},
      {"an integer field with a point",
       [](auto& l) {
         l[1] = "  1.0" + l[1].substr(5);
         return 2;
       },
       "columns 1-5 of Line 2: '  1.0' is not an integer"},
      {"a label no line carries",
       [](auto& l) {
         // Overwrites the first 9 label characters (columns 105 to 113) and keeps the rest of the
         // label text.
         l[2].replace(104, 9, "Line 99 :");
         return 3;
       },
       "unknown label 'Line 99 : Number of axial thrusts for conventional analysis'"},
      {"the label one column to the right",
       [](auto& l) {
         // A blank inserted at index 100 pushes the label one column to the right; the reader
         // refuses it even though the label text is unchanged.
         l[1].insert(100, " ");
         return 2;
       },
       "unknown label 'Line 2 : Total number of sections'"},
      {"text between the numbers and the label",
       [](auto& l) {
         // Column 61 lies in the gap between the numeric fields and the label.
         l[1][60] = '7';
         return 2;
       },
       "unexpected text between the numbers and the label of Line 2"},
      {"no Line 1 first",
       [](auto& l) {
         l.erase(l.begin());
         return 1;
       },
       "the file starts with Line 2, not Line 1"},
      {"an empty file",
       [](auto& l) {
         l.clear();
         return 1;
       },
       "the file is empty (Line 1 expected)"},
      {"a node missing from a case",
       [](auto& l) {
         // Removing node 7 moves node 8 up onto line `at`, which the error names.
         const int at = Find(l, "Line 10(  7)");
         l.erase(l.begin() + at - 1);
         return at;
       },
       "node 8 where node 7 belongs"},
      {"the last node of a case missing",
       [](auto& l) {
         // After node 101 is removed, its line holds whatever followed it, and the error names
         // that line.
         const int at = Find(l, "Line 10(101)");
         l.erase(l.begin() + at - 1);
         return at;
       },
       "the nodal results end after 100 of the 101 nodes of Line 9"},
      {"two moment-curvature points swapped",
       [](auto& l) {
         std::swap(l[9], l[10]);
         return 10;
       },
       "point number 7 where point 6 belongs"},
      {"a p-y point more than its curve announced",
       [](auto& l) {
         // The duplicate of point 17 lands directly after it, on line at + 1.
         const int at = Find(l, "Line 8(17)");
         l.insert(l.begin() + at, l[at - 1]);
         return at + 1;
       },
       "Line 8 beyond the count of its heading line"},
      {"a summary line inside a p-y curve",
       [](auto& l) {
         const int at = Find(l, "Line 8(3)");
         l[at - 1] = l[Find(l, "Line 13") - 1];
         return at;
       },
       "Line 13 after only 2 of the 17 p-y points (Line 8) announced on line 132"},
      {"a summary line where the nodal results end",
       [](auto& l) {
         const int at = Find(l, "Line 11");
         l[at - 1] = l[Find(l, "Line 13") - 1];
         return at;
       },
       "Line 13 where the nodal results end (Line 11 expected)"},
      {"points on a plain Line 11",
       [](auto& l) {
         const int at = Find(l, "Line 11");
         // Column 5 is set to '2', giving a nonzero point count on a line that must carry none.
         l[at - 1][4] = '2';
         return at;
       },
       "Line 11 must carry 0 points"},
      {"a Line 11 without its case number",
       [](auto& l) {
         const int at = Find(l, "Line 11");
         // Dropping the last character removes the load case number at the end of the line.
         l[at - 1].pop_back();
         return at;
       },
       "Line 11 names no load case"},
      {"a section beyond the count of Line 2",
       [](auto& l) {
         l[3].replace(l[3].find("Section 1"), 9, "Section 4");
         return 4;
       },
       "section 4 beyond the 1 sections of Line 2"},
      {"a second Line 9",
       [](auto& l) {
         const int at = Find(l, "Line 11");
         l.insert(l.begin() + at, l[185]);
         return at + 1;
       },
       "a second Line 9"},
      {"a moment-curvature table before Line 3",
       [](auto& l) {
         l.erase(l.begin() + 2);
         return 3;
       },
       "a moment-curvature table before Line 3"},
  };
  // Every damage starts from a fresh copy of the golden lines, so one change never leaks into the
  // next.
  for (const Damage& d : damages) {
    std::vector<std::string> lines = golden;
    const int at = d.change(lines);
    const PlotRead read = ReadPlotFile(Join(lines), name);
    EXPECT_FALSE(read.ok) << d.what;
    // The whole message is compared, including the file name and the line number returned by the
    // change.
    EXPECT_EQ(read.error, name + ":" + std::to_string(at) + ": " + d.message) << d.what;
  }
}

// Every cut of a file at a line end or in the middle of a line either reads (the cut falls between
// groups) or gives a message that names the file and a line: never a crash or a silent half read.
TEST(PlotFileReader, EveryCutOfAGoldenFileEndsInOrder) {
  const std::string name = "analysis_controls_usc.plt";
  const std::string text = ReadText(Golden("analysis_controls_usc"));
  const PlotRead whole = ReadPlotFile(text, name);
  ASSERT_TRUE(whole.ok) << whole.error;
  EXPECT_TRUE(whole.data.complete);
  int reads = 0;
  // Visits every '\n' in the text and tries two cuts near each one.
  for (std::size_t end = text.find('\n'); end != std::string::npos;
       end = text.find('\n', end + 1)) {
    // end + 1 cuts just after a line end; end + 60 cuts 60 characters into the next line, before
    // its label column.
    for (const std::size_t cut : {end + 1, end + 60}) {
      // Cuts at or past the end of the text would read the whole file.
      if (cut >= text.size()) continue;  // the whole file is read above
      const PlotRead read = ReadPlotFile(text.substr(0, cut), name);
      if (read.ok) {
        ++reads;
        // A cut that reads ends between groups: what it holds is the start of the whole.
        EXPECT_LE(read.data.cases.size(), whole.data.cases.size());
        EXPECT_LE(read.data.stiffness.size(), whole.data.stiffness.size());
        // A cut that reads must still not be marked complete.
        EXPECT_FALSE(read.data.complete) << "cut at " << cut;
        continue;
      }
      // A refused cut must name the file: the message starts with "name:".
      EXPECT_EQ(read.error.rfind(name + ":", 0), 0u) << read.error;
    }
  }
  // Most cuts fall inside a group and are refused; the few between groups read.
  EXPECT_GT(reads, 0);
  // Cuts that read must stay rare; 40 or more would mean the reader accepts cuts inside groups.
  EXPECT_LT(reads, 40);
}

TEST(PlotFileReader, ReadsAFileWithWindowsLineEndsOrNoFinalLineEnd) {
  const std::string text = ReadText(Golden("options_only"));
  std::string crlf;
  // Builds the CRLF copy by replacing each '\n' with "\r\n".
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  // The second variant drops the last character, the final line end.
  for (const std::string& variant : {crlf, text.substr(0, text.size() - 1)}) {
    const PlotRead read = ReadPlotFile(variant, "options_only.plt");
    EXPECT_TRUE(read.ok) << read.error;
    EXPECT_TRUE(read.data.hasPushover);
  }
}

}  // namespace
}  // namespace quorv::html
