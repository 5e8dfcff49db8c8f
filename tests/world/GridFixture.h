#pragma once
// A world test: the sample tables bound, the player's records at their defaults (town land 12 and
// ground floor 0 bought), and helpers to load a world scene from content or from text.
#include "support/RecordFixture.h"

#include "core/Managers.h"
#include "data/DataManager.h"
#include "engine/host/Engine.h"
#include "housing/HousingManager.h"
#include "missions/TutorialManager.h"
#include "state/records/Json_Client_PlacementArea.h"
#include "state/records/Json_Client_PlacementFurniture.h"
#include "state/records/Json_Client_Player.h"
#include "world/grid/Converter.h"
#include "world/grid/GridManager.h"

namespace world_test {

// A placement row of a furniture at a cell of an area.
inline std::shared_ptr<Json_Client_PlacementFurniture> PlacementRow(std::string name, int layer, IntVector2 at,
                                                                    int area = 12, bool flip = false, int index = 0) {
  auto r = std::make_shared<Json_Client_PlacementFurniture>();
  r->Index = index;
  r->Name = std::move(name);
  r->Layer = layer;
  r->X = at.x;
  r->Y = at.y;
  r->Key = Murkhollow::Housing::Converter::CellKey(at);
  r->Flip = flip;
  r->PlacedAreaNum = area;
  return r;
}

class WorldTest : public testing_support::RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    ASSERT_TRUE(BindAllTables());
    data().FirstDumpLoad();
    if (data().Client_PlacementAreaList.empty()) data().Client_PlacementAreaList = PlacementAreaLoader::BuiltInRows();
    ASSERT_NE(data().PlayerData(), nullptr);
    engine::Debug::ClearLines();
  }

  GridManager& grid() { return Managers::Grid(); }
  HousingManager& housing() { return Managers::Housing(); }
  TutorialManager& tutorial() { return Managers::Tutorial(); }
  Json_Client_Player& player() { return *data().PlayerData(); }

  // Loads a content scene with the grid emptied first (as a scene change does) and runs its first
  // frame.
  void LoadWorldScene(const std::string& name) {
    Managers::Clear();
    ASSERT_TRUE(engine::Engine::Get().scenes.LoadScene(name));
    RunFrames(1);
  }
  void LoadWorldSceneText(std::string_view text, const std::string& name) {
    Managers::Clear();
    LoadSceneText(text, name);
    RunFrames(1);
  }

  void SetPurchased(int spaceNum, bool purchased) {
    for (auto& r : data().Client_PlacementAreaList)
      if (r->PlaceSpaceNum == spaceNum) {
        r->Purchased = purchased;
        return;
      }
    auto r = std::make_shared<Json_Client_PlacementArea>(spaceNum);
    r->Purchased = purchased;
    data().Client_PlacementAreaList.push_back(r);
  }
};

}  // namespace world_test
