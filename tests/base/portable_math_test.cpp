// The portable mathematical functions: special values as the C library's (Annex F), and millions
// of arguments against MPFR's correctly rounded values, faithful everywhere and correctly rounded
// nearly always, with the agreement with this machine's C library reported.
#include "base/portable_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <vector>

#ifdef QUORV_HAVE_MPFR
#include <mpfr.h>
#endif

namespace quorv {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMinSub = std::numeric_limits<double>::denorm_min();
constexpr double kMinNormal = std::numeric_limits<double>::min();
constexpr double kMax = std::numeric_limits<double>::max();

using Unary = double (*)(double);
using Binary = double (*)(double, double);

// Same bits, or both NaN.
bool Same(double a, double b) {
  // A NaN is the only value unequal to itself, so `a != a` finds NaN; when either side is NaN the
  // two count as the same only if both are, whatever their sign or payload.
  if (a != a || b != b) return a != a && b != b;
  // The sign is compared separately because `==` holds between 0.0 and -0.0, and the special-value
  // tests must tell the two zeros apart.
  return std::signbit(a) == std::signbit(b) && a == b;
}

// Pairs a portable function with the C library's function of the same name, so one argument can be
// checked through both.
struct UnaryPair {
  const char* name;
  Unary ours;
  Unary libm;
};

// Each wrapper gives a single `double(double)` function whose address fits `Unary`; `std::exp` and
// the others are overloaded, so they cannot be named directly as one pointer.
double LibExp(double x) { return std::exp(x); }
double LibLog(double x) { return std::log(x); }
double LibLog10(double x) { return std::log10(x); }
double LibCbrt(double x) { return std::cbrt(x); }
double LibTanh(double x) { return std::tanh(x); }
double LibSin(double x) { return std::sin(x); }
double LibCos(double x) { return std::cos(x); }
double LibTan(double x) { return std::tan(x); }
double LibAsin(double x) { return std::asin(x); }
double LibAcos(double x) { return std::acos(x); }

// The order is relied on: `UnaryAccuracyCases` picks entries by index 0 to 9, and the accuracy
// suite is instantiated over exactly ten indices.
const UnaryPair kUnary[] = {
    {"Exp", &Exp, &LibExp},       {"Log", &Log, &LibLog},    {"Log10", &Log10, &LibLog10},
    {"Cbrt", &Cbrt, &LibCbrt},    {"Tanh", &Tanh, &LibTanh}, {"Sin", &Sin, &LibSin},
    {"Cos", &Cos, &LibCos},       {"Tan", &Tan, &LibTan},    {"Asin", &Asin, &LibAsin},
    {"Acos", &Acos, &LibAcos},
};

// Arguments whose results the C standard fixes (zeros, infinities, NaN, the ends of the domains,
// overflow and underflow): the same bits as this machine's C library, which follows Annex F.
TEST(PortableMath, SpecialValuesOfOneArgument) {
  // Each argument is run through every function, but only those whose result falls in the special
  // set below are compared bit for bit.
  const double args[] = {0.0,  -0.0,    1.0,     -1.0,     kInf,   -kInf,  kNaN,    kMinSub,
                         -kMinSub, kMinNormal, kMax, -kMax, 1000.0, -1000.0, 710.0,  -746.0,
                         1.0000000000000002, 1e-300};
  for (const UnaryPair& f : kUnary) {
    for (const double x : args) {
      const double ours = f.ours(x), libm = f.libm(x);
      // Outside the special set (e.g. sin 1) the two need only be close: checked against MPFR.
      const bool special = x != x || x == 0 || std::isinf(x) || std::isinf(libm) || libm == 0 ||
                           libm != libm || libm == 1.0 || libm == -1.0;
      if (special) {
        EXPECT_TRUE(Same(ours, libm)) << f.name << "(" << x << ") = " << ours << ", C library "
                                      << libm;
      }
    }
  }
}

TEST(PortableMath, PowSpecialCases) {
  struct Case {
    double x, y;
  };
  const Case cases[] = {
      {2.0, 0.0},     {kNaN, 0.0},    {kNaN, -0.0},  {1.0, kNaN},   {1.0, kInf},    {1.0, -3.5},
      {-1.0, kInf},   {-1.0, -kInf},  {0.5, kInf},   {0.5, -kInf},  {2.0, kInf},    {2.0, -kInf},
      {0.0, -3.0},    {-0.0, -3.0},   {0.0, -2.0},   {-0.0, -2.0},  {-0.0, -0.5},   {0.0, -kInf},
      {-0.0, -kInf},  {0.0, 3.0},     {-0.0, 3.0},   {-0.0, 2.0},   {-0.0, 0.5},    {0.0, kInf},
      {kInf, -1.0},   {kInf, 0.5},    {-kInf, -3.0}, {-kInf, -2.0}, {-kInf, 3.0},   {-kInf, 2.0},
      {-kInf, 0.5},   {-kInf, -0.5},  {-2.0, 0.5},   {-2.0, 3.0},   {-2.0, -3.0},   {-2.0, 2.0},
      {-8.0, 1.0 / 3}, {kNaN, 1.0},   {2.0, kNaN},   {10.0, 400.0}, {10.0, -400.0}, {-10.0, 401.0},
      {-10.0, -401.0}, {2.0, 1024.0}, {2.0, -1074.0}, {2.0, -1075.0}, {0.5, 1e300},  {-0.5, 1e300},
      {-2.0, 1e300},  {-1.0, 1e300},  {-1.0, 3.0},   {4.0, 0.5},    {kMax, 2.0},    {kMinSub, 0.5},
      {2.0, 3.0},     {10.0, -2.0},   {3.0, 4.0},    {0.25, -0.5},  {kMinSub, -1.0}, {1e-300, 2.0},
  };
  for (const Case& c : cases) {
    // Pow(x, y) and std::pow(x, y) must agree in every bit, including the sign of zero and
    // infinity results, with any NaN matching any NaN.
    EXPECT_TRUE(Same(Pow(c.x, c.y), std::pow(c.x, c.y)))
        << "Pow(" << c.x << ", " << c.y << ") = " << Pow(c.x, c.y) << ", C library "
        << std::pow(c.x, c.y);
  }
}

TEST(PortableMath, HypotSpecialCases) {
  struct Case {
    double x, y;
  };
  const Case cases[] = {
      {kInf, kNaN}, {kNaN, -kInf}, {kNaN, 1.0},    {0.0, -0.0},     {-0.0, -0.0},  {-3.0, 4.0},
      {kMax, kMax}, {kMax, 1.0},   {kMinSub, kMinSub}, {5e-324, 0.0}, {1e300, 1e-300}, {-0.0, -7.5},
      {6.0, 8.0},   {kMinNormal, kMinNormal},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Same(Hypot(c.x, c.y), std::hypot(c.x, c.y)))
        << "Hypot(" << c.x << ", " << c.y << ") = " << Hypot(c.x, c.y) << ", C library "
        << std::hypot(c.x, c.y);
  }
}

// Identities that hold exactly in floating point whatever the rounding of the library.
TEST(PortableMath, ExactResults) {
  // Each product stays exact because every power of ten up to 10^22 has an odd part that fits in
  // the 53-bit significand.
  double p = 1.0;  // 10^n is exact up to 10^22
  for (int n = 0; n <= 22; ++n, p *= 10.0) {
    // Comparing with the integer n demands an exact logarithm: Log10(1000) must be 3, not the next
    // double below.
    EXPECT_EQ(Log10(p), n) << n;
    EXPECT_EQ(Pow(10.0, n), p) << n;
  }
  // Stepping by 7 from -1074 reaches exponents in the subnormal range (below -1022) as well as the
  // normal range, up to 1022.
  for (int n = -1074; n <= 1023; n += 7) EXPECT_EQ(Pow(2.0, n), std::ldexp(1.0, n)) << n;
  // n³ is at most 64000 in magnitude, so the argument is exact and the cube root must come back
  // exactly as n.
  for (int n = -40; n <= 40; ++n) EXPECT_EQ(Cbrt(double(n) * n * n), n) << n;
  // Squaring 3·2^600 directly would give 9·2^1200 and overflow, so an exact 5·2^600 shows that
  // Hypot avoids the overflow. The next line does the same for squares that would underflow.
  EXPECT_EQ(Hypot(0x3p600, 0x4p600), 0x5p600);
  EXPECT_EQ(Hypot(0x3p-1060, 0x4p-1060), 0x5p-1060);
  EXPECT_EQ(Exp(0.0), 1.0);
}

#ifdef QUORV_HAVE_MPFR

// One argument range: uniform over [lo, hi], or over the logarithm of [lo, hi] when both are
// positive and `logScale` (with a random sign when `signed`).
struct Range {
  double lo, hi;
  bool logScale;
  bool randomSign;
  int count;
};

using MpfrUnary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
using MpfrBinary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

// Uniform sampling spends almost every draw on the upper decades of a wide range. With logScale,
// the logarithm is uniform instead: over [1e-20, 1e-3], each decade gets about one seventeenth of
// the draws. A log-scale range needs lo > 0.
double Draw(std::mt19937_64& random, const Range& r) {
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  double v;
  if (r.logScale) {
    v = std::exp(std::log(r.lo) + unit(random) * (std::log(r.hi) - std::log(r.lo)));
  } else {
    v = r.lo + unit(random) * (r.hi - r.lo);
  }
  // One bit of a fresh draw picks the sign, so about half of the values are negated.
  if (r.randomSign && (random() & 1)) v = -v;
  return v;
}

// The tally of a function against MPFR.
class Tally {
 public:
  // All four MPFR numbers get 256 bits, well beyond a double's 53. The null pointer ends the
  // variable argument list.
  explicit Tally(const char* name) : name_(name) {
    mpfr_inits2(256, exact_, arg1_, arg2_, diff_, static_cast<mpfr_ptr>(nullptr));
  }
  // The MPFR numbers own memory that the destructor clears, so copying is deleted; a copy would
  // clear the same numbers twice.
  ~Tally() { mpfr_clears(exact_, arg1_, arg2_, diff_, static_cast<mpfr_ptr>(nullptr)); }
  Tally(const Tally&) = delete;
  Tally& operator=(const Tally&) = delete;

  // The argument converts to MPFR exactly, so `exact_` is the true function value to 256 bits,
  // from which Record derives the roundings.
  void One(double x, double ours, double libm, MpfrUnary f) {
    mpfr_set_d(arg1_, x, MPFR_RNDN);
    f(exact_, arg1_, MPFR_RNDN);
    Record(ours, libm, x, 0.0);
  }
  void Two(double x, double y, double ours, double libm, MpfrBinary f) {
    mpfr_set_d(arg1_, x, MPFR_RNDN);
    mpfr_set_d(arg2_, y, MPFR_RNDN);
    f(exact_, arg1_, arg2_, MPFR_RNDN);
    Record(ours, libm, x, y);
  }

  // Faithful everywhere, correctly rounded on at least `minCorrect` of the arguments.
  void Check(double minCorrect) const {
    const double n = static_cast<double>(count_);
    std::printf("%-6s %9lld arguments: correctly rounded %.5f %% (the others' largest error "
                "%.6f ulp), same as the C library %.4f %%\n",
                name_, static_cast<long long>(count_), 100.0 * correct_ / n, maxUlp_,
                100.0 * sameAsLibm_ / n);
    EXPECT_EQ(unfaithful_, 0) << name_ << ": not faithful, first at " << firstX_ << ", " << firstY_;
    // minCorrect is a fraction: 0.9999 lets up to one argument in ten thousand miss the nearest
    // double while staying faithful.
    EXPECT_GE(correct_ / n, minCorrect) << name_;
  }

 private:
  // The checks run from strictest to weakest: correctly rounded, then faithful (equal to one of
  // the two doubles around the exact value), otherwise unfaithful.
  void Record(double ours, double libm, double x, double y) {
    ++count_;
    if (Same(ours, libm)) ++sameAsLibm_;
    const double nearest = mpfr_get_d(exact_, MPFR_RNDN);
    if (Same(ours, nearest)) {
      ++correct_;
      return;
    }
    // The downward and upward roundings are the two doubles that bracket the exact value. When the
    // exact value is itself a double, both equal `nearest`, so any other result is unfaithful.
    const double down = mpfr_get_d(exact_, MPFR_RNDD), up = mpfr_get_d(exact_, MPFR_RNDU);
    if (!Same(ours, down) && !Same(ours, up)) {
      // Only the first unfaithful argument is kept for the failure message, but every one is
      // printed in hex.
      if (unfaithful_++ == 0) {
        firstX_ = x;
        firstY_ = y;
      }
      std::printf("  %s(%a, %a) = %a, exact %a\n", name_, x, y, ours, nearest);
      return;
    }
    // Error in units of the last place of the correctly rounded result.
    const double a = std::fabs(nearest);
    // The unit is the gap from |nearest| to the next double up; at a zero result the smallest
    // subnormal is used. For a nearest of 1.0, the ulp is 2^-52.
    const double ulp = a == 0 ? kMinSub : std::nextafter(a, kInf) - a;
    mpfr_set_d(diff_, ours, MPFR_RNDN);
    // The difference is taken in 256 bits before it is rounded, so an error well under one ulp is
    // not lost.
    mpfr_sub(diff_, diff_, exact_, MPFR_RNDN);
    const double err = std::fabs(mpfr_get_d(diff_, MPFR_RNDN)) / ulp;
    if (err > maxUlp_) maxUlp_ = err;
  }

  const char* name_;
  mpfr_t exact_, arg1_, arg2_, diff_;
  // Count of arguments, correctly rounded results, results equal to the C library's, and
  // unfaithful results.
  long long count_ = 0, correct_ = 0, sameAsLibm_ = 0, unfaithful_ = 0;
  double maxUlp_ = 0, firstX_ = 0, firstY_ = 0;
};

// One function's accuracy plan: its MPFR counterpart, random ranges with their draw counts, and
// fixed arguments checked before the draws.
struct UnaryAccuracyCase {
  UnaryPair f;
  MpfrUnary exact;
  std::vector<Range> ranges;
  std::vector<double> hardCases;
};

// Built once, on first use. Both the test and the name generator index this vector with the suite
// parameter, so its order must match kUnary.
const std::vector<UnaryAccuracyCase>& UnaryAccuracyCases() {
  static const std::vector<UnaryAccuracyCase> cases = {
      {kUnary[0], &mpfr_exp,
       {{-745.2, 709.8, false, false, 400000}, {-2.0, 2.0, false, false, 400000},
        {1e-20, 1e-3, true, true, 200000}},
       {709.782712893384, 709.7827128933841, -708.3964185322641, -745.1332191019411,
        -745.1332191019412, -744.44007192138126, 1e-16, -1e-16, 0x1.fffffffffffffp-54,
        -0x1p-54, 0x1.62e42fefa39efp-1, -0x1.62e42fefa39efp-1}},
      {kUnary[1], &mpfr_log,
       {{1e-308, 1e308, true, false, 400000}, {0.5, 2.0, false, false, 400000},
        {1e-320, 1e-308, true, false, 100000}, {1.0 - 1e-6, 1.0 + 1e-6, false, false, 100000}},
       {0x1.0000000000001p0, 0x1.fffffffffffffp-1, kMax, kMinSub, 0x1.6a09e667f3bcdp0,
        0x1.6a09e667f3bccp0, 2.718281828459045, 0x1.0100000000000p0, 0x1.ff00000000001p-1}},
      {kUnary[2], &mpfr_log10,
       {{1e-308, 1e308, true, false, 500000}, {0.5, 20.0, false, false, 500000}},
       {1e22, 1e23, 0.1, 0.001, 9.999999999999999e22, 1.0000000000000002}},
      {kUnary[3], &mpfr_cbrt,
       {{1e-308, 1e308, true, true, 500000}, {0.0, 10.0, false, false, 400000},
        {1e-323, 1e-308, true, true, 100000}},
       {kMax, -kMax, kMinSub, 3.0, 0.001, 1e-300}},
      {kUnary[4], &mpfr_tanh,
       {{1e-12, 25.0, true, true, 500000}, {-2.0, 2.0, false, false, 400000},
        {0x1p-11, 0x1p-9, false, true, 100000}},
       {0x1p-10, -0x1p-10, 0x1.ffffffffffffep-11, 19.0615, 22.0, 0.5493061443340548}},
      {kUnary[5], &mpfr_sin,
       {{-7.0, 7.0, false, false, 500000}, {1e-10, 1e5, true, true, 300000},
        {1e5, 1e300, true, true, 200000}},
       {0x1.921fb54442d18p+0, 0x1.921fb54442d18p+1, 0x1.921fb54442d18p+2, 355.0, 103993.0,
        6381956970095103.0 * 0x1p797, 0x1p1023, 0x1.fffffffffffffp1023, 1048575.999, 1048576.0,
        0.7853981633974483, 0.78539816339744839}},
      {kUnary[6], &mpfr_cos,
       {{-7.0, 7.0, false, false, 500000}, {1e-10, 1e5, true, true, 300000},
        {1e5, 1e300, true, true, 200000}},
       {0x1.921fb54442d18p+0, 0x1.921fb54442d18p+1, 0x1.921fb54442d18p+2, 355.0, 103993.0,
        6381956970095103.0 * 0x1p797, 0x1p1023, 0x1.fffffffffffffp1023, 1048575.999, 1048576.0}},
      {kUnary[7], &mpfr_tan,
       {{-1.6, 1.6, false, false, 500000}, {1e-10, 1e5, true, true, 300000},
        {1e5, 1e300, true, true, 200000}},
       {0x1.921fb54442d18p+0, 0x1.921fb54442d18p+1, 355.0, 6381956970095103.0 * 0x1p797,
        0.7853981633974483}},
      {kUnary[8], &mpfr_asin,
       {{-1.0, 1.0, false, false, 500000}, {1e-12, 0.5, true, true, 200000},
        {0.999, 1.0, false, true, 100000}},
       {0.5, -0.5, 0x1.0000000000001p-1, 0x1.fffffffffffffp-1, 0x1p-27, 0x1.fffffffffffffp-28}},
      {kUnary[9], &mpfr_acos,
       {{-1.0, 1.0, false, false, 500000}, {1e-12, 0.5, true, true, 200000},
        {0.999, 1.0, false, true, 100000}},
       {0.5, -0.5, 0x1.0000000000001p-1, 0x1.fffffffffffffp-1, -0x1.fffffffffffffp-1, 0x1p-27}},
  };
  return cases;
}

class PortableMathAccuracy : public testing::TestWithParam<int> {};

TEST_P(PortableMathAccuracy, AgainstMpfr) {
  const UnaryAccuracyCase& c = UnaryAccuracyCases()[GetParam()];
  // The seed depends on the parameter, so each function draws its own sequence, and that sequence
  // is the same on every run.
  std::mt19937_64 random(20261214 + GetParam());
  Tally tally(c.f.name);
  for (const double x : c.hardCases) tally.One(x, c.f.ours(x), c.f.libm(x), c.exact);
  for (const Range& r : c.ranges) {
    for (int i = 0; i < r.count; ++i) {
      const double x = Draw(random, r);
      tally.One(x, c.f.ours(x), c.f.libm(x), c.exact);
    }
  }
  tally.Check(0.9999);
}

// testing::Range(0, 10) gives 0 to 9, one test per entry; the generator names each test after its
// function, such as Exp.
INSTANTIATE_TEST_SUITE_P(Functions, PortableMathAccuracy, testing::Range(0, 10),
                         [](const testing::TestParamInfo<int>& info) {
                           return std::string(UnaryAccuracyCases()[info.param].f.name);
                         });

TEST(PortableMathAccuracyOfTwo, PowAgainstMpfr) {
  std::mt19937_64 random(77);
  Tally tally("Pow");
  // Only x.count drives the loop; y is drawn once per x, so its count is unused and left 0.
  struct PowRange {
    Range x, y;
    bool integerY;
  };
  const PowRange ranges[] = {
      {{1e-3, 1e3, true, false, 600000}, {-10.0, 10.0, false, false, 0}, false},
      {{0.0, 10.0, false, false, 400000}, {0.2, 4.0, false, false, 0}, false},
      {{1e-300, 1e300, true, false, 300000}, {-2.0, 2.0, false, false, 0}, false},
      {{0.999, 1.001, false, false, 200000}, {-1e5, 1e5, false, false, 0}, false},
      {{0.5, 20.0, false, true, 200000}, {-60.0, 60.0, false, false, 0}, true},
  };
  for (const PowRange& r : ranges) {
    for (int i = 0; i < r.x.count; ++i) {
      const double x = Draw(random, r.x);
      double y = Draw(random, r.y);
      // A negative base gives a real power only for an integer exponent, so the range with a
      // random sign on x floors y: a draw of -7.4 becomes -8.
      if (r.integerY) y = std::floor(y);
      tally.Two(x, y, Pow(x, y), std::pow(x, y), &mpfr_pow);
    }
  }
  // Near overflow and underflow, and into the subnormal results.
  const double hard[][2] = {{2.0, 1023.9999}, {10.0, 308.25}, {10.0, -307.9}, {10.0, -320.5},
                            {0.5, 1074.4}, {0.5, 1060.7}, {7.0, -380.0}, {1.5, 1750.0}};
  // The fixed arguments are added after the random ones, in the same tally.
  for (const auto& h : hard) tally.Two(h[0], h[1], Pow(h[0], h[1]), std::pow(h[0], h[1]), &mpfr_pow);
  tally.Check(0.9999);
}

TEST(PortableMathAccuracyOfTwo, HypotAgainstMpfr) {
  std::mt19937_64 random(78);
  Tally tally("Hypot");
  const Range ranges[][2] = {
      {{-10.0, 10.0, false, false, 600000}, {-10.0, 10.0, false, false, 0}},
      {{1e-300, 1e300, true, true, 300000}, {1e-300, 1e300, true, true, 0}},
      {{1e-320, 1e-300, true, true, 100000}, {1e-320, 1e-300, true, true, 0}},
  };
  // Each row draws x and y from its two ranges, as many pairs as the first range's count.
  for (const auto& r : ranges) {
    for (int i = 0; i < r[0].count; ++i) {
      const double x = Draw(random, r[0]), y = Draw(random, r[1]);
      tally.Two(x, y, Hypot(x, y), std::hypot(x, y), &mpfr_hypot);
    }
  }
  tally.Check(0.9999);
}

#else

// Without MPFR, the accuracy checks are reported as skipped rather than silently absent.
TEST(PortableMathAccuracy, AgainstMpfr) { GTEST_SKIP() << "MPFR is not installed"; }

#endif

}  // namespace
}  // namespace quorv
