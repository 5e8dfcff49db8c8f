// The town scene: the bought land's cells and flats, the walkable cells, the tree band, the
// frontier lands, the expansion buttons and the camera's map height.
#include "world/GridFixture.h"

#include <algorithm>

#include "core/ObserverManager.h"
#include "engine/core/GameObject.h"
#include "engine/tilemap/Tilemap.h"
#include "server/PlayerLogic.h"
#include "state/GameManager.h"
#include "world/camera/CameraController.h"
#include "world/grid/Btn_FloorArea.h"
#include "world/grid/Converter.h"
#include "world/grid/FloorArea.h"
#include "world/grid/GridCalculator.h"
#include "world/grid/MainSceneGridController.h"
#include "world/grid/WalkableSlotFinder.h"
#include "world/grid/WallArea.h"

namespace world_test {
namespace {

using Murkhollow::Housing::Converter;
using Murkhollow::Housing::GridCalculator;

// Cells of an n by n land around p, in building order. A step in j adds (2, 1) and a step in r
// adds (2, -1), which gives a diamond. For p = (0, 1) and n = 4 it starts at (-6, 1), has its top
// at (0, 4) and its bottom at (0, -2), and ends at (6, 1). The order matters, since the tests
// compare whole lists.
std::vector<IntVector2> LandCells(IntVector2 p, int n) {
  std::vector<IntVector2> cells;
  for (int r = 0; r < n; ++r)
    for (int j = 0; j < n; ++j) cells.emplace_back(p.x + 2 - 2 * n + 2 * r + 2 * j, p.y + j - r);
  return cells;
}

// The same walk with n + 2 cells a side, starting 4 further left so that the extra ring lies
// evenly around the land. For p = (0, 1) and n = 4 that is 36 cells from (-10, 1) to (10, 1).
std::vector<IntVector2> WidenedCells(IntVector2 p, int n) {
  std::vector<IntVector2> cells;
  for (int r = 0; r < n + 2; ++r)
    for (int j = 0; j < n + 2; ++j) cells.emplace_back(p.x - 2 * n - 2 + 2 * r + 2 * j, p.y + j - r);
  return cells;
}

class TownGridTest : public WorldTest {
 protected:
  // Gives null both when the path leads nowhere and when the object there has no FloorArea.
  FloorArea* Land(const std::string& path) {
    engine::GameObject* go = engine::GameObject::FindGlobal(path);
    return go ? go->GetComponent<FloorArea>() : nullptr;
  }
  engine::Tilemap* Trees() {
    return engine::GameObject::FindGlobal("Tilemaps/Trees/Forest@Tree")->GetComponent<engine::Tilemap>();
  }
  // The search takes in inactive children and then filters them, so an empty result means that no
  // button is switched on, not that none exist.
  std::vector<Btn_FloorArea*> Buttons() {
    std::vector<Btn_FloorArea*> shown;
    for (auto* b : engine::GameObject::FindGlobal("UI_PlacementArea")->GetComponentsInChildren<Btn_FloorArea>(true))
      if (b->gameObject()->activeSelf()) shown.push_back(b);
    return shown;
  }
};

TEST_F(TownGridTest, TheBoughtLandEntersItsMaskedCellsAndFlatCentres) {
  LoadWorldScene("Main");
  FloorArea* land = Land("Grid/LandGroup_01/OutDoor_01");
  ASSERT_NE(land, nullptr);
  ASSERT_EQ(grid().FloorAreaList.size(), 1u);
  EXPECT_EQ(grid().FloorAreaList[0].Get(), land);
  EXPECT_EQ(grid().PlacementAreaList.size(), 1u);

  // 16 cells (-6, 1) .. (6, 1) in building order, less (6, 1), which the mask leaves out.
  std::vector<IntVector2> expected = LandCells({0, 1}, 4);
  EXPECT_EQ(expected.front(), (IntVector2{-6, 1}));
  EXPECT_EQ(expected.back(), (IntVector2{6, 1}));
  expected.erase(std::find(expected.begin(), expected.end(), IntVector2{6, 1}));
  EXPECT_EQ(land->CommonSlotList(), expected);
  // And the nine taken cells of the house's spot around (0, 9) on both layers.
  EXPECT_EQ(grid().LugSlotDict.size(), 15u + 9u);
  EXPECT_EQ(grid().NormallySlotDict.size(), 15u + 9u);
  // Membership is checked key by key on both layers, because the matching sizes alone would not
  // show that these are the right cells.
  for (const IntVector2& c : expected) {
    EXPECT_TRUE(grid().LugSlotDict.at(Converter::CellKey(c)));
    EXPECT_TRUE(grid().NormallySlotDict.at(Converter::CellKey(c)));
  }
  EXPECT_FALSE(grid().NormallySlotDict.count("X:6Y:1"));

  // Each flat is the centre of a 2 by 2 block of cells. The first block is (-6, 1), (-4, 2), (-4,
  // 0) and (-2, 1), with its centre at (-4, 1). The last flat, (4, 1), is listed even though its
  // block contains the masked-out (6, 1).
  const std::vector<engine::Vector2> flats = {{-4, 1}, {0, 3}, {0, -1}, {4, 1}};
  EXPECT_EQ(land->FlatSlotList, flats);
  EXPECT_EQ(grid().FlatSlotDict.size(), 4u);
  // The cover of a bought land is hidden; the unbought frontier lands show theirs.
  EXPECT_FALSE(engine::GameObject::FindGlobal("Grid/LandGroup_01/OutDoor_01/Land"));
  EXPECT_TRUE(Land("Grid/LandGroup_02/OutDoor_02")->gameObject()->FindChild("Land")->activeSelf());
  EXPECT_TRUE(Land("Grid/LandGroup_02/OutDoor_02")->gameObject()->FindChild("Small Ground")->activeSelf());
  // This land lies in the third group, beyond the frontier, so its small ground stays hidden.
  EXPECT_FALSE(Land("Grid/LandGroup_03/OutDoor_04")->gameObject()->FindChild("Small Ground")->activeSelf());
}

TEST_F(TownGridTest, WalkableCellsAreTheLandWidenedByARingLessTheMarkers) {
  LoadWorldScene("Main");
  WalkableSlotFinder* finder = grid().WalkableSlotFinder.Get();
  ASSERT_NE(finder, nullptr);
  std::vector<IntVector2> expected = WidenedCells({0, 1}, 4);
  // The markers at (4.3, 2.6) and (-4.2, 0.3) block (4, 2) and (-4, 0).
  for (IntVector2 blocked : {IntVector2{4, 2}, IntVector2{-4, 0}}) {
    // The cells here have an even x and an even x / 2 + y, so a marker is not simply rounded:
    // (4.3, 2.6) cannot become (4, 3), which is no cell, and falls to (4, 2).
    auto it = std::find(expected.begin(), expected.end(), blocked);
    // Erasing the end iterator is undefined, so the test stops here if a blocked cell was not in
    // the widened land to begin with.
    ASSERT_NE(it, expected.end());
    expected.erase(it);
  }
  EXPECT_EQ(finder->WalkableSlotList(), expected);
  // The markers leave the scene once read.
  RunFrames(1);
  // The child count drops only after a frame has run, so code that looks at the markers in the
  // frame of loading may still find them.
  EXPECT_EQ(engine::GameObject::FindGlobal("NotWalkable")->childCount(), 0u);
}

TEST_F(TownGridTest, TheTreeBandIsClearedTwoFramesAfterStart) {
  LoadWorldScene("Main");
  const auto band = GridCalculator::GetUnderBorder({0, 1, 0}, 4, FloorArea::kFellingBorder);
  // The size is pinned first, so that the 100 counted below means a tree on every cell of the
  // band.
  ASSERT_EQ(band.size(), 100u);
  auto standing = [&] {
    int n = 0;
    for (const IntVector2& c : band) n += Trees()->HasTile({c.x, c.y, 0}) ? 1 : 0;
    return n;
  };
  EXPECT_EQ(standing(), 100);
  RunFrames(1);
  // After one frame all the trees still stand; the second frame takes them all at once. Code that
  // needs the cleared ground has to wait that long after a load.
  EXPECT_EQ(standing(), 100);
  RunFrames(1);
  EXPECT_EQ(standing(), 0);
  // Trees outside every band stay.
  EXPECT_TRUE(Trees()->HasTile({0, 30, 0}));
  EXPECT_TRUE(Land("Grid/LandGroup_01/OutDoor_01")->_isFelled);
}

TEST_F(TownGridTest, AnAreaNamedAsNoAreaTypeIsSkippedWithOneError) {
  // The unknown name comes first among its siblings, so the test also shows that the areas after
  // it are still entered. The circle on layer 10 is the mask that keeps the one cell of
  // OutDoor_01.
  LoadWorldSceneText(R"({"name": "Main", "objects": [
    {"name": "Grid", "components": [{"type": "MainSceneGridController"}], "children": [
      {"name": "Group", "children": [
        {"name": "OutDoor_99", "components": [{"type": "FloorArea", "fields": {"_slotNumber": 2}}]},
        {"name": "OutDoor_01", "components": [{"type": "FloorArea", "fields": {"_slotNumber": 1}}],
         "children": [{"name": "Mask", "layer": 10, "components": [{"type": "CircleCollider2D"}]}]}]}]}]})",
                     "Main");
  EXPECT_EQ(LogCount("\"OutDoor_99\" names no placement area type"), 1);
  ASSERT_EQ(grid().FloorAreaList.size(), 1u);
  EXPECT_EQ(grid().FloorAreaList[0]->gameObject()->name(), "OutDoor_01");
  EXPECT_EQ(grid().FloorAreaList[0]->CommonSlotList(), (std::vector<IntVector2>{{0, 0}}));  // N = 1: one cell at P
  // A single cell makes no 2 by 2 block, hence no flat.
  EXPECT_TRUE(grid().FloorAreaList[0]->FlatSlotList.empty());
}

TEST_F(TownGridTest, AFlatOrWallKeyMetTwiceLogsAndKeepsTheFirst) {
  SetPurchased(13, true);
  // Both lands sit at (0, 1) with size 2, so they share the cells (-2, 1), (0, 2), (0, 0) and (2,
  // 1) and the flat (0, 1). The two walls likewise share the cell (0, 20).
  LoadWorldSceneText(R"({"name": "Main", "objects": [
    {"name": "Mask", "layer": 10, "components": [{"type": "BoxCollider2D", "fields": {"size": {"x": 40, "y": 40}}}]},
    {"name": "Grid", "components": [{"type": "MainSceneGridController"}], "children": [{"name": "Group", "children": [
      {"name": "OutDoor_01", "position": [0, 1], "components": [{"type": "FloorArea", "fields": {"_slotNumber": 2}}]},
      {"name": "OutDoor_02", "position": [0, 1], "components": [{"type": "FloorArea", "fields": {"_slotNumber": 2}}]}]}]},
    {"name": "LeftWall_01", "position": [0, 20], "components": [{"type": "WallArea", "fields": {"_rowNum": 1, "_columnNum": 1}}]},
    {"name": "LeftWall_02", "position": [0, 20], "components": [{"type": "WallArea", "fields": {"_rowNum": 1, "_columnNum": 1}}]}]})",
                     "Main");
  ASSERT_EQ(grid().FloorAreaList.size(), 2u);
  EXPECT_EQ(grid().FlatSlotDict.size(), 1u);
  EXPECT_EQ(LogCount("flat X:0Y:1 is already listed"), 1);
  // Rug and furniture cells are entered only when absent: no complaint.
  EXPECT_EQ(grid().NormallySlotDict.size(), 4u);
  // The first entry is marked so that a later overwrite would be noticed: it must still be false
  // once the walls have been entered.
  grid().FlatSlotDict["X:0Y:1"] = false;
  for (const char* wall : {"LeftWall_01", "LeftWall_02"})
    engine::GameObject::FindGlobal(wall)->GetComponent<WallArea>()->Init();
  // The first Init enters the cell; the second finds the key taken, logs and leaves the entry
  // alone.
  EXPECT_EQ(grid().WallSlotDict.size(), 1u);
  EXPECT_EQ(LogCount("wall cell X:0Y:20 is already listed"), 1);
  EXPECT_FALSE(grid().FlatSlotDict.at("X:0Y:1"));
}

TEST_F(TownGridTest, TheFrontierIsTheFirstGroupWithAnUnboughtLand) {
  player().Level = 5;
  SetPurchased(13, true);  // OutDoor_02 of the second group; OutDoor_03 stays unbought
  LoadWorldScene("Main");
  auto* controller = static_cast<MainSceneGridController*>(grid().Controller.Get());
  ASSERT_NE(controller, nullptr);
  std::vector<FloorArea*> frontier = controller->FrontierLands();
  // The frontier holds the whole group, bought lands included, so callers that want only unbought
  // ones must filter it themselves.
  ASSERT_EQ(frontier.size(), 2u);
  EXPECT_EQ(frontier[1]->gameObject()->name(), "OutDoor_03");
  EXPECT_TRUE(Land("Grid/LandGroup_02/OutDoor_03")->gameObject()->FindChild("Land")->activeSelf());
  EXPECT_FALSE(Land("Grid/LandGroup_03/OutDoor_04")->gameObject()->FindChild("Land")->activeSelf() &&
               Land("Grid/LandGroup_03/OutDoor_04")->gameObject()->FindChild("Small Ground")->activeSelf());

  // Buttons only on the frontier's unbought lands.
  Managers::Observer().eHousingStart.Invoke();
  auto shown = Buttons();
  // OutDoor_02 is on the frontier too but already bought, so a single button remains.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->Area(), Land("Grid/LandGroup_02/OutDoor_03"));
  EXPECT_EQ(shown[0]->transform().position(), (engine::Vector3{-8, 5, 0}));
  controller->HideExpandableArea();
  EXPECT_TRUE(Buttons().empty());
}

TEST_F(TownGridTest, ExpansionButtonsFromLevelFiveAndNotWhileALandClears) {
  struct Case {
    const char* what;
    int level;
    bool clearing;
    bool tutorialKey;
    std::vector<std::string> lands;
  };
  // Rows 1 and 2 fix the level limit from both sides. Row 3 uses level 9 so that the missing
  // buttons can be put down to the clearing land and not to the level.
  const Case cases[] = {
      {"level 4", 4, false, false, {}},
      {"level 5", 5, false, false, {"OutDoor_02", "OutDoor_03"}},
      {"a land clearing", 9, true, false, {}},
      {"the GroundExpand key: the first land only", 5, false, true, {"OutDoor_02"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    player().Level = c.level;
    // The rows share one tutorial state, so the key is set or removed explicitly for each of them.
    if (c.tutorialKey) tutorial().AddKey(TutorialKey::GroundExpand);
    else tutorial().DeleteKey(TutorialKey::GroundExpand);
    LoadWorldScene("Main");
    // Set after the load, on an area of the scene now in use, and before the buttons are asked
    // for. Row 4 expects a button again, so the next load must not keep this selection.
    if (c.clearing) grid().SelectedArea = Land("Grid/LandGroup_02/OutDoor_02");
    grid().ShowExpandArea();
    std::vector<std::string> lands;
    for (auto* b : Buttons()) lands.push_back(b->Area()->gameObject()->name());
    EXPECT_EQ(lands, c.lands);
  }
}

TEST_F(TownGridTest, TheCameraMapGrowsWithTheFirstThreeBoughtLands) {
  struct Case {
    bool first, second, third;
    float height;
  };
  // The rows show what each land adds: the first 8, the second 8 and the third 2. First and third
  // give 8 + 2 = 10, all three give 18.
  const Case cases[] = {{true, false, false, 8}, {true, false, true, 10}, {true, true, true, 18}, {false, false, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    SetPurchased(12, c.first);
    SetPurchased(13, c.second);
    SetPurchased(14, c.third);
    Managers::Clear();
    ASSERT_TRUE(engine::Engine::Get().scenes.LoadScene("Main"));
    // A camera with a map of half height 20 centred at 0.
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    auto* camera = cam->AddComponent<CameraController>();
    camera->_mapSize = {30, 20, 0};
    // Called by hand because the map size was set after the component had joined an object already
    // in the scene.
    camera->Awake();
    RunFrames(1);
    EXPECT_FLOAT_EQ(camera->_mapSize.y, 20 + c.height);
    // The half height grows by the same amount as the centre sinks, so the map extends downwards
    // only. With a height of 8 the top stays at -8 + 28 = 20 and the bottom moves from -20 to -36.
    EXPECT_FLOAT_EQ(camera->_mapSizeCenter.y, -c.height);
    // An expansion recomputes it.
    SetPurchased(14, true);
    ObserverManager::Raise(Managers::Observer().eMainSceneExpanded);
    // The height is worked out again from the original 20 and not added to the last result: row 1
    // goes from 28 to 20 + 10 = 30. Where the third land was already bought, nothing changes.
    EXPECT_FLOAT_EQ(camera->_mapSize.y, 20 + c.height + (c.third ? 0 : 2));
  }
}

TEST_F(TownGridTest, AVisitedTownReadsTheVisitedPlayersAreas) {
  WriteContent("scenes/OtherPlayer.json", R"({"name": "OtherPlayer", "objects": [
    {"name": "Mask", "layer": 10, "components": [{"type": "BoxCollider2D", "fields": {"size": {"x": 40, "y": 40}}}]},
    {"name": "OutDoor_01", "components": [{"type": "FloorArea", "fields": {"_slotNumber": 1}}]},
    {"name": "OutDoor_02", "components": [{"type": "FloorArea", "fields": {"_slotNumber": 1}}]},
    {"name": "OutDoor_03", "components": [{"type": "FloorArea", "fields": {"_slotNumber": 1}}]}]})");
  // The player's own records are set to contradict the visited ones: 13 is bought and 14 is
  // clearing. If either leaked into the visited town, the checks on OutDoor_02 and OutDoor_03
  // would fail.
  SetPurchased(13, true);
  for (auto& r : data().Client_PlacementAreaList)
    if (r->PlaceSpaceNum == 14) r->IsRunning = true;
  auto visited = std::make_shared<Json_Client_PlacementArea>(14);
  visited->Purchased = true;
  // The list has to be filled before the scene loads, because FloorAreaList is built from the
  // purchases found then.
  PlayerLogic::OtherPlayer_PlacementArea = {visited};
  LoadWorldScene("OtherPlayer");
  auto area = [](const char* name) { return engine::GameObject::FindGlobal(name)->GetComponent<FloorArea>(); };
  ASSERT_TRUE(area("OutDoor_01")->OtherPlayer);
  EXPECT_FALSE(area("OutDoor_01")->IsPurchased());  // no visited record
  EXPECT_FALSE(area("OutDoor_02")->IsPurchased());  // the own record does not count
  EXPECT_TRUE(area("OutDoor_03")->IsPurchased());
  EXPECT_FALSE(area("OutDoor_03")->IsRunning());    // never clearing in a visited town
  EXPECT_FALSE(grid().SelectedArea);
  ASSERT_EQ(grid().FloorAreaList.size(), 1u);
  // Writing false changes nothing.
  area("OutDoor_03")->SetIsPurchased(false);
  EXPECT_TRUE(area("OutDoor_03")->IsPurchased());
  // The list is static and outlives the fixture, so it is emptied for the tests that follow.
  PlayerLogic::OtherPlayer_PlacementArea.clear();
}

TEST_F(TownGridTest, TheTutorialGridTransformIsTheSecondChildOfTheExpansionLayer) {
  LoadWorldScene("Main");
  engine::Transform* t = grid().Controller->GetTutorialGridTransform();
  // Stops the test before the name is read through a null pointer.
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->gameObject()->name(), "Guide_02");
}

}  // namespace
}  // namespace world_test
