// The problem as JSON: every example back to the same bytes, the canonical numbers, messages that
// name the field at fault, and no crash on truncated or ill-typed input.
#include "api/problem_json.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "input/input_file.h"
#include "support/test_folder.h"

namespace quorv::problem {
namespace {

namespace fs = std::filesystem;

using testing::FileText;

std::vector<fs::path> Examples() {
  std::vector<fs::path> paths;
  for (const auto& e : fs::directory_iterator(fs::path(QUORV_SOURCE_DIR) / "examples")) {
    if (e.path().extension() == ".inp") paths.push_back(e.path());
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

Json ExampleJson(const char* name) {
  const JsonResult r = InputTextToJson(FileText(fs::path(QUORV_SOURCE_DIR) / "examples" / name));
  EXPECT_TRUE(r.ok) << r.error;
  return r.problem;
}

TEST(ProblemJson, EveryExampleComesBackByteForByte) {
  const std::vector<fs::path> examples = Examples();
  ASSERT_FALSE(examples.empty());
  for (const fs::path& path : examples) {
    const std::string text = FileText(path);
    const JsonResult json = InputTextToJson(text);
    ASSERT_TRUE(json.ok) << path << ": " << json.error;
    // Through JSON text too, as `quorv convert` writes and reads it.
    const TextResult back = JsonTextToInputText(json.problem.dump(2));
    ASSERT_TRUE(back.ok) << path << ": " << back.error;
    EXPECT_EQ(text, back.text) << path;
  }
}

// The lines of one section of the given input code (and elastic shape), every value 1.
std::string SectionLines(int number, int code, int shape = 0) {
  // Dimension lines after the shear line, by kind code; values after an elastic shape's code.
  const std::map<int, int> dimensions = {{0, 2}, {1, 1},  {2, 4},  {3, 8},   {-3, 8},
                                         {4, 4}, {5, 1},  {6, 2},  {7, 2},   {8, 3},
                                         {9, 1}, {10, 2}, {13, 1}, {-13, 1}, {14, 0}};
  const int elastic[] = {0, 9, 7, 9, 7, 7, 8};
  const int plastic[] = {0, 11, 9, 11, 8, 8, 10};
  std::string text = std::to_string(number) + "\n" + std::to_string(code) + "\n10\n";
  auto ones = [&text](int n) {
    for (int k = 0; k < n; ++k) text += "1\n";
  };
  if (code == 11 || code == 12) {
    if (code == 12) text += "0\n0\n";
    text += std::to_string(shape) + "\n";
    ones(code == 11 ? elastic[shape] : plastic[shape]);
    return text;
  }
  text += "0\n";
  ones(dimensions.at(code));
  const std::string concrete =
      "4000\n0.75\nUse default concrete tensile strength\n"
      "Use internal stress-strain curve for concrete\n";
  if (code == 13 || code == -13) {
    text += "1\n0\n2\n0\n1E10\n100000\n1E10\n";
  } else if (code <= 3) {
    text += concrete +
            "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n"
            "8\n1\n1\n0.79\n3\n0\n";
  } else if (code >= 5 && code <= 10) {
    text += concrete + "Autoposition strands\n1\n3\n12\n300000\n0.2\n3\n1\n";
  }
  return text;
}

// Every soil type, section kind and elastic shape through JSON and back to the same bytes: the
// rows of the input's description read the same way in both directions.
TEST(ProblemJson, EverySoilTypeSectionKindAndShapeComesBackByteForByte) {
  const std::string head = "QUORVP9\nTITLE\n1\n2\n3\n4\n5\nOPTIONS\nUnits USCS\nEND OPTIONS\n";
  std::string kinds = head + "SECTIONS\n15\n";
  int n = 0;
  for (const int code : {0, 1, 2, 3, -3, 4, 5, 6, 7, 8, 9, 10, 13, -13, 14}) {
    kinds += SectionLines(++n, code);
  }
  // Values on each property line by soil type code; 17 (user p-y) has a curve of 2 points.
  const int values[] = {0, 3, 4, 4, 3, 4, 3, 3, 1, 4, 5, 2, 6, 7, 2, 5, 2, -1, 0};
  kinds += "SOIL LAYERS\n18\n";
  for (int code = 1; code <= 18; ++code) {
    kinds += std::to_string(code) + " " + std::to_string(5 * code - 5) + " " +
             std::to_string(5 * code) + "\n";
    for (int side = 1; side <= 2; ++side) {
      if (values[code] < 0) {
        kinds += "110 2\n0 0\n1 100\n";
        continue;
      }
      std::string line;
      for (int k = 1; k <= values[code]; ++k) line += (k > 1 ? " " : "") + std::to_string(k);
      if (!line.empty()) kinds += line + "\n";
    }
  }
  kinds += "END\n";
  std::string shapes = head + "SECTIONS\n12\n";
  n = 0;
  for (const int code : {11, 12}) {
    for (int shape = 1; shape <= 6; ++shape) shapes += SectionLines(++n, code, shape);
  }
  shapes += "END\n";
  for (const std::string& text : {kinds, shapes}) {
    const JsonResult json = InputTextToJson(text);
    ASSERT_TRUE(json.ok) << json.error;
    const TextResult back = JsonToInputText(json.problem);
    ASSERT_TRUE(back.ok) << back.error;
    EXPECT_EQ(text, back.text);
  }
}

// Fields an engineer looks for are where the layout says: a hand-checked reading of the drilled
// shaft example.
TEST(ProblemJson, DrilledShaftFieldsHoldTheFileValues) {
  const Json p = ExampleJson("drilled_shaft_usc.inp");
  EXPECT_EQ(p["schema_version"], kSchemaVersion);
  EXPECT_EQ(p["title"][0], "36-inch drilled shaft in soft clay over dense sand");
  EXPECT_EQ(p["options"]["units"], "USCS");
  EXPECT_EQ(p["options"]["printing_increment"], 1);
  EXPECT_EQ(p["sections"][0]["kind"], "drilled_shaft");
  EXPECT_EQ(p["sections"][0]["length"], 60);
  EXPECT_EQ(p["sections"][0]["diameter"], 36);
  EXPECT_EQ(p["sections"][0]["concrete"]["strength"], 4000);
  EXPECT_EQ(p["sections"][0]["rebar"]["layout"], "circle");
  EXPECT_EQ(p["sections"][0]["rebar"]["bundle_count"], 12);
  EXPECT_DOUBLE_EQ(p["sections"][0]["rebar"]["bar_diameter"].get<double>(), 1.128);
  EXPECT_EQ(p["soil_layers"][1]["type"], "Sand");
  EXPECT_DOUBLE_EQ(p["soil_layers"][0]["unit_weight_top"].get<double>(), 52.6);
  EXPECT_EQ(p["soil_layers"][0]["cohesion_bottom"], 800);
  EXPECT_EQ(p["soil_layers"][1]["friction_angle_top"], 36);
  EXPECT_EQ(p["load_cases"][1]["type"], "shear_moment");
  EXPECT_EQ(p["load_cases"][1]["moment"], 1200000);
  EXPECT_EQ(p["load_cases"][2]["type"], "shear_slope");
  EXPECT_EQ(p["load_cases"][2]["slope"], 0);
  // Flag 1 on the load line means no deflection-versus-length study.
  EXPECT_EQ(p["load_cases"][0]["top_deflection_vs_length"], false);
  EXPECT_EQ(p["printed_py_depths"], Json::parse("[5, 15, 30]"));
}

struct NumberCase {
  double value;
  const char* text;
};

TEST(ProblemJson, NumbersHaveOneCanonicalSpelling) {
  constexpr NumberCase kCases[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {60.0, "60"},
      {-150000.0, "-150000"},
      {29000000.0, "29000000"},
      {0.75, "0.75"},
      {-0.5, "-0.5"},
      {1.0e-5, "0.00001"},
      {1.0e-6, "0.000001"},
      {2.54e-7, "2.54E-7"},
      {1.8293e12, "1.8293E12"},
      {2.0e10, "2E10"},
      {1.0e9, "1E9"},
      {999999999.5, "999999999.5"},
      {123456.789, "123456.789"},
      {0.1 + 0.2, "0.30000000000000004"},
      {-3.5e-9, "-3.5E-9"},
  };
  for (const NumberCase& c : kCases) EXPECT_EQ(c.text, FormatNumber(c.value)) << c.value;
}

TEST(ProblemJson, CanonicalNumbersReadBackExactly) {
  std::mt19937_64 rng(7);
  for (int i = 0; i < 20000; ++i) {
    // Magnitudes from 1E-12 to 1E15, both signs, integers among them.
    const double mantissa = static_cast<double>(rng() >> 11) * 0x1.0p-53;
    const int exponent = static_cast<int>(rng() % 28) - 12;
    double value = (rng() % 2 ? -1 : 1) * mantissa * std::pow(10.0, exponent);
    if (i % 5 == 0) value = std::round(value);
    const std::string text = FormatNumber(value);
    double back = 0.0;
    ASSERT_TRUE(ParseReal(text, &back)) << text;
    EXPECT_EQ(value == 0.0 ? 0.0 : value, back) << text;
  }
}

// ---- Messages that name the field -------------------------------------------------------------

struct FieldFault {
  const char* name;
  std::function<void(Json&)> change;
  const char* message;
};

TEST(ProblemJson, FaultsNameTheirFieldPath) {
  const Json base = ExampleJson("drilled_shaft_usc.inp");
  const std::vector<FieldFault> kFaults = {
      {"soil type", [](Json& p) { p["soil_layers"][1]["type"] = "x"; },
       "soil_layers[1].type: unknown soil type \"x\""},
      {"text for a number", [](Json& p) { p["sections"][0]["length"] = "abc"; },
       "sections[0].length: must be a number, not a text"},
      {"missing field", [](Json& p) { p["sections"][0]["concrete"].erase("strength"); },
       "sections[0].concrete.strength: missing"},
      {"misspelt field", [](Json& p) { p["sections"][0]["lenght"] = 70; },
       "sections[0].lenght: unknown field, or not used with the kind, type or options given"},
      {"field of another kind", [](Json& p) { p["sections"][0]["void_diameter"] = 10; },
       "sections[0].void_diameter: unknown field, or not used with the kind, type or options "
       "given"},
      {"option value", [](Json& p) { p["options"]["units"] = "metric"; },
       "options.units: \"metric\" is not one of \"USCS\", \"SI\""},
      {"load type", [](Json& p) { p["load_cases"][2]["type"] = "push"; },
       "load_cases[2].type: unknown pile-head load type \"push\""},
      {"condition of another load type", [](Json& p) { p["load_cases"][2]["moment"] = 5; },
       "load_cases[2].moment: unknown field, or not used with the kind, type or options given"},
      {"fractional count", [](Json& p) { p["sections"][0]["rebar"]["bundle_count"] = 12.5; },
       "sections[0].rebar.bundle_count: must be an integer, not a number"},
      {"schema version", [](Json& p) { p["schema_version"] = 2; },
       "schema_version: 2 is not a version this program reads (1)"},
      {"title lines", [](Json& p) { p["title"].erase(4); }, "title: must hold exactly 5 lines"},
      {"title line break", [](Json& p) { p["title"][1] = "a\nb"; },
       "title[1]: must be a single line"},
      {"section kind", [](Json& p) { p["sections"][0]["kind"] = "bamboo"; },
       "sections[0].kind: unknown section kind \"bamboo\""},
      {"array expected", [](Json& p) { p["soil_layers"] = Json::object(); },
       "soil_layers: must be an array, not an object"},
      {"object expected", [](Json& p) { p["load_cases"][0] = 3; },
       "load_cases[0]: must be an object, not an integer"},
      {"profile without its option", [](Json& p) { p["distributed_loads"] = Json::array(); },
       "distributed_loads: unknown field, or not used with the kind, type or options given"},
      {"interaction method",
       [](Json& p) {
         p["options"]["compute_interaction"] = true;
         p["options"]["interaction_method"] = "ACI 318";
       },
       "options.interaction_method: unknown interaction method \"ACI 318\" (AASHTO, ACI318 or "
       "Eurocode2)"},
  };
  for (const FieldFault& f : kFaults) {
    Json p = base;
    f.change(p);
    const TextResult r = JsonToInputText(p);
    EXPECT_FALSE(r.ok) << f.name;
    EXPECT_EQ(f.message, r.error) << f.name;
  }
}

// Every leaf of every example, replaced by a value of the wrong type, is refused with a message
// that starts with the path of that leaf (or of the object that holds it).
TEST(ProblemJson, EveryIllTypedLeafIsNamed) {
  for (const fs::path& path : Examples()) {
    const JsonResult json = InputTextToJson(FileText(path));
    ASSERT_TRUE(json.ok) << path;
    std::vector<std::pair<std::string, Json::json_pointer>> leaves;
    std::function<void(const Json&, const std::string&, const Json::json_pointer&)> walk =
        [&](const Json& j, const std::string& name, const Json::json_pointer& ptr) {
          if (j.is_object()) {
            for (auto it = j.begin(); it != j.end(); ++it) {
              walk(it.value(), name.empty() ? it.key() : name + "." + it.key(), ptr / it.key());
            }
          } else if (j.is_array()) {
            for (std::size_t i = 0; i < j.size(); ++i) {
              walk(j[i], name + "[" + std::to_string(i) + "]", ptr / i);
            }
          } else {
            leaves.emplace_back(name, ptr);
          }
        };
    walk(json.problem, "", Json::json_pointer());
    for (const auto& [name, ptr] : leaves) {
      Json p = json.problem;
      p[ptr] = p[ptr].is_string() ? Json(12345) : Json("x");
      const TextResult r = JsonToInputText(p);
      ASSERT_FALSE(r.ok) << path << " " << name;
      const std::string head = r.error.substr(0, r.error.find(':'));
      EXPECT_EQ(0u, name.rfind(head, 0)) << path << " " << name << ": " << r.error;
    }
  }
}

TEST(ProblemJson, TruncatedJsonTextGivesAMessage) {
  const std::string text = ExampleJson("analysis_controls_usc.inp").dump(1);
  for (std::size_t n = 0; n < text.size(); n += 7) {
    const TextResult r = JsonTextToInputText(text.substr(0, n));
    ASSERT_FALSE(r.ok) << n;
    EXPECT_EQ(0u, r.error.find("not valid JSON: ")) << r.error;
  }
  const TextResult whole = JsonTextToInputText(text);
  EXPECT_TRUE(whole.ok) << whole.error;
  const TextResult notObject = JsonTextToInputText("[1, 2]");
  EXPECT_EQ("the problem must be a JSON object, not an array", notObject.error);
}

// The problem's text with the object at `at` naming `key` a second time, with `value`.
std::string TextWithRepeatedKey(const Json& problem, const Json::json_pointer& at,
                                const std::string& key, const Json& value) {
  Json marked = problem;
  const Json object = marked[at];
  marked[at] = "@@object@@";
  std::string inner = object.dump();
  inner.insert(inner.size() - 1, ",\"" + key + "\":" + value.dump());
  std::string text = marked.dump(1);
  text.replace(text.find("\"@@object@@\""), 12, inner);
  return text;
}

// JSON lets an object repeat a key and the parser keeps the last value: a hand-edited problem
// with a field given twice must be refused at its path rather than run with one of the two.
TEST(ProblemJson, AKeyGivenTwiceIsRefusedAtItsPath) {
  const Json pier = ExampleJson("lrfd_pier_usc.inp");
  struct Case {
    const char* at;
    const char* key;
    Json value;
    const char* message;
  };
  const Case kCases[] = {
      {"", "title", Json::array({"x"}), "title: the key \"title\" appears twice"},
      {"/sections/0", "length", 70, "sections[0].length: the key \"length\" appears twice"},
      {"/lrfd_combinations/1/factors", "DL", 1.25,
       "lrfd_combinations[1].factors.DL: the key \"DL\" appears twice"},
      // The same value again is refused too: the file says one thing twice, which no editor
      // meant.
      {"/options", "units", "USCS", "options.units: the key \"units\" appears twice"},
  };
  for (const Case& c : kCases) {
    const Json::json_pointer at(c.at);
    ASSERT_TRUE(pier.contains(at) && pier[at].is_object()) << c.at;
    ASSERT_TRUE(pier[at].contains(c.key)) << c.at << " " << c.key;
    const std::string text = TextWithRepeatedKey(pier, at, c.key, c.value);
    const JsonResult parsed = ParseJsonText(text);
    EXPECT_FALSE(parsed.ok) << c.at;
    EXPECT_EQ(c.message, parsed.error);
    const TextResult converted = JsonTextToInputText(text);
    EXPECT_FALSE(converted.ok) << c.at;
    EXPECT_EQ(c.message, converted.error);
  }
  // Keys repeated across objects are the layout itself; an array may hold equal entries; a key
  // of a closed object may come again in the next one.
  const JsonResult fine = ParseJsonText(
      R"({"a": [{"k": 1, "m": {"k": 2}}, {"k": 1}], "b": [[{"k": 3}], [{"k": 3}]], "k": 0})");
  EXPECT_TRUE(fine.ok) << fine.error;
  const JsonResult nested =
      ParseJsonText(R"({"a": [1, [{"k": 1}], [2, {"x": {}, "y": {"k": 1, "k": 2}}]]})");
  EXPECT_EQ("a[2][1].y.k: the key \"k\" appears twice", nested.error);
  EXPECT_TRUE(ParseJsonText(pier.dump()).ok);
}

// Every line-prefix of every example ends early: a message, never a crash or a hang.
TEST(ProblemJson, TruncatedInputFilesGiveAMessage) {
  for (const fs::path& path : Examples()) {
    const std::string text = FileText(path);
    for (std::size_t end = text.find('\n'); end + 1 < text.size(); end = text.find('\n', end + 1)) {
      const JsonResult r = InputTextToJson(text.substr(0, end + 1));
      ASSERT_FALSE(r.ok) << path << " up to byte " << end;
      EXPECT_FALSE(r.error.empty());
    }
  }
}

// Mutated examples (a line dropped, doubled, or a token replaced by a text or another number):
// the conversion answers, and whatever it accepts writes a file that reads back to the same
// problem.
TEST(ProblemJson, MutatedInputsConvertStablyOrGiveAMessage) {
  std::mt19937_64 rng(11);
  for (const fs::path& path : Examples()) {
    std::vector<std::string> lines;
    std::istringstream in(FileText(path));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    for (int trial = 0; trial < 60; ++trial) {
      std::vector<std::string> mutated = lines;
      const std::size_t at = rng() % mutated.size();
      switch (rng() % 4) {
        case 0:
          mutated.erase(mutated.begin() + static_cast<std::ptrdiff_t>(at));
          break;
        case 1:
          mutated.insert(mutated.begin() + static_cast<std::ptrdiff_t>(at), mutated[at]);
          break;
        case 2:
          mutated[at] = mutated[at].empty() ? "x" : "x " + mutated[at].substr(1);
          break;
        default:
          mutated[at] = std::to_string(static_cast<int>(rng() % 40) - 5) + " " + mutated[at];
          break;
      }
      std::string text;
      for (const std::string& line : mutated) text += line + "\n";
      const JsonResult json = InputTextToJson(text);
      if (!json.ok) {
        EXPECT_FALSE(json.error.empty());
        continue;
      }
      const TextResult back = JsonToInputText(json.problem);
      ASSERT_TRUE(back.ok) << path << " trial " << trial << ": " << back.error;
      const JsonResult again = InputTextToJson(back.text);
      ASSERT_TRUE(again.ok) << again.error;
      // The same fields and values; the order of an object's fields may follow the file.
      EXPECT_EQ(nlohmann::json::parse(json.problem.dump()),
                nlohmann::json::parse(again.problem.dump()))
          << path << " trial " << trial;
    }
  }
}

// Mutated JSON problems (a byte changed, a line dropped, doubled or moved, a cut): the reader
// answers with a problem or a message, and a problem it takes writes an input file that reads
// back to a problem writing the same file. The sanitizer build checks the reads; the libFuzzer
// target problem_json_fuzzer runs the same property on arbitrary text.
TEST(ProblemJson, MutatedJsonTextsConvertStablyOrGiveAMessage) {
  std::mt19937_64 rng(25);
  int taken = 0, refused = 0;
  for (const char* name : {"lrfd_pier_usc.inp", "timber_fender_user_py_si.inp",
                           "analysis_controls_usc.inp"}) {
    std::vector<std::string> lines;
    std::istringstream in(ExampleJson(name).dump(1));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    for (int trial = 0; trial < 150; ++trial) {
      std::vector<std::string> mutated = lines;
      const std::size_t at = rng() % mutated.size();
      std::string& line = mutated[at];
      switch (rng() % 5) {
        case 0:
          if (!line.empty()) line[rng() % line.size()] = "0-.e\",:{}[]x \\"[rng() % 15];
          break;
        case 1:
          mutated.erase(mutated.begin() + static_cast<std::ptrdiff_t>(at));
          break;
        case 2:
          mutated.insert(mutated.begin() + static_cast<std::ptrdiff_t>(at), line);
          break;
        case 3:
          std::swap(line, mutated[rng() % mutated.size()]);
          break;
        default:
          mutated.resize(at);
          break;
      }
      std::string text;
      for (const std::string& l : mutated) text += l + "\n";
      const JsonResult json = ParseJsonText(text);
      if (!json.ok) {
        ASSERT_FALSE(json.error.empty());
        ++refused;
        continue;
      }
      const TextResult input = JsonToInputText(json.problem);
      if (!input.ok) {
        ASSERT_FALSE(input.error.empty());
        ++refused;
        continue;
      }
      ++taken;
      const JsonResult back = InputTextToJson(input.text);
      ASSERT_TRUE(back.ok) << name << " trial " << trial << ": " << back.error;
      const TextResult again = JsonToInputText(back.problem);
      ASSERT_TRUE(again.ok) << again.error;
      EXPECT_EQ(input.text, again.text) << name << " trial " << trial;
    }
  }
  EXPECT_GT(taken, 0);
  EXPECT_GT(refused, 0);
}

struct InputFault {
  const char* text;
  const char* message;
};

TEST(ProblemJson, InputFaultsNameTheirLine) {
  const std::string head = "QUORVP9\nOPTIONS\nUnits USCS\nEND OPTIONS\n";
  const InputFault kFaults[] = {
      {"TITLE\na\nb\n", "line 1: an input data file starts with the line QUORVP9"},
      {"QUORVP9\nSOILS\nEND\n", "line 2: unrecognised line \"SOILS\""},
      {"QUORVP9\nEND", ""},
      {"QUORVP9\nTITLE\na\n", "the file ends inside the TITLE block"},
      {"SECTIONS\n1\n1\n14\nabc\n",
       "line 9: \"abc\" is not a number where sections[0].length is read"},
      {"SECTIONS\n1\n2\n", "line 7: entry number 2 where 1 is expected (sections[0])"},
      {"SECTIONS\n1\n1\n15\n", "line 8: unknown section kind code 15"},
      {"SOIL LAYERS\n1\n19 0 10\n", "line 7: unknown soil type code 19"},
      {"LOADING\n1\n1 6 0 0 0 1\n", "line 7: unknown pile-head load type code 6"},
      {"TIP SHEAR\n0\nTIP SHEAR\n0\nEND\n",
       "line 7: TIP SHEAR given twice; a JSON problem holds each block once"},
      {"OPTIONS\nUnits SI\nUnits USCS\nEND OPTIONS\nEND\n",
       "line 5: OPTIONS given twice; a JSON problem holds each block once"},
  };
  for (const InputFault& f : kFaults) {
    const std::string text =
        std::string(f.text).rfind("QUORVP9", 0) == 0 || std::string(f.text).rfind("TITLE", 0) == 0
            ? f.text
            : head + f.text;
    const JsonResult r = InputTextToJson(text);
    if (*f.message == '\0') {
      EXPECT_TRUE(r.ok) << f.text << r.error;
      continue;
    }
    EXPECT_FALSE(r.ok) << f.text;
    EXPECT_EQ(f.message, r.error) << f.text;
  }
}

// A block before OPTIONS is read without the options; written back after OPTIONS it would be
// read with them, so the conversion refuses rather than change the problem's meaning.
TEST(ProblemJson, OptionsAfterADataBlockIsRefused) {
  const JsonResult r =
      InputTextToJson("QUORVP9\nTIP SHEAR\n0\nOPTIONS\nUnits SI\nEND OPTIONS\nEND\n");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(0u, r.error.find("line 4: OPTIONS after a data block")) << r.error;
}

// An option line the engine does not know is ignored by it (with a warning) and kept here.
TEST(ProblemJson, UnknownOptionLinesAreKept) {
  const std::string text =
      "QUORVP9\nOPTIONS\nUnits SI\nFancyOption ON\nEND OPTIONS\nTIP SHEAR\n0\nEND\n";
  const JsonResult r = InputTextToJson(text);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.problem["options"]["ignored_lines"], Json::parse(R"(["FancyOption ON"])"));
  EXPECT_EQ(text, JsonToInputText(r.problem).text);
}

// A file in another free-format layout (commas, runs of blanks, 1.0 for 1, a value read spread
// over two lines, trailing blanks on keywords, CR LF line ends) keeps its meaning and comes back
// in the front end's layout.
TEST(ProblemJson, OtherLayoutsComeBackInTheCanonicalOne) {
  const std::string canonical =
      FileText(fs::path(QUORV_SOURCE_DIR) / "examples" / "drilled_shaft_usc.inp");
  std::string other = canonical;
  auto replace = [&other](const std::string& from, const std::string& to) {
    const std::size_t at = other.find(from);
    ASSERT_NE(std::string::npos, at) << from;
    other.replace(at, from.size(), to);
  };
  replace("\n1 0 20\n", "\n1,0,20\n");
  replace("\n52.6 600 0.01\n", "\n52.6   600\n0.01\n");
  replace("\nSOIL LAYERS\n", "\nSOIL LAYERS   \n");
  replace("\n4000\n", "\n4000.0\n");
  replace("\n1 1 20000 0 150000 1\n", "\n1 1 2.0E4 0 150000 1 extra\n");
  std::string crlf = "\xEF\xBB\xBF";  // a Windows editor's UTF-8 byte-order mark
  for (char c : other) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const JsonResult json = InputTextToJson(crlf);
  ASSERT_TRUE(json.ok) << json.error;
  EXPECT_EQ(canonical, JsonToInputText(json.problem).text);
}

// ---- Field paths ------------------------------------------------------------------------------

struct SetCase {
  const char* path;
  const char* value;
  const char* error;   // empty: accepted
  const char* expect;  // the field afterwards, as JSON
};

// `a[0].b` as the JSON pointer /a/0/b.
Json::json_pointer PointerOf(std::string path) {
  std::string pointer = "/";
  for (char c : path) {
    if (c == '.' || c == '[') {
      if (pointer.back() != '/') pointer += '/';
    } else if (c != ']') {
      pointer += c;
    }
  }
  return Json::json_pointer(pointer);
}

TEST(ProblemJson, SetFieldTakesTheFieldsType) {
  const Json base = ExampleJson("drilled_shaft_usc.inp");
  const SetCase kCases[] = {
      {"sections[0].length", "70", "", "70"},
      {"sections[0].length", "70.5", "", "70.5"},
      {"sections[0].length", "1.0E-3", "", "0.001"},
      {"soil_layers[1].cohesion_top", "5",
       "soil_layers[1].cohesion_top: no field \"cohesion_top\" in soil_layers[1]", ""},
      {"soil_layers[0].cohesion_top", "abc", "soil_layers[0].cohesion_top: \"abc\" is not a number",
       ""},
      {"soil_layers[2].top", "1", "soil_layers[2].top: soil_layers has no entry [2]", ""},
      {"options.use_lrfd", "true", "", "true"},
      {"options.use_lrfd", "yes", "options.use_lrfd: \"yes\" is not true or false", ""},
      {"soil_layers[0].type", "StfClyAW", "", "\"StfClyAW\""},
      {"sections[0]", "1", "sections[0]: an object cannot be set from one value", ""},
      {"sections[x].length", "1", "sections[x].length: a bad index after sections", ""},
  };
  for (const SetCase& c : kCases) {
    Json p = base;
    std::string error;
    const bool ok = SetField(p, c.path, c.value, &error);
    EXPECT_EQ(*c.error == '\0', ok) << c.path << " " << error;
    EXPECT_EQ(c.error, error) << c.path;
    if (ok) {
      EXPECT_EQ(Json::parse(c.expect), p[PointerOf(c.path)]) << c.path;
    }
  }
}

}  // namespace
}  // namespace quorv::problem
