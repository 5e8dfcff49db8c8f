// Calls that carry records, left without their reply when the game quits, and the start that
// follows: the quit upload leaves the carried kinds out, so what the server stored with the call
// (the bought house, the claimed mail's sofa) is what the next start takes; a call the server never
// got costs nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "account/MailManager.h"
#include "core/SceneManagerEx.h"
#include "data/DataManager.h"
#include "engine/io/Preferences.h"
#include "engine/json/Json.h"
#include "localserver/CashLedger.h"
#include "localserver/MailEndpoints.h"
#include "server/BootFixture.h"
#include "server/DumpData.h"
#include "server/DumpLogic.h"
#include "server/LoadingController.h"
#include "server/PlayerLogic.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Player.h"
#include "support/FurnitureRecords.h"

namespace {

using testing_support::BootTest;
using testing_support::HeldIn;

// Each test enters the town, breaks one record-carrying call through the transport's held, stalled
// or lost list, quits, and starts again on the same folder. EnterTown has to run first, because it
// sets the account that the server-side helpers look up. Results are read on both sides: OnDevice
// looks in the game's furniture list, while OnServer, Balance and ClaimedOnServer read the
// server's store directly, so they do not depend on any reply.
constexpr const char* kHouse = "House_Orchard";
constexpr int32_t kHouseIndex = 1002;
// The reward text identifies the mail. Its first three fields are the one Sofa_01 that the mail
// tests expect to gain.
constexpr const char* kSofaMail = "Furniture/Sofa_01/1/SetFurniture/5/1/";

class UnansweredCallTest : public BootTest {
 protected:
  // The town entered on a new account with 2000 diamonds on the server, nothing in flight.
  void EnterTown() {
    StartGame();
    ASSERT_TRUE(BootToReady());
    Managers::Data().PlayerData()->IsFirstStart = false;
    Managers::Data().Save(StorableDataType::Player, false);
    ASSERT_TRUE(TitleController::PressStart());
    ASSERT_TRUE(RunUntil([] { return LoadingController::IsInScene(SceneType::Main); }, 20));
    // std::stoll throws on text without a number, so the id is read only after the Main scene has
    // been reached.
    account = std::stoll(engine::PlayerPrefs::GetString("player_id"));
    // The balance is written straight into the server's ledger, so the game learns of it only by
    // asking again. The wait also covers the mail list, which SofaMail searches.
    ASSERT_TRUE(localserver::CashLedger(server->store()).SetBalance(account, 2000));
    PlayerLogic::GetPlayerInfo();
    ASSERT_TRUE(RunUntil([] { return Managers::Game().PlayerCash == 2000 && !Managers::Mail().MailList.empty(); }, 10));
    ASSERT_TRUE(Settle());
  }
  bool Settle() { return RunUntil([this] { return transport->curl().InFlight() == 0; }, 10); }
  // Quits, and returns the keys of the quit's upload.
  std::vector<std::string> QuitAndKeysUploaded() {
    // Requests from this index on belong to the quit; saves made earlier in the town are not
    // counted.
    const std::size_t before = transport->requests.size();
    QuitGame();
    std::vector<std::string> keys;
    for (std::size_t i = before; i < transport->requests.size(); ++i) {
      const auto& r = transport->requests[i];
      if (!engine::net::MemoryTransport::Matches(r.url, "data/dump/save")) continue;
      std::vector<DumpData> list;
      EXPECT_TRUE(engine::json::FromJson(r.body, list));
      for (const auto& d : list) keys.push_back(d.key);
    }
    return keys;
  }
  // The next start on the same folder, an hour later, up to "Touchtostart".
  void StartAgain() {
    transport = nullptr;
    StopHost();
    // serverNow counts milliseconds, so this adds one hour. It is moved before the host starts
    // again.
    serverNow += 3600 * 1000;
    StartHost();
    StartGame();
    ASSERT_TRUE(BootToReady());
    // A positive wallet shows that the balance has arrived. This works because no test here spends
    // down to zero: they end at 1550 or 2000.
    ASSERT_TRUE(RunUntil([] { return Managers::Game().PlayerCash > 0; }, 10));
  }
  // An account without a ledger entry gives -1, so it cannot pass for an empty balance.
  int64_t Balance() { return localserver::CashLedger(server->store()).Balance(account).value_or(-1); }
  static int32_t OnDevice(const std::string& code) { return HeldIn(Managers::Data().Client_FurnitureList, code); }
  int32_t OnServer(const std::string& code) {
    return HeldIn(testing_support::StoredFurniture(server->store(), account), code);
  }
  static bool Contains(const std::vector<std::string>& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
  }
  // Returns 0 when the mail is not listed. The reward text matches with or without its last slash.
  int64_t SofaMail() const {
    for (const Mail& m : Managers::Mail().MailList)
      if (m.RewardValue == kSofaMail || m.RewardValue + "/" == kSofaMail) return m.Id;
    return 0;
  }
  // A mail counts as claimed when it is missing from the unclaimed list. An id that never existed
  // would count too, so the tests first check that SofaMail found one.
  bool ClaimedOnServer(int64_t id) {
    for (const auto& m : localserver::MailStore(server->store()).Unclaimed(account))
      if (m.id == id) return false;
    return true;
  }

  int64_t account = 0;
};

TEST_F(UnansweredCallTest, LeavingDuringAChargedPurchaseKeepsTheHouseAfterTheNextStart) {
  EnterTown();
  // A held call is carried out by the server and only its reply is kept back, which is why the
  // balance below drops from 2000 to 1550 while the device has no house.
  transport->held = {"cash/use"};
  ASSERT_TRUE(Managers::Game().UseDiamond("Shop_Furniture_House", kHouseIndex, 450, "Purchase_Furniture",
                                          testing_support::FurnitureWithOneMore(kHouseIndex, kHouse), [] {}));
  ASSERT_TRUE(RunUntil([&] { return transport->heldReplies == 1; }, 10));
  EXPECT_EQ(Balance(), 1550) << "the server charged it";
  EXPECT_EQ(OnDevice(kHouse), 0) << "no reply yet";

  const std::vector<std::string> uploaded = QuitAndKeysUploaded();
  // With an empty upload the next check would pass without proving anything.
  ASSERT_FALSE(uploaded.empty()) << "the quit uploads the other kinds";
  EXPECT_FALSE(Contains(uploaded, "Furniture")) << "nothing goes over what the purchase stored";
  EXPECT_EQ(OnServer(kHouse), 1);

  StartAgain();
  EXPECT_EQ(OnDevice(kHouse), 1) << "the next start takes the server's copy";
  EXPECT_EQ(Managers::Game().PlayerCash, 1550);
  EXPECT_EQ(Balance(), 1550) << "charged once";
  EXPECT_EQ(OnServer(kHouse), 1);
}

TEST_F(UnansweredCallTest, LeavingBeforeAPurchaseReachedTheServerKeepsTheDiamonds) {
  EnterTown();
  // A stalled call stays on the device's side: the server neither charges nor stores the house,
  // and the balance remains 2000.
  transport->stalled = {"cash/use"};
  ASSERT_TRUE(Managers::Game().UseDiamond("Shop_Furniture_House", kHouseIndex, 450, "Purchase_Furniture",
                                          testing_support::FurnitureWithOneMore(kHouseIndex, kHouse), [] {}));
  RunFrames(10);
  EXPECT_EQ(transport->stalledCount, 1);
  // Furniture is left out here as well, since the game has no reply in this case either.
  EXPECT_FALSE(Contains(QuitAndKeysUploaded(), "Furniture"));

  StartAgain();
  EXPECT_EQ(OnDevice(kHouse), 0);
  EXPECT_EQ(Managers::Game().PlayerCash, 2000);
  EXPECT_EQ(Balance(), 2000);
  EXPECT_EQ(OnServer(kHouse), 0);
}

TEST_F(UnansweredCallTest, AMailClaimedOverAHeldReplyHasItsSofaOnBothSidesAfterTheNextStart) {
  EnterTown();
  const int64_t id = SofaMail();
  ASSERT_NE(id, 0);
  // The account may already hold sofas, so the checks compare with this count plus one.
  const int32_t sofas = OnDevice("Sofa_01");
  transport->held = {"mail/reward"};
  Managers::Mail().ReadMail(id);
  ASSERT_TRUE(RunUntil([&] { return transport->heldReplies == 1; }, 10));
  EXPECT_TRUE(ClaimedOnServer(id));
  EXPECT_FALSE(Contains(QuitAndKeysUploaded(), "Furniture"));
  EXPECT_EQ(OnServer("Sofa_01"), sofas + 1);

  StartAgain();
  EXPECT_EQ(OnDevice("Sofa_01"), sofas + 1);
  EXPECT_EQ(OnServer("Sofa_01"), sofas + 1);
}

TEST_F(UnansweredCallTest, AMailClaimedOverALostReplyHasItsSofaOnBothSidesAfterTheNextStart) {
  EnterTown();
  const int64_t id = SofaMail();
  ASSERT_NE(id, 0);
  const int32_t sofas = OnDevice("Sofa_01");
  // Unlike a held reply, a lost one lets the game find out the outcome in the same session, so the
  // sofa is on the device before the quit.
  transport->lost = {"mail/reward"};
  Managers::Mail().ReadMail(id);
  // The server's outcome: its copy of the furniture and its list, without the mail.
  ASSERT_TRUE(RunUntil([&] { return OnDevice("Sofa_01") == sofas + 1; }, 10));
  ASSERT_TRUE(RunUntil([] { return !Managers::Mail().IsClaiming && !DumpLogic::IsServerCopyHeld("Furniture"); }, 10));
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(ClaimedOnServer(id));
  EXPECT_EQ(SofaMail(), 0) << "the list came again";
  // The keys are not checked: the claim is settled by now, and only the state after the next start
  // matters.
  QuitAndKeysUploaded();

  StartAgain();
  EXPECT_EQ(OnDevice("Sofa_01"), sofas + 1);
  EXPECT_EQ(OnServer("Sofa_01"), sofas + 1);
}

}  // namespace
