// The station skin screens: the skin popup's cells, equipping a skin, the trip to the shop, and
// the draw-probability popup's shares.
#include "restaurant/StationSceneFixture.h"

#include "core/ResourceManager.h"
#include "core/popups/PopupFacility.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "restaurant/management/Box_CookwareSkin.h"
#include "restaurant/management/Box_CookwareSkinDrawProbability.h"
#include "restaurant/management/Popup_CookwareSkin.h"
#include "restaurant/management/Popup_CookwareSkinDrawProbability.h"
#include "restaurant/management/Popup_CookwareSkinToMoveShop.h"
#include "restaurant/management/Popup_Management_FoodMarket.h"
#include "restaurant/management/Box_Cookware.h"
#include "server/OxtelService.h"
#include "state/records/Json_Client_Cookware_Skin.h"

namespace {

using testing_support::StationSceneTest;

// Takes the shop's tab selection sent to the stand-in shop.
class ShopTabProbe : public engine::Component {
 public:
  // Static, so the list outlives a single test and is shared by all probes. A test must clear it
  // before it starts, or selections from an earlier run would satisfy its wait at once.
  static inline std::vector<std::string> selected;
  void SelectCategory(std::string name) { selected.push_back(std::move(name)); }
};

class CookwareSkinPopupTest : public StationSceneTest {
 protected:
  void SetUp() override {
    StationSceneTest::SetUp();
    OxtelService::codeDict = {{"Lv", "Lv{L}"}, {"Total_Chance", "Chance"}};
    StandInPopup::Register("Shop");
  }
  // Adds the "Popup_" prefix, so callers use the same short name that ShowPopup takes. The result
  // is null while no such popup exists.
  static engine::GameObject* Instance(const std::string& name) { return Managers::UI().Popups().Instance("Popup_" + name); }
  // Waits for the Shown state rather than for the instance alone, so a popup that is still opening
  // does not count. The wait gives up at its limit of 2 and then returns false.
  bool WaitShown(const std::string& name) {
    return RunUntil([&] { return Managers::UI().Popups().StateOf(Instance(name)) == PopupFacility::State::Shown; }, 2);
  }
  // Hands out the shared record itself, so tests set State and Level through it before the popup
  // opens. The states used here are 0 not owned, 1 owned but unconfirmed, 2 owned and confirmed, 3
  // equipped.
  static std::shared_ptr<Json_Client_Cookware_Skin> Skin(int32_t index) {
    return DataFinder::Cookware().FindClientCookwareSkinIdxBy(index);
  }
  // The station reaches the popup through the callback given to ShowPopup. A failed wait is
  // reported with EXPECT because ASSERT cannot be used in a function that returns a value. The
  // result may therefore be null, and callers check it before going on.
  Popup_CookwareSkin* OpenFor(const std::string& station) {
    Cookware* cookware = Station(station);
    Managers::UI().ShowPopup("CookwareSkin", [cookware] { SendPopupInit(Instance("CookwareSkin"), cookware); });
    EXPECT_TRUE(WaitShown("CookwareSkin"));
    engine::GameObject* go = Instance("CookwareSkin");
    return go ? go->GetComponent<Popup_CookwareSkin>() : nullptr;
  }
  // Searches by the skin's Index and not by position, so the tests do not depend on the order of
  // the cells. An index without a cell gives null.
  static Box_CookwareSkin* BoxOf(Popup_CookwareSkin* popup, int32_t index) {
    for (Box_CookwareSkin* box : popup->BoxList())
      if (box->ModelData.Index == index) return box;
    return nullptr;
  }
  // Tells whether a skin save was dumped since DumpLists was last cleared, not whether the latest
  // action saved. Clear the lists right before the action under test.
  static bool SkinSaved() {
    return OxtelService::DumpLists.count(ServerManager::GetKeyString(StorableDataType::Cookware_Skin)) != 0;
  }
};

TEST_F(CookwareSkinPopupTest, ListsTheStationsSkinsWithTheirStatesAndBonus) {
  LoadTown();
  Skin(1)->Level = 5;                  // the default skin, equipped
  // The bonus is the grade's rate times the level: skin 3 gives 3 x 2 = 6 %, skin 4 below gives 5
  // x 1 = 5 %. With 0 % from the default skin the popup's total is 11 %.
  Skin(3)->State = 2, Skin(3)->Level = 2;  // Rare: 3 % a level
  Skin(4)->State = 1, Skin(4)->Level = 1;  // Epic: 5 % a level, not yet seen
  Popup_CookwareSkin* popup = OpenFor("Cookware_Cauldron");
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->BoxList().size(), 4u);
  const struct {
    int32_t index;
    CookwareSkinState state;
    bool status, lock, check;
    const char* level;
    const char* coin;
  } cases[] = {
      {1, CookwareSkinState::Equipped, true, false, true, "Lv5", "<sprite=0>+0%"},
      {2, CookwareSkinState::NotOwned, false, true, false, "Lv0", "<sprite=0>+0%"},
      {3, CookwareSkinState::OwnedConfirmed, true, false, false, "Lv2", "<sprite=0>+6%"},
      {4, CookwareSkinState::OwnedUnconfirmed, true, false, false, "Lv1", "<sprite=0>+5%"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    Box_CookwareSkin* box = BoxOf(popup, c.index);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->State, c.state);
    EXPECT_EQ(box->_status->activeSelf(), c.status);
    EXPECT_EQ(box->_imgLock->activeSelf(), c.lock);
    // The check mark of the unconfirmed skin is left out, so the table's check value has no effect
    // for skin 4. activeInHierarchy also takes the parents into account, so a mark hidden through
    // its parent counts as hidden.
    if (c.state != CookwareSkinState::OwnedUnconfirmed) {
      EXPECT_EQ(box->_imgCheck->activeInHierarchy(), c.check);
    }
    EXPECT_EQ(box->_txtLevel->text(), c.level);
    EXPECT_EQ(box->_txtCoin->text(), c.coin);
    EXPECT_FLOAT_EQ(box->_skeleton->gameObject()->transform().localScale().x, 0.25f);
  }
  EXPECT_EQ(BoxOf(popup, 1)->_txtSpeed->text(), "<sprite=7>+0%");
  EXPECT_EQ(BoxOf(popup, 4)->_txtDecoPoint->text(), "<sprite=11>30");
  EXPECT_EQ(popup->Selected(), BoxOf(popup, 1));
  EXPECT_EQ(popup->_txtCoin->text(), "<sprite=0>+11%");  // the owned skins' sum, worn or not
}

TEST_F(CookwareSkinPopupTest, EquippingAnOwnedSkinSwapsTheWornOneAndDressesTheStation) {
  SetFound({"Cookware_Cauldron"});
  Managers::Resource().Load();  // the icon atlases
  RunFor(2);
  LoadTown();
  Skin(3)->State = 2, Skin(3)->Level = 1;
  Skin(4)->State = 2, Skin(4)->Level = 1;
  Popup_CookwareSkin* popup = OpenFor("Cookware_Cauldron");
  ASSERT_NE(popup, nullptr);
  // The market popup is opened over the skin popup so that both are alive when the skin changes.
  // This lets the test see that the station's cell in the market follows the new skin without
  // being reopened.
  Managers::UI().ShowPopup("Management_FoodMarket");
  ASSERT_TRUE(WaitShown("Management_FoodMarket"));
  auto* market = Instance("Management_FoodMarket")->GetComponent<Popup_Management_FoodMarket>();
  // Dropped after all the set-up, so that the later SkinSaved check can be met by the equip alone.
  OxtelService::DumpLists.clear();

  // Selecting an owned skin equips it directly. The skin worn before falls back from 3 to 2, and
  // both cells, the station's own skin name and the save follow within the same call, as no frames
  // run before the checks.
  BoxOf(popup, 3)->OnSelected();  // Rare
  EXPECT_EQ(Skin(1)->State, 2);
  EXPECT_EQ(Skin(3)->State, 3);
  EXPECT_EQ(BoxOf(popup, 1)->State, CookwareSkinState::OwnedConfirmed);
  EXPECT_FALSE(BoxOf(popup, 1)->_imgCheck->activeSelf());
  EXPECT_EQ(BoxOf(popup, 3)->State, CookwareSkinState::Equipped);
  EXPECT_EQ(Station("Cookware_Cauldron")->SkinName(), "Cauldron-02");
  EXPECT_TRUE(SkinSaved());
  for (Box_Cookware* box : market->BoxCookwareList())
    if (box->ModelData.CodeName == "Cookware_Cauldron") {
      EXPECT_TRUE(box->IsUnlocked());
      EXPECT_EQ(box->_imgCookware->sprite, "Icon_Cauldron_Cauldron_02");
    }

  BoxOf(popup, 4)->OnSelected();  // Epic: its effect starts
  EXPECT_EQ(Skin(3)->State, 2);
  EXPECT_EQ(Skin(4)->State, 3);
  // The effect is looked up by its path below the station, so renaming an object on that path
  // makes the lookup fail. Skin 4 uses the effect ending in 03, just as skin 3 uses the skin name
  // ending in 02.
  engine::GameObject* effect = engine::GameObject::FindGlobal("Food Market")
                                   ->Find("Cookware_Cauldron/Cauldron Mission/SkinEffecter/Cauldron_Cauldron_03");
  ASSERT_NE(effect, nullptr);
  EXPECT_TRUE(effect->activeSelf());

  // The equips above left their save in the lists. Without this clear the check below would find
  // that old entry and fail.
  OxtelService::DumpLists.clear();
  BoxOf(popup, 4)->OnSelected();  // already worn: nothing
  EXPECT_FALSE(SkinSaved());
  int equipped = 0;
  // Adds one for each skin in state 3. The sum must be exactly 1: 0 would mean that the second tap
  // took the skin off, 2 that the swap left an old one worn.
  for (int32_t index = 1; index <= 4; ++index) equipped += Skin(index)->State == 3;
  EXPECT_EQ(equipped, 1);
}

TEST_F(CookwareSkinPopupTest, ASkinNotOwnedLeadsToTheShopsSkinTab) {
  engine::ComponentRegistry::Register<ShopTabProbe>("ShopTabProbe");
  // Binds the name "SelectCategory" to the probe's method, so that a call sent by name to the shop
  // object can reach it.
  engine::ComponentRegistry::RegisterOperation<ShopTabProbe>("SelectCategory", &ShopTabProbe::SelectCategory);
  ShopTabProbe::selected.clear();
  LoadTown();
  Popup_CookwareSkin* popup = OpenFor("Cookware_Cauldron");
  ASSERT_NE(popup, nullptr);
  // Selecting a skin that is not owned leaves its state at 0 and brings up the question about
  // going to the shop.
  BoxOf(popup, 2)->OnSelected();
  EXPECT_EQ(Skin(2)->State, 0);
  ASSERT_TRUE(WaitShown("CookwareSkinToMoveShop"));
  auto* move = Instance("CookwareSkinToMoveShop")->GetComponent<Popup_CookwareSkinToMoveShop>();
  move->MovoToShop();
  ASSERT_TRUE(RunUntil([] { return Instance("Shop") != nullptr; }, 5));
  // The probe can be attached only once the shop popup exists, and it must be there before the tab
  // selection is sent. That is why the wait for the instance and the wait for the selection are
  // separate.
  Instance("Shop")->AddComponent<ShopTabProbe>();
  ASSERT_TRUE(RunUntil([] { return !ShopTabProbe::selected.empty(); }, 5));
  EXPECT_EQ(ShopTabProbe::selected, std::vector<std::string>{"CookwareSkin"});
  EXPECT_FALSE(Managers::UI().IsPopupVisible("CookwareSkin"));
  EXPECT_FALSE(Managers::UI().IsPopupVisible("CookwareSkinToMoveShop"));
}

TEST_F(CookwareSkinPopupTest, AStationCellsSkinButtonOpensThatStationsSkins) {
  SetFound({"Cookware_FishGrill"});
  LoadTown();
  Managers::UI().ShowPopup("Management_FoodMarket");
  ASSERT_TRUE(WaitShown("Management_FoodMarket"));
  auto* market = Instance("Management_FoodMarket")->GetComponent<Popup_Management_FoodMarket>();
  Box_Cookware* fishGrill = nullptr;
  for (Box_Cookware* box : market->BoxCookwareList())
    if (box->ModelData.CodeName == "Cookware_FishGrill") fishGrill = box;
  ASSERT_NE(fishGrill, nullptr);
  fishGrill->MoveToChangeSkin();
  ASSERT_TRUE(WaitShown("CookwareSkin"));
  RunFrames(3);
  auto* popup = Instance("CookwareSkin")->GetComponent<Popup_CookwareSkin>();
  ASSERT_EQ(popup->BoxList().size(), 4u);
  // rfind with start position 0 can match only at the very beginning, so this is a starts-with
  // test: the result is 0 for a FishGrill skin and npos for a skin of another station.
  for (Box_CookwareSkin* box : popup->BoxList()) EXPECT_EQ(box->ModelData.CodeName.rfind("FishGrill_", 0), 0u);
  EXPECT_EQ(popup->Selected(), popup->BoxList().front());
}

// A plain TEST without the scene, as ScaleOf is static and works from the station kind alone.
TEST(CookwareSkinScale, ByStationKind) {
  const struct {
    const char* kind;
    float scale;
  } cases[] = {{"Griddle", 0.15f}, {"BrickOven", 0.2f}, {"Mortar", 0.25f}, {"Kalguksu", 0.25f},
               {"Millstone", 0.25f}, {"FishGrill", 0.25f}, {"Cauldron", 0.25f}, {"Teapot", 1.0f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(Box_CookwareSkin::ScaleOf(c.kind), c.scale) << c.kind;
}

class CookwareSkinDrawProbabilityTest : public CookwareSkinPopupTest {
 protected:
  // Counted skins of each grade, plus one default skin per station of the table.
  static void SetSkins(int common, int rare, int epic) {
    auto& rows = Managers::Data().Model_CookwareSkinList;
    rows.clear();
    int32_t index = 1;
    auto add = [&](std::string code, int32_t grade) { rows.push_back({index++, std::move(code), grade, 0}); };
    // The default skins have grade 0 like the common ones, with codes such as
    // "Cauldron_Cauldron_0001". They would inflate the common share if the popup told skins apart
    // by grade alone.
    for (const char* station : {"Cauldron", "Griddle"}) add(std::string(station) + "_" + station + "_0001", 0);
    const int counts[] = {common, rare, epic};
    for (int grade = 0; grade < 3; ++grade)
      for (int i = 0; i < counts[grade]; ++i) add("Cauldron_Skin" + std::to_string(grade) + "_" + std::to_string(i + 10), grade);
  }
  Popup_CookwareSkinDrawProbability* Open() {
    Managers::UI().ShowPopup("CookwareSkinDrawProbability");
    EXPECT_TRUE(WaitShown("CookwareSkinDrawProbability"));
    return Instance("CookwareSkinDrawProbability")->GetComponent<Popup_CookwareSkinDrawProbability>();
  }
};

// Grade shares leave the defaults out: 14 of 14 + 5 + 1 = 20 skins make 70 %. A single box divides
// by all 22 rows, so 1 / 22 gives 4.545 %. In the second case these are 1 / 3 and 1 / 5.
TEST_F(CookwareSkinDrawProbabilityTest, SharesCountOnlyTheSkinsADrawCanGive) {
  const struct {
    int common, rare, epic;
    const char* texts[3];
    const char* boxChance;
  } cases[] = {
      // A box's odds divide by every row, the two default skins included.
      {14, 5, 1, {"Chance 70%", "Chance 25%", "Chance 5%"}, "4.545%"},
      {1, 1, 1, {"Chance 33.333%", "Chance 33.333%", "Chance 33.333%"}, "20.000%"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.common);
    SetSkins(c.common, c.rare, c.epic);
    Popup_CookwareSkinDrawProbability* popup = Open();
    ASSERT_NE(popup, nullptr);
    // The popup is not closed between the two cases, so Init is called to fill it from the rows
    // just set. It has to replace the old boxes: the second case expects 3 of them, not 23.
    popup->Init();
    for (int grade = 0; grade < 3; ++grade) EXPECT_EQ(popup->_txtProbabilities[grade]->text(), c.texts[grade]);
    ASSERT_EQ(popup->BoxList().size(), static_cast<std::size_t>(c.common + c.rare + c.epic));
    for (Box_CookwareSkinDrawProbability* box : popup->BoxList()) {
      EXPECT_EQ(box->_probabilityTMP->text(), c.boxChance);
      // The grade doubles as the index into the popup's content areas, so a box placed under the
      // wrong grade is caught here.
      EXPECT_EQ(box->gameObject()->parent(), popup->_contents[box->_skinData.Grade]);
    }
  }
}

}  // namespace
