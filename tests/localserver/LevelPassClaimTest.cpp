// A level pass step with both tracks open, claimed in one tap against the in-process local server
// when the server refuses one of the two: the server keeps the record of the granted track alone,
// so a crash right after (nothing saved on the device) and the next start's download leave the
// granted track claimed and the refused one claimable; a later tap sends only that one and nothing
// is paid twice. Every reached step is paid its own two rewards.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/ShopDataHandler.h"
#include "engine/text/Split.h"
#include "events/pass/LevelPassPanel.h"
#include "localserver/CashEndpoints.h"
#include "localserver/CashLedger.h"
#include "localserver/DiamondPrices.h"
#include "server/DumpLogic.h"
#include "server/http/Request.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_Level_Pass.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_ShopPackage.h"
#include "support/SignedInServerFixture.h"

namespace {

constexpr int64_t kServerNow = 1709294400;  // the fixture's server clock, in seconds
constexpr const char* kNothingClaimed =
    "false/false/false/false/false/false/false/false/false/false/false/false/false/false/false/false/false/false/false/"
    "false";

class LevelPassFixture : public testing_support::SignedInServerTest {
 protected:
  void SetUp() override {
    SignedInServerTest::SetUp();
    if (HasFatalFailure()) return;
    LoadTownWithBalance();
    Managers::Data().PlayerData()->Level = 5;
    DataFinder::Shop().FindClientShopPackageBy(LevelPassPanel::kPassIndex)->Buy = 0;  // open on the device
    Row().FreeOwned = Row().PayOwned = kNothingClaimed;
    UploadRecords();
  }
  static Json_Client_Level_Pass& Row() { return *Managers::Data().Client_Level_PassList.front(); }

  // A fresh panel as the pass popup shows it; its step of that level.
  Box_LevelPass* Step(int level) {
    if (panel) engine::Destroy(panel->gameObject());
    panel = LevelPassPanel::Make(engine::GameObject::Create("PassContainer"));
    panel->Init(LevelPassPanel::kPassIndex);
    for (Box_LevelPass* step : panel->_boxList_Pass)
      if (step->gameObject()->activeSelf() && step->_lv == level) return step;
    return nullptr;
  }
  // The flags of a step (level 1 first) on each track: "free/pay".
  static std::string Flags(const Json_Client_Level_Pass& row, int level) {
    return engine::text::Split(row.FreeOwned, '/').at(level - 1) + "/" + engine::text::Split(row.PayOwned, '/').at(level - 1);
  }
  // The level pass record the server keeps.
  std::string ServerFlags(int level) {
    const auto stored = server->store().LoadDumps(account, {"Level_Pass"});
    if (stored.empty()) return "none";
    const auto rows = ParseRecordRows<Json_Client_Level_Pass>(stored[0].data);
    return rows.empty() || !rows[0] ? "none" : Flags(*rows[0], level);
  }
  void ClaimAndWait(Box_LevelPass* step) {
    step->GetReward();
    ASSERT_TRUE(RunUntil([step] { return step->Pending() == 0; }, 5));
    RunFrames(5);
  }

  LevelPassPanel* panel = nullptr;
};

class LevelPassClaimStepsTest : public LevelPassFixture {};

struct Refusal {
  const char* name;
  bool freePaidOut;     // the ledger holds the free claim this one names
  bool passBought;      // the server holds the paid track's checked purchase
  const char* granted;  // step 3's flags the server keeps: "free/pay"
  int64_t paid;
};

void PrintTo(const Refusal& c, std::ostream* out) { *out << c.name; }

class LevelPassClaimTest : public LevelPassFixture, public testing::WithParamInterface<Refusal> {};

TEST_P(LevelPassClaimTest, ARefusedTrackIsNotClaimedOnTheServerAndACrashRightAfterLosesNothing) {
  const Refusal& c = GetParam();
  const std::string transaction = "TX-LevelPass";
  if (c.passBought) {
    ASSERT_EQ(Ledger().Purchase(account, transaction, "morvantle.pass.level", 0, {}, kServerNow),
              localserver::CashLedger::Result::Applied);
  }
  if (c.freePaidOut) {
    // The server has paid a first free claim the device does not know of.
    localserver::CashLedger::Claim claim;
    claim.reason = "Pass_LevelUp_Free";
    claim.key = "1";
    ASSERT_EQ(Ledger().Apply(account, 0, {}, kServerNow, nullptr, &claim), localserver::CashLedger::Result::Applied);
  }

  Box_LevelPass* step3 = Step(3);
  ASSERT_NE(step3, nullptr);
  ASSERT_TRUE(step3->_isFreeGetable && step3->_isPayGetable);
  ClaimAndWait(step3);
  EXPECT_EQ(Ledger().Balance(account), kStartBalance + c.paid);
  EXPECT_EQ(ServerFlags(3), c.granted) << "the server's record holds the granted track alone";
  EXPECT_EQ(Flags(Row(), 3), c.granted);

  // A crash right after: nothing of the claim saved on the device; the next start takes the
  // server's copy.
  Row().FreeOwned = Row().PayOwned = kNothingClaimed;
  DumpLogic::DumpLoad(HttpParams{"key", "Level_Pass"});
  ASSERT_TRUE(RunUntil([&] { return Flags(Row(), 3) == c.granted; }, 5)) << Flags(Row(), 3);

  // The refused track is offered again, alone; the granted one is not paid twice.
  if (!c.passBought) {
    ASSERT_EQ(Ledger().Purchase(account, transaction, "morvantle.pass.level", 0, {}, kServerNow),
              localserver::CashLedger::Result::Applied);
  }
  step3 = Step(3);
  ASSERT_NE(step3, nullptr);
  const bool freeGranted = std::string(c.granted).starts_with("true");
  const bool payGranted = std::string(c.granted).ends_with("true");
  EXPECT_EQ(step3->_isFreeGetable, !freeGranted);
  EXPECT_EQ(step3->_isPayGetable, !payGranted);
  ClaimAndWait(step3);
  // Paid before, the free claim is refused again and stays claimable.
  const int64_t later = c.freePaidOut ? 0 : 300;
  EXPECT_EQ(Ledger().Balance(account), kStartBalance + c.paid + later);
  const std::string end = c.freePaidOut ? "false/true" : "true/true";
  EXPECT_EQ(ServerFlags(3), end);
  EXPECT_EQ(Flags(Row(), 3), end);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, LevelPassClaimTest,
    testing::Values(Refusal{"PaidTrackNotBoughtOnTheServer", false, false, "true/false", 50},
                    Refusal{"FreeClaimPaidBefore", true, true, "false/true", 300}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Every reached step pays its own rewards: the server tells the claims apart by how many steps the
// call's record marks claimed, so each of the twenty is paid once and a repeat is refused.
TEST_F(LevelPassClaimStepsTest, EachReachedStepIsPaidItsOwnTwoRewards) {
  ASSERT_EQ(Ledger().Purchase(account, "TX-LevelPass", "morvantle.pass.level", 0, {}, kServerNow),
            localserver::CashLedger::Result::Applied);
  for (int level = 1; level <= 5; ++level) {
    SCOPED_TRACE(level);
    Box_LevelPass* step = Step(level);
    ASSERT_NE(step, nullptr);
    ClaimAndWait(step);
    EXPECT_EQ(Flags(Row(), level), "true/true");
    EXPECT_EQ(ServerFlags(level), "true/true");
  }
  EXPECT_EQ(Ledger().Balance(account), kStartBalance + 5 * (50 + 300));
  const auto prices = localserver::DiamondPrices::Load(localserver::DiamondPricesPath(""));
  ASSERT_TRUE(prices);
  for (const char* reason : {"Pass_LevelUp_Free", "Pass_LevelUp_Pay"})
    EXPECT_EQ(prices->ClaimOf(reason)->most, LevelPassPanel::kSteps) << reason;

  // A device that lost step 5's claims asks for them again: the server has paid them and refuses.
  Row().FreeOwned = Row().PayOwned =
      "true/true/true/true/false/false/false/false/false/false/false/false/false/false/false/false/false/false/false/false";
  Box_LevelPass* step5 = Step(5);
  ASSERT_NE(step5, nullptr);
  ASSERT_TRUE(step5->_isFreeGetable && step5->_isPayGetable);
  ClaimAndWait(step5);
  EXPECT_EQ(Ledger().Balance(account), kStartBalance + 5 * (50 + 300)) << "nothing is paid twice";
  EXPECT_EQ(ServerFlags(5), "true/true");
}

}  // namespace
