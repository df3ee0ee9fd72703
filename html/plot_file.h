// Reader of the plot output file: every line type found by its label, its numbers read from their
// fixed fields, the groups tied to the counts that head them. Feeds the HTML report.
#pragma once

#include <string>
#include <vector>

namespace quorv::html {

// One moment-curvature table: a section at one axial thrust (a Line 4 and its Line 5 points).
struct BendingTable {
  std::string kind;  // "4acd" nonlinear, "4b" input M-EI, "4e" elastic, "4f" elastic-plastic
  int section = 0;   // 1-based
  int thrust = 0;    // 1-based thrust level of the section
  double axialThrust = 0.0;
  double nominalMomentCapacity = 0.0;
  std::vector<double> moment, bendingStiffness, curvature;
};

// One printed p-y curve (Line 7 and its Line 8 points).
struct PyCurve {
  int number = 0;         // curve number of the Line 7 label; 0 for a depth above the ground
  double depth = 0.0;     // depth of the curve as input
  std::string criterion;  // the criterion as the Line 8 labels name it ("API sand")
  std::vector<double> y, p;
};

// The nodal results of one reported load case (Line 10 group) and its length study (Line 12).
struct CaseNodes {
  int loadCase = 0;  // the case number of the Line 11 label that closes the group
  bool lrfd = false;
  std::vector<double> x, y, moment, shear, soilReaction, bendingStiffness;
  std::vector<double> studyLength, studyDeflection, studyMaxMoment, studyMaxShear;
};

// Line 13: the pile-head response of one load case.
struct CaseSummary {
  double headShear = 0.0, headDeflection = 0.0, maxMoment = 0.0, maxShear = 0.0;
  double headRotation = 0.0;  // [rad]
};

struct StiffnessPoint {  // Line 15
  double shear = 0.0, moment = 0.0, k22 = 0.0, k23 = 0.0, k32 = 0.0, k33 = 0.0;
  double headDeflection = 0.0, headRotation = 0.0;
};

struct PushoverStep {  // Line 17
  int step = 0, boundary = 0;
  double headDeflection = 0.0, headMoment = 0.0, maxMoment = 0.0, shear = 0.0;
  double depthOfMaxMoment = 0.0, depthOfMaxShear = 0.0;
};

struct BucklingPoint {  // Line 18 after Line 17a
  double axialThrust = 0.0, headDeflection = 0.0, maxMoment = 0.0, maxShear = 0.0;
};

// Everything a plot file holds, in the run's computation units (bending tables in the units of
// the section analysis).
struct PlotData {
  int analysisType = 0;
  int units = 0;  // 1 US customary, 2 SI
  bool stiffnessMatrix = false;
  int sectionCount = 0;
  std::string thrustLine;  // "3a" .. "3f", empty without bending tables
  int thrustCount = 0;
  std::vector<BendingTable> bendingTables;
  bool hasPyCurveCount = false;  // Line 6 seen
  std::vector<PyCurve> pyCurves;
  int loadCount = 0, nodeCount = 0;  // Line 9 (0 when it is not written)
  std::vector<CaseNodes> cases;
  std::vector<CaseSummary> summary;
  std::vector<StiffnessPoint> stiffness;
  bool hasPushover = false;  // Line 16 seen
  int pushoverFreeSteps = 0, pushoverFixedSteps = 0, pushoverBoundary = 0;
  std::vector<PushoverStep> pushover;
  bool hasBuckling = false;  // Line 17a seen
  double bucklingCapacity = 0.0, bucklingSlope = 0.0, bucklingIntercept = 0.0;
  std::vector<BucklingPoint> buckling;
  // The file reaches its last line: the buckling line of a pile analysis, the bending tables of
  // a bending-properties run. A run stopped by an error leaves a file that ends earlier.
  bool complete = false;
};

// The outcome of a read: the data, or a message "NAME:LINE: what is wrong" naming the first
// faulty line (the line after the last one for a file that ends inside a group).
struct PlotRead {
  bool ok = false;
  std::string error;
  PlotData data;
};

// Reads the text of a plot file; `name` is the file name the messages use.
PlotRead ReadPlotFile(const std::string& text, const std::string& name);

}  // namespace quorv::html
