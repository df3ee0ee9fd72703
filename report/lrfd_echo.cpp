// The LRFD part of the echo: unfactored load groups and their distributed-load points, totals by
// load category, the load and resistance factors, the factored loads of every combination (and
// their transformation for the pile batter) and the sorted factored axial thrusts.
#include "base/constants.h"
#include "report/lrfd_echo.h"

#include <cmath>
#include <string>
#include <string_view>

#include "base/portable_math.h"
#include "report/writers.h"

namespace quorv {

namespace {

// A load category: its name in the group table (16 columns), in the totals table (17 columns)
// and its abbreviation in the factored-load expression. Rain and snow carry their own
// abbreviations: they are not dead loads.
struct CategoryNames {
  // Exactly 16 characters, the width of the load-type column in the load-group table; it also
  // titles each distributed-load table.
  std::string_view group;
  // Exactly 17 characters, filling the first column of the totals table.
  std::string_view total;
  std::string_view abbreviation;
};

// Indexed by category number minus one. The order matches the column order of the factor summary
// (DL, LL, EQ, IM, Wind, Water, Ice, Soil, Roof, Rain, Snow, Temp, Spec), and the per-category
// sums and factors are read with the same numbers.
constexpr CategoryNames kCategories[kLrfdCategoryCount] = {
    {"Dead Load   (DL)", "Dead Loads   (DL)", "DL"},
    {"Live Load   (LL)", "Live Loads   (LL)", "LL"},
    {"Earthquake  (EQ)", "Earthquake   (EQ)", "EQ"},
    {"Impact Load (IM)", "Impact Loads (IM)", "IM"},
    {"Wind Load    (W)", "Wind Loads    (W)", "W"},
    {"Water Load  (HW)", "Water Loads  (HW)", "HW"},
    {"Ice Load   (Ice)", "Ice Loads   (Ice)", "Ice"},
    {"Horiz. Soil (Hs)", "Horiz. Soil  (Hs)", "Hs"},
    {"Live Roof   (Lr)", "Live Roof    (Lr)", "Lr"},
    {"Rain Load   (Rn)", "Rain Loads   (Rn)", "Rn"},
    {"Snow Load   (Sn)", "Snow Loads   (Sn)", "Sn"},
    {"Temperature (Tm)", "Temperature  (Tm)", "Tm"},
    {"Special     (Sp)", "Special      (Sp)", "Sp"},
};

// Guards a category number taken from a load group. Outside 1..kLrfdCategoryCount it returns null,
// and the group row then gets an empty load-type name instead of reading past the table.
const CategoryNames* CategoryOf(int k) {
  return k >= 1 && k <= kLrfdCategoryCount ? &kCategories[k - 1] : nullptr;
}

// The batter below which the reader leaves the factored loads unturned [rad].
constexpr double kBatterTolerance = 1.0e-6;

// Any units value other than kUnitsSi is treated as US customary.
bool IsUs(const ProblemState& p) { return p.options.IUNITS != kUnitsSi; }

// Makes two passes over the groups. The first writes one summary row per group; the second writes
// a depth/load table only for groups with points, so all summary rows come before any point table.
void WriteLoadGroups(OutputChannel& r, const ProblemState& p) {
  const bool us = IsUs(p);
  WriteSectionBanner(r, "Unfactored Loading Groups for LRFD Analysis");
  r.Put(Line().A("Number of Loading Groups = ").I0(p.lrfdLoadCount));
  r.Blank();
  r.Put(" Load                       Horizontal                       Axial   No. of");
  r.Put("Group   Load Type                Force        Moment         Force   Points");
  r.Put(us ? "                                   lbs        in-lbs           lbs"
           : "                                    kN          kN-m            kN");
  r.Put("-----   ----------------  ------------  ------------  ------------  -------");
  for (int j = 1; j <= p.lrfdLoadCount; ++j) {
    const LrfdLoad& load = p.lrfdLoads(j);
    const CategoryNames* category = CategoryOf(load.lrfdCategory);
    r.Put(Line()
              .I(5, j)
              .X(3)
              .A(category ? category->group : std::string_view(), 16)
              .F(14, 2, load.horizontalForce)
              .F(14, 2, load.moment)
              .F(14, 2, load.axialForce)
              .I(9, load.distLoadPointCount));
  }
  for (int j = 1; j <= p.lrfdLoadCount; ++j) {
    const LrfdLoad& load = p.lrfdLoads(j);
    // Groups with no points are skipped; a negative count is handled the same as zero.
    if (load.distLoadPointCount < 1) continue;
    r.Blank();
    r.Put(Line()
              .A("Number of Distributed Loading Points Input for Load Group ")
              .I0(j)
              .A(" = ")
              .I0(load.distLoadPointCount));
    r.Blank();
    r.Put("Point           Depth    Dist. Load");
    r.Put(us ? " No.           inches         lb/in" : " No.           meters          kN/m");
    r.Put("-----    ------------  ------------");
    for (int i = 1; i <= load.distLoadPointCount; ++i) {
      const ProfilePoint& point = load.distLoad(i);
      r.Put(Line().I(5, i).F(16, 3, point.depth).F(14, 3, point.value));
    }
  }
  r.Blank();
}

// Prints every category, including those with no loads, from sums already held in p.lrfdFactored;
// nothing is summed here.
void WriteCategoryTotals(OutputChannel& r, const ProblemState& p) {
  const bool us = IsUs(p);
  const LrfdFactoredLoads& f = p.lrfdFactored;
  r.Blank();
  r.Put("Totals of Unfactored Loads by Load Type for LRFD Analyses:");
  r.Blank();
  r.Put("                     Horizontal                       Axial    Number");
  r.Put("Load Type                 Force        Moment         Force  of Loads");
  r.Put(us ? "                            lbs        in-lbs           lbs"
           : "                             kN          kN-m            kN");
  r.Put("-----------------  ------------  ------------  ------------  --------");
  for (int k = 1; k <= kLrfdCategoryCount; ++k) {
    r.Put(Line()
              .A(kCategories[k - 1].total)
              .F(14, 2, f.sumH(k))
              .F(14, 2, f.sumM(k))
              .F(14, 2, f.sumP(k))
              .I(10, f.loadsInCategory(k)));
  }
  r.Blank();
}

void WriteFactorSummary(OutputChannel& r, const ProblemState& p) {
  r.Blank();
  r.Put("Summary of Load and Resistance Factors:");
  r.Blank();
  r.Put(
      " No.    DL     LL     EQ     IM    Wind   Watr    Ice   Soil   Roof   Rain   Snow   Temp   "
      "Spec   M Rf   V Rf   Name");
  // Writes one row per combination: a load factor for each category in table order, then the
  // moment and shear resistance factors, then the name.
  for (int i = 1; i <= p.lrfdCombinationCount; ++i) {
    const LrfdCombination& c = p.lrfdCombinations(i);
    Line row;
    row.I(3, i);
    for (int k = 1; k <= kLrfdCategoryCount; ++k) row.F(7, 2, c.loadFactors(k));
    row.F(7, 2, c.resistanceFactorMoment).F(7, 2, c.resistanceFactorShear).X(4);
    row.A(TrimRight(c.combinationName));
    // Trimming the whole row removes the four pad blanks when the name is empty.
    r.Put(TrimRight(row.text()));
  }
  r.Blank();
}

// "Factored Load = " and one term per category with a load factor: " +1.25*DL".
Line FactoredLoadExpression(const LrfdCombination& c) {
  Line line;
  line.A("Factored Load = ");
  for (int k = 1; k <= kLrfdCategoryCount; ++k) {
    const double factor = c.loadFactors(k);
    // Categories with a zero factor are left out, so a combination whose factors are all zero
    // prints only the prefix.
    if (factor == 0.0) continue;
    // The sign is written on its own and the magnitude is formatted with two decimals, so a factor
    // of -0.9 on wind yields a minus sign, 0.9 to two places, then *W.
    line.A(factor < 0.0 ? " -" : " +")
        .F0(2, std::fabs(factor))
        .A("*")
        .A(kCategories[k - 1].abbreviation);
  }
  return line;
}

// Writes one block per combination, reading the factored loads by combination number from
// p.lrfdFactored. WriteFactoredTotals tabulates the same three values again.
void WriteCombinations(OutputChannel& r, const ProblemState& p) {
  const bool us = IsUs(p);
  const std::string_view force = us ? " lbs" : " kN";
  const std::string_view moment = us ? " in-lbs" : " kN-m";
  const LrfdFactoredLoads& f = p.lrfdFactored;
  for (int i = 1; i <= p.lrfdCombinationCount; ++i) {
    const LrfdCombination& c = p.lrfdCombinations(i);
    r.Blank();
    r.Put(Line().A("Factored Load Combination No. ").I0(i));
    r.Blank();
    r.Put(Line().A("Load Combination Name = ").A(TrimRight(c.combinationName)));
    r.Put(
        Line().A("Structural Resistance Factor for Flexure = ").F(5, 3, c.resistanceFactorMoment));
    r.Put(Line().A("Structural Resistance Factor for Shear   = ").F(5, 3, c.resistanceFactorShear));
    r.Blank();
    r.Put(FactoredLoadExpression(c));
    r.Blank();
    r.Put(Line().A("Factored Horizontal Force = ").F(24, 2, f.factoredHorizontal(i)).A(force));
    r.Put(Line().A("Factored Vertical Force   = ").F(24, 2, f.factoredVertical(i)).A(force));
    r.Put(Line().A("Factored Moment           = ").F(24, 2, f.factoredMoment(i)).A(moment));
  }
  r.Blank();
}

void WriteFactoredTotals(OutputChannel& r, const ProblemState& p) {
  const bool us = IsUs(p);
  const LrfdFactoredLoads& f = p.lrfdFactored;
  r.Blank();
  r.Put("Totals of Factored Loads by Load Combination:");
  r.Blank();
  r.Put(" Load        Factored        Factored        Factored");
  r.Put("Comb.      Horizontal        Vertical          Moment");
  r.Put(us ? " No.       Force, lbs      Force, lbs          in-lbs"
           : " No.        Force, kN       Force, kN            kN-m");
  r.Put("-----  --------------  --------------  --------------");
  for (int i = 1; i <= p.lrfdCombinationCount; ++i) {
    r.Put(Line()
              .I(5, i)
              .F(16, 2, f.factoredHorizontal(i))
              .F(16, 2, f.factoredVertical(i))
              .F(16, 2, f.factoredMoment(i)));
  }
  r.Blank();
}

// A battered pile takes the factored loads across and along its axis:
//   shear = cos(b) H + sin(b) V;  axial = -sin(b) H + cos(b) V.
void WriteBatterTransformation(OutputChannel& r, const ProblemState& p) {
  const double beta = p.pileBatterAngle;
  // For a near-zero batter the whole section is omitted, heading included.
  if (std::fabs(beta) <= kBatterTolerance) return;
  const bool us = IsUs(p);
  const LrfdFactoredLoads& f = p.lrfdFactored;
  r.Blank();
  r.Put("Factored Loads Transformed for Pile Batter by Load Combination:");
  r.Blank();
  // The batter is held in radians; 0.1 rad prints as 5.730 degrees.
  r.Put(Line().A("Pile PileBatter = ").F(7, 3, beta * 180.0 / kPi).A(" degrees"));
  r.Blank();
  // The matrix is only printed here; the table rows below come from the stored factoredShear and
  // factoredAxial. With a batter of 0.1 rad, T(1,1)=0.9950 and T(1,2)=0.0998, so H=1000 and V=0
  // give a shear of about 995 and an axial thrust of about -99.8.
  r.Put(Line().A("T(1,1) = ").F(8, 4, Cos(beta)).A("   T(1,2) = ").F(8, 4, Sin(beta)));
  r.Put(Line().A("T(2,1) = ").F(8, 4, -Sin(beta)).A("   T(2,2) = ").F(8, 4, Cos(beta)));
  r.Blank();
  r.Put("Shear Across Pile Axis = T(1,1) x Horizontal Force + T(1,2) x Vertical Force");
  r.Put("Axial Thrust Along Pile = T(2,1) x Horizontal Force + T(2,2) x Vertical Force");
  r.Blank();
  r.Put(" Load    Shear Across          Moment    Axial Thrust");
  r.Put("Comb.       Pile Axis                      Along Pile");
  r.Put(us ? " No.              lbs          in-lbs             lbs"
           : " No.               kN            kN-m              kN");
  r.Put("-----  --------------  --------------  --------------");
  for (int i = 1; i <= p.lrfdCombinationCount; ++i) {
    r.Put(Line()
              .I(5, i)
              .F(16, 2, f.factoredShear(i))
              .F(16, 2, f.factoredMoment(i))
              .F(16, 2, f.factoredAxial(i)));
  }
  r.Blank();
}

// Lists the set.count values of p.lrfdAxialThrustSet in their stored order, each with three
// decimals.
void WriteSortedThrusts(OutputChannel& r, const ProblemState& p) {
  const AxialThrustSet& set = p.lrfdAxialThrustSet;
  r.Blank();
  r.Put("Sorted Values of Axial Thrust Forces Sorted for LRFD Computations:");
  r.Blank();
  r.Put(Line().A("Number of Unique Axial Thrust Values = ").I0(set.count));
  r.Blank();
  r.Put(" No.    Axial Thrust");
  r.Put(IsUs(p) ? "                kips" : "                  kN");
  r.Put("----    ------------");
  for (int k = 1; k <= set.count; ++k) r.Put(Line().I(4, k).F(16, 3, set.values(k)));
  r.Blank();
}

}  // namespace

// Writes one depth/load table per category that has any distributed load, all over the same
// nodeCount nodes; load(k)(i) is category k at node i.
void WriteLrfdDistributedLoads(OutputChannel& report, const ProblemState& problem,
                               const LrfdCategoryLoads& loads) {
  bool any = false;
  // Once any is true the remaining loaded() calls are skipped. If no category is loaded, nothing
  // is written, not even the heading.
  for (int k = 1; k <= kLrfdCategoryCount; ++k) any = any || loads.loaded(k);
  if (!any) return;
  const bool us = IsUs(problem);
  OutputChannel& r = report;
  r.Blank();
  r.Put("Distributed Lateral Loads for LRFD:");
  for (int k = 1; k <= kLrfdCategoryCount; ++k) {
    if (!loads.loaded(k)) continue;
    r.Blank();
    r.Put(Line()
              .A("Sums of Distributed Lateral Load Per Unit Length due to ")
              .A(kCategories[k - 1].group));
    r.Blank();
    r.Put("     Depth           Load");
    r.Put(us ? "    inches          lb/in" : "    meters           kN/m");
    r.Put("----------     ----------");
    for (int i = 1; i <= loads.nodeCount; ++i) {
      r.Put(Line().F(10, 2, loads.depth(i)).X(3).F(10, 2, loads.load(k)(i)));
    }
  }
  r.Blank();
}

void WriteLrfdLoadsEcho(OutputChannel& report, const ProblemState& problem) {
  // Without LRFD nothing is written. Otherwise the sections follow a fixed order: groups, category
  // totals, factors, combination blocks, factored totals, the batter table when it applies, and
  // sorted thrusts.
  if (!problem.options.UseLRFD) return;
  WriteLoadGroups(report, problem);
  WriteCategoryTotals(report, problem);
  WriteFactorSummary(report, problem);
  WriteCombinations(report, problem);
  WriteFactoredTotals(report, problem);
  WriteBatterTransformation(report, problem);
  WriteSortedThrusts(report, problem);
}

}  // namespace quorv
