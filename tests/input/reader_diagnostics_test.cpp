// The reader on its own, without a run: the faults it finds come back as diagnostic values (the
// number, the form that picks the message, the fields the message prints), and a warning leaves
// the reading going.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "input/input.h"
#include "read_harness.h"
#include "support/collecting_diagnostics.h"

namespace quorv {
namespace {

using testing::CollectingDiagnostics;
using testing::Options;

struct Reading {
  std::unique_ptr<ProblemState> problem = std::make_unique<ProblemState>();
  CollectingDiagnostics diag;
  bool ok = false;

  explicit Reading(const std::string& body) {
    InputCursor in(body);
    InputReading r{*problem, in, diag};
    ok = ReadInputFile(r);
  }
  // The one error reported (the reading stops at the first).
  const Diagnostic* Error() const {
    const Diagnostic* found = nullptr;
    for (const Diagnostic& d : diag.reported) {
      if (d.kind == DiagnosticKind::InputError || d.kind == DiagnosticKind::RuntimeError) {
        EXPECT_EQ(nullptr, found) << "a second error after " << found->number;
        found = &d;
      }
    }
    return found;
  }
};

// An elastic section (kind 11, circular pipe) in SI units whose length line is given.
std::string ElasticSection(const std::string& length) {
  return "SECTIONS\n1\n1\n11\n" + length +
         "\n3\n200000000\n914\n914\n19\n19\n53423\n53423\n5.3515E9\n5.3515E9\n";
}

TEST(ReaderDiagnostics, EachFaultIsOneErrorWithTheFieldsItsMessagePrints) {
  struct Case {
    const char* what;
    std::string body;
    DiagnosticKind kind;
    int number;
    int form;
    std::vector<DiagnosticField> fields;
  };
  const std::string options = Options("SI");  // lines 1 to 3
  const Case cases[] = {
      {"file ends inside a block",
       options + "SOIL LAYERS\n1\n",
       DiagnosticKind::InputError,
       kErrInputEndedEarly,
       0,
       {std::string("SOIL LAYERS"), 5LL}},
      {"file ends before END",
       options,
       DiagnosticKind::InputError,
       kErrInputEndedEarly,
       0,
       {std::string(), 3LL}},
      {"text where a number belongs",
       options + "TIP SHEAR\n2\n1 0.5x 10\n",
       DiagnosticKind::InputError,
       kErrUnreadableNumber,
       0,
       {6LL, std::string("TIP SHEAR"), std::string("0.5x"), std::string("1 0.5x 10")}},
      {"number beyond 1.0E+20",
       options + "PILE BATTER AND SLOPE\n-1E21\n",
       DiagnosticKind::InputError,
       kErrValueOutOfRange,
       0,
       {5LL, std::string("PILE BATTER AND SLOPE"), std::string("-1E21"), std::string("-1E21")}},
      {"table capacity",
       options + "TIP SHEAR\n" + std::to_string(kMaxTipShearPoints + 1) + "\n",
       DiagnosticKind::InputError,
       kErrTableCapacity,
       kCapacityPlain,
       {std::string("TIP SHEAR"), 5LL, static_cast<long long>(kMaxTipShearPoints + 1),
        std::string("tip shear points"), 0LL, static_cast<long long>(kMaxTipShearPoints)}},
      {"stiffness-matrix points beyond 101",
       options + "FOUNDATION STIFFNESS\n1\n102\n",
       DiagnosticKind::InputError,
       kErrTableCapacity,
       kCapacityKMatrixPoints,
       {std::string("FOUNDATION STIFFNESS"), 6LL, 102LL, std::string("stiffness-matrix points"),
        0LL, 101LL}},
      {"unknown block keyword",
       options + "SOIL LAYER\n",
       DiagnosticKind::InputError,
       kErrUnrecognisedLine,
       kLineUnrecognised,
       {std::string("SOIL LAYER")}},
      {"section kind code",
       options + "SECTIONS\n1\n1\n20\n",
       DiagnosticKind::InputError,
       kErrSectionKind,
       0,
       {7LL, std::string("SECTIONS"), 20LL, 1LL}},
      {"section number out of order",
       options + "SECTIONS\n1\n2\n",
       DiagnosticKind::InputError,
       kErrUnrecognisedLine,
       kLineSectionOrder,
       {1LL, 2LL}},
      {"section length of zero",
       options + ElasticSection("0"),
       DiagnosticKind::InputError,
       kErrNotPositive,
       0,
       {std::string("section length"), 1LL, 0.0, 8LL}},
      {"soil type code",
       options + "SOIL LAYERS\n1\n19 0 10\n",
       DiagnosticKind::InputError,
       kErrSoilType,
       0,
       {6LL, std::string("SOIL LAYERS"), 19LL, 1LL}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Reading r(c.body);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.diag.failed());
    const Diagnostic* d = r.Error();
    ASSERT_NE(nullptr, d);
    EXPECT_EQ(c.kind, d->kind);
    EXPECT_EQ(c.number, d->number);
    EXPECT_EQ(c.form, d->form);
    EXPECT_EQ(c.fields, d->fields);
  }
}

// A misspelt option is a warning: the reading goes on, the line is kept for the report, and the
// misspelt unit system is then refused by the check before the analysis.
TEST(ReaderDiagnostics, IgnoredOptionIsAWarningThenTheMissingUnitsAnError) {
  const Reading r("OPTIONS\nUnits Si\nEND OPTIONS\n" + ElasticSection("30") + "END\n");
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(std::vector<int>{kWarnIgnoredOptionLine}, r.diag.Numbers(DiagnosticKind::Warning));
  const Diagnostic& w = r.diag.reported.at(2);  // after the progress of reading and of OPTIONS
  EXPECT_EQ(DiagnosticKind::Warning, w.kind);
  EXPECT_EQ((std::vector<DiagnosticField>{2LL, std::string("Units Si")}), w.fields);
  EXPECT_EQ(1, r.problem->ignoredOptionLineCount);

  CollectingDiagnostics check;
  EXPECT_FALSE(CheckAnalysisInput(*r.problem, check));
  // The ignored line is quoted again, then the run is refused for want of a unit system.
  ASSERT_EQ(2u, check.reported.size());
  EXPECT_EQ(DiagnosticKind::Notice, check.reported[0].kind);
  EXPECT_EQ(kNoticeQuotedOptionLine, check.reported[0].number);
  EXPECT_EQ(std::vector<int>{kErrNoUnitSystem}, check.Numbers(DiagnosticKind::InputError));
}

// The progress of a section names its number, once per section and once per sub-block.
TEST(ReaderDiagnostics, SectionProgressNamesTheSection) {
  const Reading r(Options("SI") + ElasticSection("30") + "END\n");
  ASSERT_TRUE(r.ok);
  std::vector<int> steps;
  std::vector<long long> sections;
  for (const Diagnostic& d : r.diag.reported) {
    ASSERT_EQ(DiagnosticKind::Progress, d.kind);
    steps.push_back(d.number);
    if (d.number == kStepReadingSection || d.number == kStepReadingElastic) {
      sections.push_back(d.Int(0));
    }
  }
  EXPECT_EQ((std::vector<int>{kStepInputBegun, kStepReadingOptions, kStepReadingSection,
                              kStepReadingElastic}),
            steps);
  EXPECT_EQ((std::vector<long long>{1, 1}), sections);
}

}  // namespace
}  // namespace quorv
