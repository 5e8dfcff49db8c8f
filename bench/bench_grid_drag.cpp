// One drag frame of housing mode over a town of 36 bought lands: the pointer's cell, the nearest
// spot for a 4-cell table and the fit test at it. WorldToGrid is measured alone as well, with the
// heap allocations it makes (none expected).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>

#include "bench/support/TitleHost.h"
#include "core/Managers.h"
#include "engine/host/Host.h"
#include "engine/log/Debug.h"
#include "state/records/Json_Client_PlacementFurniture.h"
#include "world/grid/Converter.h"
#include "world/grid/GridManager.h"

namespace {
std::atomic<long long> g_allocations{0};
}  // namespace

// Counting replacements of the global allocator (kept out of line so that the compiler pairs them).
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using Murkhollow::Housing::Converter;

class Town {
 public:
  Town() : host_("cat-town-bench-grid-drag") {
    // 36 lands of 4 x 4 cells on a 6 x 6 lattice of lands, every fifth cell taken.
    GridManager& grid = Managers::Grid();
    grid.Clear();
    int n = 0;
    for (int a = 0; a < 6; ++a)
      for (int b = 0; b < 6; ++b) {
        const int px = 8 * (a - b), py = 1 + 4 * (a + b);
        for (int r = 0; r < 4; ++r)
          for (int j = 0; j < 4; ++j) {
            const IntVector2 cell{px - 6 + 2 * r + 2 * j, py + j - r};
            const std::string key = Converter::CellKey(cell);
            const bool free = ++n % 5 != 0;
            grid.LugSlotDict.emplace(key, free);
            grid.NormallySlotDict.emplace(key, free);
            grid.FloorSlotList.push_back(cell);
          }
      }
    table_.Name = "Table_03";
    table_.Layer = 2;
    table_.GetFits(false);
  }
  Json_Client_PlacementFurniture& table() { return table_; }

 private:
  TitleHost host_;
  Json_Client_PlacementFurniture table_;
};

void BM_GridDragFrame(benchmark::State& state) {
  Town town;
  GridManager& grid = Managers::Grid();
  float x = -20, y = 10;
  for (auto _ : state) {
    x = x > 20 ? -20 : x + 0.37f;
    y = y > 40 ? 0 : y + 0.21f;
    const IntVector2 pointer = Converter::WorldToGrid({x, y, 0});
    const IntVector2 spot = grid.GetNearestFits(pointer, town.table());
    const GhostRangeState verdict = grid.CommonFits(spot, town.table().GetFits(false), 2);
    benchmark::DoNotOptimize(verdict);
  }
  state.counters["cells"] = static_cast<double>(grid.FloorSlotList.size());
}
BENCHMARK(BM_GridDragFrame)->Unit(benchmark::kMicrosecond);

void BM_WorldToGrid(benchmark::State& state) {
  Town town;
  float x = -20;
  long long allocations = 0;
  for (auto _ : state) {
    x = x > 20 ? -20 : x + 0.37f;
    const long long before = g_allocations.load();
    IntVector2 cell = Converter::WorldToGrid({x, x * 0.5f, 0});
    allocations += g_allocations.load() - before;
    benchmark::DoNotOptimize(cell);
  }
  state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(BM_WorldToGrid);

}  // namespace

BENCHMARK_MAIN();
