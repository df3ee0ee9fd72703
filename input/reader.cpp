// The block dispatcher of the input reader, the helpers the block readers share, and the TITLE
// and OPTIONS blocks.
#include <algorithm>
#include <span>
#include <string>

#include "input/description.h"
#include "input/input.h"

namespace quorv {
namespace {

using BlockReader = bool (*)(InputReading&);

struct BlockRow {
  std::string_view keyword;  // exactly as the input file writes it
  BlockReader read;
};

// Compared in this order; the first match wins.
constexpr BlockRow kBlocks[] = {
    {"TITLE", &ReadTitleBlock},
    {"OPTIONS", &ReadOptionsBlock},
    {"SECTIONS", &ReadSectionsBlock},
    {"AXIAL THRUST LOADS", &ReadAxialThrustLoadsBlock},
    {"SOIL LAYERS", &ReadSoilLayersBlock},
    {"TIP SHEAR", &ReadTipShearBlock},
    {"PILE BATTER AND SLOPE", &ReadBatterAndSlopeBlock},
    {"GROUPEFF", &ReadGroupEffectBlock},
    {"GROUP EFFECT FACTORS", &ReadGroupEffectBlock},
    {"LRFD LOADS", &ReadLrfdLoadsBlock},
    {"LRFD FACTORS AND CASES", &ReadLrfdFactorsBlock},
    {"LOADING", &ReadLoadingBlock},
    {"SOIL MOVEMENTS", &ReadSoilMovementsBlock},
    {"DEPTHS OF PRINTED P-Y CURVES", &ReadPrintedPyDepthsBlock},
    {"FOUNDATION STIFFNESS", &ReadFoundationStiffnessBlock},
    {"PILE PUSHOVER ANALYSIS DATA", &ReadPushoverBlock},
    {"PILE BUCKLING ANALYSIS DATA", &ReadBucklingBlock},
};

void ReportEndedEarly(Diagnostics& diag, const InputSource& in, std::string_view blockName) {
  diag.Report(InputError(kErrInputEndedEarly).With(blockName).At(in.place()));
}

std::string JoinValues(std::span<const std::string> values) {
  std::string text;
  for (const std::string& v : values) {
    if (!text.empty()) text += ' ';
    text += v;
  }
  return text;
}

// The format ignores values beyond those a line is read for, so that a file with more keeps
// reading; but a value left over is most often a number split in two by a decimal comma, which
// shifts every later value of the line. Reading goes on as the format says, with warning 361.
void WarnLeftoverValues(InputReading& r, std::string_view blockName) {
  if (r.in.leftoverValues().empty()) return;
  r.diag.Report(Warning(kWarnLeftoverValues)
                    .At(r.in.place())
                    .With(blockName)
                    .With(r.in.currentLine())
                    .With(JoinValues(r.in.valuesTakenFromLine()))
                    .With(JoinValues(r.in.leftoverValues())));
}

}  // namespace

bool ReportLineTooLong(Diagnostics& diag, const InputSource& in, std::string_view blockName) {
  return diag.Fail(
      InputError(kErrLineTooLong).At(in.place()).With(blockName).With(in.lineLength()));
}

DiagnosticBuilder LineError(int n, const InputSource& in, std::string_view blockName) {
  return InputError(n).At(in.place()).With(blockName);
}

bool ReadValueLine(InputReading& r, std::string_view blockName,
                   std::initializer_list<ValueTarget> targets) {
  return ReadValueLine(r, blockName, std::vector<ValueTarget>(targets));
}

bool ReadValueLine(InputReading& r, std::string_view blockName,
                   const std::vector<ValueTarget>& targets) {
  switch (r.in.ReadValues(targets)) {
    case ReadResult::Ok:
      WarnLeftoverValues(r, blockName);
      return true;
    case ReadResult::EndOfFile:
      ReportEndedEarly(r.diag, r.in, blockName);
      return false;
    case ReadResult::BadNumber:
      return r.diag.Fail(LineError(kErrUnreadableNumber, r.in, blockName)
                             .With(r.in.badToken())
                             .With(r.in.currentLine()));
    case ReadResult::LineTooLong:
      return ReportLineTooLong(r.diag, r.in, blockName);
    case ReadResult::OutOfRange:
      return r.diag.Fail(LineError(kErrValueOutOfRange, r.in, blockName)
                             .With(r.in.badToken())
                             .With(r.in.currentLine()));
  }
  return false;
}

void CheckYesNoValue(InputReading& r, std::string_view blockName, std::string_view field, int value,
                     std::string_view meaningTaken) {
  if (value == 0 || value == 1) return;
  r.diag.Report(Warning(kWarnYesNoValue)
                    .At(r.in.place())
                    .With(blockName)
                    .With(r.in.currentLine())
                    .With(field)
                    .With(value)
                    .With(meaningTaken));
}

bool ReadTextLine(InputReading& r, std::string_view blockName, std::string* line) {
  if (!r.in.ReadText(line)) {
    ReportEndedEarly(r.diag, r.in, blockName);
    return false;
  }
  if (r.in.lineTooLong()) return ReportLineTooLong(r.diag, r.in, blockName);
  return true;
}

bool CheckCount(InputReading& r, std::string_view blockName, std::string_view what, int count,
                int limit, int minimum, TableCapacityForm form) {
  if (count >= minimum && count <= limit) return true;
  return r.diag.Fail(InputError(kErrTableCapacity)
                         .Form(form)
                         .With(blockName)
                         .At(r.in.place())
                         .With(count)
                         .With(what)
                         .With(minimum)
                         .With(limit));
}

namespace {
bool CheckPileIncrements(Diagnostics& diag, int n);
bool CheckIterationsLimit(Diagnostics& diag, int n);
bool CheckDeflectionLimit(Diagnostics& diag, double limit);

// Forms of Input Data Error No. 52.
constexpr int kFormNoSection = 0;
constexpr int kFormNoSoil = 1;

// Every number of the sections, the soil and the loads is read in the units `IUNITS` selects;
// without them an SI file would be analysed as if it were US customary.
bool CheckUnitSystem(const ProblemState& p, Diagnostics& diag) {
  const int iunits = p.options.IUNITS;
  if (iunits == kUnitsUsCustomary || iunits == kUnitsSi) return true;
  return diag.Fail(InputError(kErrNoUnitSystem));
}

// The OPTIONS lines that matched no option, again in the report: the copy written while reading
// went with the rest of the report's reading output when the report proper began.
void QuoteIgnoredOptionLines(const ProblemState& p, Diagnostics& diag) {
  const int quoted = std::min(p.ignoredOptionLineCount, kMaxQuotedOptionLines);
  for (int k = 1; k <= quoted; ++k) {
    const IgnoredOptionLine& l = p.ignoredOptionLines(k);
    diag.Report(Notice(kNoticeQuotedOptionLine).At(l.place).With(l.text));
  }
  if (p.ignoredOptionLineCount > quoted) {
    diag.Report(Notice(kNoticeQuotedOptionLine)
                    .Form(kFormMoreOptionLines)
                    .With(p.ignoredOptionLineCount - quoted));
  }
}

}  // namespace

int LoadCaseCount(const ProblemState& p) {
  return p.options.UseLRFD ? p.lrfdCombinationCount : p.loadCaseCount;
}

bool AnalysisSolvesLoadCases(const ProblemState& p) {
  return p.options.i_Analysis_Type != kAnalysisEIOnly && LoadCaseCount(p) >= 1;
}

// A pile analysis with loads to solve needs its options, a unit system, a pile and soil. The
// option checks run where a value is read; an option the file leaves out keeps its zero, which
// the same checks refuse here, and a pile without a section or without soil cannot be solved.
// Sections are analysed in a unit system too.
bool CheckAnalysisInput(const ProblemState& p, Diagnostics& diag) {
  const ProgramOptions& o = p.options;
  QuoteIgnoredOptionLines(p, diag);
  if ((p.sectionCount >= 1 || LoadCaseCount(p) >= 1) && !CheckUnitSystem(p, diag)) return false;
  if (o.i_Analysis_Type == kAnalysisEIOnly) {
    if (p.sectionCount < 1) return diag.Fail(InputError(kErrMissingBlock).Form(kFormNoSection));
    return true;
  }
  if (!AnalysisSolvesLoadCases(p)) return true;
  if (!CheckPileIncrements(diag, o.NumberPileIncrements) ||
      !CheckIterationsLimit(diag, o.IterationsLimit) ||
      !CheckDeflectionLimit(diag, o.MaxDeflectionLimit)) {
    return false;
  }
  if (p.sectionCount < 1) return diag.Fail(InputError(kErrMissingBlock).Form(kFormNoSection));
  if (p.layerCount < 1) return diag.Fail(InputError(kErrMissingBlock).Form(kFormNoSoil));
  return true;
}

bool ReadInputFile(InputReading& r) {
  r.diag.Report(Progress(kStepInputBegun));
  std::string line;
  while (true) {
    if (!ReadTextLine(r, "", &line)) return false;
    const std::string keyword = TrimRight(line);
    if (keyword == "END") break;
    BlockReader reader = nullptr;
    for (const BlockRow& row : kBlocks) {
      if (keyword == row.keyword) {
        reader = row.read;
        break;
      }
    }
    if (reader == nullptr) return r.diag.Fail(InputError(kErrUnrecognisedLine).With(line));
    if (!reader(r) || r.diag.failed()) return false;
  }
  BuildAxialThrustSet(r.problem);
  if (r.problem.options.UseLRFD) ComputeFactoredLoads(r.problem);
  return !r.diag.failed();
}

// ---- TITLE -----------------------------------------------------------------------------------

bool ReadTitleBlock(InputReading& r) {
  r.diag.Report(Progress(kStepReadingTitle));
  for (int i = 1; i <= kTitleLines; ++i) {
    if (!ReadTextLine(r, "TITLE", &r.problem.title.lines(i))) return false;
  }
  return true;
}

// ---- OPTIONS ---------------------------------------------------------------------------------

namespace {

bool CheckPileIncrements(Diagnostics& diag, int n) {
  if (n < kMinPileIncrements) return diag.Fail(InputError(kErrPileIncrementsFew));
  if (n > kMaxPileIncrements) return diag.Fail(InputError(kErrPileIncrementsMany));
  return true;
}

// Forms of Input Data Error No. 81.
constexpr int kFormTooFewIterations = 0;
constexpr int kFormTooManyIterations = 1;

bool CheckIterationsLimit(Diagnostics& diag, int n) {
  if (n >= kMinIterationsLimit && n <= kMaxIterationsLimit) return true;
  return diag.Fail(
      InputError(kErrIterationsLimit)
          .Form(n < kMinIterationsLimit ? kFormTooFewIterations : kFormTooManyIterations)
          .With(n));
}

bool CheckDeflectionLimit(Diagnostics& diag, double limit) {
  if (limit > 0.0) return true;
  return diag.Fail(InputError(kErrDeflectionLimit));
}

// The bounds of the convergence tolerance: 1E-10 to 0.1 inches, 2.5E-12 to 2.54E-3 meters.
bool CheckConvergenceTolerance(const ProblemState& p, Diagnostics& diag, double tol) {
  const int iunits = p.options.IUNITS;
  if (iunits == kUnitsUsCustomary) {
    if (tol < 1.0e-10) return diag.Fail(InputError(kErrToleranceSmallUs));
    if (tol > 0.1) return diag.Fail(InputError(kErrToleranceLargeUs));
  } else if (iunits == kUnitsSi) {
    if (tol < 2.5e-12) return diag.Fail(InputError(kErrToleranceSmallSi));
    if (tol > 0.00254) return diag.Fail(InputError(kErrToleranceLargeSi));
  }
  return true;
}

void WarnIgnoredOptionLine(InputReading& r, const std::string& line) {
  ProblemState& p = r.problem;
  const IgnoredOptionLine ignored{r.in.place(), line};
  r.diag.Report(Warning(kWarnIgnoredOptionLine).At(ignored.place).With(line));
  if (p.ignoredOptionLineCount < kMaxQuotedOptionLines) {
    p.ignoredOptionLines(p.ignoredOptionLineCount + 1) = ignored;
  }
  ++p.ignoredOptionLineCount;
}

constexpr std::string_view kOptionsBlock = "OPTIONS";

bool ReadInteractionMethod(InputReading& r, const description::OptionRow& row,
                           const std::string& optionLine) {
  std::string method;
  if (!ReadValueLine(r, kOptionsBlock, {&method})) return false;
  for (const description::NamedCode& m : description::InteractionMethods()) {
    if (method == m.name) {
      r.problem.options.*row.intMember = m.code;
      return true;
    }
  }
  return r.diag.Fail(InputError(kErrUnrecognisedLine).Form(kLineInteractionCode).With(optionLine));
}

// The checks the reader makes of an option's value as soon as it is read.
bool CheckOptionValue(InputReading& r, const description::OptionRow& row) {
  const ProgramOptions& o = r.problem.options;
  using O = ProgramOptions;
  if (row.intMember == &O::NumberPileIncrements) {
    return CheckPileIncrements(r.diag, o.NumberPileIncrements);
  }
  if (row.intMember == &O::IterationsLimit) return CheckIterationsLimit(r.diag, o.IterationsLimit);
  if (row.realMember == &O::MaxDeflectionLimit) {
    return CheckDeflectionLimit(r.diag, o.MaxDeflectionLimit);
  }
  if (row.realMember == &O::ConvergenceTolerance) {
    return CheckConvergenceTolerance(r.problem, r.diag, o.ConvergenceTolerance);
  }
  return true;
}

// The value line some options take on the line after them, into the member their row names.
bool ReadOptionValue(InputReading& r, const description::OptionRow& row,
                     const std::string& optionLine) {
  ProgramOptions& o = r.problem.options;
  switch (row.valueLine) {
    case description::OptionValue::None:
      return true;
    case description::OptionValue::Word:
      return ReadInteractionMethod(r, row, optionLine);
    case description::OptionValue::Integer:
      if (!ReadValueLine(r, kOptionsBlock, {&(o.*row.intMember)})) return false;
      break;
    case description::OptionValue::Real:
      if (!ReadValueLine(r, kOptionsBlock, {&(o.*row.realMember)})) return false;
      break;
  }
  return CheckOptionValue(r, row);
}

}  // namespace

bool ReadOptionsBlock(InputReading& r) {
  r.diag.Report(Progress(kStepReadingOptions));
  std::string raw;
  while (true) {
    if (!ReadTextLine(r, kOptionsBlock, &raw)) return false;
    const std::string line = TrimRight(raw);
    if (line == "END OPTIONS") return true;
    if (const description::OptionRow* option = description::FindOption(line)) {
      // A line sets its fields first; its value line, if any, is read after.
      option->set(r.problem);
      if (!ReadOptionValue(r, *option, raw)) return false;
    } else if (!line.empty()) {
      // Reading goes on past a line that is no option, but a misspelt option must not pass
      // unseen: a "Units Si" would leave the run without a unit system. A blank line says
      // nothing and passes quietly.
      WarnIgnoredOptionLine(r, raw);
    }
  }
}

}  // namespace quorv
