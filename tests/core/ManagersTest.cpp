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
#include "core/UpdateManager.h"
#include "data/DataFinder.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/model/Json_Model_Tutorial.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_SavedTime.h"
#include "state/records/Json_Client_Tutorial.h"
#include "support/GameFixture.h"
#include "support/RecordFixture.h"

namespace {

using engine::platform::Analytics;
using testing_support::GameTest;
using testing_support::RecordTest;

// Fixture for the registry that already exists when a test body starts. The boot tests call
// GameInit, then run frames until the title's BootCalls count rises, which they take as the end of
// the staged initialisation.
class ManagersTest : public GameTest {
 protected:
  // Searches by name at each call instead of keeping a pointer, so a reload of the title scene
  // leaves nothing stale behind. The result is null when the object or its component is absent,
  // and the boot predicates dereference it unchecked, so they need the title scene to be loaded.
  TitleController* title() {
    auto* go = engine::GameObject::FindGlobal("TitleController");
    return go ? go->GetComponent<TitleController>() : nullptr;
  }
  // Marks the event list as arrived after the given number of frames.
  void ArriveEventListAfter(int frames) {
    // Only schedules the change: the flag turns true while frames run, so a test calls this before
    // GameInit and then runs frames. The lambda captures nothing and can therefore outlive the
    // calling test body.
    DeferredCallHelper::SkipFrame([] { EventLogic::EventInitialized = true; }, frames);
  }
};

// The 19 step names that the first boot of a run reports. AudioManager.Load sits at index 5, and
// the later-boot check erases that index, so a step added or removed before it has to change the
// index as well. The total is repeated as a literal in the frame sum and in the bounded-wait test.
const std::vector<std::string> kInitOrderFirstBoot = {
    "AdvertisingManager.Init", "NotificationManager.Init", "ResourceManager.Load", "HousingManager.Init",
    "PurchaserManager.Init", "AudioManager.Load", "PassManager.Init", "TokenEventManager.Init",
    "EventDailyMissionManager.Init", "AttendEventManager.Init", "MergeEventManager.Init", "TimeManager.Init",
    "SalesmanManager.Init", "MissionManager.Load", "FurnitureAbilityManager.Init",
    "InformationUpgradeManager.Init", "RecipeUpgradeManager.Init", "OfflineRewardManager.FirstInit",
    "LevelUpMissionManager.Init"};

// Copies the C strings into std::string, so that comparing two lists compares text and not pointer
// values. The list covers the latest GameInit alone: after a second boot it is expected to hold 18
// names, not 37.
std::vector<std::string> Steps() {
  std::vector<std::string> out;
  for (const char* s : Managers::LastInitSteps()) out.emplace_back(s);
  return out;
}

// The registry's creation order of its 44 managers.
const std::vector<std::string> kManagerCreationOrder = {
    "GameManager",          "ResourceManager",         "SceneManagerEx",
    "UIManager",            "InputManager",            "EffectManager",
    "HousingManager",       "GridManager",             "ObserverManager",
    "TimeManager",          "DataManager",             "MissionManager",
    "PurchaserManager",     "ResidentManager",         "SalesmanManager",
    "FoodMarketManager",    "DialogManager",           "CharacterManager",
    "PoolManager",          "TutorialManager",         "AdvertisingManager",
    "UpdateManager",        "TravelManager",           "FairyManager",
    "GiftManager",          "LevelUpMissionManager",   "CookwareManager",
    "FurnitureAbilityManager", "InformationUpgradeManager", "OfflineRewardManager",
    "PassManager",          "MailManager",             "FontManager",
    "ShopManager",          "NotificationManager",     "UrgentManager",
    "WeatherManager",       "IAPManager",              "TokenEventManager",
    "EventDailyMissionManager", "RemodelingManager",   "RecipeUpgradeManager",
    "AttendEventManager",   "MergeEventManager"};

// The manager list, the log and the analytics are checked first as the fixture left them, then
// again after another title load, which separates what happens once per run from what happens at
// each load of the title.
TEST_F(ManagersTest, CreatesTheManagersInOrderAndInitOnce) {
  // Guards the table itself: an entry lost or doubled while editing it stops the test here, before
  // the comparison with the registry gives a longer and less clear failure.
  ASSERT_EQ(kManagerCreationOrder.size(), 44u);
  std::vector<std::string> created;
  for (int i = 0; i < registry().CreatedManagerCount(); ++i) created.emplace_back(registry().CreatedManagerName(i));
  EXPECT_EQ(created, kManagerCreationOrder);

  EXPECT_EQ(LogCount("!!! Managers Init"), 1);
  // The attribution service's custom user id comes from the template "Thirdparty/SDK".
  EXPECT_EQ(LogCount("[Attribution] custom user id : cattown-client"), 1);
  // The analytics and the social-network components each report their start once.
  EXPECT_EQ(Analytics::SentNames(),
            (std::vector<std::string>{"start_app", "start_plugin_init_start", "app_title_main_start",
                                      "start_plugin_init_end", "start_plugin_init_end"}));
  EXPECT_TRUE(engine::Application::neverSleep());
  ASSERT_NE(Managers::Sdk(), nullptr);
  // The SDK object hangs below the registry's object in the hierarchy. The assertion before it is
  // a fatal one because this line dereferences the pointer.
  EXPECT_EQ(Managers::Sdk()->gameObject()->parent(), registry().gameObject());
  ASSERT_NE(Managers::Server(), nullptr);

  // A second title load in the same run: the first registry stays, Init sends nothing more.
  Managers* first = Managers::Instance();
  // Loads the title again within the same run. The counts below then differ by event: start_app
  // and start_plugin_init_start stay at 1, while app_title_main_start rises to 2 because the title
  // sends it at each load.
  Managers::Scene().LoadScene(SceneType::Title);
  ASSERT_TRUE(WaitForScene("Title"));
  RunFrames(2);
  EXPECT_EQ(Managers::Instance(), first);
  EXPECT_EQ(LogCount("!!! Managers Init"), 1);
  EXPECT_EQ(Analytics::Count("start_app"), 1);
  EXPECT_EQ(Analytics::Count("start_plugin_init_start"), 1);
  EXPECT_EQ(Analytics::Count("app_title_main_start"), 2);
  int registries = 0;
  // Instance() alone would not reveal a second registry left beside the first, so the count walks
  // the roots of each loaded scene and adds up the Managers components found beneath them.
  for (engine::Scene* s : engine::Engine::Get().scenes.LoadedScenes())
    for (const auto& root : s->roots()) registries += static_cast<int>(root->GetComponentsInChildren<Managers>(true).size());
  EXPECT_EQ(registries, 1);
}

TEST_F(ManagersTest, StagedInitialisationRunsItsStepsInOrderAtTheirTimes) {
  // Three frames are 0.05 s at 60 frames per second. With checks at about frames 3, 6 and 9, a
  // flag set at frame 7 is missed by the first two and seen by the third, hence the two "checking"
  // lines expected below.
  ArriveEventListAfter(7);  // arrives after the second check: two "checking" rounds
  // Taken directly before GameInit, and compared after RunUntil has stopped at the title's boot
  // call. Any frame run in between, for instance by a new wait added to this test, would shift the
  // exact frame count checked below.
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
  // The sound object is looked at only after the boot, and like the SDK object it has to be a
  // child of the registry. One load call is expected here, and the second boot must leave that
  // number alone.
  ASSERT_NE(Managers::Audio(), nullptr);
  EXPECT_EQ(Managers::Audio()->gameObject()->parent(), registry().gameObject());
  EXPECT_EQ(Managers::Audio()->LoadCalls(), 1);
  EXPECT_FALSE(registry().MainFirstInit);

  // A later boot of the same run keeps the sound object: 18 steps.
  ArriveEventListAfter(1);
  registry().GameInit();
  EXPECT_TRUE(RunUntil([&] { return title()->BootCalls() == 2; }, 5));
  std::vector<std::string> later = kInitOrderFirstBoot;
  // Index 5 is AudioManager.Load, so 19 names become 18 and the order of the others stays. The
  // unchanged LoadCalls value below confirms that the step was left out and not merely unreported.
  later.erase(later.begin() + 5);
  EXPECT_EQ(Steps(), later);
  EXPECT_EQ(Managers::Audio()->LoadCalls(), 1);
}

// The event list is never marked as arrived here, so the boot can only go on by giving up the
// wait. The time allowed is the limit plus 5, which leaves room for the steps that follow, and all
// 19 of them must still run.
TEST_F(ManagersTest, EventListWaitIsBounded) {
  registry().GameInit();
  EXPECT_TRUE(RunUntil([&] { return title()->BootCalls() == 1; }, Managers::kEventListWaitLimit + 5));
  EXPECT_TRUE(LogContains("[Event] Event list not received; going on without events"));
  EXPECT_EQ(Steps().size(), 19u);
}

// A step that throws must not end the routine awaiting it. The two routines throw different kinds
// of value: a std::runtime_error, and a plain int that no handler for std::exception would catch.
TEST_F(ManagersTest, SafeInitDropsAFailureSilentlyAndWaits) {
  bool after = false;
  DeferredCallHelper::StartRoutine([]() -> engine::Routine {
    co_await Managers::SafeInit("Failing", [] { throw std::runtime_error("boom"); });
    co_return;
  }());
  const auto errorsBefore = LogLines().size();
  // The flag goes in as a parameter and not as a capture. A coroutine copies its parameters into
  // its own frame, whereas captures live in the lambda object, a temporary that is gone after this
  // statement while the routine is still suspended.
  DeferredCallHelper::StartRoutine([](bool* flag) -> engine::Routine {
    co_await Managers::SafeInit("Failing", [] { throw 42; });
    *flag = true;
  }(&after));
  // The failed step still takes its 0.05 s wait, the same three frames as a step of the staged
  // initialisation: the routine is still waiting after two frames and has gone on after the third.
  RunFrames(2);
  EXPECT_FALSE(after);
  RunFrames(1);
  EXPECT_TRUE(after);
  EXPECT_EQ(LogLines().size(), errorsBefore);
}

TEST_F(ManagersTest, CountdownsMoveOnlyInTheTownOnceTimeIsInitialised) {
  TimeManager& time = Managers::Time();
  // Both counters start far above the roughly one second that a case runs, so neither reaches zero
  // during the test. Their values carry over from case to case, which is why each case compares
  // differences.
  time._curDailyTime = 100;
  time._curWeeklyTime = 200;
  struct Case {
    SceneType scene;
    bool initialised;
    bool moves;
  };
  // The first row has the right scene without the initialisation, the next four have the
  // initialisation in another scene, and the last has both. Neither condition is enough alone.
  const Case cases[] = {{SceneType::Main, false, false},     {SceneType::PlayerHouse, true, false},
                        {SceneType::ResidentHouse, true, false}, {SceneType::OtherPlayer, true, false},
                        {SceneType::Travel, true, false},        {SceneType::Main, true, true}};
  for (const Case& c : cases) {
    Managers::Scene().CurrentSceneType = c.scene;
    time._isUpdate = c.initialised;
    const double daily = time._curDailyTime, weekly = time._curWeeklyTime;
    const int64_t steps = engine::Time::fixedStepCount();
    RunFrames(60);
    // Elapsed time is worked out from the fixed steps that really ran, at 0.02 s each: 50 steps
    // give 1.0 s. Counting frames instead would be inexact, since 60 frames need not hold the same
    // number of fixed steps in each case.
    const double elapsed = (engine::Time::fixedStepCount() - steps) * 0.02;
    EXPECT_NEAR(daily - time._curDailyTime, c.moves ? elapsed : 0, 1e-6) << static_cast<int>(c.scene);
    EXPECT_NEAR(weekly - time._curWeeklyTime, c.moves ? elapsed : 0, 1e-6) << static_cast<int>(c.scene);
  }
}

// Walks one registry through its states in order: data not loaded, loaded without a pause, a full
// pause and resume, then a quit. Each part relies on the flags and the raise count left by the one
// before.
TEST_F(ManagersTest, PauseResumeAndQuitFollowTheDataLoadAndSceneRules) {
  int timerRaises = 0;
  Managers::Observer().eUpdateTimer.Add(this, [&] { ++timerRaises; });

  // Before the player data is loaded nothing happens.
  host().Pause();
  host().Resume();
  EXPECT_FALSE(LogContains("Focus Out"));
  EXPECT_EQ(timerRaises, 0);

  // From here on the same host calls are expected to have an effect, so the silence checked above
  // came from this flag.
  registry().IsDataload = true;
  // A resume without a handled pause does nothing.
  host().engine().lifecycle.BroadcastPause(false);
  EXPECT_EQ(timerRaises, 0);

  host().Pause();
  EXPECT_EQ(LogCount("Focus Out"), 1);
  host().Resume();
  // One raise for the whole pause and resume pair. The counter was still 0 after the lone resume,
  // so this one belongs to the handled pause.
  EXPECT_EQ(timerRaises, 1);

  // Quit after the data-error popup's quit button saves and uploads nothing.
  registry().isErrorQuit = true;
  // The town is a scene in which a quit does log the save check once the data is loaded, so its
  // absence below comes from isErrorQuit and not from the scene.
  Managers::Scene().CurrentSceneType = SceneType::Main;
  host().Quit();
  EXPECT_TRUE(LogContains("!!! Application Quit"));
  EXPECT_FALSE(LogContains("!!! Save Check"));
}

TEST_F(ManagersTest, OnlyTheRegistryOfTheRunDrivesTheFramePass) {
  struct Ticker : ICustomUpdate {
    int n = 0;
    void CustomUpdate() override { ++n; }
  } ticker;
  // The updater is handed the address of a local object, so the ticker has to be taken out again
  // before the test body ends.
  Managers::Updater().RegisterCustomUpdate(&ticker);
  // A second registry object (as a later title load brings) leaves the frame pass to the first.
  auto* second = engine::GameObject::Create("Second Registry");
  second->AddComponent<Managers>();
  RunFrames(3);
  // Three frames must give exactly three calls. If the second registry drove the pass too, the
  // count would come to 6.
  EXPECT_EQ(ticker.n, 3);
  Managers::Updater().RemoveCustomUpdate(&ticker);
}

// Pause, resume and quit with the store's folders set up, so that saves leave their versions.
class ManagersSaveTest : public RecordTest {
 protected:
  static constexpr const char* kLine = "Tutorial_07_Content_03";

  // Index 33 is the link between the two tutorial lists: this model row gives it the code name,
  // and the client record built in Reset gives it the clear state. Changing one index without the
  // other would break the pairing. A player is added only when the base fixture has left the list
  // empty.
  void SetUp() override {
    RecordTest::SetUp();
    Json_Model_Tutorial row;
    row.Index = 33;
    row.CodeName = kLine;
    data().Model_TutorialList = {row};
    if (data().Client_PlayerList.empty()) data().Client_PlayerList.push_back(std::make_shared<Json_Client_Player>());
  }
  // Brings a case to a known start and has to run before the pause or quit under test. Besides
  // setting the three conditions it empties the saved timers, the dump lists and the log, so
  // Saved, Stamped and the log counts see the current case alone.
  void Reset(SceneType scene, bool advert, bool lineClear) {
    Managers::Scene().CurrentSceneType = scene;
    Managers::Ads().IsShow = advert;
    auto tutorial = std::make_shared<Json_Client_Tutorial>();
    tutorial->Index = 33;
    tutorial->Clear = lineClear;
    data().Client_TutorialList = {tutorial};
    data().Client_SavedTimeList.clear();
    OxtelService::DumpLists.clear();
    engine::Debug::ClearLines();
  }
  // Takes any entry in the shared dump lists as proof of a save, which is only meaningful after
  // Reset has emptied them.
  bool Saved() const { return !OxtelService::DumpLists.empty(); }
  // A missing record, a record without an end time and an empty end time all count as not stamped.
  bool Stamped(const char* timer) const {
    auto t = DataFinder::General().FindSavedTimeBy(timer, false);
    return t && t->EndTime && !t->EndTime->empty();
  }
};

TEST_F(ManagersSaveTest, PauseSavesOutsideTheTitleWithoutAnAdvertAndStampsOfflineTimeOnceTheLineIsClear) {
  registry().IsDataload = true;
  struct Case {
    const char* what;
    SceneType scene;
    bool advert, lineClear;
    bool saved, offline;
  };
  // The first two rows have the line clear, so the scene or the advert alone must hold back both
  // save and stamp. The third row saves but gets no offline stamp, which isolates the line's part
  // in it.
  const Case cases[] = {
      {"title", SceneType::Title, false, true, false, false},
      {"advert showing", SceneType::Main, true, true, false, false},
      {"line not clear", SceneType::Main, false, false, true, false},
      {"line clear", SceneType::Main, false, true, true, true},
      {"player house", SceneType::PlayerHouse, false, true, true, true},
  };
  for (const Case& c : cases) {
    Reset(c.scene, c.advert, c.lineClear);
    host().Pause();
    // The pause is logged in each case, the title included: scene and advert decide only whether
    // it saves, not whether it is handled.
    EXPECT_EQ(LogCount("Focus Out"), 1) << c.what;
    EXPECT_EQ(Saved(), c.saved) << c.what;
    EXPECT_EQ(Stamped("EventNotice"), c.saved) << c.what;
    EXPECT_EQ(LogContains("!!! Saved Update Time"), c.offline) << c.what;
    EXPECT_EQ(Stamped("OfflineTime"), c.offline) << c.what;
    // Completes the pair, so that the next case starts with a new pause and not with one still
    // open.
    host().Resume();
  }
}

TEST_F(ManagersSaveTest, ResumeRecomputesTheDailyCountdownOnlyOutsideTheTitleWithoutAnAdvert) {
  registry().IsDataload = true;
  data().PlayerData()->NextDailyDate = "01/01/2001 12:00:00";
  struct Case {
    const char* what;
    SceneType scene;
    bool advert;
    bool recomputed;
  };
  const Case cases[] = {
      {"title", SceneType::Title, false, false},
      {"advert showing", SceneType::Main, true, false},
      {"town", SceneType::Main, false, true},
  };
  for (const Case& c : cases) {
    Reset(c.scene, c.advert, false);
    int timerRaises = 0;
    // The handler refers to a counter that lives for one pass of the loop, so it is removed at the
    // end of the pass. Left in place, it would write to a dead variable on the next resume.
    Managers::Observer().eUpdateTimer.Add(this, [&] { ++timerRaises; });
    host().Pause();
    // A marker value set between pause and resume. Only the resume comes after it and no frames
    // run, so a changed value means the countdown was recomputed there.
    Managers::Time()._curDailyTime = -777;
    host().Resume();
    EXPECT_EQ(Managers::Time()._curDailyTime != -777, c.recomputed) << c.what;
    // Every handled resume lets the saved timers catch up and cancels the notifications.
    EXPECT_EQ(timerRaises, 1) << c.what;
    EXPECT_EQ(LogCount("!!! Notifaction Android Cancle"), 1) << c.what;
    Managers::Observer().eUpdateTimer.Remove(this);
  }
}

TEST_F(ManagersSaveTest, QuitSavesUploadsAndClearsTheHubOnlyOnceTheDataIsLoaded) {
  struct Case {
    const char* what;
    bool dataLoaded, errorQuit;
    SceneType scene;
    bool lineClear;
    bool saved, saveCheck, offline;
  };
  // The first two rows do nothing beyond the log line. The title saves and uploads but skips the
  // save check, the town adds the check, and a clear line adds the offline stamp on top.
  const Case cases[] = {
      {"before the data load", false, false, SceneType::Main, true, false, false, false},
      {"after the data-error quit", true, true, SceneType::Main, true, false, false, false},
      {"title", true, false, SceneType::Title, true, true, false, false},
      {"town, line not clear", true, false, SceneType::Main, false, true, true, false},
      {"town, line clear", true, false, SceneType::Main, true, true, true, true},
  };
  for (const Case& c : cases) {
    Reset(c.scene, false, c.lineClear);
    registry().IsDataload = c.dataLoaded;
    registry().isErrorQuit = c.errorQuit;
    // One handler on an event that survives the clearing and one on an event that does not, so the
    // two checks at the end of the pass can tell a cleared hub from an untouched one.
    Managers::Observer().eGainToken.Add(this, [] {});
    Managers::Observer().eUpdateDaily.Add(this, [] {});
    // Calls the registry's handler directly and not the host's quit, so the loop can go on with
    // the next case on the same registry.
    registry().OnApplicationQuit();
    EXPECT_EQ(LogCount("!!! Application Quit"), 1) << c.what;
    EXPECT_EQ(Saved(), c.saved) << c.what;
    EXPECT_EQ(Stamped("EventNotice"), c.saved) << c.what;
    EXPECT_EQ(LogContains("[SaveData] All Save"), c.saved) << c.what;  // the whole-state upload
    EXPECT_EQ(LogContains("!!! Save Check"), c.saveCheck) << c.what;
    EXPECT_EQ(LogContains("!!! Save OfflineTime"), c.offline) << c.what;
    EXPECT_EQ(Stamped("OfflineTime"), c.offline) << c.what;
    // The quit clears the hub like a scene change: the four surviving events keep their handlers.
    EXPECT_TRUE(Managers::Observer().eGainToken.HasHandlers()) << c.what;
    // The hub is cleared in the same cases that save. Where the quit does nothing, this handler
    // must still be there.
    EXPECT_EQ(Managers::Observer().eUpdateDaily.HasHandlers(), !c.saved) << c.what;
    // Both are removed by hand, since eGainToken keeps its handler in each case and eUpdateDaily
    // does in the cases that save nothing. Otherwise they would pile up and falsify the next case.
    Managers::Observer().eGainToken.Remove(this);
    Managers::Observer().eUpdateDaily.Remove(this);
  }
}

}  // namespace
