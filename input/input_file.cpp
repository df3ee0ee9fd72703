// Line layer of the input reader: whole-line text reads and free-format value reads.
#include "input/input_file.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace quorv {
namespace {

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == ','; }

}  // namespace

void TokeniseLine(const std::string& line, std::vector<std::string>* tokens) {
  tokens->clear();
  std::size_t i = 0;
  const std::size_t n = line.size();
  while (i < n) {
    while (i < n && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= n) break;
    if (line[i] == ',') {  // a separator with no value before it: skip it
      ++i;
      continue;
    }
    std::string token;
    if (line[i] == '\'' || line[i] == '"') {
      const char quote = line[i++];
      while (i < n) {
        if (line[i] == quote) {
          if (i + 1 < n && line[i + 1] == quote) {  // doubled quote stands for itself
            token.push_back(quote);
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        token.push_back(line[i++]);
      }
    } else {
      while (i < n && !IsSeparator(line[i])) token.push_back(line[i++]);
    }
    tokens->push_back(token);
    while (i < n && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i < n && line[i] == ',') ++i;
  }
}

InputCursor::InputCursor(std::string text) : text_(std::move(text)) {
  // Editors and front ends on Windows may begin a UTF-8 file with a byte-order mark; it is no
  // part of the first line.
  constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
  if (text_.starts_with(kUtf8ByteOrderMark)) text_.erase(0, kUtf8ByteOrderMark.size());
}

bool InputCursor::NextRawLine(std::string* line) {
  if (pos_ >= text_.size()) return false;
  std::size_t end = text_.find('\n', pos_);
  if (end == std::string::npos) end = text_.size();
  std::string_view raw(text_.data() + pos_, end - pos_);
  pos_ = end + 1;
  if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
  lineLength_ = SignificantLength(raw);
  if (raw.size() > static_cast<std::size_t>(kMaxInputLineLength)) {
    raw = raw.substr(0, kMaxInputLineLength);
  }
  line->assign(raw);
  ++lineNumber_;
  currentLine_ = *line;
  return true;
}

bool InputCursor::ReadText(std::string* line) { return NextRawLine(line); }

ReadResult InputCursor::ReadValues(const std::vector<ValueTarget>& targets) {
  // The tokens of the line being read stay with the cursor: how many of them were taken tells
  // the values read from the last line from those left over on it.
  std::vector<std::string>& tokens = lineTokens_;
  tokens.clear();
  std::string line;
  std::size_t& next = lineTaken_;
  next = 0;
  for (const ValueTarget& target : targets) {
    while (next >= tokens.size()) {
      if (!NextRawLine(&line)) return ReadResult::EndOfFile;
      if (lineTooLong()) return ReadResult::LineTooLong;
      TokeniseLine(line, &tokens);
      next = 0;
    }
    const std::string& token = tokens[next++];
    bool ok = true;
    if (auto* i = std::get_if<int*>(&target)) {
      ok = ParseInteger(token, *i);
    } else if (auto* r = std::get_if<double*>(&target)) {
      ok = ParseReal(token, *r);
      if (ok && std::fabs(**r) > kMaxInputMagnitude) {
        badToken_ = token;
        return ReadResult::OutOfRange;
      }
    } else {
      *std::get<std::string*>(target) = token;
    }
    if (!ok) {
      badToken_ = token;
      return ReadResult::BadNumber;
    }
  }
  return ReadResult::Ok;
}

// Free-format reals: an optional sign, digits with an optional point (".5" and "5." too), an
// optional exponent written with E, e, D or d (Fortran's double-precision exponent). Read with
// std::from_chars, which follows no locale: a front end that runs in a comma locale still reads
// "0.5" as one half. Values too small for a double read as zero, as strtod gave them; values too
// large for one are not numbers.
bool ParseReal(std::string_view token, double* value) {
  constexpr std::size_t kMaxRealLength = 64;
  if (token.empty() || token.size() > kMaxRealLength) return false;
  char text[kMaxRealLength];
  bool sawDigit = false;
  bool negativeExponent = false;
  for (std::size_t i = 0; i < token.size(); ++i) {
    char c = token[i];
    if (c == 'd' || c == 'D') c = 'E';
    if (c >= '0' && c <= '9') sawDigit = true;
    const bool allowed =
        (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E';
    if (!allowed) return false;
    if (c == '-' && i > 0 && (text[i - 1] == 'e' || text[i - 1] == 'E')) negativeExponent = true;
    text[i] = c;
  }
  if (!sawDigit) return false;
  const char* begin = text;
  const char* end = text + token.size();
  // from_chars takes a leading minus but no plus.
  if (*begin == '+') {
    ++begin;
    if (begin == end || *begin == '+' || *begin == '-') return false;
  }
  double v = 0.0;
  const auto [stop, ec] = std::from_chars(begin, end, v, std::chars_format::general);
  if (stop != end) return false;
  if (ec == std::errc::result_out_of_range) {
    if (!negativeExponent) return false;  // beyond the largest double
    v = *begin == '-' ? -0.0 : 0.0;       // below the smallest: zero, as strtod reads it
  } else if (ec != std::errc()) {
    return false;
  }
  if (!std::isfinite(v)) return false;
  *value = v;
  return true;
}

bool ParseInteger(std::string_view token, int* value) {
  std::string_view digits = token;
  if (!digits.empty() && digits.front() == '+') {
    digits.remove_prefix(1);  // from_chars takes a leading minus but no plus, nor a plus-minus
    if (!digits.empty() && digits.front() == '-') return false;
  }
  int v = 0;
  const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
  if (ec == std::errc() && ptr == digits.data() + digits.size() && !digits.empty()) {
    *value = v;
    return true;
  }
  // A real written where an integer is expected (e.g. "100.0") is taken when it is whole.
  double r = 0.0;
  if (ParseReal(token, &r) && r == std::floor(r) &&
      std::fabs(r) <= std::numeric_limits<int>::max()) {
    *value = static_cast<int>(r);
    return true;
  }
  return false;
}

}  // namespace quorv
