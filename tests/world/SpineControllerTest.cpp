// The character skeleton layer: animations by name, the furniture chains and how they end, the
// dialog and present emotions, keyed events, and the low-rate animator.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/EffectManager.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "housing/furniture/SpineFurniture.h"
#include "world/WorldFixture.h"
#include "world/characters/CharacterController.h"
#include "world/characters/OptimizedSpineAnimator.h"
#include "world/characters/SpineController.h"

namespace {

// Records the two calls that end a behaviour, in order, in place of carrying them out. No new
// behaviour starts after a chain, so the skeleton track shows just what the chain itself left
// there.
class TestCharacter : public CharacterController {
 public:
  std::vector<std::string> calls;
  void StopBehaviour() override { calls.push_back("StopBehaviour"); }
  void MoveToEmpty() override { calls.push_back("MoveToEmpty"); }
};

// Builds a character around a skeleton and logs the name of each completed animation. The owner
// and state members follow the character made last, while the played list runs on, so a test that
// makes a second character reads the new owner's calls from then on.
class SpineControllerTest : public testing_support::WorldTest {
 protected:
  SpineController* Make(const std::string& name, const std::string& skeletonPath) {
    auto* go = engine::GameObject::Create(name);
    // This offset, with the default scale of 1, is the resting place that SetShadowOffset(false)
    // has to bring back.
    engine::GameObject::Create("Shadow", go)->transform().SetLocalPosition({0, -0.5f, 0});
    auto* renderer = go->AddComponent<engine::SkeletonRenderer>();
    renderer->skeletonDataPath = skeletonPath;
    renderer->Initialize(true);
    owner = go->AddComponent<TestCharacter>();
    auto* spine = go->AddComponent<SpineController>();
    spine->_characterName = name;
    spine->Init(owner);
    state = spine->_state();
    state->Complete.Add(this, [this](engine::TrackEntry& e) { played.push_back(e.animationName()); });
    RunFrames(1);
    return spine;
  }
  SpineController* Cat() { return Make("TestCat", "Spine/Character/TestCat/TestCat_SkeletonData"); }
  SpineController* Player() { return Make("Player", "Spine/Character/Player_SkeletonData"); }
  std::string Current() const {
    const engine::TrackEntry* e = state->GetCurrent(0);
    return e ? e->animationName() : "";
  }
  SpineFurniture* Swing() {
    auto* furniture = engine::GameObject::Create("Swing");
    // The animator on the seat child stands in for the furniture's own motion: it enters "Play"
    // when the character's animation tells the furniture to move.
    probe = engine::GameObject::Create("Seat", furniture)->AddComponent<engine::Animator>();
    return furniture->AddComponent<SpineFurniture>();
  }

  TestCharacter* owner = nullptr;
  engine::AnimationState* state = nullptr;
  engine::Animator* probe = nullptr;
  std::vector<std::string> played;
  // The calls a finished chain makes on its owner, in this order; an empty call list means the
  // chain still holds the character.
  const std::vector<std::string> kEnded{"StopBehaviour", "MoveToEmpty"};
};

TEST_F(SpineControllerTest, TheChainTableFillsOnceInItsOrder) {
  SpineController* cat = Cat();
  const std::vector<SpineAnim>& held = cat->HeldAnimList();
  ASSERT_FALSE(held.empty());
  EXPECT_EQ(held.front(), SpineAnim::Idle);
  // Never held: the hut kinds, the emotions but Emotion_Surprised, and Eat.
  for (SpineAnim never : {SpineAnim::Use_Hut_L, SpineAnim::Emotion_Worry, SpineAnim::Eat})
    EXPECT_EQ(std::count(held.begin(), held.end(), never), 0);
  EXPECT_EQ(std::count(held.begin(), held.end(), SpineAnim::Emotion_Surprised), 1);
  EXPECT_EQ(cat->SpineAnimChainDict.at(SpineAnim::Sit), "1/2(0)");
  // The tree's chain comes after the roulette's in the filling order (table column order differs).
  EXPECT_LT(std::find(held.begin(), held.end(), SpineAnim::Use_Tree), std::find(held.begin(), held.end(), SpineAnim::Sleep));
  // Same skeleton, other name: chains are looked up by the character's name, so a name without an
  // entry holds none.
  SpineController* nobody = Make("Nobody", "Spine/Character/TestCat/TestCat_SkeletonData");
  EXPECT_TRUE(nobody->HeldAnimList().empty());
}

// The chain 1/2(3) plays Sit_1 once, then Sit_2 three times. At about a second each that makes
// four seconds: nothing has ended at 3.9 s, and both end calls have come by 4.1 s.
TEST_F(SpineControllerTest, ASeatChainWithACountPlaysTheIntroThenTheMiddleThatManyTimesThenEnds) {
  SpineController* player = Player();
  owner->ConnectedFurniture = Swing();
  player->PlayChainedAnimation(SpineAnim::Sit, false);  // 1/2(3)
  // The whole chain is queued at once, and this name is that of its last part, not of the Sit_1
  // now on the track.
  EXPECT_EQ(player->PlayingAnimName, "Sit_2");
  RunFor(0.9);
  EXPECT_EQ(probe->currentStateName(), "Play");  // "SitEnd" keyed at 0.8 in Sit_1
  RunFor(3.0);
  EXPECT_TRUE(owner->calls.empty());
  RunFor(0.2);
  EXPECT_EQ(played, (std::vector<std::string>{"Sit_1", "Sit_2", "Sit_2", "Sit_2"}));
  EXPECT_EQ(owner->calls, kEnded);
}

// A count of 0 means no end to the middle part. The owner is released when the intro completes, at
// about one second, yet Sit_2 stays on the track until something else is played.
TEST_F(SpineControllerTest, CountZeroLoopsTheMiddleAndLetsABehaviourSitterGoAfterTheIntro) {
  SpineController* cat = Cat();
  cat->PlayChainedAnimation(SpineAnim::Sit, false);  // 1/2(0)
  RunFor(1.1);
  EXPECT_EQ(owner->calls, kEnded);
  RunFor(5);
  EXPECT_EQ(Current(), "Sit_2");
  EXPECT_EQ(played, (std::vector<std::string>{"Sit_1"}));
}

TEST_F(SpineControllerTest, AChainPlayedForGoodLastsUntilInterrupted) {
  SpineController* player = Player();
  player->PlayChainedAnimation(SpineAnim::Sit, true);  // 1/2(3) with loop: the middle loops
  RunFor(10);
  EXPECT_TRUE(owner->calls.empty());
  EXPECT_EQ(Current(), "Sit_2");
  // Replaces the looping seat chain. The call list stays empty, so an interruption does not count
  // as an end, and the outro Sleep_3 is not reached.
  player->PlayChainedAnimation(SpineAnim::Sleep, true);  // 1/2(2)/3 with loop: never the outro
  RunFor(10);
  EXPECT_TRUE(owner->calls.empty());
  EXPECT_EQ(Current(), "Sleep_2");
}

TEST_F(SpineControllerTest, ADrawnSingleChainPlaysOneKindTwiceAndTellsTheFurnitureAtOnce) {
  SpineController* player = Player();
  owner->ConnectedFurniture = Swing();
  player->PlayChainedAnimation(SpineAnim::Use_Swing, false);  // 1-3(2)
  // There is no intro whose event could tell the furniture, so it is told as the chain starts,
  // before a single frame has run.
  EXPECT_EQ(probe->currentStateName(), "Play");
  // One of three kinds is drawn, so the name is kept to compare with later. Both passes must show
  // the same name: the draw is made once for the chain, not once for each pass.
  const std::string name = player->PlayingAnimName;
  EXPECT_TRUE(name == "Use_Swing_1" || name == "Use_Swing_2" || name == "Use_Swing_3") << name;
  RunFor(2.1);
  EXPECT_EQ(played, (std::vector<std::string>{name, name}));
  EXPECT_EQ(owner->calls, kEnded);
}

TEST_F(SpineControllerTest, AThreePartChainEndsOnItsOutro) {
  SpineController* player = Player();
  player->PlayChainedAnimation(SpineAnim::Sleep, false);  // 1/2(2)/3
  EXPECT_EQ(player->PlayingAnimName, "Sleep_3");
  // One intro, two middles and one outro take about four seconds, and the end calls wait for the
  // outro.
  RunFor(4.1);
  EXPECT_EQ(played, (std::vector<std::string>{"Sleep_1", "Sleep_2", "Sleep_2", "Sleep_3"}));
  EXPECT_EQ(owner->calls, kEnded);

  // From here the owner and state belong to the cat. Unlike 1/2(0), which releases its owner after
  // the intro, an endless middle followed by an outro releases nobody.
  SpineController* cat = Cat();
  cat->PlayChainedAnimation(SpineAnim::Sleep, false);  // 1/2(0)/3: stays in the middle
  RunFor(6);
  EXPECT_TRUE(owner->calls.empty());
  EXPECT_EQ(Current(), "Sleep_2");
}

TEST_F(SpineControllerTest, AChainOfMoreThanThreePartsPlaysNothing) {
  SpineController* cat = Cat();
  // Something has to be playing first, so that the clearing of the track can be seen.
  cat->PlayAnimationByName("Idle", true);
  cat->PlayChainedAnimation(SpineAnim::Use_Tree, false);  // 1/2/3/4(1)
  ASSERT_NE(state->GetCurrent(0), nullptr);
  // The unsupported chain leaves an empty entry on the track, not the old Idle, and makes no end
  // calls, so the owner is not released by it.
  EXPECT_TRUE(state->GetCurrent(0)->isEmpty());
  RunFor(2);
  EXPECT_TRUE(owner->calls.empty());
}

TEST_F(SpineControllerTest, PlayByNameFallsBackToKindOneAndCallsBackOnce) {
  SpineController* cat = Cat();
  int called = 0;
  // There is no plain "Give", so the name is tried again with "_1" added. Three seconds leave room
  // for several passes, yet the callback must run once.
  cat->PlayAnimationByName("Give", false, [&] { ++called; });
  EXPECT_EQ(cat->PlayingAnimName, "Give_1");
  EXPECT_EQ(Current(), "Give_1");
  RunFor(3);
  EXPECT_EQ(called, 1);
  cat->PlayAnimationByName("Nope", true);
  // With neither "Nope" nor "Nope_1" to play, the track is emptied but the last good name is kept,
  // so this name need not match what is on the track.
  EXPECT_EQ(cat->PlayingAnimName, "Give_1");
  EXPECT_TRUE(state->GetCurrent(0)->isEmpty());
}

// An emotion starts with its own "_0" intro if the skeleton has one, and with Talk_1 if not; then
// its "_1" loops. Talk itself, or an emotion whose "_1" is lacking, settles on Idle_1 instead.
TEST_F(SpineControllerTest, DialogAndPresentEmotions) {
  SpineController* cat = Cat();
  cat->DialogAnimation(SpineAnim::Emotion_Worry);  // no Emotion_Worry_0
  RunFrames(1);  // queued behind the emptied track: current from the next step
  EXPECT_EQ(Current(), "Talk_1");
  RunFor(1.1);
  EXPECT_EQ(Current(), "Emotion_Worry_1");
  EXPECT_TRUE(state->GetCurrent(0)->loop());
  cat->DialogAnimation(SpineAnim::Emotion_Surprised);  // has Emotion_Surprised_0
  RunFrames(1);
  EXPECT_EQ(Current(), "Emotion_Surprised_0");
  cat->DialogAnimation(SpineAnim::Talk);
  RunFor(1.1);
  EXPECT_EQ(Current(), "Idle_1");

  SpineController* player = Player();  // lacks Emotion_Worry_1
  player->DialogAnimation(SpineAnim::Emotion_Worry);
  RunFor(1.1);
  EXPECT_EQ(Current(), "Idle_1");
  player->PresentAnimation(SpineAnim::Give);
  RunFrames(1);
  EXPECT_EQ(Current(), "Give_1");
  RunFor(1.1);
  EXPECT_EQ(Current(), "Idle_1");
}

TEST_F(SpineControllerTest, DustPlaysAtTheOwnersPlaceOnItsKeyedEvent) {
  SpineController* player = Player();
  // Moved away from the origin, so dust made at a default position would be noticed.
  owner->transform().SetPosition({4, 2, 0});
  auto dusts = [] {
    const auto* list = Managers::Effect().ParticleList(EffectType::SpineDust);
    return list ? list->size() : 0u;
  };
  player->PlayChainedAnimation(SpineAnim::Sit, false);
  RunFor(0.1);
  EXPECT_EQ(dusts(), 0u);
  RunFor(0.2);  // "DustEffect" keyed at 0.2 in Sit_1
  ASSERT_EQ(dusts(), 1u);
  EXPECT_EQ(Managers::Effect().ParticleList(EffectType::SpineDust)->front()->transform().position(),
            (engine::Vector3{4, 2, 0}));
}

TEST_F(SpineControllerTest, SkinColourVisibilityAndShadow) {
  SpineController* cat = Cat();
  engine::Skeleton* skeleton = cat->_skeleton();
  // Emptied by hand, so the slot's return proves that a change of skin also resets the slots.
  skeleton->FindSlot("Body")->attachment.clear();
  cat->SetSkin("Gold");
  EXPECT_EQ(skeleton->skin(), "Gold");
  EXPECT_EQ(skeleton->FindSlot("Body")->attachment, "Body_");  // back to the setup pose
  cat->SetColor({0.5f, 0.5f, 0.5f, 1});
  EXPECT_EQ(skeleton->color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
  engine::GameObject* shadow = cat->_shadow.Get();
  ASSERT_NE(shadow, nullptr);
  cat->Hide();
  EXPECT_EQ(skeleton->color.a, 0);
  EXPECT_FALSE(shadow->activeSelf());
  cat->Show();
  EXPECT_EQ(skeleton->color.a, 1);
  EXPECT_TRUE(shadow->activeSelf());
  // The raised shadow setting uses fixed values, a drop to -2.0 and a scale of 0.65. Turning it
  // off restores the place and scale from before, not a new sum of offsets.
  cat->SetShadowOffset(true);
  EXPECT_EQ(shadow->transform().localPosition(), (engine::Vector3{0, -2.0f, 0}));
  EXPECT_EQ(shadow->transform().localScale(), (engine::Vector3{0.65f, 0.65f, 0.65f}));
  cat->SetShadowOffset(false);
  EXPECT_EQ(shadow->transform().localPosition(), (engine::Vector3{0, -0.5f, 0}));
  EXPECT_EQ(shadow->transform().localScale(), (engine::Vector3{1, 1, 1}));
}

TEST_F(SpineControllerTest, TheLowRateAnimatorAdvancesAtMostThirtyTimesASecondAndOnlyOnScreen) {
  MakeMainCamera(10);
  // Built detached, so the skeleton path and the animator are in place before the object enters
  // the scene.
  auto go = engine::GameObject::CreateDetached("Bird");
  auto* renderer = go->AddComponent<engine::SkeletonRenderer>();
  renderer->skeletonDataPath = "Spine/Character/TestCat/TestCat_SkeletonData";
  go->AddComponent<OptimizedSpineAnimator>();
  engine::GameObject* bird = engine::GameObject::Attach(std::move(go), nullptr);
  RunFrames(1);
  // The renderer's own updates are switched off, and the animator steps it instead; left on, it
  // would also advance at the full frame rate.
  EXPECT_FALSE(renderer->enabled());
  auto entry = renderer->state().SetAnimation(0, "Idle", true);
  const int builds = renderer->meshBuilds();
  RunFor(1.0);
  // Limits the mesh builds from above and below: 29 or 30 in one second. The track time still
  // gains a full second, so the time of skipped frames is carried into the next step; the
  // tolerance of 0.05 covers one step of 1/30 s.
  EXPECT_LE(renderer->meshBuilds() - builds, 30);
  EXPECT_GE(renderer->meshBuilds() - builds, 29);
  EXPECT_NEAR(entry->trackTime(), 1.0f, 0.05f);
  bird->transform().SetPosition({100, 0, 0});
  const float at = entry->trackTime();
  RunFor(1.0);
  // Compared exactly, because off screen the time must stand still, not just slow down.
  EXPECT_EQ(entry->trackTime(), at);
  bird->transform().SetPosition({0, 0, 0});
  RunFor(0.5);
  // Back in view, the track gains just the 0.5 s that ran since; the second spent off screen is
  // not made up.
  EXPECT_NEAR(entry->trackTime(), at + 0.5f, 0.05f);
}

}  // namespace
