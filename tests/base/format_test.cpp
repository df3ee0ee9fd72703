// The fixed-format writer: field forms, asterisks, the decimal comma and the shared writers.
#include "report/writers.h"
#include "base/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quorv {
namespace {

// Collects what an output channel writes.
class StringSink : public TextSink {
 public:
  explicit StringSink(std::string* out) : out_(out) {}
  void Write(std::string_view text) override { out_->append(text); }
  void Rewind() override { out_->clear(); }

 private:
  std::string* out_;
};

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
