// The quit road while a claim's outcome is still being fetched: the claim's reply is lost (the
// server paid it), the game asks the server for its outcome, and the player quits in that frame.
// The fetch answers after the registry is gone; the run still ends normally, and the next start
// finds the reward on the device and on the server, paid once.
#include <gtest/gtest.h>

#include "BootFixture.h"
#include "core/Managers.h"
#include "data/DataManager.h"
#include "engine/io/Preferences.h"
#include "localserver/CashLedger.h"
#include "server/LoadingController.h"
#include "server/ServerManager.h"
#include "server/TitleController.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_Collect_Friend.h"
#include "state/records/Json_Client_Player.h"

namespace {

using testing_support::BootTest;

class QuitRoadTest : public BootTest {
 protected:
  bool EnterTown() {
    if (!BootToReady()) return false;
    if (Json_Client_Player* player = Managers::Data().PlayerData()) {
      player->IsFirstStart = false;
      Managers::Data().Save(StorableDataType::Player, false);
    }
    if (!TitleController::PressStart()) return false;
    return RunUntil([] { return LoadingController::IsInScene(SceneType::Main); }, 20);
  }
  static std::shared_ptr<Json_Client_Collect_Friend> Friend(int32_t index) {
    for (const auto& row : Managers::Data().Client_FriendEncycList)
      if (row && row->Index == index) return row;
    return nullptr;
  }
  int64_t Account() const { return std::stoll(engine::PlayerPrefs::GetString("player_id")); }
};

TEST_F(QuitRoadTest, AQuitWhileALostClaimsOutcomeIsFetchedEndsTheRunAndKeepsTheRewardOnBothSides) {
  StartGame();
  ASSERT_TRUE(EnterTown());
  const int64_t account = Account();
  localserver::CashLedger ledger(server->store());
  const int64_t before = *ledger.Balance(account);
  ASSERT_NE(Friend(1), nullptr);
  ASSERT_FALSE(Friend(1)->HasReward);

  // The friend met as often as her reward asks, and the record that shows it uploaded.
  Friend(1)->CurrentCount = 5;
  Managers::Data().Save(StorableDataType::Collect_Friend, true);
  ASSERT_TRUE(RunUntil([&] { return !server->store().LoadDumps(account, {"Collect_Friend"}).empty(); }, 5));
  // Her reward claimed with the record as it will be; its reply never comes.
  transport->lost = {"cash/earn"};
  auto copy = ParseRecordRows<Json_Client_Collect_Friend>(RecordRowsToJson(Managers::Data().Client_FriendEncycList));
  for (auto& row : copy)
    if (row && row->Index == 1) row->HasReward = true;
  bool refused = false;
  ASSERT_TRUE(Managers::Game().EarnDiamond({.type = "CollectFriend",
                                            .subId = 1,
                                            .value = 10,
                                            .cause = "Reward_FriendIllust",
                                            .dump = ServerManager::CreateDump("Collect_Friend", RecordRowsToJson(copy)),
                                            .done = [] {},
                                            .refused = [&refused] { refused = true; }}));
  ASSERT_TRUE(RunUntil([&] { return refused; }, 10));
  ASSERT_TRUE(LogContains("[Cash] No reply: taking the server's outcome"));
  // The quit in the same frame: the outcome's replies arrive once the registry is gone.
  QuitGame();
  EXPECT_TRUE(LogContains("its completion is dropped"));
  EXPECT_EQ(*ledger.Balance(account), before + 10) << "paid once";

  QuitAndRestart();
  StartGame();
  ASSERT_TRUE(EnterTown());
  ASSERT_NE(Friend(1), nullptr);
  EXPECT_TRUE(Friend(1)->HasReward) << "the device took the server's copy";
  EXPECT_EQ(Managers::Game().PlayerCash, static_cast<double>(before + 10));
  EXPECT_EQ(*ledger.Balance(account), before + 10);
}

}  // namespace
