// The line forms the echo of the input shares between its sections.
#pragma once

#include <string>
#include <string_view>

#include "base/format.h"
#include "report/writers.h"

namespace quorv {

// A labelled value line: the label, "= " at column 56, the value in a field of 12 chosen by
// magnitude, a blank and the unit (trimmed; no blank when there is no unit).
inline void WriteLabelLine(OutputChannel& report, std::string_view label, double value,
                           std::string_view unit) {
  const std::string u = TrimRight(unit);
  Line line;
  line.A(label).T(56).A("= ").Raw(RealField(value, 12));
  if (!u.empty()) line.X(1).A(u);
  report.Put(line);
}

// Unit labels of powers, composed from the run's length labels.
inline std::string Squared(std::string_view length) { return TrimRight(length) + "**2"; }
inline std::string ToTheFourth(std::string_view length) { return TrimRight(length) + "**4"; }

}  // namespace quorv
