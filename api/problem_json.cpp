// The problem as JSON and back. One description of every block's lines serves both directions: a
// walker either reads the lines into named fields or writes the fields as lines, so what one
// direction understands the other writes, and a file in the front end's layout comes back byte
// for byte.
#include "api/problem_json.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "base/format.h"
#include "input/description.h"
#include "input/input_file.h"

namespace quorv::problem {
namespace {

// The first line every input file must hold; reading refuses a file that does not start with it,
// and writing emits it as the first record.
constexpr std::string_view kSignature = "QUORVP9";
// The TITLE block always holds exactly this many text lines, in both directions.
constexpr int kTitleLines = 5;

// ---- Numbers ----------------------------------------------------------------------------------

// Numbers of integral value below this magnitude are stored in the JSON as integers.
constexpr double kLargestJsonInteger = 9.0e15;

// Whole finite values below the bound become JSON integers, so a file's "250" reads back as 250
// rather than 250.0, while 2.5, NaN, infinities and 1.0E16 stay doubles. The bound lies below
// 2^53, so each whole double under it converts to int64 exactly.
void StoreNumber(Json& target, double value) {
  if (std::isfinite(value) && value == std::trunc(value) &&
      std::fabs(value) < kLargestJsonInteger) {
    target = static_cast<std::int64_t>(value);
  } else {
    target = value;
  }
}

// ---- Code tables: the integer an input line writes and its name in the JSON -------------------

namespace desc = quorv::description;
using CodeName = desc::NamedCode;
using CodeTable = std::span<const CodeName>;

// Linear scan that returns the first row with the code, so with duplicate codes the earlier row
// wins; nullptr tells the caller the code is unknown.
const CodeName* FindCode(CodeTable table, int code) {
  for (const CodeName& row : table) {
    if (row.code == code) return &row;
  }
  return nullptr;
}

// Exact, case-sensitive comparison of the JSON name with each row's name; the first match wins and
// nullptr means unknown.
const CodeName* FindName(CodeTable table, const std::string& name) {
  for (const CodeName& row : table) {
    if (name == row.name) return &row;
  }
  return nullptr;
}

// The soil types the input writes by code, named by the program's ten-character labels.
CodeTable SoilTypeNames() {
  // Built once, on the first call, from the soil type rows; the returned span points into this
  // static vector, so it stays valid for the rest of the program.
  static const std::vector<CodeName> kNames = [] {
    std::vector<CodeName> names;
    for (const desc::SoilTypeRow& row : desc::SoilTypes()) {
      names.push_back({static_cast<int>(row.type), row.label});
    }
    return names;
  }();
  return kNames;
}

// ---- The walker -------------------------------------------------------------------------------

enum class SlotKind {
  Real,     // a real field of the object
  Int,      // an integer field of the object
  Code,     // an integer code written, its name in the JSON (table)
  Count,    // a count held by the caller (the size of an array in the JSON)
  Number,   // the entry's 1-based number: written as is, checked on reading
  TopYFlag  // the load line's top-y flag: 1 means no study, anything else a study
};

// One value on an input line. The helper functions below build slots, and the kind decides which
// members matter: key for field slots, count for Count, number for Number, table and what for
// Code, owner and ownerPath for fields of another object.
struct Slot {
  SlotKind kind;
  const char* key = nullptr;  // field name; nullptr: the value is the object itself
  // Count slots only: reading stores the integer read here, writing takes the integer from here,
  // so the caller's int carries an array's size between the line and the loop that follows it.
  int* count = nullptr;
  // Number slots only: the 1-based entry number the line must start with when reading, and the
  // number written when writing.
  int number = 0;
  CodeTable table{};
  const char* what = "";  // what a code names, for messages ("soil type")
  Json* owner = nullptr;  // the object holding the field, when not the line's own
  // Points to the caller's string, which must outlive the Line call that uses the slot; it names
  // the field in messages and in the record's place.
  const std::string* ownerPath = nullptr;
};

// A field of another object than the line's (the load factors on a combination's line).
Slot Of(Json& owner, const std::string& ownerPath, Slot s) {
  // A copy of the slot redirected to another object. Both references are kept as pointers, so the
  // owner and its path must stay alive until the line has been walked.
  s.owner = &owner;
  s.ownerPath = &ownerPath;
  return s;
}

// Real slots accept any JSON number when writing and store through StoreNumber when reading.
Slot Real(const char* key) { return {SlotKind::Real, key}; }
Slot Int(const char* key) { return {SlotKind::Int, key}; }
// A keyless Real slot: Join leaves the path as it is, and the value read or written is the object
// itself. The walker uses this for arrays of plain numbers, whose entries Entry creates as a
// placeholder 0.
Slot Self() { return {SlotKind::Real, nullptr}; }
// A Count slot has no key and touches no JSON field; only the caller's int takes part.
Slot Count(int* n) { return {SlotKind::Count, nullptr, n}; }
// A Number slot writes n and, on reading, rejects any other value, which keeps entries in their
// 1-based sequence.
Slot Number(int n) { return {SlotKind::Number, nullptr, nullptr, n}; }
Slot TopYFlag(const char* key) { return {SlotKind::TopYFlag, key}; }
Slot Code(const char* key, CodeTable table, const char* what) {
  return {SlotKind::Code, key, nullptr, 0, table, what};
}

// Wraps the text in double quotes for messages; nothing inside is escaped.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Builds field paths for messages and record places: a null key returns the path unchanged, an
// empty path gives the bare key, and Join("sections[0]", "kind") gives "sections[0].kind".
std::string Join(const std::string& path, const char* key) {
  if (key == nullptr) return path;
  return path.empty() ? std::string(key) : path + "." + key;
}

// Paths use zero-based indices, while the input's entry numbers are 1-based: entry 1 of sections
// is "sections[0]".
std::string Index(const std::string& path, int zeroBased) {
  return path + "[" + std::to_string(zeroBased) + "]";
}

// Integers are tested before numbers in general, so 3 is named "an integer" and 2.5 "a number";
// unsigned integers count as integers too.
std::string TypeName(const Json& j) {
  if (j.is_null()) return "null";
  if (j.is_boolean()) return "true/false";
  if (j.is_number_integer() || j.is_number_unsigned()) return "an integer";
  if (j.is_number()) return "a number";
  if (j.is_string()) return "a text";
  if (j.is_array()) return "an array";
  return "an object";
}

// One walk drives both directions. The constructor decides the direction: a cursor makes it read
// text into JSON, and a record list makes it write JSON as records. Only the first error is kept.
// Writing records in used_ each field it takes so that CheckAllUsed can reject leftovers.
class Walker {
 public:
  explicit Walker(InputCursor* in) : in_(in) {}
  explicit Walker(InputRecords* out) : out_(out) {}

  // The direction comes only from which pointer the constructor set.
  bool reading() const { return in_ != nullptr; }
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  // Set by the caller to the block's keyword line before the block is walked; messages about a
  // file that ends too early name it.
  std::string block;  // the block being read, for messages

  // Keeps the first message and ignores later ones, so a cascade of failures still reports its
  // cause. It always returns false, so callers can write "return Fail(...)".
  bool Fail(const std::string& message) {
    if (error_.empty()) error_ = message;
    return false;
  }
  // Reading: the line just consumed, for messages.
  std::string Here() const { return "line " + std::to_string(in_->lineNumber()); }
  // Here() dereferences the cursor, so FailLine may be called only while reading.
  bool FailLine(const std::string& message) { return Fail(Here() + ": " + message); }

  // A field the writer takes from the JSON: it must be there; it counts as used.
  const Json* Field(const std::string& path, const Json& obj, const char* key) {
    // A null key names the object itself; nothing is marked as used for it.
    if (key == nullptr) return &obj;
    if (!obj.is_object()) {
      Fail(path + ": must be an object, not " + TypeName(obj));
      return nullptr;
    }
    // The key is marked before the lookup, so a missing field is also recorded; the walk stops on
    // the failure anyway.
    used_[&obj].insert(key);
    auto it = obj.find(key);
    if (it == obj.end()) {
      Fail(Join(path, key) + ": missing");
      return nullptr;
    }
    return &*it;
  }
  // Whether an optional field is present (writing); it counts as used when present.
  bool Has(const Json& obj, const char* key) {
    // Never fails: a non-object or a missing key just gives false. A present key is marked, so an
    // optional field that chose a branch is not later reported as unused.
    if (!obj.is_object() || !obj.contains(key)) return false;
    used_[&obj].insert(key);
    return true;
  }
  // For fields taken without Field, such as an option value that WriteOptions reads with
  // operator[].
  void MarkUsed(const Json& obj, const char* key) { used_[&obj].insert(key); }

  // One value read (reading) or one line of values apart by one blank (writing).
  bool Line(const std::string& path, Json& obj, std::initializer_list<Slot> slots) {
    // Each walk function describes a line once, and this call either parses it from the cursor or
    // emits it from the JSON.
    return reading() ? ReadLine(path, obj, slots) : WriteLine(path, obj, slots);
  }

  // A text line kept verbatim.
  bool Text(const std::string& path, Json& obj, const char* key) {
    // Reading stores the line as text, either into obj itself (key null, as for title lines) or
    // into its key.
    if (reading()) {
      std::string line;
      if (!NextText(&line)) return false;
      if (key == nullptr) {
        obj = line;
      } else {
        obj[key] = line;
      }
      return true;
    }
    const Json* v = Field(path, obj, key);
    if (v == nullptr) return false;
    if (!v->is_string()) return Fail(Join(path, key) + ": must be a text, not " + TypeName(*v));
    const std::string& text = v->get_ref<const std::string&>();
    // A newline inside the text would become extra lines and shift every line after it, so such
    // text is refused.
    if (text.find_first_of("\r\n") != std::string::npos) {
      return Fail(Join(path, key) + ": must be a single line");
    }
    // Text longer than the input line limit is refused instead of being written.
    if (text.size() > static_cast<std::size_t>(kMaxInputLineLength)) {
      return Fail(Join(path, key) + ": longer than " + std::to_string(kMaxInputLineLength) +
                  " characters");
    }
    Emit(text, Join(path, key));
    return true;
  }

  // Reading: the next text line with its trailing blanks removed; false at the end of the file.
  bool NextText(std::string* line) {
    // A missing line names the block being read. The length check comes after the read, so the
    // message points at the line just consumed.
    if (!in_->ReadText(line)) return Fail("the file ends inside the " + block + " block");
    if (in_->lineTooLong()) return FailLine("text beyond column 256");
    return true;
  }
  // Writing: one text line, from the field at `place`.
  void Emit(std::string_view line, std::string place) {
    // A text-only record: no values, and a place naming the field the line came from, so a line of
    // the written file can be traced back to its JSON field.
    out_->push_back(InputRecord{std::string(line), {}, std::move(place)});
  }

  // A text line that selects one of several values of a field (the same field for all rows).
  struct Choice {
    // On reading, compared with the line after trailing blanks are trimmed. On writing, the value
    // is compared by JSON equality, so true and "true" do not match.
    const char* line;
    Json value;
  };
  // Reading maps a trimmed text line to a JSON value, and writing maps the field's value back to
  // its line. The first matching choice wins in both directions.
  bool Select(const std::string& path, Json& obj, const char* key,
              const std::vector<Choice>& choices, const char* what) {
    if (reading()) {
      std::string raw;
      if (!NextText(&raw)) return false;
      const std::string line = TrimRight(raw);
      for (const Choice& c : choices) {
        if (line == c.line) {
          obj[key] = c.value;
          return true;
        }
      }
      // The message quotes the raw line, trailing blanks included.
      return FailLine("unrecognised " + std::string(what) + " line " + Quoted(raw));
    }
    const Json* v = Field(path, obj, key);
    if (v == nullptr) return false;
    for (const Choice& c : choices) {
      if (*v == c.value) {
        Emit(c.line, Join(path, key));
        return true;
      }
    }
    return Fail(Join(path, key) + ": unknown " + what + " " + v->dump());
  }

  // An array field: reading creates it empty; writing checks it and gives its size.
  Json* Array(const std::string& path, Json& obj, const char* key, int* size) {
    // Reading inserts an empty array and returns a pointer into obj. Adding more fields to obj
    // afterwards can invalidate that pointer, which is why several callers fetch it again after
    // reading a line. The size is left to the caller's count line.
    if (reading()) {
      obj[key] = Json::array();
      return &obj[key];
    }
    const Json* v = Field(path, obj, key);
    if (v == nullptr) return nullptr;
    if (!v->is_array()) {
      Fail(Join(path, key) + ": must be an array, not " + TypeName(*v));
      return nullptr;
    }
    *size = static_cast<int>(v->size());
    // Field gives const access; the writer only reads through this pointer.
    return const_cast<Json*>(v);
  }
  // Entry i (1-based) of an array: reading appends an object (or a number when `number`).
  Json* Entry(const std::string& path, Json& array, int i, bool number = false) {
    // Reading appends a new entry for each i. On writing, callers loop i from 1 to the array's
    // size, so i - 1 indexes an existing entry.
    if (reading()) {
      // A number entry starts as 0 and is overwritten by the Self slot of its line.
      array.push_back(number ? Json(0) : Json::object());
      return &array.back();
    }
    Json& e = array[static_cast<std::size_t>(i - 1)];
    // Number entries are not checked here; the Real slot that writes them checks that they are
    // numbers.
    if (!number && !e.is_object()) {
      Fail(Index(path, i - 1) + ": must be an object, not " + TypeName(e));
      return nullptr;
    }
    return &e;
  }

  // After writing: every field of the problem must have been used; a field that no line takes
  // is a misspelling or belongs to another kind, type or option.
  bool CheckAllUsed(const Json& j, const std::string& path) {
    // Depth first, it stops at the first field no line took and reports its full path. The lookup
    // is keyed by object address, so this must run on the same Json objects the walk touched, not
    // on a copy. Arrays recurse into their entries, and scalars always pass.
    if (j.is_object()) {
      const auto it = used_.find(&j);
      for (auto field = j.begin(); field != j.end(); ++field) {
        const std::string sub = Join(path, field.key().c_str());
        // An object the walk never opened has no entry in used_, so its first key fails; an empty
        // object passes.
        if (it == used_.end() || it->second.count(field.key()) == 0) {
          return Fail(sub + ": unknown field, or not used with the kind, type or options given");
        }
        if (!CheckAllUsed(field.value(), sub)) return false;
      }
    } else if (j.is_array()) {
      for (std::size_t i = 0; i < j.size(); ++i) {
        if (!CheckAllUsed(j[i], Index(path, static_cast<int>(i)))) return false;
      }
    }
    return true;
  }

 private:
  bool ReadLine(const std::string& linePath, Json& obj, std::initializer_list<Slot> slots) {
    // Messages name the field when the line holds one, else the record.
    std::string path = linePath;
    // With a single keyed slot, messages name the field itself: Line("sections[0]", s,
    // {Real("length")}) reports "sections[0].length".
    if (slots.size() == 1 && slots.begin()->key != nullptr) {
      path = Join(slots.begin()->owner != nullptr ? *slots.begin()->ownerPath : linePath,
                  slots.begin()->key);
    }
    // Parallel buffers sized to the slot count, so slot k uses index k of one of them. Real slots
    // read doubles, and every other kind (Int, Code, Count, Number, TopYFlag) reads an integer.
    std::vector<double> reals(slots.size());
    std::vector<int> ints(slots.size());
    std::vector<ValueTarget> targets;
    std::size_t k = 0;
    for (const Slot& s : slots) {
      if (s.kind == SlotKind::Real) {
        targets.emplace_back(&reals[k]);
      } else {
        targets.emplace_back(&ints[k]);
      }
      ++k;
    }
    // The whole line is read before anything is stored, so a line that fails to parse leaves no
    // field of it in the JSON.
    switch (in_->ReadValues(targets)) {
      case ReadResult::Ok:
        break;
      case ReadResult::EndOfFile:
        return Fail("the file ends inside the " + block + " block (" + path + ")");
      case ReadResult::BadNumber:
        return FailLine(Quoted(in_->badToken()) + " is not a number where " + path + " is read");
      case ReadResult::OutOfRange:
        return FailLine("a number beyond 1.0E+20 where " + path + " is read");
      case ReadResult::LineTooLong:
        return FailLine("text beyond column 256");
    }
    k = 0;
    for (const Slot& s : slots) {
      // Of slots store into their owner (a combination's factors) instead of the line's object.
      Json& base = s.owner != nullptr ? *s.owner : obj;
      // operator[] creates the key when it is absent, which is how reading adds each field.
      Json& target = s.key == nullptr ? base : base[s.key];
      switch (s.kind) {
        case SlotKind::Real:
          StoreNumber(target, reals[k]);
          break;
        case SlotKind::Int:
          target = ints[k];
          break;
        case SlotKind::Code: {
          const CodeName* row = FindCode(s.table, ints[k]);
          if (row == nullptr) {
            // Fields stored by earlier slots stay in place, but the whole conversion fails with
            // this message.
            return FailLine("unknown " + std::string(s.what) + " code " + std::to_string(ints[k]));
          }
          target = std::string(row->name);
          break;
        }
        case SlotKind::Count:
          *s.count = ints[k];
          break;
        case SlotKind::Number:
          // For example, the third entry's line must start with 3; a skipped or repeated number
          // fails.
          if (ints[k] != s.number) {
            return FailLine("entry number " + std::to_string(ints[k]) + " where " +
                            std::to_string(s.number) + " is expected (" + path + ")");
          }
          break;
        case SlotKind::TopYFlag:
          // 1 becomes false and any other value becomes true. Writing emits 0 for true, so a flag
          // of 2 in a file comes back as 0.
          target = ints[k] != 1;
          break;
      }
      ++k;
    }
    return true;
  }

  // Writing: one record of the line's values as the problem holds them, each with its path;
  // its text is the line an input file writes for it.
  bool WriteLine(const std::string& path, Json& obj, std::initializer_list<Slot> slots) {
    // One record per line. The record's place is the line's path, and each value carries its own
    // path so a single value can be traced to its field.
    InputRecord line;
    line.place = path;
    for (const Slot& s : slots) {
      RecordValue value;
      value.place = path;
      if (s.kind == SlotKind::Count) {
        // Count and Number values have no JSON field behind them, so their place stays the line's
        // path.
        value.value = static_cast<long long>(*s.count);
      } else if (s.kind == SlotKind::Number) {
        value.value = static_cast<long long>(s.number);
      } else {
        const std::string& basePath = s.owner != nullptr ? *s.ownerPath : path;
        // Field marks the value as used and fails on a missing key.
        const Json* v = Field(basePath, s.owner != nullptr ? *s.owner : obj, s.key);
        if (v == nullptr) return false;
        value.place = Join(basePath, s.key);
        const std::string& where = value.place;
        switch (s.kind) {
          case SlotKind::Real:
            if (!v->is_number()) return Fail(where + ": must be a number, not " + TypeName(*v));
            // Any JSON number is accepted, so an integer 3 in a Real field writes "3".
            value.value = v->get<double>();
            break;
          case SlotKind::Int:
            // A float in the JSON fails even when it is whole: 3.0 parsed from JSON text is not an
            // integer here.
            if (!v->is_number_integer()) {
              return Fail(where + ": must be an integer, not " + TypeName(*v));
            }
            value.value = static_cast<long long>(v->get<std::int64_t>());
            break;
          case SlotKind::Code: {
            // Only a string equal to a table name passes; a code number in the JSON is refused.
            const CodeName* row =
                v->is_string() ? FindName(s.table, v->get<std::string>()) : nullptr;
            if (row == nullptr) return Fail(where + ": unknown " + s.what + " " + v->dump());
            value.value = static_cast<long long>(row->code);
            break;
          }
          case SlotKind::TopYFlag:
            if (!v->is_boolean()) return Fail(where + ": must be true or false");
            // true writes 0 and false writes 1, the inverse of the reading rule above.
            value.value = v->get<bool>() ? 0LL : 1LL;
            break;
          // Count and Number were handled before this switch.
          default:
            break;
        }
      }
      // For example, 2.5 goes through FormatNumber as "2.5", and the integer 7 becomes "7".
      value.text = std::holds_alternative<double>(value.value)
                       ? FormatNumber(std::get<double>(value.value))
                       : std::to_string(std::get<long long>(value.value));
      // Values are joined with one blank and nothing else.
      if (!line.text.empty()) line.text += ' ';
      line.text += value.text;
      line.values.push_back(std::move(value));
    }
    out_->push_back(std::move(line));
    return true;
  }

  InputCursor* in_ = nullptr;
  InputRecords* out_ = nullptr;
  std::string error_;
  // The keys writing has taken, per object address; CheckAllUsed compares these with the JSON.
  std::map<const Json*, std::set<std::string>> used_;
};

// Reading: moves an array read early (its size comes first) behind the fields of its line.
void MoveToEnd(Walker& w, Json& obj, const std::string& key) {
  if (!w.reading() || !obj.contains(key)) return;
  Json value = std::move(obj[key]);
  obj.erase(key);
  obj[key] = std::move(value);
}

// Writing: whether an option is on in the problem's options (not counted as use).
const Json& OptionsOf(const Json& problem) {
  // Stands in when options is absent or not an object, so lookups find nothing instead of failing.
  static const Json kNone = Json::object();
  auto it = problem.find("options");
  return it != problem.end() && it->is_object() ? *it : kNone;
}
// A plain comparison that marks nothing used: a walker that branches on an option does not count
// as taking it, and WriteOptions marks the option itself.
bool OptionIs(const Json& problem, const char* key, const Json& value) {
  const Json& o = OptionsOf(problem);
  auto it = o.find(key);
  return it != o.end() && *it == value;
}
// Only the JSON boolean true counts; the string "true" leaves the option off.
bool OptionOn(const Json& problem, const char* key) { return OptionIs(problem, key, true); }

// ---- TITLE ------------------------------------------------------------------------------------

bool WalkTitle(Walker& w, Json& problem) {
  // The preset 5 lets reading pass the check below, because reading leaves n as it is; writing
  // overwrites n with the array's size.
  int n = kTitleLines;
  Json* lines = w.Array("", problem, "title", &n);
  if (lines == nullptr) return false;
  if (n != kTitleLines) return w.Fail("title: must hold exactly 5 lines");
  for (int i = 1; i <= kTitleLines; ++i) {
    // Number entries, so each title line becomes a plain text value of the array.
    Json* line = w.Entry("title", *lines, i, true);
    if (!w.Text(Index("title", i - 1), *line, nullptr)) return false;
  }
  return true;
}

// ---- OPTIONS ----------------------------------------------------------------------------------

// The JSON value an option line stands for; null when the field takes the value line itself.
Json OptionJsonValue(const desc::OptionRow& row) {
  // An empty jsonValue means the option line carries no value of its own and its value line fills
  // the field (null is returned). A YesNo row gives a boolean, and every other row gives its text.
  if (row.jsonValue.empty()) return Json();
  if (row.jsonType == desc::ValueType::YesNo) return row.jsonValue == "true";
  return std::string(row.jsonValue);
}

// The field of an option's value line: its own, or the line's key.
const char* OptionValueKey(const desc::OptionRow& row) {
  // An option with a value line stores it under valueJson when that is set, otherwise under the
  // same key as the option line.
  return (row.valueJson.empty() ? row.json : row.valueJson).data();
}

constexpr const char* kIgnoredOptionLines = "ignored_lines";

// The value line after an option line (reading or writing).
bool WalkOptionValue(Walker& w, InputCursor* in, Json& o, const desc::OptionRow& row) {
  // The kind of value line is fixed by the option row: none, one integer, one real, or a single
  // word.
  const char* valueKey = OptionValueKey(row);
  switch (row.valueLine) {
    case desc::OptionValue::None:
      return true;
    case desc::OptionValue::Integer:
      return w.Line("options", o, {Int(valueKey)});
    case desc::OptionValue::Real:
      return w.Line("options", o, {Real(valueKey)});
    case desc::OptionValue::Word:
      break;
  }
  if (w.reading()) {
    std::string word;
    // The word is read as one text value; any result other than Ok fails with the end-of-block
    // message.
    const ReadResult result = in->ReadValues({&word});
    if (result != ReadResult::Ok) return w.Fail("the file ends inside the OPTIONS block");
    o[valueKey] = word;
    return true;
  }
  // On writing, the word must be one of the interaction method names. The list of allowed names is
  // built during the scan and used only in the failure message.
  const Json* method = w.Field("options", o, valueKey);
  if (method == nullptr) return false;
  std::string allowed;  // "AASHTO, ACI318 or Eurocode2"
  const CodeTable methods = desc::InteractionMethods();
  for (std::size_t k = 0; k < methods.size(); ++k) {
    if (*method == std::string(methods[k].name)) {
      w.Emit(method->get<std::string>(), Join("options", valueKey));
      return true;
    }
    // For three names A, B and C, this builds "A, B or C": a comma before each middle name and "
    // or " before the last.
    if (k > 0) allowed += k + 1 == methods.size() ? " or " : ", ";
    allowed += methods[k].name;
  }
  return w.Fail(Join("options", valueKey) + ": unknown interaction method " + method->dump() +
                " (" + allowed + ")");
}

// Reads lines until END OPTIONS. Each line either names a known option, which sets a JSON key and
// may pull a value line after it, or is kept verbatim in the ignored lines.
bool ReadOptions(Walker& w, InputCursor& in, Json& options) {
  options = Json::object();
  for (;;) {
    std::string raw;
    if (!w.NextText(&raw)) return false;
    const std::string line = TrimRight(raw);
    if (line == "END OPTIONS") {
      // The ignored lines are written last in the block: keep them last here too.
      if (options.contains(kIgnoredOptionLines)) {
        Json ignored = std::move(options[kIgnoredOptionLines]);
        options.erase(kIgnoredOptionLines);
        options[kIgnoredOptionLines] = std::move(ignored);
      }
      return true;
    }
    const desc::OptionRow* match = desc::FindOption(line);
    if (match == nullptr) {
      // The engine ignores such a line (with a warning); it is kept to be written back.
      options[kIgnoredOptionLines].push_back(raw);
      continue;
    }
    const std::string key(match->json);
    // Two lines that map to the same JSON key are refused, even when they set different values,
    // because the object can hold only one of them.
    if (options.contains(key)) {
      return w.FailLine("the option " + Quoted(line) +
                        " is set twice; a JSON problem holds each option once");
    }
    const Json value = OptionJsonValue(*match);
    // A null value means the value line fills the field, so nothing is stored here.
    if (!value.is_null()) options[key] = value;
    if (!WalkOptionValue(w, &in, options, *match)) return false;
  }
}

// Options are written in the option table's order, not the JSON's. For each key present, the first
// row whose value matches the JSON value, or that takes its value from a value line, is written,
// followed by its value line.
bool WriteOptions(Walker& w, Json& problem) {
  const Json* options = w.Field("", problem, "options");
  if (options == nullptr) return false;
  if (!options->is_object()) return w.Fail("options: must be an object, not " + TypeName(*options));
  Json& o = const_cast<Json&>(*options);
  w.Emit("OPTIONS", "options");
  std::set<std::string> written;
  for (const desc::OptionRow& row : desc::Options()) {
    const std::string key(row.json);
    // Several rows share one JSON key (one row per value); the key is handled at its first row and
    // skipped afterwards.
    if (written.count(key) != 0 || !o.contains(key)) continue;
    const std::string path = Join("options", key.c_str());
    w.MarkUsed(o, key.c_str());
    const Json& v = o[key];
    const desc::OptionRow* match = nullptr;
    // A row with a null value takes any value from its value line; otherwise the JSON value must
    // equal the row's value, for example a YesNo row matching only true or only false.
    for (const desc::OptionRow& candidate : desc::Options()) {
      if (candidate.json != row.json) continue;
      const Json value = OptionJsonValue(candidate);
      if (value.is_null() || value == v) {
        match = &candidate;
        break;
      }
    }
    if (match == nullptr) {
      std::string allowed;
      for (const desc::OptionRow& candidate : desc::Options()) {
        if (candidate.json == row.json) {
          // By this point every candidate has a fixed value, since a null one would have matched,
          // so the list holds only real choices.
          allowed += (allowed.empty() ? "" : ", ") + OptionJsonValue(candidate).dump();
        }
      }
      return w.Fail(path + ": " + v.dump() + " is not one of " + allowed);
    }
    written.insert(key);
    w.Emit(match->line, path);
    if (!WalkOptionValue(w, nullptr, o, *match)) return false;
  }
  // The ignored lines go back last, each written as verbatim text under the same single-line and
  // length checks as other text.
  if (w.Has(o, kIgnoredOptionLines)) {
    int n = 0;
    Json* lines = w.Array("options", o, kIgnoredOptionLines, &n);
    if (lines == nullptr) return false;
    for (int i = 1; i <= n; ++i) {
      if (!w.Text(Index("options.ignored_lines", i - 1), (*lines)[i - 1], nullptr)) return false;
    }
  }
  w.Emit("END OPTIONS", "options");
  // The loop above returns false on its own failures, so this also reports failures recorded by
  // Text or Array.
  return w.ok();
}

// ---- SECTIONS ---------------------------------------------------------------------------------

bool WalkShape(Walker& w, const std::string& path, Json& s, bool plastic) {
  // Reading resolves the shape from a code line and writing resolves it from the "shape" name.
  // Both then walk that shape's field list, one real per line. The plastic flag picks the longer
  // list used by elastic-plastic sections.
  const desc::ShapeRow* row = nullptr;
  if (w.reading()) {
    int code = 0;
    // The code goes to a local through a Count slot; the JSON gets the shape's name instead.
    if (!w.Line(Join(path, "shape"), s, {Count(&code)})) return false;
    for (const desc::ShapeRow& r : desc::Shapes()) {
      // The loop does not stop at a match, so with repeated codes the last row wins.
      if (static_cast<int>(r.shape) == code) row = &r;
    }
    if (row == nullptr) return w.FailLine("unknown elastic shape code " + std::to_string(code));
    s["shape"] = std::string(row->json);
  } else {
    const Json* shape = w.Field(path, s, "shape");
    if (shape == nullptr) return false;
    for (const desc::ShapeRow& r : desc::Shapes()) {
      if (*shape == std::string(r.json)) row = &r;
    }
    if (row == nullptr) {
      return w.Fail(Join(path, "shape") + ": unknown elastic shape " + shape->dump());
    }
    int code = static_cast<int>(row->shape);
    if (!w.Line(path, s, {Count(&code)})) return false;
  }
  for (const desc::ShapeField& field : row->Fields(plastic)) {
    if (!w.Line(path, s, {Real(field.json.data())})) return false;
  }
  return true;
}

bool WalkConcrete(Walker& w, const std::string& sectionPath, Json& s) {
  const std::string path = Join(sectionPath, "concrete");
  Json* c = nullptr;
  if (w.reading()) {
    c = &(s["concrete"] = Json::object());
  } else {
    const Json* v = w.Field(sectionPath, s, "concrete");
    if (v == nullptr) return false;
    if (!v->is_object()) return w.Fail(path + ": must be an object, not " + TypeName(*v));
    c = const_cast<Json*>(v);
  }
  // The two leading lines are always present: strength, then aggregate size.
  if (!w.Line(path, *c, {Real("strength")}) || !w.Line(path, *c, {Real("aggregate_size")})) {
    return false;
  }
  // The tensile strength is given only where it overrides the default.
  if (w.reading()) {
    std::string raw;
    if (!w.NextText(&raw)) return false;
    const std::string line = TrimRight(raw);
    if (line == "Override concrete tensile strength") {
      if (!w.Line(path, *c, {Real("tensile_strength")})) return false;
    } else if (line != "Use default concrete tensile strength") {
      return w.FailLine("unrecognised concrete tensile strength line " + Quoted(raw));
    }
  } else if (w.Has(*c, "tensile_strength")) {
    w.Emit("Override concrete tensile strength", Join(path, "tensile_strength"));
    if (!w.Line(path, *c, {Real("tensile_strength")})) return false;
  } else {
    w.Emit("Use default concrete tensile strength", path);
  }
  // The stress-strain points are given only where they replace the internal curve.
  bool curve = false;
  if (w.reading()) {
    std::string raw;
    if (!w.NextText(&raw)) return false;
    const std::string line = TrimRight(raw);
    if (line == "Input stress-strain curve for concrete") {
      curve = true;
    } else if (line != "Use internal stress-strain curve for concrete") {
      return w.FailLine("unrecognised concrete stress-strain line " + Quoted(raw));
    }
  } else {
    // A present stress_strain array selects the input-curve line; otherwise the internal curve
    // line is written and no points follow.
    curve = w.Has(*c, "stress_strain");
    w.Emit(curve ? "Input stress-strain curve for concrete"
                 : "Use internal stress-strain curve for concrete",
           curve ? Join(path, "stress_strain") : path);
  }
  if (!curve) return true;
  int n = 0;
  Json* points = w.Array(path, *c, "stress_strain", &n);
  // After the choice line come a count line and then one numbered line per point: number, strain,
  // stress.
  if (points == nullptr || !w.Line(path, *c, {Count(&n)})) return false;
  for (int i = 1; i <= n; ++i) {
    Json* p = w.Entry(Join(path, "stress_strain"), *points, i);
    if (p == nullptr || !w.Line(Index(Join(path, "stress_strain"), i - 1), *p,
                                {Number(i), Real("strain"), Real("stress")})) {
      return false;
    }
  }
  return true;
}

// A "No rebar" line ends the record with layout none and no other fields. Otherwise a continuation
// line and a layout line follow, then the yield stress and modulus, then either the six circle
// lines or a counted, numbered bar table.
bool WalkRebar(Walker& w, const std::string& sectionPath, Json& s) {
  const std::string path = Join(sectionPath, "rebar");
  Json* r = nullptr;
  if (w.reading()) {
    r = &(s["rebar"] = Json::object());
    std::string raw;
    if (!w.NextText(&raw)) return false;
    const std::string line = TrimRight(raw);
    if (line == "No rebar") {
      (*r)["layout"] = "none";
      return true;
    }
    if (line == "Rebar Arrangement Same As Section Above") {
      (*r)["same_as_section_above"] = true;
    } else if (line == "Rebar Arrangement Not Same As Section Above") {
      (*r)["same_as_section_above"] = false;
    } else {
      return w.FailLine("unrecognised rebar continuation line " + Quoted(raw));
    }
    if (!w.NextText(&raw)) return false;
    const std::string layout = TrimRight(raw);
    if (layout == "Rebar in circle") {
      (*r)["layout"] = "circle";
    } else if (layout == "Rebar in noncircular pattern") {
      (*r)["layout"] = "pattern";
    } else {
      return w.FailLine("unrecognised rebar layout line " + Quoted(raw));
    }
  } else {
    const Json* v = w.Field(sectionPath, s, "rebar");
    if (v == nullptr) return false;
    if (!v->is_object()) return w.Fail(path + ": must be an object, not " + TypeName(*v));
    r = const_cast<Json*>(v);
    const Json* layout = w.Field(path, *r, "layout");
    if (layout == nullptr) return false;
    // layout none writes only "No rebar"; no other rebar field is taken, so any extra field fails
    // CheckAllUsed.
    if (*layout == "none") {
      w.Emit("No rebar", Join(path, "layout"));
      return true;
    }
    if (*layout != "circle" && *layout != "pattern") {
      return w.Fail(Join(path, "layout") + ": unknown rebar layout " + layout->dump() +
                    " (none, circle or pattern)");
    }
    // Although layout decides the branch, the continuation line is emitted before the layout line,
    // matching the order in which reading meets them.
    if (!w.Select(path, *r, "same_as_section_above",
                  {{"Rebar Arrangement Same As Section Above", true},
                   {"Rebar Arrangement Not Same As Section Above", false}},
                  "rebar continuation")) {
      return false;
    }
    w.Emit(*layout == "circle" ? "Rebar in circle" : "Rebar in noncircular pattern",
           Join(path, "layout"));
  }
  if (!w.Line(path, *r, {Real("yield_stress")}) || !w.Line(path, *r, {Real("modulus")})) {
    return false;
  }
  // After the checks above, layout is circle or pattern in both directions.
  if ((*r)["layout"] == "circle") {
    return w.Line(path, *r, {Int("bundle_count")}) && w.Line(path, *r, {Int("bars_per_bundle")}) &&
           w.Line(path, *r, {Real("bar_diameter")}) && w.Line(path, *r, {Real("bar_area")}) &&
           w.Line(path, *r, {Real("cover")}) && w.Line(path, *r, {Real("cage_offset")});
  }
  int n = 0;
  // Unlike strands, the bar array is created after the record's other fields, so it already sits
  // last and needs no move.
  Json* bars = w.Array(path, *r, "bars", &n);
  if (bars == nullptr || !w.Line(path, *r, {Count(&n)})) return false;
  for (int i = 1; i <= n; ++i) {
    const std::string barPath = Index(Join(path, "bars"), i - 1);
    Json* b = w.Entry(Join(path, "bars"), *bars, i);
    if (b == nullptr ||
        !w.Line(barPath, *b,
                {Number(i), Int("size"), Real("diameter"), Real("area"), Real("x"), Real("y")})) {
      return false;
    }
  }
  return true;
}

bool WalkStrands(Walker& w, const std::string& sectionPath, Json& s) {
  const std::string path = Join(sectionPath, "strands");
  Json* st = nullptr;
  if (w.reading()) {
    st = &(s["strands"] = Json::object());
  } else {
    const Json* v = w.Field(sectionPath, s, "strands");
    if (v == nullptr) return false;
    if (!v->is_object()) return w.Fail(path + ": must be an object, not " + TypeName(*v));
    st = const_cast<Json*>(v);
  }
  // The positioning line decides the rest: auto gives seven fixed lines, and manual gives type,
  // count, force and loss lines followed by numbered strand positions.
  if (!w.Select(path, *st, "positioning",
                {{"Autoposition strands", "auto"}, {"Manually-positioned strands", "manual"}},
                "strand positioning")) {
    return false;
  }
  if ((*st)["positioning"] == "auto") {
    return w.Line(path, *st, {Int("type")}) && w.Line(path, *st, {Int("size")}) &&
           w.Line(path, *st, {Int("count")}) &&
           w.Line(path, *st, {Real("initial_prestress_force")}) &&
           w.Line(path, *st, {Real("prestress_loss_fraction")}) &&
           w.Line(path, *st, {Real("cover")}) && w.Line(path, *st, {Int("pattern")});
  }
  int n = 0;
  // The array is created before the type, count, force and loss lines, so reading later fetches it
  // again and moves it to the end.
  Json* strands = w.Array(path, *st, "strands", &n);
  if (strands == nullptr || !w.Line(path, *st, {Int("type")}) || !w.Line(path, *st, {Count(&n)}) ||
      !w.Line(path, *st, {Real("initial_prestress_force")}) ||
      !w.Line(path, *st, {Real("prestress_loss_fraction")})) {
    return false;
  }
  if (w.reading()) strands = &(*st)["strands"];  // moved by the fields read after it
  for (int i = 1; i <= n; ++i) {
    Json* p = w.Entry(Join(path, "strands"), *strands, i);
    if (p == nullptr || !w.Line(Index(Join(path, "strands"), i - 1), *p,
                                {Number(i), Int("size"), Real("x"), Real("y")})) {
      return false;
    }
  }
  // After reading, "strands" follows the fields read after its creation, as in the writer's
  // layout.
  MoveToEnd(w, *st, "strands");
  return true;
}

bool WalkUserCurve(Walker& w, const std::string& path, Json& s) {
  // The second value of each point is named "ei" for moment_ei curves and "curvature" for any
  // other curve type; curve_type was set or checked by the section's kind variant before this
  // runs.
  const char* second = s["curve_type"] == "moment_ei" ? "ei" : "curvature";
  int thrusts = 0;
  Json* curves = w.Array(path, s, "curves", &thrusts);
  if (curves == nullptr || !w.Line(path, s, {Count(&thrusts)})) return false;
  // For each thrust: an axial thrust line, a count line, then each point as two lines (moment,
  // then the second value), without entry numbers.
  for (int t = 1; t <= thrusts; ++t) {
    const std::string curvePath = Index(Join(path, "curves"), t - 1);
    Json* c = w.Entry(Join(path, "curves"), *curves, t);
    if (c == nullptr || !w.Line(curvePath, *c, {Real("axial_thrust")})) return false;
    int n = 0;
    Json* points = w.Array(curvePath, *c, "points", &n);
    if (points == nullptr || !w.Line(curvePath, *c, {Count(&n)})) return false;
    for (int j = 1; j <= n; ++j) {
      const std::string pointPath = Index(Join(curvePath, "points"), j - 1);
      Json* p = w.Entry(Join(curvePath, "points"), *points, j);
      if (p == nullptr || !w.Line(pointPath, *p, {Real("moment")}) ||
          !w.Line(pointPath, *p, {Real(second)})) {
        return false;
      }
    }
  }
  return true;
}

// A kind's variant field (a core filled or void, a user curve's type) from its input code.
void ReadKindVariant(const desc::SectionKindRow& row, int code, Json& s) {
  for (const desc::KindVariant& v : row.variants) {
    if (v.value.empty() || v.inputCode != code) continue;
    const std::string key(row.variantKey);
    if (row.variantType == desc::ValueType::YesNo) {
      s[key] = v.value == "true";
    } else {
      s[key] = std::string(v.value);
    }
  }
}

// The input code of a kind with a variant field, from the field.
bool WriteKindVariant(Walker& w, const std::string& path, const desc::SectionKindRow& row, Json& s,
                      int* code) {
  // The variant field must be present; a YesNo variant must be a boolean, and other variants are
  // compared as text. The matching variant's input code replaces the kind's own code.
  const char* key = row.variantKey.data();
  const Json* value = w.Field(path, s, key);
  if (value == nullptr) return false;
  const bool yesNo = row.variantType == desc::ValueType::YesNo;
  if (yesNo && !value->is_boolean()) return w.Fail(Join(path, key) + ": must be true or false");
  std::string allowed;
  for (const desc::KindVariant& v : row.variants) {
    const Json expected = yesNo ? Json(v.value == "true") : Json(std::string(v.value));
    if (*value == expected) {
      *code = v.inputCode;
      return true;
    }
    allowed += (allowed.empty() ? "" : " or ") + std::string(v.value);
  }
  return w.Fail(Join(path, key) + ": unknown user curve type " + value->dump() + " (" + allowed +
                ")");
}

// Line order: entry number, kind code, length, the shear fields of the kind's shear set, the
// kind's own fields, then the material lines that the kind's materials value selects.
bool WalkSection(Walker& w, const std::string& path, Json& s, int n) {
  if (!w.Line(path, s, {Number(n)})) return false;
  const desc::SectionKindRow* row = nullptr;
  if (w.reading()) {
    int code = 0;
    if (!w.Line(Join(path, "kind"), s, {Count(&code)})) return false;
    row = desc::FindSectionKindByCode(code);
    if (row == nullptr) return w.FailLine("unknown section kind code " + std::to_string(code));
    // One input code stands for both the kind and its variant, so reading sets both from it.
    s["kind"] = std::string(row->json);
    ReadKindVariant(*row, code, s);
  } else {
    const Json* kind = w.Field(path, s, "kind");
    if (kind == nullptr) return false;
    if (kind->is_string()) row = desc::FindSectionKind(kind->get<std::string>());
    if (row == nullptr) {
      return w.Fail(Join(path, "kind") + ": unknown section kind " + kind->dump());
    }
    int code = static_cast<int>(row->kind);
    // Kinds with a variant field write the variant's code in place of the kind's own.
    if (!row->variantKey.empty() && !WriteKindVariant(w, path, *row, s, &code)) return false;
    if (!w.Line(path, s, {Count(&code)})) return false;
  }
  if (!w.Line(path, s, {Real(desc::SectionLengthField().json.data())})) return false;
  for (const desc::PlainField& shear : desc::ShearFields(row->shear)) {
    if (!w.Line(path, s, {Real(shear.json.data())})) return false;
  }
  for (const desc::SectionField& field : row->Fields()) {
    if (!w.Line(path, s, {Real(field.json.data())})) return false;
  }
  switch (row->materials) {
    case desc::SectionMaterials::None:
      return true;
    case desc::SectionMaterials::ConcreteAndBars:
      return WalkConcrete(w, path, s) && WalkRebar(w, path, s);
    case desc::SectionMaterials::ConcreteAndStrands:
      return WalkConcrete(w, path, s) && WalkStrands(w, path, s);
    case desc::SectionMaterials::ElasticShape:
      return WalkShape(w, path, s, false);
    case desc::SectionMaterials::ElasticPlasticShape:
      return WalkShape(w, path, s, true);
    case desc::SectionMaterials::UserCurve:
      return WalkUserCurve(w, path, s);
  }
  // Reached only by a materials value outside the cases above.
  return true;
}

bool WalkSections(Walker& w, Json& problem) {
  int n = 0;
  Json* sections = w.Array("", problem, "sections", &n);
  // A count line, then each section with its entry number, checked 1, 2, 3 and so on.
  if (sections == nullptr || !w.Line("sections", problem, {Count(&n)})) return false;
  for (int i = 1; i <= n; ++i) {
    Json* s = w.Entry("sections", *sections, i);
    if (s == nullptr || !WalkSection(w, Index("sections", i - 1), *s, i)) return false;
  }
  return true;
}

// ---- AXIAL THRUST LOADS -----------------------------------------------------------------------

bool WalkAxialThrustLoads(Walker& w, Json& problem) {
  int n = 0;
  Json* thrusts = w.Array("", problem, "axial_thrust_loads", &n);
  if (thrusts == nullptr || !w.Line("axial_thrust_loads", problem, {Count(&n)})) return false;
  for (int i = 1; i <= n; ++i) {
    Json* t = w.Entry("axial_thrust_loads", *thrusts, i, true);
    // Each line holds the entry number and the thrust, and the thrust is stored as a plain number
    // in the array.
    if (!w.Line(Index("axial_thrust_loads", i - 1), *t, {Number(i), Self()})) return false;
  }
  return true;
}

// ---- SOIL LAYERS ------------------------------------------------------------------------------

// One property line of a layer (top or bottom): each value with the suffix of its end.
bool WalkPropertyLine(Walker& w, const std::string& path, Json& layer, const desc::SoilTypeRow& row,
                      const std::string& end) {
  // Each field name gets the end's suffix: a field "k" on the "top" line is stored as "k_top". A
  // type with no fields writes no line.
  const std::span<const desc::SoilField> fields = row.Fields();
  if (fields.empty()) return true;
  std::vector<std::string> keys;
  keys.reserve(fields.size());
  // Slots keep pointers into these strings, so keys must stay alive and unchanged until the Line
  // call returns.
  for (const desc::SoilField& f : fields) keys.push_back(std::string(f.json) + "_" + end);
  // A line of up to seven values; the slots name the suffixed keys.
  std::vector<Slot> slots;
  for (std::size_t k = 0; k < fields.size(); ++k) {
    const bool integer = fields[k].type == desc::ValueType::Integer;
    slots.push_back(integer ? Int(keys[k].c_str()) : Real(keys[k].c_str()));
  }
  // An initializer_list has a fixed length where it is written, so each value count from one to
  // seven is spelt out.
  switch (slots.size()) {
    case 1:
      return w.Line(path, layer, {slots[0]});
    case 2:
      return w.Line(path, layer, {slots[0], slots[1]});
    case 3:
      return w.Line(path, layer, {slots[0], slots[1], slots[2]});
    case 4:
      return w.Line(path, layer, {slots[0], slots[1], slots[2], slots[3]});
    case 5:
      return w.Line(path, layer, {slots[0], slots[1], slots[2], slots[3], slots[4]});
    case 6:
      return w.Line(path, layer, {slots[0], slots[1], slots[2], slots[3], slots[4], slots[5]});
    default:
      return w.Line(path, layer,
                    {slots[0], slots[1], slots[2], slots[3], slots[4], slots[5], slots[6]});
  }
}

// The property line of a user p-y layer's end (its values, then the count of the curve's points)
// and the curve's points.
bool WalkUserPyEnd(Walker& w, const std::string& path, Json& layer, const desc::SoilTypeRow& row,
                   const std::string& end) {
  // The end's line holds the first field of the type (suffixed) and the point count; then one
  // unnumbered line per point with its two values.
  const std::string weightKey = std::string(row.fields[0].json) + "_" + end;
  const std::string curveKey = std::string(row.curveJson) + "_" + end;
  int n = 0;
  // The curve array is created before the weight field, so it is fetched again after the line and
  // moved to the end.
  Json* points = w.Array(path, layer, curveKey.c_str(), &n);
  if (points == nullptr || !w.Line(path, layer, {Real(weightKey.c_str()), Count(&n)})) {
    return false;
  }
  // Reading added a field to the layer, which may have moved the array.
  if (w.reading()) points = &layer[curveKey];
  const std::string curvePath = Join(path, curveKey.c_str());
  for (int i = 1; i <= n; ++i) {
    Json* p = w.Entry(curvePath, *points, i);
    const std::span<const desc::RecordField> point = desc::UserPyPointRecord().fields;
    if (p == nullptr || !w.Line(Index(curvePath, i - 1), *p,
                                {Real(point[0].json.data()), Real(point[1].json.data())})) {
      return false;
    }
  }
  MoveToEnd(w, layer, curveKey);
  return true;
}

bool WalkSoilLayers(Walker& w, Json& problem) {
  int n = 0;
  Json* layers = w.Array("", problem, "soil_layers", &n);
  if (layers == nullptr || !w.Line("soil_layers", problem, {Count(&n)})) return false;
  for (int i = 1; i <= n; ++i) {
    const std::string path = Index("soil_layers", i - 1);
    Json* layer = w.Entry("soil_layers", *layers, i);
    // Every layer starts with the type code, the top and the bottom on one line.
    if (layer == nullptr ||
        !w.Line(path, *layer,
                {Code("type", SoilTypeNames(), "soil type"), Real("top"), Real("bottom")})) {
      return false;
    }
    // Dereferenced without a check: the name has just passed the Code slot against the soil type
    // table.
    const desc::SoilTypeRow& row = *desc::FindSoilType((*layer)["type"].get<std::string>());
    // Layers with a p-y curve carry a curve per end in place of the property lines.
    if (row.HasPyCurve()) {
      if (!WalkUserPyEnd(w, path, *layer, row, "top") ||
          !WalkUserPyEnd(w, path, *layer, row, "bottom")) {
        return false;
      }
    } else if (!WalkPropertyLine(w, path, *layer, row, "top") ||
               !WalkPropertyLine(w, path, *layer, row, "bottom")) {
      return false;
    }
  }
  return true;
}

// ---- Point tables -----------------------------------------------------------------------------

// A numbered table: a count line, then one line per point (number, values); when `emptyBelow`
// a count below 1 reads no lines.
bool WalkPointTable(Walker& w, const std::string& path, Json& owner, const char* key,
                    std::initializer_list<const char*> fields) {
  // A count line, then one numbered line per point holding one to three reals named by fields;
  // lists longer than three take the default branch.
  int n = 0;
  Json* points = w.Array(path, owner, key, &n);
  if (points == nullptr || !w.Line(Join(path, key), owner, {Count(&n)})) return false;
  const std::string tablePath = Join(path, key);
  for (int i = 1; i <= n; ++i) {
    Json* p = w.Entry(tablePath, *points, i);
    if (p == nullptr) return false;
    const std::string pointPath = Index(tablePath, i - 1);
    const char* const* f = fields.begin();
    bool ok = false;
    switch (fields.size()) {
      case 1:
        ok = w.Line(pointPath, *p, {Number(i), Real(f[0])});
        break;
      case 2:
        ok = w.Line(pointPath, *p, {Number(i), Real(f[0]), Real(f[1])});
        break;
      default:
        ok = w.Line(pointPath, *p, {Number(i), Real(f[0]), Real(f[1]), Real(f[2])});
        break;
    }
    if (!ok) return false;
  }
  return true;
}

// A list of profiles of (number, depth, value) points: one shared profile, or one per load case.
bool WalkProfiles(Walker& w, Json& problem, const char* key, int profiles, const char* valueKey) {
  // The number of profiles comes from the caller (options and load cases) and is not written in
  // the file. Each profile is a bare array of points with its own count line.
  int n = profiles;
  Json* list = w.Array("", problem, key, &n);
  if (list == nullptr) return false;
  // For example, with "ALL" and three load cases, a JSON list of two profiles fails here.
  if (!w.reading() && n != profiles) {
    return w.Fail(std::string(key) + ": " + std::to_string(n) + " profiles where the options and " +
                  "load cases call for " + std::to_string(profiles));
  }
  for (int j = 1; j <= profiles; ++j) {
    const std::string path = Index(key, j - 1);
    if (w.reading()) list->push_back(Json::array());
    Json& profile = (*list)[static_cast<std::size_t>(j - 1)];
    // Reading pushes an array just above, so only a JSON value on writing can fail this.
    if (!profile.is_array()) return w.Fail(path + ": must be an array, not " + TypeName(profile));
    // On writing this is the profile's size; on reading, the count line overwrites it.
    int points = static_cast<int>(profile.size());
    if (!w.Line(path, profile, {Count(&points)})) return false;
    for (int i = 1; i <= points; ++i) {
      Json* p = w.Entry(path, profile, i);
      if (p == nullptr ||
          !w.Line(Index(path, i - 1), *p, {Number(i), Real("depth"), Real(valueKey)})) {
        return false;
      }
    }
  }
  return true;
}

// ---- LRFD -------------------------------------------------------------------------------------

bool WalkLrfdLoads(Walker& w, Json& problem) {
  int n = 0;
  Json* loads = w.Array("", problem, "lrfd_loads", &n);
  if (loads == nullptr || !w.Line("lrfd_loads", problem, {Count(&n)})) return false;
  for (int j = 1; j <= n; ++j) {
    const std::string path = Index("lrfd_loads", j - 1);
    Json* load = w.Entry("lrfd_loads", *loads, j);
    if (load == nullptr) return false;
    int points = 0;
    Json* profile = w.Array(path, *load, "distributed_load", &points);
    if (profile == nullptr) return false;
    // A single point is refused on writing before any line of the load is emitted, and on reading
    // right after its line.
    if (!w.reading() && points == 1) {
      return w.Fail(Join(path, "distributed_load") + ": must hold 0 or 2 to 100 points, not 1");
    }
    // The load's line: number, category code, horizontal force, moment, axial force and the point
    // count; then numbered (depth, intensity) points.
    if (!w.Line(path, *load,
                {Number(j), Code("category", desc::LrfdCategories(), "LRFD load category"),
                 Real("horizontal_force"), Real("moment"), Real("axial_force"), Count(&points)})) {
      return false;
    }
    // The line's fields were added after the array was created, so the pointer is fetched again.
    if (w.reading()) profile = &(*load)["distributed_load"];  // moved by the line's fields
    if (w.reading() && points == 1) {
      return w.FailLine("an LRFD load must have 0 or 2 to 100 distributed-load points");
    }
    const std::string profilePath = Join(path, "distributed_load");
    for (int i = 1; i <= points; ++i) {
      Json* p = w.Entry(profilePath, *profile, i);
      if (p == nullptr ||
          !w.Line(Index(profilePath, i - 1), *p, {Number(i), Real("depth"), Real("intensity")})) {
        return false;
      }
    }
    MoveToEnd(w, *load, "distributed_load");
  }
  return true;
}

bool WalkLrfdCombinations(Walker& w, Json& problem) {
  int n = 0;
  Json* combinations = w.Array("", problem, "lrfd_combinations", &n);
  if (combinations == nullptr || !w.Line("lrfd_combinations", problem, {Count(&n)})) return false;
  for (int i = 1; i <= n; ++i) {
    const std::string path = Index("lrfd_combinations", i - 1);
    Json* c = w.Entry("lrfd_combinations", *combinations, i);
    if (c == nullptr) return false;
    Json* factors = nullptr;
    if (w.reading()) {
      // The factors object must exist before the line, because the Of slots store into it while
      // the line is read.
      factors = &((*c)["factors"] = Json::object());
    } else {
      const Json* v = w.Field(path, *c, "factors");
      if (v == nullptr) return false;
      if (!v->is_object()) {
        return w.Fail(Join(path, "factors") + ": must be an object, not " + TypeName(*v));
      }
      factors = const_cast<Json*>(v);
    }
    // The factors share the combination's line with its resistance factors.
    const std::string factorsPath = Join(path, "factors");
    Json& f = *factors;
    // Thirteen load factors go into the factors object and the two resistance factors into the
    // combination; the combination's name follows on a text line.
    if (!w.Line(path, *c,
                {Number(i), Of(f, factorsPath, Real("DL")), Of(f, factorsPath, Real("LL")),
                 Of(f, factorsPath, Real("EQ")), Of(f, factorsPath, Real("IM")),
                 Of(f, factorsPath, Real("W")), Of(f, factorsPath, Real("HW")),
                 Of(f, factorsPath, Real("Ice")), Of(f, factorsPath, Real("Hs")),
                 Of(f, factorsPath, Real("Lr")), Of(f, factorsPath, Real("Rn")),
                 Of(f, factorsPath, Real("Sn")), Of(f, factorsPath, Real("Tm")),
                 Of(f, factorsPath, Real("Sp")), Real("resistance_factor_moment"),
                 Real("resistance_factor_shear")})) {
      return false;
    }
    if (!w.Text(path, *c, "name")) return false;
  }
  return true;
}

// ---- LOADING ----------------------------------------------------------------------------------

// The two pile-head conditions of a load type, named after the type.
std::pair<const char*, const char*> ConditionKeys(const std::string& type) {
  // An unknown type falls back to the conditions of code 0; the callers check the type before they
  // use the keys.
  const CodeName* row = FindName(desc::LoadTypes(), type);
  const desc::LoadConditions c = desc::ConditionsOf(row != nullptr ? row->code : 0);
  return {c.first.json.data(), c.second.json.data()};
}

bool WalkLoadCases(Walker& w, Json& problem, const Json& options) {
  // Taken first: the options live in the problem, whose fields move as fields are added.
  const Json distributed = options.value("use_distributed_loading", Json("NO"));
  int n = 0;
  Json* cases = w.Array("", problem, "load_cases", &n);
  if (cases == nullptr || !w.Line("load_cases", problem, {Count(&n)})) return false;
  for (int j = 1; j <= n; ++j) {
    const std::string path = Index("load_cases", j - 1);
    Json* c = w.Entry("load_cases", *cases, j);
    if (c == nullptr) return false;
    std::pair<const char*, const char*> keys{"", ""};
    if (w.reading()) {
      // The conditions are named once the type is known: read them under fixed names first.
      if (!w.Line(path, *c,
                  {Number(j), Code("type", desc::LoadTypes(), "pile-head load type"), Real("_c1"),
                   Real("_c2"), Real("axial_thrust"), TopYFlag("top_deflection_vs_length")})) {
        return false;
      }
      keys = ConditionKeys((*c)["type"].get<std::string>());
      // A fresh object replaces the temporary one, which drops the _c1 and _c2 keys and sets the
      // order type, first condition, second condition, axial thrust, flag. Assigning through *c
      // keeps the entry in place.
      Json renamed = Json::object();
      renamed["type"] = (*c)["type"];
      renamed[keys.first] = (*c)["_c1"];
      renamed[keys.second] = (*c)["_c2"];
      renamed["axial_thrust"] = (*c)["axial_thrust"];
      renamed["top_deflection_vs_length"] = (*c)["top_deflection_vs_length"];
      *c = std::move(renamed);
    } else {
      const Json* type = w.Field(path, *c, "type");
      if (type == nullptr) return false;
      // The type is checked here because it decides the condition keys before the line is written;
      // the Code slot then checks it again.
      if (!type->is_string() || FindName(desc::LoadTypes(), type->get<std::string>()) == nullptr) {
        return w.Fail(Join(path, "type") + ": unknown pile-head load type " + type->dump());
      }
      keys = ConditionKeys(type->get<std::string>());
      if (!w.Line(
              path, *c,
              {Number(j), Code("type", desc::LoadTypes(), "pile-head load type"), Real(keys.first),
               Real(keys.second), Real("axial_thrust"), TopYFlag("top_deflection_vs_length")})) {
        return false;
      }
    }
  }
  // ONE reads or writes a single profile and ALL one per load case (n); any other value, including
  // the default NO, walks no distributed_loads, so such a field in the JSON is left unused and
  // fails CheckAllUsed.
  if (distributed == "ONE") return WalkProfiles(w, problem, "distributed_loads", 1, "intensity");
  if (distributed == "ALL") return WalkProfiles(w, problem, "distributed_loads", n, "intensity");
  return true;
}

// ---- Analysis controls ------------------------------------------------------------------------

Json* Record(Walker& w, Json& problem, const char* key) {
  // Reading creates an empty record for the block's fields; writing requires the field to be an
  // object.
  if (w.reading()) return &(problem[key] = Json::object());
  const Json* v = w.Field("", problem, key);
  if (v == nullptr) return nullptr;
  if (!v->is_object()) {
    w.Fail(std::string(key) + ": must be an object, not " + TypeName(*v));
    return nullptr;
  }
  return const_cast<Json*>(v);
}

bool WalkFoundationStiffness(Walker& w, Json& problem) {
  Json* k = Record(w, problem, "foundation_stiffness");
  const char* path = "foundation_stiffness";
  // Method, point count and distribution come first; only method 2 adds the maximum displacement
  // and rotation lines.
  if (k == nullptr || !w.Line(path, *k, {Int("method")}) ||
      !w.Line(path, *k, {Int("point_count")}) || !w.Line(path, *k, {Int("distribution")})) {
    return false;
  }
  if ((*k)["method"] != 2) return true;
  return w.Line(path, *k, {Real("max_displacement")}) && w.Line(path, *k, {Real("max_rotation")});
}

bool WalkPushover(Walker& w, Json& problem) {
  Json* p = Record(w, problem, "pushover");
  const char* path = "pushover";
  if (p == nullptr) return false;
  // With compute_pushover off the block has no lines and the record stays empty; on writing, any
  // field in it then fails CheckAllUsed. Reading depends on OPTIONS having been read before this
  // block, which the reader enforces.
  if (!OptionOn(problem, "compute_pushover")) return true;
  if (!w.Line(path, *p, {Int("head_fixity")}) || !w.Line(path, *p, {Int("option")})) return false;
  // Option 2 gives a counted list of deflections, one unnumbered value per line. Any other option
  // gives a point count with maximum and minimum deflections. The axial thrust line follows in
  // both cases.
  if ((*p)["option"] == 2) {
    int n = 0;
    Json* deflections = w.Array(path, *p, "deflections", &n);
    if (deflections == nullptr || !w.Line(path, *p, {Count(&n)})) return false;
    for (int i = 1; i <= n; ++i) {
      Json* d = w.Entry("pushover.deflections", *deflections, i, true);
      if (!w.Line(Index("pushover.deflections", i - 1), *d, {Self()})) return false;
    }
  } else if (!w.Line(path, *p, {Int("point_count")}) ||
             !w.Line(path, *p, {Real("max_deflection")}) ||
             !w.Line(path, *p, {Real("min_deflection")})) {
    return false;
  }
  return w.Line(path, *p, {Real("axial_thrust")});
}

bool WalkBuckling(Walker& w, Json& problem) {
  Json* b = Record(w, problem, "buckling");
  const char* path = "buckling";
  if (b == nullptr) return false;
  // With the option on: two integer lines (head fixity, point count), then five real lines.
  if (!OptionOn(problem, "compute_pile_buckling")) return true;
  for (const char* key : {"head_fixity", "point_count"}) {
    if (!w.Line(path, *b, {Int(key)})) return false;
  }
  for (const char* key : {"shear", "moment", "slope", "rotational_stiffness", "max_compression"}) {
    if (!w.Line(path, *b, {Real(key)})) return false;
  }
  return true;
}

bool WalkBatterAndSlope(Walker& w, Json& problem) {
  Json* a = Record(w, problem, "batter_and_slope");
  return a != nullptr && w.Line("batter_and_slope", *a, {Real("ground_slope_angle")}) &&
         w.Line("batter_and_slope", *a, {Real("pile_batter_angle")});
}

bool WalkPrintedPyDepths(Walker& w, Json& problem) {
  int n = 0;
  Json* depths = w.Array("", problem, "printed_py_depths", &n);
  if (depths == nullptr) return false;
  // With print_py_curves off, not even the count line is walked, so the JSON list must be empty.
  if (!OptionOn(problem, "print_py_curves")) {
    if (n != 0) {
      return w.Fail("printed_py_depths: depths are read only with options.print_py_curves true");
    }
    return true;
  }
  if (!w.Line("printed_py_depths", problem, {Count(&n)})) return false;
  for (int i = 1; i <= n; ++i) {
    Json* d = w.Entry("printed_py_depths", *depths, i, true);
    if (!w.Line(Index("printed_py_depths", i - 1), *d, {Number(i), Self()})) return false;
  }
  return true;
}

bool WalkTipShear(Walker& w, Json& problem) {
  return WalkPointTable(w, "", problem, "tip_shear", {"deflection", "shear"});
}

bool WalkPyModifiers(Walker& w, Json& problem) {
  // With use_py_modifiers on, this is a point table of depth with p and y multipliers.
  if (OptionOn(problem, "use_py_modifiers")) {
    return WalkPointTable(w, "", problem, "py_modifiers",
                          {"depth", "p_multiplier", "y_multiplier"});
  }
  // With the option off only the count line is read; its points are not.
  int n = 0;
  Json* points = w.Array("", problem, "py_modifiers", &n);
  if (points == nullptr) return false;
  if (n != 0)
    return w.Fail("py_modifiers: points are read only with options.use_py_modifiers true");
  // A count line is still walked with the option off: writing emits 0, and reading stores the
  // count without reading any points.
  return w.Line("py_modifiers", problem, {Count(&n)});
}

// NO (the default) walks no profiles, ONE walks one, and ALL walks one per entry of load_cases.
// With no load cases present, ALL also means none.
bool WalkSoilMovements(Walker& w, Json& problem) {
  const Json& options = OptionsOf(problem);
  const Json mode = options.value("use_soil_movement", Json("NO"));
  int profiles = 0;
  if (mode == "ONE") profiles = 1;
  if (mode == "ALL") {
    auto it = problem.find("load_cases");
    profiles = it != problem.end() && it->is_array() ? static_cast<int>(it->size()) : 0;
  }
  return WalkProfiles(w, problem, "soil_movements", profiles, "movement");
}

// ---- Blocks -----------------------------------------------------------------------------------

bool WalkLoadCasesOfProblem(Walker& w, Json& problem) {
  // Adapts WalkLoadCases to the table's signature by passing the problem's options.
  return WalkLoadCases(w, problem, OptionsOf(problem));
}

using BlockWalker = bool (*)(Walker&, Json&);

// The walker of a data block, by the problem field the block fills.
BlockWalker WalkerOf(std::string_view key) {
  // Maps the problem field a data block fills to its walk; unknown keys give nullptr.
  struct Row {
    std::string_view key;
    BlockWalker walk;
  };
  static constexpr Row kWalkers[] = {
      {"sections", &WalkSections},
      {"axial_thrust_loads", &WalkAxialThrustLoads},
      {"soil_layers", &WalkSoilLayers},
      {"tip_shear", &WalkTipShear},
      {"batter_and_slope", &WalkBatterAndSlope},
      {"py_modifiers", &WalkPyModifiers},
      {"lrfd_loads", &WalkLrfdLoads},
      {"lrfd_combinations", &WalkLrfdCombinations},
      {"load_cases", &WalkLoadCasesOfProblem},
      {"soil_movements", &WalkSoilMovements},
      {"printed_py_depths", &WalkPrintedPyDepths},
      {"foundation_stiffness", &WalkFoundationStiffness},
      {"pushover", &WalkPushover},
      {"buckling", &WalkBuckling},
  };
  for (const Row& row : kWalkers) {
    if (row.key == key) return row.walk;
  }
  return nullptr;
}

// Declared here so the public wrappers below can call them; they are defined in a later anonymous
// namespace.
JsonResult InputTextToJsonUnguarded(std::string_view inputText);
RecordsResult JsonToInputRecordsUnguarded(const Json& problem);

}  // namespace

// ---- Numbers ----------------------------------------------------------------------------------

std::string FormatNumber(double value) {
  // Integral values below 1e9 print as plain integers, so 250000 gives "250000". Others use the
  // shortest round-trip digits: decimal notation between 1e-6 and 1e9, E notation outside that
  // range.
  constexpr double kSmallest = 1.0e-6;
  constexpr double kLargest = 1.0e9;
  // -0.0 also compares equal to 0.0, so it is written as "0" as well.
  if (value == 0.0) return "0";
  const double magnitude = std::fabs(value);
  // 3e9 is integral but not below the bound, so it falls through to E notation and gives "3E9".
  if (value == std::trunc(value) && magnitude < kLargest) {
    return std::to_string(static_cast<long long>(value));
  }
  char buffer[64];
  const auto [end, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  (void)ec;
  // d.dddde[+-]xx: the shortest digits and the decimal exponent.
  const std::string text(buffer, end);
  const std::size_t e = text.find('e');
  std::string digits;
  // The digits of the mantissa without its point: "1.25e-03" gives "125".
  for (std::size_t i = 0; i < e; ++i) {
    if (text[i] >= '0' && text[i] <= '9') digits += text[i];
  }
  int exponent = 0;
  // The exponent after 'e', skipping a '+', which from_chars does not accept: "1.25e-03" gives -3.
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                  exponent);
  const std::string sign = value < 0 ? "-" : "";
  // For example, 1.5e9 gives "1.5E9" and 1e-7 gives "1E-7"; a single digit gets no point.
  if (magnitude < kSmallest || magnitude >= kLargest) {
    std::string mantissa = digits.substr(0, 1);
    if (digits.size() > 1) mantissa += "." + digits.substr(1);
    return sign + mantissa + "E" + std::to_string(exponent);
  }
  // Plain decimal: the point goes after digit exponent + 1.
  const int point = exponent + 1;
  std::string out;
  // 0.00125 has digits "125" and exponent -3, so the point lies at -2 and the output is "0." +
  // "00" + "125" = "0.00125". 2.5 has point 1 and gives "2.5".
  if (point <= 0) {
    out = "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
  } else if (static_cast<std::size_t>(point) >= digits.size()) {
    out = digits + std::string(static_cast<std::size_t>(point) - digits.size(), '0');
  } else {
    out = digits.substr(0, static_cast<std::size_t>(point)) + "." +
          digits.substr(static_cast<std::size_t>(point));
  }
  return sign + out;
}

// ---- Input text -> JSON -----------------------------------------------------------------------

JsonResult InputTextToJson(std::string_view inputText) {
  // Any std::exception becomes an error result prefixed "internal error:", so the conversion
  // reports it instead of throwing to the caller.
  try {
    return InputTextToJsonUnguarded(inputText);
  } catch (const std::exception& e) {
    JsonResult result;
    result.error = std::string("internal error: ") + e.what();
    return result;
  }
}

RecordsResult JsonToInputRecords(const Json& problem) {
  try {
    return JsonToInputRecordsUnguarded(problem);
  } catch (const std::exception& e) {
    RecordsResult result;
    result.error = std::string("internal error: ") + e.what();
    return result;
  }
}

// The text is built from the records only when they were produced; errors pass through unchanged.
TextResult JsonToInputText(const Json& problem) {
  const RecordsResult records = JsonToInputRecords(problem);
  TextResult result;
  result.ok = records.ok;
  result.error = records.error;
  if (records.ok) result.text = InputTextOf(*records.records);
  return result;
}

namespace {

// After the first line is checked, blocks are read until END. Each keyword may appear once;
// OPTIONS must come before every data block because later blocks consult the options while they
// are read. The result is then rebuilt in a fixed key order.
JsonResult InputTextToJsonUnguarded(std::string_view inputText) {
  JsonResult result;
  InputCursor in{std::string(inputText)};
  Walker w(&in);
  Json problem = Json::object();
  // Every problem read from text carries the schema version the writer checks.
  problem["schema_version"] = kSchemaVersion;
  std::string raw;
  if (!in.ReadText(&raw) || TrimRight(raw) != kSignature) {
    result.error = "line 1: an input data file starts with the line QUORVP9";
    return result;
  }
  bool blockBeforeOptions = false;
  for (;;) {
    if (!in.ReadText(&raw)) {
      w.Fail("the file ends before the END line");
      break;
    }
    const std::string line = TrimRight(raw);
    if (line == "END") break;
    w.block = line;
    if (line == "TITLE") {
      // The walk still runs after this failure, but the first message is kept and the loop stops
      // once the block is done.
      if (problem.contains("title")) w.FailLine("TITLE given twice");
      WalkTitle(w, problem);
    } else if (line == "OPTIONS") {
      if (problem.contains("options")) {
        w.FailLine("OPTIONS given twice; a JSON problem holds each block once");
      } else if (blockBeforeOptions) {
        w.FailLine(
            "OPTIONS after a data block: a JSON problem writes OPTIONS first, which "
            "would change how the earlier blocks are read");
      } else {
        ReadOptions(w, in, problem["options"]);
      }
    } else {
      const desc::BlockRow* row = nullptr;
      for (const desc::BlockRow& b : desc::DataBlocks()) {
        // The scan does not stop at a match, so the last row with this keyword wins.
        if (line == b.keyword) row = &b;
      }
      const std::string key = row != nullptr ? std::string(row->json) : std::string();
      if (row == nullptr) {
        w.FailLine("unrecognised line " + Quoted(raw));
      } else if (problem.contains(key)) {
        w.FailLine(std::string(row->keyword) +
                   " given twice; a JSON problem holds each block once");
      } else {
        blockBeforeOptions = true;
        // Called without a null check, so every data block key must have an entry in the walker
        // table.
        WalkerOf(row->json)(w, problem);
      }
    }
    // The first failure ends the read; later blocks are not looked at.
    if (!w.ok()) break;
  }
  if (!w.ok()) {
    result.error = w.error();
    return result;
  }
  // Data blocks in the JSON's order, which is the order they are written in.
  Json ordered = Json::object();
  // The order becomes schema_version, title and options, then the data blocks in table order, so
  // the result does not depend on the order of blocks in the file.
  for (const char* key : {"schema_version", "title", "options"}) {
    if (problem.contains(key)) ordered[key] = problem[key];
  }
  for (const desc::BlockRow& b : desc::DataBlocks()) {
    const std::string key(b.json);
    if (problem.contains(key) && !ordered.contains(key)) ordered[key] = problem[key];
  }
  // distributed_loads is filled by the load cases walk rather than by a block of its own, so it is
  // appended after the blocks.
  for (const char* key : {"distributed_loads"}) {
    if (problem.contains(key)) ordered[key] = problem[key];
  }
  result.ok = true;
  result.problem = std::move(ordered);
  return result;
}

// ---- JSON -> input text -----------------------------------------------------------------------

RecordsResult JsonToInputRecordsUnguarded(const Json& problemIn) {
  RecordsResult result;
  if (!problemIn.is_object()) {
    result.error = "the problem must be a JSON object, not " + std::string(TypeName(problemIn));
    return result;
  }
  // The walker takes fields through non-const references that it only reads when writing.
  Json& problem = const_cast<Json&>(problemIn);
  // The records are shared so the result can hold them after the walk ends; the walker fills them
  // in the meantime.
  auto records = std::make_shared<InputRecords>();
  Walker w(records.get());
  // schema_version is required and taken first, which also marks it used for CheckAllUsed.
  const Json* version = w.Field("", problem, "schema_version");
  if (version == nullptr) {
    result.error = w.error();
    return result;
  }
  if (*version != kSchemaVersion) {
    result.error = "schema_version: " + version->dump() + " is not a version this program reads (" +
                   std::to_string(kSchemaVersion) + ")";
    return result;
  }
  w.Emit(kSignature, "");
  // Title and options are optional; when present they are written in that order before any data
  // block.
  if (w.Has(problem, "title")) {
    w.Emit("TITLE", "title");
    WalkTitle(w, problem);
  }
  if (w.ok() && w.Has(problem, "options")) WriteOptions(w, problem);
  std::string_view written;
  for (const desc::BlockRow& b : desc::DataBlocks()) {
    if (!w.ok()) break;
    // Consecutive table rows with the same JSON key are written once; a block is written only when
    // its field is present.
    if (written == b.json) continue;
    if (!w.Has(problem, b.json.data())) continue;
    written = b.json;
    w.Emit(b.keyword, std::string(b.json));
    WalkerOf(b.json)(w, problem);
  }
  if (w.ok()) w.Emit("END", "");
  // Runs only on a complete, successful walk: any field no line took (a misspelt key, or a field
  // belonging to an option that is off) makes the whole conversion fail.
  if (w.ok()) w.CheckAllUsed(problem, "");
  if (!w.ok()) {
    result.error = w.error();
    return result;
  }
  result.ok = true;
  result.records = std::move(records);
  return result;
}

// ---- Keys named twice -------------------------------------------------------------------------

// JSON lets an object name a key twice and the parser keeps the last value: a problem edited by
// hand that gives a section's length twice would run with one of the two in silence. A pass over
// the text with the parser's event interface follows the path of every value and stops at the
// first key an object already holds.
class RepeatedKeyFinder {
 public:
  // Every scalar counts as one value of its parent array. Returning false from any handler stops
  // the parse.
  bool null() { return Value(); }
  bool boolean(bool) { return Value(); }
  bool number_integer(Json::number_integer_t) { return Value(); }
  bool number_unsigned(Json::number_unsigned_t) { return Value(); }
  bool number_float(Json::number_float_t, const Json::string_t&) { return Value(); }
  bool string(Json::string_t&) { return Value(); }
  bool binary(Json::binary_t&) { return Value(); }
  bool start_object(std::size_t) { return Open(false); }
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Open(true); }
  bool end_array() { return Close(); }
  // levels_.back() is the object being read. For {"sections":[{"length":1,"length":2}]} the second
  // key fails with "sections[0].length: the key "length" appears twice".
  bool key(Json::string_t& name) {
    Level& object = levels_.back();
    if (!object.keys.insert(name).second) {
      error_ = Join(PathOfOpenValue(), name.c_str()) + ": the key " + Quoted(name) +
               " appears twice";
      return false;
    }
    object.key = name;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const Json::exception&) { return false; }

  const std::string& error() const { return error_; }

 private:
  struct Level {
    bool array = false;
    // Starts at -1 so that the first value moves it to 0.
    long long index = -1;   // an array's entry being read
    std::string key;        // an object's key being read
    std::set<std::string> keys;
  };

  // Only arrays count their entries; an object's position is tracked by the key() event instead.
  bool Value() {
    if (!levels_.empty() && levels_.back().array) ++levels_.back().index;
    return true;
  }
  // The new object or array is first counted as a value of its parent, so an array's entries get
  // their indices before they are opened.
  bool Open(bool array) {
    Value();
    levels_.push_back(Level{array, -1, {}, {}});
    return true;
  }
  bool Close() {
    levels_.pop_back();
    return true;
  }
  // The path of the innermost open object or array (`sections[0]`), as field paths are written.
  std::string PathOfOpenValue() const {
    std::string path;
    // Each level holds the key or index of the level below it, so the innermost level adds
    // nothing; key() appends the new key itself. Levels root, array, object give "sections" then
    // "sections[0]".
    for (std::size_t k = 0; k + 1 < levels_.size(); ++k) {
      const Level& l = levels_[k];
      path = l.array ? Index(path, static_cast<int>(l.index)) : Join(path, l.key.c_str());
    }
    return path;
  }

  std::vector<Level> levels_;
  std::string error_;
};

}  // namespace

// Two passes over the text: a full parse whose error message the library words, then an event pass
// that rejects repeated keys. On a repeated key the parsed value is cleared, so a caller cannot
// use its last-wins content.
JsonResult ParseJsonText(std::string_view jsonText) {
  JsonResult result;
  try {
    result.problem = Json::parse(jsonText);
  } catch (const Json::parse_error& e) {
    // The library's message names the line and column of the fault.
    result.error = std::string("not valid JSON: ") + e.what();
    return result;
  }
  RepeatedKeyFinder finder;
  if (!Json::sax_parse(jsonText, &finder)) {
    result.problem = Json();
    result.error = finder.error();
    return result;
  }
  result.ok = true;
  return result;
}

// Parse failures return before any conversion; otherwise the parsed problem is converted to
// records.
RecordsResult JsonTextToInputRecords(std::string_view jsonText) {
  const JsonResult parsed = ParseJsonText(jsonText);
  if (!parsed.ok) {
    RecordsResult result;
    result.error = parsed.error;
    return result;
  }
  return JsonToInputRecords(parsed.problem);
}

// As above, but the result is the input text.
TextResult JsonTextToInputText(std::string_view jsonText) {
  const JsonResult parsed = ParseJsonText(jsonText);
  if (!parsed.ok) {
    TextResult result;
    result.error = parsed.error;
    return result;
  }
  return JsonToInputText(parsed.problem);
}

// ---- Field paths ------------------------------------------------------------------------------

bool SetField(Json& problem, std::string_view path, std::string_view text, std::string* error) {
  // Follows a path such as "sections[0].concrete.strength" through existing fields and entries
  // only, then replaces the value while keeping its JSON type. A boolean takes only "true" or
  // "false", a number takes any real the input parser accepts, a string takes the text as given,
  // and null, arrays and objects are refused.
  Json* node = &problem;
  std::string walked;
  std::size_t i = 0;
  while (i < path.size()) {
    if (path[i] == '[') {
      const std::size_t close = path.find(']', i);
      std::size_t index = 0;
      const auto [end, ec] = std::from_chars(path.data() + i + 1, path.data() + close, index);
      if (close == std::string_view::npos || ec != std::errc() || end != path.data() + close) {
        *error = std::string(path) + ": a bad index after " + walked;
        return false;
      }
      // An index beyond the array's end fails; the path never creates entries.
      if (!node->is_array() || index >= node->size()) {
        *error =
            std::string(path) + ": " + walked + " has no entry [" + std::to_string(index) + "]";
        return false;
      }
      node = &(*node)[index];
      walked += "[" + std::to_string(index) + "]";
      i = close + 1;
      // A dot after an index is skipped, so "a[0].b" steps from the entry to its field b.
      if (i < path.size() && path[i] == '.') ++i;
      continue;
    }
    const std::size_t stop = path.find_first_of(".[", i);
    const std::string key(path.substr(i, stop == std::string_view::npos ? path.npos : stop - i));
    // An empty segment, as in "a..b" or a leading dot, fails like an unknown field.
    if (key.empty() || !node->is_object() || !node->contains(key)) {
      *error = std::string(path) + ": no field " + Quoted(key) +
               (walked.empty() ? std::string(" in the problem") : " in " + walked);
      return false;
    }
    node = &(*node)[key];
    walked = Join(walked, key.c_str());
    i = stop == std::string_view::npos ? path.size() : stop;
    if (i < path.size() && path[i] == '.') ++i;
  }
  const std::string value(text);
  if (node->is_boolean()) {
    if (value != "true" && value != "false") {
      *error = std::string(path) + ": " + Quoted(value) + " is not true or false";
      return false;
    }
    *node = value == "true";
  } else if (node->is_number()) {
    double number = 0.0;
    if (!ParseReal(value, &number)) {
      *error = std::string(path) + ": " + Quoted(value) + " is not a number";
      return false;
    }
    // An integer stays an integer when the new value is whole: with strength 4, text "5" gives 5
    // and "4.5" gives 4.5.
    if (node->is_number_integer() && number == std::trunc(number) &&
        std::fabs(number) < kLargestJsonInteger) {
      *node = static_cast<std::int64_t>(number);
    } else {
      *node = number;
    }
  } else if (node->is_string()) {
    *node = value;
  } else {
    *error = std::string(path) + ": " + TypeName(*node) + " cannot be set from one value";
    return false;
  }
  return true;
}

}  // namespace quorv::problem
