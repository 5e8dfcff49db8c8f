// Popups by name: opening and closing through UIManager and the popup facility, with stand-in
// popups.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/PopupHide.h"
#include "core/popups/StandInPopup.h"
#include "engine/time/Time.h"
#include "engine/ui/UITree.h"
#include "state/GameManager.h"
#include "PopupFixture.h"
#include "missions/TutorialManager.h"

namespace {

using testing_support::ScreenTest;

class PopupTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    StandInPopup::Register("X");
    StandInPopup::Register("Y");
    // The counters tell whether an event was raised and how often. GoogleTest builds a new fixture
    // object for each test, so they start at zero.
    hub().eShowPopup.Add(this, [this] { ++shows; });
    hub().eHidePopup.Add(this, [this] { ++hides; });
    hub().eDisableCameraUI.Add(this, [this] { ++disables; });
    hub().eEnableCameraUI.Add(this, [this] { ++enables; });
  }
  ObserverManager& hub() { return Managers::Observer(); }
  UIManager& ui() { return Managers::UI(); }
  int shows = 0, hides = 0, disables = 0, enables = 0;
};

TEST_F(PopupTest, ShowHidesTheControlsAndCallsBackTwoFramesLater) {
  int deselected = 0;
  // ShowPopup runs this slot and leaves it empty, so a second popup would not deselect again.
  ObserverManager::SetSlot(hub().eDeselected, this, [&] { ++deselected; });
  // -1 stands for "not called yet", because 0 would mean a call in the same frame as the show.
  int64_t calledAt = -1;
  const int64_t start = engine::Time::frameCount();
  ui().ShowPopup("X", [&] {
    calledAt = engine::Time::frameCount() - start;
    // The arguments are an int and a std::string, the same types InitArgs asks for below.
    SendPopupInit(ui().Popups().Instance("Popup_X"), 7, std::string("seven"));
  });
  EXPECT_EQ(shows, 1);
  EXPECT_EQ(deselected, 1);
  EXPECT_FALSE(hub().eDeselected.HasHandlers());
  EXPECT_FALSE(ui().IsMainUIActivated);
  EXPECT_EQ(disables, 1);
  EXPECT_TRUE(ui().AnyPopupVisible());
  EXPECT_TRUE(ui().IsPopupVisible("X"));
  // One frame is too early for the callback; the second brings it, so calledAt becomes start + 2 -
  // start = 2.
  RunFrames(1);
  EXPECT_EQ(calledAt, -1);
  RunFrames(1);
  EXPECT_EQ(calledAt, 2);
  StandInPopup* x = StandInPopup::Find("X");
  // A fatal check, since x is dereferenced from here on.
  ASSERT_NE(x, nullptr);
  ASSERT_EQ(x->initCalls.size(), 1u);
  // The inner parentheses keep the comma of the template arguments from splitting the macro's
  // arguments.
  EXPECT_EQ((x->InitArgs<int, std::string>(0)), std::make_tuple(7, std::string("seven")));
  EXPECT_EQ(x->gameObject()->name(), "Popup_X");
  EXPECT_EQ(x->gameObject()->parent()->name(), "Canvas - Popup");
  // The show finishes after its frames; only then does the popup take presses.
  EXPECT_EQ(ui().Popups().StateOf(x->gameObject()), PopupFacility::State::Showing);
  // Two frames have already run, so this brings the total to exactly kShowFrames.
  RunFrames(PopupFacility::kShowFrames - 2);
  EXPECT_EQ(ui().Popups().StateOf(x->gameObject()), PopupFacility::State::Shown);
}

// A component no stand-in carries.
class NotOnStandIns : public engine::Component {};

// ShowPopupThen's callback runs only when the popup can still take it. The registry case ends the
// registry, so it comes last.
TEST_F(PopupTest, ShowPopupThenCallsBackOnlyWhileThePopupCanTakeIt) {
  struct Case {
    const char* what;
    const char* popup;
    bool wrongComponent;
    // Runs after the show call and before the frames that lead to the callback.
    std::function<void()> meanwhile;
    bool called;
    int logLines;
  };
  // Each row has its own popup name, because a popup left open by an earlier row would not be
  // shown again. In the second row the hide has begun but the instance still exists, so the
  // callback is still called.
  const Case cases[] = {
      {"open", "X", false, [] {}, true, 0},
      {"hidden before the callback", "Y", false, [this] { ui().HidePopup("Y"); }, true, 0},
      {"wrong component", "W", true, [] {}, false, 1},
      {"registry gone", "V", false, [this] { engine::DestroyImmediate(registry().gameObject()); }, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StandInPopup::Register(c.popup);
    // Drops the lines of the earlier rows, so LogCount below counts this row alone.
    engine::Debug::ClearLines();
    int calls = 0;
    if (c.wrongComponent) {
      ui().ShowPopupThen<NotOnStandIns>(c.popup, [&calls](NotOnStandIns&) { ++calls; });
    } else {
      // Holding calls by reference works because the callback fires inside RunFrames, in the same
      // pass of the loop.
      ui().ShowPopupThen<StandInPopup>(c.popup, [&calls, name = std::string(c.popup)](StandInPopup& popup) {
        ++calls;
        EXPECT_EQ(&popup, StandInPopup::Find(name));
      });
    }
    c.meanwhile();
    RunFrames(UIManager::kShowCallbackFrames);
    EXPECT_EQ(calls, c.called ? 1 : 0);
    EXPECT_EQ(LogCount(" for its callback."), c.logLines);
    // Lets a hide begun by this row run out before the next row starts.
    RunFrames(PopupFacility::kHideFrames);
  }
  // Destroying the registry's object in the last row leaves no instance, so nothing after this
  // point may use the managers.
  EXPECT_EQ(Managers::Instance(), nullptr);
}

TEST_F(PopupTest, AMissingOrVisibleNameIsNotFound) {
  bool called = false;
  ui().ShowPopup("Nope", [&] { called = true; });
  EXPECT_TRUE(LogContains("Popup_Nope is not found popup name."));
  EXPECT_EQ(shows, 1);  // raised before the look-up
  EXPECT_TRUE(ui().IsMainUIActivated);
  EXPECT_EQ(ui().ShowPopup<StandInPopup>("Nope"), nullptr);
  // Five frames are more than the two a callback takes, so one that has not come by now was
  // dropped.
  RunFrames(5);
  EXPECT_FALSE(called);

  ui().ShowPopup("X");
  RunFrames(10);
  int again = 0;
  engine::Debug::ClearLines();
  // A visible name logs the same message as an unknown one, but keeps its callback.
  ui().ShowPopup("X", [&] { ++again; });
  EXPECT_EQ(LogCount("Popup_X is not found popup name."), 1);
  EXPECT_EQ(disables, 1);  // not shown again
  RunFrames(2);
  EXPECT_EQ(again, 1);  // the callback still runs
  EXPECT_EQ(ui().Popups().VisiblePopups().size(), 1u);
}

TEST_F(PopupTest, GetPopupWithoutShowing) {
  int deselected = 0;
  ObserverManager::SetSlot(hub().eDeselected, this, [&] { ++deselected; });
  // With false the popup is built but left inactive. The show event and the deselection still
  // happen, while the controls stay up.
  engine::GameObject* popup = ui().GetPopup("X", false);
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_FALSE(ui().AnyPopupVisible());
  EXPECT_TRUE(ui().IsMainUIActivated);
  EXPECT_EQ(shows, 1);
  EXPECT_EQ(deselected, 1);
  EXPECT_EQ(ui().GetPopup("X", false), popup);  // the kept instance
  // The opener shows it itself.
  ui().Popups().Show(popup);
  EXPECT_TRUE(ui().AnyPopupVisible());
}

TEST_F(PopupTest, HideRunsOneQueuedActionAndTheControlsReturnWhenNoneIsVisible) {
  ui().ShowPopup("X");
  ui().ShowPopup("Y");
  RunFrames(PopupFacility::kShowFrames);
  std::vector<int> ran;
  // One hide takes one action from the front: closing Y runs 1, closing X runs 2.
  ui().HidePopupEventQueue.push_back([&] { ran.push_back(1); });
  ui().HidePopupEventQueue.push_back([&] { ran.push_back(2); });

  ui().HidePopup("Y");
  EXPECT_EQ(ran, std::vector<int>{1});
  EXPECT_EQ(hides, 1);
  EXPECT_FALSE(ui().IsPopupVisible("Y"));  // out of the queue at once
  EXPECT_TRUE(ui().IsPopupVisible("X"));
  // Well past the end of Y's hide, so the controls are held back by X and not by a hide still
  // running.
  RunFrames(PopupFacility::kHideFrames + 2);
  EXPECT_FALSE(ui().IsMainUIActivated);  // X is still open

  // Closing from inside the popup takes the same steps as HidePopup: one queued action, one hide
  // event.
  StandInPopup::Find("X")->Close();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  EXPECT_EQ(hides, 2);
  EXPECT_EQ(StandInPopup::Find("X")->hideCalls, 1);
  // Not at the moment of the close: on the first frame in which no popup is visible.
  for (int frame = 1; frame <= PopupFacility::kHideFrames; ++frame) {
    EXPECT_FALSE(ui().IsMainUIActivated) << frame;
    RunFrames(1);
    EXPECT_EQ(ui().AnyPopupVisible(), frame < PopupFacility::kHideFrames) << frame;
    EXPECT_EQ(ui().IsMainUIActivated, !ui().AnyPopupVisible()) << frame;
  }
  // One return of the controls for two closed popups.
  EXPECT_EQ(enables, 1);
  EXPECT_FALSE(StandInPopup::Find("X")->gameObject()->activeSelf());  // kept, not destroyed
  EXPECT_FALSE(ui().IsWaitingForPopupClose());

  // Closing something not visible still runs the steps.
  ui().HidePopupEventQueue.push_back([&] { ran.push_back(3); });
  ui().HidePopup("Nothing");
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(hides, 3);
  ui().HidePopup("Nothing");  // an empty queue
  EXPECT_EQ(hides, 4);
}

TEST_F(PopupTest, HideIsGuardedAndAReopenedPopupClosesAgain) {
  ui().ShowPopup("X");
  RunFrames(PopupFacility::kShowFrames);
  StandInPopup* x = StandInPopup::Find("X");
  x->Close();
  // This call comes while the first hide is still running and must not raise a second event.
  x->Close();
  EXPECT_EQ(hides, 1);
  RunFrames(PopupFacility::kHideFrames);
  ui().ShowPopup("X");
  EXPECT_EQ(StandInPopup::Find("X"), x);  // the same instance
  EXPECT_TRUE(x->IsHiding());             // until its show has finished
  // Once the show is finished the popup accepts a close again, so both counts go from 1 to 2.
  RunFrames(PopupFacility::kShowFrames);
  EXPECT_FALSE(x->IsHiding());
  x->Close();
  EXPECT_EQ(hides, 2);
  EXPECT_EQ(x->hideCalls, 2);
}

TEST_F(PopupTest, HideAllAndForcedHideAll) {
  ui().ShowPopup("X");
  ui().ShowPopup("Y");
  RunFrames(PopupFacility::kShowFrames);
  // The forced way has its own counter and leaves hideCalls at 0, which is why the ordinary round
  // below ends at 1 and not 2.
  ui().ForcedHideAllPopup();
  EXPECT_EQ(StandInPopup::Find("X")->forcedHideCalls, 1);
  EXPECT_EQ(StandInPopup::Find("Y")->forcedHideCalls, 1);
  EXPECT_EQ(StandInPopup::Find("X")->hideCalls, 0);
  RunFrames(PopupFacility::kHideFrames);
  ui().ShowPopup("X");
  ui().ShowPopup("Y");
  RunFrames(PopupFacility::kShowFrames);
  ui().HideAllPopup();
  EXPECT_EQ(StandInPopup::Find("X")->hideCalls, 1);
  EXPECT_EQ(StandInPopup::Find("Y")->hideCalls, 1);
}

TEST_F(PopupTest, TheVisibleListIsInShowOrder) {
  ui().ShowPopup("Y");
  ui().ShowPopup("X");
  auto visible = ui().Popups().VisiblePopups();
  ASSERT_EQ(visible.size(), 2u);
  EXPECT_EQ(visible[0]->name(), "Popup_Y");
  EXPECT_EQ(ui().Popups().LastShown()->name(), "Popup_X");
  EXPECT_EQ(ui().Popups().QueueNames(), (std::vector<std::string>{"Popup_Y", "Popup_X"}));
  // The one shown last is drawn on top.
  EXPECT_GT(visible[1]->GetSiblingIndex(), visible[0]->GetSiblingIndex());
}

TEST_F(PopupTest, DumpAndPressByPath) {
  ui().ShowPopup("X");
  RunFrames(PopupFacility::kShowFrames);
  const std::string dump = engine::ui::DumpUITree();
  // A substring search, so other canvases may stand in the dump too. Each level is indented by two
  // spaces, which makes the parent of an object part of the check.
  EXPECT_NE(dump.find("Canvas - Popup [Canvas, GraphicRaycaster] order=100\n"
                      "  Popup_X [Image, PopupHide, CanvasGroup]\n"
                      "    Container [Image]\n"
                      "      Txt_Title [Text] \"X\"\n"
                      "      Btn_Close [Image, Button] sprite=Btn_Close\n"),
            std::string::npos)
      << dump;

  // Under the touch block the press does nothing.
  Managers::Game().SetIsTouchBlock(true);
  auto blocked = engine::ui::Press("Popup_X/Container/Btn_Close");
  EXPECT_EQ(blocked.status, engine::ui::PressResult::Status::Blocked) << blocked.Describe();
  EXPECT_EQ(blocked.detail, "Touch Block");
  EXPECT_EQ(StandInPopup::Find("X")->hideCalls, 0);
  // Has to be lifted before the next press, or that one would be blocked as well.
  Managers::Game().SetIsTouchBlock(false);

  auto pressed = engine::ui::Press("Popup_X/Container/Btn_Close");
  EXPECT_TRUE(pressed) << pressed.Describe();
  EXPECT_EQ(StandInPopup::Find("X")->hideCalls, 1);
  EXPECT_EQ(hides, 1);
  // While it hides it takes no presses.
  EXPECT_EQ(engine::ui::Press("Popup_X/Container/Btn_Close").status,
            engine::ui::PressResult::Status::NotInteractable);
}

TEST_F(PopupTest, APopupDiesWithItsSceneAndIsBuiltAgain) {
  ui().ShowPopup("X");
  RunFrames(PopupFacility::kShowFrames);
  engine::GameObject* first = ui().Popups().Instance("Popup_X");
  ASSERT_NE(first, nullptr);
  // The popup is destroyed with the old scene, so first must not be used after this line.
  Managers::Scene().LoadScene(SceneType::Main);
  ASSERT_TRUE(WaitForScene("Main"));
  EXPECT_EQ(ui().Popups().Instance("Popup_X"), nullptr);
  EXPECT_FALSE(ui().AnyPopupVisible());
  EXPECT_FALSE(ui().IsPopupVisible("X"));
  // The registered name outlives the scene change, so showing it builds a new instance.
  ui().ShowPopup("X");
  EXPECT_NE(ui().Popups().Instance("Popup_X"), nullptr);
  EXPECT_TRUE(ui().IsPopupVisible("X"));
}

TEST_F(PopupTest, BackKeyHandlerRespectsTutorialsAndTheHideableFlag) {
  ui().ShowPopup("X");
  RunFrames(PopupFacility::kShowFrames);
  PopupHide* hider = ui().Popups().Instance("Popup_X")->GetComponent<PopupHide>();
  ASSERT_NE(hider, nullptr);
  // Each refusal is tried alone, with the other condition allowing the hide. The last Hide, with
  // both allowing it, shows that these two were the obstacles.
  Managers::Tutorial().IsTutorial = true;
  hider->Hide();
  EXPECT_EQ(StandInPopup::Find("X")->hideCalls, 0);
  Managers::Tutorial().IsTutorial = false;
  hider->_isHideable = false;
  hider->Hide();
  EXPECT_EQ(StandInPopup::Find("X")->hideCalls, 0);
  hider->_isHideable = true;
  hider->Hide();
  EXPECT_EQ(StandInPopup::Find("X")->hideCalls, 1);
}

TEST_F(PopupTest, ApplicationQuitOnlyInTheTown) {
  StandInPopup::Register("ApplicationQuit");
  ui().ShowApplicationQuitPopup();
  EXPECT_FALSE(ui().IsPopupVisible("ApplicationQuit"));
  // The first call was made in the title scene and opened nothing; the same call works once the
  // scene type and the player data are set.
  EnterTown();
  ui().ShowApplicationQuitPopup();
  EXPECT_TRUE(ui().IsPopupVisible("ApplicationQuit"));
}

}  // namespace
