// The messages of the numbered errors, warnings and progress lines: each diagnostic value that
// computing code reports has its writer here, in report/, found by kind, number and form.
#pragma once

#include <span>
#include <string>

#include "base/diagnostics.h"
#include "base/format.h"
#include "base/units.h"

namespace quorv {

// What a message writer reads besides the diagnostic: the unit labels of the run and the unit
// system (messages print values in the run's units).
struct MessageContext {
  RunOutputs out;
  const UnitLabels& units;
  int iunits = 0;
};

using DiagnosticWriteFn = void (*)(const MessageContext& m, const Diagnostic& d);

// One message: the diagnostic it writes, and its writer.
struct DiagnosticWriter {
  DiagnosticKind kind;
  int number;
  int form;
  DiagnosticWriteFn write;
};

// The writers of each subsystem's messages, one table per file of report/.
std::span<const DiagnosticWriter> InputMessageWriters();
std::span<const DiagnosticWriter> SectionMessageWriters();
std::span<const DiagnosticWriter> EchoMessageWriters();

// Writes the message of d. Returns false when no writer exists for it (a programming mistake:
// the caller writes a generic block so that the fault is still visible).
bool WriteDiagnostic(const MessageContext& m, const Diagnostic& d);

// The line that ends the block of an error met while a JSON problem was read, naming the value
// read last, to the report and the runtime message file.
void WriteJsonPlace(const MessageContext& m, const std::string& path);

}  // namespace quorv
