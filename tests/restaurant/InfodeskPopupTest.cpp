// The information desk popup: its tabs and cells, the upgrade's spending, level, bonus and texts,
// the maxed and never-upgradeable rows, and the Catnip package offer after the fifth upgrade.
#include "restaurant/StationSceneFixture.h"

#include "core/popups/PopupFacility.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "housing/decorations/SpecialDeco.h"
#include "missions/TutorialManager.h"
#include "restaurant/InformationUpgradeManager.h"
#include "restaurant/management/Box_CatnipUpgrade.h"
#include "restaurant/management/Box_SpecialDeco.h"
#include "restaurant/management/InformationCategory.h"
#include "restaurant/management/Popup_Management_Infodesk.h"
#include "server/OxtelService.h"
#include "state/records/Json_Client_Information_Upgrade.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_ShopPackage.h"

namespace {

using testing_support::StationSceneTest;

// Runs the desk popup against upgrade rows that each test adds itself, so the expected costs,
// bonuses and texts can be worked out from numbers in the test. SetUp empties the upgrade table
// and the player's records, AddRow fills both in step, and the popup is opened only after that,
// since its cells are built from those rows. Upgrades then go through a cell, and their effect is
// read from the wallet, the record, the upgrade manager and the cell's texts. A listener counts
// the ability checks for the whole life of a test.
class InfodeskPopupTest : public StationSceneTest {
 protected:
  void SetUp() override {
    StationSceneTest::SetUp();
    DataManager& data = Managers::Data();
    data.Model_InfomationUpgradeList.clear();
    data.Client_InformationUpgradeList.clear();
    // The texts expected below come from these templates: {L} takes the level, as in "Lv3", and
    // Replace takes the bonus, as in "Speed +0%".
    OxtelService::codeDict = {{"Lv", "Lv{L}"}, {"Set_Effect_01", "Food price +Replace%"}, {"Set_Effect_10", "Speed +Replace%"}};
    Managers::Observer().eCheckAbility.Add(this, [this] { ++abilityChecks; });
  }
  void TearDown() override {
    // The listener captures this fixture, so it is taken off before the base teardown and before
    // the fixture is gone.
    Managers::Observer().eCheckAbility.Remove(this);
    StationSceneTest::TearDown();
  }
  // Adds the table row and the player's record as a pair tied by Index. Price 100 and Value 50 are
  // the same for every row, so costs differ only by level.
  static void AddRow(int32_t index, std::string kind, double stat, int32_t maxLv, int32_t lv) {
    Json_Model_Information_Upgrade row;
    row.Index = index;
    row.Effect_Kind = std::move(kind);
    row.Stat = stat;
    row.Price = 100;
    row.Value = 50;
    row.Max_Lv = maxLv;
    Managers::Data().Model_InfomationUpgradeList.push_back(row);
    auto record = std::make_shared<Json_Client_Information_Upgrade>();
    record->Index = index;
    record->Lv = lv;
    Managers::Data().Client_InformationUpgradeList.push_back(record);
  }
  static engine::GameObject* Instance(const std::string& name) { return Managers::UI().Popups().Instance("Popup_" + name); }
  // Waits up to 2 s for the popup to be shown. A timeout is recorded without stopping the test,
  // and nullptr comes back when there is no instance, so callers assert on the result before using
  // it.
  Popup_Management_Infodesk* OpenDesk() {
    Managers::UI().ShowPopup("Management_Infodesk");
    EXPECT_TRUE(RunUntil(
        [&] { return Managers::UI().Popups().StateOf(Instance("Management_Infodesk")) == PopupFacility::State::Shown; }, 2));
    engine::GameObject* go = Instance("Management_Infodesk");
    return go ? go->GetComponent<Popup_Management_Infodesk>() : nullptr;
  }
  static bool Shown(const engine::GameObject* go) { return go->activeSelf(); }
  static bool ButtonShown(const Box_CatnipUpgrade* box) { return box->_btnUpgrade->gameObject()->activeSelf(); }
  static std::string Stat(const Box_CatnipUpgrade* box) { return box->_txtStat->text(); }
  static void SetCatnip(double value) { Managers::Game().SetCatnip(value); }
  static bool OfferShown() {
    return Managers::UI().Popups().StateOf(Instance("IAPOpen")) == PopupFacility::State::Shown;
  }
  // Appends without looking for an existing record, so the caller clears the list first. In the
  // cases below, 1 means the package can still be bought and 0 that it can't.
  static void SetPackage(int32_t buy) {
    auto& list = Managers::Data().Client_ShopPackageList;
    auto package = std::make_shared<Json_Client_ShopPackage>();
    package->Index = Box_CatnipUpgrade::kCatnipPackage;
    package->Buy = buy;
    list.push_back(package);
  }

  int abilityChecks = 0;
};

TEST_F(InfodeskPopupTest, OpensOnCatnipTabAndKeepsItsCellsAcrossTabs) {
  // The rows are added out of Index order, so cells sorted by Index would fail the order check
  // below.
  AddRow(2, "Set_Effect_10", 2, 10, 0);
  AddRow(1, "Set_Effect_01", 1, 10, 3);
  Popup_Management_Infodesk* desk = OpenDesk();
  ASSERT_NE(desk, nullptr);
  EXPECT_EQ(desk->SelectedCategory(), "Catnip");
  EXPECT_TRUE(desk->_categoryDic.at("Catnip")->IsSelected());
  EXPECT_TRUE(Shown(desk->_catnipPanel));
  EXPECT_TRUE(Shown(desk->_catnipDisplay));
  EXPECT_TRUE(Shown(desk->_diamondDisplay));
  EXPECT_FALSE(Shown(desk->_coinDisplay));
  EXPECT_FALSE(Shown(desk->_churDisplay));
  ASSERT_EQ(desk->BoxCatnipList().size(), 2u);
  EXPECT_EQ(desk->BoxCatnipList()[0]->ModelData.Index, 2);  // table order
  EXPECT_EQ(desk->BoxCatnipList()[1]->_txtLevel->text(), "Lv3");

  // A copy of the pointers, so the last comparison shows that the same cell objects, in the same
  // order, came through the change of tabs.
  const std::vector<Box_CatnipUpgrade*> before = desk->BoxCatnipList();
  desk->OnSeletCategory("SpecialDeco");
  EXPECT_FALSE(desk->_categoryDic.at("Catnip")->IsSelected());
  EXPECT_TRUE(desk->_categoryDic.at("SpecialDeco")->IsSelected());
  EXPECT_FALSE(Shown(desk->_catnipPanel));
  EXPECT_TRUE(Shown(desk->_specialDecoPanel));
  EXPECT_TRUE(Shown(desk->_churDisplay));
  // The diamond display belongs to both tabs, while the catnip and chur displays change places
  // with the tab.
  EXPECT_TRUE(Shown(desk->_diamondDisplay));
  EXPECT_FALSE(Shown(desk->_catnipDisplay));
  desk->OnSeletCategory("Catnip");
  EXPECT_EQ(desk->BoxCatnipList(), before);
}

TEST_F(InfodeskPopupTest, ADecorationsPurchaseRequestOpensTheDecorationTab) {
  AddRow(1, "Set_Effect_01", 1, 10, 0);
  LoadTable("SpecialDeco", Managers::Data().Model_SpecialDecoList);
  LoadRecords("SpecialDeco", Managers::Data().Client_SpecialDecoList);
  auto* go = engine::GameObject::Create("Deco_1");
  // The object stays inactive until its index is set, so the component already has it when it
  // becomes active.
  go->SetActive(false);
  auto* deco = go->AddComponent<SpecialDeco>();
  deco->_index = 1;
  go->SetActive(true);
  RunFrames(1);

  deco->ShowPurchasePopup();
  ASSERT_TRUE(RunUntil([] { return Managers::UI().Popups().StateOf(Instance("Management_Infodesk")) ==
                                   PopupFacility::State::Shown; }, 2));
  RunFrames(2);
  auto* desk = Instance("Management_Infodesk")->GetComponent<Popup_Management_Infodesk>();
  EXPECT_EQ(desk->SelectedCategory(), "SpecialDeco");
  EXPECT_TRUE(Shown(desk->_specialDecoPanel));
  EXPECT_TRUE(Shown(desk->_churDisplay));
  EXPECT_FALSE(Shown(desk->_catnipPanel));
  ASSERT_EQ(desk->BoxSpecialDecoList().size(), Managers::Data().Model_SpecialDecoList.size());
  // The cell is tied to the very scene object that made the request, not merely to a row with the
  // same index.
  EXPECT_EQ(desk->BoxSpecialDecoList()[0]->Deco.Get(), deco);
  EXPECT_FALSE(Shown(desk->_lockedText));
}

TEST_F(InfodeskPopupTest, UpgradesSpendRisingCatnipAndRaiseTheBonusAtOnce) {
  AddRow(1, "Set_Effect_10", 2, 10, 0);
  SetCatnip(1000);
  Popup_Management_Infodesk* desk = OpenDesk();
  ASSERT_NE(desk, nullptr);
  Box_CatnipUpgrade* box = desk->BoxCatnipList().at(0);
  EXPECT_EQ(box->_txtContent->text(), "Speed +0%");
  // The text shows the present total and the next one, each level times Stat: 0 * 2 and 1 * 2. At
  // level 4 the same rule gives 8 and 10.
  EXPECT_EQ(Stat(box), "0 > <color=#009D2F>2%</color>");

  // Levels 0 and 1 both cost the bare Price of 100; from there each level adds Value, so level 2
  // costs 100 + 50 and level 4, checked after the loop, 100 + 3 * 50 = 250.
  const struct { int cost; int level; double bonus; } steps[] = {{100, 1, 2}, {100, 2, 4}, {150, 3, 6}, {200, 4, 8}};
  double catnip = 1000;
  for (const auto& step : steps) {
    EXPECT_EQ(box->Cost(), step.cost) << step.level;
    const int checksBefore = abilityChecks;
    box->_btnUpgrade->Click();
    catnip -= step.cost;
    EXPECT_DOUBLE_EQ(Managers::Game().Catnip(), catnip) << step.level;
    EXPECT_EQ(box->ClientData->Lv, step.level);
    EXPECT_DOUBLE_EQ(Managers::InformationUpgrade()._IU_PurchaserMoveSpeedUp, step.bonus);
    EXPECT_EQ(abilityChecks, checksBefore + 1);  // the guests re-read their speed
  }
  // The open popup refreshed its cell.
  EXPECT_EQ(box->_txtLevel->text(), "Lv4");
  EXPECT_EQ(Stat(box), "8 > <color=#009D2F>10%</color>");
  EXPECT_EQ(box->Cost(), 250);
  EXPECT_NE(std::find(reports.begin(), reports.end(), "Information_Upgrade:1"), reports.end());

  // Short of Catnip: the cell shows it, the wallet refuses and nothing changes.
  SetCatnip(249);
  desk->UpdateCatnipBox();
  EXPECT_EQ(box->_btnUpgrade->gameObject()->GetComponent<engine::ui::Image>()->sprite, box->_buttonSprites[1]);
  // Calls Upgrade() itself instead of clicking, so the refusal is shown to come from the spending
  // and not from the state of the button.
  box->Upgrade();
  EXPECT_EQ(box->ClientData->Lv, 4);
  EXPECT_DOUBLE_EQ(Managers::Game().Catnip(), 249);
  EXPECT_TRUE(RunUntil([] { return Managers::UI().Popups().StateOf(Instance("Shop_NotEnough_Moneys")) ==
                                   PopupFacility::State::Shown; }, 2));
}

TEST_F(InfodeskPopupTest, MaxedAndNeverUpgradeableRows) {
  AddRow(1, "Set_Effect_25", 1, 2, 2);
  AddRow(2, "Set_Effect_03", 1, 3, 3);
  AddRow(3, "Set_Effect_01", 2, 1, 1);
  AddRow(4, "Set_Effect_02", 1, 0, 0);
  // These levels were written straight into the records and no upgrade has run, so the check is
  // called by hand for each kind that has a level above 0.
  for (const char* kind : {"Set_Effect_25", "Set_Effect_03", "Set_Effect_01"}) Managers::InformationUpgrade().CheckAbility(kind);
  SetCatnip(1000);
  Popup_Management_Infodesk* desk = OpenDesk();
  ASSERT_NE(desk, nullptr);
  const auto& boxes = desk->BoxCatnipList();
  // Totals are again level times Stat, for example 1 * 2 = 2% in the third row. A maxed row loses
  // its button, and kinds 25 and 03 show plain counts without a percent sign.
  const struct { const char* stat; bool button; } expected[] = {
      {"2 > <color=#009D2F>3</color>", false},  // a maxed count kind 25 keeps both values
      {"<color=#009D2F>3</color>", false},
      {"<color=#009D2F>2%</color>", false},
      {"0 > <color=#009D2F>1%</color>", true},  // Max_Lv 0: never maxed
  };
  for (size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_EQ(Stat(boxes[i]), expected[i].stat) << i;
    EXPECT_EQ(ButtonShown(boxes[i]), expected[i].button) << i;
  }
  // The wallet could pay the price of 100, yet the click changes nothing: with Max_Lv 0 the button
  // is shown but the level stays at 0 and no Catnip is spent.
  boxes[3]->_btnUpgrade->Click();
  EXPECT_EQ(boxes[3]->ClientData->Lv, 0);
  EXPECT_DOUBLE_EQ(Managers::Game().Catnip(), 1000);
}

TEST_F(InfodeskPopupTest, FifthUpgradeOffersTheCatnipPackageOnce) {
  struct Case {
    const char* name;
    int buy;
    int tutorialUpgrades;
    bool offered;
  };
  AddRow(1, "Set_Effect_01", 1, 10, 0);
  Popup_Management_Infodesk* desk = OpenDesk();
  ASSERT_NE(desk, nullptr);
  Box_CatnipUpgrade* cell = desk->BoxCatnipList().at(0);
  for (const Case& c : {Case{"purchasable", 1, 0, true}, Case{"bought out", 0, 0, false},
                        Case{"tutorial upgrades count", 1, 4, true}}) {
    SCOPED_TRACE(c.name);
    Json_Client_Player& player = *Managers::Data().PlayerData();
    // All cases share one popup and one player, so the counter, the flag and the package list are
    // reset each time; otherwise the fifth call would not be the fifth.
    player.IAP_Count_InformationUpgrade = 0;
    player.IAP_Open_InformationUpgrade = false;
    Managers::Data().Client_ShopPackageList.clear();
    SetPackage(c.buy);
    Box_CatnipUpgrade& box = *cell;
    Managers::Tutorial().IsTutorial = true;
    for (int i = 0; i < c.tutorialUpgrades; ++i) box.Check_IAP_Package();
    Managers::Tutorial().IsTutorial = false;
    EXPECT_FALSE(player.IAP_Open_InformationUpgrade);
    // Tops the count up to four whatever the tutorial part did: four calls here in the first two
    // cases, none in the third.
    for (int i = c.tutorialUpgrades; i < 4; ++i) box.Check_IAP_Package();
    EXPECT_FALSE(RunUntil(OfferShown, 1));
    box.Check_IAP_Package();  // the fifth
    EXPECT_EQ(RunUntil(OfferShown, 1), c.offered);
    // The flag is set even when the package is bought out and no offer appears.
    EXPECT_TRUE(player.IAP_Open_InformationUpgrade);
    if (c.offered) {
      StandInPopup* offer = StandInPopup::Find("IAPOpen");
      ASSERT_FALSE(offer->initCalls.empty());
      EXPECT_EQ(std::get<0>((offer->InitArgs<int32_t, std::function<void()>>(offer->initCalls.size() - 1))),
                Box_CatnipUpgrade::kCatnipPackage);
      // The offer must be gone before the next case, which begins by expecting that none is shown.
      offer->Close();
      RunFor(1);
    }
    box.Check_IAP_Package();  // the sixth opens nothing
    EXPECT_FALSE(RunUntil(OfferShown, 1));
    // The count goes on past five, so the offer depends on reaching the fifth upgrade and not on
    // the counter stopping there.
    EXPECT_EQ(player.IAP_Count_InformationUpgrade, 6);
  }
}

}  // namespace
