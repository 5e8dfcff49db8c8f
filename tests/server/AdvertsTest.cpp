// Rewarded adverts: the remove-advert road, the primary and fallback shows, the reward's delay,
// audit line and offers, the load back-off and time-out, the refused second show, rewards whose
// owner is gone, and the idle advert offer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/UIManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "core/rewards/OwedGrants.h"
#include "server/AdvertFixture.h"
#include "server/popups/Popup_AutoAD.h"

namespace {

using engine::platform::AdLoadAnswer;
using engine::platform::AdShowEvent;
using engine::platform::FallbackAdNetwork;
using engine::platform::PrimaryAdNetwork;
using testing_support::AdvertTest;
using K = AdShowEvent::Kind;

// One step of a scripted show with its third field left empty. A failing show needs an error text
// there, so its step is written out in full where it is used.
AdShowEvent Ev(K kind, double value = 0) { return {kind, value, {}}; }
// As the default answer this leaves a network without an advert until the default is replaced. In
// a load script it answers a single load, and later loads get the default again.
AdLoadAnswer Fail(const char* error) { return {AdLoadAnswer::Kind::Error, error}; }

// Gives the tests a completion whose runs can be counted afterwards. Tests compare the exact
// count, so a reward paid twice fails just as a lost one does.
class AdvertsTest : public AdvertTest {
 protected:
  // A completion that counts its runs and notes whether touches were blocked meanwhile.
  std::function<void()> Counting() {
    // The completion may run long after ShowAds has returned, so it writes to the fixture's fields
    // and not to locals of the helper.
    return [this] {
      ++granted;
      blockedAtGrant = Managers::Game().IsTouchBlock();
    };
  }
  int granted = 0;
  // Written when the completion runs. It is also false when no completion ran, so check granted
  // first.
  bool blockedAtGrant = false;
};

TEST_F(AdvertsTest, StartInitialisesBothNetworksWithTheSettings) {
  StartAdverts();
  EXPECT_TRUE(ads->_isMobileAdsInitialized);
  EXPECT_TRUE(PrimaryAdNetwork::RaisesAdEventsOnMainThread());
  // The whole list is compared, so the order counts too: both flags of adapter A, then the consent
  // of adapter B.
  EXPECT_EQ(PrimaryAdNetwork::ConsentCalls(),
            (std::vector<std::string>{"MediationAdapterA.SetUserConsent=true", "MediationAdapterA.SetDoNotSell=true",
                                      "MediationAdapterB.SetConsentStatus=true/v1.0.0"}));
  EXPECT_EQ(FallbackAdNetwork::InitKeys(), std::vector<std::string>{"0a1b2c3d4"});
  EXPECT_EQ(FallbackAdNetwork::Validations(), 1);
  // Asserted, not expected, because the next line reads through the pointer.
  ASSERT_NE(ads->_rewardedAd, nullptr);
  EXPECT_EQ(ads->_rewardedAd->unitId, "cattown-pub-0000000000000000/0000000000");
  ASSERT_NE(ads->_fallbackRewardedAd, nullptr);
  EXPECT_TRUE(ads->_fallbackRewardedAd->IsAdReady());
  // The advert start's event goes to the attribution service alone.
  int attributionOnly = 0;
  // An event can go to the analytics service (primary), the attribution service (secondary) or
  // both. One sent to both is left out of this count.
  for (const auto& e : engine::platform::Analytics::Sent())
    if (e.name == "start_plugin_init_start" && !e.primary && e.secondary) ++attributionOnly;
  EXPECT_EQ(attributionOnly, 1);
}

TEST_F(AdvertsTest, RemoveAdvertPackageGrantsAtOnceWithoutAnAdvert) {
  StartAdverts();
  Managers::IAP().Apply_RemoveAD = true;
  Managers::Ads().ShowAds({}, Counting(), "Main_GoldAD", 500);
  // No frame has run since ShowAds, so the completion must have run inside that call.
  EXPECT_EQ(granted, 1) << "at once, no delay";
  EXPECT_FALSE(blockedAtGrant);
  // The package skips the advert but still counts as a watched advert in the report.
  EXPECT_EQ(Reports("Watch_AD:1"), 1);
  // Two seconds is well past the 0.55 s reward delay, so a second, delayed run of the completion
  // would show up in the last check.
  RunFor(2);
  EXPECT_EQ(PrimaryAdNetwork::Shows() + FallbackAdNetwork::Shows(), 0);
  EXPECT_EQ(engine::platform::Analytics::Count("fb_ad"), 0);
  EXPECT_TRUE(Audits("RewardAD").empty());
  EXPECT_EQ(granted, 1);
}

TEST_F(AdvertsTest, PrimaryRewardRunsTheCompletionLaterWithTouchesBlocked) {
  StartAdverts();
  // The empty first argument means that no grant is owed for this show. The completion is all the
  // caller gets, and 60 is the amount for the audit line.
  Managers::Ads().ShowAds({}, Counting(), "Main_GoldAD", 60);
  EXPECT_TRUE(Managers::Ads().IsShow);
  // Opened, impression, then the reward in the third frame.
  RunFrames(3);
  // Touches are blocked from the reward on, not from the completion, so the player can't act
  // during the delay between the two.
  EXPECT_TRUE(Managers::Game().IsTouchBlock());
  EXPECT_EQ(granted, 0);
  EXPECT_TRUE(Toasted("ADDBG reward entered: Main_GoldAD"));
  // Revenue, then the close: the next advert is asked for half a second later.
  RunFrames(2);
  EXPECT_FALSE(Managers::Ads().IsShow);
  EXPECT_NEAR(ads->Timers().Remaining("ReloadRewardedAds"), 0.5, 1e-9);
  // Two frames have passed since the reward, so this wait must still end before 0.55 s and the
  // next 0.1 s must go past it. That holds while a frame is shorter than 0.05 s.
  RunFor(0.45);
  EXPECT_EQ(granted, 0) << "the completion waits 0.55 s after the reward";
  RunFor(0.1);
  EXPECT_EQ(granted, 1);
  EXPECT_TRUE(blockedAtGrant);
  // The block is lifted after the completion has run, which is why blockedAtGrant was true and the
  // flag is false here.
  RunFrames(2);
  EXPECT_FALSE(Managers::Game().IsTouchBlock());
  EXPECT_TRUE(Toasted("ADDBG reward cb ok"));
  EXPECT_EQ(Reports("Watch_AD:1"), 1);
  // "fb_ad" reaches the analytics service only.
  ASSERT_EQ(engine::platform::Analytics::Count("fb_ad"), 1);
  for (const auto& e : engine::platform::Analytics::Sent())
    if (e.name == "fb_ad") {
      EXPECT_TRUE(e.primary && !e.secondary);
    }
  // The show's revenue reaches the attribution service in dollars.
  ASSERT_FALSE(engine::platform::Analytics::AdRevenues().empty());
  EXPECT_EQ(engine::platform::Analytics::AdRevenues().back().network, "PrimaryMediation");
  EXPECT_NEAR(engine::platform::Analytics::AdRevenues().back().amount, 0.015, 1e-6);
  // The reload was due 0.5 s after the close and the two waits above add up to 0.55 s, so the load
  // has been asked for and needs just its answer.
  RunFrames(2);
  EXPECT_NE(ads->_rewardedAd, nullptr) << "a new advert was loaded";
}

TEST_F(AdvertsTest, AuditAmountIsTheDisplayFormFromAMillionOn) {
  // The rows sit on both sides of the limit: 999999 is written as plain digits, while 1000000
  // already takes the display form.
  const struct {
    engine::BigNumber revenue;
    std::string data;
  } cases[] = {{60, "60"},
               {999999, "999999"},
               {2000000, TranslateHandler::ConvertValue(2000000)},
               {1000000, TranslateHandler::ConvertValue(1000000)}};
  StartAdverts();
  for (const auto& c : cases) {
    // Without this the lines of earlier rounds would add up and the size check below would fail in
    // the second round.
    ServerManager::ClearAuditLines();
    Managers::Ads().ShowAds({}, Counting(), "Roullet", c.revenue);
    // The reload has to finish within this wait, or the next round would find no primary advert to
    // show.
    RunFor(1.5);  // reward, close and the reload
    const auto lines = Audits("RewardAD");
    ASSERT_EQ(lines.size(), 1u) << c.data;
    EXPECT_EQ(lines[0].value, "Roullet");
    EXPECT_EQ(lines[0].data, c.data);
    EXPECT_FALSE(lines[0].isDelay);
  }
  // Guards the table itself: if the display form were the plain digits, the rows from a million on
  // would prove nothing.
  EXPECT_NE(TranslateHandler::ConvertValue(2000000), "2000000");
}

TEST_F(AdvertsTest, NoAdvertReadyToastsAndNeverRunsTheCompletion) {
  // Both networks are made to fail before the start, because the start initialises them and asks
  // for the first adverts.
  PrimaryAdNetwork::SetDefaultLoadAnswer(Fail("No fill"));
  FallbackAdNetwork::SetInitError("bad key");
  StartAdverts();
  EXPECT_TRUE(Toasted("ADDBG LP init fail: bad key"));
  EXPECT_EQ(ads->_fallbackRewardedAd, nullptr);
  Managers::Ads().ShowAds({}, Counting(), "Present", 1);
  EXPECT_TRUE(Toasted("Not prepared AD"));
  EXPECT_FALSE(Managers::Ads().IsShow);
  // A refused show still asks for a new advert, so that a later try can succeed.
  EXPECT_TRUE(ads->Timers().IsPending("ReloadRewardedAds"));
  EXPECT_NEAR(ads->Timers().Remaining("ReloadRewardedAds"), 0.5, 1e-9);
  RunFor(3);
  EXPECT_EQ(granted, 0);
  EXPECT_TRUE(Audits("RewardAD").empty());
}

// Follows the chain of failed loads by reading each pending wait, letting it run out and checking
// that it led to one more load.
TEST_F(AdvertsTest, FailedPrimaryLoadsBackOffUpToThirtySeconds) {
  PrimaryAdNetwork::SetDefaultLoadAnswer(Fail("No fill"));
  StartAdverts();
  std::vector<double> delays;
  for (int i = 0; i < 8; ++i) {
    ASSERT_TRUE(ads->Timers().IsPending("LoadRewardedAd")) << i;
    const double delay = ads->Timers().Remaining("LoadRewardedAd");
    // Rounded to a tenth because the timer has already run for a moment when it is read.
    delays.push_back(std::round(delay * 10) / 10);
    const int loads = PrimaryAdNetwork::Loads();
    // The extra 0.05 s lets the timer fire and the failed answer set the next wait, which the next
    // round then reads.
    RunFor(delay + 0.05);
    EXPECT_EQ(PrimaryAdNetwork::Loads(), loads + 1);
  }
  // The first failure came with the start; its wait was measured a frame later.
  EXPECT_NEAR(delays[0], 5, 0.1);
  // The wait grows by 5 s with each failure: 10 s at i = 1, 30 s at i = 5. At i = 6 and 7 the sums
  // of 35 and 40 are cut to 30.
  for (std::size_t i = 1; i < delays.size(); ++i)
    EXPECT_NEAR(delays[i], std::min(5.0 * (i + 1), 30.0), 0.1) << i;
  // Nine loads have failed by now, the first and eight retries, yet the counter stands at 6. It
  // stops where 5 s times the count reaches the 30 s limit.
  EXPECT_EQ(ads->_rewardedAdRetryAttempt, 6);
  EXPECT_TRUE(Toasted("ADDBG AM load fail: No fill"));

  // A successful load resets the back-off.
  PrimaryAdNetwork::SetDefaultLoadAnswer({});
  // The pending wait is at most 30 s, so 31 s is sure to include the next load.
  RunFor(31);
  EXPECT_NE(ads->_rewardedAd, nullptr);
  EXPECT_EQ(ads->_rewardedAdRetryAttempt, 0);
}

TEST_F(AdvertsTest, AnUnansweredLoadTimesOutAndReloadsASecondLater) {
  // One load gets no answer at all. The reload after the time-out takes the default answer and
  // succeeds.
  PrimaryAdNetwork::ScriptLoads({{AdLoadAnswer::Kind::NoAnswer, {}}});
  StartAdverts();
  EXPECT_TRUE(ads->_isRewardedAdLoading);
  const int loads = PrimaryAdNetwork::Loads();
  // The checks at 14.9 s and 15.1 s place the time-out at 15 s.
  RunFor(14.9);
  EXPECT_FALSE(Toasted("ADDBG AM timeout"));
  RunFor(0.2);
  EXPECT_TRUE(Toasted("ADDBG AM timeout"));
  EXPECT_FALSE(ads->_isRewardedAdLoading);
  // The time-out clears the loading flag but starts no load itself; that comes with the wait of
  // one second below.
  EXPECT_EQ(PrimaryAdNetwork::Loads(), loads);
  RunFor(1);
  EXPECT_EQ(PrimaryAdNetwork::Loads(), loads + 1);
  RunFrames(2);
  EXPECT_NE(ads->_rewardedAd, nullptr);
}

// The parameter picks the network: true for the fallback, false for the primary.
class ShowEndingTest : public AdvertsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ShowEndingTest, ClosingBeforeTheRewardDropsTheCompletion) {
  const bool fallback = GetParam();
  if (fallback) {
    // The fallback gets its turn when the primary has no advert, so the primary's loads must fail
    // for this case.
    PrimaryAdNetwork::SetDefaultLoadAnswer(Fail("No fill"));
    FallbackAdNetwork::SetShowScript({Ev(K::Opened), Ev(K::Closed), Ev(K::Reward)});
  } else {
    PrimaryAdNetwork::SetShowScript({Ev(K::Opened), Ev(K::Closed), Ev(K::Reward)});
  }
  StartAdverts();
  // A real grant is handed in, so a late reward that was wrongly accepted would leave its entry in
  // OwedGrants.
  Managers::Ads().ShowAds({owed_grants::MoneyGrant("Test_AD", MoneyType::FishCoin, 60, "ADReward_Test")}, Counting(),
                          "MailAD", 1);
  // Makes sure that an advert was shown. Without it the checks below would also pass for a show
  // that was refused.
  ASSERT_EQ((fallback ? FallbackAdNetwork::Shows() : PrimaryAdNetwork::Shows()), 1);
  RunFor(2);
  EXPECT_EQ(granted, 0);
  EXPECT_EQ(Managers::Data().PlayerData()->OwedGrants, "") << "a reward after the close owes nothing";
  EXPECT_FALSE(Managers::Ads().IsShow);
  EXPECT_FALSE(Managers::Game().IsTouchBlock());
  EXPECT_TRUE(Toasted(fallback ? "ADDBG LP close no reward" : "ADDBG AM close no reward"));
}

// Covers the suite's tests defined further down as well, because gtest expands parameterised
// suites when the test program starts.
INSTANTIATE_TEST_SUITE_P(Networks, ShowEndingTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Fallback" : "Primary"; });

TEST_P(ShowEndingTest, AFailedShowToastsAndDropsTheCompletion) {
  const bool fallback = GetParam();
  const std::vector<AdShowEvent> failing = {{K::ShowFailed, 0, "render error"}};
  if (fallback) {
    PrimaryAdNetwork::SetDefaultLoadAnswer(Fail("No fill"));
    FallbackAdNetwork::SetShowScript(failing);
  } else {
    PrimaryAdNetwork::SetShowScript(failing);
  }
  StartAdverts();
  Managers::Ads().ShowAds({}, Counting(), "MergeEnergy", 1);
  RunFrames(2);
  EXPECT_FALSE(Managers::Ads().IsShow);
  EXPECT_TRUE(Toasted("Not prepared AD"));
  EXPECT_TRUE(Toasted(fallback ? "ADDBG LP show fail: render error" : "ADDBG AM show fail: render error"));
  // The networks recover differently. The fallback asks for a reload after half a second, while
  // the primary drops its advert and goes through the load back-off, whose first wait is 5 s.
  if (fallback) {
    EXPECT_NEAR(ads->Timers().Remaining("ReloadRewardedAds"), 0.5, 0.05);
  } else {
    EXPECT_EQ(ads->_rewardedAd, nullptr);
    EXPECT_NEAR(ads->Timers().Remaining("LoadRewardedAd"), 5, 0.05) << "the back-off starts again";
  }
  RunFor(2);
  EXPECT_EQ(granted, 0);
  EXPECT_TRUE(Audits("RewardAD").empty());
}

// A grant owed from the advert's reward: saved in that frame after what its right spends, made by
// the completion, once; a completion that never runs (its owner gone, a quit, a kill) leaves it to
// the town's next start. With the remove-advert package both come at once.
struct OwedCase {
  const char* name;
  // The primary's loads fail, so the fallback shows the advert.
  bool fallback;
  bool removeAdvert;
  // The owner is destroyed after the reward but before the completion.
  bool ownerGone;
  bool startInBetween;  // a town's start before the completion makes the grant
};
// gtest prints this name in its messages instead of the raw bytes of the struct.
void PrintTo(const OwedCase& c, std::ostream* out) { *out << c.name; }

class OwedAdvertTest : public AdvertsTest, public ::testing::WithParamInterface<OwedCase> {};

// Stops between the reward and the completion to look at the saved record, applies the case's
// disturbance, then lets the delay run out. A final PayOwed plays the next start and must bring
// each case to the same balance.
TEST_P(OwedAdvertTest, TheGrantIsOwedFromTheRewardAndMadeOnce) {
  const OwedCase& c = GetParam();
  if (c.fallback) PrimaryAdNetwork::SetDefaultLoadAnswer(Fail("No fill"));
  StartAdverts();
  Managers::IAP().Apply_RemoveAD = c.removeAdvert;
  GameManager& game = Managers::Game();
  const double before = game.FishCoin();
  auto* owner = engine::GameObject::Create("Popup_Owner");
  int spent = 0;
  // The first argument pairs the grant with the step that spends the right to it. The spending
  // step belongs to the reward, the grant to the completion.
  Managers::Ads().ShowAds(
      {owed_grants::MoneyGrant("Test_AD", MoneyType::FishCoin, 60, "ADReward_Test"), [&] { ++spent; }},
      [this] {
        owed_grants::Pay("Test_AD");
        // Counted whether or not Pay found a grant. A count of 0 therefore means that the
        // completion itself was not run.
        ++granted;
      },
      "AutoAD", 60, owner);
  if (!c.removeAdvert) {
    // The audit line is written with the reward, before the delay has passed, so this stops
    // exactly between the two.
    ASSERT_TRUE(RunUntil([] { return !Audits("RewardAD").empty(); }, 1));
    EXPECT_EQ(spent, 1);
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(game.FishCoin(), before);
    RunFrames(1);
    // Reads the stored text and not the live player data, since a killed game would have just the
    // stored record at its next start.
    const std::string saved = testing_support::SavedRecordText(StorableDataType::Player);
    EXPECT_NE(saved.find("Test_AD/Money/2/60/ADReward_Test"), std::string::npos) << saved;
    if (c.ownerGone) engine::Destroy(owner);
    // Pays the grant early. The completion that falls due afterwards must not pay it again.
    if (c.startInBetween) owed_grants::PayOwed();
    RunFor(1);
  }
  EXPECT_EQ(spent, 1);
  EXPECT_EQ(granted, c.ownerGone || c.startInBetween ? 0 : 1) << "the completion finds its grant made";
  // With the owner gone the balance is still the old one here and the PayOwed below adds the 60.
  // In the other cases the 60 is already there and PayOwed adds nothing.
  EXPECT_EQ(game.FishCoin(), before + (c.ownerGone ? 0 : 60));
  owed_grants::PayOwed();  // the next start
  EXPECT_EQ(game.FishCoin(), before + 60) << "made once";
  EXPECT_EQ(Managers::Data().PlayerData()->OwedGrants, "");
  Managers::IAP().Apply_RemoveAD = false;
}

// Set at most one of the last three flags in a row. The package skips the block where the other
// two act, and a start in between pays the grant even when the owner is gone, so the expected
// totals would not fit.
INSTANTIATE_TEST_SUITE_P(Roads, OwedAdvertTest,
                         ::testing::Values(OwedCase{"Primary", false, false, false, false},
                                           OwedCase{"Fallback", true, false, false, false},
                                           OwedCase{"RemoveAdvert", false, true, false, false},
                                           OwedCase{"OwnerGoneBeforeTheCompletion", false, false, true, false},
                                           OwedCase{"StartBeforeTheCompletion", false, false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdvertsTest, FallbackAdvertShowsWhenThePrimaryHasNone) {
  PrimaryAdNetwork::SetDefaultLoadAnswer(Fail("No fill"));
  StartAdverts();
  // The reload after this show fails; the fallback network tries again ten seconds later.
  FallbackAdNetwork::ScriptLoads({Fail("network")});
  Managers::Ads().ShowAds({}, Counting(), "GachaBonus", 1);
  ASSERT_EQ(FallbackAdNetwork::Shows(), 1);
  EXPECT_EQ(ads->_fallbackRewardedAd->Placements(), std::vector<std::string>{"DefaultRewardedVideo"});
  RunFor(1.5);
  EXPECT_EQ(granted, 1);
  ASSERT_EQ(Audits("RewardAD").size(), 1u);
  EXPECT_EQ(Audits("RewardAD")[0].value, "GachaBonus");
  EXPECT_EQ(engine::platform::Analytics::AdRevenues().back().network, "FallbackNetwork");
  EXPECT_FALSE(ads->_fallbackRewardedAd->IsAdReady());
  const int loads = FallbackAdNetwork::Loads();
  // The reload failed about half a second after the show, so its retry is due at about 10.5 s.
  // This wait ends at 10 s, just before it, and the next one at 11 s, after it.
  RunFor(8.5);
  EXPECT_EQ(FallbackAdNetwork::Loads(), loads);
  RunFor(1);
  EXPECT_EQ(FallbackAdNetwork::Loads(), loads + 1);
}

TEST_F(AdvertsTest, ASecondShowWhileOneIsOnScreenIsRefused) {
  StartAdverts();
  int second = 0;
  Managers::Ads().ShowAds({}, Counting(), "ShopCustomize", 3);
  // Reason and amount differ from the first call, so the audit line below tells whose reward was
  // counted.
  Managers::Ads().ShowAds({}, [&] { ++second; }, "Salesman", 99);
  RunFor(2);
  EXPECT_EQ(granted, 1) << "the first caller keeps its reward";
  EXPECT_EQ(second, 0);
  ASSERT_EQ(Audits("RewardAD").size(), 1u);
  EXPECT_EQ(Audits("RewardAD")[0].value, "ShopCustomize");
  EXPECT_EQ(Audits("RewardAD")[0].data, "3");
  EXPECT_EQ(PrimaryAdNetwork::Shows(), 1);
}

TEST_F(AdvertsTest, RewardWhoseOwnerIsGoneDoesNothing) {
  StartAdverts();
  auto* owner = engine::GameObject::Create("Popup_Owner");
  Managers::Ads().ShowAds({}, Counting(), "Customize", 1, owner);
  RunFrames(3);  // the reward came; the completion waits
  engine::Destroy(owner);
  RunFor(1);
  EXPECT_EQ(granted, 0);
  // Dropping the completion must still lift the touch block, or the player would be locked out of
  // the game.
  EXPECT_FALSE(Managers::Game().IsTouchBlock());
  // The advert itself still counted.
  EXPECT_EQ(Audits("RewardAD").size(), 1u);
}

TEST_F(AdvertsTest, RemoveAdvertOfferAfterThreeAdverts) {
  struct Case {
    int watched;
    int buy1002;
    int state1004;
    int buy1004;
    int pref;
    bool offered;
  };
  // The advert's own report counts first: a count of 2 before it makes the third advert.
  const Case cases[] = {{2, 1, 0, 1, 0, true},  {1, 1, 0, 1, 0, false}, {2, 0, 0, 1, 0, false},
                        {2, 1, 1, 1, 0, false}, {2, 1, 0, 0, 0, false}, {2, 1, 0, 1, 1, false}};
  for (const Case& c : cases) {
    watched->CurrentCount = c.watched;
    DataFinder::Shop().FindClientShopPackageBy(1002)->Buy = c.buy1002;
    DataFinder::Shop().FindClientShopPackageBy(1004)->State = c.state1004;
    DataFinder::Shop().FindClientShopPackageBy(1004)->Buy = c.buy1004;
    // Set in every round, because an offer writes 1 here and would suppress the offers after it.
    engine::PlayerPrefs::SetInt("OpanPackage_RemoveAD", c.pref);
    // The list of offers grows over the rounds, so each round compares sizes and not the whole
    // list.
    const std::size_t before = Offers().size();
    AdsSDKObject::AfterReward("MailAD");
    RunFrames(10);
    EXPECT_EQ(Offers().size() - before, c.offered ? 1u : 0u) << c.watched << c.buy1002 << c.state1004 << c.buy1004;
    if (c.offered) {
      EXPECT_EQ(Offers().back(), 1002);
      EXPECT_EQ(engine::PlayerPrefs::GetInt("OpanPackage_RemoveAD"), 1);
    }
    // An offer left open would carry over into the next round, so it is closed first.
    if (StandInPopup* offer = StandInPopup::Find("IAPOpen")) offer->ForcedHide();
    RunFrames(10);
  }
}

TEST_F(AdvertsTest, FifthBalloonAdvertOffersTheAutoBalloonPackage) {
  StartAdverts();
  Json_Client_Player* player = Managers::Data().PlayerData();
  ASSERT_NE(player, nullptr);
  // Starts at 3 so that the two adverts below bring the count to 4 and then 5. The single offer
  // after the loop shows that 4 was not enough.
  player->IAP_Count_AdBalloon = 3;
  for (int n = 4; n <= 5; ++n) {
    Managers::Ads().ShowAds({}, Counting(), "AdvertisngBallon", 30000);
    RunFor(1.5);
    EXPECT_EQ(player->IAP_Count_AdBalloon, n);
  }
  EXPECT_EQ(Offers(), std::vector<int>{1006});
  // Another reason code leaves the count alone; an owned package is not offered again.
  AdsSDKObject::AfterReward("Roullet");
  EXPECT_EQ(player->IAP_Count_AdBalloon, 5);
  // Marks the package as owned. The count still goes up to 6, but no second offer follows.
  DataFinder::Shop().FindClientShopPackageBy(1006)->State = 1;
  AdsSDKObject::AfterReward("AdvertisngBallon");
  RunFrames(10);
  EXPECT_EQ(player->IAP_Count_AdBalloon, 6);
  EXPECT_EQ(Offers(), std::vector<int>{1006});
}

TEST_F(AdvertsTest, DebugMessagesAreCutAndThrottled) {
  ads->SendAdDebugMessage("AM show fail", "  line one\r\nline two " + std::string(60, 'x') + "  ");
  ads->SendAdDebugMessage("AM show fail", "  line one\r\nline two " + std::string(60, 'x') + "  ");
  // Outer spaces go, the line break's two characters become two spaces, and the text is cut to 48
  // characters. The words take 19 of them, so 29 of the 60 x remain; the prefix is not counted.
  const std::string expected = "ADDBG AM show fail: " + std::string("line one  line two " + std::string(60, 'x')).substr(0, 48);
  ASSERT_EQ(toast->messages, std::vector<std::string>{expected}) << "the same text within 2 s is dropped";
  RunFor(2.1);
  ads->SendAdDebugMessage("AM show fail", "  line one\r\nline two " + std::string(60, 'x') + "  ");
  EXPECT_EQ(toast->messages.size(), 2u);
  ads->_showDebugMessages = false;
  // A text not sent before, so the repeat rule can't be what drops it; the switch must be.
  ads->SendAdDebugMessage("no ad ready");
  EXPECT_EQ(toast->messages.size(), 2u);
}

TEST_F(AdvertsTest, DestroyedComponentCancelsItsTimersAndContext) {
  PrimaryAdNetwork::SetDefaultLoadAnswer(Fail("No fill"));
  StartAdverts();
  ASSERT_TRUE(ads->Timers().IsPending("LoadRewardedAd"));
  const int loads = PrimaryAdNetwork::Loads();
  engine::Destroy(ads);
  // Longer than the longest back-off wait of 30 s, so a timer that survived would have loaded by
  // now.
  RunFor(40);
  EXPECT_EQ(PrimaryAdNetwork::Loads(), loads);
  EXPECT_FALSE(FallbackAdNetwork::HasImpressionHandler());
}

// ---- the idle advert offer

class AutoADTest : public AdvertsTest {
 protected:
  // Looks the popup up again on each call and gives null while it has no instance, so assert the
  // result before reading the text.
  engine::ui::Text* Count() {
    engine::GameObject* popup = Managers::UI().Popups().Instance("Popup_AutoAD");
    return popup ? popup->GetComponent<Popup_AutoAD>()->_countTMP : nullptr;
  }
};

TEST_F(AutoADTest, CountsDownThenPlaysTheAdvertForSixtyFishCoins) {
  StartAdverts();
  const double before = Managers::Game().FishCoin();
  Managers::UI().ShowPopup("AutoAD", nullptr);
  RunFrames(1);
  ASSERT_NE(Count(), nullptr);
  std::vector<std::string> shown;
  // Six readings with five waits between them: no wait follows the "0", so the show is not run
  // past before it is checked.
  for (int i = 0; i < 6; ++i) {
    shown.push_back(Count()->text());
    if (i < 5) RunFor(1);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
  RunFrames(2);
  EXPECT_EQ(PrimaryAdNetwork::Shows(), 1);
  RunFor(2);
  EXPECT_DOUBLE_EQ(Managers::Game().FishCoin(), before + 60);
  ASSERT_EQ(Audits("RewardAD").size(), 1u);
  EXPECT_EQ(Audits("RewardAD")[0].value, "AutoAD");
  EXPECT_EQ(Audits("RewardAD")[0].data, "60");
  EXPECT_FALSE(Managers::UI().Popups().IsVisible(Managers::UI().Popups().Instance("Popup_AutoAD")));
}

TEST_F(AutoADTest, CancelDuringTheCountdownStartsNoAdvert) {
  StartAdverts();
  Managers::UI().ShowPopup("AutoAD", nullptr);
  // Two seconds into a count of five. The six seconds after the cancel go well past the moment
  // when the advert would have started.
  RunFor(2);
  Managers::UI().Popups().Instance("Popup_AutoAD")->GetComponent<Popup_AutoAD>()->OnCancle();
  RunFor(6);
  EXPECT_EQ(PrimaryAdNetwork::Shows(), 0);
  EXPECT_FALSE(Managers::UI().Popups().IsVisible(Managers::UI().Popups().Instance("Popup_AutoAD")));
}

}  // namespace
