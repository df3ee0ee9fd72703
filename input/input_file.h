// The line layer of the input reader: text reads of whole lines and free-format value reads
// that may run over several lines, with the line number kept for messages.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/diagnostics.h"
#include "base/format.h"

namespace quorv {

constexpr int kMaxInputLineLength = 256;

// One target of a value read: an integer, a real or a character value (a token or a quoted
// string).
using ValueTarget = std::variant<int*, double*, std::string*>;

enum class ReadResult {
  Ok,
  EndOfFile,    // the file ended before all values (or the line) could be read
  BadNumber,    // a token where a number belongs cannot be read as one
  OutOfRange,   // a number larger in magnitude than any quantity of a pile problem
  LineTooLong,  // a line holds text beyond column 256 (see InputCursor::lineLength)
};

// No quantity of a pile problem comes near this magnitude in any unit system (bending
// stiffness in lb-in^2 is about 1E+13); larger numbers are typing errors and would overflow
// the products the analysis forms.
constexpr double kMaxInputMagnitude = 1.0e20;

// Where the block readers take their lines and values from: an input data file, or the records
// a JSON problem is walked into (input/input_records.h). The readers are the same for both, so a
// problem means the same in either form and meets the same checks.
class InputSource {
 public:
  virtual ~InputSource() = default;

  // Text read: the next whole line, without its line terminator, cut to 256 characters.
  // Returns false at the end of the input. Whether text was cut off tells lineTooLong().
  virtual bool ReadText(std::string* line) = 0;

  // Value read: starts on the next unread line and fills the targets in order, continuing on
  // further lines when a line holds too few values; values left on the last line used are
  // ignored (leftoverValues() names them). Values are separated by blanks or a comma.
  virtual ReadResult ReadValues(const std::vector<ValueTarget>& targets) = 0;
  ReadResult ReadValues(std::initializer_list<ValueTarget> targets) {
    return ReadValues(std::vector<ValueTarget>(targets));
  }

  // After a value read: the values taken from its last line and those left over on it, as
  // written. A format that ignores what it does not need keeps old files readable, but a value
  // left over usually means one read as two (a decimal comma) or one too many.
  std::span<const std::string> valuesTakenFromLine() const {
    return std::span<const std::string>(lineTokens_).first(lineTaken_);
  }
  std::span<const std::string> leftoverValues() const {
    return std::span<const std::string>(lineTokens_).subspan(lineTaken_);
  }

  // The 1-based number and text of the last line consumed (0 and empty before any read).
  int lineNumber() const { return lineNumber_; }
  const std::string& currentLine() const { return currentLine_; }
  // The token that failed after a BadNumber or OutOfRange result.
  const std::string& badToken() const { return badToken_; }
  // The length of the last line consumed without its trailing blanks, before any cut; the line
  // is too long when text stands beyond column 256 (trailing blanks there lose nothing).
  int lineLength() const { return lineLength_; }
  bool lineTooLong() const { return lineLength_ > kMaxInputLineLength; }
  // The length of a line without its trailing blanks.
  static int SignificantLength(std::string_view line) {
    const std::size_t last = line.find_last_not_of(" \t");
    return last == std::string_view::npos ? 0 : static_cast<int>(last + 1);
  }

  // Where the last line or value read stands, for messages: its line number in an input file,
  // the path of the value in a JSON problem.
  virtual DiagnosticField place() const { return static_cast<long long>(lineNumber_); }

 protected:
  int lineNumber_ = 0;
  int lineLength_ = 0;
  std::string currentLine_;
  std::string badToken_;
  std::vector<std::string> lineTokens_;  // the values of the last line a value read used
  std::size_t lineTaken_ = 0;             // how many of them it took
};

// The lines of an input data file.
class InputCursor final : public InputSource {
 public:
  // A UTF-8 byte-order mark at the start of the text is skipped.
  explicit InputCursor(std::string text);

  bool ReadText(std::string* line) override;
  using InputSource::ReadValues;
  ReadResult ReadValues(const std::vector<ValueTarget>& targets) override;

 private:
  bool NextRawLine(std::string* line);

  std::string text_;
  std::size_t pos_ = 0;
};

// Splits one line into free-format tokens. A quoted string (single or double quotes) is one
// token without its quotes; blanks and a comma separate tokens.
void TokeniseLine(const std::string& line, std::vector<std::string>* tokens);

// TrimRight (trailing blanks removed, as keyword comparisons want) is the format module's.

// Parses a whole token as a number the way a free-format read accepts it ("12", "-3.5",
// "1.0E-6", "2.5d3", ".5"). Returns false for anything else, including not-a-number and
// infinity texts.
bool ParseReal(std::string_view token, double* value);
bool ParseInteger(std::string_view token, int* value);

}  // namespace quorv
