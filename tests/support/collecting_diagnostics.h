// A diagnostics sink for tests: keeps every value reported, writes nothing.
#pragma once

#include <vector>

#include "base/diagnostics.h"

namespace quorv::testing {

class CollectingDiagnostics : public Diagnostics {
 public:
  void Report(const Diagnostic& d) override { reported.push_back(d); }
  bool failed() const override {
    for (const Diagnostic& d : reported) {
      if (d.kind == DiagnosticKind::InputError || d.kind == DiagnosticKind::RuntimeError) {
        return true;
      }
    }
    return false;
  }
  // The numbers reported of one kind, in order.
  std::vector<int> Numbers(DiagnosticKind kind) const {
    std::vector<int> numbers;
    for (const Diagnostic& d : reported) {
      if (d.kind == kind) numbers.push_back(d.number);
    }
    return numbers;
  }

  std::vector<Diagnostic> reported;
};

}  // namespace quorv::testing
