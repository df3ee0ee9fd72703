// Reader of the plot output file. A line is known by its label (from column 105; the stiffness
// line's label follows its eight numbers), its numbers are read from fixed fields, and each group
// is held to the count on its heading line, so that a damaged or cut file is named at its line.
#include "html/plot_file.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <string_view>
#include <system_error>

namespace quorv::html {
namespace {

// The label is looked up from here on every line except the stiffness line. A line of 104
// characters or fewer cannot carry a label and is reported as cut short.
constexpr std::size_t kLabelColumn = 104;     // 0-based column of the label
// Eight E15 fields fill columns 1-120 exactly. So the stiffness tag is sought at 0-based column
// 120, and the blank-gap check in ReadFields spans no characters for this line.
constexpr std::size_t kStiffnessLabel = 120;  // Line 15: eight E15 fields, then its label
// The label handed on for a stiffness line starts two characters in, past these leading blanks.
constexpr std::string_view kStiffnessTag = "  Line 15:";

enum class Tag {
  kLine1,
  kLine2,
  kLine3,
  kLine4,
  kLine5,
  kLine6,
  kLine7,
  kLine8,
  kLine9,
  kLine10,
  kLine11,
  kLine11a,
  kLine11b,
  kLine12,
  kLine13,
  kLine14,
  kLine15,
  kLine16,
  kLine17,
  kLine17a,
  kLine17b,
  kLine18None,
  kLine18
};

// The line types: the start of the label, the number fields (I: I5, E: E15.7, X: ten blanks),
// and the name messages use. Longer starts come before the shorter ones they begin with.
struct LineType {
  std::string_view start;
  Tag tag;
  std::string_view fields;
  std::string_view name;
};
constexpr LineType kLineTypes[] = {
    {"Line 1 :", Tag::kLine1, "III", "Line 1"},
    {"Line 2 :", Tag::kLine2, "I", "Line 2"},
    {"Line 3a :", Tag::kLine3, "I", "Line 3a"},
    {"Line 3b :", Tag::kLine3, "I", "Line 3b"},
    {"Line 3c :", Tag::kLine3, "I", "Line 3c"},
    {"Line 3d :", Tag::kLine3, "I", "Line 3d"},
    {"Line 3e :", Tag::kLine3, "I", "Line 3e"},
    {"Line 3f :", Tag::kLine3, "I", "Line 3f"},
    {"Line 4acd :", Tag::kLine4, "IXEE", "Line 4acd"},
    {"Line 4b :", Tag::kLine4, "IXEE", "Line 4b"},
    {"Line 4e :", Tag::kLine4, "IXEE", "Line 4e"},
    {"Line 4f :", Tag::kLine4, "IXEE", "Line 4f"},
    {"Line 5acd :", Tag::kLine5, "EEE", "Line 5acd"},
    {"Line 5b :", Tag::kLine5, "EEE", "Line 5b"},
    {"Line 5e :", Tag::kLine5, "EEE", "Line 5e"},
    {"Line 5f :", Tag::kLine5, "EEE", "Line 5f"},
    {"Line 6 :", Tag::kLine6, "I", "Line 6"},
    {"Line 7:", Tag::kLine7, "EI", "Line 7"},
    {"Line 8(", Tag::kLine8, "EE", "Line 8"},
    {"Line 9:", Tag::kLine9, "III", "Line 9"},
    {"Line 10(", Tag::kLine10, "EEEEEE", "Line 10"},
    {"Line 11a:", Tag::kLine11a, "I", "Line 11a"},
    {"Line 11b:", Tag::kLine11b, "I", "Line 11b"},
    {"Line 11:", Tag::kLine11, "I", "Line 11"},
    {"Line 12:", Tag::kLine12, "EEEE", "Line 12"},
    {"Line 13:", Tag::kLine13, "EEEEE", "Line 13"},
    {"Line 14:", Tag::kLine14, "I", "Line 14"},
    {"Line 16:", Tag::kLine16, "III", "Line 16"},
    {"Line 17a:", Tag::kLine17a, "IEEE", "Line 17a"},
    {"Line 17b:", Tag::kLine17b, "I", "Line 17b"},
    {"Line 17:", Tag::kLine17, "IIEEEEEE", "Line 17"},
    {"Line 18: Number of buckling points", Tag::kLine18None, "IEE", "Line 18"},
    {"Line 18:", Tag::kLine18, "EEEE", "Line 18"},
};
// Kept out of the table because its label is found at column 121 rather than 105; Line tries it
// before the table.
constexpr LineType kStiffnessLine = {kStiffnessTag, Tag::kLine15, "EEEEEEEE", "Line 15"};

// substr clamps to the text, so a text shorter than `start` simply does not match.
bool StartsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

// Only spaces are removed; any other padding stays and makes a field fail to parse.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// The integer that ends a label ("... load case 3"), or -1 when it ends otherwise.
int TrailingInteger(std::string_view label) {
  // Walks back over the digits that end the label, so they must be its very last characters: "load
  // case 12" gives 12, while "load case 12 " gives -1.
  std::size_t start = label.size();
  while (start > 0 && label[start - 1] >= '0' && label[start - 1] <= '9') --start;
  if (start == label.size()) return -1;
  int value = 0;
  // A digit run too long for int fails here and also gives -1.
  const auto [ptr, ec] = std::from_chars(label.data() + start, label.data() + label.size(), value);
  return ec == std::errc() && ptr == label.data() + label.size() ? value : -1;
}

// The integer that follows `key` in a label ("Sect#=" in "... Sect#=2, AxLd#=1"), or -1.
int IntegerAfter(std::string_view label, std::string_view key) {
  // Only the first occurrence of the key counts.
  const std::size_t at = label.find(key);
  if (at == std::string_view::npos) return -1;
  const char* first = label.data() + at + key.size();
  while (first < label.data() + label.size() && *first == ' ') ++first;
  int value = 0;
  const auto [ptr, ec] = std::from_chars(first, label.data() + label.size(), value);
  // from_chars also takes a leading minus sign, so "Sect#=-2" gives -2. Callers treat anything
  // below 1 as absent or as a mismatch.
  return ec == std::errc() && ptr != first ? value : -1;
}

// The criterion a Line 8 ending names: "): y(in), p(lb/in), for API sand" gives "API sand".
std::string CriterionOf(std::string_view ending) {
  std::size_t from = 0;
  for (int comma = 0; comma < 2; ++comma) {
    const std::size_t at = ending.find(',', from);
    if (at == std::string_view::npos) return "";
    from = at + 1;
  }
  std::string_view rest = Trim(ending.substr(from));
  if (StartsWith(rest, "for ")) rest.remove_prefix(4);
  return std::string(rest);
}

// The group a heading line opens: the lines that must follow it, and how many.
enum class Expect { kNone, kBendingPoint, kPyPoint, kStudyPoint, kStiffness, kPushover, kBuckling };

struct Reader {
  Reader(const std::string& fileName, PlotData& into) : name(fileName), data(into) {}

  const std::string& name;
  PlotData& data;
  // The caller increments this before each line, so it names the line being read; Finish moves it
  // one past the last.
  int lineNumber = 0;
  std::string error;

  Expect expect = Expect::kNone;
  int remaining = 0;              // lines of the open group still to come
  int groupSize = 0;              // lines the heading line announced
  int groupLine = 0;              // line number of the heading line
  std::string groupKind;          // the Line 4 kind of an open bending table
  CaseNodes* openCase = nullptr;  // nodal results not yet closed by their Line 11
  CaseNodes pending;
  bool bucklingLineSeen = false;

  // Always returns false, so handlers can write `return Fail(...)` or `ok || Fail(...)`. The
  // message takes the form name:line: text.
  bool Fail(const std::string& what) {
    error = name + ":" + std::to_string(lineNumber) + ": " + what;
    return false;
  }

  // Reads the fields of `type` from column 1; the columns up to the label must be blank.
  bool ReadFields(std::string_view line, const LineType& type, std::vector<double>* values) {
    // For "IXEE": columns 1-5 hold an integer, 6-15 must be blank, 16-30 and 31-45 hold numbers,
    // and 46-104 must be blank up to the label.
    std::size_t column = 0;
    for (char form : type.fields) {
      const std::size_t width = form == 'I' ? 5 : form == 'E' ? 15 : 10;
      const std::string where = "columns " + std::to_string(column + 1) + "-" +
                                std::to_string(column + width) + " of " + std::string(type.name);
      // Checked before slicing, so substr never starts past the end of the line.
      if (line.size() < column + width) return Fail(where + ": the line ends early");
      const std::string_view field = line.substr(column, width);
      column += width;
      if (form == 'X') {
        if (Trim(field).empty()) continue;
        return Fail(where + " must be blank, found '" + std::string(field) + "'");
      }
      const std::string_view text = Trim(field);
      const char* end = text.data() + text.size();
      if (form == 'I') {
        int value = 0;
        const auto [ptr, ec] = std::from_chars(text.data(), end, value);
        // A field whose last column is blank is refused, so values must be right-aligned. A
        // left-aligned "  12 " fails even though it trims to a number.
        if (text.empty() || ec != std::errc() || ptr != end || field.back() == ' ') {
          return Fail(where + ": '" + std::string(field) + "' is not an integer");
        }
        values->push_back(value);
      } else {
        double value = 0.0;
        // E fields parse as double; from_chars does not accept a leading plus sign.
        const auto [ptr, ec] = std::from_chars(text.data(), end, value);
        if (text.empty() || ec != std::errc() || ptr != end || field.back() == ' ') {
          return Fail(where + ": '" + std::string(field) + "' is not a number");
        }
        values->push_back(value);
      }
    }
    const std::size_t labelAt = type.tag == Tag::kLine15 ? kStiffnessLabel : kLabelColumn;
    if (!Trim(line.substr(column, labelAt - column)).empty()) {
      return Fail("unexpected text between the numbers and the label of " + std::string(type.name));
    }
    return true;
  }

  // Starts a group of `count` lines of kind `what` headed by this line.
  bool Open(Expect what, int count) {
    if (count < 0) return Fail("a negative count");
    // A zero count opens nothing, so the next line may be of any kind; groupLine is still
    // recorded.
    expect = count > 0 ? what : Expect::kNone;
    remaining = groupSize = count;
    groupLine = lineNumber;
    return true;
  }

  static std::string GroupName(Expect e) {
    switch (e) {
      case Expect::kBendingPoint:
        return "moment-curvature points (Line 5)";
      case Expect::kPyPoint:
        return "p-y points (Line 8)";
      case Expect::kStudyPoint:
        return "pile-length points (Line 12)";
      case Expect::kStiffness:
        return "stiffness values (Line 15)";
      case Expect::kPushover:
        return "pushover steps (Line 17)";
      case Expect::kBuckling:
        return "buckling points (Line 18)";
      case Expect::kNone:
        break;
    }
    return "";
  }

  std::string GroupShortfall() const {
    return std::to_string(groupSize - remaining) + " of the " + std::to_string(groupSize) + " " +
           GroupName(expect) + " announced on line " + std::to_string(groupLine);
  }

  // The nodal results of a case end at its Line 11: all N nodes must be there.
  bool CloseNodes() {
    if (openCase == nullptr) return true;
    if (data.nodeCount > 0 && static_cast<int>(openCase->x.size()) != data.nodeCount) {
      return Fail("the nodal results end after " + std::to_string(openCase->x.size()) + " of the " +
                  std::to_string(data.nodeCount) + " nodes of Line 9");
    }
    return true;
  }

  bool Line(std::string_view line);
  bool Handle(const LineType& type, std::string_view label, const std::vector<double>& v);
  bool Finish();
};

bool Reader::Line(std::string_view line) {
  // Drops the carriage return of CRLF text so that labels and field widths line up.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const LineType* type = nullptr;
  std::string_view label;
  // The stiffness line is tried first because its text at column 105 is number fields, not a
  // label.
  if (line.size() > kStiffnessLabel && StartsWith(line.substr(kStiffnessLabel), kStiffnessTag)) {
    type = &kStiffnessLine;
    label = line.substr(kStiffnessLabel + 2);
  } else if (line.size() > kLabelColumn) {
    label = line.substr(kLabelColumn);
    for (const LineType& t : kLineTypes) {
      if (StartsWith(label, t.start)) {
        type = &t;
        break;
      }
    }
  }
  if (type == nullptr) {
    if (line.size() <= kLabelColumn) return Fail("no label in column 105 (the line is cut short)");
    return Fail("unknown label '" + std::string(Trim(label)) + "'");
  }
  if (lineNumber == 1 && type->tag != Tag::kLine1) {
    return Fail("the file starts with " + std::string(type->name) + ", not Line 1");
  }
  std::vector<double> values;
  // Field errors are reported before any order check, so a malformed line is named by its columns.
  if (!ReadFields(line, *type, &values)) return false;

  // A heading line announced lines of one kind: nothing else may come before they are all there.
  if (expect != Expect::kNone) {
    // Maps the open group to the only tag that may come next; the final branch covers kBuckling.
    const Tag wanted = expect == Expect::kBendingPoint ? Tag::kLine5
                       : expect == Expect::kPyPoint    ? Tag::kLine8
                       : expect == Expect::kStudyPoint ? Tag::kLine12
                       : expect == Expect::kStiffness  ? Tag::kLine15
                       : expect == Expect::kPushover   ? Tag::kLine17
                                                       : Tag::kLine18;
    if (type->tag != wanted) {
      return Fail(std::string(type->name) + " after only " + GroupShortfall());
    }
    if (--remaining == 0) expect = Expect::kNone;
  } else if (type->tag == Tag::kLine5 || type->tag == Tag::kLine8 || type->tag == Tag::kLine12 ||
             type->tag == Tag::kLine15 || type->tag == Tag::kLine17 || type->tag == Tag::kLine18) {
    // A point line met with no group open means its heading's count is used up or there was no
    // heading.
    return Fail(std::string(type->name) + " beyond the count of its heading line");
  }
  if (openCase != nullptr && type->tag != Tag::kLine10 && type->tag != Tag::kLine11 &&
      type->tag != Tag::kLine11a && type->tag != Tag::kLine11b) {
    return Fail(std::string(type->name) + " where the nodal results end (Line 11 expected)");
  }
  return Handle(*type, label, values);
}

bool Reader::Handle(const LineType& type, std::string_view label, const std::vector<double>& v) {
  auto count = [&v](std::size_t i) { return static_cast<int>(v[i]); };
  switch (type.tag) {
    case Tag::kLine1:
      if (lineNumber != 1) return Fail("a second Line 1");
      data.analysisType = count(0);
      data.units = count(1);
      data.stiffnessMatrix = count(2) == 1;
      if (data.units < 1 || data.units > 3) return Fail("unit system " + std::to_string(count(1)));
      return true;
    case Tag::kLine2:
      data.sectionCount = count(0);
      return count(0) >= 0 || Fail("a negative section count");
    case Tag::kLine3:
      if (!data.thrustLine.empty()) return Fail("a second Line 3");
      data.thrustLine = std::string(type.name.substr(5));
      data.thrustCount = count(0);
      return count(0) >= 1 || Fail("Line 3 gives no axial thrust");
    case Tag::kLine4: {
      if (data.thrustLine.empty()) return Fail("a moment-curvature table before Line 3");
      BendingTable t;
      t.kind = std::string(type.name.substr(5));
      const int index = static_cast<int>(data.bendingTables.size());
      // Without numbers in the label, table order sets section and thrust. With 2 thrusts, the
      // sixth table (index 5) is section 3, thrust 2.
      t.section = index / data.thrustCount + 1;
      t.thrust = index % data.thrustCount + 1;
      if (const int k = IntegerAfter(label, ", Section "); k > 0) t.section = k;
      if (const int a = IntegerAfter(label, ", Thrust "); a > 0) t.thrust = a;
      if (data.sectionCount > 0 && t.section > data.sectionCount) {
        return Fail("section " + std::to_string(t.section) + " beyond the " +
                    std::to_string(data.sectionCount) + " sections of Line 2");
      }
      // v[0] is the point count; the blank X field adds no value, so axial thrust and capacity sit
      // at 1 and 2.
      t.axialThrust = v[1];
      t.nominalMomentCapacity = v[2];
      groupKind = t.kind;
      data.bendingTables.push_back(std::move(t));
      return Open(Expect::kBendingPoint, count(0));
    }
    case Tag::kLine5: {
      BendingTable& t = data.bendingTables.back();
      if (type.name.substr(6) != std::string_view(groupKind).substr(1)) {
        return Fail(std::string(type.name) + " in a Line " + groupKind + " table");
      }
      const int point = static_cast<int>(t.moment.size()) + 1;
      const int shown =
          t.kind == "4f" ? IntegerAfter(label, ", Pnt#=") : IntegerAfter(label, "CurvPnt#=");
      if (shown != point) {
        return Fail("point number " + std::to_string(shown) + " where point " +
                    std::to_string(point) + " belongs");
      }
      const int section = IntegerAfter(label, "Sect#=");
      if (section > 0) t.section = section;
      const int thrust = IntegerAfter(label, "AxLd#=");
      if (thrust > 0) t.thrust = thrust;
      t.moment.push_back(v[0]);
      t.bendingStiffness.push_back(v[1]);
      t.curvature.push_back(v[2]);
      return true;
    }
    case Tag::kLine6:
      if (data.hasPyCurveCount) return Fail("a second Line 6");
      data.hasPyCurveCount = true;
      return count(0) >= 0 || Fail("a negative count of p-y curves");
    case Tag::kLine7: {
      if (!data.hasPyCurveCount) return Fail("a p-y curve before Line 6");
      PyCurve c;
      c.depth = v[0];
      // A label without a trailing number gives curve number 0, which is allowed only for a curve
      // with no points.
      c.number = std::max(TrailingInteger(label), 0);
      if (c.number == 0 && count(1) != 0) return Fail("points on a curve without a number");
      data.pyCurves.push_back(std::move(c));
      return Open(Expect::kPyPoint, count(1));
    }
    case Tag::kLine8: {
      PyCurve& c = data.pyCurves.back();
      const int point = static_cast<int>(c.y.size()) + 1;
      const int shown = IntegerAfter(label, "Line 8(");
      if (shown != point) {
        return Fail("point number " + std::to_string(shown) + " where point " +
                    std::to_string(point) + " belongs");
      }
      const std::size_t close = label.find(')');
      // The criterion is read from the text after the first closing bracket.
      const std::string criterion =
          close == std::string_view::npos ? "" : CriterionOf(label.substr(close));
      if (criterion.empty()) return Fail("Line 8 names no p-y criterion");
      // Only the first point's criterion is stored; later points must name one, but it is not
      // compared.
      if (point == 1) c.criterion = criterion;
      c.y.push_back(v[0]);
      c.p.push_back(v[1]);
      return true;
    }
    case Tag::kLine9:
      if (data.nodeCount > 0) return Fail("a second Line 9");
      data.loadCount = count(0);
      data.nodeCount = count(1);
      if (count(1) < 2) return Fail("Line 9 gives " + std::to_string(count(1)) + " nodes");
      return true;
    case Tag::kLine10: {
      if (openCase == nullptr) {
        pending = CaseNodes{};
        openCase = &pending;
      }
      const int node = static_cast<int>(openCase->x.size()) + 1;
      const int shown = IntegerAfter(label, "Line 10(");
      if (shown != node) {
        return Fail("node " + std::to_string(shown) + " where node " + std::to_string(node) +
                    " belongs");
      }
      if (data.nodeCount > 0 && node > data.nodeCount) {
        return Fail("more nodes than the " + std::to_string(data.nodeCount) + " of Line 9");
      }
      openCase->x.push_back(v[0]);
      openCase->y.push_back(v[1]);
      openCase->moment.push_back(v[2]);
      openCase->shear.push_back(v[3]);
      openCase->soilReaction.push_back(v[4]);
      openCase->bendingStiffness.push_back(v[5]);
      return true;
    }
    case Tag::kLine11:
    case Tag::kLine11a:
    case Tag::kLine11b: {
      if (!CloseNodes()) return false;
      CaseNodes c = openCase != nullptr ? std::move(pending) : CaseNodes{};
      openCase = nullptr;
      c.loadCase = TrailingInteger(label);
      // A case is marked LRFD when its label contains that text anywhere.
      c.lrfd = label.find("LRFD") != std::string_view::npos;
      if (c.loadCase < 1) return Fail(std::string(type.name) + " names no load case");
      if (type.tag != Tag::kLine11a && count(0) != 0) {
        return Fail(std::string(type.name) + " must carry 0 points");
      }
      if (type.tag == Tag::kLine11a && count(0) < 1) return Fail("Line 11a without points");
      data.cases.push_back(std::move(c));
      return Open(Expect::kStudyPoint, type.tag == Tag::kLine11a ? count(0) : 0);
    }
    case Tag::kLine12: {
      CaseNodes& c = data.cases.back();
      c.studyLength.push_back(v[0]);
      c.studyDeflection.push_back(v[1]);
      c.studyMaxMoment.push_back(v[2]);
      c.studyMaxShear.push_back(v[3]);
      return true;
    }
    case Tag::kLine13:
      data.summary.push_back(CaseSummary{v[0], v[1], v[2], v[3], v[4]});
      return true;
    case Tag::kLine14:
      if (!data.stiffnessMatrix) return Fail("stiffness values in a run that computes none");
      return Open(Expect::kStiffness, count(0));
    case Tag::kLine15:
      data.stiffness.push_back(StiffnessPoint{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]});
      return true;
    case Tag::kLine16:
      if (data.hasPushover) return Fail("a second Line 16");
      data.hasPushover = true;
      data.pushoverFreeSteps = count(0);
      data.pushoverFixedSteps = count(1);
      data.pushoverBoundary = count(2);
      if (count(0) < 0 || count(1) < 0) return Fail("a negative count of pushover steps");
      return Open(Expect::kPushover, count(0) + count(1));
    case Tag::kLine17:
      data.pushover.push_back(PushoverStep{count(0), count(1), v[2], v[3], v[4], v[5], v[6], v[7]});
      return true;
    case Tag::kLine17a:
      if (data.hasBuckling) return Fail("a second buckling curve");
      data.hasBuckling = true;
      data.bucklingCapacity = v[1];
      data.bucklingSlope = v[2];
      data.bucklingIntercept = v[3];
      bucklingLineSeen = true;
      return Open(Expect::kBuckling, count(0));
    case Tag::kLine17b:
    case Tag::kLine18None:
      if (count(0) != 0) return Fail(std::string(type.name) + " must carry 0 points");
      bucklingLineSeen = true;
      return true;
    case Tag::kLine18:
      data.buckling.push_back(BucklingPoint{v[0], v[1], v[2], v[3]});
      return true;
  }
  return true;
}

bool Reader::Finish() {
  // Faults found at the end of the file are reported as being on the line after the last.
  ++lineNumber;  // faults found at the end name the line after the last
  // lineNumber reaches 1 here only when the loop read no line at all, that is, when the text was
  // empty.
  if (lineNumber == 1) return Fail("the file is empty (Line 1 expected)");
  if (expect != Expect::kNone) return Fail("the file ends after " + GroupShortfall());
  if (openCase != nullptr) {
    return Fail("the file ends inside the nodal results (" + std::to_string(openCase->x.size()) +
                " nodes, no Line 11)");
  }
  constexpr int kBendingPropertiesOnly = 2;  // i_Analysis_Type of a run without load cases
  // Completeness is separate from ok: a file cut between groups reads without error. For analysis
  // type 2 it is complete when it holds a bending table; otherwise, when one of the buckling lines
  // was seen.
  data.complete =
      data.analysisType == kBendingPropertiesOnly ? !data.bendingTables.empty() : bucklingLineSeen;
  return true;
}

}  // namespace

PlotRead ReadPlotFile(const std::string& text, const std::string& name) {
  PlotRead read;
  Reader reader(name, read.data);
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    ++reader.lineNumber;
    if (!reader.Line(std::string_view(text).substr(start, end - start))) {
      read.error = reader.error;
      return read;
    }
    start = end + 1;
  }
  if (!reader.Finish()) {
    read.error = reader.error;
    return read;
  }
  read.ok = true;
  return read;
}

}  // namespace quorv::html
