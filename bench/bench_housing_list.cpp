// Opening the housing popup's All tab for a long-time player: the list built from the furniture
// records and the cells filled for the first shown frame. The cells made must not grow with the
// row count.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/support/TitleHost.h"
#include "core/Managers.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RecycleScrollView.h"
#include "housing/popups/FurnitureBoxView.h"
#include "state/records/Json_Client_Furniture.h"

namespace {

void FillRecords(int rows) {
  DataManager& data = Managers::Data();
  data.Model_FurnitureList.clear();
  data.Client_FurnitureList.clear();
  for (int i = 0; i < rows; ++i) {
    auto row = std::make_shared<Json_Model_Furniture>();
    row->Index = i + 1;
    row->CodeName = "Piece_" + std::to_string(i);
    row->Category = i % 9 == 0 ? 6 : 3;
    row->Set_Kind = i % 7;
    data.Model_FurnitureList.push_back(row);
    auto record = std::make_shared<Json_Client_Furniture>();
    record->Index = row->Index;
    record->CodeName = row->CodeName;
    record->HeldQty = i % 4;
    record->Owned = i % 5 != 0;
    data.Client_FurnitureList.push_back(record);
  }
}

void BM_HousingAllTab(benchmark::State& state) {
  TitleHost host("cat-town-bench-housing-list");
  FillRecords(static_cast<int>(state.range(0)));
  engine::GameObject* list = engine::GameObject::Create("FurnitureList");
  list->AddComponent<engine::ui::RecycleScrollView>()->vertical = false;
  FurnitureBoxView* view = list->AddComponent<FurnitureBoxView>();
  view->_boxPrefab = FurnitureBoxView::kCellTemplate;
  host.host().RunFrames(1);
  for (auto _ : state) {
    view->SetCategory(-1);
    benchmark::DoNotOptimize(view->BoxList.data());
  }
  state.counters["rows"] = static_cast<double>(view->BoxList.size());
  state.counters["cells_made"] = static_cast<double>(view->Cells().size());
}
BENCHMARK(BM_HousingAllTab)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
