// Visits to other towns: the visit button, leaving the visited town and the daily reward.
#include <gtest/gtest.h>

#include <string>

#include "core/Managers.h"
#include "core/TimeManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupHide.h"
#include "core/popups/StandInPopup.h"
#include "engine/random/Random.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"
#include "restaurant/popups/Popup_OtherPlayer_Reward.h"
#include "restaurant/visit/TravelButtonController.h"
#include "state/records/Json_Client_Player.h"
#include "world/WorldFixture.h"

namespace {

using testing_support::WorldTest;

class VisitTest : public WorldTest {
 protected:
  // Returns the live player record by reference, so a value assigned through it is what the game
  // code reads next. The pointer is dereferenced unchecked, so the player data must already be
  // loaded.
  Json_Client_Player& row() { return *Managers::Data().PlayerData(); }
  static bool Shown(const char* popup) {
    // Popup objects are looked up under a prefixed name: Shown("OtherPlayer_Exit") searches for
    // "Popup_OtherPlayer_Exit". ShowPopup and IsPopupVisible take the name without the prefix.
    engine::GameObject* p = Managers::UI().Popups().Instance(std::string("Popup_") + popup);
    return p && Managers::UI().Popups().StateOf(p) == PopupFacility::State::Shown;
  }
  bool WaitShown(const char* popup) { return RunUntil([popup] { return Shown(popup); }, 2); }
};

TEST_F(VisitTest, TheVisitButtonLocksBelowLevelSixAndGreysOutUntilTheResetAfterTheDaysVisit) {
  auto* go = engine::GameObject::Create("UI_Travel");
  // The object stays inactive while its icon, timer and button fields are filled in, so the
  // controller first becomes active in the loop below with every reference set.
  go->SetActive(false);
  auto* button = go->AddComponent<TravelButtonController>();
  auto part = [go](const char* name) { return engine::GameObject::Create(name, go); };
  button->_travelIcon = part("Icon_Travel");
  button->_lockIcon = part("Icon_Lock");
  engine::GameObject* timer = part("Timer");
  button->_timerObj = timer;
  button->_timerTMP = timer->AddComponent<engine::ui::Text>();
  engine::GameObject* btn = part("Btn_Travel");
  auto* image = btn->AddComponent<engine::ui::Image>();
  button->_button = btn->AddComponent<engine::ui::Button>();
  struct Case {
    int level;
    bool visited;
    bool locked, timerShown, interactable;
  };
  // Level 5 is locked whether or not the visit is used up; the visited flag matters only from
  // level 6. There, {6, true} shows the timer and disables the button, while {6, false} hides it
  // and enables the button.
  for (const Case& c : {Case{5, false, true, false, true}, Case{5, true, true, false, true},
                        Case{6, true, false, true, false}, Case{6, false, false, false, true}}) {
    SCOPED_TRACE(testing::Message() << c.level << " " << c.visited);
    row().Level = c.level;
    row().IsVisitOtherPlayer = c.visited;
    // The record is written before activation, and each pass ends by deactivating the object, so
    // every case starts from a fresh activation rather than from the state the previous case left.
    go->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(button->_lockIcon->activeSelf(), c.locked);
    EXPECT_EQ(button->_travelIcon->activeSelf(), !c.locked);
    EXPECT_EQ(timer->activeSelf(), c.timerShown);
    if (!c.locked) {
      EXPECT_EQ(button->_button->interactable, c.interactable);
      EXPECT_EQ(image->color, c.interactable ? engine::Color(1, 1, 1, 1) : engine::Color(0.5f, 0.5f, 0.5f, 1));
    }
    go->SetActive(false);
  }

  // The countdown follows the time to the daily reset; the reset enables the button again.
  row().Level = 6;
  row().IsVisitOtherPlayer = true;
  Managers::Time()._curDailyTime = 3725;
  go->SetActive(true);
  RunFor(0.6);
  // Without this check, two empty strings would satisfy the comparison on the next line.
  EXPECT_FALSE(button->_timerTMP->text().empty());
  // The expected text is computed from the daily time as it stands now, not from the 3725 set
  // above, so the check holds even if the clock moved while the frames ran.
  EXPECT_EQ(button->_timerTMP->text(), TimeManager::ConvertTimeText(Managers::Time().Get_DailyTime()));
  // The object stays active here, so the running controller has to notice the cleared flag by
  // itself; no reactivation helps it.
  row().IsVisitOtherPlayer = false;
  RunFor(0.6);
  EXPECT_TRUE(button->_button->interactable);
  EXPECT_FALSE(timer->activeSelf());
}

TEST_F(VisitTest, LeavingAfterTodaysRewardGoesHomeAndTheFirstLeaveDrawsTheReward) {
  Managers::Instance()->IsOtherPlayer = true;
  row().IsVisitOtherPlayer = false;
  Managers::UI().ShowPopup("OtherPlayer_Exit");
  ASSERT_TRUE(WaitShown("OtherPlayer_Exit"));
  ASSERT_TRUE(engine::ui::Press("Popup_OtherPlayer_Exit/Container/Btn_Exit"));
  ASSERT_TRUE(WaitShown("OtherPlayer_Reward"));
  // With the day's reward still open, pressing exit only brings up the reward popup; the visit
  // itself goes on until that popup is hidden.
  EXPECT_TRUE(Managers::Instance()->IsOtherPlayer);

  // The back key waits for the draw.
  engine::GameObject* popup = Managers::UI().Popups().Instance("Popup_OtherPlayer_Reward");
  auto* reward = popup->GetComponent<Popup_OtherPlayer_Reward>();
  // The draw may already be confirmed at this point, and Hide would then really close the popup,
  // so the refusal is checked only while it is unconfirmed.
  if (!reward->_isConfirm) {
    popup->GetComponent<PopupHide>()->Hide();
    EXPECT_TRUE(Shown("OtherPlayer_Reward"));
  }
  ASSERT_TRUE(RunUntil([reward] { return reward->_isConfirm; }, 4.5));
  // The daily flag is set by the time the draw is confirmed. The second leave further down relies
  // on it to skip the reward.
  EXPECT_TRUE(row().IsVisitOtherPlayer);
  EXPECT_FALSE(reward->_itemNameTMP->text().empty());
  EXPECT_TRUE(reward->_namePanel->activeSelf());
  RunFor(0.5);
  EXPECT_EQ(reward->_rewardIcon->transform().localScale().x, 3);
  popup->GetComponent<PopupHide>()->Hide();
  // The same Hide call that was refused before the draw now ends the visit at once, before the
  // Main scene is reached.
  EXPECT_FALSE(Managers::Instance()->IsOtherPlayer);
  ASSERT_TRUE(WaitForScene("Main", 5));
  EXPECT_FALSE(Managers::Instance()->IsOtherPlayer);
  RunFor(3);  // the transition ends

  // A later leave that day goes straight home.
  Managers::Instance()->IsOtherPlayer = true;
  Managers::UI().ShowPopup("OtherPlayer_Exit");
  ASSERT_TRUE(WaitShown("OtherPlayer_Exit"));
  ASSERT_TRUE(engine::ui::Press("Popup_OtherPlayer_Exit/Container/Btn_Exit"));
  // No frame runs between the press and this check, so the exit button has to end the visit within
  // the press itself. The ten frames after it give a wrongly opened reward popup time to appear.
  EXPECT_FALSE(Managers::Instance()->IsOtherPlayer);
  RunFrames(10);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("OtherPlayer_Reward"));
}

TEST_F(VisitTest, TheVisitRewardDrawsEachKindWithinItsRange) {
  auto* go = engine::GameObject::Create("Drawer");
  auto* drawer = go->AddComponent<GachaDrawer>();
  Managers::Data().Model_Guest_GiftList.clear();
  LoadTable("Guest_Gift", Managers::Data().Model_Guest_GiftList);
  int coins = 0, fish = 0, scoops = 0, gifts = 0;
  for (int i = 0; i < 2000; ++i) {
    const RewardData r = drawer->DrawOtherPlayerRewards();
    const int value = std::stoi(r.rewardValue);
    if (r.rewardId == "100") {
      ++coins;
      EXPECT_TRUE(value >= 1 && value <= 1000) << value;
    } else if (r.rewardId == "102") {
      ++fish;
      EXPECT_TRUE(value >= 1 && value <= 499) << value;
    } else if (r.rewardId == "105") {
      ++scoops;
      EXPECT_TRUE(value >= 1 && value <= 2) << value;
    } else {
      ++gifts;
      EXPECT_EQ(value, 1);
      // rfind with start position 0 can match only at the beginning, so a result of 0 means the
      // type starts with "Gift_".
      EXPECT_EQ(r.rewardType.rfind("Gift_", 0), 0u) << r.rewardType;
    }
  }
  // Four equally likely kinds over 2000 draws give 500 each on average. The standard deviation is
  // about 19, so the accepted range of 400 to 600 lies more than five deviations out and random
  // failures are very unlikely.
  for (int n : {coins, fish, scoops, gifts}) EXPECT_NEAR(n, 500, 100);
}

}  // namespace
