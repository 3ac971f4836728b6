// Short number texts are built for many labels every frame: one call should stay far below a microsecond.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/base/StringUtils.h"

namespace {

// A spread over every path: full numbers, each suffix group, past the suffix table, and big values beyond
// double range.
std::vector<double> DoubleSpread() {
  std::vector<double> values;
  for (double v = 1.37; v < 1e308; v *= 97.3) values.push_back(v);
  return values;
}

void ShortStringDouble(benchmark::State& state) {
  const std::vector<double> values = DoubleSpread();
  const int format = static_cast<int>(state.range(0));
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(vork::StringUtils::ToShortString(values[i], 9, 3, format));
    i = (i + 1) % values.size();
  }
}
BENCHMARK(ShortStringDouble)
    ->Arg(vork::StringUtils::NF_SHORT)
    ->Arg(vork::StringUtils::NF_SCIENTIFIC)
    ->Arg(vork::StringUtils::NF_ENGINEERING);

void ShortStringBig(benchmark::State& state) {
  std::vector<vork::BigValue> values;
  for (std::int64_t e = 0; e < 1000; e += 7) values.emplace_back(3.21, e);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(vork::StringUtils::ToShortString(values[i], 9, 3, vork::StringUtils::NF_ENGINEERING));
    i = (i + 1) % values.size();
  }
}
BENCHMARK(ShortStringBig);

void CustomParse(benchmark::State& state) {
  const char* texts[] = {"1,000", "2.5k", "3e50", "1.2345k", "abc"};
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(vork::StringUtils::CustomParse(texts[i]));
    i = (i + 1) % 5;
  }
}
BENCHMARK(CustomParse);

}  // namespace
