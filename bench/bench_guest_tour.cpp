// One frame (1/60 s) of the town with all seven stations open and range(0) guests on the tour,
// registered as present guests (the bus stop waits: the cap is passed). Each guest walks the
// waypoints, queues, eats and leaves; one that vanished at the stop comes back in at the first
// waypoint, so the count stays. The frame includes navigation, the lines, the sales and the bonus
// stats that the stop and the guests read. Counters: guests, stations open, present guests, guests
// that moved during the measured frames, and those queued and eating at the end.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/support/TitleHost.h"
#include "core/Managers.h"
#include "core/SceneManagerEx.h"
#include "core/SceneType.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GuestDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/io/Resources.h"
#include "engine/json/Json.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationArea.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/random/Random.h"
#include "engine/render/SortingGroup.h"
#include "restaurant/CookwareManager.h"
#include "restaurant/FoodMarketManager.h"
#include "restaurant/PurchaserManager.h"
#include "restaurant/guests/PurchaserController.h"
#include "restaurant/paths/PathFinder.h"
#include "restaurant/stations/Cookware.h"
#include "restaurant/stations/CookwareWaitingHandler.h"
#include "restaurant/stations/WaitingLine.h"
#include "state/records/Json_Client_Player.h"
#include "world/characters/Movement.h"

namespace {

template <class Row>
void LoadRows(const std::string& path, std::vector<Row>& out) {
  engine::Resources resources;
  resources.SetRoot(engine::DefaultContentRoot());
  out.clear();
  if (std::optional<std::string> text = resources.LoadText(path)) engine::json::FromJson(*text, out);
}

template <class Row>
void LoadShared(const std::string& path, std::vector<std::shared_ptr<Row>>& out) {
  std::vector<Row> rows;
  LoadRows(path, rows);
  out.clear();
  for (auto& row : rows) out.push_back(std::make_shared<Row>(row));
}

template <class Row>
void LoadRecords(const std::string& kind, std::vector<std::shared_ptr<Row>>& out) {
  LoadShared("defaults/Json_Client_" + kind + ".json", out);
}

class GuestTown {
 public:
  explicit GuestTown(int count) : host_("cat-town-bench-guest-tour") {
    Managers::Scene().CurrentSceneType = SceneType::Main;
    DataManager& data = Managers::Data();
    data.Client_PlayerList = {std::make_shared<Json_Client_Player>()};
    data.PlayerData()->Level = 20;
    Managers::Instance()->IsDataload = true;
    data.IsDataLoading = false;
    data.SetupPath();
    LoadRows("tables/Cookware.json", data.Model_CookwareList);
    LoadRows("tables/Cookware_Skin.json", data.Model_CookwareSkinList);
    LoadRows("tables/CookwareDecoMission.json", data.Model_CookwareDecoMissionList);
    LoadRows("tables/RecipeUpgrade.json", data.Model_RecipeUpgradeList);
    LoadShared("tables/PlayerInventory.json", data.Model_PlayerInventoryList);
    LoadRows("tables/Purchaser.json", data.Model_PurchaserList);
    LoadRecords("Cookware", data.Client_CookwareList);
    for (auto& station : data.Client_CookwareList) station->IsFound = true;
    LoadRecords("Cookware_Skin", data.Client_CookwareSkinList);
    LoadRecords("CookwareDecoMission", data.Client_CookwareDecoMissionList);
    LoadRecords("PlayerInventory", data.Client_PlayerInventoryList);
    LoadRecords("Recipe_Upgrade", data.Client_RecipeUpgradeList);
    Managers::Purchaser().Init();
    engine::Engine::Get().scenes.LoadScene("Main");
    host_.host().RunFrames(2);

    // The market's ground, and a line of 15 places with an eating spot at every station.
    auto* ground = engine::GameObject::Create("Market Ground");
    ground->AddComponent<engine::NavigationArea>()->rects = {{-46, -14, 86, 16}};
    engine::GameObject::FindGlobal("Navigation")->GetComponent<engine::NavigationSurface>()->BuildNavMesh();
    FoodMarketManager& market = Managers::FoodMarket();
    for (int p = 0; p < 17; ++p) {
      const auto path = static_cast<MovePath>(p);
      Cookware* station = market.FindCookware(path);
      CookwareWaitingHandler* handler = station ? market.GetWaitingHandlerBy(station) : nullptr;
      if (!handler) continue;
      const engine::Vector2 at = market.GetPositionBy(path);
      auto* line = engine::GameObject::Create("WaitingLine");
      for (int i = 0; i < 15; ++i)
        engine::GameObject::Create("Point", line)->transform().SetPosition({at.x - 0.5f * static_cast<float>(i), at.y - 1, 0});
      handler->_waitingLine = line->AddComponent<WaitingLine>();
      auto* spot = engine::GameObject::Create("EatSpot");
      spot->transform().SetPosition({at.x, at.y + 1, 0});
      handler->_eatSpot = spot;
    }
    host_.host().RunFrames(1);
    stations_ = static_cast<int>(Managers::Cookware().EnabledCookwareList.size());

    engine::Random::Seed(5);
    GuestDataHandler& guests = DataFinder::Guest();
    const auto& kinds = Managers::Purchaser().PurchaserTypes();
    for (int i = 0; i < count; ++i) {
      const PurchaserType type = kinds[static_cast<std::size_t>(i) % kinds.size()];
      guests_.push_back(MakeGuest(guests.FindPurchaserBy(PurchaserTypeName(type))));
      Place(guests_.back(), static_cast<MovePath>(i % 17));
    }
  }

  void Frame() {
    host_.host().RunFrames(1);
    for (PurchaserController* guest : guests_)
      if (guest->State == CharacterState::Disabled) Place(guest, MovePath::MovePath_001);
  }
  int Stations() const { return stations_; }
  // Guests whose state is one of states.
  int CountIn(std::initializer_list<CharacterState> states) const {
    int n = 0;
    for (const PurchaserController* guest : guests_)
      for (CharacterState s : states) n += guest->State == s;
    return n;
  }
  // Guests that moved since the last call.
  int Moved() {
    int n = 0;
    if (last_.size() != guests_.size()) last_.assign(guests_.size(), {});
    for (std::size_t i = 0; i < guests_.size(); ++i) {
      const engine::Vector2 at = guests_[i]->transform().position().xy();
      n += !(at == last_[i]);
      last_[i] = at;
    }
    return n;
  }

 private:
  static PurchaserController* MakeGuest(const Json_Model_Purchaser& row) {
    auto* go = engine::GameObject::Create(row.CodeName);
    go->SetActive(false);
    go->AddComponent<engine::SortingGroup>();
    go->AddComponent<engine::NavigationAgent>();
    go->AddComponent<Movement>();
    go->AddComponent<PathFinder>();
    auto* guest = go->AddComponent<PurchaserController>();
    guest->SetData(row);
    return guest;
  }
  static void Place(PurchaserController* guest, MovePath at) {
    guest->Init();
    guest->Register();
    guest->Spawn(Managers::FoodMarket().GetPositionBy(at));
    guest->Enter();
  }

  TitleHost host_;
  std::vector<PurchaserController*> guests_;
  std::vector<engine::Vector2> last_;
  int stations_ = 0;
};

void BM_GuestTourFrame(benchmark::State& state) {
  GuestTown town(static_cast<int>(state.range(0)));
  for (int i = 0; i < 600; ++i) town.Frame();  // ten seconds: the guests spread along the tour
  town.Moved();
  for (auto _ : state) town.Frame();
  state.counters["moved"] = town.Moved();
  state.counters["queued"] = town.CountIn({CharacterState::WaitingLine, CharacterState::FrontOfWaitingLine});
  state.counters["eating"] = town.CountIn({CharacterState::Eating, CharacterState::ChewingFood});
  state.counters["guests"] = static_cast<double>(state.range(0));
  state.counters["stations"] = town.Stations();
  state.counters["present"] = Managers::Purchaser().PresentCount();
}
BENCHMARK(BM_GuestTourFrame)->Arg(100)->Arg(250)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
