// The small animations and input behaviours: the squash bounce, the frame animations with and
// without one-shot states, the spins and the periodic turn and shake, the page curl, the
// hold-to-repeat button and the tab look.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/widgets/ButtonHoldHandler.h"
#include "core/widgets/Category.h"
#include "core/widgets/ChewyTweener.h"
#include "core/widgets/ImageAnimation.h"
#include "core/widgets/ImageAnimationWithState.h"
#include "core/widgets/ImageRotate.h"
#include "core/widgets/LoopRotation.h"
#include "core/widgets/PageEffect.h"
#include "core/widgets/ShakeRotation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/GameFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;
namespace ui = engine::ui;

// Notes the game time of every call.
class CallClock : public engine::Component {
 public:
  void Hold() { holds.push_back(engine::Time::time()); }
  void Click() { clicks.push_back(engine::Time::time()); }
  std::vector<float> holds;
  std::vector<float> clicks;
};

class SmallAnimationsTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The button's events call these methods by name. The same two strings are used where the
    // hold-button fixture fills its event lists.
    engine::ComponentRegistry::RegisterOperation("Clock_Hold", &CallClock::Hold);
    engine::ComponentRegistry::RegisterOperation("Clock_Click", &CallClock::Click);
  }
  // A component added to a fresh object, with fields set before it wakes.
  template <class T, class Setup>
  T* Make(const char* name, Setup&& setup, GameObject* parent = nullptr) {
    // The setup runs while the object is still outside the scene. Settings that are read on
    // waking, such as _playOnAwake, would come too late if they were set after Attach. The pointer
    // returned stays good because the scene takes over the object itself.
    auto detached = GameObject::CreateDetached(name);
    auto* t = detached->AddComponent<T>();
    setup(*t, *detached);
    GameObject::Attach(std::move(detached), parent);
    return t;
  }
};

// ---- the squash bounce

TEST_F(SmallAnimationsTest, TheBounceSwingsTheScaleAndHopsOnlyWithAJumpStrength) {
  struct Case {
    float duration, jump;
    float halfPeriod;
  };
  // A duration of 0 is expected to behave like one second. The other case checks that the
  // half-period follows the duration that was set.
  for (const Case& c : {Case{0, 0, 1.0f}, Case{0.5f, 2, 0.5f}}) {
    auto* bounce = Make<ChewyTweener>("Bubble", [&](ChewyTweener& t, GameObject& go) {
      t._scaleStrength = 10;
      t._jumpStrength = c.jump;
      t._duration = c.duration;
      // Starting at y = 5 shows that the hop is added to the object's own place: 5 + 2 = 7 at the
      // top with a jump strength of 2, and 5 throughout with 0.
      go.transform().SetLocalPosition({0, 5, 0});
    });
    EXPECT_TRUE(bounce->IsPlaying());
    RunFor(c.halfPeriod);
    const Vector3 squashed = bounce->transform().localScale();
    EXPECT_NEAR(squashed.x, 1.3f, 1e-4) << c.duration;
    EXPECT_NEAR(squashed.y, 0.85f, 1e-4);
    EXPECT_NEAR(squashed.z, 2.0f, 1e-4);
    EXPECT_NEAR(bounce->transform().localPosition().y, 5 + c.jump, 1e-4) << "jump " << c.jump;
    // The second half undoes the first, so a full swing takes two durations and ends at the scale
    // and height it began with.
    RunFor(c.halfPeriod);
    EXPECT_NEAR(bounce->transform().localScale().x, 1.0f, 1e-4) << "and back the same way";
    EXPECT_NEAR(bounce->transform().localPosition().y, 5, 1e-4);
  }
}

TEST_F(SmallAnimationsTest, PlayWhilePlayingGoesOnAndStopHoldsWhereItIs) {
  auto* bounce = Make<ChewyTweener>("Bubble", [](ChewyTweener& t, GameObject&) {
    t._scaleStrength = 10;
    t._duration = 1;
    // Switched off because the bounce otherwise starts by itself, as the test above relies on.
    t._playOnAwake = false;
  });
  RunFor(0.5);
  EXPECT_FALSE(bounce->IsPlaying());
  EXPECT_FLOAT_EQ(bounce->transform().localScale().x, 1.0f);
  bounce->Play();
  RunFor(0.5);
  // Half of the one-second outward swing, so the scale is still growing and the next frame must
  // make it larger.
  const float halfway = bounce->transform().localScale().x;
  EXPECT_GT(halfway, 1.0f);
  bounce->Play();  // playing: no restart
  RunFrames(1);
  // A restart would have thrown the scale back to about 1, below the halfway value.
  EXPECT_GT(bounce->transform().localScale().x, halfway);
  bounce->Stop();
  const float held = bounce->transform().localScale().x;
  RunFor(0.3);
  EXPECT_FLOAT_EQ(bounce->transform().localScale().x, held);
  bounce->Play();  // stopped: from the beginning
  // Checked without running a frame: Play puts the scale back to its start inside the call.
  EXPECT_FLOAT_EQ(bounce->transform().localScale().x, 1.0f);
}

// ---- frame animations

TEST_F(SmallAnimationsTest, AOneWayAnimationStopsOnItsLastFrameHiddenAndResetRunsItAgain) {
  ui::Image* image = nullptr;
  auto* anim = Make<ImageAnimation>("Sparkle", [&](ImageAnimation& a, GameObject& go) {
    image = go.AddComponent<ui::Image>();
    a.anims = {"F0", "F1", "F2"};
    a.delay = 0.1f;
    a.isLoop = false;
  });
  // Lets the animation start and show its first frame. Each frame then lasts 0.1 seconds.
  RunFrames(1);
  EXPECT_EQ(image->sprite, "F0");
  // Lands in the span of F2, which runs from 0.2 to 0.3 seconds. The next 0.15 go past its end.
  RunFor(0.25);
  EXPECT_EQ(image->sprite, "F2");
  EXPECT_TRUE(anim->gameObject()->activeSelf()) << "the last frame shows for its delay";
  RunFor(0.15);
  EXPECT_FALSE(anim->gameObject()->activeSelf());
  EXPECT_FALSE(anim->enabled());
  EXPECT_EQ(anim->CurrentFrame(), 2);
  // Puts frame 0 back and enables the component, but leaves the object hidden. The frames only run
  // again once the owner shows it.
  anim->Reset_Animation();
  EXPECT_TRUE(anim->enabled());
  EXPECT_EQ(image->sprite, "F0");
  EXPECT_FALSE(anim->gameObject()->activeSelf()) << "showing the object is its owner's business";
  anim->gameObject()->SetActive(true);
  RunFor(0.15);
  EXPECT_EQ(image->sprite, "F1");
  // Stopped, it holds frame 0 and stays on.
  anim->Stop_Animation();
  // Five delays long, so an animation that was still running would have moved on from F0.
  RunFor(0.5);
  EXPECT_EQ(image->sprite, "F0");
  EXPECT_TRUE(anim->enabled());
}

TEST_F(SmallAnimationsTest, ALoopingAnimationStartsOverAfterItsLastFrame) {
  ui::Image* image = nullptr;
  // isLoop is left alone, so this also pins looping as the default.
  Make<ImageAnimation>("Spinner", [&](ImageAnimation& a, GameObject& go) {
    image = go.AddComponent<ui::Image>();
    a.anims = {"F0", "F1"};
    a.delay = 0.1f;
  });
  std::vector<std::string> seen;
  for (int i = 0; i < 30; ++i) {
    RunFrames(1);
    // Notes a sprite only when it differs from the last one. Thirty frames are half a second, or
    // about five spans of 0.1, which gives the four entries asked for with some room.
    if (seen.empty() || seen.back() != image->sprite) seen.push_back(image->sprite);
  }
  ASSERT_GE(seen.size(), 4u);
  for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], i % 2 ? "F1" : "F0") << i;
}

TEST_F(SmallAnimationsTest, AStateTriggerPlaysItsFramesOnceAndAnUnknownOnePlaysNothing) {
  ui::Image* image = nullptr;
  auto* anim = Make<ImageAnimationWithState>("Cat", [&](ImageAnimationWithState& a, GameObject& go) {
    image = go.AddComponent<ui::Image>();
    a.anims = {"Idle0", "Idle1", "Idle2"};
    a.delay = 0.1f;
    // These frames belong to trigger 1. The number 7 used first has no frames.
    a.state_2 = {"Jump0", "Jump1"};
  });
  RunFor(0.15);
  EXPECT_EQ(image->sprite, "Idle1");
  anim->SetTrigger(7);
  EXPECT_FALSE(anim->IsTrigger()) << "nothing to play";
  EXPECT_EQ(anim->CurrentFrame(), 0) << "the normal animation counts again from its first frame";
  // Counted from the trigger, 0.1 seconds reach Idle1. Had the old count gone on, 0.25 seconds in
  // all would show Idle2.
  RunFor(0.1);
  EXPECT_EQ(image->sprite, "Idle1");

  anim->SetTrigger(1);
  EXPECT_TRUE(anim->IsTrigger());
  // The first state frame is shown inside SetTrigger, before a game frame has run.
  EXPECT_EQ(image->sprite, "Jump0");
  RunFor(0.12);
  EXPECT_EQ(image->sprite, "Jump1");
  // About 0.22 seconds after the trigger, past the two state frames of 0.1 each, so the state has
  // ended.
  RunFor(0.1);
  EXPECT_FALSE(anim->IsTrigger());
  // Idle0 has its 0.1 seconds after the state ends, and this wait takes the clock just past them
  // to Idle1.
  RunFor(0.11);
  EXPECT_EQ(image->sprite, "Idle1") << "the normal animation goes on from its first frame";
}

TEST_F(SmallAnimationsTest, AOneWayStateAnimationHidesItsObjectButStaysOn) {
  for (bool hide : {true, false}) {
    auto* anim = Make<ImageAnimationWithState>("Cat", [&](ImageAnimationWithState& a, GameObject& go) {
      go.AddComponent<ui::Image>();
      a.anims = {"A", "B"};
      a.delay = 0.1f;
      a.isLoop = false;
      a.isHide = hide;
    });
    RunFor(0.5);
    EXPECT_EQ(anim->gameObject()->activeSelf(), !hide);
    EXPECT_TRUE(anim->enabled());
  }
}

// ---- spins, turns and shakes

TEST_F(SmallAnimationsTest, TheSpinGoesRoundAndStartsOver) {
  // At 180 degrees a second a full turn takes two seconds, so the first look comes halfway through
  // the time and the second just after a new turn has begun.
  auto* spin = Make<ImageRotate>("Loading", [](ImageRotate& r, GameObject&) { r.rotate_speed = 180; });
  RunFrames(1);
  EXPECT_TRUE(spin->IsSpinning());
  RunFor(1.0);
  const float half = spin->transform().localEulerAngles().z;
  EXPECT_GT(half, 180) << "past half a turn after half its time (eased out)";
  EXPECT_LT(half, 360);
  RunFor(1.05);
  EXPECT_LT(spin->transform().localEulerAngles().z, 90) << "a new turn";
}

TEST_F(SmallAnimationsTest, ThePeriodicTurnRestartsWhenEnabledAndRewindsWhenDisabled) {
  auto* turn = Make<LoopRotation>("Clock", [](LoopRotation& r, GameObject&) {
    // One loop is the turn of 0.5 seconds followed by a rest of 1.0, so 1.5 in all. At 0.6 it
    // rests at 90 degrees; at 1.6 it is 0.1 seconds into the next loop.
    r._dir = {0, 0, 90};
    r._duration = 0.5f;
    r._delay = 1.0f;
  });
  EXPECT_TRUE(turn->IsPlaying());
  RunFor(0.6);
  EXPECT_FLOAT_EQ(turn->transform().localEulerAngles().z, 90);
  RunFor(1.0);
  EXPECT_LT(turn->transform().localEulerAngles().z, 90) << "the next loop starts from the first angle";
  turn->SetEnabled(false);
  EXPECT_FLOAT_EQ(turn->transform().localEulerAngles().z, 0);
  EXPECT_FALSE(turn->IsPlaying());
  // Shows that the rewound angle stays put and that no leftover part of the loop moves it.
  RunFor(0.3);
  EXPECT_FLOAT_EQ(turn->transform().localEulerAngles().z, 0);
  turn->SetEnabled(true);
  // The same 0.6 seconds as at the beginning give the same 90 degrees, so enabling starts a whole
  // loop and does not pick up the old one.
  RunFor(0.6);
  EXPECT_FLOAT_EQ(turn->transform().localEulerAngles().z, 90);
}

TEST_F(SmallAnimationsTest, TheShakePlaysByItselfOnlyWithAutoPlay) {
  for (bool autoPlay : {true, false}) {
    // All other fields keep their defaults, under which the shake turns about z only.
    auto* shake = Make<ShakeRotation>("Paw", [&](ShakeRotation& s, GameObject&) { s._autoPlay = autoPlay; });
    RunFor(0.3);
    EXPECT_EQ(shake->IsPlaying(), autoPlay);
    EXPECT_EQ(shake->transform().localEulerAngles().z != 0, autoPlay) << "shaking about z";
    EXPECT_FLOAT_EQ(shake->transform().localEulerAngles().x, 0) << "only the axes of _dir";
    // In the first round the shake is already playing and in the second it has not begun. Both
    // must be playing after this call.
    shake->Play();
    EXPECT_TRUE(shake->IsPlaying());
    RunFor(0.8);  // the shake is over, the rest begins
    EXPECT_NEAR(shake->transform().localEulerAngles().z, 0, 1e-3);
    shake->SetEnabled(false);
    EXPECT_FALSE(shake->IsPlaying());
  }
}

// ---- the page curl

TEST_F(SmallAnimationsTest, ThePageFollowsItsTargetAndFoldsOnlyBetweenNoughtAndNinetyDegrees) {
  GameObject* target = GameObject::Create("Finger");
  target->transform().SetPosition({3, 4, 0});
  GameObject* back = nullptr;
  GameObject* mask = nullptr;
  GameObject* shade = nullptr;
  auto* page = Make<PageEffect>("Corner", [&](PageEffect& p, GameObject& go) {
    go.AddComponent<ui::RectTransform>()->sizeDelta = {300, 400};
    // The back is a child of the page, so its local position is measured from the page's corner.
    // Mask and shade are separate objects and are placed in world space.
    back = GameObject::Create("Back", &go);
    back->AddComponent<ui::RectTransform>();
    mask = GameObject::Create("Mask");
    shade = GameObject::Create("Shade");
    p.mTrf_Back = back;
    p.mTrf_LidMask = mask;
    p.mTrf_GradOutter = shade;
    p.mTrf_Target = target;
  });
  // No frame has run yet, so the back took over the page's size on waking.
  EXPECT_EQ(back->GetComponent<ui::RectTransform>()->sizeDelta, (engine::Vector2{300, 400}));
  // A turn that must be gone after the frame, since the page is set level again as it follows its
  // target.
  page->transform().SetLocalEulerAngles({0, 0, 30});
  back->transform().SetLocalPosition({2, 2, 0});  // 45 degrees
  RunFrames(1);
  EXPECT_EQ(page->transform().position(), (Vector3{3, 4, 0}));
  EXPECT_EQ(page->transform().localEulerAngles(), (Vector3{0, 0, 0}));
  EXPECT_FLOAT_EQ(back->transform().localEulerAngles().z, -90);
  // Halfway between the page at (3, 4) and the back at (5, 6), which is the page's place plus half
  // of (2, 2).
  EXPECT_EQ(mask->transform().position(), (Vector3{4, 5, 0}));
  EXPECT_FLOAT_EQ(mask->transform().localEulerAngles().z, -45);
  EXPECT_EQ(shade->transform().position(), (Vector3{4, 5, 0}));
  EXPECT_FLOAT_EQ(shade->transform().localEulerAngles().z, 45);
  // The page still follows its target at this angle, but the fold is outside the range, so back,
  // mask and shade keep the values of the last frame.
  back->transform().SetLocalPosition({-2, 2, 0});  // 135 degrees: nothing more changes
  RunFrames(1);
  EXPECT_FLOAT_EQ(back->transform().localEulerAngles().z, -90);
  EXPECT_EQ(mask->transform().position(), (Vector3{4, 5, 0}));
}

// ---- the hold-to-repeat button

class HoldButtonTest : public SmallAnimationsTest {
 protected:
  void SetUp() override {
    SmallAnimationsTest::SetUp();
    engine::Screen::SetSize(1000, 2000);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<ui::Canvas>();
    canvas->AddComponent<ui::GraphicRaycaster>();
    canvas->AddComponent<ui::RectTransform>();
    button = GameObject::Create("Btn_Plus", canvas);
    // Centred on a 1000 x 2000 screen, the button covers 400 to 600 across and 950 to 1050 up, so
    // the touch at (500, 1000) hits its middle.
    button->AddComponent<ui::RectTransform>()->sizeDelta = {200, 100};
    button->AddComponent<ui::Image>();
    clock = GameObject::Create("Clock")->AddComponent<CallClock>();
    hold = button->AddComponent<ButtonHoldHandler>();
    hold->_onHolded.push_back(Call("Clock_Hold"));
    hold->_onClicked.push_back(Call("Clock_Click"));
  }
  engine::ui::PersistentCall Call(const char* operation) const {
    engine::ui::PersistentCall call;
    call.target = clock->gameObject();
    call.operation = operation;
    return call;
  }
  // A finger on the button for that long.
  std::vector<float> Press(double seconds) {
    // Earlier presses are wiped first, so the returned times and the clicks left in the clock
    // belong to this press alone.
    clock->holds.clear();
    clock->clicks.clear();
    engine::TouchInjector::Down(0, {500, 1000});
    RunFrames(1);
    // Taken after the frame in which the button sees the finger, so the times returned count from
    // the press as the button knows it.
    pressedAt = engine::Time::time();
    RunFor(seconds);
    engine::TouchInjector::Up(0);
    RunFrames(1);
    std::vector<float> after;
    for (float t : clock->holds) after.push_back(t - pressedAt);
    return after;
  }
  GameObject* button = nullptr;
  CallClock* clock = nullptr;
  ButtonHoldHandler* hold = nullptr;
  float pressedAt = 0;
};

TEST_F(HoldButtonTest, AShortPressClicksOnceOnRelease) {
  // Released before the first repeat, which comes at 0.5 seconds, so the press counts as a click.
  EXPECT_TRUE(Press(0.3).empty());
  EXPECT_EQ(clock->clicks.size(), 1u);
  EXPECT_FALSE(hold->IsPressed());
}

TEST_F(HoldButtonTest, ASecondsHoldRepeatsTwiceAndGivesNoClick) {
  const std::vector<float> holds = Press(1.0);
  ASSERT_EQ(holds.size(), 2u);
  // The first repeat comes after 0.5 seconds and the next 0.4 later. The tolerance allows for
  // about two frames. Once a repeat has run, letting go no longer clicks.
  EXPECT_NEAR(holds[0], 0.5f, 0.04f);
  EXPECT_NEAR(holds[1], 0.9f, 0.04f);
  EXPECT_TRUE(clock->clicks.empty());
}

TEST_F(HoldButtonTest, PastTheFastThresholdItRepeatsAboutEveryTwentiethOfASecond) {
  const std::vector<float> holds = Press(3.0);
  std::vector<float> fast;
  for (float t : holds)
    if (t > 2.3f) fast.push_back(t);
  ASSERT_GE(fast.size(), 8u);
  // 0.07 is a twentieth of a second plus one frame of about 0.017, since a repeat can only fall on
  // a frame. At that pace 0.7 seconds hold about ten repeats, so eight leaves room.
  for (std::size_t i = 1; i < fast.size(); ++i) EXPECT_LE(fast[i] - fast[i - 1], 0.07f) << i;
  EXPECT_TRUE(clock->clicks.empty());
  // Disabled during a press, it forgets the press.
  engine::TouchInjector::Down(0, {500, 1000});
  // Past the first repeat at 0.5 seconds, so the button is switched off while it is repeating. The
  // finger stays down for the second that follows, and no further call may come.
  RunFor(0.7);
  hold->SetEnabled(false);
  EXPECT_FALSE(hold->IsPressed());
  const std::size_t before = clock->holds.size();
  RunFor(1.0);
  EXPECT_EQ(clock->holds.size(), before);
  // Lifts the injected finger so that the touch does not outlast the test.
  engine::TouchInjector::Up(0);
  RunFrames(1);
}

// ---- the tab look

class CategoryLookTest : public SmallAnimationsTest {
 protected:
  Category* MakeTab(bool withText, bool withIcon) {
    GameObject* go = GameObject::Create("Tab");
    auto* tab = go->AddComponent<Category>();
    tab->_buttonImage = go->AddComponent<ui::Image>();
    tab->_on = "Tab_On";
    tab->_off = "Tab_Off";
    tab->_on_icon = "Icon_On";
    tab->_off_icon = "Icon_Off";
    tab->_on_text = engine::Color(1, 1, 0, 1);
    tab->_off_text = engine::Color(0.5f, 0.5f, 0.5f, 1);
    // Lets the tab tint its button image as well as change the sprite.
    tab->_isColor = true;
    tab->_on_color = engine::Color(1, 0, 0, 1);
    tab->_off_color = engine::Color(0, 0, 1, 1);
    if (withIcon) tab->_icon = GameObject::Create("Icon", go)->AddComponent<ui::Image>();
    if (withText) {
      tab->_text = GameObject::Create("Label", go)->AddComponent<ui::Text>(std::string("Tab"));
      // A known material to begin with, so a case can tell a label whose material was left alone
      // from one that was changed.
      tab->_text->SetMaterial("Plain");
    }
    return tab;
  }
};

TEST_F(CategoryLookTest, SelectedAndDeselectedShowTheirLookAndTheOutlineByTheMaterialsName) {
  // A language is chosen first because the outline materials come from the font manager. The
  // assertion stops the test before the table below reads their names.
  Managers::Font().ChangeLanguage("english");
  const FontManager& fonts = Managers::Font();
  ASSERT_NE(fonts.OutlineBrown(), nullptr);
  struct Case {
    const char* onMaterial;
    std::string material;
  };
  // The tab's own material names are not applied as they stand. A name with the brown or white
  // outline in it picks the font manager's matching material, and a name such as "Tab Shadow"
  // leaves the label's material unchanged.
  const Case cases[] = {{"Tab Outline (Brown)", fonts.OutlineBrown()->name},
                        {"Tab Outline (White)", fonts.OutlineWhite()->name},
                        {"Tab Shadow", "Plain"},
                        {"", "Plain"}};
  for (const Case& c : cases) {
    Category* tab = MakeTab(true, true);
    tab->_on_Material = c.onMaterial;
    tab->_off_Material = "Tab Base";
    tab->Selected();
    EXPECT_TRUE(tab->IsOn());
    EXPECT_EQ(tab->_buttonImage->sprite, "Tab_On");
    EXPECT_EQ(tab->_icon->sprite, "Icon_On");
    EXPECT_EQ(tab->_text->color, (engine::Color{1, 1, 0, 1}));
    EXPECT_EQ(tab->_text->material(), c.material) << c.onMaterial;
    EXPECT_EQ(tab->_buttonImage->color, (engine::Color{1, 0, 0, 1}));
    tab->Deseleted();
    EXPECT_FALSE(tab->IsOn());
    EXPECT_EQ(tab->_buttonImage->sprite, "Tab_Off");
    EXPECT_EQ(tab->_icon->sprite, "Icon_Off");
    EXPECT_EQ(tab->_text->color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    // Deselecting puts the font's base material on the label, also for tabs whose selected look
    // left "Plain" in place.
    EXPECT_EQ(tab->_text->material(), fonts.BaseMaterial());
    EXPECT_EQ(tab->_buttonImage->color, (engine::Color{0, 0, 1, 1}));
  }
}

TEST_F(CategoryLookTest, ATabWithoutLabelAndIconChangesOnlyItsSpriteAndTint) {
  Category* tab = MakeTab(false, false);
  // A child with a text that was not given to the tab as its label. Its colour must stay white, so
  // a tab without a label does not go looking for one among its children.
  GameObject* stray = GameObject::Create("Other", tab->gameObject());
  auto* strayText = stray->AddComponent<ui::Text>(std::string("x"));
  tab->Selected();
  EXPECT_EQ(tab->_buttonImage->sprite, "Tab_On");
  EXPECT_EQ(tab->_buttonImage->color, (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(strayText->color, engine::Color::White());
  // Without _isColor the tint stays; an unset "off" sprite leaves the sprite.
  tab->_isColor = false;
  tab->_off.clear();
  tab->Deseleted();
  EXPECT_EQ(tab->_buttonImage->sprite, "Tab_On");
  EXPECT_EQ(tab->_buttonImage->color, (engine::Color{1, 0, 0, 1}));
}

}  // namespace
