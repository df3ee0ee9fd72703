// A core source that calls the C library's mathematics directly: tools/check_walls.py must refuse
// it (this file is never compiled).
#include <cmath>

double CurveValue(double y) { return std::pow(y, 0.25) * std::tanh(y); }
