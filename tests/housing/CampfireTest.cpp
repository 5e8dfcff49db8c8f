// The campfire in the town: choosing furniture (limits, grouping, the lists by tab and set), the
// burn time with and without the package, the package offer, the timer with time away, the
// rewards drawn and granted when it has burnt out, and the advert and diamond skips.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/SceneManagerEx.h"
#include "core/TimeManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/ShopDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/host/Engine.h"
#include "engine/text/Format.h"
#include "engine/ui/Selectable.h"
#include "housing/HousingFixture.h"
#include "housing/HousingManager.h"
#include "housing/campfire/NPC_Campfire.h"
#include "housing/campfire/Popup_Campfire.h"
#include "housing/campfire/Popup_CampfireSkipTime.h"
#include "housing/popups/Btn_HousingFilter.h"
#include "housing/popups/Popup_AskOpinion.h"
#include "housing/popups/Popup_Housing.h"
#include "restaurant/CookwareManager.h"
#include "support/ThousandAMinuteStation.h"
#include "server/IAPManager.h"
#include "server/ServerTime.h"
#include "state/records/Json_Client_Campfire.h"
#include "state/records/Json_Client_Cookware.h"
#include "state/records/Json_Client_PlayerInventory.h"
#include "state/records/Json_Client_SavedTime.h"
#include "state/records/Json_Client_ShopPackage.h"
#include "world/CharacterManager.h"

namespace {

using housing_test::HousingTest;
using testing_support::ThousandAMinute;

// Runs the keeper in the town and the real campfire popups against a small, known set of
// furniture. Tests act through taps and popup calls, then compare three places that must agree:
// the campfire record, the saved timer and what the keeper shows.
class CampfireTest : public HousingTest {
 protected:
  void SetUp() override {
    HousingTest::SetUp();
    housing().IsHousing = false;
    StandInPopup::Register("MailReward");
    StandInPopup::Register("IAPOpen");
    data().Model_FurnitureList.clear();
    data().Client_FurnitureList.clear();
    // The arguments used here are the name, the tab number, the quantity held and, last, the set
    // kind: two chairs of set 7, ten lamps of set 8.
    chair = OwnRow("Chair", 3, 2, 0, true, 7);
    lamp = OwnRow("Lamp", 3, 10, 0, true, 8);
    OwnRow("Rug", 4, 1);
    OwnRow("House_A", 0, 1);
    OwnRow("Tile", 6, 1);
    // None of this one is held. It tells apart the list, which includes it, and the shown cells,
    // which do not.
    OwnRow("Sofa_Placed", 3, 0);
    // A failed ASSERT in SetUp keeps the test body from running, so the tests can use the keeper
    // without checking it for null.
    keeper = Managers::Character().Campfire.Get();
    ASSERT_NE(keeper, nullptr) << "the town's keeper";
    ASSERT_EQ(keeper->State(), CampfireState::Empty);
  }
  void TearDown() override {
    // These switches live in managers shared by the tests. The cookware list may still hold the
    // address of a station that was local to a test body and is gone by now, so it is emptied
    // before the base fixture tears down.
    Managers::IAP().Apply_FurnitureBreak = false;
    Managers::IAP().Apply_RemoveAD = false;
    Managers::Cookware().EnabledCookwareList.clear();
    HousingTest::TearDown();
  }
  // The frames let the popup be created and laid out before its component is fetched. Returns null
  // when no instance came up.
  Popup_Campfire* Open() {
    Managers::UI().ShowPopup("Campfire");
    RunFrames(10);
    engine::GameObject* object = Managers::UI().Popups().Instance("Popup_Campfire");
    return object ? object->GetComponent<Popup_Campfire>() : nullptr;
  }
  Popup_CampfireSkipTime* OpenSkip() {
    Managers::UI().ShowPopup("CampfireSkipTime");
    RunFrames(10);
    engine::GameObject* object = Managers::UI().Popups().Instance("Popup_CampfireSkipTime");
    return object ? object->GetComponent<Popup_CampfireSkipTime>() : nullptr;
  }
  // Looks the cell up again before each tap. Taps beyond the held quantity or the popup's limit
  // are not errors here, so callers check the resulting counts themselves. A failed ASSERT leaves
  // only this helper, not the calling test.
  void Choose(Popup_Campfire* popup, const std::string& name, int times) {
    for (int i = 0; i < times; ++i) {
      Box_CampfireFurniture* cell = popup->_furnitureBoxView->CellOf(name);
      ASSERT_NE(cell, nullptr) << name;
      auto* button = cell->gameObject()->GetComponent<engine::ui::Button>();
      ASSERT_NE(button, nullptr);
      button->onClick.Invoke();  // a tap on the cell
    }
  }
  // A fire with seconds left, stamped now, shown by the keeper.
  void Burning(int seconds, int count = 3) {
    // The record, the saved timer and the keeper's own seconds are all set before CheckState,
    // because that call makes the keeper take its state from the record and show it.
    Json_Client_Campfire* record = data().CampfireData();
    record->State = static_cast<int32_t>(CampfireState::Fire);
    record->Count = count;
    time().UpdateNowTime(NPC_Campfire::kSaveTimeName, static_cast<float>(seconds));
    keeper->SetTime(seconds);
    keeper->CheckState();
  }
  static Json_Client_SavedTime* Timer() { return DataFinder::General().FindSavedTimeBy("Campfire", true).get(); }
  static TimeManager& time() { return Managers::Time(); }
  // The seconds of a saved timer as its kind's file holds them (-1 when none).
  static int SavedSeconds(const std::string& name) {
    // Searches the saved text for the row's name and then for the first "SavedTime" key after it,
    // which relies on the name being written before the time in a row. The 12 skips the key with
    // its quotes and colon; atoi stops at the first character that is no digit.
    const std::string text = testing_support::SavedRecordText(StorableDataType::SavedTime);
    const auto row = text.find("\"CodeName\":\"" + name + "\"");
    const auto at = row == std::string::npos ? row : text.find("\"SavedTime\":", row);
    return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + 12);
  }
  // Expected texts come from the formatter itself, so the tests pin the number of seconds and not
  // the wording.
  static std::string Duration(int seconds) { return TimeManager::ConvertTimeText(static_cast<int64_t>(seconds)); }
  static std::vector<std::string> Names(const std::vector<std::shared_ptr<Json_Client_Furniture>>& list) {
    std::vector<std::string> names;
    for (const auto& r : list) names.push_back(r->CodeName);
    return names;
  }

  NPC_Campfire* keeper = nullptr;
  std::shared_ptr<Json_Client_Furniture> chair, lamp;
};

// Each furniture burns 1800 s, or 900 s with the package, so three give 5400 or 2700. The package
// also raises the limit from 5 to 10 pieces. The popup's timer and the keeper's must show the same
// preview before anything is lit.
TEST_F(CampfireTest, ThreeFurnitureBurnHalfAsLongWithThePackageAndThePreviewsAgree) {
  struct Case {
    bool package;
    int maxCount;
    int seconds;
  };
  for (const Case& c : {Case{false, 5, 5400}, Case{true, 10, 2700}}) {
    SCOPED_TRACE(c.package);
    Managers::IAP().Apply_FurnitureBreak = c.package;
    // Both cases run in the same town, so the fire lit by the first is put out, the lamps are
    // refilled and the reports are emptied before the second.
    data().CampfireData()->State = 0;
    keeper->CheckState();
    lamp->HeldQty = 10;
    reports.clear();
    Popup_Campfire* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->SelectedMaxCount(), c.maxCount);
    EXPECT_EQ(popup->_iapObject->activeSelf(), c.package);
    EXPECT_FALSE(popup->_confirmBtn->activeSelf());
    Choose(popup, "Lamp", 3);
    EXPECT_TRUE(popup->_confirmBtn->activeSelf());
    EXPECT_EQ(popup->_timerTMP->text(), Duration(c.seconds));
    EXPECT_EQ(keeper->_TimerTMP->text(), Duration(c.seconds));
    EXPECT_TRUE(keeper->_Timer->activeSelf());
    EXPECT_FALSE(keeper->_speech->activeSelf());

    // Confirmed lights the fire directly, without the question that Confirm opens first. Only here
    // do the chosen pieces leave the inventory: 10 lamps become 7.
    popup->Confirmed();
    RunFrames(10);
    EXPECT_FALSE(Managers::UI().IsPopupVisible("Campfire"));
    EXPECT_EQ(lamp->HeldQty, 7);
    EXPECT_EQ(data().CampfireData()->State, 1);
    EXPECT_EQ(data().CampfireData()->Count, 3);
    EXPECT_EQ(keeper->State(), CampfireState::Fire);
    // The keeper counts down during the ten frames, hence the tolerance. The saved timer below is
    // compared exactly, as it still holds the value written when the fire was lit.
    EXPECT_NEAR(keeper->SavedTime(), c.seconds, 1);
    EXPECT_EQ(Timer()->SavedTime, c.seconds);
    EXPECT_EQ(reports, (std::vector<std::pair<std::string, int32_t>>{{"Break_Furniture", 3}}));
    EXPECT_TRUE(keeper->IsTimeBound());
  }
}

TEST_F(CampfireTest, ChoosingCountsCopiesKeepsTheLimitAndGroupsTheQuestionByName) {
  Popup_Campfire* popup = Open();
  ASSERT_NE(popup, nullptr);
  Choose(popup, "Chair", 3);  // two held: the third does nothing
  Box_CampfireFurniture* cell = popup->_furnitureBoxView->CellOf("Chair");
  EXPECT_EQ(cell->SelectedQuantity(), 2);
  EXPECT_EQ(cell->_selectedQuantityTMP->text(), "2");
  EXPECT_EQ(cell->CurQuantity(), 0);
  // The two chairs already take two of the five places, so only three of these five taps count.
  Choose(popup, "Lamp", 5);  // at most five in all
  EXPECT_EQ(popup->SelectedBoxes().size(), 5u);
  EXPECT_EQ(keeper->SelectedCount(), 5);
  // Equal names are merged in the order they were first chosen: five boxes become Chair 2 and Lamp
  // 3.
  const std::vector<UseFurnitureData> chosen = popup->ChosenFurniture();
  ASSERT_EQ(chosen.size(), 2u);
  EXPECT_EQ(chosen[0].name, "Chair");
  EXPECT_EQ(chosen[0].qty, 2);
  EXPECT_EQ(chosen[1].name, "Lamp");
  EXPECT_EQ(chosen[1].qty, 3);

  // The question lists each furniture once with its quantity; its confirm lights the fire.
  popup->Confirm();
  RunFrames(10);
  engine::GameObject* question = Managers::UI().Popups().Instance("Popup_UseFurniture");
  ASSERT_NE(question, nullptr);
  auto* use = question->GetComponent<Popup_UseFurniture>();
  ASSERT_EQ(use->Boxes().size(), 2u);
  EXPECT_EQ(use->Boxes()[0]->Name(), "Chair");
  EXPECT_EQ(use->Boxes()[0]->_qtyTMP->text().find('2') != std::string::npos, true) << use->Boxes()[0]->_qtyTMP->text();
  EXPECT_EQ(data().CampfireData()->State, 0) << "nothing burns before the question is answered";
  // The answer is what uses up the furniture and writes the record; both were untouched while the
  // question was open.
  use->OnConfirm();
  RunFrames(10);
  EXPECT_EQ(chair->HeldQty, 0);
  EXPECT_EQ(lamp->HeldQty, 7);
  EXPECT_EQ(data().CampfireData()->Count, 5);
}

TEST_F(CampfireTest, GivingBackAChoiceAndClosingWithoutConfirmingUseNothing) {
  Popup_Campfire* popup = Open();
  Choose(popup, "Lamp", 2);
  // Tapping a box in the chosen row gives that one copy back. The cell's count, the keeper's count
  // and the preview all follow, down to 1800 s for the lamp that is left.
  popup->SelectedBoxes().front()->gameObject()->GetComponent<engine::ui::Button>()->onClick.Invoke();
  EXPECT_EQ(popup->SelectedBoxes().size(), 1u);
  EXPECT_EQ(popup->_furnitureBoxView->CellOf("Lamp")->SelectedQuantity(), 1);
  EXPECT_EQ(keeper->SelectedCount(), 1);
  EXPECT_EQ(popup->_timerTMP->text(), Duration(1800));
  EXPECT_TRUE(popup->_confirmBtn->activeSelf());
  // Giving back the last piece returns the popup and the keeper to their look with nothing chosen:
  // no confirm button, no timer, and the speech bubble again.
  popup->DeselectFurnitureBox(popup->SelectedBoxes().front());
  EXPECT_FALSE(popup->_confirmBtn->activeSelf());
  EXPECT_FALSE(popup->_timer->activeSelf());
  EXPECT_TRUE(keeper->_speech->activeSelf());

  // Chooses again so that there is something to discard. Closing must reset the keeper too, since
  // its preview is driven by the popup's choices.
  Choose(popup, "Lamp", 2);
  popup->OnClose();
  RunFrames(10);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("Campfire"));
  EXPECT_EQ(lamp->HeldQty, 10);
  EXPECT_EQ(data().CampfireData()->State, 0);
  EXPECT_EQ(keeper->SelectedCount(), 0);
  EXPECT_FALSE(keeper->_Timer->activeSelf());
  EXPECT_TRUE(keeper->_speech->activeSelf());
  // Opened again, nothing is chosen.
  popup = Open();
  EXPECT_TRUE(popup->SelectedBoxes().empty());
}

TEST_F(CampfireTest, TheListLeavesOutHousesAndFloorTilesUnderAllAndFollowsTabAndSet) {
  struct Case {
    int tab;
    int setKind;
    std::vector<std::string> names;
  };
  // A tab or set of -1 means no restriction, and the two conditions apply together: tab 3 with set
  // 8 leaves the lamp, tab 4 with set 7 leaves nothing. Houses and tiles appear only when their
  // own tab is asked for.
  for (const Case& c : {Case{-1, -1, {"Chair", "Lamp", "Rug", "Sofa_Placed"}}, Case{0, -1, {"House_A"}},
                        Case{6, -1, {"Tile"}}, Case{-1, 7, {"Chair"}}, Case{3, 8, {"Lamp"}}, Case{4, 7, {}}})
    EXPECT_EQ(Names(CampfireFurnitureBoxView::ListFor(c.tab, c.setKind)), c.names) << c.tab << "/" << c.setKind;

  Popup_Campfire* popup = Open();
  EXPECT_EQ(popup->SelectedTab()->_categoryNum, -1);
  EXPECT_EQ(popup->_furnitureBoxView->CellOf("Sofa_Placed"), nullptr) << "none held: the cell hides";
  EXPECT_NE(popup->_furnitureBoxView->CellOf("Rug"), nullptr);
  EXPECT_FALSE(popup->_empty->activeSelf());
  popup->SetFilter(7);
  EXPECT_EQ(Names(popup->_furnitureBoxView->BoxList), (std::vector<std::string>{"Chair"}));
  // The set filter stays on when the tab changes. The rug does not belong to set 7, so the list is
  // empty although a rug is held.
  popup->OnSelectedCategory("Rug");
  RunFrames(3);
  EXPECT_EQ(popup->CurrentCategoryType, HousingType::Rug);
  EXPECT_TRUE(popup->_furnitureBoxView->BoxList.empty());
  EXPECT_TRUE(popup->_empty->activeSelf()) << "nothing to burn";
}

// The burn raises the day's count before it is compared, so 3 becomes 4 and offers nothing, while
// 4 becomes 5 and passes the limit of 4. An offer already opened, or a package row whose Buy is 0,
// keeps the popup away.
TEST_F(CampfireTest, TheFifthBurnOfADayOffersTheCampfirePackageOnce) {
  struct Case {
    int countBefore;
    bool opened;
    int buy;
    bool offered;
  };
  for (const Case& c : {Case{3, false, 1, false}, Case{4, false, 1, true}, Case{5, true, 1, false}, Case{4, false, 0, false}}) {
    SCOPED_TRACE(c.countBefore);
    player().IAP_Count_Campfire = c.countBefore;
    player().IAP_Open_Campfire = c.opened;
    DataFinder::Shop().FindClientShopPackageBy(1009)->Buy = c.buy;
    data().CampfireData()->State = 0;
    keeper->CheckState();
    const size_t offersBefore = StandInPopup::Find("IAPOpen") ? StandInPopup::Find("IAPOpen")->initCalls.size() : 0;
    Popup_Campfire* popup = Open();
    Choose(popup, "Lamp", 1);
    popup->Confirmed();
    RunFrames(10);
    EXPECT_EQ(player().IAP_Count_Campfire, c.countBefore + 1);
    // The opened mark is set by the count alone: in the last case it becomes true although Buy is
    // 0 and no offer is shown.
    EXPECT_EQ(player().IAP_Open_Campfire, c.opened || c.countBefore + 1 > 4);
    StandInPopup* offer = StandInPopup::Find("IAPOpen");
    const size_t offers = offer ? offer->initCalls.size() : 0;
    ASSERT_EQ(offers, offersBefore + (c.offered ? 1 : 0));
    if (c.offered) {
      EXPECT_EQ(std::get<0>((offer->InitArgs<int, std::function<void()>>(offers - 1))), 1009);
    }
    // An offer left open would still be up when the next case opens the campfire popup.
    if (offer && Managers::UI().IsPopupVisible("IAPOpen")) offer->Close();
    RunFrames(5);
  }
}

TEST_F(CampfireTest, TimeAwayComesOffAtTheStartAndOnResumeAndTheFireBurnsOut) {
  Json_Client_Campfire* record = data().CampfireData();
  record->State = 1;
  record->Count = 2;
  Json_Client_SavedTime* timer = Timer();
  timer->SavedTime = 1000;
  // EndTime is the moment the timer was last stamped. With 1000 s left then and 600 s gone since,
  // the keeper must start at 400.
  timer->EndTime = engine::text::FormatDateTime(ServerTime::Now().AddSeconds(-600));
  keeper->CheckState();
  EXPECT_EQ(keeper->CurTime(), 400);
  EXPECT_TRUE(keeper->_Timer->activeSelf());

  // A pause: the stamp stays at the last second; 300 s later the resume takes them off.
  time().ePeriodicUpdate.Invoke();
  // The periodic update writes the keeper's seconds and a new stamp to the record. Without it, a
  // resume would take the first 600 s off a second time.
  EXPECT_EQ(timer->SavedTime, 400);
  timer->EndTime = engine::text::FormatDateTime(ServerTime::Now().AddSeconds(-300));
  // Raising this event stands for the return from a pause: 400 s less the 300 s since the stamp
  // gives 100.
  ObserverManager::Raise(Managers::Observer().eUpdateTimer);
  EXPECT_EQ(keeper->CurTime(), 100);

  // Stops half a second short of the 100 s that are left, then steps past them, so the change to
  // Finish is pinned to the end of the time.
  RunFor(99.5);
  EXPECT_EQ(keeper->State(), CampfireState::Fire);
  EXPECT_EQ(keeper->_TimerTMP->text(), keeper->TimerText());
  RunFor(1);
  EXPECT_EQ(keeper->State(), CampfireState::Finish);
  EXPECT_EQ(record->State, 2);
  EXPECT_TRUE(keeper->_finish->activeSelf());
  EXPECT_FALSE(keeper->_Timer->activeSelf());
  EXPECT_FALSE(keeper->IsTimeBound());
}

TEST_F(CampfireTest, ABurntOutFireDrawsOneRewardPerFurnitureAndGrantsThemInDrawOrder) {
  ThousandAMinute station;
  // Coin rewards are priced by cookware income, so one station has to be enabled. The manager
  // keeps the station's address, and TearDown empties the list.
  Managers::Cookware().EnabledCookwareList.emplace_back(&station);
  const engine::BigNumber income = Managers::Cookware().GetCookwarePricePerMin();
  ASSERT_GT(income, 0);
  Json_Client_Campfire* record = data().CampfireData();
  record->State = 2;
  record->Count = 40;
  keeper->CheckState();
  // Notes the balances before the draw so that each reward can be checked as a difference. A row
  // without a readable number counts as 0.
  std::map<int32_t, double> before;
  for (const auto& row : data().Client_PlayerInventoryList)
    if (row) before[row->Index] = engine::text::ParseDouble(row->value).value_or(0);
  const engine::BigNumber coinsBefore = Managers::Game().Coin();

  // For a burnt-out fire this call draws, grants and shows the rewards in one go. The balances are
  // checked while the popup is still open, so granting does not wait for it to be closed.
  keeper->ShowPopup();
  RunFrames(10);
  StandInPopup* shown = StandInPopup::Find("MailReward");
  ASSERT_NE(shown, nullptr);
  ASSERT_EQ(shown->initCalls.size(), 1u);
  const auto list = std::get<0>(shown->InitArgs<std::vector<RewardData>>(0));
  EXPECT_EQ(list, keeper->DrawList());
  EXPECT_EQ(list.size(), 40u) << "every coin draw is worth something with income";

  const std::set<int32_t> excluded = {101, 102, 104, 106, 107};
  std::map<int32_t, double> gained;
  engine::BigNumber coins(0);
  for (const RewardData& reward : list) {
    EXPECT_EQ(reward.rewardType, "Currency");
    const int32_t index = static_cast<int32_t>(*engine::text::ParseInt(reward.rewardId));
    EXPECT_LT(index, 500);
    EXPECT_EQ(excluded.count(index), 0u) << index;
    const auto value = engine::BigNumber::Parse(reward.rewardValue);
    ASSERT_TRUE(value);
    // A coin reward is worth 1, 5, 30, 60 or 180 minutes of income; at 1000 a minute, the
    // 30-minute step gives 30000.
    if (index == 100) {
      bool known = false;
      for (int m : {1, 5, 30, 60, 180}) known = known || *value == income * engine::BigNumber(m);
      EXPECT_TRUE(known) << reward.rewardValue;
      coins = coins + *value;
      // Coins are held by the game's coin balance and not compared through an inventory row, so
      // they are left out of the per-row totals.
      continue;
    }
    const double v = engine::text::ParseDouble(reward.rewardValue).value_or(-1);
    std::string name;
    for (const auto& row : data().Model_PlayerInventoryList)
      if (row && row->Index == index) name = row->CodeName;
    const auto has = [&](const char* part) { return name.find(part) != std::string::npos; };
    if (has("Gift") || has("GoldScoop")) {
      EXPECT_EQ(v, 1) << name;
    } else if (has("Catnip")) {
      EXPECT_TRUE(v == 1 || v == 2) << name;
    } else if (has("Recipe")) {
      EXPECT_TRUE(v >= 1 && v <= 3) << name;
    }
    // The same currency can be drawn several times, so its amounts are summed and compared once
    // with the row's change.
    gained[index] += v;
  }
  EXPECT_EQ(Managers::Game().Coin(), coinsBefore + coins);
  for (const auto& [index, value] : gained) {
    std::shared_ptr<Json_Client_PlayerInventory> row;
    for (const auto& r : data().Client_PlayerInventoryList)
      if (r && r->Index == index) row = r;
    ASSERT_NE(row, nullptr) << index;
    EXPECT_EQ(engine::text::ParseDouble(row->value).value_or(0), before[index] + value) << index;
  }
  // Granting returns the record to 0, which keeps the same fire from paying out again.
  EXPECT_EQ(record->State, 0);
  EXPECT_EQ(keeper->State(), CampfireState::Empty);
  EXPECT_TRUE(keeper->_empty->activeSelf());
}

TEST_F(CampfireTest, WithoutIncomeACoinDrawAddsNoEntry) {
  Managers::Cookware().EnabledCookwareList.clear();
  ASSERT_EQ(Managers::Cookware().GetCookwarePricePerMin(), 0);
  data().CampfireData()->State = 2;
  // One draw is made per burnt piece, and a coin draw worth 0 is dropped. The check below needs at
  // least one coin among the draws, so the count is high.
  data().CampfireData()->Count = 60;
  keeper->CheckState();
  keeper->InitDraw();
  RunFrames(10);
  const auto& list = keeper->DrawList();
  EXPECT_LT(list.size(), 60u);
  for (const RewardData& reward : list) EXPECT_NE(reward.rewardId, "100");
  EXPECT_EQ(keeper->State(), CampfireState::Empty);
}

TEST_F(CampfireTest, TheKeepersTimerTakesTheLanguagesFontInEveryState) {
  ASSERT_NE(keeper->_TimerTMP.Get(), nullptr);
  struct Case {
    const char* language;
    CampfireState state;
  };
  // Each case changes the language and the state together. The font is read after CheckState, so
  // each of the three states has to bring the timer text to the current language's font.
  for (const Case c : {Case{"japanese", CampfireState::Empty}, Case{"korean", CampfireState::Fire},
                       Case{"thai", CampfireState::Finish}}) {
    Managers::Font().ChangeLanguage(c.language);
    Json_Client_Campfire* record = data().CampfireData();
    record->State = static_cast<int32_t>(c.state);
    record->Count = c.state == CampfireState::Empty ? 0 : 2;
    keeper->CheckState();
    EXPECT_EQ(keeper->_TimerTMP->font(), Managers::Font().FontAsset()->path) << c.language;
  }
  // The font manager is shared, so the language is put back for the tests that follow.
  Managers::Font().ChangeLanguage("english");
}

TEST_F(CampfireTest, TheKeeperTapOpensThePopupOfItsState) {
  struct Case {
    int state;
    const char* popup;
  };
  StandInPopup::Register("Campfire");
  StandInPopup::Register("CampfireSkipTime");
  for (const Case& c : {Case{0, "Campfire"}, Case{1, "CampfireSkipTime"}, Case{2, "MailReward"}}) {
    data().CampfireData()->State = c.state;
    data().CampfireData()->Count = 1;
    // Only the burning state needs a saved time; a fire with no seconds left would not stay in it.
    if (c.state == 1) time().UpdateNowTime("Campfire", 600);
    keeper->CheckState();
    keeper->Selected();
    keeper->Selected();  // during the tap animation: ignored
    // The popup comes after the tap animation, so the wait has to outlast it.
    RunFor(0.5);
    EXPECT_TRUE(Managers::UI().IsPopupVisible(c.popup)) << c.popup;
    StandInPopup::Find(c.popup)->Close();
    RunFrames(5);
  }
}

TEST_F(CampfireTest, AnAdvertTakesHalfAnHourOffAndTenADay) {
  Managers::IAP().Apply_RemoveAD = true;  // the advert is granted at once
  // The diamond price is one per full minute left. A little of the 4000 s has passed once the
  // popup is up, and what remains still holds 66 full minutes.
  Burning(4000);
  Popup_CampfireSkipTime* skip = OpenSkip();
  ASSERT_NE(skip, nullptr);
  EXPECT_EQ(skip->_adTimeTMP->text(), "-" + TranslateHandler::ConvertTimeOneText("Minutes", 30) + " (10/10)");
  EXPECT_EQ(skip->_adBtn->sprite, skip->_btnSprites[1]);
  EXPECT_EQ(skip->Diamond(), 66);
  EXPECT_EQ(skip->_diamondTMP->text(), "<sprite=1>66");
  skip->ShowAD();
  RunFrames(1);
  // The day's count and the keeper's timer, stamped, are saved in the completion's frame together.
  EXPECT_NE(testing_support::SavedRecordText(StorableDataType::Player).find(R"("CampfireADCount":9)"),
            std::string::npos);
  // 4000 s less the advert's 1800 gives 2200. Count and timer are read from the saved text one
  // frame after the advert: if they were saved apart, stopping in between could lose the advert or
  // its effect.
  EXPECT_NEAR(SavedSeconds("Campfire"), 2200, 2);
  RunFrames(4);
  EXPECT_EQ(player().CampfireADCount, 9);
  EXPECT_NEAR(keeper->SavedTime(), 2200, 1);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("CampfireSkipTime"));

  // With less than 30 minutes left, the fire ends on the next frame.
  Burning(1790);
  skip = OpenSkip();
  EXPECT_EQ(skip->_adTimeTMP->text(), "-" + TranslateHandler::ConvertTimeOneText("Minutes", 30) + " (9/10)");
  skip->ShowAD();
  EXPECT_EQ(keeper->State(), CampfireState::Fire);
  RunFrames(1);
  EXPECT_EQ(keeper->State(), CampfireState::Finish);

  // None left: the button shows its unavailable look and does nothing.
  Burning(4000);
  player().CampfireADCount = 0;
  skip = OpenSkip();
  EXPECT_EQ(skip->_adBtn->sprite, skip->_btnSprites[0]);
  EXPECT_FALSE(skip->_adIcon->activeSelf());
  skip->ShowAD();
  RunFrames(5);
  EXPECT_EQ(keeper->State(), CampfireState::Fire);
  // The 1800 s would have brought the time down to about 2200, so anything above 3900 shows that
  // nothing was taken off.
  EXPECT_GT(keeper->SavedTime(), 3900);
}

// 59 s hold no full minute, so the price is 0. The skip also sets the saved timer to 0, so no time
// is left in the record of a finished fire.
TEST_F(CampfireTest, UnderAMinuteTheDiamondSkipIsFreeAndEndsTheFireAtOnce) {
  Burning(59);
  Popup_CampfireSkipTime* skip = OpenSkip();
  EXPECT_EQ(skip->Diamond(), 0);
  skip->UseDiamond();
  RunFrames(1);
  EXPECT_EQ(keeper->State(), CampfireState::Finish);
  EXPECT_EQ(Timer()->SavedTime, 0);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("CampfireSkipTime"));
}

TEST_F(CampfireTest, TooFewDiamondsShowTheShortageAndTheFireGoesOn) {
  StandInPopup::Register("Shop_NotEnough_Moneys");
  Managers::Game().PlayerCash = 5;
  Burning(600);
  Popup_CampfireSkipTime* skip = OpenSkip();
  // A few frames have passed since 600 s, so only nine full minutes are left. Nine is more than
  // the 5 diamonds held, which leads to the shortage popup.
  EXPECT_EQ(skip->Diamond(), 9);
  skip->UseDiamond();
  RunFrames(5);
  EXPECT_NE(StandInPopup::Find("Shop_NotEnough_Moneys"), nullptr);
  EXPECT_EQ(keeper->State(), CampfireState::Fire);
  EXPECT_TRUE(keeper->IsTimeBound());
  // A refused payment must also end the popup's spending state, and the keeper stays bound to the
  // clock so that the fire keeps counting down.
  EXPECT_FALSE(skip->IsSpending());
}

}  // namespace

namespace {

TEST_F(CampfireTest, BuyingTheCampfirePackageInTheTownSwitchesTheKeeperToItsAnimatedLook) {
  Burning(3000);
  ASSERT_NE(keeper->_campfireSpine.Get(), nullptr);
  EXPECT_FALSE(keeper->_campfireSpine->gameObject()->activeSelf());
  EXPECT_TRUE(keeper->_campfireRunning->activeSelf());
  // The test does not call CheckState afterwards: the purchase itself has to set the switch and
  // refresh the keeper. The shorter 900 s applies to furniture burnt from now on, while the
  // running fire keeps its 3000 s.
  Managers::IAP().CompletePurchase("morvantle.pack.bonfire");
  EXPECT_TRUE(Managers::IAP().Apply_FurnitureBreak);
  EXPECT_TRUE(keeper->_campfireSpine->gameObject()->activeSelf());
  EXPECT_FALSE(keeper->_campfireRunning->activeSelf());
  EXPECT_EQ(keeper->State(), CampfireState::Fire);
  EXPECT_NEAR(keeper->SavedTime(), 3000, 1) << "the fire burns on";
  EXPECT_EQ(NPC_Campfire::BurnTimePerFurniture(), 900);
}

}  // namespace

namespace {

TEST_F(CampfireTest, TheSetFilterOfTheCampfirePopupNarrowsItsList) {
  Popup_Campfire* popup = Open();
  ASSERT_NE(popup->_filterBtn, nullptr);
  EXPECT_TRUE(popup->_filterBtn->_isCampfire);
  const auto& boxes = popup->_filterBtn->Boxes();
  ASSERT_GE(boxes.size(), 2u) << "all sets and at least one set";
  // The first box of a set of its own (the free pieces' set has kind 0, as unset furniture).
  Box_Housing_Filter* set = nullptr;
  // Box 0 stands for all sets, so the search starts at 1. Id 0 is passed over because it would
  // also match the furniture that has no set.
  for (std::size_t i = 1; i < boxes.size() && !set; ++i)
    if (boxes[i]->Id() != 0) set = boxes[i];
  ASSERT_NE(set, nullptr);
  chair->CodeName = "Chair";
  // The filter compares the set kind of the static row. The chair is moved into the chosen set
  // there, as its own set 7 need not have a box.
  for (const auto& row : data().Model_FurnitureList)
    if (row->CodeName == "Chair") row->Set_Kind = set->Id();
  set->Select_Filter();
  EXPECT_EQ(popup->CurSetKind(), set->Id());
  EXPECT_EQ(Names(popup->_furnitureBoxView->BoxList), (std::vector<std::string>{"Chair"}));
  boxes[0]->Select_Filter();
  EXPECT_EQ(popup->CurSetKind(), -1);
  // All four pieces return: chair, lamp, rug and the sofa with none held. The house and the tile
  // stay out under the "all" tab.
  EXPECT_EQ(popup->_furnitureBoxView->BoxList.size(), 4u);
}

// Both popups have a filter button of the same kind, and the housing manager holds a pointer to
// the housing popup. Each choice must reach the popup its button belongs to, whichever other popup
// is open.
TEST_F(CampfireTest, TheCampfiresFilterTellsItsOwnPopupWhileTheHousingPopupIsOpenToo) {
  Managers::UI().ShowPopup("MainHousing");
  RunFrames(10);
  auto* housingPopup = Managers::UI().Popups().Instance("Popup_MainHousing")->GetComponent<Popup_Housing>();
  ASSERT_EQ(Managers::Housing().HousingPopup, housingPopup);
  Popup_Campfire* popup = Open();
  Box_Housing_Filter* set = nullptr;
  for (Box_Housing_Filter* box : popup->_filterBtn->Boxes())
    if (!set && box->Id() > 0) set = box;
  ASSERT_NE(set, nullptr);
  set->Select_Filter();
  EXPECT_EQ(popup->CurSetKind(), set->Id());
  EXPECT_EQ(housingPopup->CurSetKind(), -1) << "the housing list keeps all sets";
  // The housing popup's own filter still reaches the housing popup.
  Box_Housing_Filter* housingSet = nullptr;
  // Each popup has its own boxes, so the same set is looked up by its Id among the housing popup's
  // boxes.
  for (Box_Housing_Filter* box : housingPopup->_filterBtn->Boxes())
    if (!housingSet && box->Id() == set->Id()) housingSet = box;
  ASSERT_NE(housingSet, nullptr);
  // Puts the campfire back to all sets first. If the housing choice leaked into it, its set kind
  // would no longer be -1 at the end.
  popup->_filterBtn->Boxes()[0]->Select_Filter();
  housingSet->Select_Filter();
  EXPECT_EQ(housingPopup->CurSetKind(), set->Id());
  EXPECT_EQ(popup->CurSetKind(), -1);
}

}  // namespace

namespace {

TEST_F(CampfireTest, GoingToAFurnitureScrollsItsRowIntoViewATenthOfASecondLater) {
  // With the fixture's chair, lamp, rug and sofa this makes 44 rows, more than fit in view, so
  // there is something to scroll.
  for (int i = 0; i < 40; ++i) OwnRow("Item_" + std::to_string(i), 3, 1);
  Popup_Campfire* popup = Open();
  CampfireFurnitureBoxView* view = popup->_furnitureBoxView;
  ASSERT_EQ(view->BoxList.size(), 44u);
  const auto target = view->BoxList[13];
  view->GotoBox(target);
  EXPECT_TRUE(Managers::Game().IsTouchBlock()) << "touches wait for the scroll";
  // The view has not moved yet: the scroll is delayed, and touches are blocked until it is done.
  EXPECT_EQ(view->View()->FirstShownIndex(), 0);
  RunFor(0.15);
  EXPECT_FALSE(Managers::Game().IsTouchBlock());
  // Lines hold four cells, so row 13 is in the line of rows 12 to 15, and the view starts at the
  // first row of that line.
  EXPECT_EQ(view->View()->FirstShownIndex(), 12) << "the line of row 13 first";
  EXPECT_NE(view->CellOf(target->CodeName), nullptr);
  // Four lines of four in view: the cells of the rows that scrolled out were taken again, each
  // named after the row it shows now.
  EXPECT_EQ(view->View()->ShownIndices().size(), 16u);
  EXPECT_EQ(view->CurList().size(), 16u);
  ASSERT_NE(view->View()->CellOf(13), nullptr);
  EXPECT_EQ(view->View()->CellOf(13)->name(), "Box_CampfireFurniture_13");
  // The same delay applies when going to the top. The number of cells stays at 16, so they are
  // reused in this direction too.
  view->GotoBox(nullptr);  // not in the list: the top
  RunFor(0.15);
  EXPECT_EQ(view->View()->FirstShownIndex(), 0);
  EXPECT_EQ(view->CurList().size(), 16u);
}

}  // namespace

namespace {

// The campfire record belongs to the visiting player, so its state must not show on another
// player's keeper. State 2 is the strictest choice, since at home a tap would then draw and grant
// the rewards.
TEST_F(CampfireTest, InAVisitedTownTheKeeperShowsAnEmptyIdleFireAndTakesNoTaps) {
  StandInPopup::Register("Campfire");
  data().CampfireData()->State = 2;  // the visitor's own fire has burnt out
  Managers::Scene().CurrentSceneType = SceneType::OtherPlayer;
  auto* object = engine::GameObject::Create("NPC_Campfire_Visit");
  // The parts start out active, so a hidden one proves that the keeper itself switched it off.
  auto part = [object](const char* name) {
    engine::GameObject* g = engine::GameObject::Create(name, object);
    g->SetActive(true);
    return engine::Handle<engine::GameObject>(g);
  };
  auto* visit = object->AddComponent<NPC_Campfire>();
  // The parts are attached before the first frames run, so that the keeper has them when it sets
  // its look.
  visit->_speech = part("Speech");
  visit->_empty = part("Empty");
  visit->_finish = part("Finish");
  visit->_Timer = part("Timer");
  visit->_campfireIdle = part("Idle");
  visit->_campfireComplete = part("Complete");
  RunFrames(2);
  EXPECT_TRUE(visit->_empty->activeSelf());
  EXPECT_TRUE(visit->_campfireIdle->activeSelf());
  for (const auto* hidden : {&visit->_speech, &visit->_finish, &visit->_Timer, &visit->_campfireComplete})
    EXPECT_FALSE((*hidden)->activeSelf()) << (*hidden)->name();
  visit->Selected();
  RunFor(0.5);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("Campfire"));
  EXPECT_FALSE(Managers::UI().IsPopupVisible("MailReward"));
  // The visitor's rewards are still waiting: the tap neither granted them nor reset the record.
  EXPECT_EQ(data().CampfireData()->State, 2);
  // The scene type is shared, so it goes back to the town before the fixture is torn down.
  Managers::Scene().CurrentSceneType = SceneType::Main;
}

}  // namespace
