// Writes each reported diagnostic through its report writer and records it in the run status.
#include "engine/run_diagnostics.h"

#include <cassert>
#include <stdexcept>
#include <string>

#include "engine/messages.h"
#include "report/diagnostic_writers.h"

namespace quorv {

void RunDiagnostics::Report(const Diagnostic& d) {
  const MessageContext m{run_.outputs(), run_.units, run_.problem.options.IUNITS};
  if (!WriteDiagnostic(m, d)) {
    // A value without its writer is a programming mistake: the run ends on an internal error
    // that names it (the run sequence catches it and writes the block).
    assert(false && "diagnostic without a writer");
    throw std::logic_error("no message for diagnostic " + std::to_string(d.number) + " form " +
                           std::to_string(d.form));
  }
  switch (d.kind) {
    case DiagnosticKind::InputError:
      RecordInputError(run_, d.number);
      break;
    case DiagnosticKind::RuntimeError:
      RecordRuntimeError(run_, d.number);
      break;
    case DiagnosticKind::Warning:
      RecordWarning(run_, -d.number);
      break;
    case DiagnosticKind::Notice:
    case DiagnosticKind::Progress:
      break;
  }
}

}  // namespace quorv
