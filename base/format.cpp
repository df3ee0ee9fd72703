// Fixed-format field formatting in the Fortran manner (0.1234E+01, optional leading zero,
// asterisks for a field too narrow) and the output channels of a run.
#include "base/format.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>

namespace quorv {
namespace {

std::string Stars(int w) { return std::string(static_cast<std::size_t>(w > 0 ? w : 0), '*'); }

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
    text = (w >= 8 + (negative ? 1 : 0)) ? "Infinity" : "Inf";
    if (negative) text = "-" + text;
  }
  return RightJustify(text, w);
}

// Adds one unit in the last place of a string of decimal digits (and points); returns true when
// the carry runs out of the front ("99" becomes "00").
bool IncrementDigits(std::string* digits) {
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

// Rounding rule of the writer: half away from zero on the exact binary value, as Fortran
// run-time libraries round (1000.5 in F6.0 is "1001.", 0.125 in F5.2 is " 0.13", while 2.675,
// held as 2.67499999999999982..., is "2.67" in F4.2). std::to_chars rounds the exact binary
// value correctly, so the two rules differ only on an exact tie, where to_chars may round to
// even. Ties are rare and cheap to recognise from the binary form of the value (below); only
// they take the slower path of printing one more, exact, digit and rounding it by hand.

// A finite x > 0 as m 2^e2 with m odd.
struct OddBinary {
  std::uint64_t m;
  int e2;
};

OddBinary OddBinaryOf(double x) {
  constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << 52;
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
  const int biased = static_cast<int>((bits >> 52) & 0x7ff);
  const std::uint64_t fraction = bits & (kHiddenBit - 1);
  OddBinary b =
      biased == 0 ? OddBinary{fraction, -1074} : OddBinary{fraction | kHiddenBit, biased - 1075};
  const int zeros = std::countr_zero(b.m);
  b.m >>= zeros;
  b.e2 += zeros;
  return b;
}

// True when x 10^r (x > 0 finite, r any sign) lies exactly halfway between two integers, i.e.
// when rounding x to r decimals (r < 0: to a multiple of 10^-r) is a tie. With x = m 2^e2 and
// m odd: for r >= 0, x 10^r = m 5^r 2^(e2 + r) has the fraction 1/2 exactly when e2 + r = -1
// (m 5^r is odd). For r < 0, with n = -r, x 10^r = m 2^(e2 - n) / 5^n, which is an odd number
// over 2 exactly when e2 = n - 1 and 5^n divides m (never for n > 22: 5^23 exceeds any m).
bool IsHalfway(double x, int r) {
  const OddBinary b = OddBinaryOf(x);
  if (b.e2 != -(r + 1)) return false;
  if (r >= 0) return true;
  std::uint64_t fivePowerN = 1;
  for (int k = 0; k < -r; ++k) {
    if (fivePowerN > b.m / 5) return false;
    fivePowerN *= 5;
  }
  return b.m % fivePowerN == 0;
}

// std::to_chars into a stack buffer, or a heap one for the rare very long text (a fixed form of
// a huge value with many decimals).
std::string ToChars(double value, std::chars_format format, int precision) {
  char buffer[400];
  const std::to_chars_result r =
      std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
  if (r.ec == std::errc()) return std::string(buffer, r.ptr);
  std::string text(static_cast<std::size_t>(precision) + 400, '\0');
  const std::to_chars_result big =
      std::to_chars(text.data(), text.data() + text.size(), value, format, precision);
  text.resize(static_cast<std::size_t>(big.ptr - text.data()));
  return text;
}

// The digits of |value| with d decimals and a point, e.g. "523.250", "0.500", "12346." (d = 0),
// rounded half away from zero.
std::string FixedDigits(double magnitude, int d) {
  if (d < 0) d = 0;
  if (magnitude > 0.0 && IsHalfway(magnitude, d)) {
    // Exactly d + 1 decimals, the last a 5: drop it and round up.
    std::string text = ToChars(magnitude, std::chars_format::fixed, d + 1);
    text.pop_back();
    if (IncrementDigits(&text)) text.insert(0, "1");
    return text;
  }
  std::string text = ToChars(magnitude, std::chars_format::fixed, d);
  if (d == 0) text.push_back('.');
  return text;
}

// The first d significant digits of |value| > 0 and its exponent for the form 0.ddddE+ee,
// rounded half away from zero.
void ScientificDigits(double magnitude, int d, std::string* digits, int* exponent) {
  // to_chars writes d.ddde+XX (no point when d = 1); XX is the exponent of the rounded value.
  const auto split = [](const std::string& text, std::string* mantissa, int* power) {
    const std::size_t e = text.find('e');
    mantissa->clear();
    for (std::size_t i = 0; i < e; ++i) {
      if (text[i] != '.') mantissa->push_back(text[i]);
    }
    const char* begin = text.data() + e + 1;
    if (*begin == '+') ++begin;
    std::from_chars(begin, text.data() + text.size(), *power);
  };
  int power = 0;
  split(ToChars(magnitude, std::chars_format::scientific, d - 1), digits, &power);
  // A tie at d significant digits keeps d - 1 - power decimals. When rounding carried into a
  // new leading digit (9.96 to 10.0) power is one too large, but then the value was already
  // rounded up, which a tie wants as well, and the test below cannot hold for it.
  if (IsHalfway(magnitude, d - 1 - power)) {
    split(ToChars(magnitude, std::chars_format::scientific, d), digits, &power);
    digits->pop_back();
    if (IncrementDigits(digits)) {
      digits->insert(0, "1");
      digits->pop_back();
      power += 1;
    }
  }
  *exponent = power + 1;
}

// Places the sign and drops the optional leading zero when the field is too narrow for it.
std::string FitNumber(bool negative, std::string digits, int w) {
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

// 10^n for the cut-offs of the real fields: a table over the range where the nearest double of
// 10^n is what std::pow gives (|n| <= 22), std::pow beyond.
namespace {
constexpr int kLowestPowerOfTen = -22;
constexpr double kPowersOfTen[] = {1e-22, 1e-21, 1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14,
                                   1e-13, 1e-12, 1e-11, 1e-10, 1e-9,  1e-8,  1e-7,  1e-6,  1e-5,
                                   1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,   1e2,   1e3,   1e4,
                                   1e5,   1e6,   1e7,   1e8,   1e9,   1e10,  1e11,  1e12,  1e13,
                                   1e14,  1e15,  1e16,  1e17,  1e18,  1e19,  1e20,  1e21,  1e22};
}  // namespace

double PowerOfTen(int n) {
  const int k = n - kLowestPowerOfTen;
  if (k < 0 || k >= static_cast<int>(std::size(kPowersOfTen))) return std::pow(10.0, n);
  return kPowersOfTen[k];
}


std::string FormatF(double value, int w, int d, char sep) {
  if (!std::isfinite(value)) return NonFinite(value, w);
  return WithSeparator(FitNumber(std::signbit(value), FixedDigits(std::fabs(value), d), w), sep);
}

std::string FormatF0(double value, int d, char sep) {
  if (!std::isfinite(value)) return NonFinite(value, std::isnan(value) ? 3 : 9);
  std::string text = (std::signbit(value) ? "-" : "") + FixedDigits(std::fabs(value), d);
  return WithSeparator(text, sep);
}

std::string FormatE(double value, int w, int d, char sep) {
  if (!std::isfinite(value)) return NonFinite(value, w);
  if (d < 1) d = 1;
  const double magnitude = std::fabs(value);
  std::string digits(static_cast<std::size_t>(d), '0');
  int exponent = 0;
  if (magnitude > 0.0) ScientificDigits(magnitude, d, &digits, &exponent);
  // Exponent E+nn; from 100 on the E gives way to a third digit (+nnn), as in Fortran.
  const int absExp = std::abs(exponent);
  if (absExp > 999) return Stars(w);
  char expText[5];
  char* out = expText;
  if (absExp <= 99) *out++ = 'E';
  *out++ = exponent < 0 ? '-' : '+';
  if (absExp > 99) *out++ = static_cast<char>('0' + absExp / 100);
  *out++ = static_cast<char>('0' + absExp / 10 % 10);
  *out++ = static_cast<char>('0' + absExp % 10);
  return WithSeparator(FitNumber(std::signbit(value), "0." + digits + std::string(expText, out), w),
                       sep);
}

std::string FormatI(long long value, int w, int m) {
  std::string digits = std::to_string(value < 0 ? -static_cast<unsigned long long>(value)
                                                : static_cast<unsigned long long>(value));
  if (static_cast<int>(digits.size()) < m) {
    digits.insert(0, static_cast<std::size_t>(m) - digits.size(), '0');
  }
  return RightJustify((value < 0 ? "-" : "") + digits, w);
}

std::string FormatI0(long long value) { return std::to_string(value); }

// ---- Line ------------------------------------------------------------------------------------

void Line::Put(std::string_view text) {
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
  pos_ += static_cast<std::size_t>(n > 0 ? n : 0);
  if (pos_ > text_.size()) text_.append(pos_ - text_.size(), ' ');
  return *this;
}

Line& Line::T(int column) {
  pos_ = static_cast<std::size_t>(column > 1 ? column - 1 : 0);
  if (pos_ > text_.size()) text_.append(pos_ - text_.size(), ' ');
  return *this;
}

Line& Line::I(int w, long long value) { return Raw(FormatI(value, w)); }
Line& Line::I(int w, int m, long long value) { return Raw(FormatI(value, w, m)); }
Line& Line::I0(long long value) { return Raw(FormatI0(value)); }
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

std::string OutputChannel::Translate(std::string_view text) const {
  std::string out(text);
  for (char& c : out) {
    if (c == kDecimalMark) c = separator_;
  }
  return out;
}

void OutputChannel::Append(std::string_view text) { pending_ += Translate(text); }

void OutputChannel::Put(std::string_view text) {
  Append(text);
  EndLine();
}

void OutputChannel::EndLine() {
  pending_.push_back('\n');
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

}  // namespace quorv
