// The daily and weekly main claims against the in-process local server: the town scene, the
// mission popup, the diamonds granted by the server's own price and the record copy it keeps.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "engine/host/Engine.h"
#include "localserver/CashEndpoints.h"
#include "localserver/DiamondPrices.h"
#include "missions/LevelUpMissionManager.h"
#include "missions/MissionManager.h"
#include "missions/levelup/ExpController.h"
#include "missions/levelup/UI_LevelUpMissionMessage.h"
#include "missions/mentor/GameMentor.h"
#include "missions/MissionState.h"
#include "missions/TutorialManager.h"
#include "missions/popups/Box_RegularMission.h"
#include "missions/popups/Popup_DailyMission.h"
#include "missions/popups/RegularMissionPanel.h"
#include "server/PlayerLogic.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_DailyMission.h"
#include "support/SignedInServerFixture.h"

namespace {

// Plays the main mission claims from the popup to the ledger of the local server. SetUp signs in,
// loads the town and waits for the starting balance; Open then shows the popup and ClaimEvery
// works through the boxes of a page until its main claim is ready. Server answers arrive over
// later frames, so the tests wait with RunUntil before they compare balances.
class MissionClaimServerTest : public testing_support::SignedInServerTest {
 protected:
  void SetUp() override {
    SignedInServerTest::SetUp();
    // A fatal failure in the base set-up returns from that function only. Without this check the
    // scene would be loaded with no signed-in account.
    if (HasFatalFailure()) return;
    StandInPopup::Register("CheckError");
    StandInPopup::Register("MailReward");
    ASSERT_TRUE(engine::Engine::Get().scenes.LoadScene("Main"));
    RunFrames(1);
    Managers::Tutorial().IsTutorial = false;
    // The rows go back to state 0 before Load, so that the missions are drawn afresh and no
    // earlier state leaks into the claims.
    for (const auto& row : Managers::Data().Client_DailyMissionList) row->State = 0;
    Managers::Mission().Load();
    PlayerLogic::GetPlayerInfo();
    // The tests compare against kStartBalance, so nothing is claimed until the client has received
    // that balance.
    ASSERT_TRUE(RunUntil([] { return Managers::Game().PlayerCash == kStartBalance; }, 5));
  }
  // Returns null for an unknown index. The tests use 1 for the daily main row and 200 for the
  // weekly one.
  static std::shared_ptr<Json_Client_DailyMission> Row(int32_t index) {
    for (const auto& m : Managers::Data().Client_DailyMissionList)
      if (m->Index == index) return m;
    return nullptr;
  }
  Popup_DailyMission* Open() {
    // The spelling "DaliyMission" is the key the popup is found by, here and in the instance name
    // below. Both have to change together.
    Managers::UI().ShowPopup("DaliyMission");
    PopupFacility& popups = Managers::UI().Popups();
    // An EXPECT, since an ASSERT cannot be used in a function that returns a value. The caller
    // checks the returned pointer instead.
    EXPECT_TRUE(RunUntil([&] { return popups.StateOf(popups.Instance("Popup_DaliyMission")) == PopupFacility::State::Shown; }, 3));
    RunFrames(2);
    engine::GameObject* go = popups.Instance("Popup_DaliyMission");
    return go ? go->GetComponent<Popup_DailyMission>() : nullptr;
  }
  // Makes each shown mission claimable, refreshes its box and claims it. The reward popup is
  // closed before the next box is selected.
  void ClaimEvery(RegularMissionPanel* page) {
    for (Box_RegularMission* box : page->ShownBoxes()) {
      box->ClientData->Complatable();
      box->UpdateText(box->ClientData.get());
      box->OnSelected();
      RunFrames(2);
      if (StandInPopup* reward = StandInPopup::Find("MailReward")) reward->Close();
      RunFrames(30);
    }
  }
};

TEST_F(MissionClaimServerTest, TheMainClaimsAreGrantedAtTheServersPrice) {
  Popup_DailyMission* popup = Open();
  ASSERT_NE(popup, nullptr);
  ClaimEvery(popup->_dailyMissionPanel);
  // Claiming the boxes is what moves the main row to Complatable. OnCompleted is called only after
  // that.
  ASSERT_EQ(Row(1)->State, static_cast<int32_t>(MissionState::Complatable));
  popup->_dailyMissionPanel->OnCompleted();
  ASSERT_TRUE(RunUntil([&] { return Row(1)->State == static_cast<int32_t>(MissionState::Complete); }, 5));
  EXPECT_EQ(Ledger().Balance(account), kStartBalance + 30);

  popup->SelectCategory("Weekly");
  RunFrames(2);
  ClaimEvery(popup->_weeklyMissionPanel);
  ASSERT_EQ(Row(200)->State, static_cast<int32_t>(MissionState::Complatable));
  // The week's count as the uploads of its days left it on the server: one day short.
  Row(200)->CurrentCount -= 1;
  UploadRecords();
  // The local count is restored after the upload, so just the server's copy is a day short. The
  // weekly claim is still granted.
  Row(200)->CurrentCount += 1;
  popup->_weeklyMissionPanel->OnCompleted();
  ASSERT_TRUE(RunUntil([&] { return Row(200)->State == static_cast<int32_t>(MissionState::Complete); }, 5));
  // The daily 30 and the weekly 50 add up to 80 over the starting balance.
  EXPECT_EQ(Ledger().Balance(account), kStartBalance + 80);
}

TEST_F(MissionClaimServerTest, TheTownRegistersItsLevelDisplayToastAndGuidance) {
  EXPECT_NE(Managers::Game().EXPController.Get(), nullptr);
  EXPECT_NE(Managers::LevelUpMission().LevelUpMissionMessage.Get(), nullptr);
  EXPECT_NE(Managers::Game().Mentor.Get(), nullptr);
  // A sale outside a tutorial reaches the toast on the town's screen.
  Managers::LevelUpMission().Init();
  // The report passes the tutorial gate because SetUp turned the tutorial off.
  Managers::Mission().ReceiveReport("SellFood", 6);
  EXPECT_TRUE(Managers::LevelUpMission().LevelUpMissionMessage->IsShowing());
}

TEST(MissionDiamondPrices, BothSubIdsOfTheMainClaimsArePriced) {
  std::string error;
  // The price table is loaded directly, without a server or a signed-in player. The error text is
  // printed if loading fails.
  auto prices = localserver::DiamondPrices::Load(localserver::DiamondPricesPath(""), &error);
  ASSERT_TRUE(prices) << error;
  using K = localserver::DiamondPrices::Kind;
  for (int64_t subId : {0, 1}) {
    EXPECT_EQ(prices->Price(K::Earn, "DailyMissionComplete", subId), 30) << subId;
    EXPECT_EQ(prices->Price(K::Earn, "WeeklyMissionComplete", subId), 50) << subId;
  }
  // An unpriced sub id yields no value at all, which differs from a price of zero.
  EXPECT_EQ(prices->Price(K::Earn, "DailyMissionComplete", 2), std::nullopt);
}

}  // namespace
