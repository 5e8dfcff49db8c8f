// The guide follower's check on the touch guides: a guide left on a control a touch cannot use is
// reported once it has stayed so a while, a guide drawn under what it points at at once, and a
// guided control touched again and again while the lesson stands still is reported as done.
#include "app/town/GuideFollower.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/popups/PopupLayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "missions/TutorialManager.h"
#include "missions/guides/UI_TouchGuide.h"
#include "support/EngineFixture.h"

namespace {

constexpr double kGuideFrame = 1.0 / 60.0;

class GuideCheckTest : public testing_support::UISceneTest {
 public:
  void SetUp() override {
    UISceneTest::SetUp();
    canvas = engine::GameObject::Create("Canvas - HUD");
    canvas->SetLayer(engine::ui::kUILayer);
    canvas->AddComponent<engine::ui::Canvas>();
    canvas->AddComponent<engine::ui::RectTransform>()->StretchToParent();
    engine::GameObject* layer = engine::GameObject::Create(TutorialManager::kTouchGuideName);
    layer->SetLayer(engine::ui::kUILayer);
    layer->AddComponent<engine::ui::Canvas>()->sortingOrder = 100;
    layer->AddComponent<engine::ui::RectTransform>()->StretchToParent();
    guides = layer->AddComponent<UI_TouchGuide>();
    MakePanel();
  }
  // A shown panel "Panel" with its button "Btn_Go", in place of the last one.
  void MakePanel() {
    if (panel) engine::Destroy(panel);
    RunFrames(1);
    panel = popup_layout::AddPanel(canvas, "Panel", {0, 0}, {600, 600});
    button = popup_layout::AddButton(panel, "Btn_Go", {0, 0}, "Close", [] {})->gameObject();
    RunFrames(1);
  }
  void PointAt(engine::GameObject* target) {
    guides->SetGuide(target, 0, 1, 0, 0, "", false, false, false, TouchGuideDir::Right);
  }
  // Plays seconds of frames, checking after each; every finding line it reported.
  std::vector<std::string> Watch(double seconds) {
    std::vector<std::string> found;
    for (double t = 0; t + 1e-9 < seconds; t += kGuideFrame) {
      RunFrames(1);
      for (const std::string& line : check.Frame(kGuideFrame)) found.push_back(line);
    }
    return found;
  }

  engine::GameObject* canvas = nullptr;
  engine::GameObject* panel = nullptr;
  engine::GameObject* button = nullptr;
  UI_TouchGuide* guides = nullptr;
  town::GuideCheck check;
};

TEST_F(GuideCheckTest, AGuideOnAControlHiddenByItsParentIsReportedOnceItStaysSo) {
  PointAt(button);
  panel->SetActive(false);
  EXPECT_TRUE(Watch(town::GuideCheck::kStuckSeconds - 0.1).empty());
  const std::vector<std::string> want = {
      "guide: hidden \"Canvas - HUD/Panel/Btn_Go\": a guide has pointed at it for 3 s while Canvas - HUD/Panel above it "
      "is inactive"};
  EXPECT_EQ(Watch(0.2), want);
  // Once a run.
  EXPECT_TRUE(Watch(5).empty());
  EXPECT_EQ(check.Findings(), want);
}

TEST_F(GuideCheckTest, WhatAGuidePointsAtIsCheckedWhileTheGuideShows) {
  struct Case {
    const char* name;
    std::function<void(GuideCheckTest&)> change;  // after the guide is set
    std::vector<std::string> found;
  };
  const std::string path = "Canvas - HUD/Panel/Btn_Go";
  const std::string hiddenByPanel =
      "guide: hidden \"" + path + "\": a guide has pointed at it for 3 s while Canvas - HUD/Panel above it is inactive";
  const std::vector<Case> cases = {
      {"shown and interactable", [](GuideCheckTest&) {}, {}},
      {"inactive itself", [](GuideCheckTest& t) { t.button->SetActive(false); },
       {"guide: hidden \"" + path + "\": a guide has pointed at it for 3 s while it is inactive"}},
      {"not interactable", [](GuideCheckTest& t) { t.button->GetComponent<engine::ui::Button>()->interactable = false; },
       {"guide: not interactable \"" + path + "\": a guide has pointed at it for 3 s while it takes no touch"}},
      {"removed", [](GuideCheckTest& t) { engine::Destroy(t.button); },
       {"guide: missing \"" + path + "\": a guide has pointed at it for 3 s since it was removed"}},
      // The guide goes before the time is up: nothing to report.
      {"hidden while the guide goes", [](GuideCheckTest& t) {
         t.panel->SetActive(false);
         EXPECT_TRUE(t.Watch(2).empty());
         t.guides->Disable(false);
       }, {}},
      // Shown again a moment (a popup that opens late): the time starts again when it hides again.
      {"hidden, shown a moment, hidden again", [](GuideCheckTest& t) {
         t.panel->SetActive(false);
         EXPECT_TRUE(t.Watch(2).empty());
         t.panel->SetActive(true);
         EXPECT_TRUE(t.Watch(0.5).empty());
         t.panel->SetActive(false);
       }, {hiddenByPanel}},
      // Set again on another control: the time starts again with it.
      {"hidden, then set on a hidden one", [](GuideCheckTest& t) {
         t.panel->SetActive(false);
         EXPECT_TRUE(t.Watch(2).empty());
         t.guides->Disable(false);
         t.MakePanel();
         t.PointAt(t.button);
         t.panel->SetActive(false);
       }, {hiddenByPanel}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    guides->Disable(false);
    check = {};
    MakePanel();
    PointAt(button);
    EXPECT_TRUE(Watch(0.1).empty());
    c.change(*this);
    std::vector<std::string> found = Watch(town::GuideCheck::kStuckSeconds - 1);
    EXPECT_TRUE(found.empty()) << found.front();
    EXPECT_EQ(Watch(1.2), c.found);
  }
}

TEST_F(GuideCheckTest, AGuideDrawnUnderWhatItPointsAtIsReportedAtOnce) {
  PointAt(button);
  EXPECT_TRUE(Watch(0.5).empty());
  // The guides' canvas drawn below the screen it points into.
  guides->gameObject()->GetComponent<engine::ui::Canvas>()->sortingOrder = -1;
  const std::vector<std::string> want = {
      "guide: under \"UI_TouchGuide/TouchGuide\": the touch guide is drawn under Canvas - HUD/Panel/Btn_Go (canvas order 0 "
      "over -1), which it points at"};
  EXPECT_EQ(Watch(1.0 / 60), want);
  EXPECT_TRUE(Watch(1).empty()) << "once a run";
}

TEST_F(GuideCheckTest, AGuidedControlTouchedAgainAndAgainWhileTheLessonStandsStillIsDone) {
  engine::GameObject* other = popup_layout::AddButton(panel, "Btn_Other", {0, 200}, "Close", [] {})->gameObject();
  // Touches with the lesson moving on between them, or on another control in between, are sound.
  std::size_t progress = 0;
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(check.Touched(*button, ++progress).empty());
  ++progress;  // the last touch moved the lesson on
  for (int i = 0; i < town::GuideCheck::kIdleTouches - 1; ++i) EXPECT_TRUE(check.Touched(*button, progress).empty());
  EXPECT_TRUE(check.Touched(*other, progress).empty());
  for (int i = 0; i < town::GuideCheck::kIdleTouches - 1; ++i) EXPECT_TRUE(check.Touched(*button, progress).empty());
  EXPECT_EQ(check.Touched(*button, progress),
            (std::vector<std::string>{"guide: done \"Canvas - HUD/Panel/Btn_Go\": touched 4 times while a guide pointed at "
                                      "it, and the lesson did not move on"}));
  EXPECT_TRUE(check.Touched(*button, progress).empty());
  EXPECT_EQ(check.Findings().size(), 1u);
}

}  // namespace
