// The error blocks of a p-y pass as the report and the runtime message file receive them, the
// diagnostic dumps of the strength profile and the warnings of a pass.
#include <gtest/gtest.h>

#include "engine/messages.h"
#include "engine/py_steps.h"
#include "pycurves/py_test_support.h"

namespace quorv {
namespace {

using pytest::Layer;
using pytest::PyRun;

// Turns each case's slope from degrees into the radians the profile holds. For example, 40 degrees
// times this factor is about 0.698 rad, and the sand error prints it back as 40.00 degrees.
constexpr double kRadiansPerDegree = 0.017453292519943295;

// Soft clay to 600, a thin clay layer to 606 and sand to 1200 below a flat ground surface at the
// pile head; 100 increments of 12 on a 1200 pile.
void ThreeLayers(RunContext& run) {
  // Layers are indexed from 1. Layer 2 spans 600 to 606, so it is 6 thick, half of one 12-long
  // increment. The layer-without-node case quotes these as 6.000 in and 12.000 in.
  SoilProfile& s = run.py.profile;
  s.layerCount = 3;
  s.layers(1) = Layer(SoilCode(SoilType::SoftClay), 0.0, 600.0);
  s.layers(2) = Layer(SoilCode(SoilType::SoftClay), 600.0, 606.0);
  s.layers(3) = Layer(SoilCode(SoilType::Sand), 606.0, 1200.0);
  s.pileLength = 1200.0;
  s.incrementLength = 12.0;
  // 100 increments of 12 cover the 1200 pile exactly, and the runtime error text repeats this
  // count as "100".
  run.problem.options.NumberPileIncrements = 100;
}

// One expected error per row. report and messages are the exact texts that the report and the
// runtime message file must hold afterwards, and an empty string means that file receives nothing.
struct ErrorCase {
  // Picks the unit system for the run. The SI row prints its depth as 3.000 m, while the US rows
  // print inches or feet.
  int iunits;
  int code;
  // Copied into the pass as its error node and layer, and quoted in the texts, such as "node
  // number 7" and "layer 3".
  int node, layer;
  // Given in the run's length unit. In the unit-weight row, 1224.0 in is printed as 102.0000 ft,
  // that is 1224 / 12.
  double depth;         // [length]
  // Only the sand-slope row sets this (35), and its texts quote it as 35.00 degrees.
  double phid;          // friction angle at the node [degrees]
  // Kept in degrees here and converted before it reaches the profile.
  double slopeDegrees;  // ground slope
  const char* report;
  const char* messages;
};

// Each row builds its own run over the three-layer profile and hands ReportPyPass a failed
// curve-stage pass. The row then expects a false return, the error code copied into the run
// status, and both files matching character for character.
TEST(PyErrorBlocks, NumberedErrorsWithTheirValuesInTheirFilesAndOrder) {
  // Rows are independent because each iteration makes a fresh PyRun, so both files start empty.
  // The last row shows that a failure can end the pass with nothing written to either file.
  const ErrorCase kCases[] = {
      {kUnitsUsCustomary, kErrStrengthDepth, 101, 3, 1300.5, 0.0, 0.0,
       "**** Input Data Error No. 5 ****\n"
       "\n"
       "An error was detected that is related to an incompatibility between \n"
       "the input data defining pile embedment depth and values of shear \n"
       "strength of soil versus depth.\n"
       "\n"
       "Problem:  The value for a pile station depth is 1300.5000 in\n"
       "          This depth is below the deepest extent of the input curve for \n"
       "          shear strength of soil versus depth at 1200.0000 in\n"
       "\n"
       "Solution: Please revise the input data by either extending the \n"
       "          maximum depth for shear strength of soil or shorten the \n"
       "          pile to be entirely within the defined soil layers.\n"
       "\n"
       "\n"
       "\n"
       "Quorv ended prematurely due to input error number INP00005\n",
       "**** Input Data Error No. 5 ****\n"
       "\n"
       "An error was detected that is related to an incompatibility between \n"
       "the input data defining pile embedment depth and values of shear \n"
       "strength of soil versus depth.\n"
       "\n"
       "Problem:  The value for a pile station depth is 1300.5000 in\n"
       "          This depth is below the deepest extent of the input curve for \n"
       "          shear strength of soil versus depth at 1200.0000 in\n"
       "\n"
       "Solution: Please revise the input data by either extending the \n"
       "          maximum depth for shear strength of soil or shorten the \n"
       "          pile to be entirely within the defined soil layers.\n"
       "\n"},
      {kUnitsUsCustomary, kErrLayerWithoutNode, 0, 2, 0.0, 0.0, 0.0,
       "\n"
       "\n"
       "**** Runtime Error No. 29 ****\n"
       "\n"
       "Problem:  The thickness of layer 2 was too thin to contain a nodal point.\n"
       "          This layer lacks a nodal point and this prevents the correct computation of "
       "p-y curves for the layer . \n"
       "          The thickness of layer 2 is 6.000 in and the pile increment length is 12.000 "
       "in\n"
       "          The current number of pile increments is 100.\n"
       "          The estimated minimum number of increments needed to get at least one nodal "
       "point in the layer is 200.\n"
       "\n"
       "Solution: Increase the number of pile increments. Up to 500 pile increments are allowed "
       "in Quorv.\n"
       "          If this error occurs with the maximum number of pile increments, you will need "
       "to combine the thinnest\n"
       "          soil layer with an adjacent layer.\n"
       "\n"
       "\n"
       "\n"
       "\n"
       "Quorv ended prematurely due to runtime error number RUN00029\n",
       "\n"
       "\n"
       "**** Runtime Error No. 29 ****\n"
       "\n"
       "Problem:  The thickness of layer 2 was too thin to contain a nodal point.\n"
       "          This layer lacks a nodal point and this prevents the correct computation of "
       "the layer's p-y curves. \n"
       "          The thickness of layer 2 is 6.000 in and the pile increment length is 12.000 "
       "in\n"
       "          The current number of pile increments is 100.\n"
       "          The estimated minimum number of increments needed to get at least one nodal "
       "point in the layer is 200.\n"
       "\n"
       "Solution: Increase the number of pile increments. Up to 500 pile increments are allowed "
       "in Quorv.\n"
       "          If this error occurs with the maximum number of pile increments, you will need "
       "to combine the thinnest\n"
       "          soil layer with an adjacent layer.\n"
       "\n"
       "\n"},
      // The ground slope itself steeper than the sand: the note follows in both files, the
      // runtime message file first.
      {kUnitsUsCustomary, kErrSandSlope, 60, 3, 720.0, 35.0, 40.0,
       "**** Input Data Error No. 9 ****\n"
       "\n"
       "An error was found in the input data when computing a p-y curve using the \n"
       "Reese sand criteria for layer 3.\n"
       "\n"
       "Problem:  The angle of the ground slope can not be greater than the \n"
       "          friction angle of the sand because the slope would be unstable.\n"
       "\n"
       "Solution: Set the value for slope angle to be less than the angle of friction.\n"
       "\n"
       "In this case, the ground slope angle for layer 3 is 40.00 degrees \n"
       "and is greater than the sand's friction angle of 35.00 degrees. \n"
       "\n"
       "The friction angle of this sand must be higher than the ground slope angle.\n"
       "\n"
       "\n"
       "Quorv ended prematurely due to input error number INP00009\n",
       "**** Input Data Error No. 9 ****\n"
       "\n"
       "An error was found in the input data when computing a p-y curve using the \n"
       "Reese sand criteria for layer 3.\n"
       "\n"
       "Problem:  The angle of the ground slope can not be greater than the \n"
       "          friction angle of the sand because the slope would be unstable.\n"
       "\n"
       "Solution: Set the value for slope angle to be less than the angle of friction.\n"
       "\n"
       "In this case, the ground slope angle for layer 3 is 40.00 degrees \n"
       "and is greater than the sand's friction angle of 35.00 degrees. \n"
       "\n"
       "The friction angle of this sand must be higher than the ground slope angle.\n"},
      // Depth in metres in SI, to the report only.
      {kUnitsSi, kErrSandModulusNaN, 7, 3, 3.0, 30.0, 0.0,
       "**** Runtime Error No. 31 ****\n"
       "\n"
       "The computed value of soil modulus computed in Reese Sand is not-a-number for \n"
       "node number 7. Depth of node below pile head = 3.000 m\n"
       "\n"
       "This problem is usually due to a required soil property being left equal to zero \n"
       "or the combined effect of pile batter and ground slope exceeding the friction \n"
       "angle of one of the sand layers.\n"
       "\n"
       "\n"
       "\n"
       "Quorv ended prematurely due to runtime error number RUN00031\n",
       ""},
      // Unit weight below its data: feet in words to the runtime file, in symbols to the report.
      {kUnitsUsCustomary, kErrUnitWeightDepth, 101, 3, 1224.0, 0.0, 0.0,
       "\n"
       "**** Input Data Error No. 15 ****\n"
       "\n"
       "An error was encountered due to an incompatibility between the data \n"
       "defining pile penetration depth and effective unit weights versus depth. \n"
       "\n"
       "Problem:  The value for a pile nodal depth is 102.0000 ft\n"
       "          The pile penetration depth is below the deepest extent of the input \n"
       "          data for effective unit weight versus depth.\n"
       "\n"
       "Solution: Please revise the input data by either extending the maximum\n"
       "          depth for effective unit weight or shorten the length of pile\n"
       "          to be within the range of defined soil layers.\n"
       "\n"
       "\n"
       "\n"
       "Quorv ended prematurely due to input error number INP00015\n",
       "\n"
       "**** Input Data Error No. 15 ****\n"
       "\n"
       "An error was encountered due to an incompatibility between the data \n"
       "defining pile penetration depth and effective unit weights versus depth. \n"
       "\n"
       "Problem:  The value for a pile nodal depth is 102.0000 feet.\n"
       "          This depth is below the deepest extent of the input data for\n"
       "          effective unit weight versus depth.\n"
       "\n"
       "Solution: Please revise the input data by either extending the maximum\n"
       "          depth for effective unit weight or shorten the length of pile\n"
       "          to be within the range of defined soil layers.\n"
       "\n"},
      // The soft clays' default eps50 failure stops the run without a message.
      {kUnitsUsCustomary, kErrSoftClayEps50Band, 5, 1, 48.0, 0.0, 0.0, "", ""},
  };
  for (const ErrorCase& c : kCases) {
    PyRun f(c.iunits);
    ThreeLayers(f.run());
    // ThreeLayers leaves the slope alone, so it is set afterwards. Only the sand-slope row is
    // non-zero.
    f.run().py.profile.groundSlopeAngle = c.slopeDegrees * kRadiansPerDegree;
    PyPassResult pass;
    pass.runErrorCode = c.code;
    // Every row is reported at the curve stage. The other stages are exercised by
    // InternalErrorsNameTheirCause below.
    pass.errorStage = PyErrorStage::Curve;
    pass.errorNode = c.node;
    pass.errorLayer = c.layer;
    pass.errorDepth = c.depth;
    pass.errorFrictionAngle = c.phid;
    // A false result marks the pass as failed, and streaming the code names the row in any failure
    // output.
    EXPECT_FALSE(ReportPyPass(f.run(), pass)) << c.code;
    // The run's status keeps the same code that was placed in the pass.
    EXPECT_EQ(f.run().status.runErrorCode, c.code);
    EXPECT_EQ(f.report, c.report) << c.code;
    EXPECT_EQ(f.messages, c.messages) << c.code;
  }
}

// Checks the properties-stage dump written when no strength rule covers the boundary between two
// layer kinds.
TEST(PyErrorBlocks, InterfaceWithoutStrengthRuleDumpsTheTwoLayers) {
  // A user p-y curve over an elastic subgrade: no rule for the strength at their boundary.
  PyRun f;
  // The boundary at 120 sits between a user p-y layer and an elastic-subgrade layer.
  SoilProfile& s = f.run().py.profile;
  s.layerCount = 3;
  s.layers(1) = Layer(SoilCode(SoilType::UserPy), 0.0, 120.0);
  s.layers(2) = Layer(SoilCode(SoilType::ElastSg), 120.0, 240.0);
  s.layers(3) = Layer(SoilCode(SoilType::SoftClay), 240.0, 600.0);
  s.pileLength = 600.0;
  // The error comes from fn_c itself at that boundary. ASSERT ends the test here if fn_c returns
  // anything else, since the report below would then mean nothing.
  ASSERT_EQ(fn_c(s, 120.0).runErrorCode, kErrInterfaceClasses);
  PyPassResult pass;
  pass.runErrorCode = kErrInterfaceClasses;
  pass.errorStage = PyErrorStage::Properties;
  // The interface diagnosis fills the pass, and its fields reappear in the dump: soil types 4 and
  // 5, JBOT index 3 and the "At tip condition = F" line.
  pass.errorInterface = DiagnoseStrengthInterface(s, 120.0, true);
  EXPECT_FALSE(ReportPyPass(f.run(), pass));
  // The depth is printed in both units: 120.00 inches and 120 / 12 = 10.00 ft.
  EXPECT_EQ(f.report,
            "\n"
            "\n"
            " ***** Runtime Error No. 30 *****\n"
            "\n"
            " Error in fn_c, please report by email to the developers of Quorv\n"
            "\n"
            " X depth value for f(c) = 120.00 inches =  10.00 ft\n"
            " Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4 = user input p-y curve)\n"
            " Soil type above        = 4 = User p-y  \n"
            " Soil type below        = 5 = Elast SG  \n"
            " cohesionless           = 2\n"
            " cohesive               = 1\n"
            " JBOT index             = 3 = index number of strength value below depth in "
            "question\n"
            " At tip condition       = F, T = true, F = false\n"
            " i_SoilLayer_py_Type(JBOT/2)   = 17\n"
            " i_SoilLayer_py_Type(JBOT/2+1) = 16\n"
            "\n"
            "\n"
            "Quorv ended prematurely due to runtime error number RUN00030\n");
  // This error goes to the report alone, and the runtime message file stays empty.
  EXPECT_EQ(f.messages, "");
  EXPECT_EQ(f.run().status.runErrorCode, kErrInterfaceClasses);
}

// Internal failures all share one run error code, and the text before the closing lines is chosen
// by stage and soil type.
TEST(PyErrorBlocks, InternalErrorsNameTheirCause) {
  // One expected opening text per combination of error stage and layer-2 soil type.
  struct Case {
    PyErrorStage stage;
    int soilType;
    const char* firstLines;
  };
  const Case kCases[] = {
      // A depth on a boundary that matches no pair of layers (here a gap between them).
      {PyErrorStage::Properties, SoilCode(SoilType::SoftClay),
       "\n"
       "\n"
       " Internal error in function C (undrained shear strength)\n"
       " The layer interface cannot be located\n"
       " Please contact Varnex for support\n"
       "\n"
       " Elevation             =   0.1200000E+03\n"
       " b_AtInterface         = T\n"
       " b_InMiddle            = F\n"
       " b_AtTip               = F\n"
       " b_AtNode              = T\n"
       " Layer index above     = 1\n"
       " Layer index below     = 2\n"
       " DABS(X-XLayerBottom(KTOP))    =   0.0000000E+00\n"
       " DABS(X-XLayerTop(KBOT))    =   0.1200000E+02\n"},
      {PyErrorStage::Modulus, SoilCode(SoilType::StfClyBW),
       "Not-a-Number error in stiff clay with water at line 502\n"},
      {PyErrorStage::Modulus, SoilCode(SoilType::StfClyAW),
       "The computed value of soil modulus is not-a-number for node number 11 in layer 2.\n"},
      {PyErrorStage::Curve, SoilCode(SoilType::StfClyAW),
       "Default values of soil properties cannot be computed in generic units for layer 2.\n"},
  };
  // Each case builds a fresh two-layer run.
  for (const Case& c : kCases) {
    PyRun f;
    SoilProfile& s = f.run().py.profile;
    s.layerCount = 2;
    s.layers(1) = Layer(SoilCode(SoilType::SoftClay), 0.0, 120.0);
    // Layer 2 starts at 132, not 120, which leaves a gap below layer 1. The first case's dump
    // shows it as DABS(X-XLayerTop(KBOT)) = 12, that is 132 - 120.
    s.layers(2) = Layer(c.soilType, 132.0, 600.0);
    s.pileLength = 600.0;
    PyPassResult pass;
    pass.runErrorCode = kErrInternal;
    pass.errorStage = c.stage;
    // Node 11 and layer 2 are the values quoted in the modulus and default-property texts.
    pass.errorNode = 11;
    pass.errorLayer = 2;
    pass.errorDepth = 120.0;
    // The interface is diagnosed for every case, but only the properties-stage text prints its
    // fields.
    pass.errorInterface = DiagnoseStrengthInterface(s, 120.0, true);
    EXPECT_FALSE(ReportPyPass(f.run(), pass));
    // Every cause text is followed by the same two blank lines and the RUN00999 closing line.
    EXPECT_EQ(f.report, std::string(c.firstLines) +
                            "\n"
                            "\n"
                            "Quorv ended prematurely due to runtime error number RUN00999\n");
    // The status records 999 whatever the cause text was.
    EXPECT_EQ(f.run().status.runErrorCode, 999);
  }
}

// Warnings alone leave the pass successful. Each Add is tallied, and sand warnings are echoed to
// the runtime file.
TEST(PyErrorBlocks, WarningsOfAPassAreTalliedAndSandTellsTheRuntimeFile) {
  PyRun f;
  PyPassResult pass;
  // The sand friction warning is added twice, around a soft-clay warning, so its tally must reach
  // 2.
  pass.warnings.Add(kWarnSandFriction);
  pass.warnings.Add(kWarnSoftClayStrengthUs);
  pass.warnings.Add(kWarnSandFriction);
  // True, because no error code was set on the pass.
  EXPECT_TRUE(ReportPyPass(f.run(), pass));
  EXPECT_EQ(f.run().status.warnings.tally(kWarnSandFriction), 2);
  EXPECT_EQ(f.run().status.warnings.tally(kWarnSoftClayStrengthUs), 1);
  // Warnings never set the run error code.
  EXPECT_EQ(f.run().status.runErrorCode, 0);
  const std::string once =
      "\n"
      "**** Warning ****\n"
      "\n"
      "An unreasonable value for friction angle was input for a Reese sand layer. \n"
      "The input value is either smaller than 20 degrees or higher than 48 degrees.\n"
      "The input data should be checked for correctness.\n"
      "\n"
      "The input value for friction angle was used in computations.\n"
      "\n";
  // One sand block per Add goes to the runtime file, for two copies in all. The soft-clay warning
  // writes nothing there.
  EXPECT_EQ(f.messages, once + once);
  // At this point no warning text has reached the report.
  EXPECT_EQ(f.report, "");
}

// The warning summary names the p-y warnings by their texts.
TEST(PyErrorBlocks, WarningSummaryTextsOfTheClayCriteria) {
  // Builds the warning tallies from one pass, then writes them out as a summary in the report.
  PyRun f;
  PyPassResult pass;
  pass.warnings.Add(kWarnSoftClayStrengthUs);
  pass.warnings.Add(kWarnSoftClayStrengthUs);
  // This code is added as a plain number. The summary reports it once, after the soft-clay
  // warning.
  pass.warnings.Add(3262);
  EXPECT_TRUE(ReportPyPass(f.run(), pass));
  // The summary call is expected to return -300.
  EXPECT_EQ(WriteWarningSummary(f.run()), -300);
  // The banner is a line of 80 dashes, the title indented by 27 spaces, another 80 dashes, then a
  // blank line.
  const std::string banner = "\n" + std::string(80, '-') + "\n" + std::string(27, ' ') +
                             "Summary of Warning Messages\n" + std::string(80, '-') + "\n\n";
  // The report holds only the banner and the summary, because the pass itself wrote nothing there.
  // Each warning is introduced by its count: 2 times for the soft clay and 1 time for the other.
  EXPECT_EQ(f.report,
            banner +
                "The following warning was reported 2 times\n"
                "\n"
                "An unreasonable value for undrained shear strength was input for a soft clay "
                "layer.\n"
                "The input value is greater than 1250 psf.\n"
                "The input data should be checked for correctness.\n"
                "The following warning was reported 1 times\n"
                "\n"
                "An unreasonable value for undrained shear strength was input for a stiff clay "
                "without free water using k layer.\n"
                "The input value is greater than 8000 psf.\n"
                "The input data should be checked for correctness.\n");
}

}  // namespace
}  // namespace quorv
