// The messages of the section analysis: the runtime errors of a section's geometry, prestress,
// thrusts, neutral-axis search and moment-curvature files, and the warnings of its curves.
#include <string>

#include "input/problem_state.h"
#include "report/diagnostic_writers.h"
#include "report/run_messages.h"
#include "report/section_report.h"
#include "section/stiffness_tables.h"

namespace quorv {

namespace {

constexpr DiagnosticKind kRun = DiagnosticKind::RuntimeError;

std::string_view ForceUnit(const MessageContext& m) {
  return m.iunits == kUnitsUsCustomary ? "kips" : "kN";
}

// ---- Geometry of bars on a circle: the report only ------------------------------------------

// The texts of the checks of bars on a circle, by error number from 39.
struct BarCircleErrorText {
  const char* banner;
  const char* problem;
  const char* solution;
};
constexpr BarCircleErrorText kBarCircleErrorTexts[] = {
    {"**** Runtime Error No. 39 ****",
     "Problem:  Input value for rebar diameter is greater than pile diameter.",
     "Solution: Correct the pile geometry data."},
    {"**** Runtime Error No. 40 ****", "Problem:  Input pile diameter is less than zero.",
     "Solution: Correct the pile geometry data."},
    {"**** Runtime Error No. 41 ****", "Problem:  Clear cover over rebar is less than zero.",
     "Solution: Correct pile geometry data."},
    {"**** Runtime Error No. 42 ****",
     "Problem:  Number of bar bundles is less than zero or greater than 300.",
     "Solution: Correct pile geometry data."},
    {"**** Runtime Error No. 43 ****",
     "Problem:  Number of bars per bundle is less than zero or greater than 3.",
     "Solution: Correct pile geometry data."},
    {"**** RUNTIME ERROR NO. 44 ****",
     "Problem:  Computed diameter of rebar circle is less than or equal to zero.",
     "Solution: Correct pile geometry data."},
};

template <SectionError kError>
void WriteBarCircleError(const MessageContext& m, const Diagnostic&) {
  constexpr int kFirst = static_cast<int>(SectionError::BarDiameterExceedsPile);
  const BarCircleErrorText& t = kBarCircleErrorTexts[static_cast<int>(kError) - kFirst];
  WriteBlock(m.out, ErrorTarget::ReportOnly, {t.banner, t.problem, t.solution});
}

// Fields: the section. A casing or pipe wall of zero or negative thickness.
void WriteWallThicknessError(const MessageContext& m, const Diagnostic& d) {
  const std::string problem =
      "Problem:  The wall thickness of the steel casing or pipe of section " +
      std::to_string(d.Int(0)) + " is zero or negative.";
  WriteBlock(m.out, ErrorTarget::ReportThenMessages,
             {"", "", RuntimeErrorBanner(kErrSectionGeometry), "", problem,
              "Solution: Correct the pile geometry data."});
}

// Fields: the section, the number of bars the input asks for.
void WriteTooManyBarsError(const MessageContext& m, const Diagnostic& d) {
  m.out.report.Put(Line()
                       .A("  Error in Compute_Rebar_Slice_Areas - NumBars out of valid range = ")
                       .I0(d.Int(1))
                       .A(" (more than ")
                       .I0(kMaxBars)
                       .A(" bars)"));
  const std::string problem =
      "Problem:  Section " + std::to_string(d.Int(0)) + " has more bars than can be analysed.";
  WriteBlock(m.out, ErrorTarget::ReportThenMessages,
             {"", "", RuntimeErrorBanner(kErrSectionGeometry), "", problem,
              "Solution: Correct the pile geometry data."});
}

// ---- Prestress and the neutral-axis search ---------------------------------------------------

// Fields: the computed area that is not positive.
template <int kNumber>
void WritePrestressAreaError(const MessageContext& m, const Diagnostic& d) {
  constexpr bool kConcrete = kNumber == static_cast<int>(SectionError::PrestressConcreteArea);
  const std::string computed = Line().A("The computed value is ").F0(5, d.Real(0)).text();
  WriteBlock(m.out, ErrorTarget::ReportThenMessages,
             {"", "", RuntimeErrorBanner(kNumber), "",
              "An error occurred in the computation of stresses due to prestressing.",
              kConcrete ? "The computed area of concrete in the section is less than 0.0."
                        : "The computed area of steel in the section is less than 0.0.",
              computed});
}

void WriteNeutralAxisError(const MessageContext& m, const Diagnostic&) {
  WriteBlock(m.out, ErrorTarget::ReportThenMessages,
             {"", "", RuntimeErrorBanner(static_cast<int>(SectionError::NeutralAxisNotFound)), "",
              "Location of neutral axis was not found within 1,000 iterations.",
              "Convergence for location of neutral axis is not possible."});
}

// ---- Thrusts beyond the axial capacities -----------------------------------------------------

// The texts of one thrust error: the problem line is the prefix, the load case and the suffix;
// each value line is its label, the value (F15.3), a blank and the force unit.
struct ThrustErrorText {
  const char* problemPrefix;
  const char* problemSuffix;
  const char* thrustLabel;
  const char* capacityLabel;
};

// Fields: the load case, its thrust and the capacity it exceeds [force].
template <int kNumber>
void WriteThrustError(const MessageContext& m, const Diagnostic& d) {
  static constexpr ThrustErrorText kTexts[] = {
      {"Problem:  The axial thrust load for load case no. ",
       " exceeds the axial structural capacity in compression.",
       "          Axial thrust load                  = ",
       "          Nominal axial compressive capacity = "},
      {"Problem:  The axial thrust load for load case no. ",
       " exceeds the axial structural capacity in tension.",
       "          Axial thrust load              = ",
       "          Nominal axial tensile capacity = "},
      {"Problem:  The axial thrust loading for LRFD load case no. ",
       " exceeds the nominal axial compression capacity.",
       "          Factored axial thrust loading      = ",
       "          Nominal axial compression capacity = "},
      {"Problem:  The axial thrust load for LRFD load case no. ",
       " exceeds the nominal axial tension capacity.",
       "          Factored axial thrust load     = ",
       "          Nominal axial tensile capacity = "},
  };
  const ThrustErrorText& t =
      kTexts[kNumber - static_cast<int>(SectionError::ThrustAboveCompressionCapacity)];
  const std::string problem = Line().A(t.problemPrefix).I0(d.Int(0)).A(t.problemSuffix).text();
  const Line thrust = Line().A(t.thrustLabel).F(15, 3, d.Real(1)).X(1).A(ForceUnit(m));
  const Line capacity = Line().A(t.capacityLabel).F(15, 3, d.Real(2)).X(1).A(ForceUnit(m));
  WriteBlock(m.out, ErrorTarget::ReportThenMessages,
             {"", "", RuntimeErrorBanner(kNumber), "", problem, thrust.text(), capacity.text(), "",
              "Solution: Change the properties of the section to increase the axial structural "
              "capacity.",
              ""});
}

// ---- Moment-curvature files ------------------------------------------------------------------

// Fields: the name of the file.
void WriteCurveFileError(const MessageContext& m, const Diagnostic& d) {
  const std::string problem =
      "Problem:  The moment-curvature file " + d.Text(0) + " cannot be created.";
  WriteBlock(m.out, ErrorTarget::ReportThenMessages,
             {"", "", RuntimeErrorBanner(kErrCurveFileNotCreated), "", problem,
              "Solution: Check that the folder exists and can be written."});
}

// ---- Warnings of a curve ---------------------------------------------------------------------

// Fields: the thrust level of the curve.
void WriteTooManyPointsWarning(const MessageContext& m, const Diagnostic& d) {
  WriteTooManyPointsNote(m.out.report, static_cast<int>(d.Int(0)));
}

// The curve that never reaches the crushing strain writes nothing where it is found: it is
// tallied, and the summary at the end of the report names it.
void WriteNothing(const MessageContext&, const Diagnostic&) {}

constexpr int Number(SectionError e) { return static_cast<int>(e); }

constexpr DiagnosticWriter kSectionMessageWriters[] = {
    {kRun, Number(SectionError::BarDiameterExceedsPile), 0,
     &WriteBarCircleError<SectionError::BarDiameterExceedsPile>},
    {kRun, Number(SectionError::PileDiameterNotPositive), 0,
     &WriteBarCircleError<SectionError::PileDiameterNotPositive>},
    {kRun, Number(SectionError::CoverNotPositive), 0,
     &WriteBarCircleError<SectionError::CoverNotPositive>},
    {kRun, Number(SectionError::BundleCountOutOfRange), 0,
     &WriteBarCircleError<SectionError::BundleCountOutOfRange>},
    {kRun, Number(SectionError::BarsPerBundleOutOfRange), 0,
     &WriteBarCircleError<SectionError::BarsPerBundleOutOfRange>},
    {kRun, Number(SectionError::BarCircleNotPositive), 0,
     &WriteBarCircleError<SectionError::BarCircleNotPositive>},
    {kRun, kErrSectionGeometry, kFormWallThickness, &WriteWallThicknessError},
    {kRun, kErrSectionGeometry, kFormTooManyBars, &WriteTooManyBarsError},
    {kRun, Number(SectionError::PrestressConcreteArea), 0, &WritePrestressAreaError<14>},
    {kRun, Number(SectionError::PrestressSteelArea), 0, &WritePrestressAreaError<15>},
    {kRun, Number(SectionError::NeutralAxisNotFound), 0, &WriteNeutralAxisError},
    {kRun, Number(SectionError::ThrustAboveCompressionCapacity), 0, &WriteThrustError<24>},
    {kRun, Number(SectionError::ThrustBelowTensionCapacity), 0, &WriteThrustError<25>},
    {kRun, Number(SectionError::LrfdThrustAboveCompressionCapacity), 0, &WriteThrustError<26>},
    {kRun, Number(SectionError::LrfdThrustBelowTensionCapacity), 0, &WriteThrustError<27>},
    {kRun, kErrCurveFileNotCreated, 0, &WriteCurveFileError},
    {DiagnosticKind::Warning, kWarnCurveTooManyPoints, 0, &WriteTooManyPointsWarning},
    {DiagnosticKind::Warning, kWarnNominalMomentBelowStrain, 0, &WriteNothing},
};

}  // namespace

std::span<const DiagnosticWriter> SectionMessageWriters() { return kSectionMessageWriters; }

}  // namespace quorv
