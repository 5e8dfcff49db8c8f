// The skeleton runtime: entries set and queued on a track, completions and keyed events in the
// frame simulated time reaches them, looping entries, slots, skins and the renderers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

namespace {

// Skeleton animation is driven here by hand-picked time steps, and the tests check which events
// and completions fire in which step. The AnimationState tests share this small data set, and a
// recorder turns the callbacks into text lines whose order can be compared. The renderer tests
// read their data from a manifest instead and let engine frames supply the time. The closing test
// does the same for the Animator's states and parameters.
std::shared_ptr<const engine::SkeletonDataAsset> Data() {
  auto d = std::make_shared<engine::SkeletonDataAsset>();
  d->path = "Spine/Test_SkeletonData";
  // The event times sit on edges: SitEnd falls exactly on Intro's end, Tick on the very start of
  // Loop, and Zero has no length at all.
  d->animations = {{"Intro", 0.5f, {{"DustEffect", 0.1f}, {"SitEnd", 0.5f}}},
                   {"Loop", 0.25f, {{"Tick", 0.0f}}},
                   {"Zero", 0.0f, {}}};
  d->skins = {"default", "Gold"};
  d->slots = {{"Body", {"Body_", "Body_Gold"}, "Body_"}, {"Hat", {"Hat_0001"}, ""}};
  return d;
}

struct Recorder {
  std::vector<std::string> lines;
  // The handlers capture this, so the recorder must not be moved or destroyed while the state
  // still updates.
  void Attach(engine::AnimationState& s) {
    s.Complete.Add(this, [this](engine::TrackEntry& e) { lines.push_back("complete " + e.animationName()); });
    s.EventFired.Add(this, [this](engine::TrackEntry& e, const engine::SkeletonEvent& ev) {
      lines.push_back("event " + e.animationName() + " " + ev.name);
    });
  }
};

TEST(AnimationStateTest, QueuedEntriesPlayInTurnAndCompleteInTheStepThatReachesTheirEnd) {
  engine::AnimationState state(Data());
  Recorder rec;
  rec.Attach(state);
  // On an empty track the first added entry starts at once, and the later ones wait their turn.
  auto intro = state.AddAnimation(0, "Intro", false);
  state.AddAnimation(0, "Intro", false);
  state.AddAnimation(0, "Loop", true);
  state.Update(0.05f);
  EXPECT_TRUE(rec.lines.empty());
  state.Update(0.05f);
  EXPECT_EQ(rec.lines, (std::vector<std::string>{"event Intro DustEffect"}));
  rec.lines.clear();
  state.Update(0.45f);  // 0.55: the first ends, 0.05 of the second
  EXPECT_EQ(rec.lines, (std::vector<std::string>{"event Intro SitEnd", "complete Intro"}));
  EXPECT_TRUE(intro->completed());
  rec.lines.clear();
  state.Update(0.5f);  // second ends at 1.0; the loop starts with 0.05 and fires its tick at 0
  EXPECT_EQ(rec.lines, (std::vector<std::string>{"event Intro DustEffect", "event Intro SitEnd", "complete Intro",
                                                 "event Loop Tick"}));
  rec.lines.clear();
  state.Update(1.0f);  // four more loops: four ticks, never a completion
  // The loop's time runs from 0.05 to 1.05 and passes a start at 0.25, 0.5, 0.75 and 1.0.
  EXPECT_EQ(rec.lines, (std::vector<std::string>(4, "event Loop Tick")));
  EXPECT_EQ(state.GetCurrent(0)->animationName(), "Loop");
}

TEST(AnimationStateTest, SettingOrEmptyingDropsTheQueueWithoutCompletions) {
  engine::AnimationState state(Data());
  Recorder rec;
  rec.Attach(state);
  state.SetAnimation(0, "Intro", false);
  state.AddAnimation(0, "Loop", true);
  state.SetEmptyAnimation(0, 0);
  // Two seconds would have carried Intro past its end at 0.5 and into Loop, so an empty record
  // shows that both were dropped.
  state.Update(2.0f);
  EXPECT_TRUE(rec.lines.empty());
  ASSERT_NE(state.GetCurrent(0), nullptr);
  EXPECT_TRUE(state.GetCurrent(0)->isEmpty());
  // An unknown animation gives null and leaves the track as it was, whether it is added or set.
  EXPECT_EQ(state.AddAnimation(0, "Missing", false), nullptr);
  EXPECT_EQ(state.SetAnimation(0, "Missing", true), nullptr);
  EXPECT_TRUE(state.GetCurrent(0)->isEmpty());
  auto zero = state.AddAnimation(0, "Zero", false);
  // A step of zero is enough: the empty entry gives way at once, and an animation without length
  // is complete as soon as it starts.
  state.Update(0);
  EXPECT_TRUE(zero->completed());
}

TEST(AnimationStateTest, AHandlerThatReplacesTheTrackStopsTheOldChain) {
  engine::AnimationState state(Data());
  auto first = state.AddAnimation(0, "Intro", false);
  auto second = state.AddAnimation(0, "Intro", false);
  // Replaces the track from inside the completion callback, while the same Update still has time
  // left to hand on.
  first->Complete.Add(&state, [&state](engine::TrackEntry&) { state.SetAnimation(0, "Loop", true); });
  state.Update(3.0f);
  EXPECT_FALSE(second->completed());
  EXPECT_EQ(state.GetCurrent(0)->animationName(), "Loop");
  // Intro ends at 0.5, leaving 2.5 of the 3.0 seconds. The new entry gets none of it and starts at
  // 0 in the next step.
  EXPECT_EQ(state.GetCurrent(0)->trackTime(), 0.0f);
}

TEST(SkeletonTest, SlotsSkinsAndSetupPose) {
  engine::Skeleton skeleton(Data());
  EXPECT_EQ(skeleton.FindSlot("Body")->attachment, "Body_");
  EXPECT_TRUE(skeleton.SetAttachment("Hat", "Hat_0001"));
  // An attachment the slot does not list is refused, as is a slot that does not exist.
  EXPECT_FALSE(skeleton.SetAttachment("Hat", "Hat_0009"));
  EXPECT_FALSE(skeleton.SetAttachment("Wing", ""));
  skeleton.FindSlot("Body")->color = {1, 0, 0, 1};
  EXPECT_FALSE(skeleton.SetSkin("Silver"));
  EXPECT_TRUE(skeleton.SetSkin("Gold"));
  // Resets each slot's attachment and colour but leaves the chosen skin alone.
  skeleton.SetSlotsToSetupPose();
  EXPECT_EQ(skeleton.skin(), "Gold");
  EXPECT_EQ(skeleton.FindSlot("Hat")->attachment, "");
  EXPECT_EQ(skeleton.FindSlot("Body")->color, engine::Color::White());
}

class SkeletonRendererTest : public testing_support::EngineTest {};

TEST_F(SkeletonRendererTest, ManifestDataAdvancesWithTheFramesUnlessDisabled) {
  // An animation may be a bare duration or an object with events, and a slot a bare list or an
  // object with a setup attachment. The events are listed out of time order on purpose.
  WriteContent("manifests/skeletons.json",
               R"({"Spine/A_SkeletonData": {"animations": {"Idle": 1.0, "Sit_1": {"duration": 0.5,
                   "events": [{"name": "SitEnd", "time": 0.4}, {"name": "DustEffect", "time": 0.1}]}},
                   "skins": ["default"], "slots": {"Hat": ["Hat_0001"], "Body": {"attachments": ["Body_"], "setup": "Body_"}}}})");
  auto data = engine::Assets::Load<engine::SkeletonDataAsset>("Spine/A_SkeletonData");
  ASSERT_TRUE(data);
  const auto* sit = data->FindAnimation("Sit_1");
  ASSERT_TRUE(sit);
  ASSERT_EQ(sit->events.size(), 2u);
  // SitEnd at 0.4 came first in the manifest, so loading has sorted the events by time.
  EXPECT_EQ(sit->events[0].name, "DustEffect");
  ASSERT_TRUE(data->FindSlot("Body"));
  EXPECT_EQ(data->FindSlot("Body")->setupAttachment, "Body_");

  auto* go = engine::GameObject::Create("Cat");
  auto* r = go->AddComponent<engine::SkeletonRenderer>();
  r->skeletonDataPath = "Spine/A_SkeletonData";
  r->Initialize(true);
  ASSERT_TRUE(r->valid());
  auto entry = r->state().SetAnimation(0, "Idle", false);
  RunFor(0.5);
  EXPECT_NEAR(entry->trackTime(), 0.5f, 0.02f);
  // Disabling stops only the advance that comes with the frames. A direct Advance still works: 0.5
  // + 0.25 = 0.75.
  r->SetEnabled(false);
  RunFor(0.5);
  EXPECT_NEAR(entry->trackTime(), 0.5f, 0.02f);
  r->Advance(0.25f);
  EXPECT_NEAR(entry->trackTime(), 0.75f, 0.02f);

  auto* missing = engine::GameObject::Create("Ghost")->AddComponent<engine::SkeletonRenderer>();
  missing->skeletonDataPath = "Spine/None_SkeletonData";
  missing->Initialize(true);
  // The second call must not log the missing data again, hence the count of 1 below.
  missing->Initialize(true);
  EXPECT_FALSE(missing->valid());
  EXPECT_EQ(LogCount("Skeleton data not found: Spine/None_SkeletonData"), 1);
  RunFrames(2);  // an invalid renderer steps without effect
}

TEST_F(SkeletonRendererTest, AnimatorRecordsStatesAndParameters) {
  auto* a = engine::GameObject::Create("Paw")->AddComponent<engine::Animator>();
  // Play lasts 2 seconds, so one second of frames gives a normalized time of 0.5. Idle has no
  // entry here but can still be the default state.
  a->states = {{"Play", 2.0f}};
  a->defaultState = "Idle";
  a->Rebind();
  a->Play("Play");
  a->SetTrigger("Go");
  a->SetBool("Fast", true);
  RunFor(1.0);
  EXPECT_EQ(a->currentStateName(), "Play");
  EXPECT_NEAR(a->normalizedTime(), 0.5f, 0.02f);
  EXPECT_TRUE(a->IsTriggerSet("Go"));
  EXPECT_TRUE(a->GetBool("Fast"));
  // Returns to the default state and clears triggers and bools. Until then the trigger stayed set,
  // as playing a state does not use it up.
  a->Rebind();
  EXPECT_EQ(a->currentStateName(), "Idle");
  EXPECT_FALSE(a->IsTriggerSet("Go"));
  EXPECT_FALSE(a->GetBool("Fast"));
}

}  // namespace
