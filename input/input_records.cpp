// Reading the records of a problem given as data.
#include "input/input_records.h"

#include <cmath>
#include <limits>
#include <utility>

namespace quorv {

std::string InputTextOf(const InputRecords& records) {
  std::string text;
  for (const InputRecord& r : records) {
    text += r.text;
    text += '\n';
  }
  return text;
}

RecordCursor::RecordCursor(std::shared_ptr<const InputRecords> records)
    : records_(std::move(records)) {}

bool RecordCursor::NextRecord() {
  if (next_ >= records_->size()) return false;
  const InputRecord& r = (*records_)[next_++];
  lineNumber_ = static_cast<int>(next_);
  currentLine_ = r.text;
  lineLength_ = SignificantLength(r.text);
  place_ = r.place;
  values_ = r.values;
  if (r.values.empty()) {
    std::vector<std::string> tokens;
    TokeniseLine(r.text, &tokens);
    for (std::string& t : tokens) values_.push_back(RecordValue{t, t, r.place});
  }
  lineTokens_.clear();
  for (const RecordValue& v : values_) lineTokens_.push_back(v.text);
  return true;
}

bool RecordCursor::ReadText(std::string* line) {
  if (!NextRecord()) return false;
  *line = currentLine_.substr(0, kMaxInputLineLength);
  return true;
}

namespace {

// An integer as a file line gives it: a whole number within the range of an int.
bool AsInteger(const RecordValue& v, int* out) {
  if (const auto* i = std::get_if<long long>(&v.value)) {
    if (*i < std::numeric_limits<int>::min() || *i > std::numeric_limits<int>::max()) return false;
    *out = static_cast<int>(*i);
    return true;
  }
  if (const auto* r = std::get_if<double>(&v.value)) {
    if (!std::isfinite(*r) || *r != std::floor(*r) ||
        std::fabs(*r) > std::numeric_limits<int>::max()) {
      return false;
    }
    *out = static_cast<int>(*r);
    return true;
  }
  return ParseInteger(std::get<std::string>(v.value), out);
}

bool AsReal(const RecordValue& v, double* out) {
  if (const auto* i = std::get_if<long long>(&v.value)) {
    *out = static_cast<double>(*i);
    return true;
  }
  if (const auto* r = std::get_if<double>(&v.value)) {
    if (!std::isfinite(*r)) return false;
    *out = *r;
    return true;
  }
  return ParseReal(std::get<std::string>(v.value), out);
}

}  // namespace

ReadResult RecordCursor::ReadValues(const std::vector<ValueTarget>& targets) {
  lineTaken_ = 0;
  bool fresh = true;  // a value read starts on the next unread record
  for (const ValueTarget& target : targets) {
    while (fresh || lineTaken_ >= values_.size()) {
      if (!NextRecord()) return ReadResult::EndOfFile;
      if (lineTooLong()) return ReadResult::LineTooLong;
      lineTaken_ = 0;
      fresh = false;
    }
    const RecordValue& v = values_[lineTaken_++];
    bool ok = true;
    if (auto* i = std::get_if<int*>(&target)) {
      ok = AsInteger(v, *i);
    } else if (auto* r = std::get_if<double*>(&target)) {
      ok = AsReal(v, *r);
      if (ok && std::fabs(**r) > kMaxInputMagnitude) {
        badToken_ = v.text;
        place_ = v.place;
        return ReadResult::OutOfRange;
      }
    } else {
      *std::get<std::string*>(target) = v.text;
    }
    if (!ok) {
      badToken_ = v.text;
      place_ = v.place;
      return ReadResult::BadNumber;
    }
  }
  // A message about what was read names the value when its line holds one, else the object
  // the line's values belong to (as a file's message names the line).
  if (values_.size() == 1) place_ = values_.front().place;
  return ReadResult::Ok;
}

}  // namespace quorv
