// Presents to a resident: the experience of a favourite and of any other gift, the fish coins at
// the level after the present, three a day and one refill advert, holding a box, level 10, the
// level gauge and closing.
#include "housing/ResidentFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/rewards/OwedGrants.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UITree.h"
#include "engine/ui/Text.h"
#include "housing/residents/presents/Box_Present.h"
#include "housing/residents/presents/Popup_Present.h"
#include "housing/residents/presents/PresentController.h"
#include "housing/residents/presents/PresentLevelPanel.h"
#include "missions/TutorialManager.h"
#include "server/IAPManager.h"
#include "state/records/Json_Client_PlayerInventory.h"
#include "support/GameFixture.h"
#include "world/DialogManager.h"

namespace {

using resident_test::ResidentTest;

// Resident_001 likes "Gift_Yarn"; "Gift_Bell" is another resident's favourite.
class PresentTest : public ResidentTest {
 protected:
  // The base SetUp runs first, because the pool, the data and the record used here come from what
  // it prepares. Setting Give to 3 and PresentReset to false starts each test on a fresh day, with
  // three presents left and the refill advert unused.
  void SetUp() override {
    ResidentTest::SetUp();
    resident = Managers::Pool().GetResident(ResidentType::Resident_001);
    resident->Init(DataFinder::Resident().FindModelResidentBy("Resident_001"));
    resident->Spawn({0, -4});
    resident->Register();
    Record("Resident_001")->Give = 3;
    Record("Resident_001")->PresentReset = false;
  }

  // Returns the live inventory row, so a test stocks a gift by assigning to value. The code must
  // name an existing row, since callers use the pointer unchecked.
  std::shared_ptr<Json_Client_PlayerInventory> Item(const std::string& code) {
    return DataFinder::General().FindClientPlayerInventoryCodeNameBy(code);
  }
  // Counts are stored as text. std::stoi throws on a value that doesn't start with a number, so
  // tests must stock gifts with plain digits.
  int Held(const std::string& code) { return std::stoi(Item(code)->value); }

  // SelectedResident is set before the popup is shown, so the popup opens for this resident. The
  // result is null when no instance exists, which is why tests assert on it before going on.
  Popup_Present* Open() {
    Managers::Resident().SelectedResident = resident;
    Managers::UI().ShowPopup("Present");
    RunFrames(3);
    RunFor(0.5);  // the show animation
    engine::GameObject* go = Managers::UI().Popups().Instance("Popup_Present");
    return go ? go->GetComponent<Popup_Present>() : nullptr;
  }
  // One tap on the gift's box, then until the present has landed and the gauge caught up.
  void GiveAndSettle(Popup_Present* popup, const std::string& code) {
    // ASSERT_NE returns from this helper alone, not from the calling test. After a missing box the
    // test carries on, and its later expectations fail too.
    Box_Present* box = popup->BoxOf(code);
    ASSERT_NE(box, nullptr) << code;
    box->Selected();
    Settle(popup);
  }
  void Settle(Popup_Present* popup) {
    // The limit of 600 frames turns a present that never ends into a failed expectation instead of
    // an endless loop. If nothing is under way it returns at once, so it can't be used to wait out
    // a refused tap.
    for (int i = 0; i < 600 && popup->IsGiving; ++i) RunFrames(1);
    EXPECT_FALSE(popup->IsGiving);
  }
  double FishCoin() { return Managers::Game().FishCoin(); }

  ResidentController* resident = nullptr;
};

// Experience runs 0 + 50 = 50, then 50 + 25 = 75, then 75 + 50 = 125. Level 1 takes 100 of that,
// leaving level 2 with 25. Coins are ten times the level reached after each present: 10, 10 and
// 20.
TEST_F(PresentTest, ThreePresentsADayGiveFiftyForTheFavouriteAndTwentyFiveOtherwise) {
  Item("Gift_Yarn")->value = "5";
  Item("Gift_Bell")->value = "5";
  auto record = Record("Resident_001");
  record->Level = 1;
  record->Exp = 0;
  Popup_Present* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->_giveTMP->text(), TranslateHandler::ReadText("Gift") + " 3/3");

  struct Step {
    const char* gift;
    int32_t level, exp;
    double coins;
  };
  // Level 1 needs 100: the third present levels up to 2 and pays 10 x 2.
  const std::vector<Step> steps = {{"Gift_Yarn", 1, 50, 10}, {"Gift_Bell", 1, 75, 10}, {"Gift_Yarn", 2, 25, 20}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.gift);
    // Read afresh on each step because Gift_Yarn is given twice, going from 5 to 4 and later from
    // 4 to 3.
    const int before = Held(s.gift);
    const double coins = FishCoin();
    GiveAndSettle(popup, s.gift);
    EXPECT_EQ(Held(s.gift), before - 1);
    EXPECT_EQ(record->Level, s.level);
    EXPECT_EQ(record->Exp, s.exp);
    EXPECT_DOUBLE_EQ(FishCoin() - coins, s.coins);
  }
  EXPECT_EQ(record->Give, 0);
  EXPECT_EQ(Reported("Resident_Gift"), 3);
  EXPECT_EQ(ReportCount("Resident_Gift"), 3);
  EXPECT_EQ(popup->_levelPanel->CurLevel(), 2) << "the gauge levelled up with the record";
  EXPECT_TRUE(popup->_timerPanel->activeSelf()) << "none left: the advert panel";
  EXPECT_FALSE(popup->_boxPanel->activeSelf());

  // A fourth is refused: nothing used, nothing gained.
  const double coins = FishCoin();
  // The wait is a fixed two seconds, long enough for a wrongly accepted present to show up in the
  // counts. Three yarns remain, five less the two given above.
  popup->BoxOf("Gift_Yarn")->Selected();
  RunFor(2);
  EXPECT_EQ(Held("Gift_Yarn"), 3);
  EXPECT_EQ(record->Exp, 25);
  EXPECT_DOUBLE_EQ(FishCoin(), coins);
  EXPECT_EQ(Reported("Resident_Gift"), 3);
}

// Follows one grant through its two stages: the tap takes the gift and records the debt, and the
// landing pays experience, coins and the day's count and then clears the debt.
TEST_F(PresentTest, APresentsGrantIsOwedFromTheTapUntilItLandsAndAStartMakesWhatACutLeftOwed) {
  Item("Gift_Yarn")->value = "5";
  auto record = Record("Resident_001");
  record->Level = 1;
  record->Exp = 0;
  Popup_Present* popup = Open();
  ASSERT_NE(popup, nullptr);
  const double coins = FishCoin();
  popup->BoxOf("Gift_Yarn")->Selected();
  // The gift is spent and its grant owed, saved together; the experience waits for the landing.
  const std::string owed = "Present_Resident_001/ResidentPresent/Resident_001/50/Reward_Present";
  // These checks come straight after the tap with no frame run between, so spending, owing and
  // saving must all happen inside Selected. Otherwise a cut could lose the gift without leaving
  // the grant behind.
  EXPECT_EQ(Held("Gift_Yarn"), 4);
  EXPECT_EQ(Managers::Data().PlayerData()->OwedGrants, owed);
  EXPECT_NE(testing_support::SavedRecordText(StorableDataType::Player).find(owed), std::string::npos);
  EXPECT_EQ(record->Exp, 0);
  Settle(popup);
  EXPECT_EQ(record->Exp, 50);
  EXPECT_EQ(record->Give, 2);
  EXPECT_DOUBLE_EQ(FishCoin() - coins, 10);
  EXPECT_EQ(Managers::Data().PlayerData()->OwedGrants, "");

  // A start after a cut in the flight makes the grant left owed, once.
  owed_grants::Owe({"Present_Resident_001", "ResidentPresent", "Resident_001", engine::BigNumber(50), "Reward_Present"});
  owed_grants::PayOwed();
  // The second call must find nothing left to pay. Experience goes from 50 to exactly 100, which
  // is enough to leave level 1 with 0 over. Coins total 10 + 20 = 30 and the count drops from 2 to
  // 1, so a double payment would show in each of them.
  owed_grants::PayOwed();
  EXPECT_EQ(record->Level, 2);
  EXPECT_EQ(record->Exp, 0);
  EXPECT_EQ(record->Give, 1);
  EXPECT_DOUBLE_EQ(FishCoin() - coins, 30);
  EXPECT_EQ(Reported("Resident_Gift"), 2);
}

TEST_F(PresentTest, TheCoinsFollowTheLevelAfterThePresentAndLevelTenEndsThePresents) {
  struct Case {
    const char* what;
    int32_t level, exp;
    const char* gift;
    int32_t levelAfter, expAfter;
    double coins;
  };
  // Level 4 at 299 plus 25 makes 324, less 300 leaves 24. Level 2 at 140 plus 50 makes 190, less
  // 150 leaves 40. Level 9 at 999 plus 50 passes the requirement, but the remainder is dropped at
  // level 10. The last row must stay last, because the checks after the loop rely on a resident at
  // level 10.
  const std::vector<Case> cases = {
      {"4 to 5 pays 50", 4, 299, "Gift_Bell", 5, 24, 50},
      {"a jump over a level", 2, 140, "Gift_Yarn", 3, 40, 30},
      {"one point short of 10 ends at 10 with 0", 9, 999, "Gift_Yarn", 10, 0, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Stock, level, experience and count are all set again, since each case changes the same
    // records and would otherwise start from the previous one's result.
    Item("Gift_Yarn")->value = "3";
    Item("Gift_Bell")->value = "3";
    auto record = Record("Resident_001");
    record->Level = c.level;
    record->Exp = c.exp;
    record->Give = 3;
    Popup_Present* popup = Open();
    ASSERT_NE(popup, nullptr);
    const double coins = FishCoin();
    GiveAndSettle(popup, c.gift);
    EXPECT_EQ(record->Level, c.levelAfter);
    EXPECT_EQ(record->Exp, c.expAfter);
    EXPECT_DOUBLE_EQ(FishCoin() - coins, c.coins);
    EXPECT_EQ(popup->_levelPanel->CurLevel(), c.levelAfter);
    // The popup is closed and given a second to go, so the next Open builds its view from the
    // newly set record.
    popup->ForcedHide();
    RunFor(1);
  }
  // At 10 every present is refused and the max panel shows.
  Popup_Present* popup = Open();
  EXPECT_TRUE(popup->_levelPanel->_maxPanel->activeSelf());
  EXPECT_FALSE(popup->_levelPanel->_levelPanel->activeSelf());
  const int held = Held("Gift_Yarn");
  popup->BoxOf("Gift_Yarn")->Selected();
  RunFor(2);
  EXPECT_EQ(Held("Gift_Yarn"), held);
  // The last case began with 3 and used one, so 2 are still available. The refusal therefore comes
  // from the level, not from the daily count.
  EXPECT_EQ(Record("Resident_001")->Give, 2);
  EXPECT_FALSE(popup->IsGiving);
}

TEST_F(PresentTest, OneAdvertADayRefillsThreeThenTheButtonStaysGreyUntilTheReset) {
  Managers::IAP().Apply_RemoveAD = true;  // the advert is granted at once
  Item("Gift_Yarn")->value = "9";
  auto record = Record("Resident_001");
  record->Level = 1;
  record->Give = 0;
  Popup_Present* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->_timerPanel->activeSelf());
  EXPECT_FALSE(popup->_timerTMP->text().empty());
  // Colour 1 marks a count of zero and colour 0 a count with presents left, as the check after the
  // refill shows.
  EXPECT_EQ(popup->_giveTMP->color, popup->_tmpColor[1]);
  EXPECT_FLOAT_EQ(popup->_btnAD->color.r, 1.0f);
  EXPECT_TRUE(popup->_iconAD->activeSelf());

  // This opens a second popup, PresentAD, and nothing is refilled until its own button is pressed.
  popup->OnViewAD();
  RunFor(0.5);
  ASSERT_TRUE(Managers::UI().IsPopupVisible("PresentAD"));
  const auto pressed = engine::ui::Press("Popup_PresentAD/Container/Btn_AD");
  ASSERT_TRUE(pressed) << pressed.Describe();
  RunFrames(5);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("PresentAD"));
  EXPECT_TRUE(record->PresentReset);
  EXPECT_EQ(record->Give, 3);
  EXPECT_TRUE(popup->_boxPanel->activeSelf());
  EXPECT_EQ(popup->_giveTMP->color, popup->_tmpColor[0]);

  for (int i = 0; i < 3; ++i) GiveAndSettle(popup, "Gift_Yarn");
  EXPECT_EQ(record->Give, 0);
  EXPECT_TRUE(popup->_timerPanel->activeSelf());
  EXPECT_FLOAT_EQ(popup->_btnAD->color.r, 0.5f);
  EXPECT_FALSE(popup->_iconAD->activeSelf());
  EXPECT_FALSE(popup->_btnAD->gameObject()->GetComponent<engine::ui::Button>()->interactable);
  // Calling the handler directly bypasses the disabled button, so this checks that OnViewAD itself
  // refuses a second advert on the same day.
  popup->OnViewAD();
  RunFrames(3);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("PresentAD"));

  // The daily reset: three again, the advert available.
  data().UpdateDaily_Data();
  EXPECT_EQ(record->Give, 3);
  EXPECT_FALSE(record->PresentReset);
  popup->ForcedHide();
  RunFor(1);
  popup = Open();
  EXPECT_TRUE(popup->_boxPanel->activeSelf());
  // With the count forced back to zero, the advert button is bright again because PresentReset was
  // cleared. Its look depends on that flag, not on the count alone.
  record->Give = 0;
  popup->UpdateGiveCount();
  EXPECT_FLOAT_EQ(popup->_btnAD->color.r, 1.0f);
  EXPECT_TRUE(popup->_iconAD->activeSelf());
}

// The resident still has three presents for the day but there are two bells, so the run ends for
// lack of stock and one present is left over.
TEST_F(PresentTest, HoldingABoxWithTwoItemsGivesTwoPresentsNeverCloserThanTheDelay) {
  Item("Gift_Bell")->value = "2";
  Record("Resident_001")->Level = 1;
  Popup_Present* popup = Open();
  ASSERT_NE(popup, nullptr);
  Box_Present* box = popup->BoxOf("Gift_Bell");
  engine::ui::PointerEventData event;
  int held = Held("Gift_Bell");
  std::vector<double> given;
  box->OnPointerDown(event);
  // The press itself may give the first present before any frame runs. Recording it here keeps the
  // loop from missing it or giving it a later time.
  if (Held("Gift_Bell") != held) {
    held = Held("Gift_Bell");
    given.push_back(engine::Time::timeAsDouble());
  }
  bool wasGiving = false;
  for (int i = 0; i < 900; ++i) {
    // Read before the frame, while wasGiving holds the state after the previous one. A new present
    // is accepted only if the earlier one had finished by the end of an earlier frame. On the
    // first pass wasGiving is false, so that pass can't fail.
    const bool giving = popup->IsGiving;
    RunFrames(1);
    if (Held("Gift_Bell") != held) {
      held = Held("Gift_Bell");
      given.push_back(engine::Time::timeAsDouble());
      EXPECT_FALSE(giving && wasGiving) << "a present started while one was under way";
    }
    wasGiving = popup->IsGiving;
  }
  box->OnPointerUp(event);
  // Must be an ASSERT, since the next line indexes both entries.
  ASSERT_EQ(given.size(), 2u) << popup->IsGiving << " give " << Record("Resident_001")->Give << " holding " << popup->Controller()->IsHolding() << " qty " << box->Qty();
  EXPECT_GE(given[1] - given[0], PresentController::_delay);
  EXPECT_EQ(Held("Gift_Bell"), 0);
  EXPECT_EQ(Record("Resident_001")->Give, 1);
  EXPECT_TRUE(box->_empty->activeSelf()) << "the emptied box stays, covered";
  EXPECT_TRUE(box->gameObject()->activeSelf());
  EXPECT_FALSE(popup->Controller()->IsHolding());
}

TEST_F(PresentTest, TheFavouriteComesFirstEmptyGiftsHideAndNoGiftShowsTheEmptyPanel) {
  // Every gift in the list is emptied, so any stock the fixture supplies can't keep the empty
  // panel hidden.
  for (const auto& row : data().Model_Guest_GiftList) Item(row.CodeName)->value = "0";
  Popup_Present* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->_nullPanel->activeSelf());
  EXPECT_FALSE(popup->_boxPanel->activeSelf());
  popup->ForcedHide();
  RunFor(1);

  Item("Gift_Bell")->value = "1";
  Item("Gift_Yarn")->value = "2";
  popup = Open();
  EXPECT_TRUE(popup->_boxPanel->activeSelf());
  Box_Present* yarn = popup->BoxOf("Gift_Yarn");
  EXPECT_EQ(yarn->gameObject()->GetSiblingIndex(), 0u);
  EXPECT_TRUE(yarn->_likeIcon->activeSelf());
  EXPECT_EQ(yarn->_QtyTMP->text(), "2");
  EXPECT_FALSE(popup->BoxOf("Gift_Bell")->_likeIcon->activeSelf());
  // A gift with no stock when the popup opens has its box hidden, unlike a box emptied while the
  // popup is open, which stays in place under its cover.
  EXPECT_FALSE(popup->BoxOf("Gift_Fishbone")->gameObject()->activeSelf());
}

// With the requirements gone, the 50 points are simply added: 10 + 50 = 60 at level 3. The gauge
// must settle as well, or IsGiving would stay true and the close button would not return.
TEST_F(PresentTest, ALevelWithoutARequirementEndsThePresentInsteadOfLevellingForever) {
  data().Model_NpcExpList.clear();  // no requirement for any level
  Item("Gift_Yarn")->value = "2";
  auto record = Record("Resident_001");
  record->Level = 3;
  record->Exp = 10;
  Popup_Present* popup = Open();
  ASSERT_NE(popup, nullptr);
  GiveAndSettle(popup, "Gift_Yarn");
  EXPECT_EQ(record->Level, 3);
  EXPECT_EQ(record->Exp, 60);
  EXPECT_EQ(popup->_levelPanel->CurLevel(), 3);
  EXPECT_TRUE(popup->_hideBtn->activeSelf());
}

TEST_F(PresentTest, ClosingHidesTheDialogButNotWhileAPresentIsUnderWay) {
  Item("Gift_Yarn")->value = "2";
  Record("Resident_001")->Level = 1;
  Popup_Present* popup = Open();
  ASSERT_NE(popup, nullptr);
  popup->BoxOf("Gift_Yarn")->Selected();
  // Two frames put the present in flight without letting it land, which is the state the close
  // attempt needs.
  RunFrames(2);
  EXPECT_TRUE(popup->IsGiving);
  EXPECT_FALSE(popup->_hideBtn->activeSelf());
  // The close button is hidden at this point, so the handler is called directly to show that it
  // refuses by itself.
  popup->OnClose();
  RunFrames(3);
  EXPECT_TRUE(Managers::UI().IsPopupVisible("Present")) << "the present in flight would be lost";
  Settle(popup);
  EXPECT_TRUE(popup->_hideBtn->activeSelf());
  ASSERT_TRUE(engine::ui::Press("Popup_Present/Container/Btn_Close"));
  RunFrames(5);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("Present"));
  EXPECT_EQ(Record("Resident_001")->Exp, 50);
}

}  // namespace

namespace {

TEST_F(PresentTest, TheInvitationLessonPutsItsGiftSecondAndAllowsOnePresent) {
  Item("Gift_004")->value = "3";
  Item("Gift_Yarn")->value = "3";
  // Bells are stocked too, so another gift competes for second place and the lesson's gift has to
  // be moved there.
  Item("Gift_Bell")->value = "3";
  Record("Resident_001")->Level = 1;
  TutorialManager& tutorial = Managers::Tutorial();
  // Both the flag and the key are set before Open, so the lesson is already running when the popup
  // arranges its boxes.
  tutorial.IsTutorial = true;
  tutorial.AddKey(TutorialKey::InviteResident);
  Popup_Present* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->BoxOf("Gift_004")->gameObject()->GetSiblingIndex(), 1u);
  EXPECT_EQ(popup->BoxOf("Gift_Yarn")->gameObject()->GetSiblingIndex(), 0u) << "the favourite stays first";
  EXPECT_FALSE(popup->_scrollPanel->vertical);

  GiveAndSettle(popup, "Gift_004");
  EXPECT_TRUE(popup->IsTutorialGiven());
  EXPECT_TRUE(tutorial.ContainsKey(TutorialKey::HidePopup)) << "the lesson moves on to closing";
  // Two presents are left for the day and yarn is in stock, so this refusal comes from the
  // lesson's limit of one.
  popup->BoxOf("Gift_Yarn")->Selected();
  RunFor(2);
  EXPECT_EQ(Held("Gift_Yarn"), 3);
  EXPECT_EQ(Held("Gift_004"), 2);
  EXPECT_EQ(Record("Resident_001")->Give, 2);
  // HidePopup was added by the popup rather than by the test, yet it is removed here as well so
  // that no lesson state stays behind.
  tutorial.DeleteKey(TutorialKey::InviteResident);
  tutorial.DeleteKey(TutorialKey::HidePopup);
  tutorial.IsTutorial = false;
}

// The lesson's present pays its fish coins once: a replay of the lesson (its restore gives the
// gift and the resident's presents back) gives the present again without paying again; a present
// outside the lesson pays as ever.
TEST_F(PresentTest, TheLessonsPresentPaysItsCoinsOnceHoweverOftenTheLessonReplays) {
  Record("Resident_001")->Level = 1;
  TutorialManager& tutorial = Managers::Tutorial();
  std::vector<double> paid;
  // Restores the gift, the experience and the count, but nothing about payment, so what stops a
  // second payment has to outlast the replay. Resetting Exp also keeps the resident from levelling
  // up between runs.
  auto lessonPresent = [&] {
    Item("Gift_004")->value = "1";
    Record("Resident_001")->Exp = 0;
    Record("Resident_001")->Give = 3;
    tutorial.IsTutorial = true;
    tutorial.AddKey(TutorialKey::InviteResident);
    Popup_Present* popup = Open();
    ASSERT_NE(popup, nullptr);
    const double coins = FishCoin();
    GiveAndSettle(popup, "Gift_004");
    EXPECT_TRUE(popup->IsTutorialGiven());
    tutorial.DeleteKey(TutorialKey::InviteResident);
    tutorial.DeleteKey(TutorialKey::HidePopup);
    tutorial.IsTutorial = false;
    Managers::UI().HideAllPopup();
    RunFor(1);
    // Measured after the popups have closed and a second has passed, so coins arriving late are
    // counted too.
    paid.push_back(FishCoin() - coins);
    EXPECT_EQ(Record("Resident_001")->Give, 2);
  };
  lessonPresent();
  lessonPresent();
  lessonPresent();
  // A failed ASSERT inside the lambda leaves only the lambda and skips its push_back. This size
  // check catches that before the entries are indexed.
  ASSERT_EQ(paid.size(), 3u);
  EXPECT_GT(paid[0], 0) << "the first lesson present pays";
  EXPECT_EQ(paid[1], 0);
  EXPECT_EQ(paid[2], 0);

  // The count isn't reset here because the last replay left two presents, enough for this one.
  Item("Gift_004")->value = "1";
  Popup_Present* popup = Open();
  ASSERT_NE(popup, nullptr);
  const double coins = FishCoin();
  GiveAndSettle(popup, "Gift_004");
  EXPECT_GT(FishCoin(), coins) << "outside the lesson a present pays";
}

}  // namespace
