// The block dispatcher of the input reader, the helpers the block readers share, and the TITLE
// and OPTIONS blocks.
#include <algorithm>
#include <string>

#include "engine/messages.h"
#include "input/input.h"

namespace quorv {
namespace {

using BlockReader = bool (*)(RunContext&, InputCursor&);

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

std::string LineNumberText(const InputCursor& in) { return std::to_string(in.lineNumber()); }

void ReportEndedEarly(RunContext& run, const InputCursor& in, std::string_view blockName) {
  const std::string where = blockName.empty() ? std::string("before the line END")
                                              : "inside the " + std::string(blockName) + " block";
  const std::string banner = InputErrorBanner(kErrInputEndedEarly);
  const std::string problem =
      "Problem:  The input data file ends " + where + " after line " + LineNumberText(in) + ".";
  WriteBlock(run, ErrorTarget::ReportThenMessages,
             {"", banner, "", problem,
              "Solution: Complete the input data. Every block must hold all its data lines,",
              "          and the file must end with the line END."});
  RecordInputError(run, kErrInputEndedEarly);
}

}  // namespace

bool ReportLineTooLong(RunContext& run, const InputCursor& in, std::string_view blockName) {
  const std::string where =
      blockName.empty() ? std::string() : " (" + std::string(blockName) + " block)";
  return ReportInputError(
      run, kErrLineTooLong,
      {"Problem:  Line " + LineNumberText(in) + " of the input data file" + where + " is " +
           std::to_string(in.lineLength()) + " characters long;",
       "          a line holds at most " + std::to_string(kMaxInputLineLength) +
           " characters, and the text beyond them would be lost.",
       "Solution: Shorten the line. The values of a value line may go on over further lines."});
}

bool ReadValueLine(RunContext& run, InputCursor& in, std::string_view blockName,
                   std::initializer_list<ValueTarget> targets) {
  return ReadValueLine(run, in, blockName, std::vector<ValueTarget>(targets));
}

bool ReadValueLine(RunContext& run, InputCursor& in, std::string_view blockName,
                   const std::vector<ValueTarget>& targets) {
  switch (in.ReadValues(targets)) {
    case ReadResult::Ok:
      return true;
    case ReadResult::EndOfFile:
      ReportEndedEarly(run, in, blockName);
      return false;
    case ReadResult::BadNumber:
      break;
    case ReadResult::LineTooLong:
      return ReportLineTooLong(run, in, blockName);
    case ReadResult::OutOfRange:
      return ReportInputError(
          run, kErrValueOutOfRange,
          {LineProblem(in, blockName) + "holds the value " + in.badToken() +
               ", larger in magnitude than 1.0E+20:",
           "          " + in.currentLine(),
           "Solution: Correct the value; no quantity of a pile analysis is that large."});
  }
  const std::string banner = InputErrorBanner(kErrUnreadableNumber);
  const std::string problem = "Problem:  Line " + LineNumberText(in) + " of the input data file (" +
                              std::string(blockName) + " block) holds \"" + in.badToken() +
                              "\" where a number is expected:";
  const std::string quoted = "          " + in.currentLine();
  WriteBlock(run, ErrorTarget::ReportThenMessages,
             {"", banner, "", problem, quoted,
              "Solution: Correct the value. Numbers are written as 12, -3.5 or 1.0E-6 and are",
              "          separated by blanks or a comma."});
  RecordInputError(run, kErrUnreadableNumber);
  return false;
}

bool ReadTextLine(RunContext& run, InputCursor& in, std::string_view blockName, std::string* line) {
  if (!in.ReadText(line)) {
    ReportEndedEarly(run, in, blockName);
    return false;
  }
  if (in.lineTooLong()) return ReportLineTooLong(run, in, blockName);
  return true;
}

bool CheckCount(RunContext& run, InputCursor& in, std::string_view blockName, std::string_view what,
                int count, int limit, int minimum) {
  if (count >= minimum && count <= limit) return true;
  const std::string banner = InputErrorBanner(kErrTableCapacity);
  const std::string problem = "Problem:  The " + std::string(blockName) + " block on line " +
                              LineNumberText(in) + " gives " + std::to_string(count) + " " +
                              std::string(what) + ".";
  const std::string solution = "Solution: Enter from " + std::to_string(minimum) + " to " +
                               std::to_string(limit) + " " + std::string(what) +
                               "; the program holds at most " + std::to_string(limit) + ".";
  WriteBlock(run, ErrorTarget::ReportThenMessages, {"", banner, "", problem, solution});
  RecordInputError(run, kErrTableCapacity);
  return false;
}

bool ReportInputError(RunContext& run, int n, std::initializer_list<std::string_view> lines) {
  const std::string banner = InputErrorBanner(n);
  for (OutputChannel* out : {&run.report, &run.messages}) {
    out->Blank();
    out->Put(banner);
    out->Blank();
    for (std::string_view line : lines) out->Put(line);
  }
  RecordInputError(run, n);
  return false;
}

std::string LineProblem(const InputCursor& in, std::string_view blockName) {
  return "Problem:  Line " + LineNumberText(in) + " of the input data file (" +
         std::string(blockName) + " block) ";
}

void ReportUnrecognisedLine(RunContext& run, const std::string& line, ErrorTarget target) {
  std::string padded = line;
  padded.resize(kMaxInputLineLength, ' ');
  WriteBlock(run, target,
             {"", "", "***** Input Error No. 99 *****", "", "",
              "The following line is unrecognized or is out-of-order", "", "", padded, "", ""});
  RecordInputError(run, 99);
}

namespace {
bool CheckPileIncrements(RunContext& run, int n);
bool CheckIterationsLimit(RunContext& run, int n);
bool CheckDeflectionLimit(RunContext& run, double limit);

bool ReportMissingBlock(RunContext& run, std::string_view keyword, std::string_view what) {
  const std::string problem = "Problem:  The input data file has no " + std::string(keyword) +
                              " block; " + std::string(what) + ".";
  return ReportInputError(run, kErrMissingBlock,
                          {problem, "Solution: Add the block to the input data file."});
}

void WriteIgnoredOptionWarning(RunContext& run, ErrorTarget target, const IgnoredOptionLine& l);

// Every number of the sections, the soil and the loads is read in the units `IUNITS` selects;
// without them an SI file would be analysed as if it were US customary.
bool CheckUnitSystem(RunContext& run) {
  const int iunits = run.problem.options.IUNITS;
  if (iunits == kUnitsUsCustomary || iunits == kUnitsSi) return true;
  return ReportInputError(
      run, kErrNoUnitSystem,
      {"Problem:  No unit system is selected: the OPTIONS block holds neither the line",
       "          Units USCS nor the line Units SI, so the input cannot be read in any units.",
       "Solution: Add the line Units USCS (US customary units) or Units SI (SI units) to the",
       "          OPTIONS block, spelled exactly so, before the other option lines."});
}

// The OPTIONS lines that matched no option, again in the report: the copy written while reading
// went with the rest of the report's reading output when the report proper began.
void QuoteIgnoredOptionLines(RunContext& run) {
  const ProblemState& p = run.problem;
  const int quoted = std::min(p.ignoredOptionLineCount, kMaxQuotedOptionLines);
  for (int k = 1; k <= quoted; ++k) {
    WriteIgnoredOptionWarning(run, ErrorTarget::ReportOnly, p.ignoredOptionLines(k));
  }
  if (p.ignoredOptionLineCount > quoted) {
    run.report.Put("... and " + std::to_string(p.ignoredOptionLineCount - quoted) +
                   " more OPTIONS lines that match no option (see the runtime message file).");
    run.report.Blank();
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
bool CheckAnalysisInput(RunContext& run) {
  const ProblemState& p = run.problem;
  const ProgramOptions& o = p.options;
  QuoteIgnoredOptionLines(run);
  if ((p.sectionCount >= 1 || LoadCaseCount(p) >= 1) && !CheckUnitSystem(run)) return false;
  if (o.i_Analysis_Type == kAnalysisEIOnly) {
    if (p.sectionCount < 1) return ReportMissingBlock(run, "SECTIONS", "the pile has no section");
    return true;
  }
  if (!AnalysisSolvesLoadCases(p)) return true;
  if (!CheckPileIncrements(run, o.NumberPileIncrements) ||
      !CheckIterationsLimit(run, o.IterationsLimit) ||
      !CheckDeflectionLimit(run, o.MaxDeflectionLimit)) {
    return false;
  }
  if (p.sectionCount < 1) return ReportMissingBlock(run, "SECTIONS", "the pile has no section");
  if (p.layerCount < 1) return ReportMissingBlock(run, "SOIL LAYERS", "the pile has no soil");
  return true;
}

bool ReadInputFile(RunContext& run, InputCursor& in) {
  run.messages.Put("Input of data begun");
  run.messages.Blank();
  std::string line;
  while (true) {
    if (!ReadTextLine(run, in, "", &line)) return false;
    const std::string keyword = TrimRight(line);
    if (keyword == "END") break;
    BlockReader reader = nullptr;
    for (const BlockRow& row : kBlocks) {
      if (keyword == row.keyword) {
        reader = row.read;
        break;
      }
    }
    if (reader == nullptr) {
      ReportUnrecognisedLine(run, line);
      return false;
    }
    if (!reader(run, in) || run.failed()) return false;
  }
  BuildAxialThrustSet(run.problem);
  if (run.problem.options.UseLRFD) ComputeFactoredLoads(run.problem);
  // US customary input is converted after the echo; SI input is already in computation units.
  run.status.inputConvertedToComputationUnits = run.problem.options.IUNITS != kUnitsUsCustomary;
  return !run.failed();
}

// ---- TITLE -----------------------------------------------------------------------------------

bool ReadTitleBlock(RunContext& run, InputCursor& in) {
  run.messages.Put("Reading title data");
  for (int i = 1; i <= kTitleLines; ++i) {
    if (!ReadTextLine(run, in, "TITLE", &run.problem.title.lines(i))) return false;
  }
  return true;
}

// ---- OPTIONS ---------------------------------------------------------------------------------

namespace {

bool CheckPileIncrements(RunContext& run, int n) {
  if (n < kMinPileIncrements) {
    WriteBlock(
        run, ErrorTarget::MessagesThenReport,
        {InputErrorBanner(55), "", "Problem:  The number of pile increments is less than 40.", "",
         "Solution: Increase the number of pile increments to more than 40, preferably "
         "more than 100 increments."});
    RecordInputError(run, 55);
    return false;
  }
  if (n > kMaxPileIncrements) {
    WriteBlock(
        run, ErrorTarget::MessagesThenReport,
        {InputErrorBanner(56), "", "Problem:  The number of pile increments is more than 500.", "",
         "Solution: Limit the number of pile increments to 500 or less."});
    RecordInputError(run, 56);
    return false;
  }
  return true;
}

bool CheckIterationsLimit(RunContext& run, int n) {
  if (n >= kMinIterationsLimit && n <= kMaxIterationsLimit) return true;
  const std::string problem = "Problem: Input value for iterations limit = " + std::to_string(n) +
                              (n < kMinIterationsLimit ? " and is less than 30 iteractions"
                                                       : " and is more than 1,000 iteractions");
  WriteBlock(run, ErrorTarget::ReportOnly,
             {"***** Input Data Error No. 81 *****", "", problem,
              "Solution:  Correct input value to be between 30 and 1000 iterations."});
  RecordInputError(run, 81);
  return false;
}

bool CheckDeflectionLimit(RunContext& run, double limit) {
  if (limit > 0.0) return true;
  WriteBlock(run, ErrorTarget::ReportThenMessages,
             {InputErrorBanner(75), "",
              "Problem:  Input value for limiting pile deflection cannot be less than or equal to "
              "zero.",
              "Solution: Enter a value greater than zero. The recommended value is 100 inches or "
              "2.54 meters."});
  RecordInputError(run, 75);
  return false;
}

bool ToleranceError(RunContext& run, int n, std::string_view problem,
                    std::string_view recommendation) {
  WriteBlock(run, ErrorTarget::MessagesThenReport,
             {InputErrorBanner(n), "", problem, recommendation});
  RecordInputError(run, n);
  return false;
}

bool CheckConvergenceTolerance(RunContext& run, double tol) {
  const int iunits = run.problem.options.IUNITS;
  if (iunits == kUnitsUsCustomary) {
    constexpr std::string_view kAdvice =
        "The recommended value for convergence tolerance is 0.00001 inches.";
    if (tol < 1.0e-10) {
      return ToleranceError(
          run, 65, "Input value for convergence tolerance is too small (less than 1E-10 inches).",
          kAdvice);
    }
    if (tol > 0.1) {
      return ToleranceError(
          run, 66, "Input value for convergence tolerance is too large (more than 0.1 inches). ",
          kAdvice);
    }
  } else if (iunits == kUnitsSi) {
    constexpr std::string_view kAdvice =
        "The recommended value for convergence tolerance is 2.54E-7 meters.";
    if (tol < 2.5e-12) {
      return ToleranceError(
          run, 67,
          "Input value for convergence tolerance is too small (less than 2.5E-12 meters). ",
          kAdvice);
    }
    if (tol > 0.00254) {
      return ToleranceError(
          run, 68, "Input value of convergence tolerance too large (more than 2.54E-3 meters). ",
          kAdvice);
    }
  }
  return true;
}

// The warning block of an OPTIONS line that matches no option, quoting the line.
void WriteIgnoredOptionWarning(RunContext& run, ErrorTarget target, const IgnoredOptionLine& l) {
  const std::string where = "Line " + std::to_string(l.lineNumber) +
                            " of the input data file (OPTIONS block) matches no option and was "
                            "ignored:";
  WriteBlock(run, target,
             {"", "**** Warning - Possible Input Data Error ****", "", where,
              "          " + TrimRight(l.text),
              "Options are compared exactly, case and blanks included; an option left out keeps "
              "its default.",
              ""});
}

void WarnIgnoredOptionLine(RunContext& run, int lineNumber, const std::string& line) {
  ProblemState& p = run.problem;
  const IgnoredOptionLine ignored{lineNumber, line};
  WriteIgnoredOptionWarning(run, ErrorTarget::ReportThenMessages, ignored);
  if (p.ignoredOptionLineCount < kMaxQuotedOptionLines) {
    p.ignoredOptionLines(p.ignoredOptionLineCount + 1) = ignored;
  }
  ++p.ignoredOptionLineCount;
  RecordWarning(run, -kWarnUnrecognisedOption);
}

bool ReadInteractionMethod(RunContext& run, InputCursor& in, const std::string& optionLine) {
  std::string method;
  if (!ReadValueLine(run, in, "OPTIONS", {&method})) return false;
  ProgramOptions& o = run.problem.options;
  if (method == "AASHTO") {
    o.InteractionMethod = kInteractionAashto;
  } else if (method == "ACI318") {
    o.InteractionMethod = kInteractionAci318;
  } else if (method == "Eurocode2") {
    o.InteractionMethod = kInteractionEurocode2;
  } else {
    // Like the other OPTIONS errors, the banner reaches the runtime message file first.
    run.report.Put("INPUT ERROR - Unrecognized command for interaction code option");
    ReportUnrecognisedLine(run, optionLine, ErrorTarget::MessagesThenReport);
    return false;
  }
  return true;
}

constexpr std::string_view kOptionsBlock = "OPTIONS";

// What an option line sets, and the value line some options take on the line after them.
using OptionSetter = void (*)(ProblemState&);
using OptionValueReader = bool (*)(RunContext&, InputCursor&, const std::string& optionLine);

struct OptionRow {
  std::string_view line;  // the whole line, trailing blanks aside
  OptionSetter set;
  OptionValueReader readValue = nullptr;  // null when the option is the line alone
};

bool ReadNumberOfCycles(RunContext& run, InputCursor& in, const std::string&) {
  return ReadValueLine(run, in, kOptionsBlock, {&run.problem.options.NumberOfCycles});
}

bool ReadPrintingIncrement(RunContext& run, InputCursor& in, const std::string&) {
  return ReadValueLine(run, in, kOptionsBlock, {&run.problem.options.PrintingIncrement});
}

bool ReadPileIncrements(RunContext& run, InputCursor& in, const std::string&) {
  int& n = run.problem.options.NumberPileIncrements;
  return ReadValueLine(run, in, kOptionsBlock, {&n}) && CheckPileIncrements(run, n);
}

bool ReadIterationsLimit(RunContext& run, InputCursor& in, const std::string&) {
  int& n = run.problem.options.IterationsLimit;
  return ReadValueLine(run, in, kOptionsBlock, {&n}) && CheckIterationsLimit(run, n);
}

bool ReadDeflectionLimit(RunContext& run, InputCursor& in, const std::string&) {
  double& limit = run.problem.options.MaxDeflectionLimit;
  return ReadValueLine(run, in, kOptionsBlock, {&limit}) && CheckDeflectionLimit(run, limit);
}

bool ReadConvergenceTolerance(RunContext& run, InputCursor& in, const std::string&) {
  double& tol = run.problem.options.ConvergenceTolerance;
  return ReadValueLine(run, in, kOptionsBlock, {&tol}) && CheckConvergenceTolerance(run, tol);
}

void LeaveAsIs(ProblemState&) {}

// Every option line the block knows, compared exactly (case and inner blanks included). An option
// sets its fields first; its value line, if any, is read after.
constexpr OptionRow kOptionRows[] = {
    {"Units USCS", [](ProblemState& p) { p.options.IUNITS = kUnitsUsCustomary; }},
    {"Units SI", [](ProblemState& p) { p.options.IUNITS = kUnitsSi; }},
    {"UseLRFD YES", [](ProblemState& p) { p.options.UseLRFD = true; }},
    {"UseLRFD NO", [](ProblemState& p) { p.options.UseLRFD = false; }},
    {"ComputeEIOnly YES", [](ProblemState& p) { p.options.i_Analysis_Type = kAnalysisEIOnly; }},
    {"ComputeEIOnly NO", [](ProblemState& p) { p.options.i_Analysis_Type = kAnalysisPile; }},
    {"Loading STATIC", [](ProblemState& p) { p.options.CyclicLoading = false; }},
    {"Loading CYCLIC", [](ProblemState& p) { p.options.CyclicLoading = true; },
     &ReadNumberOfCycles},
    {"UsePYModifiers YES",
     [](ProblemState& p) {
       p.options.UsePYModifiers = true;
       p.pyModifierInUseCount = 1;
     }},
    {"UsePYModifiers NO",
     [](ProblemState& p) {
       p.options.UsePYModifiers = false;
       p.pyModifierInUseCount = 0;
     }},
    {"UseTipShear YES", [](ProblemState& p) { p.options.UseTipShear = true; }},
    {"UseTipShear NO", [](ProblemState& p) { p.options.UseTipShear = false; }},
    {"UseDistributedLoading ONE",
     [](ProblemState& p) {
       p.options.DistLoadForOneCase = true;
       p.options.DistLoadForAllCases = false;
     }},
    {"UseDistributedLoading ALL",
     [](ProblemState& p) {
       p.options.DistLoadForOneCase = false;
       p.options.DistLoadForAllCases = true;
     }},
    {"UseDistributedLoading NO",
     [](ProblemState& p) {
       p.options.DistLoadForOneCase = false;
       p.options.DistLoadForAllCases = false;
     }},
    {"UseSoilMovement ONE",
     [](ProblemState& p) {
       p.options.SoilMoveForOneCase = true;
       p.options.SoilMoveForAllCases = false;
     }},
    {"UseSoilMovement ALL",
     [](ProblemState& p) {
       p.options.SoilMoveForOneCase = false;
       p.options.SoilMoveForAllCases = true;
     }},
    {"UseSoilMovement NO",
     [](ProblemState& p) {
       p.options.SoilMoveForOneCase = false;
       p.options.SoilMoveForAllCases = false;
     }},
    {"ComputeKmatrix YES", [](ProblemState& p) { p.options.ib_ComputeKmatrix = true; }},
    {"ComputeKmatrix NO", [](ProblemState& p) { p.options.ib_ComputeKmatrix = false; }},
    {"ComputePushover YES", [](ProblemState& p) { p.options.ComputePushover = true; }},
    {"ComputePushover NO", [](ProblemState& p) { p.options.ComputePushover = false; }},
    {"ComputePileBuckling YES", [](ProblemState& p) { p.options.ComputePileBuckling = true; }},
    {"ComputePileBuckling NO", [](ProblemState& p) { p.options.ComputePileBuckling = false; }},
    {"NumberPileIncrements", &LeaveAsIs, &ReadPileIncrements},
    {"IterationsLimit", &LeaveAsIs, &ReadIterationsLimit},
    {"MaxDeflectionLimit", &LeaveAsIs, &ReadDeflectionLimit},
    {"ConvergenceTolerance", &LeaveAsIs, &ReadConvergenceTolerance},
    {"PrintPYCurves YES",
     [](ProblemState& p) {
       p.options.PrintPYCurves = true;
       p.pyOutputSwitch = 1;
     }},
    {"PrintPYCurves NO",
     [](ProblemState& p) {
       p.options.PrintPYCurves = false;
       p.pyOutputSwitch = 0;
     }},
    {"PrintSummaryOnly YES",
     [](ProblemState& p) {
       p.options.PrintSummaryOnly = true;
       p.options.PrintFullReport = false;
     }},
    {"PrintSummaryOnly NO",
     [](ProblemState& p) {
       p.options.PrintSummaryOnly = false;
       p.options.PrintFullReport = true;
     },
     &ReadPrintingIncrement},
    {"PrintNarrowReport YES", [](ProblemState& p) { p.options.PrintNarrowReport = true; }},
    {"PrintNarrowReport NO", [](ProblemState& p) { p.options.PrintNarrowReport = false; }},
    {"ComputeShearCapacity YES", [](ProblemState& p) { p.options.ComputeShearCapacity = true; }},
    {"ComputeShearCapacity NO", [](ProblemState& p) { p.options.ComputeShearCapacity = false; }},
    {"ComputeInteraction YES", [](ProblemState& p) { p.options.ComputeInteraction = true; },
     &ReadInteractionMethod},
    {"ComputeInteraction NO", [](ProblemState& p) { p.options.ComputeInteraction = false; }},
};

const OptionRow* FindOption(std::string_view line) {
  for (const OptionRow& row : kOptionRows) {
    if (row.line == line) return &row;
  }
  return nullptr;
}

}  // namespace

bool ReadOptionsBlock(RunContext& run, InputCursor& in) {
  run.messages.Put("Reading analysis options");
  std::string raw;
  while (true) {
    if (!ReadTextLine(run, in, kOptionsBlock, &raw)) return false;
    const std::string line = TrimRight(raw);
    if (line == "END OPTIONS") return true;
    if (const OptionRow* option = FindOption(line)) {
      option->set(run.problem);
      if (option->readValue != nullptr && !option->readValue(run, in, raw)) return false;
    } else if (!line.empty()) {
      // Reading goes on past a line that is no option, but a misspelt option must not pass
      // unseen: a "Units Si" would leave the run without a unit system. A blank line says
      // nothing and passes quietly.
      WarnIgnoredOptionLine(run, in.lineNumber(), raw);
    }
  }
}

}  // namespace quorv
