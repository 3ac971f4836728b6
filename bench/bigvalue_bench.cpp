// BigValue against plain double on the same data: add, multiply, compare, power.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/BigSum.h"
#include "platform/BigValue.h"

namespace {

constexpr std::size_t kCount = 4096;

struct Data {
  std::vector<double> a, b;
  std::vector<vork::BigValue> ba, bb;
};

// Amounts of the size the game juggles (1 to 1e12), the same numbers in both forms.
const Data& Inputs() {
  static const Data data = [] {
    Data d;
    std::mt19937_64 rng(42);
    std::uniform_real_distribution<double> logs(0.0, 12.0);
    for (std::size_t i = 0; i < kCount; ++i) {
      d.a.push_back(std::pow(10.0, logs(rng)));
      d.b.push_back(std::pow(10.0, logs(rng)));
      d.ba.emplace_back(d.a.back());
      d.bb.emplace_back(d.b.back());
    }
    return d;
  }();
  return data;
}

void BM_DoubleAdd(benchmark::State& state) {
  const Data& d = Inputs();
  for (auto _ : state) {
    double sum = 0;
    for (std::size_t i = 0; i < kCount; ++i) sum += d.a[i] + d.b[i];
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_DoubleAdd);

void BM_BigValueAdd(benchmark::State& state) {
  const Data& d = Inputs();
  std::vector<vork::BigValue> out(kCount);
  for (auto _ : state) {
    for (std::size_t i = 0; i < kCount; ++i) out[i] = d.ba[i] + d.bb[i];
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_BigValueAdd);

void BM_DoubleMultiply(benchmark::State& state) {
  const Data& d = Inputs();
  std::vector<double> out(kCount);
  for (auto _ : state) {
    for (std::size_t i = 0; i < kCount; ++i) out[i] = d.a[i] * d.b[i];
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_DoubleMultiply);

void BM_BigValueMultiply(benchmark::State& state) {
  const Data& d = Inputs();
  std::vector<vork::BigValue> out(kCount);
  for (auto _ : state) {
    for (std::size_t i = 0; i < kCount; ++i) out[i] = d.ba[i] * d.bb[i];
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_BigValueMultiply);

void BM_DoubleCompare(benchmark::State& state) {
  const Data& d = Inputs();
  for (auto _ : state) {
    int below = 0;
    for (std::size_t i = 0; i < kCount; ++i) below += d.a[i] < d.b[i];
    benchmark::DoNotOptimize(below);
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_DoubleCompare);

void BM_BigValueCompare(benchmark::State& state) {
  const Data& d = Inputs();
  for (auto _ : state) {
    int below = 0;
    for (std::size_t i = 0; i < kCount; ++i) below += d.ba[i] < d.bb[i];
    benchmark::DoNotOptimize(below);
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_BigValueCompare);

void BM_DoublePow(benchmark::State& state) {
  const Data& d = Inputs();
  std::vector<double> out(kCount);
  for (auto _ : state) {
    for (std::size_t i = 0; i < kCount; ++i) out[i] = std::pow(d.a[i], 1.03);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_DoublePow);

void BM_BigValuePow(benchmark::State& state) {
  const Data& d = Inputs();
  std::vector<vork::BigValue> out(kCount);
  for (auto _ : state) {
    for (std::size_t i = 0; i < kCount; ++i) out[i] = vork::Pow(d.ba[i], 1.03);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_BigValuePow);

// The conversions every mixed formula pays: double in, double out.
void BM_BigValueFromAndToDouble(benchmark::State& state) {
  const Data& d = Inputs();
  for (auto _ : state) {
    double sum = 0;
    for (std::size_t i = 0; i < kCount; ++i) sum += vork::BigValue(d.a[i]).ToDouble();
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_BigValueFromAndToDouble);

}  // namespace

// One dependent chain of the mixed operations a feature's tick strings together (add, multiply, divide,
// compare, a square root as a power of 0.5, log10): each step waits for the one before, so the figure is the
// latency of the operations, not their throughput.
void BM_BigValueChain(benchmark::State& state) {
  const Data& d = Inputs();
  const vork::BigValue limit(1e9);
  for (auto _ : state) {
    vork::BigValue x(1.0);
    for (std::size_t i = 0; i < kCount; ++i) {
      x = x + d.ba[i];
      x = x * d.bb[i];
      x = x / d.ba[(i + 1) % kCount];
      if (x > limit) x = x / limit;
      x = vork::Pow(x, 0.5);
      x = x + vork::BigValue(vork::Log10(x));
    }
    benchmark::DoNotOptimize(x);
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_BigValueChain);

namespace {

// The inputs of bigvalue_js/mix.js: 10^(12 u) for u from a 32-bit xorshift seeded 2024.
const std::vector<vork::BigValue>& MixInputs() {
  static const std::vector<vork::BigValue> values = [] {
    std::vector<vork::BigValue> v;
    std::uint32_t s = 2024;
    for (std::size_t i = 0; i < 2 * kCount; ++i) {
      s ^= s << 13;
      s ^= s >> 17;
      s ^= s << 5;
      v.emplace_back(std::pow(10.0, 12 * (static_cast<double>(s) / 4294967296.0)));
    }
    return v;
  }();
  return values;
}

}  // namespace

// The mix bench/bigvalue_vs_js.sh runs beside break_infinity.js (bigvalue_js/mix.js): one pass of `range(0)`
// steps of BM_BigValueChain's operations (add, multiply, divide, compare, the power of one half, log10), each
// step on the one before. Goal: at least ten
// times the JavaScript library's speed at 2 M and 20 M steps.
void BM_BigValueMix(benchmark::State& state) {
  const std::vector<vork::BigValue>& in = MixInputs();
  const std::int64_t steps = state.range(0);
  const vork::BigValue limit(1e9);
  vork::BigValue x;
  for (auto _ : state) {
    x = vork::BigValue(1.0);
    for (std::int64_t i = 0; i < steps; ++i) {
      const std::size_t j = static_cast<std::size_t>(i) % kCount;
      x = x + in[2 * j];
      x = x * in[2 * j + 1];
      x = x / in[2 * ((j + 1) % kCount)];
      if (x > limit) x = x / limit;
      x = vork::Pow(x, 0.5);
      x = x + vork::BigValue(vork::Log10(x));
    }
    benchmark::DoNotOptimize(x);
  }
  state.SetLabel(x.ToString());
  state.SetItemsProcessed(state.iterations() * steps);
}
BENCHMARK(BM_BigValueMix)->Arg(2'000'000)->Arg(20'000'000)->Unit(benchmark::kMillisecond)->Iterations(3);

// A total fed the same term 64 times (a tower module's power over a span of ticks, its gain eight powers of
// ten below it): each addition through operator+, and through BigSum, whose additions give the same bits.
void BM_RepeatedSumByOperatorPlus(benchmark::State& state) {
  const vork::BigValue start(4.59, 65), term(5.02, 57);
  for (auto _ : state) {
    vork::BigValue sum = start;
    for (int t = 0; t < 64; ++t) sum = sum + term;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * 64);
}
BENCHMARK(BM_RepeatedSumByOperatorPlus);

void BM_RepeatedSumByBigSum(benchmark::State& state) {
  const vork::BigValue start(4.59, 65), term(5.02, 57);
  for (auto _ : state) {
    vork::BigSum sum(start);
    vork::BigSum::Slot slot;
    for (int t = 0; t < 64; ++t) sum.Add(term, slot);
    benchmark::DoNotOptimize(sum.Value());
  }
  state.SetItemsProcessed(state.iterations() * 64);
}
BENCHMARK(BM_RepeatedSumByBigSum);
