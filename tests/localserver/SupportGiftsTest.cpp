// The review and sponsors' gifts end to end against the in-process local server: the server adds
// the gift's diamonds once and stores the player record with its flag set, and the wallet shows the
// server's balance.
#include <gtest/gtest.h>

#include "account/support/Popup_RedavadoSponsor.h"
#include "account/support/Popup_Review.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataManager.h"
#include "localserver/CashLedger.h"
#include "localserver/LocalServer.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_Player.h"
#include "support/SignedInServerFixture.h"

namespace {

class SupportGiftsTest : public testing_support::SignedInServerTest {
 protected:
  void SetUp() override {
    SignedInServerTest::SetUp();
    if (HasFatalFailure()) return;
    LoadTownWithBalance();
  }
  template <class P>
  P* Open(const std::string& name) {
    Managers::UI().ShowPopup(name);
    RunFrames(PopupFacility::kShowFrames + 2);
    engine::GameObject* go = Managers::UI().Popups().Instance("Popup_" + name);
    return go ? go->GetComponent<P>() : nullptr;
  }
  Json_Client_Player& Player() { return *Managers::Data().PlayerData(); }
  // The player record the server stored last.
  std::shared_ptr<Json_Client_Player> StoredPlayer() {
    const auto stored = server->store().LoadDumps(account, {"Player"});
    if (stored.empty()) return nullptr;
    const auto rows = ParseRecordRows<Json_Client_Player>(stored[0].data);
    return rows.empty() ? nullptr : rows.front();
  }
};

TEST_F(SupportGiftsTest, TheReviewGiftAddsFiftyOnTheServerWhenThePlayerComesBack) {
  Player().IsReview = false;
  registry().IsDataload = true;  // resuming counts only once the player data is loaded
  ASSERT_NE(Open<Popup_Review>("Review"), nullptr);
  registry().OnApplicationPause(true);
  registry().OnApplicationPause(false);
  ASSERT_TRUE(RunUntil([] { return Managers::Game().PlayerCash == kStartBalance + 50; }, 5));
  EXPECT_EQ(Ledger().Balance(account), kStartBalance + 50);
  EXPECT_TRUE(Player().IsReview);
  auto stored = StoredPlayer();
  ASSERT_NE(stored, nullptr);
  EXPECT_TRUE(stored->IsReview);
}

TEST_F(SupportGiftsTest, TheSponsorGiftAddsThreeHundredOnceForTwoPresses) {
  Player().RedavadoSponsorBonusGranted = false;
  auto* popup = Open<Popup_RedavadoSponsor>("RedavadoSponsor");
  ASSERT_NE(popup, nullptr);
  popup->GetDiamond();
  popup->GetDiamond();
  ASSERT_TRUE(RunUntil([] { return Managers::Game().PlayerCash == kStartBalance + 300; }, 5));
  RunFor(1);
  EXPECT_EQ(Ledger().Balance(account), kStartBalance + 300);
  EXPECT_TRUE(Player().RedavadoSponsorBonusGranted);
  EXPECT_FALSE(popup->_diamondBox->activeSelf());
  auto stored = StoredPlayer();
  ASSERT_NE(stored, nullptr);
  EXPECT_TRUE(stored->RedavadoSponsorBonusGranted);
}

}  // namespace
