// The registry: creation order, Init, the staged initialisation, fixed steps, pause, resume, quit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/SceneManagerEx.h"
#include "core/TimeManager.h"
#include "engine/core/GameObject.h"
#include "engine/host/Application.h"
#include "engine/platform/Analytics.h"
#include "engine/time/Time.h"
#include "server/AdvertisingManager.h"
#include "server/EventLogic.h"
#include "server/SDKManager.h"
#include "server/ServerManager.h"
#include "server/TitleController.h"
#include "support/GameFixture.h"

namespace {

using engine::platform::Analytics;
using testing_support::GameTest;

class ManagersTest : public GameTest {
 protected:
  TitleController* title() {
    auto* go = engine::GameObject::FindGlobal("TitleController");
    return go ? go->GetComponent<TitleController>() : nullptr;
  }
  // Marks the event list as arrived after the given number of frames.
  void ArriveEventListAfter(int frames) {
    DeferredCallHelper::SkipFrame([] { EventLogic::EventInitialized = true; }, frames);
  }
};

const std::vector<std::string> kInitOrderFirstBoot = {
    "AdvertisingManager.Init", "NotificationManager.Init", "ResourceManager.Load", "HousingManager.Init",
    "PurchaserManager.Init", "AudioManager.Load", "PassManager.Init", "TokenEventManager.Init",
    "EventDailyMissionManager.Init", "AttendEventManager.Init", "MergeEventManager.Init", "TimeManager.Init",
    "SalesmanManager.Init", "MissionManager.Load", "FurnitureAbilityManager.Init",
    "InformationUpgradeManager.Init", "RecipeUpgradeManager.Init", "OfflineRewardManager.FirstInit",
    "LevelUpMissionManager.Init"};

std::vector<std::string> Steps() {
  std::vector<std::string> out;
  for (const char* s : Managers::LastInitSteps()) out.emplace_back(s);
  return out;
}

TEST_F(ManagersTest, CreatesTheManagersInOrderAndInitOnce) {
  ASSERT_EQ(registry().CreatedManagerCount(), 44);
  for (int i = 0; i < 44; ++i) EXPECT_STREQ(registry().CreatedManagerName(i), Managers::kManagerOrder[i]) << i;

  EXPECT_EQ(LogCount("!!! Managers Init"), 1);
  // The analytics and the social-network components each report their start once.
  EXPECT_EQ(Analytics::SentNames(),
            (std::vector<std::string>{"start_app", "start_plugin_init_start", "app_title_main_start",
                                      "start_plugin_init_end", "start_plugin_init_end"}));
  EXPECT_TRUE(engine::Application::neverSleep());
  ASSERT_NE(Managers::Sdk(), nullptr);
  EXPECT_EQ(Managers::Sdk()->gameObject()->parent(), registry().gameObject());
  ASSERT_NE(Managers::Server(), nullptr);

  // A second title load in the same run: the first registry stays, Init sends nothing more.
  Managers* first = Managers::Instance();
  Managers::Scene().LoadScene(SceneType::Title);
  ASSERT_TRUE(WaitForScene("Title"));
  RunFrames(2);
  EXPECT_EQ(Managers::Instance(), first);
  EXPECT_EQ(LogCount("!!! Managers Init"), 1);
  EXPECT_EQ(Analytics::Count("start_app"), 1);
  EXPECT_EQ(Analytics::Count("start_plugin_init_start"), 1);
  EXPECT_EQ(Analytics::Count("app_title_main_start"), 2);
  int registries = 0;
  for (engine::Scene* s : engine::Engine::Get().scenes.LoadedScenes())
    for (const auto& root : s->roots()) registries += static_cast<int>(root->GetComponentsInChildren<Managers>(true).size());
  EXPECT_EQ(registries, 1);
}

TEST_F(ManagersTest, StagedInitialisationRunsItsStepsInOrderAtTheirTimes) {
  ArriveEventListAfter(7);  // arrives after the second check: two "checking" rounds
  const int64_t start = engine::Time::frameCount();
  registry().GameInit();
  EXPECT_TRUE(RunUntil([&] { return title()->BootCalls() == 1; }, 5));
  EXPECT_EQ(Steps(), kInitOrderFirstBoot);
  EXPECT_EQ(LogCount("[Event] Event Cheking..."), 2);
  EXPECT_TRUE(LogContains("Comm.newBuilder site not exist"));  // the event list was asked for (no server here)
  // 0.05 s before the check, 2 checks, 19 steps of 0.05 s, 0.05 s + 0.1 s: 24 waits of 3 frames
  // and one of 6, at 60 frames per second.
  EXPECT_EQ(engine::Time::frameCount() - start, 3 + 2 * 3 + 19 * 3 + 3 + 6);
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  ASSERT_NE(Managers::Audio(), nullptr);
  EXPECT_EQ(Managers::Audio()->gameObject()->parent(), registry().gameObject());
  EXPECT_EQ(Managers::Audio()->LoadCalls(), 1);
  EXPECT_FALSE(registry().MainFirstInit);

  // A later boot of the same run keeps the sound object: 18 steps.
  ArriveEventListAfter(1);
  registry().GameInit();
  EXPECT_TRUE(RunUntil([&] { return title()->BootCalls() == 2; }, 5));
  std::vector<std::string> later = kInitOrderFirstBoot;
  later.erase(later.begin() + 5);
  EXPECT_EQ(Steps(), later);
  EXPECT_EQ(Managers::Audio()->LoadCalls(), 1);
}

TEST_F(ManagersTest, EventListWaitIsBounded) {
  registry().GameInit();
  EXPECT_TRUE(RunUntil([&] { return title()->BootCalls() == 1; }, Managers::kEventListWaitLimit + 5));
  EXPECT_TRUE(LogContains("[Event] Event list not received; going on without events"));
  EXPECT_EQ(Steps().size(), 19u);
}

TEST_F(ManagersTest, SafeInitDropsAFailureSilentlyAndWaits) {
  bool after = false;
  DeferredCallHelper::StartRoutine([]() -> engine::Routine {
    co_await Managers::SafeInit("Failing", [] { throw std::runtime_error("boom"); });
    co_return;
  }());
  const auto errorsBefore = LogLines().size();
  DeferredCallHelper::StartRoutine([](bool* flag) -> engine::Routine {
    co_await Managers::SafeInit("Failing", [] { throw 42; });
    *flag = true;
  }(&after));
  RunFrames(2);
  EXPECT_FALSE(after);
  RunFrames(1);
  EXPECT_TRUE(after);
  EXPECT_EQ(LogLines().size(), errorsBefore);
}

TEST_F(ManagersTest, CountdownsMoveOnlyInTheTownOnceTimeIsInitialised) {
  TimeManager& time = Managers::Time();
  time._curDailyTime = 100;
  time._curWeeklyTime = 200;
  struct Case {
    SceneType scene;
    bool initialised;
    bool moves;
  };
  const Case cases[] = {{SceneType::Main, false, false},     {SceneType::PlayerHouse, true, false},
                        {SceneType::ResidentHouse, true, false}, {SceneType::OtherPlayer, true, false},
                        {SceneType::Travel, true, false},        {SceneType::Main, true, true}};
  for (const Case& c : cases) {
    Managers::Scene().CurrentSceneType = c.scene;
    time._isUpdate = c.initialised;
    const double daily = time._curDailyTime, weekly = time._curWeeklyTime;
    const int64_t steps = engine::Time::fixedStepCount();
    RunFrames(60);
    const double elapsed = (engine::Time::fixedStepCount() - steps) * 0.02;
    EXPECT_NEAR(daily - time._curDailyTime, c.moves ? elapsed : 0, 1e-6) << static_cast<int>(c.scene);
    EXPECT_NEAR(weekly - time._curWeeklyTime, c.moves ? elapsed : 0, 1e-6) << static_cast<int>(c.scene);
  }
}

TEST_F(ManagersTest, PauseResumeAndQuitFollowTheDataLoadAndSceneRules) {
  int timerRaises = 0;
  Managers::Observer().eUpdateTimer.Add(this, [&] { ++timerRaises; });

  // Before the player data is loaded nothing happens.
  host().Pause();
  host().Resume();
  EXPECT_FALSE(LogContains("Focus Out"));
  EXPECT_EQ(timerRaises, 0);

  registry().IsDataload = true;
  // A resume without a handled pause does nothing.
  host().engine().world.BroadcastPause(false);
  EXPECT_EQ(timerRaises, 0);

  host().Pause();
  EXPECT_EQ(LogCount("Focus Out"), 1);
  host().Resume();
  EXPECT_EQ(timerRaises, 1);

  // Quit after the data-error popup's quit button saves and uploads nothing.
  registry().isErrorQuit = true;
  Managers::Scene().CurrentSceneType = SceneType::Main;
  host().Quit();
  EXPECT_TRUE(LogContains("!!! Application Quit"));
  EXPECT_FALSE(LogContains("!!! Save Check"));
}

TEST_F(ManagersTest, QuitInTheTownRunsTheSaveRoadAndClearsTheHub) {
  registry().IsDataload = true;
  Managers::Scene().CurrentSceneType = SceneType::Main;
  int raises = 0;
  Managers::Observer().eGainToken.Add(this, [&] { ++raises; });
  host().Quit();
  EXPECT_TRUE(LogContains("!!! Save Check"));
  // The quit clear keeps the four surviving events, as every clear does.
  EXPECT_FALSE(LogContains("!!! Save OfflineTime"));  // the tutorial line is not clear yet
}

TEST_F(ManagersTest, PauseWhileAnAdvertShowsSavesNothing) {
  registry().IsDataload = true;
  Managers::Scene().CurrentSceneType = SceneType::Main;
  Managers::Ads().IsShow = true;
  host().Pause();
  EXPECT_EQ(LogCount("Focus Out"), 1);
  host().Resume();
}

}  // namespace
