// A problem given as data (a JSON problem) reaches the block readers as records: one per line of
// the input file it stands for, each value as the problem holds it (never printed and read back)
// with the path it stands at, so that a message about it names the value as the user wrote it.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "input/input_file.h"

namespace quorv {

// One value of a record: an integer, a real or a word, and where the problem holds it.
struct RecordValue {
  std::variant<long long, double, std::string> value;
  std::string text;   // as a line of the input file writes it
  std::string place;  // "sections[0].length"
};

// One line: a text line (a keyword, a title line) or a line of values.
struct InputRecord {
  std::string text;                // the line as the input file writes it
  std::vector<RecordValue> values;  // empty for a text line
  std::string place;               // where the line comes from ("sections[0].rebar.layout")
};

using InputRecords = std::vector<InputRecord>;

// Records joined into the text of the input file they stand for, one line each.
std::string InputTextOf(const InputRecords& records);

// Reads records as the block readers read lines. A value read takes the record's values as they
// are (a text line is split into tokens as a file line would be); a real is range-checked as a
// file's number is, an integer must be whole and within range.
class RecordCursor final : public InputSource {
 public:
  explicit RecordCursor(std::shared_ptr<const InputRecords> records);

  bool ReadText(std::string* line) override;
  using InputSource::ReadValues;
  ReadResult ReadValues(const std::vector<ValueTarget>& targets) override;
  DiagnosticField place() const override { return place_; }

 private:
  // Takes the next record: its text and its values (a text line's tokens).
  bool NextRecord();

  std::shared_ptr<const InputRecords> records_;
  std::size_t next_ = 0;
  std::vector<RecordValue> values_;  // the values of the record a value read uses
  std::string place_;
};

}  // namespace quorv
