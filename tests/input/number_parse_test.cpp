// Free-format numbers of the input file: the forms a real may take, and what is not a number.
#include <gtest/gtest.h>

#include <cmath>

#include "input/input_file.h"

namespace quorv {
namespace {

// Every token must parse to exactly the double that a literal with the same digits gives. D or d
// serves as an exponent letter like E, and an exponent too small to represent, such as 1E-400,
// reads as zero rather than failing.
TEST(ParseReal, AcceptsTheFreeFormatForms) {
  struct Case {
    const char* token;
    double value;
  };
  const Case cases[] = {
      {"0.5", 0.5},
      {".5", 0.5},
      {"5.", 5.0},
      {"+.5", 0.5},
      {"-.5", -0.5},
      {"+12", 12.0},
      {"-12", -12.0},
      {"007", 7.0},
      {"1E5", 1.0e5},
      {"1e5", 1.0e5},
      {"1.E+05", 1.0e5},
      {"2.5E-3", 2.5e-3},
      {"1.5D3", 1500.0},
      {"1.5d-3", 1.5e-3},
      {"+2D+2", 200.0},
      {"29000000", 2.9e7},
      {"0.1", 0.1},
      {"1E-400", 0.0},
      {"4.9E-324", 4.9e-324},
      {"1.7976931348623157E308", 1.7976931348623157e308},
  };
  for (const Case& c : cases) {
    // A sentinel, so a parse that reports success without writing its output shows up.
    double value = -999.0;
    EXPECT_TRUE(ParseReal(c.token, &value)) << c.token;
    EXPECT_EQ(c.value, value) << c.token;  // the nearest double, as the compiler reads it
  }
  double value = 1.0;
  // Underflow keeps the sign: the result is negative zero, which compares equal to 0.0 and only
  // signbit tells apart.
  ASSERT_TRUE(ParseReal("-1E-400", &value));
  EXPECT_TRUE(value == 0.0 && std::signbit(value));
}

// Refused tokens include bare signs or points, missing exponent digits, doubled signs or points,
// commas and blanks, infinities and NaN, hex floats, overflowing exponents and trailing text.
TEST(ParseReal, RefusesWhatIsNotANumber) {
  const char* const tokens[] = {
      "",     "+",     "-",     ".",      "+-5",   "-+5",  "++5",   "--5", "1E",
      "1.5E", "1E+",   "E5",    "..5",    "1.2.3", "0,5",  "1 2",   "inf", "nan",
      "INF",  "0x1p3", "1E400", "-1E400", "5-",    "1E5.", "12abc",
  };
  for (const char* token : tokens) {
    // A refused token must leave the output at its sentinel 42.
    double value = 42.0;
    EXPECT_FALSE(ParseReal(token, &value)) << '"' << token << '"';
    EXPECT_EQ(42.0, value) << token;
  }
}

// Integers accept the real forms when the value is whole, so "100.0" and "1D2" both give 100. A
// fraction or a doubled sign is refused.
TEST(ParseInteger, TakesWholeRealsAndALeadingPlus) {
  int value = 0;
  EXPECT_TRUE(ParseInteger("+40", &value));
  EXPECT_EQ(40, value);
  EXPECT_TRUE(ParseInteger("100.0", &value));
  EXPECT_EQ(100, value);
  EXPECT_TRUE(ParseInteger("1D2", &value));
  EXPECT_EQ(100, value);
  EXPECT_FALSE(ParseInteger("2.5", &value));
  EXPECT_FALSE(ParseInteger("+-4", &value));
}

}  // namespace
}  // namespace quorv
