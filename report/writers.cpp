// Writers shared by the report sections.
#include "report/writers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace quorv {

// The title starts at column 41 - length/2 with integer division, so it is centred on the 80-dash
// rule; for example, a 21-character title starts at column 31.
void WriteSectionBanner(OutputChannel& out, std::string_view title, int length) {
  const std::string rule(80, '-');
  out.Blank();
  out.Put(rule);
  out.Put(Line().T(41 - length / 2).A(title));
  out.Put(rule);
  out.Blank();
}

void WriteBlankLine(OutputChannel& out) { out.Blank(); }

std::string CentredLabel(std::string_view label, int width) {
  // The label is cut to its first 10 characters and then padded with blanks to exactly 10.
  std::string ten = Line().A(label.substr(0, std::min<std::size_t>(label.size(), 10))).text();
  ten.resize(10, ' ');
  if (width == 10) return ten;
  // Widths from 11 to 20 get the centred label, and any other width gives an empty string, so
  // nothing is appended.
  if (width < 11 || width > 20) return std::string();
  // An odd surplus puts the extra blank before the label; for example, width 15 leaves 5 blanks, 3
  // before and 2 after.
  const int before = (width - 10 + 1) / 2;
  const int after = (width - 10) / 2;
  return std::string(static_cast<std::size_t>(before), ' ') + ten +
         std::string(static_cast<std::size_t>(after), ' ');
}

void WriteCentredLabel(OutputChannel& out, std::string_view label, int width) {
  out.Append(CentredLabel(label, width));
}

namespace {

// Text in exactly w columns at out, as Line::A(text, w) places it.
void PutText(char* out, std::string_view text, int w) {
  const std::size_t width = static_cast<std::size_t>(std::max(w, 0));
  if (text.empty()) {  // an empty view may hold no address at all
    std::memset(out, ' ', width);
    return;
  }
  // Text at least as wide as the field is cut to its first w characters, and shorter text is
  // right-aligned with leading blanks.
  if (text.size() >= width) {
    std::memcpy(out, text.data(), width);
    return;
  }
  std::memset(out, ' ', width - text.size());
  std::memcpy(out + (width - text.size()), text.data(), text.size());
}

// The number of characters RealField writes.
std::size_t RealFieldLength(double value, int width) {
  // A NaN field may be zero columns wide, but a number always takes at least one column, for its
  // leading blank.
  return static_cast<std::size_t>(std::isnan(value) ? std::max(width, 0) : std::max(width, 1));
}

// The text of RealField at out, with the decimal separator sep.
void PutRealField(char* out, double value, int width, char sep) {
  const int w = width;
  if (std::isnan(value)) {
    // The full text needs 14 columns; narrower fields keep their width so columns stay aligned.
    return PutText(out, w >= 14 ? "  Not-a-Number" : "Not-a-Number", w);
  }
  const double a = std::fabs(value);
  // The first column is always a blank, and the number fills the remaining w - 1 columns.
  out[0] = ' ';
  char* field = out + 1;
  // The branch is chosen by magnitude; for example, with w = 12, values above 1e9 - 1 go to
  // exponent form, values above 1000 print with no decimals, values above 1e-3 with 6, values from
  // 1e-5 with 7, and anything smaller goes to exponent form.
  if (a < 1.0e-12) {
    PutF(field, 0.0, w - 1, w - 8, sep);
  } else if (a > PowerOfTen(w - 3) - 1.0) {
    PutE(field, value, w - 1, w - 8, sep);
  } else if (a > 1000.0) {
    PutF(field, value, w - 1, 0, sep);
  } else if (a > PowerOfTen(9 - w)) {
    PutF(field, value, w - 1, w - 6, sep);
  } else if (a >= PowerOfTen(7 - w)) {
    PutF(field, value, w - 1, w - 5, sep);
  } else {
    PutE(field, value, w - 1, w - 8, sep);
  }
}

// The text of NumberField (12 characters) at out, with the decimal separator sep.
void PutNumberField(char* out, double value, char sep) {
  if (std::isnan(value)) return PutText(out, "Not-a-Number", kNumberFieldWidth);
  double v = value;
  // Values below 1e-12 are flushed to zero, so they print as 0.00000 rather than in exponent form.
  if (std::fabs(v) < 1.0e-12) v = 0.0;
  const double a = std::fabs(v);
  out[0] = ' ';
  if (v == 0.0 || a < 1.0e-25) {
    PutF(out + 1, 0.0, 11, 5, sep);
  } else if (a > 99999999.99) {
    // The exponent forms fill all 12 columns from the start, writing over the leading blank, while
    // the fixed forms keep the blank and use 11 columns.
    PutE(out, v, 12, 5, sep);
  } else if (a > 99999.99999) {
    PutF(out + 1, v, 11, 0, sep);
  } else if (a > 0.001) {
    PutF(out + 1, v, 11, 5, sep);
  } else if (a >= 1.0e-5) {
    PutF(out + 1, v, 11, 8, sep);
  } else {
    PutE(out, v, 12, 5, sep);
  }
}

}  // namespace

std::string RealField(double value, int width) {
  std::string text(RealFieldLength(value, width), ' ');
  // The string form always uses kDecimalMark, while WriteRealField below uses the channel's own
  // separator.
  PutRealField(text.data(), value, width, kDecimalMark);
  return text;
}

void WriteRealField(OutputChannel& out, double value, int width) {
  PutRealField(out.AppendField(RealFieldLength(value, width)), value, width,
               out.decimalSeparator());
}

std::string NumberField(double value) {
  std::string text(kNumberFieldWidth, ' ');
  PutNumberField(text.data(), value, kDecimalMark);
  return text;
}

void WriteNumber(OutputChannel& out, double value) {
  PutNumberField(out.AppendField(kNumberFieldWidth), value, out.decimalSeparator());
}

void WriteNumberPair(OutputChannel& out, double first, double second) {
  out.AppendBlanks(2);
  WriteNumber(out, first);
  out.AppendBlanks(6);
  WriteNumber(out, second);
  out.EndLine();
}

void WriteIntegerField(OutputChannel& out, long long value, int width) {
  // A width outside 1 to 16 falls back to 10 columns.
  out.Append(FormatI(value, (width < 1 || width > 16) ? 10 : width));
}

void WriteSpaces(OutputChannel& out, int n) { out.AppendBlanks(n); }

void WriteRule(OutputChannel& out, int nDashes, int nSpaces) {
  // A negative or zero dash count writes no dashes, but the blanks still follow.
  out.Append(std::string(static_cast<std::size_t>(nDashes > 0 ? nDashes : 0), '-'));
  out.AppendBlanks(nSpaces);
}

void WriteWrappedText(OutputChannel& out, std::string_view text) {
  // The text is cut to 256 characters and padded to 320, so all four 80-column slices can be taken
  // without running past the end.
  std::string padded(text.substr(0, std::min<std::size_t>(text.size(), 256)));
  padded.resize(320, ' ');
  int last = -1;
  // last ends as the index of the final slice that holds any non-blank character, or -1 when every
  // slice is blank, which writes nothing.
  for (int k = 0; k < 4; ++k) {
    if (padded.find_first_not_of(' ', static_cast<std::size_t>(k) * 80) <
        static_cast<std::size_t>(k + 1) * 80) {
      last = k;
    }
  }
  for (int k = 0; k <= last; ++k) {
    std::string piece = padded.substr(static_cast<std::size_t>(k) * 80, 80);
    // Blank slices before the last are skipped entirely; only the last slice is trimmed of
    // trailing blanks, so the others print all 80 columns.
    if (piece.find_first_not_of(' ') == std::string::npos) continue;
    if (k == last) piece.erase(piece.find_last_not_of(' ') + 1);
    out.Put(piece);
  }
}

}  // namespace quorv
