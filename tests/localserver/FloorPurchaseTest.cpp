// A house floor bought with diamonds, end to end against the in-process local server: the spend
// carries the new floor's number and the player record with one more floor; the floor appears only
// once the server has accepted, and a refusal adds nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Managers.h"
#include "core/SceneManagerEx.h"
#include "core/SceneType.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "housing/ApartmentController.h"
#include "housing/HousingManager.h"
#include "housing/house/ApartRoom.h"
#include "housing/popups/Popup_PlayerHouseExpansion.h"
#include "localserver/CashLedger.h"
#include "localserver/LocalServer.h"
#include "server/PlayerLogic.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_Player.h"
#include "support/SignedInServerFixture.h"
#include "world/grid/FloorArea.h"

namespace {

// Each test starts in the PlayerHouse scene with 500 on the client, one floor owned and the
// expansion popup open at a price of 200. SetUp asserts the balance and the price, so a changed
// price table fails there and not as a puzzling balance later on.
class FloorPurchaseTest : public testing_support::SignedInServerTest {
 protected:
  void SetUp() override {
    SignedInServerTest::SetUp();
    // A fatal assertion in the base SetUp only returns from that function. Without this check the
    // steps below would run on with a half-built fixture.
    if (HasFatalFailure()) return;
    // The refusal test looks this popup up by name and takes its appearance as the sign that the
    // refusal has come back.
    StandInPopup::Register("CheckError");
    ASSERT_TRUE(engine::Engine::Get().scenes.LoadScene("PlayerHouse"));
    Managers::Scene().CurrentSceneType = SceneType::PlayerHouse;
    RunFrames(1);
    PlayerLogic::GetPlayerInfo();
    ASSERT_TRUE(RunUntil([] { return Managers::Game().PlayerCash == 500; }, 5));
    // Set before the apartment is initialised and the popup is shown, so that both start from one
    // owned floor.
    player().FloorsOwnedCount = 1;
    apartment()->Init();
    Managers::UI().ShowPopup("PlayerHouseExpansion");
    RunFrames(6);
    engine::GameObject* go = Managers::UI().Popups().Instance("Popup_PlayerHouseExpansion");
    ASSERT_NE(go, nullptr);
    popup = go->GetComponent<Popup_PlayerHouseExpansion>();
    ASSERT_EQ(popup->Price(), 200);
  }
  static Json_Client_Player& player() { return *Managers::Data().PlayerData(); }
  static ApartmentController* apartment() { return Managers::Housing().Apartment.Get(); }

  Popup_PlayerHouseExpansion* popup = nullptr;
};

TEST_F(FloorPurchaseTest, TheSecondFloorCostsTwoHundredAndAppearsAfterTheServerAccepts) {
  popup->TryExpansion();
  EXPECT_EQ(player().FloorsOwnedCount, 1) << "nothing changes before the server answers";
  EXPECT_FALSE(apartment()->Floor(2)->IsActivated());
  // 500 - 200 = 300 on the client marks the reply as handled. The ten frames after it give the
  // floor and the closing popup time to settle before they are checked.
  ASSERT_TRUE(RunUntil([] { return Managers::Game().PlayerCash == 300; }, 5));
  RunFrames(10);
  EXPECT_EQ(Ledger().Balance(account), 300);
  EXPECT_EQ(player().FloorsOwnedCount, 2);
  EXPECT_TRUE(apartment()->Floor(2)->IsActivated());
  EXPECT_TRUE(apartment()->Floor(2)->PlacementArea()->IsPurchased());
  EXPECT_EQ(Managers::Housing().CurHousingLocation, HousingLocation::Room_02);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("PlayerHouseExpansion"));
  // The server's copy must hold the raised count, 1 + 1 = 2, although the client's own record
  // still said 1 when the request was made.
  const auto stored = server->store().LoadDumps(account, {"Player"});
  ASSERT_EQ(stored.size(), 1u);
  const auto rows = ParseRecordRows<Json_Client_Player>(stored[0].data);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->FloorsOwnedCount, 2);
}

TEST_F(FloorPurchaseTest, ARefusedSpendAddsNoFloorAndKeepsThePopupOpen) {
  // Only the ledger is lowered. The client's 500 still covers the price of 200, so the request
  // goes out and it is the server, holding 100, that turns it down.
  ASSERT_TRUE(Ledger().SetBalance(account, 100));  // spent elsewhere: the client still believes in 500
  popup->TryExpansion();
  ASSERT_TRUE(RunUntil([] { return StandInPopup::Find("CheckError") != nullptr; }, 5));
  RunFrames(5);
  EXPECT_EQ(Ledger().Balance(account), 100);
  EXPECT_EQ(player().FloorsOwnedCount, 1);
  EXPECT_FALSE(apartment()->Floor(2)->IsActivated());
  EXPECT_TRUE(Managers::UI().IsPopupVisible("PlayerHouseExpansion"));
}

}  // namespace
