// Fixed-format field formatting in the Fortran manner (0.1234E+01, optional leading zero,
// asterisks for a field too narrow) and the output channels of a run.
#include "base/format.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>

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

// ---- Powers of ten ---------------------------------------------------------------------------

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

// 10^n for |n| <= 22 is exact in a double (5^22 < 2^53).
constexpr int kLowestPowerOfTen = -22;
constexpr double kPowersOfTen[] = {1e-22, 1e-21, 1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14,
                                   1e-13, 1e-12, 1e-11, 1e-10, 1e-9,  1e-8,  1e-7,  1e-6,  1e-5,
                                   1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,   1e2,   1e3,   1e4,
                                   1e5,   1e6,   1e7,   1e8,   1e9,   1e10,  1e11,  1e12,  1e13,
                                   1e14,  1e15,  1e16,  1e17,  1e18,  1e19,  1e20,  1e21,  1e22};
constexpr int kHighestExactPower = 22;

// 10^n outside the table, as the nearest double: read back from its decimal text, which
// std::from_chars rounds correctly on every platform (std::pow is left to each platform's
// mathematics library, whose last bit differs between them for some n).
double ParsedPowerOfTen(int n) {
  char text[16] = {'1', 'e'};
  const std::to_chars_result end = std::to_chars(text + 2, text + sizeof text, n);
  double value = 0.0;
  const std::from_chars_result r = std::from_chars(text, end.ptr, value);
  if (r.ec == std::errc::result_out_of_range) {
    return n > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return value;
}

}  // namespace

double PowerOfTen(int n) {
  const int k = n - kLowestPowerOfTen;
  if (k < 0 || k >= static_cast<int>(std::size(kPowersOfTen))) return ParsedPowerOfTen(n);
  return kPowersOfTen[k];
}

namespace {

// ---- The ordinary field, exactly and without a detour through text -------------------------
// A report number is almost always a double of moderate size printed with a few digits. Its
// field follows from one integer, q = x 10^r rounded half away from zero: the digits of F(w, d)
// for r = d, the d significant digits of E(w, d) for r = d - (decimal exponent). The paths
// below find q exactly with one multiplication or one integer division and write its digits
// two at a time; values they cannot settle take the general path above, which gives the same
// text.

// x 10^r rounded half away from zero (x >= 0 finite) into *q; false when r or x 10^r is out of
// the range handled here, or when x 10^r lies too near a half-integer to tell its side from the
// rounded product (the caller then takes the general path).
inline bool ScaleAndRound(double x, int r, std::uint64_t* q) {
  if (r > 0) {
    if (r > kHighestExactPower) return false;
    // y is x 10^r correctly rounded (10^r is exact), so it is within y 2^-53 of the exact
    // product. With y < 2^52 the fraction f = y - trunc(y) and f - 1/2 are exact; when
    // |f - 1/2| exceeds y 2^-52 the exact product lies on the same side of the half-integer
    // as y, and rounding y rounds the exact value. Nearer than that (exact ties among them:
    // 0.125 to two decimals) the general path decides.
    const double y = x * kPowersOfTen[r - kLowestPowerOfTen];
    if (!(y < 0x1p52)) return false;
    const auto whole = static_cast<std::uint64_t>(static_cast<std::int64_t>(y));
    const double aboveHalf = (y - static_cast<double>(whole)) - 0.5;
    if (std::fabs(aboveHalf) <= y * 0x1p-52) return false;
    *q = whole + (aboveHalf > 0.0 ? 1 : 0);
    return true;
  }
  // x / 10^k, k = -r >= 0, for x < 2^63: only the integer part I of x matters for k >= 1. The
  // remainder of I / 10^k is an integer and 10^k / 2 is one, so the fraction of x (below one)
  // cannot carry the remainder across the half; at the half exactly (fraction zero) it rounds
  // away from zero, as it should. For k = 0 the fraction of x itself decides, exactly.
  if (r < -19 || !(x < 0x1p63)) return false;
  const auto whole = static_cast<std::uint64_t>(static_cast<std::int64_t>(x));
  if (r == 0) {
    *q = whole + (x - static_cast<double>(whole) >= 0.5 ? 1 : 0);
    return true;
  }
  const std::uint64_t p = kPow10[-r];
  const std::uint64_t quotient = whole / p;
  *q = quotient + (whole - quotient * p >= p / 2 ? 1 : 0);
  return true;
}

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

void PutPair(std::uint64_t pair, char* out) { std::memcpy(out, &kDigitPairs[2 * pair], 2); }

// The eight decimal digits of v < 10^8, leading zeros included, at out[0, 8). v / 10^6 is held
// as a fixed-point number with 57 fraction bits, rounded up; each digit pair is the integer part
// as the fraction is multiplied by 100 (J. Anhalt's method). The rounding up, below
// 10^8 / 2^57 < 7E-10, grows to less than 7E-4 of a unit after the three multiplications, so
// every pair is exact; v 2^57 / 10^6 and 100 times a fraction both stay below 2^64.
void PutEightDigits(std::uint64_t v, char* out) {
  constexpr int kFractionBits = 57;
  constexpr std::uint64_t kFraction = (std::uint64_t{1} << kFractionBits) - 1;
  constexpr std::uint64_t kScale = (std::uint64_t{1} << kFractionBits) / 1000000 + 1;
  std::uint64_t t = v * kScale;
  PutPair(t >> kFractionBits, out);
  t = (t & kFraction) * 100;
  PutPair(t >> kFractionBits, out + 2);
  t = (t & kFraction) * 100;
  PutPair(t >> kFractionBits, out + 4);
  t = (t & kFraction) * 100;
  PutPair(t >> kFractionBits, out + 6);
}

// The four decimal digits of v < 10^4 at out[0, 4), by the same method with v / 100 held with
// 32 fraction bits: the rounding up, below 10^4 / 2^32 < 3E-6, stays below 3E-4 of a unit after
// the one multiplication by 100.
void PutFourDigits(std::uint64_t v, char* out) {
  constexpr int kFractionBits = 32;
  constexpr std::uint64_t kFraction = (std::uint64_t{1} << kFractionBits) - 1;
  constexpr std::uint64_t kScale = (std::uint64_t{1} << kFractionBits) / 100 + 1;
  std::uint64_t t = v * kScale;
  PutPair(t >> kFractionBits, out);
  t = (t & kFraction) * 100;
  PutPair(t >> kFractionBits, out + 2);
}

// The n <= 16 lowest decimal digits of v < 10^n, leading zeros included, ending just before
// `end`. Up to seven more zeros may land to their left, over room the caller has and writes
// over afterwards.
inline void PutDigitsBefore(std::uint64_t v, int n, char* end) {
  constexpr std::uint64_t kEightDigits = 100000000;
  if (n <= 4) return PutFourDigits(v, end - 4);
  if (n <= 8) return PutEightDigits(v, end - 8);
  const std::uint64_t high = v / kEightDigits;
  PutEightDigits(v - high * kEightDigits, end - 8);
  PutEightDigits(high, end - 16);
}

int DigitCount(std::uint64_t v) {
  // floor(log10) from the bit length (1233 / 4096 is log10 2 to four digits, never over), then
  // one up where v reaches the next power of ten. Zero has one digit, as 1 to 9 have.
  const int estimate = (static_cast<int>(std::bit_width(v | 1)) * 1233) >> 12;
  return estimate + ((v | 1) >= kPow10[estimate] ? 1 : 0);
}

// Most digits the paths below write: two runs of eight.
constexpr int kMaxFastDigits = 16;

// A field is built right to left in a scratch buffer: its text ends at the end of the buffer,
// and to its left there is room for the zeros the digit writer may add, the sign and a run of
// leading blanks stored at once.
constexpr int kBlankRun = 32;
constexpr int kScratchSize = 2 * kMaxFastDigits + 8 + kBlankRun + 16;
struct Scratch {
  char bytes[kScratchSize];
  char* end() { return bytes + kScratchSize; }
};

// Copies n bytes, size <= n <= 2 size, as two moves of `size` bytes that overlap.
template <std::size_t size>
void CopyOverlapping(char* out, const char* from, std::size_t n) {
  char head[size];
  char tail[size];
  std::memcpy(head, from, size);
  std::memcpy(tail, from + n - size, size);
  std::memcpy(out, head, size);
  std::memcpy(out + n - size, tail, size);
}

// Copies a short field with moves of fixed size, which stay in registers: a copy of variable
// size is a library call that costs about as much as writing the digits.
void CopyShort(char* out, const char* from, std::size_t n) {
  if (n > 64) return static_cast<void>(std::memcpy(out, from, n));
  if (n >= 32) return CopyOverlapping<32>(out, from, n);
  if (n >= 16) return CopyOverlapping<16>(out, from, n);
  if (n >= 8) return CopyOverlapping<8>(out, from, n);
  if (n >= 4) return CopyOverlapping<4>(out, from, n);
  std::copy_n(from, n, out);
}

// The text [begin, end) of a magnitude in scratch, its sign still to come, as the w columns of
// a field at out: the optional leading zero of "0.5" goes when the field is too narrow for it,
// a field still too narrow is all asterisks, and blanks fill the left.
inline void PlaceField(char* begin, char* end, bool negative, bool optionalZero, int w, char* out) {
  const int sign = negative ? 1 : 0;
  if (optionalZero && (end - begin) + sign > w) ++begin;
  if (negative) *--begin = '-';
  const int n = static_cast<int>(end - begin);
  if (n > w) {
    std::fill_n(out, std::max(w, 0), '*');
    return;
  }
  if (w - n <= kBlankRun) {
    // One fixed-size store of blanks (a few register stores, no call) over the digit writer's
    // spare zeros, then the field in one copy.
    std::memset(begin - kBlankRun, ' ', kBlankRun);
    CopyShort(out, end - w, static_cast<std::size_t>(w));
    return;
  }
  std::fill_n(out, w - n, ' ');
  std::memcpy(out + (w - n), begin, static_cast<std::size_t>(n));
}

// The digits of a magnitude with d decimals around sep ("523.250", "0.500", "12346." for d = 0)
// ending at s.end(); the start of the text, or nullptr to leave the value to the general path.
char* FixedText(double magnitude, int d, char sep, Scratch& s) {
  std::uint64_t q = 0;
  if (d > kMaxFastDigits || !ScaleAndRound(magnitude, d, &q) || q >= kPow10[kMaxFastDigits]) {
    return nullptr;
  }
  const std::uint64_t whole = q / kPow10[d];
  char* begin = s.end() - d;
  if (d > 0) PutDigitsBefore(q - whole * kPow10[d], d, s.end());
  *--begin = sep;
  const int n = DigitCount(whole);
  PutDigitsBefore(whole, n, begin);
  return begin - n;
}

// The d significant digits and the decimal exponent of the form 0.ddddE+ee; false to leave the
// value to the general path. The exponent is first estimated from the binary one (at most one
// off), then corrected by what the rounding shows: d + 1 digits mean the estimate was low or the
// rounding carried into a new leading digit (99.996 to 0.1000E+03), and both are settled by
// rounding again one place further left.
bool SignificantDigits(double magnitude, int d, std::uint64_t* digits, int* exponent) {
  const int biased = static_cast<int>((std::bit_cast<std::uint64_t>(magnitude) >> 52) & 0x7ff);
  if (biased == 0) return false;
  // floor(b log10 2) + 1 for the binary exponent b (78913 / 2^18 is log10 2 to 7 digits), one
  // up when the value reaches the next power of ten as a double (which may be off by one very
  // near it, where the loop below corrects it).
  int power = (((biased - 1023) * 78913) >> 18) + 1;
  if (power >= -kHighestExactPower + 1 && power <= kHighestExactPower &&
      magnitude >= PowerOfTen(power)) {
    ++power;
  }
  for (int attempt = 0; attempt < 3; ++attempt) {
    std::uint64_t q = 0;
    if (!ScaleAndRound(magnitude, d - power, &q)) return false;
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

// "0.dddd" and the exponent E+nn of a magnitude ending at s.end(); the start of the text, or
// nullptr to leave the value to the general path. The scaling handled here (10^22 down to
// 10^-19) keeps the exponent within two digits.
char* ScientificText(double magnitude, int d, char sep, Scratch& s) {
  if (d > kMaxFastDigits) return nullptr;
  std::uint64_t q = 0;
  int exponent = 0;
  if (magnitude != 0.0 && !SignificantDigits(magnitude, d, &q, &exponent)) return nullptr;
  assert(std::abs(exponent) <= 99 && "two exponent digits");
  char* end = s.end();
  end[-4] = 'E';
  end[-3] = exponent < 0 ? '-' : '+';
  PutPair(static_cast<std::uint64_t>(std::abs(exponent)), end - 2);
  char* begin = end - 4 - d;
  PutDigitsBefore(q, d, end - 4);
  *--begin = sep;
  *--begin = '0';
  return begin;
}

// A text of the general path, exactly the field's width w, at out.
void CopyField(const std::string& text, [[maybe_unused]] int w, char* out) {
  assert(static_cast<int>(text.size()) == std::max(w, 0) && "field width");
  std::memcpy(out, text.data(), text.size());
}

// Exponent E+nn of the general path; from 100 on the E gives way to a third digit (+nnn), as in
// Fortran. Empty past 999.
std::string ExponentText(int exponent) {
  const int absExp = std::abs(exponent);
  if (absExp > 999) return std::string();
  std::string text = absExp <= 99 ? "E" : "";
  text.push_back(exponent < 0 ? '-' : '+');
  if (absExp > 99) text.push_back(static_cast<char>('0' + absExp / 100));
  text.push_back(static_cast<char>('0' + absExp / 10 % 10));
  text.push_back(static_cast<char>('0' + absExp % 10));
  return text;
}

std::string GeneralFixedField(double value, int w, int d, char sep) {
  if (!std::isfinite(value)) return NonFinite(value, w);
  return WithSeparator(FitNumber(std::signbit(value), FixedDigits(std::fabs(value), d), w), sep);
}

std::string GeneralScientificField(double value, int w, int d, char sep) {
  if (!std::isfinite(value)) return NonFinite(value, w);
  const double magnitude = std::fabs(value);
  std::string digits(static_cast<std::size_t>(d), '0');
  int exponent = 0;
  if (magnitude > 0.0) ScientificDigits(magnitude, d, &digits, &exponent);
  const std::string exponentText = ExponentText(exponent);
  if (exponentText.empty()) return Stars(w);
  return WithSeparator(FitNumber(std::signbit(value), "0." + digits + exponentText, w), sep);
}

// F(w, d) over out[0, w).
void FixedField(double value, int w, int d, char sep, char* out) {
  if (d < 0) d = 0;
  Scratch s;
  char* begin = FixedText(std::fabs(value), d, sep, s);  // nullptr for NaN and infinities
  if (begin == nullptr) return CopyField(GeneralFixedField(value, w, d, sep), w, out);
  PlaceField(begin, s.end(), std::signbit(value), begin[0] == '0', w, out);
}

// E(w, d) over out[0, w).
void ScientificField(double value, int w, int d, char sep, char* out) {
  if (d < 1) d = 1;
  Scratch s;
  char* begin = std::isfinite(value) ? ScientificText(std::fabs(value), d, sep, s) : nullptr;
  if (begin == nullptr) return CopyField(GeneralScientificField(value, w, d, sep), w, out);
  PlaceField(begin, s.end(), std::signbit(value), true, w, out);
}

// I(w, m) over out[0, w): at least m digits, zeros in front.
void IntegerField(long long value, int w, int m, char* out) {
  const bool negative = value < 0;
  const std::uint64_t magnitude =
      negative ? -static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  const int n = std::max(DigitCount(magnitude), m);
  if (n <= kMaxFastDigits) {
    Scratch s;
    PutDigitsBefore(magnitude, n, s.end());
    return PlaceField(s.end() - n, s.end(), negative, false, w, out);
  }
  std::string digits = std::to_string(magnitude);
  if (static_cast<int>(digits.size()) < m) {
    digits.insert(0, static_cast<std::size_t>(m) - digits.size(), '0');
  }
  CopyField(RightJustify((negative ? "-" : "") + digits, w), w, out);
}

// A string of the field's width, written over by one of the field writers.
std::string FieldString(int w) {
  return std::string(static_cast<std::size_t>(std::max(w, 0)), ' ');
}

}  // namespace

std::string FormatF(double value, int w, int d, char sep) {
  std::string text = FieldString(w);
  FixedField(value, w, d, sep, text.data());
  return text;
}

std::string FormatF0(double value, int d, char sep) {
  if (d < 0) d = 0;
  if (!std::isfinite(value)) return NonFinite(value, std::isnan(value) ? 3 : 9);
  Scratch s;
  char* begin = FixedText(std::fabs(value), d, sep, s);
  if (begin == nullptr) {
    return WithSeparator((std::signbit(value) ? "-" : "") + FixedDigits(std::fabs(value), d), sep);
  }
  if (std::signbit(value)) *--begin = '-';
  return std::string(begin, s.end());
}

std::string FormatE(double value, int w, int d, char sep) {
  std::string text = FieldString(w);
  ScientificField(value, w, d, sep, text.data());
  return text;
}

std::string FormatI(long long value, int w, int m) {
  std::string text = FieldString(w);
  IntegerField(value, w, m, text.data());
  return text;
}

std::string FormatI0(long long value) { return std::to_string(value); }

void PutF(char* out, double value, int w, int d, char sep) { FixedField(value, w, d, sep, out); }

void PutE(char* out, double value, int w, int d, char sep) {
  ScientificField(value, w, d, sep, out);
}

// ---- Line ------------------------------------------------------------------------------------

Line::Line(const Line& other) : long_(other.long_), size_(other.size_), pos_(other.pos_) {
  if (long_.empty()) std::memcpy(short_, other.short_, size_);
}

Line& Line::operator=(const Line& other) {
  if (this == &other) return *this;
  long_ = other.long_;
  size_ = other.size_;
  pos_ = other.pos_;
  if (long_.empty()) std::memcpy(short_, other.short_, size_);
  return *this;
}

char* Line::Room(std::size_t n) {
  if (long_.empty()) {
    if (n <= kShortCapacity) return short_;
    long_.assign(short_, size_);
  }
  if (long_.size() < n) long_.resize(std::max(n, 2 * long_.size()));
  return long_.data();
}

char* Line::Field(std::size_t n) {
  char* field = Room(pos_ + n) + pos_;
  pos_ += n;
  size_ = std::max(size_, pos_);
  return field;
}

void Line::PadToPosition() {
  if (pos_ <= size_) return;
  std::memset(Room(pos_) + size_, ' ', pos_ - size_);
  size_ = pos_;
}

Line& Line::A(std::string_view text) { return Raw(text); }

Line& Line::A(std::string_view text, int w) {
  // Fortran Aw on output: a longer text keeps its first w characters; a shorter one is
  // right-justified.
  const std::size_t width = static_cast<std::size_t>(w > 0 ? w : 0);
  if (text.size() >= width) return Raw(text.substr(0, width));
  char* field = Field(width);
  std::memset(field, ' ', width - text.size());
  if (!text.empty()) std::memcpy(field + (width - text.size()), text.data(), text.size());
  return *this;
}

Line& Line::X(int n) {
  pos_ += static_cast<std::size_t>(n > 0 ? n : 0);
  PadToPosition();
  return *this;
}

Line& Line::T(int column) {
  pos_ = static_cast<std::size_t>(column > 1 ? column - 1 : 0);
  PadToPosition();
  return *this;
}

Line& Line::I(int w, long long value) { return I(w, 0, value); }
Line& Line::I(int w, int m, long long value) {
  IntegerField(value, w, m, Field(static_cast<std::size_t>(std::max(w, 0))));
  return *this;
}
Line& Line::I0(long long value) {
  char text[24];
  const std::to_chars_result r = std::to_chars(text, text + sizeof text, value);
  return Raw(std::string_view(text, static_cast<std::size_t>(r.ptr - text)));
}
Line& Line::F(int w, int d, double value) {
  FixedField(value, w, d, kDecimalMark, Field(static_cast<std::size_t>(std::max(w, 0))));
  return *this;
}
Line& Line::F0(int d, double value) { return Raw(FormatF0(value, d, kDecimalMark)); }
Line& Line::E(int w, int d, double value) {
  ScientificField(value, w, d, kDecimalMark, Field(static_cast<std::size_t>(std::max(w, 0))));
  return *this;
}

Line& Line::Raw(std::string_view text) {
  if (text.empty()) return *this;  // an empty view may hold no address at all
  std::memcpy(Field(text.size()), text.data(), text.size());
  return *this;
}

// ---- OutputChannel ---------------------------------------------------------------------------

void RecentLines::Add(std::string_view line) {
  lines_[next_].assign(line.data(), line.size());
  next_ = (next_ + 1) % kCapacity;
  if (count_ < kCapacity) ++count_;
}

std::string_view RecentLines::FromEnd(std::size_t back) const {
  return lines_[(next_ + kCapacity - 1 - back) % kCapacity];
}

void OutputChannel::Open(std::unique_ptr<TextSink> sink, char decimalSeparator) {
  sink_ = std::move(sink);
  separator_ = decimalSeparator;
  pendingSize_ = 0;
}

bool OutputChannel::Close() {
  bool written = true;
  if (sink_) {
    if (pendingSize_ > 0) EndLine();
    written = sink_->Close();
  }
  sink_.reset();
  pendingSize_ = 0;
  return written;
}

void OutputChannel::Flush() {
  if (sink_) sink_->Flush();
}

char* OutputChannel::Room(std::size_t n) {
  const std::size_t end = pendingSize_ + n;
  if (end > pending_.size()) pending_.resize(std::max(end, 2 * pending_.size()));
  char* room = pending_.data() + pendingSize_;
  pendingSize_ = end;
  return room;
}

void OutputChannel::Append(std::string_view text) {
  if (text.empty()) return;  // an empty view may hold no address at all
  char* mark = Room(text.size());
  std::memcpy(mark, text.data(), text.size());
  char* const end = mark + text.size();
  while ((mark = static_cast<char*>(std::memchr(mark, kDecimalMark, end - mark))) != nullptr) {
    *mark++ = separator_;
  }
}

void OutputChannel::AppendBlanks(int n) {
  if (n > 0) std::memset(Room(static_cast<std::size_t>(n)), ' ', static_cast<std::size_t>(n));
}

void OutputChannel::Put(std::string_view text) {
  Append(text);
  EndLine();
}

void OutputChannel::EndLine() {
  if (recent_) recent_->Add(std::string_view(pending_.data(), pendingSize_));
  *Room(1) = '\n';
  if (sink_) sink_->Write(std::string_view(pending_.data(), pendingSize_));
  pendingSize_ = 0;
}

void OutputChannel::Rewind() {
  pendingSize_ = 0;
  if (recent_) recent_->Clear();
  if (sink_) sink_->Rewind();
}

std::string TrimRight(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
  return std::string(text.substr(0, end));
}

}  // namespace quorv
