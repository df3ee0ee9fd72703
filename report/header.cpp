// The first sections of every report: header, files used, date and time, problem title and the
// summary of program options and settings.
#include <array>
#include <cmath>

#include "report/writers.h"
#include "report/report.h"

namespace quorv {
namespace {

// Indexed by month - 1, so the month must lie in 1 to 12.
constexpr std::string_view kMonthNames[] = {"January",   "February", "March",    "April",
                                            "May",       "June",     "July",     "August",
                                            "September", "October",  "November", "December"};

// The captions of the file-names block: the path first, then the four run files.
struct FileCaptions {
  std::string_view reportPath;
  std::array<std::string_view, 4> report;
  std::array<std::string_view, 5> messages;
};

// The wide captions are used for the wide report. In both sets, the message captions pad to a
// common width so the names that follow line up.
constexpr FileCaptions kWideCaptions = {
    "Path to file locations:",
    {"Name of input data file:      ", "Name of output report file:   ",
     "Name of plot output file:     ", "Name of runtime message file: "},
    {"Path to file locations:       ", "Name of input data file:      ",
     "Name of output report file:  ", "Name of plot output file:     ",
     "Name of runtime message file: "}};

constexpr FileCaptions kNarrowCaptions = {
    "Path to file locations on this computer:",
    {"Name of the input data file:      ", "Name of the output report file:   ",
     "Name of the plot output file:     ", "Name of the runtime message file: "},
    {"Path to file locations on this computer:       ", "Name of the input data file:      ",
     "Name of the output report file:  ", "Name of the plot output file:     ",
     "Name of the runtime message file: "}};

// "Files Used for Analysis" in the report (wide or narrow form) and the same names in the
// runtime message file.
void WriteFilesUsed(RunOutputs out, const ReportHeaderView& view) {
  const bool narrow = view.narrow;
  const std::string& dir = view.inputDirectory;
  const FileCaptions& captions = narrow ? kNarrowCaptions : kWideCaptions;
  const RunFileNames& f = view.files;
  // Only the last path component of each file is shown; the directory is printed once from
  // view.inputDirectory.
  const std::string names[] = {FileNameOf(f.input), FileNameOf(f.report), FileNameOf(f.plot),
                               FileNameOf(f.runtimeMessages)};
  OutputChannel& r = out.report;
  WriteSectionBanner(r, "Files Used for Analysis");
  r.Put(captions.reportPath);
  // The narrow form breaks the path and each name into 80-column lines with WriteWrappedText,
  // while the wide form writes each on one line.
  if (narrow) {
    WriteWrappedText(r, dir);
    r.Blank();
    for (int k = 0; k < 4; ++k) {
      r.Put(captions.report[k]);
      WriteWrappedText(r, names[k]);
      r.Blank();
    }
  } else {
    r.Put(dir);
    for (int k = 0; k < 4; ++k) {
      r.Blank();
      r.Put(captions.report[k]);
      r.Put(names[k]);
    }
    r.Blank();
  }

  OutputChannel& m = out.messages;
  m.Put("File Path and Names Used for Analysis:");
  m.Put(captions.messages[0]);
  m.Put(dir);
  // The message file gets the same caption and value pairs in either form, reading captions from
  // index k + 1 because index 0 is the path caption.
  for (int k = 0; k < 4; ++k) {
    m.Put(captions.messages[k + 1]);
    m.Put(names[k]);
  }
  m.Blank();
}

void WriteDateAndTime(OutputChannel& report, const LocalDateTime& now) {
  // A month out of range falls back to January so the name lookup stays inside the table.
  const int month = (now.month >= 1 && now.month <= 12) ? now.month : 1;
  WriteSectionBanner(report, "Date and Time of Analysis");
  // The date starts at column 16 and the time at column 51. The hour is blank-padded while minutes
  // and seconds are zero-padded, e.g. " 9:05:07".
  report.Put(Line()
                     .X(15)
                     .A("Date:  ")
                     .A(kMonthNames[month - 1])
                     .A(" ")
                     .I0(now.day)
                     .A(", ")
                     .I(4, now.year)
                     .T(51)
                     .A("Time:  ")
                     .I(2, now.hour)
                     .A(":")
                     .I(2, 2, now.minute)
                     .A(":")
                     .I(2, 2, now.second));
  report.Blank();
}

}  // namespace

// Either slash counts as a separator and the directory keeps it, e.g. "dir/a.txt" gives "dir/" and
// FileNameOf gives "a.txt"; with no separator the directory is empty.
std::string DirectoryOf(std::string_view fullPath) {
  const std::size_t slash = fullPath.find_last_of("/\\");
  return slash == std::string_view::npos ? std::string()
                                         : std::string(fullPath.substr(0, slash + 1));
}

std::string FileNameOf(std::string_view fullPath) {
  const std::size_t slash = fullPath.find_last_of("/\\");
  return std::string(slash == std::string_view::npos ? fullPath : fullPath.substr(slash + 1));
}

void WriteReportHeader(RunOutputs out, const ReportHeaderView& view) {
  OutputChannel& r = out.report;
  const std::string rule(80, '=');
  r.Put(rule);
  r.Blank();
  const std::string version = TrimRight(view.versionText);
  const int length = static_cast<int>(version.size());
  // The 27 is the length of the fixed caption before the version, so caption and version are
  // centred together, e.g. a 4-character version starts at column 26.
  r.Put(Line().T(41 - (length + 27) / 2).A("Quorv for Windows, Version ").A(version));
  r.Blank();
  r.Put(Line().T(18).A("Analysis of Individual Piles and Drilled Shafts"));
  r.Put(Line().T(17).A("Subjected to Lateral Loading Using the p-y Method"));
  r.Put(rule);
  r.Blank();

  WriteFilesUsed(out, view);
  WriteDateAndTime(r, view.now);
}

void WriteProblemTitle(OutputChannel& report, const ProblemState& problem) {
  WriteSectionBanner(report, "Problem Title");
  // Each title line fills its 256-column field, the text from the left and blanks after it.
  for (int i = 1; i <= kTitleLines; ++i) {
    // Each title line is cut or padded to exactly 256 columns, trailing blanks included.
    std::string line = problem.title.lines(i).substr(0, 256);
    line.resize(256, ' ');
    report.Put(line);
  }
  report.Blank();
}

void WriteProgramOptionsAndSettings(OutputChannel& r, const ProblemState& problem,
                                    bool decimalComma, bool toleranceReset) {
  const ProgramOptions& o = problem.options;
  // For the bending-properties-only analysis, the analysis control, loading and printing lines are
  // left out.
  const bool eiOnly = o.i_Analysis_Type == kAnalysisEIOnly;
  const std::string lengthUnit = o.IUNITS == kUnitsSi ? "m" : "in";
  WriteSectionBanner(r, "Program Options and Settings");

  r.Put("Computational Options:");
  if (eiOnly) {
    r.Put(" - Compute nonlinear bending properties of pile only");
  } else if (o.UseLRFD) {
    r.Put(" - Use Load and Resistance Factors (LRFD) in computations");
  } else {
    r.Put(" - Use unfactored loads in computations (conventional analysis)");
  }
  r.Put("Engineering Units Used for Data Input and Computations:");
  // An IUNITS value other than the two known codes prints no units line.
  if (o.IUNITS == kUnitsSi) {
    r.Put(" - International System Units (kilonewtons, meters, millimeters)");
  } else if (o.IUNITS == kUnitsUsCustomary) {
    r.Put(" - US Customary System Units (pounds, feet, inches)");
  }
  r.Blank();

  if (!eiOnly) {
    r.Put("Analysis Control Options:");
    r.Put(
        Line().A(" - Maximum number of iterations allowed").T(56).A("= ").I(12, o.IterationsLimit));
    r.Put(Line()
              .A(" - Deflection tolerance for convergence")
              .T(56)
              .A("= ")
              .E(12, 4, o.ConvergenceTolerance)
              .X(1)
              .A(lengthUnit));
    r.Put(Line()
              .A(" - Maximum allowable deflection")
              .T(56)
              .A("= ")
              .F(12, 4, o.MaxDeflectionLimit)
              .X(1)
              .A(lengthUnit));
    r.Put(Line().A(" - Number of pile increments").T(56).A("= ").I(12, o.NumberPileIncrements));
    r.Blank();

    r.Put("Loading Type and Number of Cycles of Loading:");
    if (o.CyclicLoading) {
      r.Put(" - Cyclic loading specified");
      // Cycles are printed as a whole number, truncated.
      const double cycles = std::isfinite(o.NumberOfCycles)
                                ? std::trunc(std::fmax(std::fmin(o.NumberOfCycles, 1e15), -1e15))
                                : 0.0;
      // The clamp to plus or minus 1e15 keeps the cast within long long, and a non-finite cycle
      // count prints as 0.
      r.Put(Line()
                .A(" - Number of cycles of loading")
                .T(56)
                .A("= ")
                .I(12, static_cast<long long>(cycles))
                .A(" cycles "));
    } else {
      r.Put(" - Static loading specified");
      // The blank line is written only after the static-loading line.
      r.Blank();
    }
    r.Put(o.UsePYModifiers ? " - Analysis uses p-y modification factors for p-y curves"
                           : " - Use of p-y modification factors for p-y curves not selected");
    if (o.DistLoadForOneCase) {
      r.Put(" - Analysis includes loading by one distributed lateral load acting on pile");
    } else if (o.DistLoadForAllCases) {
      r.Put(" - Analysis includes loading by multiple distributed lateral loads acting on pile");
    } else {
      r.Put(" - No distributed lateral loads are entered");
    }
    if (o.SoilMoveForOneCase) {
      r.Put(" - Analysis includes loading by one lateral soil movement profile acting on pile");
    } else if (o.SoilMoveForAllCases) {
      r.Put(
          " - Analysis includes loading by multiple lateral soil movement profiles acting on pile");
    } else {
      r.Put(" - Loading by lateral soil movements acting on pile not selected");
    }
    r.Put(o.UseTipShear ? " - Analysis includes tip shear resistance for short pile or shaft"
                        : " - Input of shear resistance at the pile tip not selected");
    r.Put(o.ib_ComputeKmatrix
              ? " - Compute pile-head foundation stiffness matrix  "
              : " - Computation of pile-head foundation stiffness matrix not selected");
    r.Put(o.ComputePushover ? " - Compute push-over analysis of pile for specified deflections"
                            : " - Push-over analysis of pile not selected");
    r.Put(o.ComputePileBuckling ? " - Compute buckling analysis of pile for specified loading"
                                : " - Buckling analysis of pile not selected");
    r.Blank();
  }

  r.Put("Output Options:");
  r.Put(decimalComma
            ? " - Output files use decimal commas to denote decimal symbols."
            : " - Output files use decimal points to denote decimal symbols.");
  if (!eiOnly) {
    if (o.PrintSummaryOnly) {
      r.Put(" - Report only summary tables of pile-head deflection, maximum bending moment,");
      r.Put("   and maximum shear force in output report file.");
    } else {
      r.Put(" - Values of pile-head deflection, bending moment, shear force, and ");
      r.Put("   soil reaction are printed for full length of pile.");
      r.Put(Line()
                .A(" - Printing Increment (nodal spacing of output points)")
                .T(56)
                .A("= ")
                .I0(o.PrintingIncrement));
    }
    // A positive pyOutputDepthCount decides which p-y output line is reported.
    r.Put(problem.pyOutputDepthCount > 0
              ? " - p-y curves computed and reported at user-specified depths"
              : " - No p-y curves to be computed and reported for user-specified depths");
  }
  if (o.PrintNarrowReport) {
    r.Put(" - Print using narrow report formats");
    r.Put("   (Note: Some output information is omitted from the narrow report formats)");
  } else {
    r.Put(" - Print using wide report formats");
  }

  // The note names the reset tolerance in the unit system's own length unit.
  if (toleranceReset) {
    if (o.IUNITS == kUnitsSi) {
      r.Put("(Specified convergence tolerance of 0 reset by program to 2.54E-8 meters)");
    } else {
      r.Put("(Specified convergence tolerance of 0 reset by program to 0.000001 inches)");
    }
    r.Blank();
  }
  r.Blank();
  r.Blank();
}

void WritePlotLine(OutputChannel& plot, const Line& numbers, std::string_view label) {
  // The label always starts at column 105; numbers longer than 104 columns are overwritten from
  // there.
  plot.Put(Line(numbers).T(105).A(label));
}

void WritePlotLine1(OutputChannel& plot, const ProgramOptions& o) {
  // Three I5 fields, with the stiffness-matrix flag written as 1 or 0.
  WritePlotLine(plot,
                Line().I(5, o.i_Analysis_Type).I(5, o.IUNITS).I(5, o.ib_ComputeKmatrix ? 1 : 0),
                "Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F");
}

}  // namespace quorv
