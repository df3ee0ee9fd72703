// Fixed-format field formatting in the Fortran manner (0.1234E+01, optional leading zero,
// asterisks for a field too narrow) and the output channels of a run.
#include "report/format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace quorv {
namespace {

// A negative or zero width gives an empty string, so a field with no room adds no columns.
std::string Stars(int w) { return std::string(static_cast<std::size_t>(w > 0 ? w : 0), '*'); }

// Text wider than the field is never cut; the whole field becomes asterisks instead, e.g. "12345"
// in width 4 gives "****".
std::string RightJustify(const std::string& text, int w) {
  if (static_cast<int>(text.size()) > w) return Stars(w);
  return std::string(static_cast<std::size_t>(w) - text.size(), ' ') + text;
}

// Infinite and not-a-number values, as a Fortran run-time library writes them.
std::string NonFinite(double value, int w) {
  std::string text;
  if (std::isnan(value)) {
    text = "NaN";
  } else {
    const bool negative = value < 0;
    // "Infinity" needs 8 columns, plus one for a minus sign; otherwise the short form is used,
    // e.g. negative infinity in width 8 gives "    -Inf". A text still too wide, such as "NaN" in
    // width 2, turns into asterisks in RightJustify.
    text = (w >= 8 + (negative ? 1 : 0)) ? "Infinity" : "Inf";
    if (negative) text = "-" + text;
  }
  return RightJustify(text, w);
}

// Adds one unit in the last place of a string of decimal digits (and points); returns true when
// the carry runs out of the front ("99" becomes "00").
bool IncrementDigits(std::string* digits) {
  // The loop walks from the last character to the first and skips points, so a carry passes over
  // them, e.g. "1.29" becomes "1.30" and "9.9" becomes "0.0" with true returned.
  for (std::size_t i = digits->size(); i-- > 0;) {
    char& c = (*digits)[i];
    if (c == '.') continue;
    if (c < '9') {
      ++c;
      return false;
    }
    c = '0';
  }
  return true;
}

// The digits of |value| with d decimals and a point, e.g. "523.250", "0.500", "12346." (d = 0).
// Rounds half away from zero on the exact binary value, as Fortran run-time libraries do
// (C's printf would round an exact tie such as 1000.5 to even).
std::string FixedDigits(double magnitude, int d) {
  char buffer[512];
  // Twenty digits are printed beyond the d kept, so the first dropped digit comes from the binary
  // value and not from printf's own rounding.
  std::snprintf(buffer, sizeof buffer, "%.*f", d + 20, magnitude);
  std::string text(buffer);
  const std::size_t point = text.find('.');
  // This digit always exists because d + 20 decimals were printed. For 1000.5 with d = 0 it is
  // '5', the text is cut to "1000." and incremented to "1001.".
  const char next = text[point + 1 + static_cast<std::size_t>(d)];
  text.resize(point + 1 + static_cast<std::size_t>(d));
  // When the carry leaves the front, a leading "1" is added, e.g. 99.96 with d = 1 gives "99.9",
  // then "00.0", then "100.0".
  if (next >= '5' && IncrementDigits(&text)) text.insert(0, "1");
  return text;
}

// The first d significant digits of |value| > 0 and its exponent for the form 0.ddddE+ee,
// rounded half away from zero.
void ScientificDigits(double magnitude, int d, std::string* digits, int* exponent) {
  char buffer[128];
  // With d + 19 decimals, printf gives d + 20 significant digits. The loop below joins them
  // without the point, so all[d] is the first digit that is dropped.
  std::snprintf(buffer, sizeof buffer, "%.*e", d + 19, magnitude);
  const std::string text(buffer);
  const std::size_t e = text.find('e');
  std::string all;
  for (std::size_t i = 0; i < e; ++i) {
    if (text[i] != '.') all.push_back(text[i]);
  }
  *exponent = std::atoi(text.c_str() + e + 1) + 1;
  const char next = all[static_cast<std::size_t>(d)];
  all.resize(static_cast<std::size_t>(d));
  // On a carry out of the front, the extra "1" lengthens the digits by one. The last digit is
  // dropped and the exponent raised, e.g. 0.9996 with d = 3 gives "999", then "100" with exponent
  // 1, so 0.100E+01.
  if (next >= '5' && IncrementDigits(&all)) {
    all.insert(0, "1");
    all.pop_back();
    *exponent += 1;
  }
  *digits = all;
}

// Places the sign and drops the optional leading zero when the field is too narrow for it.
std::string FitNumber(bool negative, std::string digits, int w) {
  // The leading zero is dropped only when the sign and digits overflow the field, e.g. -0.5 as
  // "0.500" in width 5 becomes "-.500". Any other overflow is left to RightJustify, which gives
  // asterisks.
  std::string text = (negative ? "-" : "") + digits;
  if (static_cast<int>(text.size()) > w && digits.size() > 1 && digits[0] == '0' &&
      digits[1] == '.') {
    text = (negative ? "-" : "") + digits.substr(1);
  }
  return RightJustify(text, w);
}

std::string WithSeparator(std::string text, char sep) {
  for (char& c : text) {
    if (c == '.') c = sep;
  }
  return text;
}

}  // namespace

std::string FormatF(double value, int w, int d, char sep) {
  if (!std::isfinite(value)) return NonFinite(value, w);
  // signbit keeps the minus sign on negative zero and on small negatives that round to zero, e.g.
  // -0.001 with d = 2 gives "-0.00".
  return WithSeparator(FitNumber(std::signbit(value), FixedDigits(std::fabs(value), d), w), sep);
}

std::string FormatF0(double value, int d, char sep) {
  // The widths 3 and 9 hold "NaN" and "-Infinity" exactly, so positive infinity comes out as "
  // Infinity" with one leading blank.
  if (!std::isfinite(value)) return NonFinite(value, std::isnan(value) ? 3 : 9);
  // There is no width here, so the result never turns into asterisks and the leading zero is
  // always kept.
  std::string text = (std::signbit(value) ? "-" : "") + FixedDigits(std::fabs(value), d);
  return WithSeparator(text, sep);
}

std::string FormatE(double value, int w, int d, char sep) {
  if (!std::isfinite(value)) return NonFinite(value, w);
  // ScientificDigits reads the digit at index d, and the mantissa needs at least one digit.
  if (d < 1) d = 1;
  const double magnitude = std::fabs(value);
  std::string digits(static_cast<std::size_t>(d), '0');
  int exponent = 0;
  // Zero skips the digit search and keeps all-zero digits with exponent 0, e.g. 0.000E+00 for d =
  // 3.
  if (magnitude > 0.0) ScientificDigits(magnitude, d, &digits, &exponent);
  char expText[16];
  const int absExp = std::abs(exponent);
  // Exponents up to 99 take the "E+ee" form. From 100 to 999 the letter E is dropped to make room
  // for three digits, as in "0.1234+105"; any larger exponent fills the field with asterisks.
  if (absExp <= 99) {
    std::snprintf(expText, sizeof expText, "E%c%02d", exponent < 0 ? '-' : '+', absExp);
  } else if (absExp <= 999) {
    std::snprintf(expText, sizeof expText, "%c%03d", exponent < 0 ? '-' : '+', absExp);
  } else {
    return Stars(w);
  }
  return WithSeparator(FitNumber(std::signbit(value), "0." + digits + expText, w), sep);
}

std::string FormatI(long long value, int w, int m) {
  // Negating through unsigned arithmetic gives the magnitude of the most negative long long
  // without signed overflow.
  std::string digits = std::to_string(value < 0 ? -static_cast<unsigned long long>(value)
                                                : static_cast<unsigned long long>(value));
  // m is a minimum digit count padded with zeros after the sign, e.g. value -5 with m = 2 gives
  // "-05".
  if (static_cast<int>(digits.size()) < m) {
    digits.insert(0, static_cast<std::size_t>(m) - digits.size(), '0');
  }
  return RightJustify((value < 0 ? "-" : "") + digits, w);
}

std::string FormatI0(long long value) { return std::to_string(value); }

// ---- Line ------------------------------------------------------------------------------------

void Line::Put(std::string_view text) {
  // A cursor moved past the end by X or T first pads with blanks. The text then overwrites
  // existing characters from the cursor and appends the rest, e.g. "abcdef" with the cursor at 2
  // and "XY" gives "abXYef".
  if (pos_ > text_.size()) text_.append(pos_ - text_.size(), ' ');
  const std::size_t overlap = std::min(text.size(), text_.size() - pos_);
  text_.replace(pos_, overlap, text);
  pos_ += text.size();
}

Line& Line::A(std::string_view text) {
  Put(text);
  return *this;
}

Line& Line::A(std::string_view text, int w) {
  // Fortran Aw on output: a longer text keeps its first w characters; a shorter one is
  // right-justified.
  const std::size_t width = static_cast<std::size_t>(w > 0 ? w : 0);
  if (text.size() >= width) {
    Put(text.substr(0, width));
  } else {
    Put(std::string(width - text.size(), ' ') + std::string(text));
  }
  return *this;
}

Line& Line::X(int n) {
  // Padding here means a trailing X still adds blanks to the line, rather than only moving a
  // cursor that no later Put uses.
  pos_ += static_cast<std::size_t>(n > 0 ? n : 0);
  if (pos_ > text_.size()) text_.append(pos_ - text_.size(), ' ');
  return *this;
}

Line& Line::T(int column) {
  // Columns count from 1, so a column of 1 or less moves to the start. Moving left lets the next
  // field overwrite text already placed.
  pos_ = static_cast<std::size_t>(column > 1 ? column - 1 : 0);
  if (pos_ > text_.size()) text_.append(pos_ - text_.size(), ' ');
  return *this;
}

Line& Line::I(int w, long long value) { return Raw(FormatI(value, w)); }
Line& Line::I(int w, int m, long long value) { return Raw(FormatI(value, w, m)); }
Line& Line::I0(long long value) { return Raw(FormatI0(value)); }
// Numbers are built with kDecimalMark; OutputChannel::Translate maps it to the channel's separator
// when the line is appended.
Line& Line::F(int w, int d, double value) { return Raw(FormatF(value, w, d, kDecimalMark)); }
Line& Line::F0(int d, double value) { return Raw(FormatF0(value, d, kDecimalMark)); }
Line& Line::E(int w, int d, double value) { return Raw(FormatE(value, w, d, kDecimalMark)); }

Line& Line::Raw(std::string_view text) {
  Put(text);
  return *this;
}

// ---- OutputChannel ---------------------------------------------------------------------------

void OutputChannel::Open(std::unique_ptr<TextSink> sink, char decimalSeparator) {
  sink_ = std::move(sink);
  separator_ = decimalSeparator;
  pending_.clear();
}

// A partly built line is ended first, so appended fields are not lost. The result is the sink's
// Close result, or true when no sink was open.
bool OutputChannel::Close() {
  bool written = true;
  if (sink_) {
    if (!pending_.empty()) EndLine();
    written = sink_->Close();
  }
  sink_.reset();
  pending_.clear();
  return written;
}

void OutputChannel::Flush() {
  if (sink_) sink_->Flush();
}

// Every kDecimalMark character is replaced, in captions as well as in numbers.
std::string OutputChannel::Translate(std::string_view text) const {
  std::string out(text);
  for (char& c : out) {
    if (c == kDecimalMark) c = separator_;
  }
  return out;
}

// Append adds to the pending line without ending it; Put and EndLine send it to the sink.
void OutputChannel::Append(std::string_view text) { pending_ += Translate(text); }

void OutputChannel::Put(std::string_view text) {
  Append(text);
  EndLine();
}

void OutputChannel::EndLine() {
  pending_.push_back('\n');
  // Without a sink the line is still built and cleared, so output to an unopened channel is
  // discarded.
  if (sink_) sink_->Write(pending_);
  pending_.clear();
}

void OutputChannel::Rewind() {
  pending_.clear();
  if (sink_) sink_->Rewind();
}

std::string TrimRight(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
  return std::string(text.substr(0, end));
}

// ---- Shared report writers -------------------------------------------------------------------

void WriteSectionBanner(OutputChannel& out, std::string_view title, int length) {
  const std::string rule(80, '-');
  out.Blank();
  out.Put(rule);
  // The title's centre falls near column 41, e.g. a length of 24 starts it at column 29.
  out.Put(Line().T(41 - length / 2).A(title));
  out.Put(rule);
  out.Blank();
}

void WriteBlankLine(OutputChannel& out) { out.Blank(); }

// The label is cut or blank-padded to 10 columns. Widths 11 to 20 add blanks on both sides, with
// the odd one before, e.g. width 13 gives 2 before and 1 after; any other width gives an empty
// string.
std::string CentredLabel(std::string_view label, int width) {
  std::string ten = Line().A(label.substr(0, std::min<std::size_t>(label.size(), 10))).text();
  ten.resize(10, ' ');
  if (width == 10) return ten;
  if (width < 11 || width > 20) return std::string();
  const int before = (width - 10 + 1) / 2;
  const int after = (width - 10) / 2;
  return std::string(static_cast<std::size_t>(before), ' ') + ten +
         std::string(static_cast<std::size_t>(after), ' ');
}

void WriteCentredLabel(OutputChannel& out, std::string_view label, int width) {
  out.Append(CentredLabel(label, width));
}

// The result is always a blank followed by a field of width w - 1. For w = 12 the branches give
// F11.4 for zero, E11.4 above 999999999, F11.0 above 1000, F11.6 above 0.001, F11.7 from 0.00001,
// and E11.4 below that.
std::string RealField(double value, int width) {
  const int w = width;
  const double a = std::fabs(value);
  std::string number;
  if (std::isnan(value)) {
    // The full text needs 14 columns; narrower fields keep their width so columns stay aligned.
    return w >= 14 ? Line().A("  Not-a-Number", w).text() : Line().A("Not-a-Number", w).text();
  } else if (a < 1.0e-12) {
    number = FormatF(0.0, w - 1, w - 8, kDecimalMark);
  } else if (a > std::pow(10.0, w - 3) - 1.0) {
    number = FormatE(value, w - 1, w - 8, kDecimalMark);
  } else if (a > 1000.0) {
    number = FormatF(value, w - 1, 0, kDecimalMark);
  } else if (a > std::pow(10.0, 9 - w)) {
    number = FormatF(value, w - 1, w - 6, kDecimalMark);
  } else if (a >= std::pow(10.0, 7 - w)) {
    number = FormatF(value, w - 1, w - 5, kDecimalMark);
  } else {
    number = FormatE(value, w - 1, w - 8, kDecimalMark);
  }
  return " " + number;
}

void WriteRealField(OutputChannel& out, double value, int width) {
  out.Append(RealField(value, width));
}

// Each branch yields 12 columns, e.g. 123.456 gives " " + "  123.45600". Magnitudes below 1e-12
// print as zero.
std::string NumberField(double value) {
  if (std::isnan(value)) return "Not-a-Number";
  double v = value;
  if (std::fabs(v) < 1.0e-12) v = 0.0;
  const double a = std::fabs(v);
  if (v == 0.0 || a < 1.0e-25) return " " + FormatF(0.0, 11, 5, kDecimalMark);
  // Above 99999999.99 the value would round to ten or more digits, so the exponent form is used.
  if (a > 99999999.99) return FormatE(v, 12, 5, kDecimalMark);
  if (a > 99999.99999) return " " + FormatF(v, 11, 0, kDecimalMark);
  if (a > 0.001) return " " + FormatF(v, 11, 5, kDecimalMark);
  if (a >= 1.0e-5) return " " + FormatF(v, 11, 8, kDecimalMark);
  return FormatE(v, 12, 5, kDecimalMark);
}

void WriteNumber(OutputChannel& out, double value) { out.Append(NumberField(value)); }

void WriteNumberPair(OutputChannel& out, double first, double second) {
  out.Put("  " + NumberField(first) + "      " + NumberField(second));
}

void WriteIntegerField(OutputChannel& out, long long value, int width) {
  // A width outside 1 to 16 falls back to 10.
  out.Append(FormatI(value, (width < 1 || width > 16) ? 10 : width));
}

void WriteSpaces(OutputChannel& out, int n) {
  out.Append(std::string(static_cast<std::size_t>(n > 0 ? n : 0), ' '));
}

void WriteRule(OutputChannel& out, int nDashes, int nSpaces) {
  out.Append(std::string(static_cast<std::size_t>(nDashes > 0 ? nDashes : 0), '-') +
             std::string(static_cast<std::size_t>(nSpaces > 0 ? nSpaces : 0), ' '));
}

void WriteWrappedText(OutputChannel& out, std::string_view text) {
  // At most 256 characters are kept and padded to four 80-column pieces. Only pieces up to the
  // last one holding text are written, blank pieces before it are skipped, and only that last
  // piece loses its trailing blanks. Empty text writes nothing, and 100 characters give one
  // 80-column line and one 20-column line.
  std::string padded(text.substr(0, std::min<std::size_t>(text.size(), 256)));
  padded.resize(320, ' ');
  int last = -1;
  for (int k = 0; k < 4; ++k) {
    if (padded.find_first_not_of(' ', static_cast<std::size_t>(k) * 80) <
        static_cast<std::size_t>(k + 1) * 80) {
      last = k;
    }
  }
  for (int k = 0; k <= last; ++k) {
    std::string piece = padded.substr(static_cast<std::size_t>(k) * 80, 80);
    if (piece.find_first_not_of(' ') == std::string::npos) continue;
    if (k == last) piece.erase(piece.find_last_not_of(' ') + 1);
    out.Put(piece);
  }
}

}  // namespace quorv
