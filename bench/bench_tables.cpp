// Binding the static tables from their cache files against the raw parse of the same files.
// The cache holds all 61 tables; every sample table of at least kLargeTable rows is grown to
// kScaledRows rows (copies of its rows with fresh Index and CodeName values). BM_Bind runs
// LocalModelLoad for every key (read, parse, map into rows, replace the list); BM_RawParse reads
// the same files and parses them with boost::json::parse.
// Target: binding runs at least half as fast as the raw parse.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <boost/json.hpp>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/RatioReporter.h"
#include "data/DataManager.h"
#include "data/ModelCatalog.h"
#include "engine/host/Engine.h"
#include "engine/host/Host.h"
#include "engine/io/Resources.h"

namespace {

constexpr std::size_t kLargeTable = 10;
constexpr std::size_t kScaledRows = 10'000;

// Sample rows repeated up to kScaledRows, each copy with its own Index and CodeName.
std::string Scaled(const std::string& sample) {
  boost::json::array rows = boost::json::parse(sample).as_array();
  if (rows.size() < kLargeTable) return sample;
  boost::json::array out;
  out.reserve(kScaledRows);
  for (std::size_t i = 0; out.size() < kScaledRows; ++i) {
    boost::json::object row = rows[i % rows.size()].as_object();
    const std::int64_t copy = static_cast<std::int64_t>(i / rows.size());
    if (auto* idx = row.if_contains("Index"); idx && idx->is_int64()) *idx = idx->as_int64() + copy * 100'000;
    if (auto* code = row.if_contains("CodeName"); code && code->is_string() && copy > 0)
      *code = std::string(code->as_string()) + "_" + std::to_string(copy);
    out.push_back(std::move(row));
  }
  return boost::json::serialize(out);
}

struct Fixture {
  std::string dir;
  std::unique_ptr<engine::Host> host;
  std::unique_ptr<DataManager> store;
  std::vector<std::string> files;
  std::size_t bytes = 0;
  std::size_t rows = 0;

  Fixture() {
    dir = (std::filesystem::temp_directory_path() / ("cat-town-bench-tables-" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(dir);
    engine::HostOptions options;
    options.dataPath = dir;
    host = std::make_unique<engine::Host>(options);
    store = std::make_unique<DataManager>();
    store->SetupPath();
    engine::Engine::Get().files.CreateDirectory(store->ModelPath);
    engine::Resources resources;
    resources.SetRoot(engine::DefaultContentRoot());
    for (const auto& t : ModelCatalog::Tables()) {
      const std::string key(t.key);
      const std::string text = Scaled(resources.LoadText("tables/" + key + ".json").value_or("[]"));
      if (!store->SaveModelData(key, text)) std::fprintf(stderr, "cannot write table %s\n", key.c_str());
      files.push_back(store->ModelPath + "/Json_Model_" + key + ".json");
      bytes += engine::Engine::Get().files.ReadAllText(files.back()).value_or("").size();
    }
  }
  ~Fixture() {
    store.reset();
    host.reset();
    std::filesystem::remove_all(dir);
  }
};

Fixture& Shared() {
  static Fixture f;
  return f;
}

void BM_RawParse(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) {
    for (const auto& path : f.files) {
      std::optional<std::string> text = engine::Engine::Get().files.ReadAllText(path);
      boost::json::value v = boost::json::parse(*text);
      benchmark::DoNotOptimize(v);
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes));
}

void BM_Bind(benchmark::State& state) {
  Fixture& f = Shared();
  std::size_t rows = 0;
  for (auto _ : state) {
    for (const auto& t : ModelCatalog::Tables()) f.store->LocalModelLoad(t.key);
    benchmark::ClobberMemory();
  }
  for (const auto& t : ModelCatalog::Tables()) rows += t.count(*f.store);
  if (!f.store->CheckLoadModelComplete()) state.SkipWithError("a table did not bind");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes));
  state.counters["rows"] = static_cast<double>(rows);
}

BENCHMARK(BM_RawParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bind)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  std::printf("table cache: %zu files, %.1f MB\n", Shared().files.size(), static_cast<double>(Shared().bytes) / 1e6);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const double raw = reporter.Time("BM_RawParse");
  const double bind = reporter.Time("BM_Bind");
  if (raw > 0 && bind > 0) {
    const double ratio = raw / bind;
    std::printf("bind speed / raw parse speed = %.2f (target >= 0.50): %s\n", ratio, ratio >= 0.5 ? "met" : "MISSED");
  }
  return 0;
}
