// Elementary functions computed from IEEE 754 basic operations only (+ - * / sqrt and exact bit
// manipulation), so that every platform and C runtime gives the same bits: the engine's results do
// not depend on the host's libm. Results are faithful (error below one unit in the last place) and
// correctly rounded for all but a tiny fraction of arguments; special values follow C's Annex F.
#pragma once

namespace quorv {

double Exp(double x);
double Log(double x);
double Log10(double x);
double Pow(double x, double y);
double Cbrt(double x);
double Tanh(double x);
double Hypot(double x, double y);
double Sin(double x);
double Cos(double x);
double Tan(double x);
double Asin(double x);
double Acos(double x);

}  // namespace quorv
