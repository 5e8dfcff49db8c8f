// JSON mapping against the raw parser: ~10 MB of table rows (mixed ints, doubles, texts, booleans)
// parsed by Boost.JSON alone, and mapped into rows through a Visit field list (parse included).
// Target: the mapping runs at least half as fast as the raw parse.
#include <benchmark/benchmark.h>

#include <boost/json.hpp>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench/support/RatioReporter.h"
#include "engine/json/Json.h"

namespace {

struct Row {
  int Index = 0;
  std::string CodeName;
  int Grade = 0;
  int Price = 0;
  double Rate = 0;
  bool IsOpen = false;
  std::string Title;
  int64_t Exp = 0;
  double Weight = 0;
  int Count = 0;
  bool IsEvent = false;
  std::string Icon;
  int Level = 0;
  double Bonus = 0;
  int Cost = 0;
  std::string Description;
  int SortOrder = 0;
  bool Visible = false;
  double Chance = 0;
  int Reward = 0;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("CodeName", CodeName);
    v("Grade", Grade);
    v("Price", Price);
    v("Rate", Rate);
    v("IsOpen", IsOpen);
    v("Title", Title);
    v("Exp", Exp);
    v("Weight", Weight);
    v("Count", Count);
    v("IsEvent", IsEvent);
    v("Icon", Icon);
    v("Level", Level);
    v("Bonus", Bonus);
    v("Cost", Cost);
    v("Description", Description);
    v("SortOrder", SortOrder);
    v("Visible", Visible);
    v("Chance", Chance);
    v("Reward", Reward);
  }
};

// Rows written by our own writer, with values drawn from a fixed seed, up to about 10 MB.
const std::string& TableText() {
  static const std::string text = [] {
    std::mt19937_64 gen(20260105);
    std::uniform_int_distribution<int> small(0, 999), big(0, 9'999'999);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<Row> rows;
    std::size_t approx = 0;
    for (int i = 0; approx < 10'000'000; ++i) {
      Row r;
      r.Index = i;
      r.CodeName = "item_" + std::to_string(i);
      r.Grade = small(gen) % 6;
      r.Price = big(gen);
      r.Rate = unit(gen);
      r.IsOpen = small(gen) % 2 == 0;
      r.Title = "Fish cake for cat number " + std::to_string(small(gen));
      r.Exp = static_cast<int64_t>(big(gen)) * 1000;
      r.Weight = unit(gen) * 100;
      r.Count = small(gen);
      r.IsEvent = small(gen) % 5 == 0;
      r.Icon = "icon_food_" + std::to_string(small(gen));
      r.Level = small(gen) % 50;
      r.Bonus = unit(gen) * 10;
      r.Cost = big(gen);
      r.Description = "A warm dish the cats of the market love, with a \"special\" sauce " + std::to_string(i);
      r.SortOrder = i * 10;
      r.Visible = small(gen) % 3 != 0;
      r.Chance = unit(gen);
      r.Reward = small(gen);
      rows.push_back(std::move(r));
      approx += 480;
    }
    return engine::json::ToJson(rows);
  }();
  return text;
}

void BM_RawParse(benchmark::State& state) {
  const std::string& text = TableText();
  for (auto _ : state) {
    boost::json::value v = boost::json::parse(text);
    benchmark::DoNotOptimize(v);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_Mapping(benchmark::State& state) {
  const std::string& text = TableText();
  std::size_t rows = 0;
  for (auto _ : state) {
    std::vector<Row> out;
    if (!engine::json::FromJson(text, out)) state.SkipWithError("not JSON");
    rows = out.size();
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.counters["rows"] = static_cast<double>(rows);
}

BENCHMARK(BM_RawParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mapping)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  std::printf("table text: %.1f MB\n", static_cast<double>(TableText().size()) / 1e6);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const double raw = reporter.Time("BM_RawParse");
  const double mapped = reporter.Time("BM_Mapping");
  if (raw > 0 && mapped > 0) {
    const double ratio = raw / mapped;
    std::printf("mapping speed / raw parse speed = %.2f (target >= 0.50): %s\n", ratio,
                ratio >= 0.5 ? "met" : "MISSED");
  }
  return 0;
}
