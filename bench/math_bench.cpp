// The portable mathematical functions against the C library's, over the arguments the p-y curves
// and sections meet: one benchmark per function and implementation (`Ours` / `Libm`), 1024
// arguments per iteration.
#include <cmath>
#include <random>
#include <vector>

#include "base/portable_math.h"
#include "benchmark/benchmark.h"

namespace quorv {
namespace {

// The generator is seeded with the fixed value 11 on every call, so two calls with the same range
// return the same 1024 values. The `Ours` and `Libm` runs of a function therefore see identical
// arguments.
std::vector<double> Arguments(double lo, double hi) {
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> unit(lo, hi);
  std::vector<double> values(1024);
  for (double& v : values) v = unit(random);
  return values;
}

// The sum over every call feeds `DoNotOptimize` after the loop, so the compiler cannot drop the
// calls whose results would otherwise be unused.
void RunUnary(benchmark::State& state, double (*f)(double), double lo, double hi) {
  const std::vector<double> args = Arguments(lo, hi);
  double sum = 0;
  for (auto _ : state) {
    for (const double x : args) sum += f(x);
  }
  benchmark::DoNotOptimize(sum);
  // The item count is iterations times 1024, so the reported rate is per function call, not per
  // pass over the vector.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(args.size()));
}

void RunBinary(benchmark::State& state, double (*f)(double, double)) {
  // Both vectors come from the same fixed seed. x stays in [0.01, 10) and y in [0.2, 4), so both
  // are positive for `Pow` and `Hypot`.
  const std::vector<double> xs = Arguments(0.01, 10.0), ys = Arguments(0.2, 4.0);
  double sum = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < xs.size(); ++i) sum += f(xs[i], ys[i]);
  }
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(xs.size()));
}

// These wrappers give the overloaded `std` functions a plain `double(double)` or `double(double,
// double)` address that matches `RunUnary`'s and `RunBinary`'s pointer parameters.
double LibExp(double x) { return std::exp(x); }
double LibLog(double x) { return std::log(x); }
double LibTanh(double x) { return std::tanh(x); }
double LibCbrt(double x) { return std::cbrt(x); }
double LibSin(double x) { return std::sin(x); }
double LibPow(double x, double y) { return std::pow(x, y); }
double LibHypot(double x, double y) { return std::hypot(x, y); }

// `BENCHMARK_CAPTURE` passes the pointer and range to `RunUnary` under the name `RunUnary/ExpOurs`
// and so on. `Log` starts at 0.01 so its arguments stay positive, and `Sin` spans just past minus
// pi to pi.
BENCHMARK_CAPTURE(RunUnary, ExpOurs, &Exp, -5.0, 5.0);
BENCHMARK_CAPTURE(RunUnary, ExpLibm, &LibExp, -5.0, 5.0);
BENCHMARK_CAPTURE(RunUnary, LogOurs, &Log, 0.01, 100.0);
BENCHMARK_CAPTURE(RunUnary, LogLibm, &LibLog, 0.01, 100.0);
BENCHMARK_CAPTURE(RunUnary, TanhOurs, &Tanh, 0.0, 4.0);
BENCHMARK_CAPTURE(RunUnary, TanhLibm, &LibTanh, 0.0, 4.0);
BENCHMARK_CAPTURE(RunUnary, CbrtOurs, &Cbrt, 0.0, 10.0);
BENCHMARK_CAPTURE(RunUnary, CbrtLibm, &LibCbrt, 0.0, 10.0);
BENCHMARK_CAPTURE(RunUnary, SinOurs, &Sin, -3.2, 3.2);
BENCHMARK_CAPTURE(RunUnary, SinLibm, &LibSin, -3.2, 3.2);
// The binary functions take no range of their own: `RunBinary` fixes both ranges itself.
BENCHMARK_CAPTURE(RunBinary, PowOurs, &Pow);
BENCHMARK_CAPTURE(RunBinary, PowLibm, &LibPow);
BENCHMARK_CAPTURE(RunBinary, HypotOurs, &Hypot);
BENCHMARK_CAPTURE(RunBinary, HypotLibm, &LibHypot);

}  // namespace
}  // namespace quorv
