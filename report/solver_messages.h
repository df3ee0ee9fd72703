// Message texts of the pile solution: layer-node faults, the small-pivot error of the pile-head
// system, the iteration history and its failures with the convergence advice, and the warning of
// sections past their moment-curvature table. The report writers add numbers and unit labels.
#pragma once

#include <string_view>

namespace quorv {

// Diagnostic texts of a layer whose last node is not found (each number follows in I0).
constexpr std::string_view kTextLayerNodesError2 =
    "ERROR 2 in computing i_BottomNodeInLayer in subroutine Assign_Nodes_To_Layers";
// Each label here is padded with blanks to the same length, so the number that follows every label
// starts in one column.
constexpr std::string_view kTextLayerNodesError2Count = "Num_Nodes_To_Assign = ";
constexpr std::string_view kTextLayerNodesError2Layer = "i_layer             = ";
constexpr std::string_view kTextLayerNodesError2Searched = "k_layer             = ";
constexpr std::string_view kTextLayerNodesError2Last = "JLastLayer          = ";
constexpr std::string_view kTextLayerNodesError2Layers = "i_Number_of_Layers  = ";
// The ERROR 3 texts repeat the layout of the ERROR 2 texts with their own banner and labels; the
// count and layer-total labels have the same text as in ERROR 2 but stay separate constants.
constexpr std::string_view kTextLayerNodesError3 =
    "ERROR 3 in computing i_BottomNodeInLayer in subroutine Assign_PY_Output_Depths_To_Layers";
// These labels are padded to the same length as the first, so each number that follows lines up
// under the others.
constexpr std::string_view kTextLayerNodesError3Count = "Num_Nodes_To_Assign = ";
constexpr std::string_view kTextLayerNodesError3Layer = "ILAYER              = ";
constexpr std::string_view kTextLayerNodesError3Searched = "KLAYER              = ";
constexpr std::string_view kTextLayerNodesError3Last = "Jlayer              = ";
constexpr std::string_view kTextLayerNodesError3Layers = "i_Number_of_Layers  = ";

// Runtime Error No. 11 texts. The writer prints the banner, problem line, "Node number",
// "Pivot value" (E12.5), the solution lines and the dump of A, b and x (E12.4).
constexpr std::string_view kTextError11Banner = "**** Runtime Error No. 11 ****";
// The two problem lines differ only in whether the Gauss solver is named; the Report form names it
// and the Messages form leaves it out.
constexpr std::string_view kTextError11ProblemReport =
    "Problem:  Solution failed due to small pivot value in Gauss solver.";
constexpr std::string_view kTextError11ProblemMessages =
    "Problem:  Solution failed due to small pivot value.";
// The ten leading blanks match the width of "Problem:  " and "Solution: ", so the node and pivot
// lines sit under the text of those lines.
constexpr std::string_view kTextError11Node = "          Node number = ";
constexpr std::string_view kTextError11Pivot = "          Pivot value = ";
// The first solution line ends with a blank, and the next two lines carry the ten-blank indent of
// continuation lines.
constexpr std::string_view kTextError11Solution1 =
    "Solution: This error usually occurs when a lateral bearing capacity failure occurs. ";
constexpr std::string_view kTextError11Solution2 =
    "          Reduce the load on the pile and repeat the analysis.";
constexpr std::string_view kTextError11Solution3 =
    "          You may also consider increasing pile diameter or pile length.";
// Each title of the A, b and x dump ends with one blank.
constexpr std::string_view kTextError11MatrixTitle = "[A] matrix ";
constexpr std::string_view kTextError11VectorBTitle = "{b} vector ";
constexpr std::string_view kTextError11VectorXTitle = "{x} vector ";

// Message texts of the iteration (numbers and unit labels are added by the writer).
constexpr std::string_view kTextIterationLine = "Iteration ";
// The report form of this label has one more leading blank than the other form; otherwise the two
// are the same.
constexpr std::string_view kTextIterationYTop = "Y(top) =";
constexpr std::string_view kTextIterationYTopReport = " Y(top) =";
// These pieces begin with a comma or a blank, so they follow a number already on the iteration
// line.
constexpr std::string_view kTextIterationDYmax = ", dYmax =";
constexpr std::string_view kTextIterationAtNode = " at node ";
constexpr std::string_view kTextIterationDeltaDYmax = ", Delta dYmax =";
// These three pieces make one sentence around the case number and the iteration limit: "Analysis
// Case " n " has failed to converge within " m " iterations."
constexpr std::string_view kTextFailedCase = "Analysis Case ";
constexpr std::string_view kTextFailedToConverge = " has failed to converge within ";
constexpr std::string_view kTextFailedIterations = " iterations.";
constexpr std::string_view kTextLastFiveIterations =
    "The following lines are a few of the results from the last five iterations.";

// The Error 9 texts are a banner, a detection line and a problem line, then the computed and limit
// lines that take numbers, then the advice lines.
constexpr std::string_view kTextError9Banner = "**** Runtime Error No. 9 ****";
constexpr std::string_view kTextError9Detected =
    "An error in the analysis was detected by the program. ";
constexpr std::string_view kTextError9Problem =
    "Problem:  The computed deflection is larger than the specified excess deflection limit.";
// The computed and limit labels are both 44 characters after the indent, so the two deflections
// line up.
constexpr std::string_view kTextError9Computed =
    "          The computed deflection of the pile head is ";
constexpr std::string_view kTextError9Limit =
    "          The specified excess deflection limit is    ";
constexpr std::string_view kTextError9Overloading =
    "          This error may be due to overloading the pile or bad input data.";
constexpr std::string_view kTextError9Solution1 =
    "Solution: Please check input values for pile loading and soil properties for accuracy ";
constexpr std::string_view kTextError9Solution2 =
    "          and/or increase the diameter and/or length of the pile if necessary.";

// Error 28 has two pairs of lines, one for the pile-top deflection and one for the largest change
// in deflection; each pair is a statement, then a label ending before an iteration number.
constexpr std::string_view kTextError28Banner = "**** Runtime Error No. 28 ****";
constexpr std::string_view kTextError28Top =
    "An error has occured when computing pile-top deflection.";
constexpr std::string_view kTextError28TopIteration =
    "Top deflection is Not-A-Number after iteration ";
constexpr std::string_view kTextError28Change =
    "An error has occured when computing maximum change in deflections.";
constexpr std::string_view kTextError28ChangeIteration =
    "Maximum change in deflection is Not-A-Number after iteration ";
// Each node suffix starts with a comma, so it continues the line after the iteration number; the
// three suffixes name Y, Es and EI.
constexpr std::string_view kTextError28NodeY = ", computed deflection Y is not-a-number at node ";
constexpr std::string_view kTextError28NodeEs =
    ", computed soil modulus Es is not-a-number at node ";
constexpr std::string_view kTextError28NodeEI = ", computed EI is not-a-number at node ";

// This banner, unlike the others, has blanks on both sides of the asterisks.
constexpr std::string_view kTextError10Banner = "  ****  Runtime Error No. 10  ****  ";
constexpr std::string_view kTextError10Limit =
    "The analysis failed to converge within the limit of ";
constexpr std::string_view kTextError10LimitEnd = " iterations.";
// The four labels are padded to one length, so the four values print in one column.
constexpr std::string_view kTextError10DYmax =
    "Maximum change in nodal deflections                      = ";
constexpr std::string_view kTextError10DeltaDYmax =
    "Maximum change in nodal deflections from prior iteration = ";
constexpr std::string_view kTextError10MinDYmax =
    "Minimum change in nodal deflections in all interations   = ";
constexpr std::string_view kTextError10Tolerance =
    "Specified convergence tolerance on nodal deflections     = ";
// The two title lines share the same nine-blank lead, so they stack as one centred heading.
constexpr std::string_view kTextConvergenceTitle1 =
    "         Analysis of Convergence Performance and Recommendations for         ";
constexpr std::string_view kTextConvergenceTitle2 =
    "         Modification of Iterations Limit and Convergence Tolerance          ";
constexpr std::string_view kTextConvergenceIntro1 =
    "The following recommendations are made on the basis of an analysis of ";
constexpr std::string_view kTextConvergenceIntro2 =
    "convergence performance for the last analysis. ";
constexpr std::string_view kTextEstimateNotComputable1 =
    "The estimated number of iterations needed to obtain a solution cannot be computed.";
constexpr std::string_view kTextEstimateNotComputable2 =
    "for the current convergence limit values.";
constexpr std::string_view kTextEstimate1 =
    "The estimated number of iterations needed to obtain a solution for the current convergence ";
constexpr std::string_view kTextEstimate2 = "tolerance value is ";
constexpr std::string_view kTextEstimate2End = " iterations.";
constexpr std::string_view kTextMoreIterations =
    "A solution may be possible by increasing the maximum number of iterations to above this "
    "value.";
// The Si form writes the limit as 1,000 and moves the trailing "a " onto a separate literal piece;
// the message is otherwise the same as the form above.
constexpr std::string_view kTextRaiseTolerance1 =
    "The estimated number of iterations required to obtain a solution is greater than 1000, so a ";
constexpr std::string_view kTextRaiseTolerance1Si =
    "The estimated number of iterations required to obtain a solution is greater than 1,000, so "
    "a ";
constexpr std::string_view kTextRaiseTolerance2 =
    "solution can only be obtained if the convergence tolerance is increased in value.";
constexpr std::string_view kTextToleranceAdvice1 =
    "The current value for convergence tolerance is less than the recommended upper limit of ";
// The Inches and Meters forms state the same limit, since 0.0001 in times 0.0254 m/in is
// 0.00000254 m.
constexpr std::string_view kTextToleranceAdvice2Inches =
    "0.0001 inches, so a solution is possible if the convergence tolerance is raised to a value ";
constexpr std::string_view kTextToleranceAdvice2Meters =
    "0.00000254 meters, so a solution is possible if the convergence tolerance is raised to a "
    "value ";
constexpr std::string_view kTextToleranceAdvice3 = "greater than ";
constexpr std::string_view kTextToleranceAdvice4Inches =
    "It is recommended that the convergence tolerance not be raised above 0.0001 inches.";
constexpr std::string_view kTextToleranceAdvice4Meters =
    "It is recommended that the convergence tolerance not be raised above 0.00000254 meters.";
// This form gives the same metre limit as 2.54E-6 instead of 0.00000254.
constexpr std::string_view kTextToleranceAdvice4MetersNoEstimate =
    "It is recommended that the convergence tolerance not be raised above 2.54E-6 meters.";
// These four lines make one paragraph; the last two give the iteration limit of 1000 as the way
// out.
constexpr std::string_view kTextNotLikely1 =
    "The analysis of convergence performance found that it is not likely that a ";
constexpr std::string_view kTextNotLikely2 =
    "solution can be obtained by changing the solution criteria for this problem. ";
constexpr std::string_view kTextNotLikely3 =
    "However, the maximum number of iterations is less than 1000, so a solution ";
constexpr std::string_view kTextNotLikely4 =
    "may be obtained by raising the maximum number of iterations to 1000.";
// These three lines make one paragraph that ends by attributing the failure to the structural or
// geotechnical capacity of the pile.
constexpr std::string_view kTextNotPossible1 =
    "The analysis of convergence performance found that it is not possible to obtain a ";
constexpr std::string_view kTextNotPossible2 =
    "solution by changing the solution criteria for this problem. This indicates that  ";
constexpr std::string_view kTextNotPossible3 =
    "the pile is loaded above its structural and/or geotechnical capacity.";

// Warning of a converged case with nodes past the last point of their moment-curvature table.
constexpr std::string_view kTextUltimateBanner =
    "**** Warning - Ultimate Moment Capacity of Pile Section Reached ****";
// Each element of the array is one line of the explanation paragraph, in print order.
constexpr std::string_view kTextUltimateExplanation[] = {
    "The curvature of the pile at one or more nodes passed the last point of the",
    "moment-curvature curve of its section. The bending moment there has reached the",
    "largest moment the section can develop and a plastic hinge has formed. Beyond the",
    "last point the bending stiffness was taken as the last moment divided by the",
    "curvature, so the computed response is not reliable for design. Reduce the",
    "loading or increase the moment capacity of the pile section."};
// Each of the two labels ends in "= ", and its value follows on the same line.
constexpr std::string_view kTextUltimateNodeCount =
    "Number of nodes beyond the last point of the moment-curvature curve = ";
constexpr std::string_view kTextUltimateDepth =
    "Depth of the uppermost of these nodes                            = ";

constexpr std::string_view kTextOutputVerified =
    "Output Verification: Computed forces and moments are within specified convergence limits.";
// The US forms frame the banner in asterisks, and the Si forms are plain text; within each unit
// system, the Report form carries code 5501 and the Messages form carries code 550.
constexpr std::string_view kTextImbalanceBannerReportUs =
    "**** Warning - POSSIBLE Solution ERROR 5501 ****";
constexpr std::string_view kTextImbalanceBannerMessagesUs =
    "**** Warning - POSSIBLE Solution ERROR 550 ****";
constexpr std::string_view kTextImbalanceBannerReportSi = "Possible Solution Error 5501";
constexpr std::string_view kTextImbalanceBannerMessagesSi = "Possible Solution Error 550";
// Both labels are 62 characters long, because the force label has a double blank in "pile
// solution", so the two imbalances line up.
constexpr std::string_view kTextMaxMomentImbalance =
    "Maximum internal moment imbalance for pile solution         = ";
constexpr std::string_view kTextMaxForceImbalance =
    "Maximum internal lateral force imbalance for pile  solution = ";
// This piece has the same text as kTextIterationAtNode but is a separate constant.
constexpr std::string_view kTextImbalanceAtNode = " at node ";

}  // namespace quorv
