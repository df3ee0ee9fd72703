// Finds the writer of a diagnostic among the tables of the subsystems' messages.
#include "report/diagnostic_writers.h"

#include <initializer_list>

namespace quorv {

bool WriteDiagnostic(const MessageContext& m, const Diagnostic& d) {
  for (std::span<const DiagnosticWriter> table : {
           InputMessageWriters(),
           SectionMessageWriters(),
           EchoMessageWriters(),
       }) {
    for (const DiagnosticWriter& w : table) {
      if (w.kind == d.kind && w.number == d.number && w.form == d.form) {
        w.write(m, d);
        if (!d.jsonPlace.empty()) WriteJsonPlace(m, d.jsonPlace);
        return true;
      }
    }
  }
  return false;
}

}  // namespace quorv
