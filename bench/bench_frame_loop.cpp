// The frame loop with many components updating: frames per second of the headless host.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/host/Host.h"

namespace {

class Spinner : public engine::Component {
 public:
  void Update() override { angle += 1.5f; }
  float angle = 0;
};

// range(0) components, one per object, ten objects to a parent.
void BM_FrameLoop(benchmark::State& state) {
  const auto dataPath = std::filesystem::temp_directory_path() / "cat-town-bench-frame-loop";
  engine::HostOptions options;
  options.dataPath = dataPath.string();
  auto host = std::make_unique<engine::Host>(options);
  const auto count = static_cast<int>(state.range(0));
  std::vector<Spinner*> spinners;
  engine::GameObject* parent = nullptr;
  for (int i = 0; i < count; ++i) {
    if (i % 10 == 0) parent = engine::GameObject::Create("Group");
    spinners.push_back(engine::GameObject::Create("Spinner", parent)->AddComponent<Spinner>());
  }
  host->Step();  // the Start calls
  for (auto _ : state) host->Step();
  float sum = 0;
  for (auto* s : spinners) sum += s->angle;
  benchmark::DoNotOptimize(sum);
  host.reset();
  std::filesystem::remove_all(dataPath);
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["updates/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * count, benchmark::Counter::kIsRate);
}

BENCHMARK(BM_FrameLoop)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
