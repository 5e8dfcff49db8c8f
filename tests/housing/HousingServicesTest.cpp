// Housing services outside the ghost: the furniture load of a scene from plain and compressed
// records, the load's cancel, lists of placed furniture, placement at the camera, and the touch
// toys (lantern, gift box, random animation).
#include "housing/HousingFixture.h"

#include "core/ObserverManager.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "data/DataFinder.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "core/popups/StandInPopup.h"
#include "engine/animation/Animator.h"
#include "engine/log/Debug.h"
#include "engine/render/SpriteRenderer.h"
#include "housing/furniture/Furniture_Lantern.h"
#include "housing/furniture/GiftBox.h"
#include "housing/furniture/RandomAnimationController.h"
#include "state/Compression.h"
#include "state/GameManager.h"
#include "world/camera/CameraController.h"

namespace housing_test {
namespace {

using Converter = Murkhollow::Housing::Converter;

// Rows on the first land (12): a table stored on the rug layer, a rug, a row without an area, a
// floor tile and a name no content lists.
constexpr std::string_view kRows = R"([
 {"Index":1,"Name":"Table_03","Key":"X:0Y:0","X":0,"Y":0,"Layer":1,"Flip":false,"SavedTime":0,"PlacedAreaNum":12,"ResidentName":""},
 {"Index":2,"Name":"Rug_01","Key":"X:0Y:0","X":0,"Y":0,"Layer":1,"Flip":"True","SavedTime":0,"PlacedAreaNum":12,"ResidentName":""},
 {"Index":4,"Name":"Sofa_05","Key":"X:-2Y:-1","X":-2,"Y":-1,"Layer":2,"Flip":false,"SavedTime":0,"ResidentName":""},
 {"Index":5,"Name":"Tile_Wood","Key":"X:0Y:1","X":0,"Y":1,"Layer":-1,"Flip":false,"SavedTime":0,"PlacedAreaNum":12,"ResidentName":""},
 {"Index":6,"Name":"../Nope_01","X":0,"Y":0,"Layer":"two","PlacedAreaNum":12}
])";

class HousingServicesTest : public HousingTest {
 protected:
  bool Taken(GridManager::SlotDictionary& table, IntVector2 cell) {
    auto it = table.find(Converter::CellKey(cell));
    return it != table.end() && !it->second;
  }
  CameraController* cam() { return Managers::Game().Camera.Get(); }
};

TEST_F(HousingServicesTest, PlainAndCompressedRecordsLoadTheSameFurnitureIntoTheirAreas) {
  const auto plain = PlacementFurnitureLoader::SetPlaceFurnitureData(record_io::PlainRecordText(std::string(kRows)));
  const auto packed =
      PlacementFurnitureLoader::SetPlaceFurnitureData(record_io::PlainRecordText(Compression::CCompress(kRows)));
  ASSERT_EQ(plain.size(), 5u);
  ASSERT_EQ(packed.size(), plain.size());
  for (std::size_t i = 0; i < plain.size(); ++i) {
    EXPECT_EQ(packed[i]->Index, plain[i]->Index);
    EXPECT_EQ(packed[i]->Name, plain[i]->Name);
    EXPECT_EQ(packed[i]->Flip, plain[i]->Flip);
    EXPECT_EQ(packed[i]->PlacedAreaNum, plain[i]->PlacedAreaNum);
    EXPECT_EQ(packed[i]->Layer, plain[i]->Layer);
  }
  EXPECT_EQ(plain[2]->PlacedAreaNum, 9999);  // no "PlacedAreaNum"
  EXPECT_TRUE(plain[1]->Flip);
  EXPECT_EQ(plain[4]->Layer, 0);  // malformed: the default

  data().Client_PlacementFurnitureList = packed;
  housing().LoadFurniture();
  EXPECT_TRUE(housing().IsLoadingFurniture());
  RunFrames(2);
  EXPECT_FALSE(housing().IsLoadingFurniture());

  const auto all = housing().GetAllFurnitureList();
  ASSERT_EQ(all.size(), 2u);  // the table and the rug; not the 9999 row, the tile or the unknown name
  EXPECT_EQ(all[0]->ClientData, packed[0]);
  EXPECT_EQ(packed[0]->Layer, 2);  // the static row's layer wins
  EXPECT_EQ(all[1]->Name(), "Rug_01");
  EXPECT_EQ(all[1]->transform().localScale().x, -1);
  EXPECT_TRUE(Taken(grid().NormallySlotDict, {2, 1}));
  EXPECT_TRUE(Taken(grid().LugSlotDict, {0, 0}));
  EXPECT_TRUE(Taken(grid().FlatSlotDict, {0, 1}));  // the tile is painted, never an object
  EXPECT_FALSE(Taken(grid().NormallySlotDict, {-2, -1}));
  EXPECT_EQ(data().Client_PlacementFurnitureList.size(), 5u);  // every row kept
  bool logged = false;
  for (const auto& line : engine::Debug::Lines()) logged |= line.text == "not found data : ../Nope_01";
  EXPECT_TRUE(logged);
}

TEST_F(HousingServicesTest, ALoadStillWaitingForAreasIsCancelledByTheSceneChange) {
  data().Client_PlacementFurnitureList =
      PlacementFurnitureLoader::SetPlaceFurnitureData(record_io::PlainRecordText(std::string(kRows)));
  Managers::Clear();  // no areas: the load waits
  housing().LoadFurniture();
  RunFrames(3);
  EXPECT_TRUE(housing().IsLoadingFurniture());
  LoadWorldScene("Main");  // clears the housing manager first; the town's own start loads the rows again
  ASSERT_TRUE(RunUntil([&] { return !housing().IsLoadingFurniture(); }, 5));
  RunFrames(3);
  // The waiting load placed nothing: every row is there once, from the town's load.
  std::map<int, int> placed;
  for (Furniture* f : housing().GetAllFurnitureList()) ++placed[f->ClientData->Index];
  EXPECT_EQ(placed, (std::map<int, int>{{1, 1}, {2, 1}}));
}

TEST_F(HousingServicesTest, ListsLeaveOutFurnitureWithoutAStaticRowOnlyWhenFiltered) {
  Own("Table_03", 2);
  Furniture* table = housing().PlaceFurniture(PlacementRow("Table_03", 2, {0, 0}, 9999), {0, 0});
  ASSERT_NE(table, nullptr);
  // Placed with no ghost: drops 3 units onto the floor.
  EXPECT_EQ(table->VisualRoot()->transform().localPosition().y, 3);
  RunFrames(30);
  EXPECT_EQ(table->VisualRoot()->transform().localPosition().y, 0);

  auto* odd = engine::GameObject::Create("Odd")->AddComponent<Furniture>();
  odd->Init(PlacementRow("Odd_01", 2, {-2, -1}, 12));
  odd->EnableOnly();
  EXPECT_EQ(housing().GetAllFurnitureList(), (std::vector<Furniture*>{table, odd}));
  EXPECT_EQ(housing().GetFurnitureList(HousingType::All), (std::vector<Furniture*>{table}));
  EXPECT_EQ(housing().GetFurnitureList(HousingType::Basic), (std::vector<Furniture*>{table}));
  EXPECT_TRUE(housing().GetFurnitureList(HousingType::Rug).empty());
}

TEST_F(HousingServicesTest, PlacementAtTheCameraTriesUnflippedThenFlippedThenAsks) {
  Own("Sofa_05", 3);
  StandInPopup::Register("AskOpinion");
  Furniture* first = housing().PlaceAtCameraLocation(PlacementRow("Sofa_05", 2, {0, 0}, 9999));
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->ClientData->Flip);
  EXPECT_FALSE(cam()->IsFocusing());  // the camera is over the cell already
  housing().Revert(first);

  // Only the flipped footprint of one cell is free.
  auto probe = PlacementRow("Sofa_05", 2, {0, 0});
  IntVector2 c{};
  for (IntVector2 cell : grid().FloorSlotList)
    if (grid().CommonFits(cell, probe->GetFits(true), 2) == GhostRangeState::Fitness) {
      c = cell;
      break;
    }
  for (auto& [key, free] : grid().NormallySlotDict) free = false;
  for (const FitCell& o : probe->GetFits(true)) grid().NormallySlotDict[Converter::CellKey(c.x + o.x, c.y + o.y)] = true;
  Furniture* flipped = housing().PlaceAtCameraLocation(PlacementRow("Sofa_05", 2, {0, 0}, 9999));
  ASSERT_NE(flipped, nullptr);
  EXPECT_TRUE(flipped->ClientData->Flip);
  EXPECT_EQ((IntVector2{flipped->ClientData->X, flipped->ClientData->Y}), c);

  const std::size_t rows = data().Client_PlacementFurnitureList.size();
  EXPECT_EQ(housing().PlaceAtCameraLocation(PlacementRow("Sofa_05", 2, {0, 0}, 9999)), nullptr);
  RunFrames(5);
  StandInPopup* ask = StandInPopup::Find("AskOpinion");
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(ask->InitArgs<std::string>(0), std::tuple<std::string>{"SetGroundMax"});
  EXPECT_EQ(data().Client_PlacementFurnitureList.size(), rows);
}

// A resident plot is placed from the plots bought, not from held copies: its furniture row's held
// count stays at 0 (as the saved row reads at the next start), and a plot sent back is held again.
TEST_F(HousingServicesTest, PlacingAPlotNeverTakesItsHeldCountBelowZero) {
  auto held = [] {
    const auto row = DataFinder::Furniture().FindClientFurnitureBy("Special_ResidentArea", false);
    return row ? row->HeldQty : -100;
  };
  Furniture* plot = housing().PlaceAtCameraLocation(PlacementRow("Special_ResidentArea", 2, {0, 0}, 9999));
  ASSERT_NE(plot, nullptr);
  EXPECT_EQ(held(), 0);
  housing().Revert(plot);
  EXPECT_EQ(held(), 1) << "sent back, it is held";
  plot = housing().PlaceAtCameraLocation(PlacementRow("Special_ResidentArea", 2, {0, 0}, 9999));
  ASSERT_NE(plot, nullptr);
  EXPECT_EQ(held(), 0);
}

TEST_F(HousingServicesTest, TheCameraMovesToAPlacementOnlyBeyondAThirdOfItsSize) {
  ASSERT_EQ(cam()->CurrentOrthographicSize(), 18);  // 0.33 x 18 = 5.94
  housing().MoveCameraToFurniture({5, 0});
  EXPECT_FALSE(cam()->IsFocusing());
  housing().MoveCameraToFurniture({6, 0});
  EXPECT_TRUE(cam()->IsFocusing());
}

TEST_F(HousingServicesTest, ALanternTappedByDayShowsItsLitSpriteWithoutLight) {
  Own("Lantern_01", 1);
  auto* lantern = dynamic_cast<Furniture_Lantern*>(housing().PlaceFurniture(PlacementRow("Lantern_01", 2, {0, 0}, 9999), {0, 0}));
  ASSERT_NE(lantern, nullptr);
  RunFrames(30);
  Managers::Game().IsNight = false;
  lantern->Selected();
  EXPECT_TRUE(lantern->IsOn());
  EXPECT_EQ(lantern->_lanternRenderer->spriteName(), "Lantern_01_On");
  EXPECT_FALSE(lantern->_light->activeSelf());
  Managers::Game().IsNight = true;
  ObserverManager::Raise(Managers::Observer().eNightModed);
  EXPECT_TRUE(lantern->_light->activeSelf());
  Managers::Game().IsNight = false;
  ObserverManager::Raise(Managers::Observer().eDayModed);
  EXPECT_FALSE(lantern->_light->activeSelf());
  EXPECT_EQ(lantern->_lanternRenderer->spriteName(), "Lantern_01_Off");
}

TEST_F(HousingServicesTest, AGiftBoxPaysOnce) {
  engine::GameObject* go = Managers::Resource().Instantiate("GameObject/Object/GiftBox");
  ASSERT_NE(go, nullptr);
  auto* gift = go->GetComponent<GiftBox>();
  gift->Init();
  const engine::BigNumber before = Managers::Game().Coin();
  gift->Selected();
  gift->Selected();
  EXPECT_EQ(Managers::Game().Coin(), before + engine::BigNumber(GiftBox::kCoins));
  EXPECT_FALSE(go->activeSelf());
  EXPECT_EQ(toast->messages.size(), 1u);
}

TEST_F(HousingServicesTest, ARandomAnimationPlaysAtItsChanceEveryTerm) {
  auto make = [](float chance) {
    engine::GameObject* go = engine::GameObject::Create("Random");
    go->SetActive(false);
    auto* animator = go->AddComponent<engine::Animator>();
    animator->states = {{"Idle", 1}, {"Wave", 1}};
    auto* random = go->AddComponent<RandomAnimationController>();
    random->_stateName = "Wave";
    random->_probValue = chance;
    random->_playTerm = 0;  // taken as 1 s
    go->SetActive(true);
    return animator;
  };
  engine::Animator* never = make(0);
  engine::Animator* always = make(1);
  RunFor(3.5);
  EXPECT_EQ(never->playCount(), 0);
  EXPECT_EQ(always->playCount(), 3);
  EXPECT_EQ(always->currentStateName(), "Wave");
}

}  // namespace
}  // namespace housing_test
