// The item log's diamond claim end to end against the in-process local server: the served price
// of "MergeItem_Diamond" sub id 0 pays 5 diamonds once, and the server keeps the log with the item
// rewarded.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "core/rewards/RewardData.h"
#include "core/Managers.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/handlers/MergeDataHandler.h"
#include "engine/core/GameObject.h"
#include "localserver/CashLedger.h"
#include "merge/popups/Box_MergeStages.h"
#include "server/PlayerLogic.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_MergeItemLog.h"
#include "support/SignedInServerFixture.h"

namespace {

class MergeItemLogClaimTest : public testing_support::SignedInServerTest {
 protected:
  void SetUp() override {
    SignedInServerTest::SetUp();
    if (HasFatalFailure()) return;
    StandInPopup::Register("MailReward");
    LoadTownWithBalance();
  }
};

TEST_F(MergeItemLogClaimTest, AFoundItemPaysFiveDiamondsOnceAndTheServerKeepsTheRewardedLog) {
  auto row = DataFinder::Merge().FindClientMergeItemLogBy("Green_04");
  // The item has to be marked as found before the box is initialised with the row; found and not
  // yet rewarded is what makes it claimable here.
  row->IsFound = true;
  auto* box = Box_MergeStages::Make(engine::GameObject::Create("Boxes"), "Box_Green_04");
  box->Init(row, 4, 10);
  ASSERT_TRUE(box->IsClaimable());

  box->OnGainReward();
  // The claim is answered over the network, so the row is marked as rewarded some frames after the
  // call. The server's ledger is compared first, then the client's own PlayerCash, which may
  // follow later.
  ASSERT_TRUE(RunUntil([&] { return row->IsRewarded; }, 5));
  EXPECT_EQ(Ledger().Balance(account), kStartBalance + Box_MergeStages::kDiamondRewardValue);
  ASSERT_TRUE(RunUntil([] { return Managers::Game().PlayerCash == kStartBalance + 5; }, 5));
  const auto stored = server->store().LoadDumps(account, {"MergeItemLog"});
  ASSERT_EQ(stored.size(), 1u);
  // Stays false if the saved log has no "Green_04" row, so a missing row fails the test too.
  bool rewarded = false;
  for (const auto& saved : ParseRecordRows<Json_Client_MergeItemLog>(stored[0].data))
    if (saved->ItemName == "Green_04") rewarded = saved->IsFound && saved->IsRewarded;
  EXPECT_TRUE(rewarded);
  RunFrames(5);
  StandInPopup* rewards = StandInPopup::Find("MailReward");
  ASSERT_NE(rewards, nullptr);
  EXPECT_EQ(std::get<0>(rewards->InitArgs<std::vector<RewardData>>(0)), (std::vector<RewardData>{{"Dia", "101", "5"}}));

  box->OnGainReward();
  // Thirty frames leave time for a second payment or an error popup to appear if the repeated call
  // had sent anything.
  RunFrames(30);
  EXPECT_EQ(Ledger().Balance(account), kStartBalance + 5) << "paid once";
  EXPECT_EQ(StandInPopup::Find("CheckError"), nullptr);
}

}  // namespace
