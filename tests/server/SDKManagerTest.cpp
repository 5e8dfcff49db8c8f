// The outside services at start-up: which service receives each event, the analytics start with
// its dependency check, and the social-network SDK.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/SocialSdk.h"
#include "engine/time/Time.h"
#include "server/AnalyticsSDKObject.h"
#include "server/SDKManager.h"
#include "server/SocialSDKObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::platform::Analytics;
using engine::platform::DependencyStatus;
using engine::platform::SocialSdk;
using Names = std::vector<std::string>;

// The three pointers stay null until Build fills them, and analytics or social only when its flag
// is true, so a test must dereference just what it asked for.
class SDKManagerTest : public testing_support::EngineTest {
 protected:
  // The outside-services object as the template builds it.
  void Build(bool withAnalytics, bool withSocial) {
    LoadSceneText(R"({"name": "TestScene", "objects": []})");
    // This frame runs before the object exists. The start-up work of its components is therefore
    // still unanswered when Build returns, and the test's own RunFrames delivers the answers.
    RunFrames(1);
    engine::GameObject* go = engine::GameObject::Create("SDK");
    sdk = go->AddComponent<SDKManager>();
    if (withAnalytics) analytics = go->AddComponent<AnalyticsSDKObject>();
    if (withSocial) social = go->AddComponent<SocialSDKObject>();
  }
  SDKManager* sdk = nullptr;
  AnalyticsSDKObject* analytics = nullptr;
  SocialSDKObject* social = nullptr;
};

// The second argument of SendEvent addresses the analytics and the third the attribution service.
// "fb_ad" with true, false therefore reaches nobody before the start, and only the analytics after
// it.
TEST_F(SDKManagerTest, BeforeTheAnalyticsStartOnlyTheAttributionServiceReceives) {
  Build(true, false);
  sdk->SendEvent("start_app", true, true);  // the dependency check is still running
  sdk->SendEvent("fb_ad", true, false);     // lost: no queue
  EXPECT_EQ(Analytics::ReceivedByAttribution(), Names{"start_app"});
  EXPECT_TRUE(Analytics::ReceivedByAnalytics().empty());
  // The log line appears for both events, even the one delivered nowhere, so it is no proof of
  // delivery.
  EXPECT_TRUE(LogContains("Send Event : start_app"));
  EXPECT_TRUE(LogContains("Send Event : fb_ad"));

  RunFrames(1);  // the check answers "available"
  ASSERT_TRUE(analytics->isInitialized);
  EXPECT_EQ(analytics->app, "[DEFAULT]");
  EXPECT_TRUE(Analytics::ReportsUncaughtExceptionsAsFatal());
  EXPECT_EQ(Analytics::DependencyChecks(), 1);

  sdk->SendEvent("fb_ad", true, false);
  sdk->SendEvent("start_main", true, true);
  // The test never sends "start_plugin_init_end": the finished start does, which puts it ahead of
  // the two events sent afterwards. "start_app" is absent because earlier events are not replayed.
  EXPECT_EQ(Analytics::ReceivedByAnalytics(), (Names{"start_plugin_init_end", "fb_ad", "start_main"}));
  EXPECT_EQ(Analytics::ReceivedByAttribution(), (Names{"start_app", "start_plugin_init_end", "start_main"}));
}

TEST_F(SDKManagerTest, AFailedDependencyCheckKeepsAnalyticsEventsDroppedForTheRun) {
  Analytics::SetDependencyStatus(DependencyStatus::UnavailableMissing);
  Build(true, false);
  // One frame is enough for a good answer, so after two a false isInitialized means refused, not
  // pending.
  RunFrames(2);
  EXPECT_FALSE(analytics->isInitialized);
  EXPECT_TRUE(LogContains("Could not resolve all analytics dependencies: UnavailableMissing"));
  sdk->SendEvent("start_main", true, true);
  EXPECT_TRUE(Analytics::ReceivedByAnalytics().empty());
  // The exact list also shows that a failed start sends no "start_plugin_init_end".
  EXPECT_EQ(Analytics::ReceivedByAttribution(), Names{"start_main"});
  EXPECT_FALSE(Analytics::ReportsUncaughtExceptionsAsFatal());
  // Enabled again: no second check.
  analytics->gameObject()->SetActive(false);
  analytics->gameObject()->SetActive(true);
  EXPECT_EQ(Analytics::DependencyChecks(), 1);
}

TEST_F(SDKManagerTest, TheSocialSdkStartsAndCoversTheGame) {
  Build(false, true);
  // Adding the component already asks for the start; its result arrives with the next frame.
  EXPECT_EQ(SocialSdk::InitCalls(), 1);
  RunFrames(1);
  EXPECT_TRUE(SocialSdk::IsInitialized());
  EXPECT_EQ(SocialSdk::ActivateAppCount(), 1);
  EXPECT_TRUE(LogContains("Social SDK Initialized"));
  EXPECT_EQ(Analytics::ReceivedByAttribution(), Names{"start_plugin_init_end"});

  // The argument says whether the game is visible: false freezes game time, true sets it running
  // again.
  SocialSdk::HideGame(false);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  SocialSdk::HideGame(true);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);

  // A second object finds the SDK started: only the activation event.
  engine::GameObject::Create("Again")->AddComponent<SocialSDKObject>();
  EXPECT_EQ(SocialSdk::InitCalls(), 1);
  EXPECT_EQ(SocialSdk::ActivateAppCount(), 2);
}

TEST_F(SDKManagerTest, AFailedSocialStartIsOnlyLogged) {
  // Must come before Build, which triggers the start itself.
  SocialSdk::SetInitSucceeds(false);
  Build(false, true);
  RunFrames(1);
  EXPECT_FALSE(SocialSdk::IsInitialized());
  EXPECT_TRUE(LogContains("Failed to Initialize the Social SDK"));
  // A successful start would have left "start_plugin_init_end" here.
  EXPECT_TRUE(Analytics::Sent().empty());
}

TEST_F(SDKManagerTest, AdvertRevenueGoesToTheAttributionService) {
  Build(false, false);
  sdk->SendAdRevenue({"primary", "USD", 0.012});
  ASSERT_EQ(Analytics::AdRevenues().size(), 1u);
  EXPECT_EQ(Analytics::AdRevenues()[0].network, "primary");
  EXPECT_EQ(Analytics::AdRevenues()[0].currency, "USD");
}

}  // namespace
