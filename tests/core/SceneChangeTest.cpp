// Scene changes through the loading screen.
#include <gtest/gtest.h>

#include "core/InputManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/PoolManager.h"
#include "core/SceneManagerEx.h"
#include "core/UpdateManager.h"
#include "data/DataManager.h"
#include "engine/host/Application.h"
#include "engine/time/Time.h"
#include "server/LoadingController.h"
#include "support/GameFixture.h"
#include "world/characters/CharacterEmotion.h"

namespace {

using testing_support::GameTest;
using SceneChangeTest = GameTest;

struct Ticker : ICustomUpdate {
  int n = 0;
  void CustomUpdate() override { ++n; }
};

TEST_F(SceneChangeTest, LoadSceneClearsPerSceneStateAndHoldsActivation) {
  const int owner = 0;
  ObserverManager& hub = Managers::Observer();
  hub.eResidentStart.Add(&owner, [] {});
  hub.eGainToken.Add(&owner, [] {});
  hub.eUpdateDaily.Add(&owner, [] {});
  Managers::Input().OnTouchAction.Add(&owner, [](TouchEvtType) {});
  Managers::Input().OnIgnoreUITouchAction.Add(&owner, [](TouchEvtType) {});
  Managers::Input().DragWithScrollViewAction.Add(&owner, [](TouchEvtType) {});
  Ticker ticker;
  Managers::Updater().RegisterCustomUpdate(&ticker);

  int loadedCalls = 0;
  int64_t loadedFrame = -1;
  Managers::Scene().OnSceneLoaded = [&] {
    ++loadedCalls;
    loadedFrame = engine::Time::frameCount();
  };
  const int unloadsBefore = engine::Application::unloadUnusedAssetsCount();
  Managers::Scene().LoadScene(SceneType::Main);

  // The new type is recorded at once while the old scene is still the active one.
  EXPECT_EQ(Managers::Scene().CurrentSceneType, SceneType::Main);
  EXPECT_TRUE(Managers::Scene().IsActiveScene(SceneType::Title));
  EXPECT_TRUE(Managers::Data().IsDataLoading);
  EXPECT_TRUE(hub.eResidentStart.HasHandlers());
  EXPECT_TRUE(hub.eGainToken.HasHandlers());
  EXPECT_FALSE(hub.eUpdateDaily.HasHandlers());
  EXPECT_FALSE(Managers::Input().OnTouchAction.HasHandlers());
  EXPECT_FALSE(Managers::Input().OnIgnoreUITouchAction.HasHandlers());
  EXPECT_TRUE(Managers::Input().DragWithScrollViewAction.HasHandlers());
  EXPECT_EQ(Managers::Updater().Count(), 0u);

  // Progress reaches 0.9 after three frames; activation is allowed 1 s (60 frames) later and the
  // scene becomes active in the frame after that.
  const int64_t start = engine::Time::frameCount();
  ASSERT_TRUE(RunUntil([] { return Managers::Scene().IsActiveScene(SceneType::Main); }, 5));
  const int64_t activatedAt = engine::Time::frameCount();
  EXPECT_EQ(activatedAt - start, 3 + 60 + 1);
  EXPECT_EQ(engine::Application::unloadUnusedAssetsCount(), unloadsBefore + 1);

  // The one-shot callback runs 2 s after the load, once.
  RunFor(1.9);
  EXPECT_EQ(loadedCalls, 0);
  RunFor(0.2);
  EXPECT_EQ(loadedCalls, 1);
  EXPECT_FALSE(static_cast<bool>(Managers::Scene().OnSceneLoaded));
  RunFor(3);
  EXPECT_EQ(loadedCalls, 1);
  EXPECT_EQ(loadedFrame - activatedAt, 120);  // 2 s after the load, to the frame

  // The loading screen survives and is reused.
  LoadingController* controller = Managers::Scene().Controller();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->gameObject()->name(), "Canvas - LoadingUI(Clone)");
  Managers::Scene().LoadScene(SceneType::PlayerHouse);
  ASSERT_TRUE(WaitForScene("PlayerHouse"));
  EXPECT_EQ(Managers::Scene().Controller(), controller);
}

TEST_F(SceneChangeTest, ADeveloperRestartLeavesTheCallbackUnset) {
  Managers::Reset();
  ASSERT_TRUE(WaitForScene("Title"));
  RunFor(2.5);
  EXPECT_FALSE(static_cast<bool>(Managers::Scene().OnSceneLoaded));
  EXPECT_TRUE(Managers::Scene().IsActiveScene(SceneType::Title));
}

TEST_F(SceneChangeTest, PoolsForgetTheirObjectsOnASceneChange) {
  CharacterEmotion* old = Managers::Pool().GetEmotion();
  ASSERT_NE(old, nullptr);
  // Kept alive across the load and retired, it would be handed out again if the pool remembered it.
  engine::DontDestroyOnLoad(old->gameObject());
  old->gameObject()->SetActive(false);
  ASSERT_EQ(Managers::Pool().GetEmotion(), old);

  Managers::Scene().LoadScene(SceneType::Main);
  ASSERT_TRUE(WaitForScene("Main"));
  CharacterEmotion* fresh = Managers::Pool().GetEmotion();
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, old);
}

}  // namespace
