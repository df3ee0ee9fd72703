// The number writer: the four field forms the report prints most (F12.3, E12.4, the real field
// of width 12 and the fixed-cut-off number field), over values of every size the report meets.
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "benchmark/benchmark.h"
#include "base/format.h"
#include "report/writers.h"

namespace quorv {
namespace {

std::vector<double> Values() {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uniform_real_distribution<double> power(-8.0, 9.0);
  std::vector<double> values(1000);
  for (double& v : values) v = unit(random) * std::pow(10.0, power(random));
  return values;
}

void BM_FormatFields(benchmark::State& state) {
  const std::vector<double> values = Values();
  std::size_t total = 0;
  for (auto _ : state) {
    for (const double v : values) {
      total += FormatF(v, 12, 3).size();
      total += FormatE(v, 12, 4).size();
      total += RealField(v, 12).size();
      total += NumberField(v).size();
    }
  }
  benchmark::DoNotOptimize(total);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()) * 4);
}
BENCHMARK(BM_FormatFields);

}  // namespace
}  // namespace quorv
