// The food-market desk popup: its tabs built once, the station cells locked and open, the desk's
// upgrade cells gated by remodels with their maxed texts, and the special-decoration cells by
// unlock condition, purchase and visited town.
#include "restaurant/StationSceneFixture.h"

#include <cmath>

#include "core/ResourceManager.h"
#include "core/SceneManagerEx.h"
#include "core/popups/PopupFacility.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "housing/decorations/SpecialDeco.h"
#include "restaurant/InformationUpgradeManager.h"
#include "restaurant/management/Box_CatnipUpgrade.h"
#include "restaurant/management/Box_Cookware.h"
#include "restaurant/management/Box_SpecialDeco.h"
#include "restaurant/management/InformationCategory.h"
#include "restaurant/management/Popup_FoodMarketDesk.h"
#include "server/OxtelService.h"
#include "server/PlayerLogic.h"
#include "state/records/Json_Client_Cookware.h"
#include "state/records/Json_Client_Information_Upgrade.h"
#include "state/records/Json_Client_Player.h"

namespace {

using testing_support::StationSceneTest;

// Fixture for the desk popup on its own. It adds the upgrade and decoration tables with their
// records, and replaces the text dictionary with a few entries so that the expected cell texts can
// be written out in full.
class FoodMarketDeskTest : public StationSceneTest {
 protected:
  void SetUp() override {
    StationSceneTest::SetUp();
    DataManager& data = Managers::Data();
    LoadTable("Information_Upgrade", data.Model_InfomationUpgradeList);
    LoadRecords("Information_Upgrade", data.Client_InformationUpgradeList);
    LoadTable("SpecialDeco", data.Model_SpecialDecoList);
    LoadRecords("SpecialDeco", data.Client_SpecialDecoList);
    StandInPopup::Register("Management_Infodesk");
    // The sprite names checked in the cells depend on these atlases, so loading gets two seconds
    // to finish before a test opens the desk.
    Managers::Resource().Load();  // the icon atlases
    RunFor(2);
    // The placeholders are filled in by the cells: level 7 gives "Lv7", a remodel count of 4 gives
    // "After 4 remodels", and Replace stands where the effect value goes.
    OxtelService::codeDict = {{"Lv", "Lv{L}"},
                              {"RemodelingCount", "After {n} remodels"},
                              {"Set_Effect_01", "Price +Replace%"},
                              {"SpecialDeco_Carousel", "Carousel"}};
  }
  void TearDown() override {
    // The visited town's list and the scene type outlive a test. Left as they are, the next test
    // would read its decorations as another player's.
    PlayerLogic::OtherPlayer_SpecialDeco.clear();
    Managers::Scene().CurrentSceneType = SceneType::Main;
    StationSceneTest::TearDown();
  }
  static engine::GameObject* Instance(const std::string& name) { return Managers::UI().Popups().Instance("Popup_" + name); }
  // Opens the desk and waits up to two seconds until it is shown. It uses EXPECT because a fatal
  // assertion cannot be used in a function that returns a value; callers assert on the returned
  // pointer.
  Popup_FoodMarketDesk* OpenDesk() {
    Managers::UI().ShowPopup("FoodMarketDesk");
    EXPECT_TRUE(RunUntil(
        [&] { return Managers::UI().Popups().StateOf(Instance("FoodMarketDesk")) == PopupFacility::State::Shown; }, 2));
    engine::GameObject* go = Instance("FoodMarketDesk");
    return go ? go->GetComponent<Popup_FoodMarketDesk>() : nullptr;
  }
  // A decoration of kind T in the scene for the index (bound when it wakes).
  template <class T>
  T* MakeDeco(int32_t index) {
    auto* go = engine::GameObject::Create("Deco_" + std::to_string(index));
    // Inactive while the component is added and its index is set. Otherwise it would wake, and
    // bind itself, before knowing its index.
    go->SetActive(false);
    auto* deco = go->AddComponent<T>();
    deco->_index = index;
    go->SetActive(true);
    RunFrames(1);
    return deco;
  }
  // Returns a reference into the model list, so tests can change a row before the desk reads it.
  // An unknown index throws and fails the test, and resizing the list would invalidate the
  // reference.
  static Json_Model_Information_Upgrade& UpgradeRow(int32_t index) {
    for (auto& row : Managers::Data().Model_InfomationUpgradeList)
      if (row.Index == index) return row;
    throw std::out_of_range("row");
  }
  static bool Shown(const engine::GameObject* go) { return go->activeSelf(); }
};

// Each tab builds its cells on the first visit and keeps them afterwards. The tab also decides
// which currencies show: catnip for the upgrades, coins and diamonds for the stations.
TEST_F(FoodMarketDeskTest, OpensOnUpgradeTabAndBuildsEachTabOnce) {
  Popup_FoodMarketDesk* desk = OpenDesk();
  ASSERT_NE(desk, nullptr);
  EXPECT_EQ(desk->SelectedCategory(), "InfoUpgrade");
  EXPECT_TRUE(Shown(desk->_infoPanel));
  EXPECT_TRUE(Shown(desk->_catnipDisplay));
  EXPECT_FALSE(Shown(desk->_coinDisplay));
  EXPECT_FALSE(Shown(desk->_diamondDisplay));
  ASSERT_EQ(desk->BoxInfoList().size(), Managers::Data().Model_InfomationUpgradeList.size());
  EXPECT_TRUE(desk->BoxCookwareList().empty());  // not visited yet
  // A copy of the pointers. Comparing it after the tabs have changed back and forth proves that
  // the same cell objects are kept in the same order, not merely the same number.
  const std::vector<Box_InfoUpgrade*> upgrades = desk->BoxInfoList();

  desk->OnSeletCategory("Cookware");
  EXPECT_TRUE(desk->_categoryDic.at("Cookware")->IsSelected());
  EXPECT_FALSE(desk->_categoryDic.at("InfoUpgrade")->IsSelected());
  EXPECT_FALSE(Shown(desk->_infoPanel));
  EXPECT_TRUE(Shown(desk->_cookwarePanel));
  EXPECT_TRUE(Shown(desk->_coinDisplay));
  EXPECT_TRUE(Shown(desk->_diamondDisplay));
  EXPECT_FALSE(Shown(desk->_catnipDisplay));
  EXPECT_EQ(desk->BoxCookwareList().size(), Managers::Data().Model_CookwareList.size());
  const std::vector<Box_Cookware*> stations = desk->BoxCookwareList();

  desk->OnSeletCategory("InfoUpgrade");
  desk->OnSeletCategory("Cookware");
  EXPECT_EQ(desk->BoxInfoList(), upgrades);
  EXPECT_EQ(desk->BoxCookwareList(), stations);
}

TEST_F(FoodMarketDeskTest, StationCellsShowLockedAndOpenStations) {
  SetFound({"Cookware_Cauldron", "Cookware_FishGrill"});
  // Set before the town loads and away from level 1, so the cell must show this record's level.
  DataFinder::Cookware().FindClientCookwareBy("Cookware_FishGrill")->CookwareLv = 7;
  LoadTown();
  Popup_FoodMarketDesk* desk = OpenDesk();
  ASSERT_NE(desk, nullptr);
  desk->SelectCategory("Cookware");
  CookwareManager& manager = Managers::Cookware();
  int open = 0, locked = 0;
  for (const Box_Cookware* box : desk->BoxCookwareList()) {
    SCOPED_TRACE(box->ModelData.CodeName);
    // The saved record decides which half of the cell is expected; the cell's own state is only
    // checked against it.
    const auto record = DataFinder::Cookware().FindClientCookwareBy(box->ModelData.CodeName);
    if (record->IsFound) {
      ++open;
      const CookwareArea* area = box->Area.Get();
      ASSERT_NE(area, nullptr);
      EXPECT_TRUE(Shown(box->_unlockedPanel));
      EXPECT_FALSE(Shown(box->_lockedPanel));
      EXPECT_EQ(box->_txtName->text(), TranslateHandler::ReadText(box->ModelData.CodeName));
      EXPECT_EQ(box->_txtLevel->text(), "Lv" + std::to_string(record->CookwareLv));
      // The pay depends on how many decorations are enabled in the station's area, which is why
      // open cells need their area from the loaded town.
      EXPECT_EQ(box->_txtCoin->text(),
                "<sprite=0>" + TranslateHandler::ConvertValue(manager.GetPay(box->ModelData, area->EnabledDecoCount())));
      // The time is cut to whole seconds, not rounded: 3.9 would show as 3.
      EXPECT_EQ(box->_txtTime->text(),
                "<sprite=7>" + std::to_string(static_cast<int>(std::trunc(manager.GetFoodTime(box->ModelData)))));
      const auto skin = DataFinder::Cookware().FindEquippedSkinBy(box->ModelData.CodeName);
      ASSERT_NE(skin, nullptr);
      // The picture follows the equipped skin, not the station's own code name.
      EXPECT_EQ(box->_imgCookware->sprite, "Icon_" + DataFinder::Cookware().FindModelCookwareSkinIdxBy(skin->Index).CodeName);
    } else {
      ++locked;
      EXPECT_FALSE(Shown(box->_unlockedPanel));
      EXPECT_TRUE(Shown(box->_lockedPanel));
      // Dropping the first 9 characters removes "Cookware_", so "Cookware_FishGrill" would give
      // "Icon_FishGrill_Off".
      EXPECT_EQ(box->_imgLock->sprite, "Icon_" + box->ModelData.CodeName.substr(9) + "_Off");
      EXPECT_EQ(box->_txtName->text(), "");
      EXPECT_EQ(box->_txtCoin->text(), "");
    }
  }
  // Exactly the two found stations may be open. The check on locked makes sure that the other
  // branch ran as well.
  EXPECT_EQ(open, 2);
  EXPECT_GT(locked, 0);
}

TEST_F(FoodMarketDeskTest, UpgradeCellsWaitForRemodelsAndShowMaxedValuesGreen) {
  Managers::Data().PlayerData()->Count_Remodeling = 3;
  // With three remodels done, needing four leaves this row exactly one short.
  UpgradeRow(13).Remodeling_Count = 4;
  // Rows 10 "Set_Effect_24" and 11 "Set_Effect_25" maxed (3 remodels needed, so the button waits
  // for nothing but the level), 13 "Set_Effect_31" waiting for 4 remodels.
  for (int32_t index : {10, 11}) {
    Json_Model_Information_Upgrade& row = UpgradeRow(index);
    DataFinder::Upgrade().FindClientlInfomationUpgradeIdxBy(index)->Lv = row.Max_Lv;
    // The levels were written straight into the records, so the effect values have to be
    // recomputed before the cells read them.
    Managers::InformationUpgrade().CheckAbility(row.Effect_Kind);
  }
  Popup_FoodMarketDesk* desk = OpenDesk();
  ASSERT_NE(desk, nullptr);
  const auto boxOf = [&](int32_t index) -> Box_InfoUpgrade* {
    for (Box_InfoUpgrade* box : desk->BoxInfoList())
      if (box->ModelData.Index == index) return box;
    return nullptr;
  };
  // One row per button state. A null stat skips the stat check, and "{}" marks where the current
  // effect value is filled in, so the maxed rows do not depend on fixed amounts.
  const struct {
    int32_t index;
    bool button;
    const char* remodelText;
    const char* stat;
  } cases[] = {
      {8, true, "", "0 > <color=#009D2F>1</color>"},  // 2 remodels needed, 3 done
      {13, false, "After 4 remodels", nullptr},
      {10, false, "", "<color=#009D2F>{}%</color>"},
      {11, false, "", "<color=#009D2F>{}</color>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    Box_InfoUpgrade* box = boxOf(c.index);
    ASSERT_NE(box, nullptr);
    // Two separate reasons hide the button: too few remodels, which also shows a text (row 13),
    // and the maximum level, which leaves that text empty (rows 10 and 11).
    EXPECT_EQ(box->_btnUpgrade->gameObject()->activeSelf(), c.button);
    EXPECT_EQ(box->_txtRemodelingCount->text(), c.remodelText);
    if (!c.stat) continue;
    std::string stat = c.stat;
    if (const auto at = stat.find("{}"); at != std::string::npos)
      stat.replace(at, 2, Managers::InformationUpgrade().GetStat(box->ModelData.Effect_Kind));
    EXPECT_EQ(box->_txtStat->text(), stat);
  }

  // An upgrade from the desk refreshes the desk's cells.
  Box_InfoUpgrade* box = boxOf(1);
  // Exactly the price, read before the level changes. The balance of 0 at the end then shows that
  // the price was taken once and in full.
  Managers::Game().SetCatnip(box->Cost());
  ASSERT_TRUE(box->_btnUpgrade->Click());
  EXPECT_EQ(box->ClientData->Lv, 1);
  EXPECT_EQ(box->_txtLevel->text(), "Lv1");
  // The same cell object is read before and after the click, so its texts must be refreshed in
  // place.
  EXPECT_EQ(box->_txtContent->text(), "Price +" + Managers::InformationUpgrade().GetStat("Set_Effect_01") + "%");
  EXPECT_DOUBLE_EQ(Managers::Game().Catnip(), 0);
}

TEST_F(FoodMarketDeskTest, SpecialDecoCellsShowTheOwnPurchasesWhileTheirConditionHolds) {
  // Marked as bought so that only the failing condition can be what hides its cell.
  DataFinder::Upgrade().FindClientSpecialDecoIdxBy(2)->IsFound = true;
  MakeDeco<SpecialDeco>(1);
  MakeDeco<SpecialDeco_BrickOvenGated>(2);  // no brick oven: the condition fails
  Popup_FoodMarketDesk* desk = OpenDesk();
  ASSERT_NE(desk, nullptr);
  desk->SelectCategory("SpecialDeco");
  const auto& boxes = desk->BoxSpecialDecoList();
  ASSERT_GE(boxes.size(), 2u);
  EXPECT_TRUE(boxes[0]->gameObject()->activeSelf());
  EXPECT_FALSE(boxes[1]->gameObject()->activeSelf());  // bought, but its condition fails
  // An unbought decoration shows its name, the "_Off" picture and the purchase button with its
  // points. The effect and the plain point text stay empty until it is bought.
  EXPECT_TRUE(boxes[0]->_btnPurchase->gameObject()->activeSelf());
  EXPECT_EQ(boxes[0]->_imgDeco->sprite, "Icon_SpecialDeco_Carousel_Off");
  EXPECT_EQ(boxes[0]->_txtName->text(), "Carousel");
  EXPECT_EQ(boxes[0]->_txtDoc->text(), "");
  EXPECT_EQ(boxes[0]->_txtDecoPoint->text(), "");
  EXPECT_EQ(boxes[0]->_txtPurchaseDecoPoint->text(), "<sprite=11>\n40");
  // One active cell is enough to keep the locked text away.
  EXPECT_FALSE(Shown(desk->_lockedText));
}

TEST_F(FoodMarketDeskTest, SpecialDecoCellsOfAVisitedTownShowItsPurchases) {
  for (int32_t i : {1, 2}) {
    auto row = std::make_shared<Json_Client_SpecialDeco>();
    row->Index = i;
    // Only the first decoration is bought in the visited town, while the player's own record for
    // it stays unbought. The two sources differ, so the cell reveals which one it reads.
    row->IsFound = i == 1;
    PlayerLogic::OtherPlayer_SpecialDeco.push_back(row);
  }
  // Set before the desk opens, because the scene type decides whose purchases the cells show.
  Managers::Scene().CurrentSceneType = SceneType::OtherPlayer;
  MakeDeco<SpecialDeco>(1);
  Popup_FoodMarketDesk* desk = OpenDesk();
  ASSERT_NE(desk, nullptr);
  desk->SelectCategory("SpecialDeco");
  const Box_SpecialDeco* box = desk->BoxSpecialDecoList().at(0);
  EXPECT_TRUE(box->gameObject()->activeSelf());
  // Bought in that town, so there is no purchase button; the full picture, the effect text and the
  // points appear instead.
  EXPECT_FALSE(box->_btnPurchase->gameObject()->activeSelf());
  EXPECT_EQ(box->_imgDeco->sprite, "Icon_SpecialDeco_Carousel");
  EXPECT_EQ(box->_txtDoc->text(), "Price +5%");
  EXPECT_EQ(box->_txtDecoPoint->text(), "<sprite=11>40");
  EXPECT_FALSE(box->_imgLock->activeSelf());
  EXPECT_FALSE(DataFinder::Upgrade().FindClientSpecialDecoIdxBy(1)->IsFound);  // the own record stays unbought
}

TEST_F(FoodMarketDeskTest, LockedTextShowsWhileNoDecorationCellIsActive) {
  // Cut down to two rows so that the two decorations made below cover the entire list, both with a
  // failing condition.
  Managers::Data().Model_SpecialDecoList.resize(2);
  MakeDeco<SpecialDeco_BrickOvenGated>(1);
  MakeDeco<SpecialDeco_BrickOvenGated>(2);
  Popup_FoodMarketDesk* desk = OpenDesk();
  ASSERT_NE(desk, nullptr);
  desk->SelectCategory("SpecialDeco");
  EXPECT_TRUE(Shown(desk->_lockedText));
  // The cells are still built, only inactive, so the locked text must depend on active cells and
  // not on an empty list.
  for (const Box_SpecialDeco* box : desk->BoxSpecialDecoList()) EXPECT_FALSE(box->gameObject()->activeSelf());
}

}  // namespace
