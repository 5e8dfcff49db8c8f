// The player records of a long-time player (1,000 owned furniture rows, 2,000 placements):
// the local half of saving every kind, one save of the largest kind, and a full load of every
// kind from its dump file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench/support/LongTimePlayer.h"
#include "bench/support/TitleHost.h"
#include "core/GameStartup.h"
#include "core/Managers.h"
#include "data/DataManager.h"
#include "data/ModelCatalog.h"
#include "engine/host/Engine.h"
#include "engine/host/Host.h"
#include "engine/log/Debug.h"
#include "server/ServerManager.h"
#include "state/records/RecordCatalog.h"

namespace {

// A booted game with a long-time player's records in the store and a dump folder.
class Session {
 public:
  Session() : host_("cat-town-bench-records") {
    DataManager& data = Managers::Data();
    data.SetupPath();
    engine::Engine::Get().files.CreateDirectory(data.DumpPath);
    for (const auto& table : ModelCatalog::Tables()) data.*table.flag = true;
    data.FirstDumpLoad();
    AddLongTimePlayerRows(data);
    data.PlayerData()->CurrentUID = "bench";
  }
  DataManager& Data() { return Managers::Data(); }
  std::uintmax_t DumpBytes() {
    std::uintmax_t bytes = 0;
    for (const auto& e : std::filesystem::directory_iterator(Data().DumpPath)) bytes += e.file_size();
    return bytes;
  }

 private:
  TitleHost host_;
};

void BM_AllSaveLocal(benchmark::State& state) {
  Session session;
  for (auto _ : state) session.Data().AllSave();
  state.counters["bytes/save"] = static_cast<double>(session.DumpBytes());
  state.counters["files/save"] = 120;
}
BENCHMARK(BM_AllSaveLocal)->Unit(benchmark::kMillisecond);

void BM_SavePlacements(benchmark::State& state) {
  Session session;
  for (auto _ : state) session.Data().Save(StorableDataType::PlacementFurniture, false);
  state.counters["bytes/save"] = static_cast<double>(
      std::filesystem::file_size(session.Data().DumpPath + "/Json_Dump_PlacementFurniture.json"));
}
BENCHMARK(BM_SavePlacements)->Unit(benchmark::kMillisecond);

void BM_LoadAllFromDumps(benchmark::State& state) {
  Session session;
  session.Data().AllSave();
  for (auto _ : state) {
    for (const auto& info : RecordCatalog::Kinds()) session.Data().DumpLoad(std::string(info.name));
  }
  benchmark::DoNotOptimize(session.Data().Client_PlacementFurnitureList.size());
  state.counters["bytes/load"] = static_cast<double>(session.DumpBytes());
}
BENCHMARK(BM_LoadAllFromDumps)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
