// The portable elementary functions: every value is carried as an unevaluated sum of two doubles
// (hi + lo, about 106 bits) through argument reduction, table look-up and polynomial, and rounded
// once at the end. Only + - * / and sqrt are used (never fused: the core is built with
// -ffp-contract=off), so each target computes the same bits.
#include "base/portable_math.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace quorv {
namespace {

struct DoubleDouble {
  double hi, lo;
};

#include "base/portable_math_tables.inc"

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

uint64_t Bits(double x) { return std::bit_cast<uint64_t>(x); }
double FromBits(uint64_t b) { return std::bit_cast<double>(b); }

// 2^k for a normal exponent, k in [-1022, 1023].
double Pow2(int k) { return FromBits(static_cast<uint64_t>(k + 1023) << 52); }

// Nearest integer (ties to even) of |t| < 2^51, by the rounding of an addition.
double RoundToInteger(double t) {
  constexpr double kShifter = 0x1.8p52;
  return (t + kShifter) - kShifter;
}

// Exact sum: s + e == a + b.
DoubleDouble TwoSum(double a, double b) {
  const double s = a + b;
  const double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

// Exact sum when |a| >= |b| (or a == 0).
DoubleDouble FastTwoSum(double a, double b) {
  const double s = a + b;
  return {s, b - (s - a)};
}

// Exact product (Dekker: halves of 26 bits multiply without rounding).
DoubleDouble TwoProduct(double a, double b) {
  constexpr double kSplitter = 134217729.0;  // 2^27 + 1
  const double p = a * b;
  const double ta = kSplitter * a, tb = kSplitter * b;
  const double ah = ta - (ta - a), al = a - ah;
  const double bh = tb - (tb - b), bl = b - bh;
  return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

DoubleDouble Add(DoubleDouble a, DoubleDouble b) {
  DoubleDouble s = TwoSum(a.hi, b.hi);
  s.lo += a.lo + b.lo;
  return FastTwoSum(s.hi, s.lo);
}

DoubleDouble Negate(DoubleDouble a) { return {-a.hi, -a.lo}; }

DoubleDouble Multiply(DoubleDouble a, DoubleDouble b) {
  DoubleDouble p = TwoProduct(a.hi, b.hi);
  p.lo += a.hi * b.lo + a.lo * b.hi;
  return FastTwoSum(p.hi, p.lo);
}

DoubleDouble Divide(DoubleDouble a, DoubleDouble b) {
  const double q = a.hi / b.hi;
  DoubleDouble qb = TwoProduct(q, b.hi);
  qb.lo += q * b.lo;
  const DoubleDouble rest = Add(a, Negate(qb));
  return FastTwoSum(q, rest.hi / b.hi);
}

// sqrt(z) as hi + lo, z > 0.
DoubleDouble SqrtDouble(double z) {
  const double h = std::sqrt(z);
  const DoubleDouble h2 = TwoProduct(h, h);
  return FastTwoSum(h, ((z - h2.hi) - h2.lo) / (2.0 * h));
}

// ---------------------------------------------------------------------------------------------
// exp

struct Scaled {
  DoubleDouble v;  // in [0.99, 2.01]
  int k;           // value = v * 2^k
};

// exp(x.hi + x.lo) for |x.hi| <= 746: x = (128 k + j) ln2/128 + r, |r| <= ln2/256, and
// exp(x) = 2^k * 2^(j/128) * (1 + expm1(r)).
Scaled ExpCore(DoubleDouble x) {
  const double n = RoundToInteger(x.hi * k128ByLn2);
  const double head = x.hi - n * kLn2By128_1;  // exact: n * kLn2By128_1 has at most 53 bits
  const DoubleDouble s = TwoSum(head, -n * kLn2By128_2);
  const DoubleDouble r = TwoSum(s.hi, s.lo + (x.lo - n * kLn2By128_3));
  const double rh = r.hi, rl = r.lo;
  // expm1(r) = r + r^2/2 + r^3 (1/6 + r/24 + ...), the first two terms in double-double.
  const double tail = rh * rh * rh * (1.0 / 6.0 + rh * (1.0 / 24.0 + rh * (1.0 / 120.0 + rh * (1.0 / 720.0 + rh * (1.0 / 5040.0)))));
  const DoubleDouble sq = TwoProduct(rh, rh);
  DoubleDouble m = FastTwoSum(rh, 0.5 * sq.hi);
  m = FastTwoSum(m.hi, m.lo + (0.5 * sq.lo + rl + rh * rl + tail));
  const int64_t ni = static_cast<int64_t>(n);
  const int j = static_cast<int>(ni & 127);
  const int k = static_cast<int>((ni - j) / 128);
  const DoubleDouble t = kExp2Table[j];
  const DoubleDouble p = TwoProduct(t.hi, m.hi);
  const DoubleDouble sum = FastTwoSum(t.hi, p.hi);
  const double lo = sum.lo + p.lo + t.hi * m.lo + t.lo + t.lo * m.hi;
  return {FastTwoSum(sum.hi, lo), k};
}

// The quick exp of x.hi + x.lo (|x.lo| <= ulp(x.hi)/2, |x.hi| <= 746): the reduction of ExpCore,
// expm1(r) = r + (r^2/2 + ...) in double with only the product 2^(j/128) r rounded: an error below
// 2^-60.5 of the result, plus `extra` (relative, an error of the argument). When the result
// rounds the same at both ends of that bound, it is the correctly rounded one and *out gets it;
// else (or outside the normal range) false, and ExpCore decides.
bool QuickExp(DoubleDouble x, double extra, double* out) {
  const double n = RoundToInteger(x.hi * k128ByLn2);
  const DoubleDouble s = TwoSum(x.hi - n * kLn2By128_1, -n * kLn2By128_2);
  const double rh = s.hi, rl = s.lo + (x.lo - n * kLn2By128_3);
  const double q = rl + rh * rl + rh * rh * (0.5 + rh * (1.0 / 6.0 + rh * (1.0 / 24.0 + rh * (1.0 / 120.0 + rh * (1.0 / 720.0)))));
  const int64_t ni = static_cast<int64_t>(n);
  const int j = static_cast<int>(ni & 127);
  const int k = static_cast<int>((ni - j) / 128);
  if (k < -1021 || k > 1020) return false;
  const DoubleDouble t = kExp2Table[j];
  const DoubleDouble sum = FastTwoSum(t.hi, t.hi * rh);
  const double lo = sum.lo + (t.hi * q + t.lo + t.lo * (rh + q));
  const double bound = sum.hi * (0x1p-60 + extra);
  const double up = sum.hi + (lo + bound);
  if (up != sum.hi + (lo - bound)) return false;
  *out = up * Pow2(k);
  return true;
}

// (v.hi + v.lo) * 2^k rounded once, for a positive v in [0.99, 2.01] with v.hi = fl(v.hi + v.lo):
// overflow to infinity, and results below the normal range rounded on the subnormal grid.
double ScaleRound(DoubleDouble v, int k) {
  if (k > 1020) return v.hi * Pow2(k - 1020) * 0x1p1020;
  if (k >= -1021 || (k == -1022 && v.hi >= 1.0)) return v.hi * Pow2(k);
  if (k < -1080) return 0.0;
  // Scaled up by 2^1000 the subnormal grid 2^-1074 is the spacing of the doubles in
  // [2^-22, 2^-21): adding 2^-22 rounds onto it, once.
  const double scale = Pow2(k + 1000);
  const double t = v.hi * scale, u = v.lo * scale;
  constexpr double kBias = 0x1p-22;
  const DoubleDouble a = TwoSum(kBias, t);
  const double w = a.hi + (a.lo + u);
  return (w - kBias) * 0x1p-1000;
}

// ---------------------------------------------------------------------------------------------
// log

// log(x) for a positive finite x: x = 2^E m, c ~ 1/m from the table, r = m c - 1 exactly in
// double-double, log(x) = E ln2 - log(c) + log1p(r) with |r| <= 2^-8.
DoubleDouble LogCore(double x) {
  uint64_t b = Bits(x);
  int e = 0;
  if (b < (uint64_t{1} << 52)) {  // subnormal
    b = Bits(x * 0x1p54);
    e = -54;
  }
  e += static_cast<int>(b >> 52) - 1023;
  const uint64_t mantissa = b & ((uint64_t{1} << 52) - 1);
  const int i = static_cast<int>(mantissa >> 44);
  double m = FromBits(mantissa | (uint64_t{1023} << 52));
  if (i >= 106) {  // m past sqrt 2: take m/2, so that arguments just below 1 have E = 0
    m *= 0.5;
    e += 1;
  }
  const auto& row = kLogTable[i];
  const DoubleDouble p = TwoProduct(m, row.c);
  const DoubleDouble r = TwoSum(p.hi - 1.0, p.lo);
  const double rh = r.hi, rl = r.lo;
  // log1p(r) = r - r^2/2 + r^3 (1/3 - r/4 + ...), the first two terms in double-double.
  const double tail =
      rh * rh * rh *
      (1.0 / 3.0 + rh * (-1.0 / 4.0 + rh * (1.0 / 5.0 + rh * (-1.0 / 6.0 + rh * (1.0 / 7.0 + rh * (-1.0 / 8.0 + rh * (1.0 / 9.0 + rh * (-1.0 / 10.0 + rh * (1.0 / 11.0)))))))));
  const DoubleDouble sq = TwoProduct(rh, rh);
  DoubleDouble l1 = FastTwoSum(rh, -0.5 * sq.hi);
  l1.lo += (rl - 0.5 * sq.lo - rh * rl) + tail;
  const double ed = e;
  DoubleDouble a = TwoSum(ed * kLn2_1, row.minusLogC.hi);  // ed * kLn2_1 is exact
  a.lo += row.minusLogC.lo + ed * kLn2_2;
  return Add(a, l1);
}

// ---------------------------------------------------------------------------------------------
// sin, cos, tan

struct Reduced {
  DoubleDouble r;  // |r| <= pi/4 (a hair more after rounding)
  int quadrant;    // x = quadrant * pi/2 + r, modulo 2 pi
};

// Bits [pos, pos + 64) of a little-endian number in 32-bit limbs.
uint64_t Bits64At(const uint64_t* limbs, int pos) {
  const int w = pos / 32, off = pos % 32;
  const uint64_t low = limbs[w] | (limbs[w + 1] << 32);
  return off == 0 ? low : (low >> off) | (limbs[w + 2] << (64 - off));
}

// Exact reduction of a huge angle (|x| >= 2^20) with the bits of 2/pi (Payne and Hanek): the
// integer product of the 53-bit mantissa and the 256 bits of 2/pi that matter modulo 4 gives
// the quadrant and the fraction to 128 bits.
Reduced ReduceHuge(double x) {
  const uint64_t b = Bits(x) & ~(uint64_t{1} << 63);
  const int e = static_cast<int>(b >> 52) - 1075;  // |x| = mantissa * 2^e, e >= -32
  const uint64_t mantissa = (b & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
  // Words before k0 contribute multiples of 4 to x * 2/pi.
  const int k0 = e >= 34 ? (e - 34) / 32 + 1 : 0;
  uint64_t limbs[12] = {};
  const uint64_t m0 = mantissa & 0xffffffffu, m1 = mantissa >> 32;
  for (int i = 0; i < 8; ++i) {
    const uint64_t w = k0 + i < 40 ? kTwoByPiBits[k0 + i] : 0;
    const int pos = 7 - i;
    const uint64_t p0 = m0 * w, p1 = m1 * w;
    limbs[pos] += p0 & 0xffffffffu;
    limbs[pos + 1] += (p0 >> 32) + (p1 & 0xffffffffu);
    limbs[pos + 2] += p1 >> 32;
  }
  for (int j = 0; j < 11; ++j) {
    limbs[j + 1] += limbs[j] >> 32;
    limbs[j] &= 0xffffffffu;
  }
  // The product is x * 2/pi * 2^point.
  const int point = 32 * (k0 + 8) - e;
  int quadrant = static_cast<int>(Bits64At(limbs, point) & 3);
  uint64_t fracHi = Bits64At(limbs, point - 64), fracLo = Bits64At(limbs, point - 128);
  bool negative = false;
  if (fracHi >> 63) {  // fraction >= 1/2: the next quadrant, with a negative remainder
    ++quadrant;
    negative = true;
    fracLo = ~fracLo + 1;
    fracHi = ~fracHi + (fracLo == 0 ? 1 : 0);
  }
  const double f1 = static_cast<double>(fracHi >> 11) * 0x1p-53;
  const double f2 = static_cast<double>(((fracHi & 0x7ff) << 41) | (fracLo >> 23)) * 0x1p-105;
  const double f3 = static_cast<double>(fracLo & 0x7fffff) * 0x1p-128;
  DoubleDouble f = FastTwoSum(f1, f2);
  f = FastTwoSum(f.hi, f.lo + f3);
  DoubleDouble r = Multiply(f, {kPiBy2Hi, kPiBy2Lo});
  if (negative != (x < 0)) r = Negate(r);
  if (x < 0) quadrant = -quadrant;
  return {r, quadrant & 3};
}

// x = q pi/2 + r for a finite x: pi/2 in four parts (Cody and Waite) below 2^20, else exact.
Reduced Reduce(double x) {
  if (std::fabs(x) <= 0.785398163397448279) return {{x, 0.0}, 0};
  if (std::fabs(x) >= 0x1p20) return ReduceHuge(x);
  const double n = RoundToInteger(x * kTwoByPi);
  const double head = x - n * kPiBy2_1;  // exact
  const DoubleDouble a = TwoSum(head, -n * kPiBy2_2);
  DoubleDouble b = TwoSum(a.hi, -n * kPiBy2_3);
  b.lo += a.lo;
  const DoubleDouble c = TwoProduct(n, kPiBy2_4);
  DoubleDouble r = TwoSum(b.hi, -c.hi);
  r.lo += b.lo - c.lo;
  return {FastTwoSum(r.hi, r.lo), static_cast<int>(static_cast<int64_t>(n) & 3)};
}

struct SinCosPair {
  DoubleDouble sin, cos;
};

// sin and cos of |r| <= pi/4 + : r = a + b with a = j/128 from the table, |b| <= 1/256,
// sin(a + b) = sin a cos b + cos a sin b, cos(a + b) = cos a cos b - sin a sin b.
SinCosPair SinCosCore(DoubleDouble r) {
  const bool negative = r.hi < 0;
  if (negative) r = Negate(r);
  const double j = RoundToInteger(r.hi * 128.0);
  const DoubleDouble bb = TwoSum(r.hi - j * 0x1p-7, r.lo);  // the subtraction is exact
  const double b = bb.hi, bl = bb.lo, b2 = b * b;
  const DoubleDouble sinB =
      FastTwoSum(b, bl + b * b2 * (-1.0 / 6.0 + b2 * (1.0 / 120.0 + b2 * (-1.0 / 5040.0))));
  const DoubleDouble sq = TwoProduct(b, b);
  // cos b - 1 = -b^2/2 + b^4/24 - ...
  const DoubleDouble cosBm1 = FastTwoSum(
      -0.5 * sq.hi,
      -0.5 * sq.lo - b * bl + b2 * b2 * (1.0 / 24.0 + b2 * (-1.0 / 720.0 + b2 * (1.0 / 40320.0))));
  const auto& row = kSinCosTable[static_cast<int>(j)];
  SinCosPair out;
  out.sin = Add(row.sin, Add(Multiply(row.sin, cosBm1), Multiply(row.cos, sinB)));
  out.cos = Add(row.cos, Add(Multiply(row.cos, cosBm1), Negate(Multiply(row.sin, sinB))));
  if (negative) out.sin = Negate(out.sin);
  return out;
}

// sin and cos of x through its quadrant.
SinCosPair SinCosOf(double x) {
  const Reduced red = Reduce(x);
  const SinCosPair sc = SinCosCore(red.r);
  switch (red.quadrant) {
    case 0: return sc;
    case 1: return {sc.cos, Negate(sc.sin)};
    case 2: return {Negate(sc.sin), Negate(sc.cos)};
    default: return {Negate(sc.cos), sc.sin};
  }
}

// ---------------------------------------------------------------------------------------------
// asin, acos

// asin(z) for |z| <= 1/2 as hi + lo: a series start, then Newton steps on sin(y) = z, the last
// with the residual in double-double.
DoubleDouble AsinCore(DoubleDouble z) {
  const double zh = z.hi, z2 = zh * zh;
  double y = zh + zh * z2 * (1.0 / 6.0 + z2 * (3.0 / 40.0 + z2 * (15.0 / 336.0 + z2 * (105.0 / 3456.0 + z2 * (945.0 / 42240.0)))));
  SinCosPair sc = SinCosCore({y, 0.0});
  y += Add(z, Negate(sc.sin)).hi / sc.cos.hi;
  sc = SinCosCore({y, 0.0});
  return FastTwoSum(y, Add(z, Negate(sc.sin)).hi / sc.cos.hi);
}

// asin(sqrt((1 - a)/2)) for a in [1/2, 1): (1 - a)/2 is exact.
DoubleDouble AsinOfHalfComplement(double a) { return AsinCore(SqrtDouble((1.0 - a) * 0.5)); }

constexpr DoubleDouble kPiBy2{kPiBy2Hi, kPiBy2Lo};
constexpr DoubleDouble kPi{kPiHi, kPiLo};

DoubleDouble Twice(DoubleDouble a) { return {2.0 * a.hi, 2.0 * a.lo}; }

bool IsFinite(double x) { return x - x == 0.0; }

}  // namespace

double Exp(double x) {
  if (x != x) return x + x;
  if (x > 709.8) return kInf;
  if (x < -745.2) return 0.0;
  double y;
  if (QuickExp({x, 0.0}, 0.0, &y)) return y;
  const Scaled e = ExpCore({x, 0.0});
  return ScaleRound(e.v, e.k);
}

double Log(double x) {
  if (x != x) return x + x;
  if (x < 0) return kNaN;
  if (x == 0) return -kInf;
  if (x == kInf) return x;
  return LogCore(x).hi;
}

double Log10(double x) {
  if (x != x) return x + x;
  if (x < 0) return kNaN;
  if (x == 0) return -kInf;
  if (x == kInf) return x;
  return Multiply(LogCore(x), {kInvLn10Hi, kInvLn10Lo}).hi;
}

double Pow(double x, double y) {
  if (y == 0 || x == 1.0) return 1.0;
  if (x != x || y != y) return x + y;
  const double ax = std::fabs(x), ay = std::fabs(y);
  double sign = 1.0;
  if (x <= 0 || ax == kInf || ay == kInf) {
    if (ay == kInf) {
      if (ax == 1.0) return 1.0;
      return (ax < 1.0) == (y < 0) ? kInf : 0.0;
    }
    const bool yInteger = std::floor(y) == y;
    const bool yOdd = yInteger && ay < 0x1p53 && std::floor(y * 0.5) != y * 0.5;
    if (x == 0) {
      if (y < 0) return yOdd ? 1.0 / x : kInf;
      return yOdd ? x : 0.0;
    }
    if (ax == kInf) {
      if (x < 0 && yOdd) return y < 0 ? -0.0 : -kInf;
      return y < 0 ? 0.0 : kInf;
    }
    if (!yInteger) return kNaN;
    if (yOdd) sign = -1.0;
  }
  // Exact or correctly rounded in one operation.
  if (y == 1.0) return x;
  if (y == 2.0) return x * x;
  if (y == -1.0) return 1.0 / x;
  if (y == 0.5) return std::sqrt(x);
  const DoubleDouble l = LogCore(ax);
  const double th = y * l.hi;
  if (th > 709.8) return sign * kInf;
  if (th < -745.2) return sign * 0.0;
  DoubleDouble t = TwoProduct(y, l.hi);
  t = FastTwoSum(t.hi, t.lo + y * l.lo);
  // log(x) is good to about 2^-75 of itself; times y, an error of the argument of exp.
  double r;
  if (QuickExp(t, std::fabs(th) * 0x1p-70, &r)) return sign * r;
  const Scaled e = ExpCore(t);
  return sign * ScaleRound(e.v, e.k);
}

double Cbrt(double x) {
  if (!IsFinite(x) || x == 0) return x + x;
  uint64_t b = Bits(std::fabs(x));
  int e = 0;
  if (b < (uint64_t{1} << 52)) {  // subnormal
    b = Bits(std::fabs(x) * 0x1p54);
    e = -54;
  }
  e += static_cast<int>(b >> 52) - 1023;
  // |x| = 2^(3k) m with m in [1, 8): cbrt|x| = 2^k cbrt(m).
  const int k = (e >= 0 ? e : e - 2) / 3;
  const double m = FromBits((b & ((uint64_t{1} << 52) - 1)) | static_cast<uint64_t>(1023 + e - 3 * k) << 52);
  // A third of the exponent from the bits (about 5 good bits), then Halley's iteration, which
  // triples them, and a last correction with the residual in double-double.
  double y = FromBits(((Bits(m) >> 32) / 3 + 715094163u) << 32);
  for (int i = 0; i < 3; ++i) {
    const double y3 = y * y * y;
    y = y * (y3 + 2.0 * m) / (2.0 * y3 + m);
  }
  const DoubleDouble y2 = TwoProduct(y, y);
  DoubleDouble y3 = TwoProduct(y2.hi, y);
  y3.lo += y2.lo * y;
  const double residual = (m - y3.hi) - y3.lo;
  const double r = (y + residual / (3.0 * y * y)) * Pow2(k);
  return x < 0 ? -r : r;
}

double Tanh(double x) {
  if (x != x) return x + x;
  const double a = std::fabs(x);
  if (a >= 22.0) return x > 0 ? 1.0 : -1.0;
  if (a < 0x1p-27) return x;
  double t;
  if (a < 0x1p-10) {
    const double x2 = x * x;
    t = a + a * x2 * (-1.0 / 3.0 + x2 * (2.0 / 15.0 + x2 * (-17.0 / 315.0)));
  } else {
    // (e^2a - 1) / (e^2a + 1) in double-double.
    const Scaled e = ExpCore({2.0 * a, 0.0});
    const double s = Pow2(e.k);
    const DoubleDouble e2a{e.v.hi * s, e.v.lo * s};
    t = Divide(Add(e2a, {-1.0, 0.0}), Add(e2a, {1.0, 0.0})).hi;
  }
  return x < 0 ? -t : t;
}

double Hypot(double x, double y) {
  double a = std::fabs(x), b = std::fabs(y);
  if (a == kInf || b == kInf) return kInf;
  if (a != a || b != b) return x + y;
  if (a < b) {
    const double t = a;
    a = b;
    b = t;
  }
  if (b == 0) return a;
  const int ea = static_cast<int>(Bits(a) >> 52), eb = static_cast<int>(Bits(b) >> 52);
  if (ea - eb > 60) return a + b;  // b^2 is far below half an ulp of a^2
  // Scaled towards 1, the squares and their rounding errors neither overflow nor underflow.
  double scale = 1.0, unscale = 1.0;
  if (ea > 1023 + 450) {
    scale = 0x1p-700;
    unscale = 0x1p700;
  } else if (ea < 1023 - 450) {
    scale = 0x1p700;
    unscale = 0x1p-700;
  }
  a *= scale;
  b *= scale;
  const DoubleDouble s = Add(TwoProduct(a, a), TwoProduct(b, b));
  const double h = std::sqrt(s.hi);
  const DoubleDouble h2 = TwoProduct(h, h);
  const double residual = ((s.hi - h2.hi) - h2.lo) + s.lo;
  const double correction = residual / (2.0 * h);
  if (unscale < 1.0 && h < 0x1p-322) {
    // A subnormal result: 2^-322 + h rounds on the subnormal grid scaled by 2^700, once.
    const DoubleDouble a = TwoSum(0x1p-322, h);
    return ((a.hi + (a.lo + correction)) - 0x1p-322) * unscale;
  }
  return (h + correction) * unscale;
}

double Sin(double x) {
  if (!IsFinite(x)) return x - x;
  if (std::fabs(x) < 0x1p-27) return x;
  return SinCosOf(x).sin.hi;
}

double Cos(double x) {
  if (!IsFinite(x)) return x - x;
  if (std::fabs(x) < 0x1p-27) return 1.0;
  return SinCosOf(x).cos.hi;
}

double Tan(double x) {
  if (!IsFinite(x)) return x - x;
  if (std::fabs(x) < 0x1p-27) return x;
  const SinCosPair sc = SinCosOf(x);
  return Divide(sc.sin, sc.cos).hi;
}

double Asin(double x) {
  if (x != x) return x + x;
  const double a = std::fabs(x);
  if (a > 1.0) return kNaN;
  if (a < 0x1p-27) return x;
  double r;
  if (a <= 0.5) {
    r = AsinCore({a, 0.0}).hi;
  } else if (a == 1.0) {
    r = kPiBy2Hi;
  } else {
    r = Add(kPiBy2, Negate(Twice(AsinOfHalfComplement(a)))).hi;
  }
  return x < 0 ? -r : r;
}

double Acos(double x) {
  if (x != x) return x + x;
  const double a = std::fabs(x);
  if (a > 1.0) return kNaN;
  if (x == 1.0) return 0.0;
  if (x == -1.0) return kPiHi;
  if (a < 0x1p-27) return Add(kPiBy2, {-x, 0.0}).hi;
  if (a <= 0.5) return Add(kPiBy2, Negate(AsinCore({x, 0.0}))).hi;
  if (x > 0) return Twice(AsinOfHalfComplement(a)).hi;
  return Add(kPi, Negate(Twice(AsinOfHalfComplement(a)))).hi;
}

}  // namespace quorv
