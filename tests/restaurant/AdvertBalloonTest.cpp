// The advert balloon: its real-time schedule, the flight, a tap and the popup's three ways out,
// the automatic payment of the auto-balloon package and the tutorial's hold.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/popups/PopupHide.h"
#include "core/UIManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/camera/Camera.h"
#include "engine/host/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "missions/TutorialManager.h"
#include "restaurant/CookwareManager.h"
#include "support/GameFixture.h"
#include "support/ThousandAMinuteStation.h"
#include "restaurant/balloon/AdvertisingBalloon.h"
#include "restaurant/balloon/Popup_AdvertisingBalloon.h"
#include "server/AdvertFixture.h"
#include "server/Setting.h"
#include "data/model/Json_Model_Cookware.h"
#include "state/records/Json_Client_Cookware.h"

namespace {

using engine::BigNumber;
using testing_support::ThousandAMinute;

// The fixture's one station earns 1000 a minute, so every payout checked here is a count of
// minutes: ten minutes make 10000 coins and thirty make 30000. SetUp ends with the balloon waiting
// out its first delay, and each test then moves time itself with RunFor, RunUntil or RunFrames.
class AdvertBalloonTest : public testing_support::AdvertTest {
 protected:
  void SetUp() override {
    AdvertTest::SetUp();
    // A bonus left in force could scale the station's price, while the expected amounts below
    // count on exactly 1000 a minute.
    testing_support::StationEarning::ClearPriceBonuses();
    Managers::Cookware().EnabledCookwareList.emplace_back(&station);
    ASSERT_EQ(Managers::Cookware().GetCookwarePricePerMin(), BigNumber(1000));

    auto* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = 18;

    auto* go = engine::GameObject::Create("AdvertisingBalloon");
    // The balloon switches this sorting layer and the collider when it sets off and when it goes
    // back to waiting, so both are on the object before the balloon component is added.
    group = go->AddComponent<engine::SortingGroup>();
    collider = go->AddComponent<engine::BoxCollider2D>();
    balloon = go->AddComponent<AdvertisingBalloon>();
    // Comes last, when camera, collider and balloon all exist. The tests count the first minute
    // from the end of SetUp.
    StartAdverts();
  }
  void TearDown() override {
    // The list holds the address of station, a member that dies with this test, so it must be
    // emptied before the fixture goes.
    Managers::Cookware().EnabledCookwareList.clear();
    AdvertTest::TearDown();
  }

  // Runs until the balloon sets off (at most limit seconds); false when it did not.
  bool WaitForFlight(double limit) {
    // Callers allow a little more than the delay that is due: 61 or 70 for the first 60 s, 301 for
    // the 300 s after a payout.
    return RunUntil([&] { return balloon->IsFlying(); }, limit);
  }
  // Null until the popup has an instance. The instance outlives its closing, which lets the
  // free-button test press Confirm on a popup that is no longer shown.
  Popup_AdvertisingBalloon* Popup() {
    engine::GameObject* p = Managers::UI().Popups().Instance("Popup_AdvertisingBalloon");
    return p ? p->GetComponent<Popup_AdvertisingBalloon>() : nullptr;
  }
  // Having an instance is not enough, since a closed popup keeps its own; the popup manager
  // decides whether it is shown.
  bool PopupVisible() {
    engine::GameObject* p = Managers::UI().Popups().Instance("Popup_AdvertisingBalloon");
    return p && Managers::UI().Popups().IsVisible(p);
  }
  // Taps the flying balloon and waits until its popup is fully shown.
  void TapAndOpen() {
    // A failed ASSERT returns from this helper only, and the calling test runs on.
    ASSERT_TRUE(WaitForFlight(70));
    // The balloon stands still for its first second, so after 1.5 s the tap meets it about half a
    // second into its flight.
    RunFor(1.5);
    balloon->Selected();
    RunFrames(10);
    ASSERT_TRUE(PopupVisible());
  }
  // The coins gained with the cause, from the audit lines.
  static std::vector<std::string> CoinCauses() {
    // Each entry is the whole data text of an audit line, so the tests search it for the cause
    // instead of comparing it. An empty result means no coin gain was logged.
    std::vector<std::string> out;
    for (const AuditLine& a : Audits("item_earn"))
      if (a.value == "Coin") out.push_back(a.data);
    return out;
  }
  // Checks the complete waiting state: not flying, a start pending, no collider to tap and the
  // layer back to Default. SpawnDelay is the full length of the delay and not what is left of it,
  // so it still reads 300 when asked two seconds later.
  void ExpectWaitingFor(double seconds) {
    EXPECT_FALSE(balloon->IsFlying());
    EXPECT_TRUE(balloon->IsSpawnPending());
    EXPECT_FLOAT_EQ(balloon->SpawnDelay(), static_cast<float>(seconds));
    EXPECT_FALSE(collider->enabled());
    EXPECT_EQ(group->sortingLayerName, "Default");
  }

  ThousandAMinute station;
  engine::Camera* camera = nullptr;
  engine::SortingGroup* group = nullptr;
  engine::BoxCollider2D* collider = nullptr;
  AdvertisingBalloon* balloon = nullptr;
};

TEST_F(AdvertBalloonTest, SetsOffAMinuteOfRealTimeAfterTheStartFromOffScreen) {
  EXPECT_FALSE(collider->enabled());
  // Real time: a stopped game clock does not hold it.
  engine::Time::SetTimeScale(0);
  // 59.9 s and then 0.2 s more bracket the due minute from both sides.
  RunFor(59.9);
  EXPECT_FALSE(balloon->IsFlying());
  RunFor(0.2);
  EXPECT_TRUE(balloon->IsFlying());
  // The time scale is global, so it goes back to 1 before the flight is measured.
  engine::Time::SetTimeScale(1);
  // Screen point (width, 0) is the lower right corner. The balloon starts 20 units to the right of
  // it and 10 below it, outside the view.
  const engine::Vector3 corner = camera->ScreenToWorldPoint({static_cast<float>(engine::Screen::width()), 0, 0});
  EXPECT_NEAR(balloon->transform().position().x, corner.x + 20, 1e-4);
  EXPECT_NEAR(balloon->transform().position().y, corner.y - 10, 1e-4);
  EXPECT_TRUE(collider->enabled());
  EXPECT_EQ(group->sortingLayerName, "Object");
  // The flight starts a second later, at 3 units a second up and to the left.
  const engine::Vector3 start = balloon->transform().position();
  RunFor(0.9);
  EXPECT_NEAR(balloon->transform().position().x, start.x, 1e-4);
  RunFor(1.1);
  const engine::Vector3 moved = balloon->transform().position();
  EXPECT_LT(moved.x, start.x);
  EXPECT_GT(moved.y, start.y);
  const double dx = moved.x - start.x, dy = moved.y - start.y;
  // About one second of movement at 3 units a second. The tolerance of 0.15 equals 0.05 s of
  // flight.
  EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), 3.0, 0.15);
}

TEST_F(AdvertBalloonTest, UntappedItComesAgainAMinuteAfterItsFlight) {
  ASSERT_TRUE(WaitForFlight(61));
  const engine::Vector3 start = balloon->transform().position();
  ASSERT_TRUE(RunUntil([&] { return !balloon->IsFlying(); }, 120));
  // The end point mixes two kinds of coordinate: x is the fixed world position -150, while y is 60
  // above wherever this flight began.
  EXPECT_NEAR(balloon->transform().position().x, -150, 1e-3);
  EXPECT_NEAR(balloon->transform().position().y, start.y + 60, 1e-3);
  EXPECT_EQ(group->sortingLayerName, "Default");
  EXPECT_TRUE(balloon->IsSpawnPending());
  // A missed balloon returns after 60 s; the 300 s wait belongs to flights that ended in a popup
  // or an automatic payment.
  EXPECT_FLOAT_EQ(balloon->SpawnDelay(), 60);
  RunFor(59.9);
  EXPECT_FALSE(balloon->IsFlying());
  RunFor(0.2);
  EXPECT_TRUE(balloon->IsFlying());
  EXPECT_TRUE(CoinCauses().empty());
}

TEST_F(AdvertBalloonTest, PopupOffersTenMinutesFreeAndThreeTimesForAnAdvert) {
  const struct {
    const char* language;
    const char* multiplier;
  } cases[] = {{"English", "<sprite=0>x 3"}, {"German", "<sprite=0>x3"}, {"Korean", "<sprite=0>x 3"}};
  for (const auto& c : cases) {
    // The language is set before the popup is shown, and each round closes the popup again so that
    // the next one is shown anew in its own language.
    Setting::language = c.language;
    // Opened directly, without a flight or a tap, because only its texts matter here.
    Managers::UI().ShowPopup("AdvertisingBalloon", nullptr);
    RunFrames(10);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->_perMinValue, BigNumber(1000));
    // 10000 is 1000 a minute times ten minutes. The multiplier beside it differs between languages
    // only in the space after the x.
    EXPECT_EQ(Popup()->_valueTMP->text(), TranslateHandler::ConvertValue(10000)) << c.language;
    EXPECT_EQ(Popup()->_adValueTMP->text(), c.multiplier) << c.language;
    Popup()->ForcedHide();
    RunFrames(10);
  }
}

TEST_F(AdvertBalloonTest, FreeButtonPaysTenMinutesAfterTheDelayAndWaitsFiveMinutes) {
  TapAndOpen();
  const engine::Vector3 stopped = balloon->transform().position();
  const BigNumber before = Managers::Game().Coin();
  Popup()->Confirm();
  // Touches are blocked from the press until the coins have arrived.
  EXPECT_TRUE(Managers::Game().IsTouchBlock());
  RunFrames(10);
  EXPECT_FALSE(PopupVisible()) << "closed at once";
  ExpectWaitingFor(300);
  EXPECT_EQ(balloon->transform().position().x, stopped.x) << "left where it was tapped";
  // Owed from the tap, saved with it, until the coins come: a cut in between pays at the next start.
  const std::string owed = "Balloon_Reward_Balloon/Money/0/10000/Reward_Balloon";
  EXPECT_EQ(Managers::Data().PlayerData()->OwedGrants, owed);
  EXPECT_NE(testing_support::SavedRecordText(StorableDataType::Player).find(owed), std::string::npos);
  // Together with the ten frames above, 0.3 s is still too early for the coins; 0.2 s later they
  // are there, the owed entry is gone and touches are free.
  RunFor(0.3);
  EXPECT_EQ(Managers::Game().Coin(), before);
  RunFor(0.2);
  EXPECT_EQ(Managers::Game().Coin(), before + 10000);
  EXPECT_EQ(Managers::Data().PlayerData()->OwedGrants, "");
  ASSERT_EQ(CoinCauses().size(), 1u);
  EXPECT_NE(CoinCauses()[0].find("Reward_Balloon"), std::string::npos) << CoinCauses()[0];
  EXPECT_FALSE(Managers::Game().IsTouchBlock());
  // A second press of the closing popup pays nothing more.
  Popup()->Confirm();
  RunFor(1);
  EXPECT_EQ(Managers::Game().Coin(), before + 10000);
  // With this, 299.5 s and ten frames have passed since the press, just short of the 300 s wait;
  // the next second crosses it.
  RunFor(298);
  EXPECT_FALSE(balloon->IsFlying());
  RunFor(1);
  EXPECT_TRUE(balloon->IsFlying());
}

TEST_F(AdvertBalloonTest, AdvertButtonPaysThirtyMinutesAfterTheAdvert) {
  Json_Client_Player* player = Managers::Data().PlayerData();
  TapAndOpen();
  const BigNumber before = Managers::Game().Coin();
  Popup()->ViewAD();
  // The advert counts at its reward and its coins are owed from then, saved together: a kill before
  // the completion leaves them to the next start.
  ASSERT_TRUE(RunUntil([] { return !Audits("RewardAD").empty(); }, 1));
  // One more frame after the audit line, before the saved record is read.
  RunFrames(1);
  const std::string saved = testing_support::SavedRecordText(StorableDataType::Player);
  EXPECT_NE(saved.find(R"("IAP_Count_AdBalloon":1)"), std::string::npos);
  EXPECT_NE(saved.find("Balloon_ADReward_Balloon/Money/0/30000/ADReward_Balloon"), std::string::npos) << saved;
  EXPECT_EQ(Managers::Game().Coin(), before);
  RunFor(3);
  EXPECT_FALSE(PopupVisible());
  // Three times the free offer: 3 x 10000.
  EXPECT_EQ(Managers::Game().Coin(), before + 30000);
  EXPECT_EQ(player->OwedGrants, "");
  ASSERT_EQ(CoinCauses().size(), 1u);
  EXPECT_NE(CoinCauses()[0].find("ADReward_Balloon"), std::string::npos) << CoinCauses()[0];
  ASSERT_EQ(Audits("RewardAD").size(), 1u);
  // Compared letter for letter, so the spelling here has to match the text that gets logged.
  EXPECT_EQ(Audits("RewardAD")[0].value, "AdvertisngBallon");
  EXPECT_EQ(Audits("RewardAD")[0].data, "30000");
  EXPECT_EQ(player->IAP_Count_AdBalloon, 1);
  ExpectWaitingFor(300);
}

TEST_F(AdvertBalloonTest, BackKeyPaysNothingAndWaitsFiveMinutes) {
  TapAndOpen();
  const BigNumber before = Managers::Game().Coin();
  // Closes the popup through its hider, without Confirm or ViewAD. No coins follow, yet the wait
  // is the same 300 s as after a payout.
  Popup()->Hider()->Hide();
  RunFor(2);
  EXPECT_FALSE(PopupVisible());
  EXPECT_EQ(Managers::Game().Coin(), before);
  EXPECT_TRUE(CoinCauses().empty());
  ExpectWaitingFor(300);
}

TEST_F(AdvertBalloonTest, AutoBalloonPaysASecondAfterSettingOff) {
  const struct {
    bool removeAd;
    int coins;
    const char* cause;
  } cases[] = {{false, 10000, "Reward_Auto_Balloon"}, {true, 30000, "Reward_Auto_BalloonWithRemoveAD"}};
  Managers::IAP().Apply_AutoBalloon = true;
  for (const auto& c : cases) {
    // The audit lines pile up over the rounds; without this the second round would find two coin
    // gains instead of one.
    ServerManager::ClearAuditLines();
    Managers::IAP().Apply_RemoveAD = c.removeAd;
    const BigNumber before = Managers::Game().Coin();
    // The first round waits out the opening 60 s and the second the 300 s that follow the first
    // payment, so one limit of 301 covers both.
    ASSERT_TRUE(WaitForFlight(301)) << c.cause;
    RunFor(0.9);
    EXPECT_EQ(Managers::Game().Coin(), before) << c.cause;
    RunFor(0.2);
    // With RemoveAD the package pays the advert's threefold amount, 30000, without any advert or
    // popup.
    EXPECT_EQ(Managers::Game().Coin(), before + c.coins) << c.cause;
    ASSERT_EQ(CoinCauses().size(), 1u) << c.cause;
    EXPECT_NE(CoinCauses()[0].find(c.cause), std::string::npos) << CoinCauses()[0];
    EXPECT_FALSE(PopupVisible());
    ExpectWaitingFor(300);
  }
}

TEST_F(AdvertBalloonTest, DuringATutorialTheDelayRunsAgain) {
  Managers::Tutorial().IsTutorial = true;
  // The delay ends at 60 s, but the tutorial keeps the balloon down and a new delay of the same
  // length begins. At 120.1 s the same has happened again.
  RunFor(60.1);
  EXPECT_FALSE(balloon->IsFlying());
  EXPECT_TRUE(balloon->IsSpawnPending());
  RunFor(60);
  EXPECT_FALSE(balloon->IsFlying());
  Managers::Tutorial().IsTutorial = false;
  // Ending the tutorial does not launch the balloon by itself; it sets off when the running delay
  // ends, at most one more minute away.
  EXPECT_TRUE(WaitForFlight(60.1));
  // A tap during a tutorial that takes no free taps does nothing.
  Managers::Tutorial().IsTutorial = true;
  balloon->Selected();
  RunFrames(10);
  EXPECT_FALSE(PopupVisible());
  EXPECT_TRUE(balloon->IsFlying());
}

}  // namespace

namespace {

// Takes the balloon from the loaded Main scene instead of building one, so the scene's own objects
// and the touch input are tested together.
class TownBalloonTest : public testing_support::AdvertTest {};

TEST_F(TownBalloonTest, TheTownsBalloonOpensItsPopupOnATap) {
  // Drops the managers' state from the fixture before the scene is loaded.
  Managers::Clear();
  ASSERT_TRUE(engine::Engine::Get().scenes.LoadScene("Main"));
  RunFrames(2);
  // A log line that names Main.json counts as a complaint about the scene file and fails the test.
  for (const std::string& line : LogLines()) EXPECT_EQ(line.find("Main.json"), std::string::npos) << line;
  engine::GameObject* object = engine::GameObject::FindGlobal("AdvertisingBalloon");
  ASSERT_NE(object, nullptr);
  auto* balloon = object->GetComponent<AdvertisingBalloon>();
  ASSERT_NE(balloon, nullptr);
  ASSERT_TRUE(RunUntil([&] { return balloon->IsFlying(); }, 61));
  // Long enough to pass the still first second and be in flight.
  RunFor(2);
  engine::Camera* cam = engine::Camera::main();
  ASSERT_NE(cam, nullptr);
  const engine::Vector3 screen = cam->WorldToScreenPoint(balloon->transform().position());
  // A touch at the balloon's screen position has to find the balloon by itself, whereas the tests
  // above call Selected directly.
  engine::TouchInjector::Tap({screen.x, screen.y});
  RunFrames(12);
  engine::GameObject* popup = Managers::UI().Popups().Instance("Popup_AdvertisingBalloon");
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(Managers::UI().Popups().IsVisible(popup));
  EXPECT_FALSE(balloon->IsFlying());
}

}  // namespace
