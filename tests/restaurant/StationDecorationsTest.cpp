// The stations' dressing: decorations unlocked by the decoration mission, the skin effects, the
// barrier beside a station and the ground pieces that clear the trees under them.
#include "restaurant/StationSceneFixture.h"

#include <memory>

#include "core/EffectManager.h"
#include "engine/log/Debug.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tween/Tween.h"
#include "remodeling/objects/Remodelable_BlockingRod.h"
#include "restaurant/stations/BlockingRod.h"
#include "restaurant/stations/BlockingRodController.h"
#include "restaurant/stations/CookwareDeco.h"
#include "restaurant/stations/FoodMarketGround.h"
#include "state/records/Json_Client_Remodeling.h"
#include "world/grid/Converter.h"
#include "world/grid/GridCalculator.h"
#include "world/grid/GridManager.h"
#include "world/grid/MainSceneGridController.h"

namespace {

using testing_support::StationSceneTest;

// The tests that build a component by hand create its object inactive, fill the fields, and only
// then switch the object on, so whatever runs on activation finds the fields already set. Keep
// that order when adding a case.
class StationDecorationsTest : public StationSceneTest {
 protected:
  // Children are attached in call order, so the first call for a parent decides which child is its
  // first. The active state is set after creation.
  static engine::GameObject* Child(engine::GameObject* parent, const char* name, bool active) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->SetActive(active);
    return go;
  }
  // Counts the live, playing systems of one effect type whose x scale is exactly the given one, so
  // the same effect shown at another size is not counted. A type without a list gives 0, and a
  // handle whose system is gone is skipped. The exact float comparison holds for 2 and 1.5, which
  // binary floats represent without rounding.
  static int Playing(EffectType type, float scale) {
    int n = 0;
    if (const auto* list = Managers::Effect().ParticleList(type))
      for (const auto& h : *list)
        if (const engine::ParticleSystem* ps = h.Get(); ps && ps->isPlaying() && ps->transform().localScale().x == scale) ++n;
    return n;
  }
};

TEST_F(StationDecorationsTest, ADecorationUnlocksOnceAndItsArrowBouncesWhileSelected) {
  LoadTown();
  engine::GameObject* go = engine::GameObject::Create("Deco");
  go->SetActive(false);
  // The arrow has to be created before the silhouette and the colorful object, because the
  // decoration takes its first child as the arrow.
  engine::GameObject* arrow = Child(go, "Arrow", false);
  // Height 3 is the rest position that the bounce is measured from: the arrow is expected at 4
  // after half a second and back at 3 after a whole one.
  arrow->transform().SetPosition({0, 3, 0});
  auto* deco = go->AddComponent<CookwareDeco>();
  deco->_silhouetteObj = Child(go, "Silhouette", false);
  deco->_colorfulObj = Child(go, "Colorful", true);
  go->SetActive(true);
  RunFrames(1);
  ASSERT_EQ(deco->_selectedArrow.Get(), arrow) << "the first child is the arrow";

  // Locking first puts the two pictures in a known state, so the swap seen after Unlock comes from
  // that call.
  deco->Lock();
  EXPECT_TRUE(deco->_silhouetteObj->activeSelf());
  EXPECT_FALSE(deco->_colorfulObj->activeSelf());

  deco->Unlock();
  EXPECT_TRUE(deco->IsUnlock());
  EXPECT_FALSE(deco->_silhouetteObj->activeSelf());
  EXPECT_TRUE(deco->_colorfulObj->activeSelf());
  EXPECT_TRUE(engine::tween::IsTweening(go));
  EXPECT_GT(Playing(EffectType::Dust, 2), 0);
  EXPECT_GT(Playing(EffectType::StarBurst, 1.5f), 0);
  // Three seconds let the tween and both effects run out. Without the wait, the zero counts below
  // would still see the first unlock's particles and could not show that the second one starts
  // nothing.
  RunFor(3);
  deco->Unlock();  // a second unlock plays nothing
  deco->Lock();    // and an unlocked decoration stays unlocked
  EXPECT_FALSE(engine::tween::IsTweening(go));
  EXPECT_EQ(Playing(EffectType::Dust, 2), 0);
  EXPECT_EQ(Playing(EffectType::StarBurst, 1.5f), 0);
  EXPECT_TRUE(deco->_colorfulObj->activeSelf());
  EXPECT_FALSE(deco->_silhouetteObj->activeSelf());

  deco->SelectedDeco();
  EXPECT_TRUE(arrow->activeSelf());
  RunFor(0.5);
  // The 0.05 tolerance absorbs the frame steps, since the sample need not fall exactly on the
  // turning point.
  EXPECT_NEAR(arrow->transform().position().y, 4, 0.05);
  RunFor(0.5);
  EXPECT_NEAR(arrow->transform().position().y, 3, 0.05) << "back and forth";
  deco->DeselectedDeco();
  EXPECT_FALSE(arrow->activeSelf());
  // Hiding the arrow is not enough: its tween has to be stopped too, or it would go on moving a
  // hidden object.
  EXPECT_FALSE(engine::tween::IsTweening(arrow));
}

TEST_F(StationDecorationsTest, ASkinEffectShowsOnlyForItsOwnSkin) {
  engine::GameObject* go = engine::GameObject::Create("Effecter");
  auto* effecter = go->AddComponent<CookwareSkinEffecter>();
  engine::GameObject* a = Child(go, "Cauldron_Cauldron_03", false);
  engine::GameObject* b = Child(go, "Cauldron_Cauldron_04", false);
  effecter->_effects = {a, b};
  // Effects are matched by object name: the string equals the name of child b, so b is switched on
  // and a stays off.
  effecter->PlayEffect("Cauldron_Cauldron_04");
  EXPECT_FALSE(a->activeSelf());
  EXPECT_TRUE(b->activeSelf());
  engine::Debug::ClearLines();
  // An unknown skin also switches off the effect left on by the previous call. The second round
  // shows that the missing name is logged once and not on each call.
  for (int i = 0; i < 2; ++i) effecter->PlayEffect("Cauldron_Cauldron_99");
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
  EXPECT_EQ(engine::Debug::Count("Cauldron_Cauldron_99"), 1);
}

TEST_F(StationDecorationsTest, TheBarrierOfTheEquippedDecorationIsMadeOnceAndReused) {
  // The cauldron is marked found before the town loads, so the station lookup below has an open
  // station to work with.
  SetFound({"Cookware_Cauldron"});
  LoadTown();
  DataManager& data = Managers::Data();
  // The lists are replaced by three known rows, 1201 to 1203, all owned, so the IsEquipped flags
  // alone decide which barrier is wanted. The third row names a barrier that cannot be made.
  data.Model_RemodelingList.clear();
  data.Client_RemodelingList.clear();
  const char* names[] = {"Icon_BlockingRod_101", "Icon_BlockingRod_102", "Icon_BlockingRod_Missing"};
  for (int32_t i = 0; i < 3; ++i) {
    Json_Model_Remodeling row;
    row.Index = 1201 + i;
    row.DecoName = names[i];
    row.Category = static_cast<int32_t>(RemodelingDecoType::BlockingRod);
    data.Model_RemodelingList.push_back(row);
    auto record = std::make_shared<Json_Client_Remodeling>();
    record->Index = row.Index;
    record->Owned = true;
    data.Client_RemodelingList.push_back(record);
  }
  // Sets the flag on one record and clears it on the other two, so exactly one barrier is equipped
  // after each call with 0, 1 or 2.
  auto equip = [&](int i) {
    for (int j = 0; j < 3; ++j) data.Client_RemodelingList[j]->IsEquipped = i == j;
  };
  equip(0);
  Cookware* station = Station("Cookware_Cauldron");
  ASSERT_NE(station, nullptr);
  engine::GameObject* go = engine::GameObject::Create("BlockingRodController");
  go->SetActive(false);
  auto* controller = go->AddComponent<BlockingRodController>();
  // The station is assigned while the object is still inactive, so the controller already knows
  // which station it belongs to when it is switched on.
  controller->_cookware = station;
  go->SetActive(true);

  station->Disable();
  controller->TryEnable();
  EXPECT_EQ(controller->CurBlockingRod(), nullptr) << "a closed station shows no barrier";
  station->Enable();  // announces the station: the barrier shows
  // No TryEnable call precedes this: the controller reacted to the station's own Enable. The
  // pointer is kept to compare identity later, since equal names would not prove reuse.
  BlockingRod* first = controller->CurBlockingRod();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Name, "Icon_BlockingRod_101");
  EXPECT_EQ(first->gameObject()->parent(), go);
  EXPECT_TRUE(first->gameObject()->activeSelf());

  equip(1);
  controller->TryEnable();
  BlockingRod* second = controller->CurBlockingRod();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->Name, "Icon_BlockingRod_102");
  // Switching hides the earlier barrier and keeps it alive, which is what makes the reuse below
  // possible.
  EXPECT_FALSE(first->gameObject()->activeSelf());
  equip(0);
  controller->TryEnable();
  EXPECT_EQ(controller->CurBlockingRod(), first) << "reused";
  // Three switches (first, second, first) leave two objects in the list.
  EXPECT_EQ(controller->BlockingRodList().size(), 2u);

  engine::Debug::ClearLines();
  equip(2);
  controller->TryEnable();
  // The second call repeats the failing request, so the single log line checked below also covers
  // repeated attempts.
  controller->TryEnable();
  EXPECT_EQ(controller->CurBlockingRod(), nullptr);
  // A barrier that cannot be made leaves none showing: the previous one is hidden and does not
  // stay as a fallback.
  EXPECT_FALSE(first->gameObject()->activeSelf());
  EXPECT_FALSE(second->gameObject()->activeSelf());
  EXPECT_EQ(engine::Debug::Count("Icon_BlockingRod_Missing"), 1) << "logged once";
}

TEST_F(StationDecorationsTest, TheTownsStationsShowTheEquippedBarrierAndTheRemodelingRowSwitchesIt) {
  DataManager& data = Managers::Data();
  // The tables, records and found stations are all in place before LoadTown, so the town's own
  // controllers pick their barriers during loading, without any TryEnable call here.
  LoadTable("Remodeling", data.Model_RemodelingList);
  LoadRecords("Remodeling", data.Client_RemodelingList);
  SetFound({"Cookware_Cauldron", "Cookware_FishGrill"});
  LoadTown();
  // Looks the controller up by its path in the scene and returns null when the object is absent,
  // so a renamed object fails an assertion and does not crash the test.
  auto controllerOf = [](const std::string& station) -> BlockingRodController* {
    engine::GameObject* go = engine::GameObject::FindGlobal("Food Market/" + station + "/BlockingRod");
    return go ? go->GetComponent<BlockingRodController>() : nullptr;
  };
  for (const char* station : {"Cookware_Cauldron", "Cookware_FishGrill"}) {
    BlockingRodController* controller = controllerOf(station);
    ASSERT_NE(controller, nullptr) << station;
    ASSERT_NE(controller->CurBlockingRod(), nullptr) << station;
    EXPECT_EQ(controller->CurBlockingRod()->Name, "Icon_BlockingRod_101") << "the free default, " << station;
    EXPECT_TRUE(controller->CurBlockingRod()->gameObject()->activeSelf()) << station;
  }
  // The brick oven is left out of SetFound, which makes it the closed station. Its controller is
  // kept to follow it through the switches and the opening below.
  BlockingRodController* closed = controllerOf("Cookware_BrickOven");
  ASSERT_NE(closed, nullptr);
  EXPECT_EQ(closed->CurBlockingRod(), nullptr) << "a closed station shows no barrier";

  // The remodeling row equips another barrier: every open station shows it.
  engine::GameObject* row = engine::GameObject::FindGlobal("Remodeling/BlockingRod");
  auto* remodelable = row ? row->GetComponent<Remodelable_BlockingRod>() : nullptr;
  ASSERT_NE(remodelable, nullptr);
  BlockingRod* first = controllerOf("Cookware_Cauldron")->CurBlockingRod();
  // Index 1202 is the row of Icon_BlockingRod_102. One call on the row has to reach the
  // controllers of both open stations.
  remodelable->ChangeAppearance(1202);
  for (const char* station : {"Cookware_Cauldron", "Cookware_FishGrill"}) {
    ASSERT_NE(controllerOf(station)->CurBlockingRod(), nullptr) << station;
    EXPECT_EQ(controllerOf(station)->CurBlockingRod()->Name, "Icon_BlockingRod_102") << station;
  }
  EXPECT_FALSE(first->gameObject()->activeSelf());
  // The switch must not make a barrier appear at a station that is still closed.
  EXPECT_EQ(closed->CurBlockingRod(), nullptr);
  remodelable->ChangeAppearance(1201);
  EXPECT_EQ(controllerOf("Cookware_Cauldron")->CurBlockingRod(), first) << "reused";

  // Opening a station announces it: its barrier shows.
  Station("Cookware_BrickOven")->Enable();
  ASSERT_NE(closed->CurBlockingRod(), nullptr);
  // The row was switched back to 1201 before the oven opened, so it takes the barrier equipped
  // now, not the one chosen in between.
  EXPECT_EQ(closed->CurBlockingRod()->Name, "Icon_BlockingRod_101");
}

TEST_F(StationDecorationsTest, AGroundPieceFellsTheTreesUnderItOnce) {
  LoadTown();
  // The grid manager holds its controller through a more general type; only the main scene's
  // controller gives access to the tree tilemap.
  auto* grid = dynamic_cast<MainSceneGridController*>(Managers::Grid().Controller.Get());
  ASSERT_NE(grid, nullptr);
  engine::Tilemap* trees = grid->TreeTilemap();
  ASSERT_NE(trees, nullptr);
  engine::GameObject* go = engine::GameObject::Create("Ground");
  go->SetActive(false);
  go->transform().SetLocalPosition({4, 2, 0});
  auto* ground = go->AddComponent<FoodMarketGround>();
  ground->_slotNumber = 2;
  ground->_paddingPos = {1, -1};
  // The band is computed separately from the component: local position (4, 2) plus padding (1, -1)
  // gives the corner (5, 1), and the slot number 2 is the size. These arguments must stay in step
  // with the fields set above.
  const auto band = Murkhollow::Housing::GridCalculator::GetUnderBorder({5, 1, 0}, 2, FoodMarketGround::kBorderBand);
  // An empty band would make every count below 0 and let the test pass without checking a single
  // tree.
  ASSERT_FALSE(band.empty());
  // Puts the same shared tile on each band cell. Grid cells go through world space to tilemap
  // cells, and planted() converts the same way, so both address the same tiles.
  auto plant = [&] {
    auto tile = std::make_shared<engine::TileBase>();
    for (const IntVector2& cell : band) trees->SetTile(trees->LocalToCell(Murkhollow::Housing::Converter::GridToWorld(cell)), tile);
  };
  // HasTile adds 1 or 0 per cell, so the result runs from 0 to the size of the band.
  auto planted = [&] {
    int n = 0;
    for (const IntVector2& cell : band) n += trees->HasTile(trees->LocalToCell(Murkhollow::Housing::Converter::GridToWorld(cell)));
    return n;
  };
  plant();
  ground->Enable();
  EXPECT_TRUE(go->activeSelf());
  EXPECT_EQ(planted(), 0);
  // Trees are planted again after the first clearing, so a second clearing by the next Enable
  // would show up as a lower count.
  plant();
  ground->Disable();
  EXPECT_FALSE(go->activeSelf());
  ground->Enable();  // once only: the new trees stay
  EXPECT_EQ(planted(), static_cast<int>(band.size()));
}

}  // namespace
