// Writers shared by the report sections: banners, centred labels, the number fields of the tables,
// rules and wrapped text.
#pragma once

#include <string>
#include <string_view>

#include "base/format.h"

namespace quorv {

// Empty line, 80 dashes, the title from column 41 - length/2, 80 dashes, empty line.
void WriteSectionBanner(OutputChannel& out, std::string_view title, int length);
inline void WriteSectionBanner(OutputChannel& out, std::string_view title) {
  WriteSectionBanner(out, title, static_cast<int>(title.size()));
}
void WriteBlankLine(OutputChannel& out);
// A 10-character label centred in a field of 10 to 20 columns; the line is not ended.
void WriteCentredLabel(OutputChannel& out, std::string_view label, int width);
std::string CentredLabel(std::string_view label, int width);
// One real in exactly `width` columns, chosen by magnitude; the line is not ended.
void WriteRealField(OutputChannel& out, double value, int width);
std::string RealField(double value, int width);
// One real in 12 columns with fixed cut-offs; the line is not ended.
constexpr int kNumberFieldWidth = 12;
void WriteNumber(OutputChannel& out, double value);
std::string NumberField(double value);
// Two blanks, first, six blanks, second; ends the line.
void WriteNumberPair(OutputChannel& out, double first, double second);
void WriteIntegerField(OutputChannel& out, long long value, int width);
void WriteSpaces(OutputChannel& out, int n);
void WriteRule(OutputChannel& out, int nDashes, int nSpaces);
// A plot-file record: the numbers, then the label from column 105.
void WritePlotLine(OutputChannel& plot, const Line& numbers, std::string_view label);
// Up to 256 characters as up to four lines of 80 columns, blank pieces left out, the last trimmed.
void WriteWrappedText(OutputChannel& out, std::string_view text);

}  // namespace quorv
