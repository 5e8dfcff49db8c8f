// Touch toys and decorative pieces: what a tap, the time and night and day do to them.
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "core/ObserverManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/log/Debug.h"
#include "engine/particles/ParticleSystem.h"
#include "housing/HousingFixture.h"
#include "housing/furniture/Furniture_AntiTheftDevice.h"
#include "housing/furniture/Furniture_CampingRadio.h"
#include "housing/furniture/Furniture_CircusCannon.h"
#include "housing/furniture/Furniture_EggBulb.h"
#include "housing/furniture/Furniture_Guitar.h"
#include "housing/furniture/Furniture_Pengmaster_003.h"
#include "housing/furniture/Furniture_Sink.h"
#include "housing/furniture/Furniture_StoreCat.h"
#include "housing/furniture/Furniture_ToggleAnimation.h"
#include "housing/furniture/Furniture_ToyFrog.h"
#include "housing/furniture/TongsBalloon.h"
#include "housing/furniture/Furniture_Trophy.h"
#include "housing/UI_FurnitureController.h"
#include "state/GameManager.h"

namespace housing_test {
namespace {

// Builds toys in code, taps them by calling Selected() directly, and reads the result from
// animators, particles, lights, scale and the housing selection. Toy creates and initialises a
// piece but leaves its visual fields empty, so each test wires the parts it watches before it
// taps. ToyTapTest runs one check over several kinds, and TongsBalloonTest adds a resident to be
// carried. Night is shared state in two parts, the IsNight flag and the observer events: raising
// an event does not set the flag, so tests set both where both matter.
class TouchToyTest : public HousingTest {
 public:
  template <class T>
  T* Toy(const std::string& name) {
    // The Renderer child is in place before the component is added and initialised. The same
    // placement row serves for every class, since the tests look at what the class does and not at
    // the row.
    engine::GameObject* go = engine::GameObject::Create(name);
    engine::GameObject::Create("Renderer", go);
    T* toy = go->AddComponent<T>();
    toy->Init(PlacementRow("Table_03", 2, {0, 0}, 12));
    return toy;
  }
  static engine::Animator* AnimatorOn(engine::Component* owner, const char* name) {
    auto* a = engine::GameObject::Create(name, owner->gameObject())->AddComponent<engine::Animator>();
    // One set of names serves several toys: Play for most, WaterShot for the sink and Grooming for
    // the cat.
    a->states = {{"Idle", 1}, {"Play", 1}, {"WaterShot", 1}, {"Grooming", 1}, {"Flicker", 1}};
    return a;
  }

 protected:
  void TearDown() override {
    // The flag lives in the shared game manager. Resetting it here also covers a test that a fatal
    // assertion ends early.
    Managers::Game().IsNight = false;
    HousingTest::TearDown();
  }
};

// `make` returns the animator along with the toy because the kinds keep it in different fields,
// and the test itself should not need to know which.
struct TapCase {
  const char* toy;
  std::function<std::pair<Furniture*, engine::Animator*>(TouchToyTest&)> make;
  const char* state;
};

// GoogleTest finds this by name and prints the toy's name in its messages instead of the raw bytes
// of the struct.
void PrintTo(const TapCase& c, std::ostream* out) { *out << c.toy; }

class ToyTapTest : public TouchToyTest, public ::testing::WithParamInterface<TapCase> {
 public:
  // Fits the toys that keep their animator in `_animator`. It is static so that its address can be
  // stored in a TapCase.
  template <class T>
  static std::pair<Furniture*, engine::Animator*> Make(TouchToyTest& t) {
    T* toy = t.template Toy<T>("Toy");
    engine::Animator* a = AnimatorOn(toy, "Animator");
    toy->_animator = engine::Handle<engine::Animator>(a);
    return {toy, a};
  }
};

TEST_P(ToyTapTest, ATapSelectsTheToyAndPlaysItsState) {
  // The toy is built here and not in the parameter list, because the parameters exist before any
  // fixture does.
  auto [toy, animator] = GetParam().make(*this);
  // Lets the toy start first, so that anything it plays by itself is already counted in `before`.
  RunFrames(1);
  const int before = animator->playCount();
  toy->Selected();
  EXPECT_EQ(housing().SelectedFurniture(), toy);
  EXPECT_EQ(animator->currentStateName(), GetParam().state);
  // The state name alone could have been right before the tap; the higher count shows that the tap
  // really played it.
  EXPECT_GT(animator->playCount(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Toys, ToyTapTest,
    ::testing::Values(
        TapCase{"Guitar", &ToyTapTest::Make<Furniture_Guitar>, "Play"},
        TapCase{"Basket", &ToyTapTest::Make<Furniture_CherryblossomsBasket>, "Play"},
        TapCase{"Frog", &ToyTapTest::Make<Furniture_ToyFrog>, "Play"},
        TapCase{"Sink", &ToyTapTest::Make<Furniture_Sink>, "WaterShot"},
        TapCase{"Booth",
                [](TouchToyTest& t) -> std::pair<Furniture*, engine::Animator*> {
                  // The booth animates its acorn through `_acornAnim`, so it needs its own factory
                  // instead of Make.
                  auto* booth = t.Toy<Furniture_ToggleAnimation>("Booth");
                  engine::Animator* acorn = TouchToyTest::AnimatorOn(booth, "Acorn");
                  booth->_acornAnim = engine::Handle<engine::Animator>(acorn);
                  return {booth, acorn};
                },
                "Play"}),
    [](const auto& info) { return std::string(info.param.toy); });

TEST_F(TouchToyTest, ACircusCannonTappedInHousingModeAnimatesButIsNotSelected) {
  auto* cannon = Toy<Furniture_CircusCannon>("Cannon");
  auto* animator = engine::GameObject::Create("Barrel", cannon->gameObject())->AddComponent<engine::Animator>();
  cannon->_animators = {engine::Handle<engine::Animator>(animator)};
  cannon->Selected();
  EXPECT_EQ(animator->currentStateName(), "Play");
  // Unlike the toys above, the cannon keeps the tap to itself: the animation plays, but no
  // selection is made and the control panel stays closed.
  EXPECT_EQ(housing().SelectedFurniture(), nullptr);
  EXPECT_FALSE(housing().ControlUI->IsShown());
}

TEST_F(TouchToyTest, ATrophySwitchedOnAtNightShowsItsLightWithoutItsFlagAndNightfallSetsTheFlag) {
  auto* trophy = Toy<Furniture_Trophy>("Trophy");
  trophy->_light = engine::GameObject::Create("Light", trophy->gameObject());
  trophy->_light->SetActive(false);
  trophy->_animator = engine::GameObject::Create("Cup", trophy->gameObject())->AddComponent<engine::Animator>();
  // Only the flag is set here and no event is raised, which separates the two paths: the tap reads
  // the flag to show the light, while LightON waits for the event.
  Managers::Game().IsNight = true;
  trophy->Selected();
  EXPECT_TRUE(trophy->IsOn());
  EXPECT_TRUE(trophy->_light->activeSelf());
  EXPECT_FALSE(trophy->_animator->GetBool("LightON"));
  // Nightfall reaches a trophy that is already on, and only now is the animator's flag set.
  ObserverManager::Raise(Managers::Observer().eNightModed);
  EXPECT_TRUE(trophy->_animator->GetBool("LightON"));
  Managers::Game().IsNight = false;
}

TEST_F(TouchToyTest, AnEggBulbShowsExactlyOneOfItsStates) {
  auto* bulb = Toy<Furniture_EggBulb>("Bulb");
  bulb->_on = engine::GameObject::Create("On", bulb->gameObject());
  bulb->_off = engine::GameObject::Create("Off", bulb->gameObject());
  // The bulb starts off, so the first tap lights it. The third tap shows that it goes on
  // alternating.
  for (bool expectOn : {true, false, true}) {
    bulb->Selected();
    EXPECT_EQ(bulb->IsOn(), expectOn);
    EXPECT_EQ(bulb->_on->activeSelf(), expectOn);
    EXPECT_EQ(bulb->_off->activeSelf(), !expectOn);
  }
  EXPECT_EQ(housing().SelectedFurniture(), bulb);
}

TEST_F(TouchToyTest, AToggleBoothSwitchesItsSpriteAndShowsItsAcornOnlyWhenOn) {
  auto* booth = Toy<Furniture_ToggleAnimation>("Booth");
  booth->_boothRenderer = engine::GameObject::Create("Booth", booth->gameObject())->AddComponent<engine::SpriteRenderer>();
  booth->_on = std::make_shared<engine::Sprite>();
  booth->_off = std::make_shared<engine::Sprite>();
  engine::Animator* acorn = AnimatorOn(booth, "Acorn");
  booth->_acornAnim = engine::Handle<engine::Animator>(acorn);
  for (bool on : {true, false, true}) {
    booth->Selected();
    EXPECT_EQ(booth->IsOn(), on);
    // The two sprites are both blank and differ only as objects, so this compares which one is in
    // use and not what it looks like.
    EXPECT_EQ(booth->_boothRenderer->sprite, on ? booth->_on : booth->_off);
    EXPECT_EQ(acorn->gameObject()->activeSelf(), on);
  }
  // Without a booth renderer or an acorn the tap still toggles.
  auto* bare = Toy<Furniture_ToggleAnimation>("Bare");
  bare->Selected();
  EXPECT_TRUE(bare->IsOn());
}

TEST_F(TouchToyTest, ACampingRadioPulsesFacingItsFlipOnlyWhileOn) {
  auto* radio = Toy<Furniture_CampingRadio>("Radio");
  radio->_effectObj = engine::GameObject::Create("Notes", radio->gameObject());
  // Hidden beforehand, so that the check after the tap shows the radio itself turned the notes on.
  radio->_effectObj->SetActive(false);
  RunFor(1);
  // A whole second passes untouched, and the scale must not have moved.
  EXPECT_FLOAT_EQ(radio->transform().localScale().y, 1.0f);  // prepared paused
  radio->Selected();
  EXPECT_TRUE(radio->_effectObj->activeSelf());
  RunFor(0.25);
  // One pulse takes half a second: 0.25 s up to 1.085 and 0.25 s back to 1. The tolerance allows
  // for the frame on which the time runs out.
  EXPECT_NEAR(radio->transform().localScale().y, 1.085f, 0.01f);
  RunFor(0.25);
  EXPECT_NEAR(radio->transform().localScale().y, 1.0f, 0.01f);  // and back, again and again
  radio->Selected();
  EXPECT_FALSE(radio->_effectObj->activeSelf());
  RunFor(0.1);
  // A pulse still running would be well above 1 after 0.1 s, so an exact 1 shows that it has
  // stopped.
  EXPECT_FLOAT_EQ(radio->transform().localScale().y, 1.0f);

  // Sets a known starting side, so the single Flip() below ends facing left.
  radio->ClientData->Flip = false;
  radio->Flip();  // faces left: scale x -1
  RunFor(1);
  radio->Selected();
  RunFor(0.25);
  // The pulse grows the size and keeps the sign: -1 x 1.085 = -1.085. A pulse towards plain 1.085
  // would turn the radio round.
  EXPECT_NEAR(radio->transform().localScale().x, -1.085f, 0.01f);
}

TEST_F(TouchToyTest, ASinkBubblesAMomentAfterTheTapAndLogsItsDeselection) {
  auto* sink = Toy<Furniture_Sink>("Sink");
  auto* bubbles = engine::GameObject::Create("Bubbles", sink->gameObject())->AddComponent<engine::ParticleSystem>();
  sink->_bubbleEffect = engine::Handle<engine::ParticleSystem>(bubbles);
  RunFor(1);
  EXPECT_EQ(bubbles->particleCount(), 0);  // prepared paused
  sink->Selected();
  RunFor(0.1);
  EXPECT_EQ(bubbles->particleCount(), 0);
  // The bubbles come between 0.1 s and 0.3 s after the tap, all five by the second check.
  RunFor(0.2);
  EXPECT_EQ(bubbles->particleCount(), 5);
  sink->Deselected();
  // The log line begins with the object's own name, so it is built from the object here and not
  // written out.
  EXPECT_TRUE(LogContains(sink->gameObject()->name() + " : Deselected."));
}

TEST_F(TouchToyTest, AStoreCatGroomsFromItsStartAgainEveryFiveToNineSeconds) {
  auto* cat = Toy<Furniture_StoreCat>("Cat");
  engine::Animator* a = AnimatorOn(cat, "Body");
  cat->_animator = engine::Handle<engine::Animator>(a);
  // The first grooming belongs to the cat's start and needs no tap.
  RunFrames(1);
  EXPECT_EQ(a->currentStateName(), "Grooming");
  const int first = a->playCount();
  // The wait is at least 5 s, so nothing may be replayed after 4.9 s.
  RunFor(4.9);
  EXPECT_EQ(a->playCount(), first);
  // The total is now 9.1 s, past the longest wait of 9 s, so one replay is certain. A second could
  // come at 10 s at the earliest, so the count is exactly one higher whatever wait was drawn.
  RunFor(4.2);
  EXPECT_EQ(a->playCount(), first + 1);
  cat->Selected();
  EXPECT_EQ(housing().SelectedFurniture(), cat);
}

TEST_F(TouchToyTest, AnAntiTheftDeviceLightsAtNightOnlyAndItsLightAnswersOnlyAtNight) {
  auto* device = Toy<Furniture_AntiTheftDevice>("Gate");
  device->_light = engine::GameObject::Create("Light", device->gameObject());
  device->_light->SetActive(false);
  // The device was already active when its light was assigned, so it is switched off and on to run
  // its enabling step with the light in place.
  device->gameObject()->SetActive(false);
  device->gameObject()->SetActive(true);  // by day: stays dark
  EXPECT_FALSE(device->_light->activeSelf());
  Managers::Game().IsNight = true;
  device->gameObject()->SetActive(false);
  device->gameObject()->SetActive(true);  // enabling at night lights it at once
  EXPECT_TRUE(device->_light->activeSelf());
  // The flag changes before the event is raised, so a handler that reads the flag finds the new
  // time of day.
  Managers::Game().IsNight = false;
  ObserverManager::Raise(Managers::Observer().eDayModed);
  EXPECT_FALSE(device->_light->activeSelf());
  Managers::Game().IsNight = true;
  ObserverManager::Raise(Managers::Observer().eNightModed);
  EXPECT_TRUE(device->_light->activeSelf());

  // The light component is tested on its own, without a device around it, with its two methods
  // called directly.
  auto* flicker = engine::GameObject::Create("Flicker")->AddComponent<Furniture_AntiTheftDeviceLight>();
  flicker->_light = engine::GameObject::Create("Glow", flicker->gameObject());
  flicker->LightOff();
  EXPECT_FALSE(flicker->_light->activeSelf());
  flicker->LightOn();
  EXPECT_TRUE(flicker->_light->activeSelf());
  Managers::Game().IsNight = false;
  flicker->LightOff();  // by day the animation events change nothing
  // LightOff was ignored, so the glow keeps the state it had at night.
  EXPECT_TRUE(flicker->_light->activeSelf());
}

TEST_F(TouchToyTest, APenguinFigurePlaysIdleOnceWhenTapped) {
  auto* penguin = Toy<Furniture_Pengmaster_003>("Penguin");
  auto* skeleton = engine::GameObject::Create("Skeleton", penguin->gameObject())->AddComponent<engine::SkeletonRenderer>();
  // The data path is set before Initialize, which builds the animation state that the tap plays
  // on.
  skeleton->skeletonDataPath = "Spine/Character/Player_SkeletonData";
  skeleton->Initialize(true);
  penguin->_skeletonAnimation = engine::Handle<engine::SkeletonRenderer>(skeleton);
  penguin->Selected();
  EXPECT_EQ(housing().SelectedFurniture(), penguin);
  // Track 0 holds what the tap started. The entry must exist before its name and loop flag can be
  // read.
  const engine::TrackEntry* entry = skeleton->state().GetCurrent(0);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->animationName(), "Idle");
  EXPECT_FALSE(entry->loop());
}

TEST_F(TouchToyTest, ACircusCannonsFireworksComeTwentyAtATime) {
  auto* cannon = engine::GameObject::Create("Cannon")->AddComponent<CircusCannon>();
  auto* fireworks = engine::GameObject::Create("Fireworks", cannon->gameObject())->AddComponent<engine::ParticleSystem>();
  cannon->_fireworkEffect = engine::Handle<engine::ParticleSystem>(fireworks);
  // CircusCannon is a separate component from Furniture_CircusCannon and needs no placement row
  // here. One call gives the whole burst of 20.
  cannon->PlayEffect();
  EXPECT_EQ(fireworks->particleCount(), 20);
}

class TongsBalloonTest : public TouchToyTest {
 protected:
  void SetUp() override {
    TouchToyTest::SetUp();
    // The balloon must end up with this very object as its guest parent, so an existing one is
    // reused instead of adding a second of the same name.
    guestParent = engine::GameObject::FindGlobal("Guest Parent");
    if (!guestParent) guestParent = engine::GameObject::Create("Guest Parent");
    guest = engine::GameObject::Create("Resident", guestParent)->AddComponent<CharacterController>();
    // The height of 2 is the base for the spawn height checked below.
    guest->transform().SetPosition({4, 2, 0});
    engine::GameObject* go = engine::GameObject::Create("TongsBalloon");
    balloon = go->AddComponent<TongsBalloon>();
    left = engine::GameObject::Create("Left", go);
    right = engine::GameObject::Create("Right", go);
    part = engine::GameObject::Create("Balloon", go)->AddComponent<engine::SpriteRenderer>();
    balloon->_leftTong = left;
    balloon->_rightTong = right;
    balloon->_partsRenderers = {engine::Handle<engine::SpriteRenderer>(part)};
    // Comes last, once the tongs and the renderers to fade are assigned.
    balloon->Init();
  }
  engine::GameObject* guestParent = nullptr;
  CharacterController* guest = nullptr;
  TongsBalloon* balloon = nullptr;
  engine::GameObject* left = nullptr;
  engine::GameObject* right = nullptr;
  engine::SpriteRenderer* part = nullptr;
};

TEST_F(TongsBalloonTest, ItFadesInAboveTheResidentCarriesItAndSetsItDownWhereAsked) {
  EXPECT_EQ(balloon->GuestParent(), guestParent);
  balloon->Spawn(guest);
  EXPECT_FLOAT_EQ(part->color.a, 0.0f);
  // The balloon hangs 7.5 above the resident: 2 + 7.5 = 9.5.
  EXPECT_FLOAT_EQ(balloon->transform().position().y, 9.5f);
  RunFor(0.6);
  EXPECT_FLOAT_EQ(part->color.a, 1.0f);

  balloon->ToDestination({10, 0, 0});
  RunFor(0.55);
  // While carried, the resident is a child of the balloon and so moves along with it.
  EXPECT_EQ(guest->transform().parent(), &balloon->transform());
  // The tongs turn by the same angle in opposite directions, 10 and -10 degrees, to hold the
  // resident.
  EXPECT_NEAR(left->transform().localEulerAngles().z, 10.0f, 0.01f);
  EXPECT_NEAR(right->transform().localEulerAngles().z, -10.0f, 0.01f);
  // Being back under the guest parent marks the moment of setting down, so the positions are read
  // right then, before the balloon fades.
  EXPECT_TRUE(RunUntil([&] { return guest->transform().parent() == &guestParent->transform(); }, 10));
  EXPECT_NEAR(balloon->transform().position().x, 10.0f, 0.01f);
  // The same 7.5 applies above the destination, whose height is 0.
  EXPECT_NEAR(balloon->transform().position().y, 7.5f, 0.01f);
  EXPECT_NEAR(guest->transform().position().x, 10.0f, 0.01f);
  RunFor(0.6);  // then it fades out and goes away
  EXPECT_FALSE(balloon->gameObject()->activeSelf());
  // Only the balloon goes away after a delivery; the resident stays in the scene.
  EXPECT_TRUE(guest->gameObject()->activeSelf());
}

TEST_F(TongsBalloonTest, TakingOffItRisesAwayWithTheResidentAndBothGo) {
  balloon->Spawn(guest);
  RunFor(0.6);
  balloon->ToSpawnStation();
  // The end of the flight is recognised by the balloon switching itself off, so the test depends
  // on no exact duration, only on the limit.
  EXPECT_TRUE(RunUntil([&] { return !balloon->gameObject()->activeSelf(); }, 20));
  EXPECT_NEAR(balloon->transform().position().y, 30.0f, 0.01f);
  // In contrast to a delivery, the resident is switched off together with the balloon.
  EXPECT_FALSE(guest->gameObject()->activeSelf());
}

}  // namespace
}  // namespace housing_test
