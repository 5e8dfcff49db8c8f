// A town land bought with diamonds, end to end against the in-process local server: the server
// takes the price with the player record, the land is marked clearing as soon as the spend is
// accepted (even when the popup was closed meanwhile), and a refusal leaves the land unbought.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "housing/expansion/PlacementAreaUpdater.h"
#include "housing/popups/Popup_PlacementAreaConfirm.h"
#include "localserver/CashLedger.h"
#include "localserver/LocalServer.h"
#include "server/PlayerLogic.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_PlacementArea.h"
#include "state/records/Json_Client_Player.h"
#include "support/SignedInServerFixture.h"
#include "world/grid/FloorArea.h"
#include "world/grid/GridManager.h"

namespace {

// Each test starts in the town with 500 on the client, land 13 not yet bought and selected, and
// its confirm popup open.
class LandExpansionPurchaseTest : public testing_support::SignedInServerTest {
 protected:
  void SetUp() override {
    SignedInServerTest::SetUp();
    if (HasFatalFailure()) return;
    StandInPopup::Register("CheckError");
    // Two town lands bought: the next costs 100 diamonds and clears in 1200 s.
    auto bought = std::make_shared<Json_Client_PlacementArea>(14);
    // The record is in the list before the scene loads, and the expansion count of 2 is asserted
    // afterwards. The price of 100 and the 1200 s used in the tests depend on that count.
    bought->Purchased = true;
    Managers::Data().Client_PlacementAreaList.push_back(bought);
    ASSERT_TRUE(engine::Engine::Get().scenes.LoadScene("Main"));
    RunFrames(1);
    PlayerLogic::GetPlayerInfo();
    ASSERT_TRUE(RunUntil([] { return Managers::Game().PlayerCash == 500; }, 5));
    ASSERT_EQ(Managers::Data().PlayerData()->MainExpansionCount, 2);
    land = engine::GameObject::FindGlobal("Grid/LandGroup_02/OutDoor_02")->GetComponent<FloorArea>();
    // The popup is opened for the selected area, so the selection comes first. The first test
    // keeps the same order when it reopens the popup.
    Managers::Grid().SelectedArea = land;
    Managers::UI().ShowPopup("PlacementAreaConfirm");
    RunFrames(6);
    engine::GameObject* go = Managers::UI().Popups().Instance("Popup_PlacementAreaConfirm");
    ASSERT_NE(go, nullptr);
    popup = go->GetComponent<Popup_PlacementAreaConfirm>();
  }
  // Finds a land's record by its space number, or returns null when there is none. The list keeps
  // ownership, so the pointer is good only while the record stays in it.
  static const Json_Client_PlacementArea* Record(int space) {
    for (const auto& r : Managers::Data().Client_PlacementAreaList)
      if (r->PlaceSpaceNum == space) return r.get();
    return nullptr;
  }
  // The cast gives null if the grid's current updater is of another type.
  static PlacementAreaUpdater* woodsman() {
    return dynamic_cast<PlacementAreaUpdater*>(Managers::Grid().AreaUpdater.Get());
  }

  FloorArea* land = nullptr;
  Popup_PlacementAreaConfirm* popup = nullptr;
};

TEST_F(LandExpansionPurchaseTest, AnAcceptedSpendStartsTheClearingEvenWhenThePopupClosedMeanwhile) {
  struct Case {
    const char* what;
    bool closeBeforeAnswer;
  };
  // Both cases run in one test, and the second starts from what the first left behind. That is why
  // the balance is read afresh each time: 500 falls to 400, then 400 to 300.
  for (const Case c : {Case{"popup open", false}, Case{"popup closed before the answer", true}}) {
    SCOPED_TRACE(c.what);
    if (c.closeBeforeAnswer) {
      // Back to an unbought land with the popup open again.
      for (auto& r : Managers::Data().Client_PlacementAreaList)
        if (r->PlaceSpaceNum == 13) r->IsRunning = false;
      // The first case left the clearing running. The updater is put back by hand together with
      // the land's record, or the second case would start on a land already being cleared.
      woodsman()->SetDisabled();
      woodsman()->State = PlacementAreaState::Disabled;
      Managers::Grid().SelectedArea = land;
      Managers::UI().ShowPopup("PlacementAreaConfirm");
      RunFrames(6);
    }
    const double before = Managers::Game().PlayerCash;
    popup->OnPurchase();
    // No frame is stepped between the purchase and the hiding, so the popup is closed before the
    // client handles the answer.
    if (c.closeBeforeAnswer) popup->ForcedHide();
    ASSERT_TRUE(RunUntil([&] { return Managers::Game().PlayerCash == before - 100; }, 5));
    RunFrames(10);
    EXPECT_EQ(Ledger().Balance(account), before - 100);
    ASSERT_NE(Record(13), nullptr);
    EXPECT_TRUE(Record(13)->IsRunning);
    // An accepted spend starts the clearing but does not yet make the land purchased, so the two
    // flags differ at this point.
    EXPECT_FALSE(Record(13)->Purchased);
    EXPECT_EQ(woodsman()->State, PlacementAreaState::Running);
    EXPECT_EQ(woodsman()->RemainingTime(), 1200);
    EXPECT_FALSE(Managers::UI().IsPopupVisible("PlacementAreaConfirm"));
    // The spend carried the player record.
    const auto stored = server->store().LoadDumps(account, {"Player"});
    ASSERT_EQ(stored.size(), 1u);
    const auto rows = ParseRecordRows<Json_Client_Player>(stored[0].data);
    ASSERT_EQ(rows.size(), 1u);
    // Still 2: the land being cleared is not counted as an expansion yet.
    EXPECT_EQ(rows[0]->MainExpansionCount, 2);
  }
}

TEST_F(LandExpansionPurchaseTest, ARefusedSpendLeavesTheLandUnboughtAndThePopupOpen) {
  // Only the ledger is lowered. The client's 500 covers the price of 100, so the request reaches
  // the server, which holds 50.
  ASSERT_TRUE(Ledger().SetBalance(account, 50));  // spent elsewhere: the client still believes in 500
  popup->OnPurchase();
  ASSERT_TRUE(RunUntil([] { return StandInPopup::Find("CheckError") != nullptr; }, 5));
  RunFrames(5);
  EXPECT_EQ(Ledger().Balance(account), 50);
  // Land 13 has a record even after a refusal, so the record's presence says nothing about a
  // purchase; its flags do.
  ASSERT_NE(Record(13), nullptr);
  EXPECT_FALSE(Record(13)->IsRunning);
  EXPECT_EQ(woodsman()->State, PlacementAreaState::Disabled);
  EXPECT_TRUE(Managers::UI().IsPopupVisible("PlacementAreaConfirm"));
}

}  // namespace
