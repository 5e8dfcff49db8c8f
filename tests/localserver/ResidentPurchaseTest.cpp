// Applicant slots and resident plots bought with diamonds, end to end against the in-process local
// server: the price by sub id, the player record as it will be, and the change made only once the
// server has taken the diamonds.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "housing/residents/popups/Box_SelectResident.h"
#include "housing/residents/popups/Popup_ResidentAreaPurchaseConfirm.h"
#include "housing/residents/popups/Popup_ResidentSlotPurchaseConfirm.h"
#include "localserver/CashLedger.h"
#include "localserver/LocalServer.h"
#include "server/PlayerLogic.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_ResidentSlot.h"
#include "support/SignedInServerFixture.h"

namespace {

class ResidentPurchaseTest : public testing_support::SignedInServerTest {
 protected:
  void SetUp() override {
    SignedInServerTest::SetUp();
    if (HasFatalFailure()) return;
    // The opening balance of 2000 is what all the amounts below are counted from.
    LoadTownWithBalance(2000);
  }
  Json_Client_Player& player() { return *Managers::Data().PlayerData(); }
  // Reads one field of the player record as the server has stored it, not the client's copy. Gives
  // -1 when there is no record or it has no rows, a value no expected count can match.
  int32_t StoredPlayer(int32_t Json_Client_Player::*field) {
    const auto stored = server->store().LoadDumps(account, {"Player"});
    if (stored.size() != 1) return -1;
    const auto rows = ParseRecordRows<Json_Client_Player>(stored[0].data);
    return rows.empty() ? -1 : (*rows.front()).*field;
  }
  // Shows the popup and lets a second pass so that it is open before its component is fetched.
  // Returns null if the popup or the component is missing, so callers must check it before use.
  template <class T>
  T* Open(const std::string& name) {
    Managers::UI().ShowPopup(name);
    RunFor(1.0);
    engine::GameObject* popup = Managers::UI().Popups().Instance("Popup_" + name);
    return popup ? popup->GetComponent<T>() : nullptr;
  }
};

TEST_F(ResidentPurchaseTest, ASlotCostsFiveHundredPerUnlockedSlotWithTheSlotsIndexAsSubId) {
  auto& slots = Managers::Data().Client_ResidentSlotList;
  ASSERT_EQ(slots.size(), 3u);
  // Two slots are unlocked, one free and one cooling down, and the third is locked. Both unlocked
  // ones count towards the price: 2 * 500 = 1000.
  slots[0]->State = static_cast<int32_t>(ResidentSlotState::NoResident);
  slots[1]->State = static_cast<int32_t>(ResidentSlotState::DuringCoolTime);
  slots[1]->SavedTime = 500;
  slots[2]->State = static_cast<int32_t>(ResidentSlotState::Locked);
  auto* box = Box_SelectResident::Create(engine::GameObject::Create("Cells"), 2);
  box->Init(slots[2]);
  box->CheckCondition();
  EXPECT_EQ(box->Price(), 1000);

  auto* confirm = Open<Popup_ResidentSlotPurchaseConfirm>("ResidentSlotPurchaseConfirm");
  ASSERT_NE(confirm, nullptr);
  // The confirm popup takes its price from the box, so both must show the same 1000.
  confirm->Init(box);
  EXPECT_EQ(confirm->Price(), 1000);
  confirm->TryPurchase();
  EXPECT_EQ(slots[2]->State, static_cast<int32_t>(ResidentSlotState::Locked)) << "nothing before the answer";
  // The purchase is over once the client's cash has fallen from 2000 to 1000. The two frames after
  // it let the slot change follow.
  ASSERT_TRUE(RunUntil([] { return Managers::Game().PlayerCash == 1000; }, 5));
  RunFrames(2);
  EXPECT_NE(slots[2]->State, static_cast<int32_t>(ResidentSlotState::Locked));
  // The slot with index 2 was bought, so the count is 3, both in the client's record and in the
  // one saved on the server.
  EXPECT_EQ(player().ResidentSlotPurchaseCount, 3);
  EXPECT_EQ(Ledger().Balance(account), 1000);
  EXPECT_EQ(StoredPlayer(&Json_Client_Player::ResidentSlotPurchaseCount), 3);
}

TEST_F(ResidentPurchaseTest, TheSecondPlotCostsThreeHundredAndTheThirdEightHundred) {
  struct Case {
    int32_t bought;
    int32_t price;
    double balanceAfter;
  };
  // The cases build on each other and their order matters: 2000 - 300 = 1700, then 1700 - 800 =
  // 900.
  for (const Case c : {Case{1, 300, 1700}, Case{2, 800, 900}}) {
    SCOPED_TRACE(c.bought);
    // The count is 0 at the start and is set to 1 by hand, so the first plot is not bought here.
    // The first purchase raises it to 2, which the second case expects to find.
    ASSERT_EQ(player().ResidentAreaPurchaseCount, c.bought == 1 ? 0 : 2);
    player().ResidentAreaPurchaseCount = c.bought;
    auto* confirm = Open<Popup_ResidentAreaPurchaseConfirm>("ResidentAreaPurchaseConfirm");
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->Price(), c.price);
    confirm->TryPurchase();
    // The count may change only after the server has taken the diamonds; a refused purchase must
    // not leave a plot behind.
    EXPECT_EQ(player().ResidentAreaPurchaseCount, c.bought) << "nothing before the answer";
    ASSERT_TRUE(RunUntil([&] { return Managers::Game().PlayerCash == c.balanceAfter; }, 5));
    // The extra second gives the popup time to close before its visibility is checked.
    RunFor(1.0);
    EXPECT_EQ(player().ResidentAreaPurchaseCount, c.bought + 1);
    EXPECT_EQ(Ledger().Balance(account), c.balanceAfter);
    EXPECT_EQ(StoredPlayer(&Json_Client_Player::ResidentAreaPurchaseCount), c.bought + 1);
    EXPECT_FALSE(Managers::UI().IsPopupVisible("ResidentAreaPurchaseConfirm"));
  }
}

}  // namespace
