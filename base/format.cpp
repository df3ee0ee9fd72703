// Fixed-format field formatting in the Fortran manner (0.1234E+01, optional leading zero,
// asterisks for a field too narrow) and the output channels of a run.
#include "base/format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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

// ---- The ordinary field, exactly and without a detour through text -------------------------
// A report number is almost always a double of moderate size printed with a few digits. Its
// field follows from one integer: x 10^r rounded half away from zero, which for x = m 2^e is a
// quotient of integers that fit in 128 bits whenever |r| <= 19. The remainder of that division
// decides the rounding exactly, ties included. Values outside that range take the path above.

// Targets without a 128-bit integer (32-bit ones) always take the path above: the same digits.
#if defined(__SIZEOF_INT128__) && !defined(QUORV_NO_INT128)
#define QUORV_FAST_ROUNDING 1
__extension__ typedef unsigned __int128 Unsigned128;
#endif

constexpr std::uint64_t kPow10[] = {1ULL,
                                    10ULL,
                                    100ULL,
                                    1000ULL,
                                    10000ULL,
                                    100000ULL,
                                    1000000ULL,
                                    10000000ULL,
                                    100000000ULL,
                                    1000000000ULL,
                                    10000000000ULL,
                                    100000000000ULL,
                                    1000000000000ULL,
                                    10000000000000ULL,
                                    100000000000000ULL,
                                    1000000000000000ULL,
                                    10000000000000000ULL,
                                    100000000000000000ULL,
                                    1000000000000000000ULL,
                                    10000000000000000000ULL};
constexpr int kMaxScale = 19;

// x 10^r rounded half away from zero (x >= 0 finite), into *q; false when |r| > 19 or the
// result needs more than 64 bits.
#if !defined(QUORV_FAST_ROUNDING)
bool RoundScaled(double, int, std::uint64_t*) { return false; }
#else
bool RoundScaled(double x, int r, std::uint64_t* q) {
  if (r > kMaxScale || r < -kMaxScale) return false;
  constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << 52;
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
  const int biased = static_cast<int>((bits >> 52) & 0x7ff);
  std::uint64_t m = bits & (kHiddenBit - 1);
  int e = -1074;
  if (biased != 0) {
    m |= kHiddenBit;
    e = biased - 1075;
  }
  if (r >= 0) {
    const Unsigned128 n = static_cast<Unsigned128>(m) * kPow10[r];  // below 2^117
    if (e >= 0) {
      if (e >= 64 || (n >> (64 - e)) != 0) return false;
      *q = static_cast<std::uint64_t>(n << e);
      return true;
    }
    const int s = -e;
    if (s >= 118) {  // n / 2^s is below one half
      *q = 0;
      return true;
    }
    const Unsigned128 whole = (n >> s) + ((n >> (s - 1)) & 1);  // the first dropped bit rounds
    if ((whole >> 64) != 0) return false;
    *q = static_cast<std::uint64_t>(whole);
    return true;
  }
  const std::uint64_t p = kPow10[-r];
  if (e >= 0 && e <= 10) {
    // m 2^e below 2^64: one 64-bit division.
    const std::uint64_t n = m << e;
    std::uint64_t whole = n / p;
    const std::uint64_t rest = n - whole * p;
    if (rest >= p - rest) ++whole;
    *q = whole;
    return true;
  }
  if (e >= 0) {
    if (e > 74) return false;
    const Unsigned128 n = static_cast<Unsigned128>(m) << e;
    Unsigned128 whole = n / p;
    const Unsigned128 rest = n - whole * p;
    if (rest >= p - rest) ++whole;
    if ((whole >> 64) != 0) return false;
    *q = static_cast<std::uint64_t>(whole);
    return true;
  }
  // m / (p 2^s), m below 2^53: a divisor of 2^64 or more leaves less than one half.
  const int s = -e;
  if (s >= 64 || (p >> (64 - s)) != 0) {
    *q = 0;
    return true;
  }
  const std::uint64_t divisor = p << s;
  std::uint64_t whole = m / divisor;
  const std::uint64_t rest = m - whole * divisor;
  if (rest >= divisor - rest) ++whole;
  *q = whole;
  return true;
}
#endif

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the n lowest decimal digits of v (leading zeros included) ending just before `end`.
void PutDigits(std::uint64_t v, int n, char* end) {
  while (n >= 2) {
    const std::size_t pair = static_cast<std::size_t>(v % 100) * 2;
    v /= 100;
    *--end = kDigitPairs[pair + 1];
    *--end = kDigitPairs[pair];
    n -= 2;
  }
  if (n == 1) *--end = static_cast<char>('0' + v % 10);
}

int DigitCount(std::uint64_t v) {
  // floor(log10) from the bit length (1233 / 4096 is log10 2 to four digits, never over), then
  // one up where v reaches the next power of ten.
  // Zero has one digit, as 1 to 9 have.
  const int estimate = (static_cast<int>(std::bit_width(v | 1)) * 1233) >> 12;
  return estimate + ((v | 1) >= kPow10[estimate] ? 1 : 0);
}

// The digits of |value| with d decimals and the separator sep, as FixedDigits writes them with a
// point, into out (room for 41 characters); its length, or 0 when the value is out of the exact
// integer range.
int FastFixedDigits(double magnitude, int d, char sep, char* out) {
  std::uint64_t q = 0;
  if (d > kMaxScale || !RoundScaled(magnitude, d, &q)) return 0;
  const std::uint64_t whole = q / kPow10[d];
  const int n = DigitCount(whole);
  PutDigits(whole, n, out + n);
  out[n] = sep;
  PutDigits(q - whole * kPow10[d], d, out + n + 1 + d);
  return n + 1 + d;
}

// The d significant digits and the exponent of the form 0.ddddE+ee, as ScientificDigits finds
// them; false when the value is out of the exact integer range. The decimal exponent is first
// estimated from the binary one (at most one off), then corrected by what the rounding shows:
// d + 1 digits mean the estimate was low or the rounding carried into a new leading digit
// (99.996 to 0.1000E+03), and both are settled by rounding again one place further left.
bool FastScientificDigits(double magnitude, int d, std::uint64_t* digits, int* exponent) {
  const int biased = static_cast<int>((std::bit_cast<std::uint64_t>(magnitude) >> 52) & 0x7ff);
  if (d > kMaxScale || biased == 0) return false;
  // floor(b log10 2) + 1 for the binary exponent b (78913 / 2^18 is log10 2 to 7 digits), one
  // up when the value reaches the next power of ten as a double (which may be off by one very
  // near it, where the loop below corrects it).
  int power = (((biased - 1023) * 78913) >> 18) + 1;
  if (power >= -21 && power <= 22 && magnitude >= PowerOfTen(power)) ++power;
  for (int attempt = 0; attempt < 3; ++attempt) {
    std::uint64_t q = 0;
    if (!RoundScaled(magnitude, d - power, &q)) return false;
    if (q >= kPow10[d]) {
      ++power;
    } else if (q < kPow10[d - 1]) {
      --power;
    } else {
      *digits = q;
      *exponent = power;
      return true;
    }
  }
  return false;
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

namespace {

// A field's text: on the stack for the ordinary field, in a string for the rare long one.
class FieldText {
 public:
  static constexpr int kCapacity = 128;
  char* buffer() { return small_; }
  void SetSize(int n) { size_ = static_cast<std::size_t>(n); }
  void Assign(std::string text) {
    big_ = std::move(text);
    inBig_ = true;
  }
  std::string_view view() const {
    return inBig_ ? std::string_view(big_) : std::string_view(small_, size_);
  }
  std::string str() const { return std::string(view()); }

 private:
  char small_[kCapacity];
  std::size_t size_ = 0;
  std::string big_;
  bool inBig_ = false;
};

// The sign and the n characters of `text` (its separator sep) right-justified in w <= kCapacity
// columns; the optional leading zero goes when the field is too narrow for it, and a field still
// too narrow is all asterisks (the rules of FitNumber and RightJustify).
void FitInto(bool negative, const char* text, int n, int w, char sep, FieldText* f) {
  const int sign = negative ? 1 : 0;
  if (n + sign > w && n > 1 && text[0] == '0' && text[1] == sep) {
    ++text;
    --n;
  }
  char* out = f->buffer();
  if (n + sign > w) {
    const int stars = w > 0 ? w : 0;
    std::fill_n(out, stars, '*');
    f->SetSize(stars);
    return;
  }
  const int blanks = w - n - sign;
  // Ordinary fields are filled with one fixed-size store of blanks and their digits placed
  // over it; fixed sizes let the compiler store in registers instead of calling memset.
  constexpr int kQuick = 32;
  if (w <= kQuick) {
    std::memset(out, ' ', kQuick);
  } else {
    std::fill_n(out, blanks, ' ');
  }
  out += blanks;
  if (negative) *out++ = '-';
  std::copy_n(text, n, out);
  f->SetSize(w);
}

void FixedField(double value, int w, int d, char sep, FieldText* f) {
  if (!std::isfinite(value)) return f->Assign(NonFinite(value, w));
  if (d < 0) d = 0;
  const double magnitude = std::fabs(value);
  char digits[48];
  const int n = w <= FieldText::kCapacity ? FastFixedDigits(magnitude, d, sep, digits) : 0;
  if (n > 0) return FitInto(std::signbit(value), digits, n, w, sep, f);
  f->Assign(WithSeparator(FitNumber(std::signbit(value), FixedDigits(magnitude, d), w), sep));
}

void FixedFieldNoWidth(double value, int d, char sep, FieldText* f) {
  if (!std::isfinite(value)) return f->Assign(NonFinite(value, std::isnan(value) ? 3 : 9));
  if (d < 0) d = 0;
  const double magnitude = std::fabs(value);
  char digits[48];
  const int n = FastFixedDigits(magnitude, d, sep, digits);
  if (n > 0)
    return FitInto(std::signbit(value), digits, n, n + (std::signbit(value) ? 1 : 0), sep, f);
  std::string text = (std::signbit(value) ? "-" : "") + FixedDigits(magnitude, d);
  f->Assign(WithSeparator(text, sep));
}

// Exponent E+nn; from 100 on the E gives way to a third digit (+nnn), as in Fortran. Writes at
// most 4 characters at out and returns their count; -1 past 999.
int PutExponent(int exponent, char* out) {
  const int absExp = std::abs(exponent);
  if (absExp > 999) return -1;
  char* p = out;
  if (absExp <= 99) *p++ = 'E';
  *p++ = exponent < 0 ? '-' : '+';
  if (absExp > 99) *p++ = static_cast<char>('0' + absExp / 100);
  *p++ = static_cast<char>('0' + absExp / 10 % 10);
  *p++ = static_cast<char>('0' + absExp % 10);
  return static_cast<int>(p - out);
}

void ScientificField(double value, int w, int d, char sep, FieldText* f) {
  if (!std::isfinite(value)) return f->Assign(NonFinite(value, w));
  if (d < 1) d = 1;
  const double magnitude = std::fabs(value);
  std::uint64_t q = 0;
  int exponent = 0;
  if (d <= kMaxScale && w <= FieldText::kCapacity &&
      (magnitude == 0.0 || FastScientificDigits(magnitude, d, &q, &exponent))) {
    char text[32] = {'0', sep};
    PutDigits(q, d, text + 2 + d);
    const int e = PutExponent(exponent, text + 2 + d);
    if (e < 0) return f->Assign(Stars(w));
    return FitInto(std::signbit(value), text, 2 + d + e, w, sep, f);
  }
  std::string digits(static_cast<std::size_t>(d), '0');
  if (magnitude > 0.0) ScientificDigits(magnitude, d, &digits, &exponent);
  char expText[4];
  const int e = PutExponent(exponent, expText);
  if (e < 0) return f->Assign(Stars(w));
  f->Assign(WithSeparator(
      FitNumber(std::signbit(value), "0." + digits + std::string(expText, expText + e), w), sep));
}

void IntegerField(long long value, int w, int m, FieldText* f) {
  const bool negative = value < 0;
  const std::uint64_t magnitude =
      negative ? -static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  const int n = std::max(DigitCount(magnitude), m);
  if (w > FieldText::kCapacity || n > FieldText::kCapacity) {
    std::string digits = std::to_string(magnitude);
    if (static_cast<int>(digits.size()) < m) {
      digits.insert(0, static_cast<std::size_t>(m) - digits.size(), '0');
    }
    return f->Assign(RightJustify((negative ? "-" : "") + digits, w));
  }
  char* out = f->buffer();
  const int len = n + (negative ? 1 : 0);
  if (len > w) {
    const int stars = w > 0 ? w : 0;
    std::fill_n(out, stars, '*');
    return f->SetSize(stars);
  }
  std::fill_n(out, w - len, ' ');
  if (negative) out[w - len] = '-';
  // Digits beyond the 20 of a 64-bit value are the leading zeros of a large minimum.
  const int significant = std::min(n, 20);
  std::fill_n(out + w - n, n - significant, '0');
  PutDigits(magnitude, significant, out + w);
  f->SetSize(w);
}

}  // namespace

std::string FormatF(double value, int w, int d, char sep) {
  FieldText f;
  FixedField(value, w, d, sep, &f);
  return f.str();
}

std::string FormatF0(double value, int d, char sep) {
  FieldText f;
  FixedFieldNoWidth(value, d, sep, &f);
  return f.str();
}

std::string FormatE(double value, int w, int d, char sep) {
  FieldText f;
  ScientificField(value, w, d, sep, &f);
  return f.str();
}

std::string FormatI(long long value, int w, int m) {
  FieldText f;
  IntegerField(value, w, m, &f);
  return f.str();
}

std::string FormatI0(long long value) { return std::to_string(value); }

void AppendF(std::string& out, double value, int w, int d, char sep) {
  FieldText f;
  FixedField(value, w, d, sep, &f);
  out.append(f.view());
}

void AppendE(std::string& out, double value, int w, int d, char sep) {
  FieldText f;
  ScientificField(value, w, d, sep, &f);
  out.append(f.view());
}

// ---- Line ------------------------------------------------------------------------------------

void Line::Put(std::string_view text) {
  // A report line is built left to right: make room for a whole line once.
  constexpr std::size_t kLineRoom = 160;
  if (text_.capacity() < kLineRoom && pos_ + text.size() > text_.capacity()) {
    text_.reserve(kLineRoom);
  }
  if (pos_ == text_.size()) {
    text_.append(text);
    pos_ += text.size();
    return;
  }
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

Line& Line::I(int w, long long value) { return I(w, 0, value); }
Line& Line::I(int w, int m, long long value) {
  FieldText f;
  IntegerField(value, w, m, &f);
  return Raw(f.view());
}
Line& Line::I0(long long value) {
  char text[24];
  const std::to_chars_result r = std::to_chars(text, text + sizeof text, value);
  return Raw(std::string_view(text, static_cast<std::size_t>(r.ptr - text)));
}
Line& Line::F(int w, int d, double value) {
  FieldText f;
  FixedField(value, w, d, kDecimalMark, &f);
  return Raw(f.view());
}
Line& Line::F0(int d, double value) {
  FieldText f;
  FixedFieldNoWidth(value, d, kDecimalMark, &f);
  return Raw(f.view());
}
Line& Line::E(int w, int d, double value) {
  FieldText f;
  ScientificField(value, w, d, kDecimalMark, &f);
  return Raw(f.view());
}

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

void OutputChannel::Append(std::string_view text) {
  // The pending line keeps its room from line to line: appending allocates only when a line is
  // longer than every one before it.
  const std::size_t start = pending_.size();
  pending_.append(text);
  for (std::size_t i = start; i < pending_.size(); ++i) {
    if (pending_[i] == kDecimalMark) pending_[i] = separator_;
  }
}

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
