// The town's navigation buttons as the town scene holds them: the navigator's shortcuts and its
// residents' shortcut from level 5, the housing button's camera move off the food market, and the
// dessert cafe's enter button that its host shows and hides.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/SceneManagerEx.h"
#include "core/UIManager.h"
#include "core/hud/buttons/UI_MainHousing.h"
#include "core/popups/StandInPopup.h"
#include "core/widgets/UI_DessertCafe.h"
#include "core/widgets/UI_Navigator.h"
#include "data/DataFinder.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UITree.h"
#include "missions/MissionManager.h"
#include "missions/TutorialManager.h"
#include "missions/guides/UI_TouchGuide.h"
#include "state/GameManager.h"
#include "world/CharacterManager.h"
#include "world/GridFixture.h"
#include "world/camera/CameraController.h"
#include "world/grid/FloorArea.h"
#include "world/npc/NPC_DessertCafe.h"

namespace {

// Slash-separated path from the canvas down. NavigatorChild appends a button's name to it, so a
// renamed canvas or navigator needs changing only here.
constexpr const char* kNavigator = "Canvas - Main/UI_Navigator";

// A child of the navigator by name.
std::string NavigatorChild(const char* name) {
  std::string path(kNavigator);
  path += '/';
  path += name;
  return path;
}

// Fixture that loads the real town scene and records mission reports. SetUp leaves the town
// unloaded, because the player's level has to be chosen first; each test, or the derived fixture,
// calls LoadTown itself.
class NavigationButtonsTest : public world_test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The two popups are registered under their names before any town is loaded. The tests later
    // find and close them through the same names.
    for (const char* name : {"MainHousing", "DessertCafe"}) StandInPopup::Register(name);
  }
  // The listener holds this fixture's address, so it goes before the fixture does. The time scale
  // is global and one test sets it to 0; restoring it here works even when a fatal assertion ends
  // that test early.
  void TearDown() override {
    Managers::Mission().eMissionProgressReported.Remove(this);
    engine::Time::SetTimeScale(1);
    WorldTest::TearDown();
  }
  // Level, daily flags and tutorial lines are written before the scene is loaded, since the
  // navigator's state in the loaded town depends on them. The report listener comes last, so
  // reports made during loading are not recorded.
  void LoadTown(int level) {
    player().Level = level;
    // Today's notices and attendance are behind the player: the town starts with no greeting popup.
    player().DailyNotice = true;
    player().IsAttendance = true;
    for (auto& line : data().Client_TutorialList) line->Clear = true;
    Managers::Scene().CurrentSceneType = SceneType::Main;
    LoadWorldScene("Main");
    if (engine::GameObject* stop = engine::GameObject::FindGlobal("Bus Station")) engine::DestroyImmediate(stop);
    Managers::Game().SetIsTouchBlock(false);
    RunFor(0.6);
    // The scene change cleared the mission hub's listeners.
    Managers::Mission().eMissionProgressReported.Add(
        this, [this](std::string key, int32_t count) { reports.emplace_back(std::move(key), count); });
  }
  static engine::GameObject* Find(const std::string& path) { return engine::ui::FindUIObject(path); }
  // A missing object counts as not shown, and so does an active button below a hidden parent.
  static bool Shown(const std::string& path) {
    engine::GameObject* go = Find(path);
    return go && go->activeInHierarchy();
  }
  static CameraController& Camera() { return *Managers::Game().Camera.Get(); }
  // Puts the camera at a point (z kept) with nothing moving it.
  static void CameraAt(float x, float y) {
    engine::Transform& t = Camera().transform();
    t.SetPosition({x, y, t.position().z});
  }
  // Counts how often a key was reported and ignores the amount sent with it.
  int Reports(const std::string& key) const {
    int n = 0;
    for (const auto& r : reports) n += r.first == key ? 1 : 0;
    return n;
  }

  std::vector<std::pair<std::string, int32_t>> reports;
};

TEST_F(NavigationButtonsTest, TheResidentsShortcutShowsFromLevelFiveAndThenStopsListening) {
  LoadTown(4);
  ASSERT_TRUE(Shown(kNavigator));
  EXPECT_FALSE(Shown(NavigatorChild("Btn_Resident")));
  // The event is raised without a change of level, which shows that the event alone does not bring
  // up the button: the level is checked as well.
  ObserverManager::Raise(Managers::Observer().ePlayerLevelUp);
  EXPECT_FALSE(Shown(NavigatorChild("Btn_Resident"))) << "still level 4";

  player().Level = 5;
  ObserverManager::Raise(Managers::Observer().ePlayerLevelUp);
  ASSERT_TRUE(Shown(NavigatorChild("Btn_Resident")));
  // The level-up no longer reaches the navigator.
  Find(NavigatorChild("Btn_Resident"))->SetActive(false);
  // The button was just hidden by hand. At level 5 a listener still in place would show it again
  // on this raise.
  ObserverManager::Raise(Managers::Observer().ePlayerLevelUp);
  EXPECT_FALSE(Shown(NavigatorChild("Btn_Resident")));
}

TEST_F(NavigationButtonsTest, TheNavigatorFollowsTheMainControlsOnceTheSixthTutorialIsClear) {
  LoadTown(5);
  EXPECT_TRUE(Shown(kNavigator));
  // LoadTown marked this line as clear, so it is undone here to let the same hide and show pair
  // run once without the condition and, further down, once with it.
  DataFinder::General().FindClientTutorialCodeNameBy(UI_Navigator::kTutorialLine)->Clear = false;
  Managers::UI().HideCameraUI();
  EXPECT_FALSE(Shown(kNavigator));
  Managers::UI().ShowCameraUI();
  EXPECT_FALSE(Shown(kNavigator)) << "the sixth tutorial is not clear";
  DataFinder::General().FindClientTutorialCodeNameBy(UI_Navigator::kTutorialLine)->Clear = true;
  Managers::UI().HideCameraUI();
  Managers::UI().ShowCameraUI();
  EXPECT_TRUE(Shown(kNavigator));
}

TEST_F(NavigationButtonsTest, EachShortcutFocusesItsAreaKeepingTheZoomButNotDuringATutorial) {
  LoadTown(5);
  struct Case {
    const char* button;
    engine::Vector3 target;
  };
  const Case cases[] = {{"Btn_FoodMarket", UI_Navigator::kFoodMarket},
                        {"Btn_Housing", UI_Navigator::kHousing},
                        {"Btn_Resident", UI_Navigator::kResident}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Each case starts from the same point, so no shortcut can pass because the previous one left
    // the camera at its goal.
    CameraAt(0, 0);
    const float zoom = Camera().CurrentOrthographicSize();
    ASSERT_TRUE(engine::ui::Press(NavigatorChild(c.button)));
    EXPECT_TRUE(Camera().IsFocusing());
    // The camera's target is limited to the town's bounds, so the raw area point is put through
    // the same limit before comparing.
    EXPECT_EQ(Camera().TargetPos(), Camera().GetPositionWithBoundary(c.target));
    RunFor(0.6);
    EXPECT_FALSE(Camera().IsFocusing());
    EXPECT_FLOAT_EQ(Camera().CurrentOrthographicSize(), zoom);
  }
  CameraAt(0, 0);
  Managers::Tutorial().IsTutorial = true;
  UI_Navigator* navigator = Find(kNavigator)->GetComponent<UI_Navigator>();
  // Calls the handler directly, so a refusal during the tutorial comes from the navigator's own
  // code and not from a blocked press.
  navigator->Navigate_Housing();
  EXPECT_FALSE(Camera().IsFocusing());
  Managers::Tutorial().IsTutorial = false;
}

TEST_F(NavigationButtonsTest, TheHousingButtonMovesTheCameraOffTheFoodMarketOnlyAndOpensHousingEitherWay) {
  LoadTown(5);
  UI_MainHousing* button = Managers::UI().MainHousing.Get();
  ASSERT_NE(button, nullptr);
  // Over the food market's stalls: to the nearest floor area, keeping the zoom.
  CameraAt(-20, 0);
  const engine::Vector3 from = Camera().transform().position();
  const FloorArea* nearest = nullptr;
  // Works out the expected area independently of the button. Squared distance in x and y is enough
  // for ranking: from (-20, 0), a point at (-10, 5) scores 100 + 25 = 125 and beats (0, 0) with
  // 400.
  float best = 1e30f;
  for (const auto& h : Managers::Grid().FloorAreaList)
    if (const FloorArea* area = h.Get()) {
      const engine::Vector3 p = area->transform().position();
      const float d = (p.x - from.x) * (p.x - from.x) + (p.y - from.y) * (p.y - from.y);
      // Both assignments belong to the condition through the comma. The comparison is strict, so
      // of two equally near areas the earlier one in the list is kept.
      if (d < best) best = d, nearest = area;
    }
  ASSERT_NE(nearest, nullptr);
  button->TryShowPopup();
  EXPECT_TRUE(Camera().IsFocusing());
  EXPECT_EQ(Camera().TargetPos(), Camera().GetPositionWithBoundary(nearest->transform().position()));
  RunFor(1);
  EXPECT_TRUE(Managers::UI().IsPopupVisible("MainHousing"));
  // Closed before the next part, or its visibility check would be met by the popup that is already
  // open.
  StandInPopup::Find("MainHousing")->Close();
  RunFor(1);

  // Over the house's land: no camera move, the popup still opens.
  CameraAt(0, 9);
  // The target keeps its last value after a move has ended, so an unchanged target together with
  // no focusing shows that no new move was started.
  const engine::Vector3 lastTarget = Camera().TargetPos();
  button->TryShowPopup();
  EXPECT_FALSE(Camera().IsFocusing());
  EXPECT_EQ(Camera().TargetPos(), lastTarget);
  RunFor(1);
  EXPECT_TRUE(Managers::UI().IsPopupVisible("MainHousing"));
  StandInPopup::Find("MainHousing")->Close();
  RunFor(1);

  // Over the food market with no floor area in the town: the camera stays too.
  Managers::Grid().FloorAreaList.clear();
  CameraAt(-20, 0);
  button->TryShowPopup();
  EXPECT_FALSE(Camera().IsFocusing());
  RunFor(1);
  EXPECT_TRUE(Managers::UI().IsPopupVisible("MainHousing"));
}

// Adds a loaded town at level 8 to the base fixture. Host and button are raw pointers fetched
// after the load, because the scene provides both, and they are good only while that scene stays.
class DessertCafeButtonTest : public NavigationButtonsTest {
 protected:
  void SetUp() override {
    NavigationButtonsTest::SetUp();
    LoadTown(8);
    host = Managers::Character().DessertCafe.Get();
    button = Managers::UI().DessertCafeBtn.Get();
  }
  // Reads the face object's own active flag, regardless of its parents.
  bool FaceShown() const { return button->_enterableBtn->activeSelf(); }

  NPC_DessertCafe* host = nullptr;
  UI_DessertCafe* button = nullptr;
};

TEST_F(DessertCafeButtonTest, ItsHostShowsAndHidesItAndItGoesAfterThreeSecondsOfUnscaledTime) {
  ASSERT_NE(host, nullptr);
  ASSERT_NE(button, nullptr) << "the scene's cafe button registers";
  EXPECT_FALSE(FaceShown());
  host->Selected();
  EXPECT_TRUE(FaceShown());
  EXPECT_FALSE(button->_lockedBtn->activeSelf());
  host->Deselected();
  EXPECT_FALSE(FaceShown());

  // With scaled time frozen, only unscaled time can end the wait. The second tap comes 2 s after
  // the first: 2.5 s later the face is still up, though 4.5 s have passed since the first tap, and
  // at 3.1 s it is gone.
  engine::Time::SetTimeScale(0);
  host->Selected();
  RunFor(2);
  host->Selected();
  RunFor(2.5);
  EXPECT_TRUE(FaceShown()) << "the second tap started the three seconds again";
  RunFor(0.6);
  EXPECT_FALSE(FaceShown());
}

TEST_F(DessertCafeButtonTest, EnteringTwiceFocusesOnceReportsOnceAndOpensTheCafeBehindTheInk) {
  ASSERT_FALSE(Managers::Tutorial().IsTutorial);
  host->Selected();
  button->Enter();
  // Comes before any frame has run, so the click flag from the first call is still set and this
  // call must add neither a report nor another focus.
  button->Enter();
  EXPECT_FALSE(FaceShown());
  EXPECT_TRUE(button->IsClicked());
  EXPECT_EQ(Reports("Open_Dessert_Store"), 1);
  EXPECT_TRUE(Camera().IsFocusing());
  EXPECT_EQ(Camera().TargetPos(), Camera().GetPositionWithBoundary(button->_enterableBtn->transform().position()));
  // The popup opens only after the focus and the ink transition, so the test waits for it with a
  // bound of 5.
  ASSERT_TRUE(RunUntil([] { return Managers::UI().IsPopupVisible("DessertCafe"); }, 5));
  EXPECT_FALSE(button->IsClicked()) << "cleared at the transition's midpoint";
  RunFor(3);
  EXPECT_EQ(StandInPopup::Find("DessertCafe")->initCalls.size(), 0u);
  StandInPopup::Find("DessertCafe")->Close();
  RunFor(1);
  // Entered again once cleared.
  host->Selected();
  button->Enter();
  EXPECT_EQ(Reports("Open_Dessert_Store"), 2);
}

TEST_F(DessertCafeButtonTest, TheCafeLessonHasNoTimerAndPointsTheTouchGuideAtTheFace) {
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.IsTutorial = true;
  // Both the tutorial flag and this key are set before the host is selected, since the selection
  // decides whether the hide timer starts.
  tutorial.AddKey(TutorialKey::EnterToDessertCafe);
  host->Selected();
  ASSERT_TRUE(FaceShown());
  EXPECT_FALSE(button->IsAutoHideRunning());
  auto* guides = engine::GameObject::FindGlobal("UI_TouchGuide")->GetComponent<UI_TouchGuide>();
  ASSERT_NE(guides, nullptr);
  // Checked on both sides of the 0.2 s delay: at 0.1 s the guide is still off, at 0.3 s it is on.
  RunFor(0.1);
  EXPECT_FALSE(guides->isActive());
  RunFor(0.2);
  EXPECT_TRUE(guides->isActive()) << "0.2 s later";
  // Brings the total to 4.3 s, well past the three seconds after which the face would go outside
  // the lesson.
  RunFor(4);
  EXPECT_TRUE(FaceShown());
  tutorial.DeleteKey(TutorialKey::EnterToDessertCafe);
  tutorial.IsTutorial = false;
}

}  // namespace
