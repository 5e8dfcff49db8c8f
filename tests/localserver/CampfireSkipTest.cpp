// The campfire's diamond skip end to end against the in-process local server: the server takes one
// diamond per whole minute left ("Campfire_Skip", the minutes as the sub id) with the stopped timer,
// and only then does the fire end; a refusal leaves it burning with its timer running.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Managers.h"
#include "core/TimeManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/host/Engine.h"
#include "housing/campfire/NPC_Campfire.h"
#include "housing/campfire/Popup_CampfireSkipTime.h"
#include "localserver/CashLedger.h"
#include "localserver/LocalServer.h"
#include "server/PlayerLogic.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_Campfire.h"
#include "state/records/Json_Client_SavedTime.h"
#include "support/SignedInServerFixture.h"
#include "world/CharacterManager.h"

namespace {

class CampfireSkipTest : public testing_support::SignedInServerTest {
 protected:
  void SetUp() override {
    SignedInServerTest::SetUp();
    if (HasFatalFailure()) return;
    LoadTownWithBalance();
    keeper = Managers::Character().Campfire.Get();
    ASSERT_NE(keeper, nullptr);
    // Ten and a half minutes left.
    Json_Client_Campfire* record = Managers::Data().CampfireData();
    record->State = 1;
    record->Count = 1;
    Managers::Time().UpdateNowTime(NPC_Campfire::kSaveTimeName, 630);
    keeper->SetTime(630);
    keeper->CheckState();
    Managers::UI().ShowPopup("CampfireSkipTime");
    RunFrames(10);
    engine::GameObject* object = Managers::UI().Popups().Instance("Popup_CampfireSkipTime");
    ASSERT_NE(object, nullptr);
    skip = object->GetComponent<Popup_CampfireSkipTime>();
  }

  NPC_Campfire* keeper = nullptr;
  Popup_CampfireSkipTime* skip = nullptr;
};

TEST_F(CampfireSkipTest, TheServerTakesAMinuteADiamondBeforeTheFireEnds) {
  EXPECT_EQ(skip->Diamond(), 10);
  skip->UseDiamond();
  skip->UseDiamond();  // a second press while the first waits: nothing more
  EXPECT_EQ(keeper->State(), CampfireState::Fire) << "nothing ends before the server answers";
  ASSERT_TRUE(RunUntil([] { return Managers::Game().PlayerCash == 490; }, 5));
  RunFrames(2);
  EXPECT_EQ(Ledger().Balance(account), 490);
  EXPECT_EQ(keeper->State(), CampfireState::Finish);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("CampfireSkipTime"));
  EXPECT_EQ(DataFinder::General().FindSavedTimeBy("Campfire", false)->SavedTime, 0) << "no time left on the device either";
  const auto stored = server->store().LoadDumps(account, {"SavedTime"});
  ASSERT_EQ(stored.size(), 1u);
  bool found = false;
  for (const auto& row : ParseRecordRows<Json_Client_SavedTime>(stored[0].data))
    if (row->CodeName == "Campfire") {
      found = true;
      EXPECT_EQ(row->SavedTime, 0);
    }
  EXPECT_TRUE(found);
}

TEST_F(CampfireSkipTest, ARefusedSpendLeavesTheFireBurningWithItsTimer) {
  ASSERT_TRUE(Ledger().SetBalance(account, 3));  // spent elsewhere: the client still believes in 500
  skip->UseDiamond();
  ASSERT_TRUE(RunUntil([] { return StandInPopup::Find("CheckError") != nullptr; }, 5));
  RunFrames(5);
  EXPECT_EQ(Ledger().Balance(account), 3);
  EXPECT_EQ(keeper->State(), CampfireState::Fire);
  EXPECT_TRUE(keeper->IsTimeBound());
  EXPECT_GT(keeper->CurTime(), 600);
  EXPECT_FALSE(skip->IsSpending()) << "the button can be pressed again";
  // The timer still counts: a second later it is stamped with the time left.
  RunFor(1.1);
  EXPECT_EQ(DataFinder::General().FindSavedTimeBy("Campfire", false)->SavedTime, keeper->CurTime());
}

}  // namespace
