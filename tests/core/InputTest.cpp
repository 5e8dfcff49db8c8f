// Touch input: the three channels, the drag threshold, the tap effect and the back key.
#include <gtest/gtest.h>

#include <vector>

#include "PopupFixture.h"
#include "core/EffectManager.h"
#include "core/InputManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/PopupHide.h"
#include "core/popups/StandInPopup.h"
#include "engine/camera/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "missions/TutorialManager.h"

namespace {

using engine::TouchInjector;
using engine::Vector2;
using testing_support::ScreenTest;
using Events = std::vector<TouchEvtType>;

// kWorld lies clear of the button, while kOnButton is the screen centre, which the button covers.
// The tests pick one or the other to choose between a touch on the world and a touch on the UI.
constexpr Vector2 kWorld{100, 100};
constexpr Vector2 kOnButton{540, 960};

// Builds a canvas with one button and a main camera, then records what each of the three input
// channels reports in a list of its own. A test injects touches, runs frames so that they are
// processed, and compares the lists.
class InputTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // The threshold depends on the screen density, so it is fixed here; the drag test relies on
    // exactly 10 pixels.
    engine::Screen::SetDpi(250);  // a 10-pixel drag threshold
    auto* canvas = engine::GameObject::Create("Canvas - Main");
    canvas->SetLayer(5);
    canvas->AddComponent<engine::ui::Canvas>();
    canvas->AddComponent<engine::ui::GraphicRaycaster>();
    auto* button = engine::GameObject::Create("Btn_Shop", canvas);
    // Layer 5 is one of the two layers that count as UI. With another layer the button would be
    // hit but would not silence the main channel.
    button->SetLayer(5);
    button->AddComponent<engine::ui::RectTransform>()->sizeDelta = {200, 200};
    button->AddComponent<engine::ui::Image>();
    button->AddComponent<engine::ui::Button>();
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>();

    InputManager& in = Managers::Input();
    in.OnTouchAction.Add(this, [this](TouchEvtType t) { main.push_back(t); });
    in.OnIgnoreUITouchAction.Add(this, [this](TouchEvtType t) { ignoreUI.push_back(t); });
    in.DragWithScrollViewAction.Add(this, [this](TouchEvtType t) { scroll.push_back(t); });
  }
  // Counts the entries in the list, whether or not they are still playing.
  int SoleEffects() const { return static_cast<int>(Managers::Effect().UIParticleList(EffectType::Sole)->size()); }
  Events main, ignoreUI, scroll;
};

TEST_F(InputTest, ATapAndADragOnEachChannel) {
  TouchInjector::Tap(kWorld);
  RunFrames(2);
  EXPECT_EQ(main, (Events{TouchEvtType::Down, TouchEvtType::Click}));
  EXPECT_EQ(ignoreUI, (Events{TouchEvtType::Down, TouchEvtType::Click}));
  // The scroll channel gets no Down; its first event is the Click, or the Drag in the part below.
  EXPECT_EQ(scroll, (Events{TouchEvtType::Click}));

  main.clear();
  ignoreUI.clear();
  scroll.clear();
  TouchInjector::Down(0, kWorld);
  RunFrames(1);
  // The distance has to exceed the threshold, so 10 pixels give nothing, 11 give the first Drag,
  // and the move to 30 gives the second. Distances are measured from where the finger went down.
  TouchInjector::Move(0, kWorld + Vector2{10, 0});  // exactly the threshold: no drag
  RunFrames(1);
  EXPECT_EQ(main, (Events{TouchEvtType::Down}));
  TouchInjector::Move(0, kWorld + Vector2{11, 0});  // one pixel more
  RunFrames(1);
  TouchInjector::Move(0, kWorld + Vector2{30, 0});
  RunFrames(1);
  TouchInjector::Up(0);
  RunFrames(1);
  // Once a drag has begun the touch ends with Up; without one it ends with Click.
  EXPECT_EQ(main, (Events{TouchEvtType::Down, TouchEvtType::Drag, TouchEvtType::Drag, TouchEvtType::Up}));
  EXPECT_EQ(ignoreUI, (Events{TouchEvtType::Down, TouchEvtType::Drag, TouchEvtType::Drag, TouchEvtType::Up}));
  EXPECT_EQ(scroll, (Events{TouchEvtType::Drag, TouchEvtType::Drag, TouchEvtType::Up}));
  EXPECT_FALSE(Managers::Input().IsDragging());
}

TEST_F(InputTest, TheMainChannelIsSilentOverTheUI) {
  EXPECT_FALSE(InputManager::IsPointerOverUIObject());
  TouchInjector::Tap(kOnButton);
  RunFrames(2);
  EXPECT_TRUE(main.empty());
  // The same tap does reach this channel, which shows that the touch was processed and that the
  // main channel alone held it back.
  EXPECT_EQ(ignoreUI, (Events{TouchEvtType::Down, TouchEvtType::Click}));

  // Began outside, ended over the UI: a Down and nothing after it.
  ignoreUI.clear();
  TouchInjector::Down(0, kWorld);
  // From here on the finger is over the button, so neither the drag nor its end reaches the main
  // channel. Its listeners must cope with a Down that no Up follows.
  TouchInjector::Move(0, kOnButton);
  TouchInjector::Up(0);
  RunFrames(3);
  EXPECT_EQ(main, (Events{TouchEvtType::Down}));

  // A layer other than 5 and 11 does not count as UI.
  main.clear();
  // The button is still under the finger; its layer is all that changes, and the main channel
  // hears the tap again.
  engine::GameObject::FindGlobal("Canvas - Main/Btn_Shop")->SetLayer(0);
  TouchInjector::Tap(kOnButton);
  RunFrames(2);
  EXPECT_EQ(main, (Events{TouchEvtType::Down, TouchEvtType::Click}));
}

TEST_F(InputTest, TwoFingersMakeNoEventsAndNoEffect) {
  // Both fingers go down before a frame runs, so the input never sees a single finger that could
  // start a tap.
  TouchInjector::Down(0, kWorld);
  TouchInjector::Down(1, kWorld + Vector2{300, 300});
  TouchInjector::Up(0);
  TouchInjector::Up(1);
  RunFrames(3);
  EXPECT_TRUE(main.empty());
  EXPECT_TRUE(ignoreUI.empty());
  EXPECT_EQ(SoleEffects(), 0);
  // Any touch resets the idle timers.
  Managers::UI().IdleTime = 5;
  // Both timers get a value other than 0 so that the reset can be seen. Two fingers are used to
  // show that even a touch that makes no events resets them.
  Managers::UI().AutoADTime = 5;
  TouchInjector::Down(0, kWorld);
  TouchInjector::Down(1, kWorld);
  RunFrames(1);
  EXPECT_EQ(Managers::UI().IdleTime, 0);
  EXPECT_EQ(Managers::UI().AutoADTime, 0);
}

TEST_F(InputTest, ATapPlaysTheSoleEffectWhereItEndsOutsideTutorials) {
  TouchInjector::Tap({540, 960});
  RunFrames(2);
  ASSERT_EQ(SoleEffects(), 1);
  engine::UIParticle* sole = Managers::Effect().UIParticleList(EffectType::Sole)->front().Get();
  ASSERT_NE(sole, nullptr);
  // The camera stands at x 0, y 0, so the screen centre maps to the world origin. The effect is
  // placed at z 0 and not at the camera's own z of -10.
  EXPECT_EQ(sole->transform().position(), engine::Vector3(0, 0, 0));  // the screen centre in the world
  EXPECT_EQ(sole->scale, 1.0f);
  EXPECT_TRUE(sole->IsAlive());

  // A drag plays none; nor does a tap during a tutorial.
  TouchInjector::Down(0, kWorld);
  TouchInjector::Move(0, kWorld + Vector2{50, 0});
  TouchInjector::Up(0);
  RunFrames(3);
  Managers::Tutorial().IsTutorial = true;
  TouchInjector::Tap(kWorld);
  RunFrames(2);
  Managers::Tutorial().IsTutorial = false;
  EXPECT_EQ(SoleEffects(), 1);
  // The count of entries would stay at 1 if the existing effect were simply played again, so the
  // play count is checked as well.
  EXPECT_EQ(sole->particles().front()->playCount(), 1);
}

// The pointing hand of the tutorial, recording what hides it.
struct TouchGuideProbe : engine::Component {
  // Stores the argument of each call, so a test sees both how often the guide was hidden and with
  // which value.
  void Disable(bool isGuide) { hides.push_back(isGuide); }
  std::vector<bool> hides;
};

TEST_F(InputTest, ATouchOutsideTutorialsAndEveryPopupHideTheTouchGuide) {
  engine::ComponentRegistry::RegisterOperation<TouchGuideProbe, bool>("Disable", &TouchGuideProbe::Disable);
  // The probe is never handed to the input code; the object's name and the registered operation
  // are what lead to it.
  auto* guide = engine::GameObject::Create(TutorialManager::kTouchGuideName)->AddComponent<TouchGuideProbe>();
  TouchInjector::Tap(kWorld);
  RunFrames(2);
  // The tap makes a Down and a Click but hides the guide once.
  EXPECT_EQ(guide->hides, (std::vector<bool>{false}));

  Managers::Tutorial().IsTutorial = true;
  TouchInjector::Tap(kWorld);
  RunFrames(2);
  EXPECT_EQ(guide->hides.size(), 1u) << "a touch during a tutorial keeps the guide";
  StandInPopup::Register("X");
  Managers::UI().ShowPopup("X");
  // No frame runs between ShowPopup and this check, so the popup hides the guide at once, and does
  // so even during a tutorial.
  EXPECT_EQ(guide->hides, (std::vector<bool>{false, false}));
  Managers::Tutorial().IsTutorial = false;
}

TEST_F(InputTest, BackKeyClosesThePopupShownLastOrAsksToQuit) {
  // The quit question is offered in the town, so the last check of this test depends on this call.
  EnterTown();
  StandInPopup::Register("X");
  StandInPopup::Register("Y");
  StandInPopup::Register("ApplicationQuit");
  UIManager& ui = Managers::UI();
  ui.ShowPopup("X");
  ui.ShowPopup("Y");
  // Lets both popups finish showing before the key is pressed.
  RunFrames(PopupFacility::kShowFrames);

  TouchInjector::BackKey();
  RunFrames(1);
  EXPECT_EQ(StandInPopup::Find("Y")->hideCalls, 1);
  // One press closes one popup: Y, shown last, goes and X stays until the next press.
  EXPECT_EQ(StandInPopup::Find("X")->hideCalls, 0);
  // Y has to finish hiding before the second press, so that X is then the popup shown last.
  RunFrames(PopupFacility::kHideFrames);
  TouchInjector::BackKey();
  RunFrames(1);
  EXPECT_EQ(StandInPopup::Find("X")->hideCalls, 1);
  RunFrames(PopupFacility::kHideFrames);
  ASSERT_FALSE(ui.AnyPopupVisible());

  // None open: during a tutorial nothing, otherwise the quit question.
  Managers::Tutorial().IsTutorial = true;
  TouchInjector::BackKey();
  RunFrames(1);
  EXPECT_FALSE(ui.IsPopupVisible("ApplicationQuit"));
  Managers::Tutorial().IsTutorial = false;

  // Nothing while a finger touches or during a scene load.
  TouchInjector::Down(0, kWorld);
  TouchInjector::BackKey();
  RunFrames(1);
  EXPECT_FALSE(ui.IsPopupVisible("ApplicationQuit"));
  TouchInjector::Up(0);
  // The finger must be fully released here, or it would block the key in the next step and hide
  // the effect of the loading flag.
  RunFrames(2);
  Managers::Data().IsDataLoading = true;
  TouchInjector::BackKey();
  RunFrames(1);
  EXPECT_FALSE(ui.IsPopupVisible("ApplicationQuit"));
  Managers::Data().IsDataLoading = false;

  // With the blocks lifted the same key press opens the question, which shows that the refusals
  // above came from those conditions.
  TouchInjector::BackKey();
  RunFrames(1);
  EXPECT_TRUE(ui.IsPopupVisible("ApplicationQuit"));
}

TEST_F(InputTest, OutsideTheTownTheBackKeyOffersNothing) {
  StandInPopup::Register("ApplicationQuit");
  // EnterTown was not called and no popup is open, so the key has nothing to close and nothing to
  // ask.
  TouchInjector::BackKey();
  RunFrames(1);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("ApplicationQuit"));
}

TEST_F(InputTest, ClearEmptiesTwoChannels) {
  Managers::Input().Clear();
  EXPECT_FALSE(Managers::Input().OnTouchAction.HasHandlers());
  EXPECT_FALSE(Managers::Input().OnIgnoreUITouchAction.HasHandlers());
  // The fixture put a handler on all three channels. Clear leaves this one in place, so its
  // listeners have to be removed separately.
  EXPECT_TRUE(Managers::Input().DragWithScrollViewAction.HasHandlers());
  EXPECT_FLOAT_EQ(InputManager::_dragThreshold(), 10.0f);
}

}  // namespace
