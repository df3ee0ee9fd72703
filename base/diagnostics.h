// Errors, warnings and progress as values. Computing and reading code reports them where it finds
// them, through the interface it was given, and never writes a line itself: the engine's
// implementation writes each message through report/ and tallies it; a test collects the values.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/table.h"

namespace quorv {

enum class DiagnosticKind : int {
  InputError,    // "Input Data Error No. n": the run stops before any computation
  RuntimeError,  // "Runtime Error No. n": the run stops where it is
  Warning,       // warning kind n: tallied, summarised at the end, never stops the run
  Notice,        // a numbered message that neither stops the run nor is tallied
  Progress,      // a progress line of the runtime message file (number: the step)
};

// One value a message prints: an integer, a real (in the unit the message names) or a text.
using DiagnosticField = std::variant<long long, double, std::string>;

// A diagnostic: its kind and number, which of the messages that share the number it is, and the
// fields the message prints, in the order the message prints them.
struct Diagnostic {
  DiagnosticKind kind = DiagnosticKind::InputError;
  int number = 0;  // n of the error; the warning kind (the magnitude of its code); the step
  int form = 0;    // 0 for the number's first (or only) message, 1, 2, ... for the others
  std::vector<DiagnosticField> fields;
  // The field that is the place of the input the message is about (see At): a line number of
  // an input file, or the path of a value in a JSON problem; -1 when the message names none.
  int placeField = -1;
  // For an error met while a JSON problem is read whose message names no place: the path of the
  // value read last, which the message block ends with.
  std::string jsonPlace;

  long long Int(std::size_t k) const { return std::get<long long>(fields.at(k)); }
  double Real(std::size_t k) const { return std::get<double>(fields.at(k)); }
  const std::string& Text(std::size_t k) const { return std::get<std::string>(fields.at(k)); }
};

// Builders that read like the message they stand for:
//   diag.Report(InputError(kErrSectionDimension).With(section).With("length").With(value));
struct DiagnosticBuilder : Diagnostic {
  DiagnosticBuilder& Form(int f) {
    form = f;
    return *this;
  }
  DiagnosticBuilder& With(long long v) {
    fields.emplace_back(v);
    return *this;
  }
  DiagnosticBuilder& With(int v) { return With(static_cast<long long>(v)); }
  DiagnosticBuilder& With(double v) {
    fields.emplace_back(v);
    return *this;
  }
  DiagnosticBuilder& With(std::string_view v) {
    fields.emplace_back(std::string(v));
    return *this;
  }
  DiagnosticBuilder& With(const char* v) { return With(std::string_view(v)); }
  // The place in the input the message names, as the input source gives it: the number of a
  // line of an input file, or the path of a value of a JSON problem ("sections[0].length").
  DiagnosticBuilder& At(DiagnosticField place) {
    placeField = static_cast<int>(fields.size());
    fields.push_back(std::move(place));
    return *this;
  }
};

inline DiagnosticBuilder MakeDiagnostic(DiagnosticKind kind, int number) {
  DiagnosticBuilder d;
  d.kind = kind;
  d.number = number;
  return d;
}
inline DiagnosticBuilder InputError(int n) { return MakeDiagnostic(DiagnosticKind::InputError, n); }
inline DiagnosticBuilder RuntimeError(int n) {
  return MakeDiagnostic(DiagnosticKind::RuntimeError, n);
}
inline DiagnosticBuilder Warning(int kind) { return MakeDiagnostic(DiagnosticKind::Warning, kind); }
inline DiagnosticBuilder Notice(int n) { return MakeDiagnostic(DiagnosticKind::Notice, n); }
inline DiagnosticBuilder Progress(int step) {
  return MakeDiagnostic(DiagnosticKind::Progress, step);
}

// Where diagnostics go. Errors make failed() true; the caller returns at once.
class Diagnostics {
 public:
  virtual ~Diagnostics() = default;
  virtual void Report(const Diagnostic& d) = 0;
  [[nodiscard]] virtual bool failed() const = 0;

  // Reports an error and returns false, for `return diag.Fail(...)` at the place of the fault.
  bool Fail(const Diagnostic& d) {
    Report(d);
    return false;
  }
};

constexpr int kMaxWarningKind = 10000;
constexpr int kMaxWarningTally = 10000;
constexpr int kMaxWarningOccurrences = 4000;

// Tallies of warnings by kind (the absolute value of the warning code).
struct WarningRecord {
  Table1<int, kMaxWarningKind> tally;
  bool warningRaised = false;
  // For occurrence number m, the signed code whose m-th occurrence was raised last.
  Table1<int, kMaxWarningOccurrences> lastCodeByOccurrence;
};

}  // namespace quorv
