// The fixed-format writer: field forms, asterisks, the decimal comma and the shared writers.
#include "base/format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <vector>

#include "report/writers.h"
#include "support/string_sink.h"

namespace quorv {
namespace {

using testing::StringSink;

constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The writers leave the decimal separator to the channel; tests read it as a point.
std::string Plain(std::string text) {
  for (char& c : text) {
    if (c == kDecimalMark) c = '.';
  }
  return text;
}

struct FieldCase {
  double value;
  int w, d;
  const char* text;
};

TEST(FormatF, FortranFixedPoint) {
  const FieldCase cases[] = {
      {523.25, 12, 3, "     523.250"},
      {1.0e9, 12, 3, "************"},
      {-0.0004, 12, 3, "      -0.000"},
      {0.5, 4, 3, ".500"},
      {0.5, 5, 3, "0.500"},
      {-0.5, 5, 3, "-.500"},
      {12345.6, 11, 0, "     12346."},
      {0.0, 11, 4, "     0.0000"},
      {-2.25, 6, 1, "  -2.3"},
      {99.996, 5, 2, "*****"},
      {0.125, 5, 2, " 0.13"},
      {1000.5, 6, 0, " 1001."},
  };
  for (const FieldCase& c : cases) {
    EXPECT_EQ(c.text, FormatF(c.value, c.w, c.d)) << c.value << " F" << c.w << "." << c.d;
  }
}

TEST(FormatE, ZeroPointMantissaAndTwoDigitExponent) {
  const FieldCase cases[] = {
      {2.5e10, 12, 4, "  0.2500E+11"},  {-1.234567e-3, 12, 4, " -0.1235E-02"},
      {1.5, 15, 7, "  0.1500000E+01"},  {0.0, 12, 4, "  0.0000E+00"},
      {-2.5e10, 10, 4, "-.2500E+11"},   {1.0e-5, 12, 4, "  0.1000E-04"},
      {9.99996, 12, 4, "  0.1000E+02"}, {1.0e150, 12, 4, "  0.1000+151"},
      {-2.5e10, 9, 4, "*********"},
  };
  for (const FieldCase& c : cases) {
    EXPECT_EQ(c.text, FormatE(c.value, c.w, c.d)) << c.value << " E" << c.w << "." << c.d;
  }
}

// Half away from zero on the exact binary value: exact ties round up in magnitude (where
// round-half-even would not), and values just below a tie in binary round down.
TEST(FormatRounding, HalfAwayFromZeroOnTheExactBinaryValue) {
  const FieldCase fixed[] = {
      {2.675, 6, 2, "  2.67"},  // 2.67499999999999982236431605997495353221893310546875
      {1.005, 6, 2, "  1.00"},  // 1.00499999999999989341858963598497211933135986328125
      {0.125, 6, 2, "  0.13"},      {0.375, 6, 2, "  0.38"},
      {-0.125, 6, 2, " -0.13"},     {2.5, 4, 0, "  3."},
      {0.5, 4, 0, "  1."},          {-0.5, 4, 0, " -1."},
      {9.5, 4, 0, " 10."},          {99.5, 4, 0, "100."},
      {1000.5, 6, 0, " 1001."},     {0.0625, 7, 3, "  0.063"},
      {1.0 / 3.0, 7, 3, "  0.333"}, {4503599627370495.5, 18, 0, " 4503599627370496."},
  };
  for (const FieldCase& c : fixed) {
    EXPECT_EQ(c.text, FormatF(c.value, c.w, c.d)) << c.value << " F" << c.w << "." << c.d;
  }
  const FieldCase scientific[] = {
      {8.5, 9, 1, "  0.9E+01"},         {9.5, 9, 1, "  0.1E+02"},
      {0.25, 9, 1, "  0.3E+00"},        {125.0, 10, 2, "  0.13E+03"},
      {12345.0, 12, 4, "  0.1235E+05"}, {-12345.0, 12, 4, " -0.1235E+05"},
      {1250000.0, 10, 2, "  0.13E+07"}, {1.5e22, 9, 1, "  0.2E+23"},
      {2.675, 10, 3, " 0.267E+01"},     {0.000244140625, 12, 5, " 0.24414E-03"},
      {99995.0, 12, 4, "  0.1000E+06"}, {4.9406564584124654e-324, 12, 4, "  0.4941-323"},
  };
  for (const FieldCase& c : scientific) {
    EXPECT_EQ(c.text, FormatE(c.value, c.w, c.d)) << c.value << " E" << c.w << "." << c.d;
  }
}

// The same rule against an independent reference: every digit of the exact decimal expansion
// (printf writes them all when asked for enough; tests run in the C locale), rounded by the
// first dropped digit. Ordinary values of every size, and exact ties of both forms.
std::string RoundedReference(std::string digits, char next) {
  if (next < '5') return digits;
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] == '.') continue;
    if (digits[i] < '9') {
      ++digits[i];
      return digits;
    }
    digits[i] = '0';
  }
  return "1" + digits;
}

std::string ReferenceF(double value, int d) {
  std::vector<char> buffer(1500);
  std::snprintf(buffer.data(), buffer.size(), "%.1100f", std::fabs(value));
  std::string text(buffer.data());
  const std::size_t keep = text.find('.') + 1 + static_cast<std::size_t>(d);
  const std::string digits = RoundedReference(text.substr(0, keep), text[keep]);
  return (std::signbit(value) ? "-" : "") + digits;
}

std::string ReferenceE(double value, int d) {
  std::vector<char> buffer(1000);
  std::snprintf(buffer.data(), buffer.size(), "%.800e", std::fabs(value));
  const std::string text(buffer.data());
  const std::string all = text.substr(0, 1) + text.substr(2, text.find('e') - 2);
  int exponent = std::atoi(text.c_str() + text.find('e') + 1) + 1;
  std::string digits = RoundedReference(all.substr(0, static_cast<std::size_t>(d)),
                                        all[static_cast<std::size_t>(d)]);
  if (digits.size() > static_cast<std::size_t>(d)) {
    digits.pop_back();
    ++exponent;
  }
  char exponentText[16];
  std::snprintf(exponentText, sizeof exponentText, "E%c%02d", exponent < 0 ? '-' : '+',
                std::abs(exponent));
  return (std::signbit(value) ? "-" : "") + ("0." + digits) + exponentText;
}

std::string Trimmed(const std::string& text) {
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

TEST(FormatRounding, AgreesWithTheExactExpansion) {
  std::mt19937_64 random(20240613);
  std::uniform_real_distribution<double> unit(1.0, 10.0);
  std::uniform_int_distribution<int> power(-12, 14);
  std::uniform_int_distribution<int> decimals(0, 8);
  std::uniform_int_distribution<std::int64_t> odd(0, std::int64_t{1} << 28);
  std::uniform_int_distribution<std::int64_t> digits(0, 899999999);
  for (int k = 0; k < 4000; ++k) {
    const int d = decimals(random);
    const int s = d + 1;  // significant digits of the E form
    const double sign = (k % 2 == 0) ? 1.0 : -1.0;
    // A of exactly s digits, and room for the zeros of an integer tie below 2^53.
    const std::int64_t lowest = static_cast<std::int64_t>(std::pow(10.0, s - 1));
    const std::int64_t A = lowest + digits(random) % (9 * lowest);
    const int zeros = static_cast<int>(digits(random) % (15 - s));
    const double values[] = {
        sign * unit(random) * std::pow(10.0, power(random)),  // an ordinary value
        // A tie at d decimals: an odd number over 2^(d + 1) ends in 5 at decimal d + 1.
        sign * std::ldexp(static_cast<double>(2 * odd(random) + 1), -(d + 1)),
        // Ties at s significant digits: A.5, and A5 followed by zeros.
        sign * (static_cast<double>(A) + 0.5),
        sign * static_cast<double>(10 * A + 5) * std::pow(10.0, zeros),
    };
    for (const double v : values) {
      ASSERT_EQ(ReferenceF(v, d), FormatF0(v, d)) << v << " F0." << d;
      ASSERT_EQ(ReferenceE(v, s), Trimmed(FormatE(v, 40, s))) << v << " E40." << s;
    }
  }
}

// The writer rounds most fields through one integer, x 10^r, exactly when that integer and the
// scaling fit 64 bits (|r| <= 19); others take a general path. Values on both sides of those
// limits (quotients about 2^64, 19 to 21 decimals, very large and very small values) and the
// neighbours of powers of ten, where the decimal exponent first guessed may be one off.
TEST(FormatRounding, ExactOnBothSidesOfTheIntegerRange) {
  std::vector<double> values = {1.8446744073709552e19,
                                1.8446744073709550e19,
                                9.223372036854775e18,
                                18.446744073709551,
                                18.446744073709553,
                                1.8446744073709551,
                                0.5,
                                4503599627370497.0,
                                9007199254740993.0,
                                1.2089258196146292e24,
                                3.0e-19,
                                1.0e-90,
                                3.5e95};
  for (int k = -24; k <= 24; ++k) {
    const double p = std::pow(10.0, k);
    values.insert(values.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, 1.0e300),
                                 p * (1.0 - 0.5e-5), p * 0.99995});
  }
  for (const double v : values) {
    for (const double signed_v : {v, -v}) {
      for (const int d : {0, 1, 4, 5, 17, 18, 19, 20, 21}) {
        ASSERT_EQ(ReferenceF(signed_v, d), FormatF0(signed_v, d)) << signed_v << " F0." << d;
      }
      for (const int s : {1, 2, 4, 5, 12, 18, 19, 20, 21}) {
        ASSERT_EQ(ReferenceE(signed_v, s), Trimmed(FormatE(signed_v, 40, s)))
            << signed_v << " E40." << s;
      }
    }
  }
}

// ---- Cross-check of every field form against the exact decimal expansion --------------------
// Each value is expanded once, exactly, and every field form is then rounded from that expansion
// by hand: half away from zero, the optional leading zero, asterisks, the exponent forms.

// The exact decimal expansion of |x| > 0 finite: |x| = 0.digits 10^point, no trailing zeros.
// printf writes every digit of the exact binary value when asked for enough: m 2^e with m odd
// has at most 17 - e significant digits for e < 0 and at most 309 for e >= 0.
struct Expansion {
  std::string digits;
  int point = 0;
  char Digit(int i) const {
    return i >= 0 && i < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(i)]
                                                         : '0';
  }
};

Expansion ExactExpansion(double x) {
  int e2 = 0;
  const double fraction = std::frexp(std::fabs(x), &e2);
  const auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  e2 += std::countr_zero(m) - 53;
  const int precision = e2 >= 0 ? 330 : 17 - e2;
  std::vector<char> buffer(static_cast<std::size_t>(precision) + 32);
  std::snprintf(buffer.data(), buffer.size(), "%.*e", precision, std::fabs(x));
  const std::string text(buffer.data());
  const std::size_t e = text.find('e');
  Expansion out;
  out.digits = text.substr(0, 1) + text.substr(2, e - 2);
  out.point = std::atoi(text.c_str() + e + 1) + 1;
  out.digits.erase(out.digits.find_last_not_of('0') + 1);
  return out;
}

// Digits and point of |x| with d decimals ("523.250", "0.500", "12346."), rounded by hand.
std::string ExactFixed(double x, int d) {
  if (x == 0.0) return "0." + std::string(static_cast<std::size_t>(d), '0');
  const Expansion ex = ExactExpansion(x);
  std::string text;
  for (int i = 0; i < ex.point; ++i) text.push_back(ex.Digit(i));
  if (text.empty()) text = "0";
  text.push_back('.');
  for (int i = ex.point; i < ex.point + d; ++i) text.push_back(ex.Digit(i));
  return RoundedReference(text, ex.Digit(ex.point + d));
}

// "0.dddd" and the exponent of |x| with s significant digits, rounded by hand; the exponent
// as the field writes it: E+nn, +nnn from 100, nothing (the field is asterisks) past 999.
std::string ExactScientific(double x, int s) {
  std::string digits(static_cast<std::size_t>(s), '0');
  int exponent = 0;
  if (x != 0.0) {
    const Expansion ex = ExactExpansion(x);
    for (int i = 0; i < s; ++i) digits[static_cast<std::size_t>(i)] = ex.Digit(i);
    digits = RoundedReference(digits, ex.Digit(s));
    exponent = ex.point;
    if (static_cast<int>(digits.size()) > s) {
      digits.pop_back();
      ++exponent;
    }
  }
  const int a = std::abs(exponent);
  if (a > 999) return "";
  char text[8];
  std::snprintf(text, sizeof text, a <= 99 ? "E%c%02d" : "%c%03d", exponent < 0 ? '-' : '+', a);
  return "0." + digits + text;
}

// Right-justified in w columns: the optional leading zero goes when the text does not fit,
// asterisks when it still does not.
std::string ExactField(bool negative, const std::string& unsigned_text, int w) {
  if (w <= 0) return "";
  std::string text = (negative ? "-" : "") + unsigned_text;
  if (static_cast<int>(text.size()) > w && unsigned_text.rfind("0.", 0) == 0) {
    text = (negative ? "-" : "") + unsigned_text.substr(1);
  }
  if (static_cast<int>(text.size()) > w) return std::string(static_cast<std::size_t>(w), '*');
  return std::string(static_cast<std::size_t>(w) - text.size(), ' ') + text;
}

std::string ExactNonFinite(double v, int w) {
  const bool negative = std::signbit(v);
  const std::string text = std::isnan(v)                 ? "NaN"
                           : w >= 8 + (negative ? 1 : 0) ? (negative ? "-Infinity" : "Infinity")
                                                         : (negative ? "-Inf" : "Inf");
  if (w <= 0) return "";
  if (static_cast<int>(text.size()) > w) return std::string(static_cast<std::size_t>(w), '*');
  return std::string(static_cast<std::size_t>(w) - text.size(), ' ') + text;
}

std::string ExactF(double v, int w, int d) {
  if (!std::isfinite(v)) return ExactNonFinite(v, w);
  return ExactField(std::signbit(v), ExactFixed(std::fabs(v), d), w);
}

std::string ExactE(double v, int w, int s) {
  if (!std::isfinite(v)) return ExactNonFinite(v, w);
  const std::string text = ExactScientific(std::fabs(v), s);
  if (text.empty()) return std::string(static_cast<std::size_t>(std::max(w, 0)), '*');
  return ExactField(std::signbit(v), text, w);
}

// A value to check and the decimals / significant digits that make it a tie or a near one,
// where it is built to be one.
struct CrossCheckValue {
  double value;
  int d;  // decimals of the F form
  int s;  // significant digits of the E form
};

// Values of every kind the writer must get right: ordinary ones of every size, exact ties of the
// fixed and of the significant-digit rounding and their neighbours, values whose rounding
// carries into a new digit (9.9995 to 10.000), the neighbours of powers of ten, integers about
// 2^52, 2^53, 2^63 and 2^64, any bit pattern at all, and the special values.
CrossCheckValue NextCrossCheckValue(std::mt19937_64& random) {
  std::uniform_int_distribution<int> kindOf(0, 15);
  std::uniform_int_distribution<int> decimals(0, 9);
  std::uniform_int_distribution<int> significant(1, 16);
  std::uniform_int_distribution<int> power(-24, 24);
  std::uniform_real_distribution<double> unit(1.0, 10.0);
  std::uniform_int_distribution<std::uint64_t> bits;
  const double sign = (bits(random) & 1) != 0 ? -1.0 : 1.0;
  int d = decimals(random);
  int s = significant(random);
  const int kind = kindOf(random);
  double v = 0.0;
  switch (kind) {
    case 0:
    case 1:
    case 2:  // ordinary values of every size
      v = unit(random) * std::pow(10.0, power(random));
      break;
    case 3: {  // a tie at d decimals: an odd number over 2^(d + 1)
      // At most 40 significant bits, shifted by less than 64.
      const int scale = std::uniform_int_distribution<int>(0, 39 - d)(random);
      v = std::ldexp(static_cast<double>(2 * (bits(random) >> (24 + scale)) + 1), -(d + 1));
      break;
    }
    case 4:
    case 5: {  // a tie at s significant digits: A.5 or A5 followed by zeros, A of s digits
      s = std::min(s, 14);
      const auto lowest = static_cast<std::int64_t>(kPowers[s - 1]);
      const std::int64_t a = lowest + static_cast<std::int64_t>(bits(random) % (9 * lowest));
      const int zeros = static_cast<int>(bits(random) % static_cast<std::uint64_t>(16 - s));
      v = kind == 4 ? static_cast<double>(a) + 0.5
                    : static_cast<double>(10 * a + 5) * kPowers[zeros];
      if (kind == 4) d = 0;
      break;
    }
    case 6: {  // the neighbours of a tie
      const double tie = std::ldexp(static_cast<double>(2 * (bits(random) >> 30) + 1), -(d + 1));
      v = std::nextafter(tie, (bits(random) & 1) != 0 ? 0.0 : 1.0e300);
      break;
    }
    case 7: {  // rounding that carries into a new digit at d decimals: 10^k - 0.5 10^-d
      const double p = kPowers[bits(random) % 9];
      v = p - 0.5 * std::pow(10.0, -d);
      if ((bits(random) & 1) != 0) v = std::nextafter(v, (bits(random) & 1) != 0 ? 0.0 : 1.0e300);
      break;
    }
    case 8: {  // the same at s significant digits: 10^k (1 - 5 10^-(s + 1))
      const double p = std::pow(10.0, power(random));
      v = p * (1.0 - 5.0 * std::pow(10.0, -(s + 1)));
      if ((bits(random) & 1) != 0) v = std::nextafter(v, (bits(random) & 1) != 0 ? 0.0 : 1.0e300);
      break;
    }
    case 9: {  // powers of ten and their neighbours
      const double p = std::pow(10.0, power(random));
      const int step = static_cast<int>(bits(random) % 3);
      v = step == 0 ? p : std::nextafter(p, step == 1 ? 0.0 : 1.0e300);
      break;
    }
    case 10: {  // integers and halves about 2^52, 2^53, 2^63, 2^64
      const int e = std::array<int, 4>{52, 53, 63, 64}[bits(random) % 4];
      const double offset = static_cast<double>(static_cast<int>(bits(random) % 9) - 4);
      v = std::ldexp(1.0, e) + offset * std::ldexp(1.0, e - 53);
      if (e == 52 && (bits(random) & 1) != 0) v -= 0.5;
      break;
    }
    case 11:
    case 12: {  // any finite bit pattern: huge, tiny, subnormal
      do {
        v = std::bit_cast<double>(bits(random));
      } while (!std::isfinite(v));
      return {v, d, s};
    }
    case 13: {  // the special values
      constexpr double kSpecial[] = {0.0,
                                     -0.0,
                                     std::numeric_limits<double>::infinity(),
                                     -std::numeric_limits<double>::infinity(),
                                     std::numeric_limits<double>::quiet_NaN(),
                                     std::numeric_limits<double>::max(),
                                     std::numeric_limits<double>::min(),
                                     std::numeric_limits<double>::denorm_min(),
                                     -0.0004,
                                     0.5};
      return {kSpecial[bits(random) % std::size(kSpecial)], d, s};
    }
    default:  // small values that round to zero or to one unit in the last place
      v = unit(random) * std::pow(10.0, -(d + static_cast<int>(bits(random) % 3)));
      break;
  }
  return {sign * v, d, s};
}

// How many values the cross-check takes: QUORV_FORMAT_CHECK_VALUES when set (millions for a
// change to the writer), a quick share of them otherwise.
int CrossCheckCount() {
  const char* text = std::getenv("QUORV_FORMAT_CHECK_VALUES");
  return text != nullptr ? std::atoi(text) : 60000;
}

TEST(FormatCrossCheck, EveryFormAgreesWithTheExactExpansion) {
  std::mt19937_64 random(20261214);
  std::uniform_int_distribution<int> extraWidth(-2, 6);
  const int count = CrossCheckCount();
  for (int k = 0; k < count; ++k) {
    const CrossCheckValue c = NextCrossCheckValue(random);
    const double v = c.value;
    // F and E in fields from too narrow (asterisks, the optional zero dropped) to roomy.
    const int wf = static_cast<int>(ExactFixed(std::fabs(std::isfinite(v) ? v : 0.0), c.d).size()) +
                   extraWidth(random);
    ASSERT_EQ(ExactF(v, wf, c.d), FormatF(v, wf, c.d)) << v << " F" << wf << "." << c.d;
    ASSERT_EQ(ExactF(v, 12, 3), FormatF(v, 12, 3)) << v << " F12.3";
    const int we = c.s + 6 + extraWidth(random);
    ASSERT_EQ(ExactE(v, we, c.s), FormatE(v, we, c.s)) << v << " E" << we << "." << c.s;
    ASSERT_EQ(ExactE(v, 12, 4), FormatE(v, 12, 4)) << v << " E12.4";
    if (std::isfinite(v)) {
      ASSERT_EQ((std::signbit(v) ? "-" : "") + ExactFixed(std::fabs(v), c.d), FormatF0(v, c.d))
          << v << " F0." << c.d;
    }
  }
}

// Digits are written four or eight at a time from one fixed-point product; every digit of every
// such run, leading zeros included, against the text of the integer.
TEST(FormatI, DigitRunsOfFourAndEightAreExact) {
  const auto padded = [](long long v, int n) {
    const std::string digits = std::to_string(v);
    return std::string(static_cast<std::size_t>(n) - digits.size(), '0') + digits;
  };
  for (long long v = 0; v < 10000; ++v) ASSERT_EQ(padded(v, 4), FormatI(v, 4, 4)) << v;
  for (long long v = 0; v < 100000000; v += 997) ASSERT_EQ(padded(v, 8), FormatI(v, 8, 8)) << v;
  for (const long long v : {99999999LL, 10000000LL, 9999999999999999LL, 1234567890123456LL}) {
    EXPECT_EQ(padded(v, 16), FormatI(v, 16, 16)) << v;
  }
}

TEST(FormatI, WidthMinimumDigitsAndOverflow) {
  EXPECT_EQ("07", FormatI(7, 2, 2));
  EXPECT_EQ("   42", FormatI(42, 5));
  EXPECT_EQ("  -42", FormatI(-42, 5));
  EXPECT_EQ("***", FormatI(1234, 3));
  EXPECT_EQ("-7", FormatI0(-7));
}

TEST(RealField, WidthTwelveChoosesFormByMagnitude) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {0.0, "      0.0000"},     {1.0e-13, "      0.0000"}, {-1.0e-13, "      0.0000"},
      {523.25, "  523.250000"},  {1000.0, " 1000.000000"},  {1000.5, "       1001."},
      {12345.6, "      12346."}, {2.5e10, "  0.2500E+11"},  {999999999.0, "  999999999."},
      {1.0e-4, "   0.0001000"},  {1.0e-6, "  0.1000E-05"},  {-523.25, " -523.250000"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, Plain(RealField(c.value, 12))) << c.value;
  EXPECT_EQ("Not-a-Number", RealField(std::nan(""), 12));
  EXPECT_EQ("  Not-a-Number", RealField(std::nan(""), 14));
}

TEST(NumberField, CutOffs) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {0.0, "     0.00000"},        {5.0e-13, "     0.00000"},  {1.0e9, " 0.10000E+10"},
      {99999999.0, "   99999999."}, {123456.0, "     123456."}, {12.5, "    12.50000"},
      {0.001, "  0.00100000"},      {1.0e-5, "  0.00001000"},   {9.0e-6, " 0.90000E-05"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, Plain(NumberField(c.value))) << c.value;
  EXPECT_EQ("Not-a-Number", NumberField(std::numeric_limits<double>::quiet_NaN()));
}

TEST(CentredLabel, BlanksBeforeAndAfter) {
  EXPECT_EQ("  SoftClay   ", CentredLabel("SoftClay  ", 13));
  EXPECT_EQ("SoftClay  ", CentredLabel("SoftClay", 10));
  EXPECT_EQ("     API Sand       ", CentredLabel("API Sand", 20));
  EXPECT_EQ("", CentredLabel("SoftClay", 21));
}

TEST(OutputChannel, DecimalCommaBelongsToTheChannel) {
  std::string commaText, pointText;
  OutputChannel comma, point;
  comma.Open(std::make_unique<StringSink>(&commaText), ',');
  point.Open(std::make_unique<StringSink>(&pointText), '.');
  const Line line = Line().A("y = ").F(12, 3, 523.25).X(1).E(12, 4, 2.5e10).A(" in.");
  comma.Put(line);
  point.Put(line);
  EXPECT_EQ("y =      523,250   0,2500E+11 in.\n", commaText);
  EXPECT_EQ("y =      523.250   0.2500E+11 in.\n", pointText);
}

TEST(SharedWriters, BannerColumnsAndPartialLines) {
  std::string text;
  OutputChannel out;
  out.Open(std::make_unique<StringSink>(&text), '.');
  WriteSectionBanner(out, "Files Used for Analysis");
  const std::string rule(80, '-');
  EXPECT_EQ("\n" + rule + "\n" + std::string(29, ' ') + "Files Used for Analysis\n" + rule + "\n\n",
            text);
  text.clear();
  WriteSectionBanner(out, "Program Options and Settings");
  EXPECT_EQ(std::string(26, ' ') + "Program Options and Settings", text.substr(82, 54));

  text.clear();
  WriteRule(out, 3, 2);
  WriteIntegerField(out, 12, 4);
  WriteIntegerField(out, 5, 0);  // a width outside 1 to 16 becomes 10
  WriteSpaces(out, 1);
  WriteRealField(out, 0.5, 12);
  out.EndLine();
  EXPECT_EQ("---    12         5     0.500000\n", text);

  text.clear();
  WriteNumberPair(out, 0.25, 1500.0);
  EXPECT_EQ("       0.25000        1500.00000\n", text);
}

TEST(SharedWriters, WrappedTextSkipsBlankPieces) {
  std::string text;
  OutputChannel out;
  out.Open(std::make_unique<StringSink>(&text), '.');
  std::string long_text(80, 'a');
  long_text += std::string(80, ' ');
  long_text += "tail   ";
  WriteWrappedText(out, long_text);
  EXPECT_EQ(std::string(80, 'a') + "\ntail\n", text);
}

TEST(LineBuilder, TabsMoveToAColumn) {
  EXPECT_EQ(" - Number of pile increments                           =          100",
            Line().A(" - Number of pile increments").T(56).A("= ").I(12, 100).text());
  EXPECT_EQ("abXd", Line().A("abcd").T(3).A("X").text());
}

}  // namespace
}  // namespace quorv
