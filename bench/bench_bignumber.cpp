// Big-number arithmetic on typical coin amounts (10^3 .. 10^30 with fractions) and long powers.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/math/BigNumber.h"

namespace {

using engine::BigNumber;

std::vector<BigNumber> CoinAmounts() {
  std::vector<BigNumber> v;
  BigNumber x(1234.5);
  for (int i = 0; i < 64; ++i) {
    v.push_back(x);
    x = x * BigNumber(3.7) + BigNumber(0.25);  // grows through the 64-bit range and past it
    if (x > BigNumber::Pow(BigNumber(10), 30)) x = BigNumber(987.125);
  }
  return v;
}

void BM_Add(benchmark::State& state) {
  const auto values = CoinAmounts();
  BigNumber sum;
  for (auto _ : state) {
    for (const auto& v : values) sum += v;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_Add);

void BM_AddSmallToLarge(benchmark::State& state) {
  // income ticks added to a large balance: the exponents differ widely
  BigNumber balance = BigNumber::Pow(BigNumber(10), 40) * BigNumber(1.2345);
  const BigNumber tick(12.5);
  for (auto _ : state) {
    balance += tick;
    benchmark::DoNotOptimize(balance);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AddSmallToLarge);

void BM_Multiply(benchmark::State& state) {
  const auto values = CoinAmounts();
  const BigNumber rate(1.15);
  BigNumber out;
  for (auto _ : state) {
    for (const auto& v : values) {
      out = v * rate;
      benchmark::DoNotOptimize(out);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_Multiply);

void BM_MultiplyFullPrecision(benchmark::State& state) {
  // 34-digit operands: the product needs the wide path and rounding
  const BigNumber a = BigNumber(1) / BigNumber(3), b = BigNumber(2) / BigNumber(7);
  BigNumber out;
  for (auto _ : state) {
    out = a * b;
    benchmark::DoNotOptimize(out);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MultiplyFullPrecision);

void BM_Divide(benchmark::State& state) {
  const auto values = CoinAmounts();
  const BigNumber d(7);
  BigNumber out;
  for (auto _ : state) {
    for (const auto& v : values) {
      out = v / d;
      benchmark::DoNotOptimize(out);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_Divide);

void BM_Compare(benchmark::State& state) {
  const auto values = CoinAmounts();
  const BigNumber price(50000);
  for (auto _ : state) {
    int enough = 0;
    for (const auto& v : values) enough += v >= price ? 1 : 0;
    benchmark::DoNotOptimize(enough);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_Compare);

void BM_CompareInt(benchmark::State& state) {
  const auto values = CoinAmounts();
  for (auto _ : state) {
    int enough = 0;
    for (const auto& v : values) enough += v > 10000000 ? 1 : 0;
    benchmark::DoNotOptimize(enough);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_CompareInt);

void BM_FromDouble(benchmark::State& state) {
  double d = 1234.5678;
  for (auto _ : state) {
    BigNumber v(d);
    benchmark::DoNotOptimize(v);
    d += 1.25;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FromDouble);

void BM_PowLong(benchmark::State& state) {
  const BigNumber base(1.0372012853622437);
  for (auto _ : state) {
    BigNumber r = BigNumber::Pow(base, 1000);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_PowLong);

void BM_ToString(benchmark::State& state) {
  const auto values = CoinAmounts();
  for (auto _ : state) {
    for (const auto& v : values) {
      auto s = v.ToString();
      benchmark::DoNotOptimize(s);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_ToString);

}  // namespace

BENCHMARK_MAIN();
