// Sound sources follow their clips' lengths; particle systems live their particles' lifetimes.
#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using testing_support::EngineTest;

// Each test hangs audio sources or particle systems on game objects, steps the engine a fixed
// number of frames with RunFrames, and reads their state between steps. The expected counts rest
// on a step of 1/60 s, so 0.2 s is 12 frames and 0.25 s is 15. SetUp has to write the sound
// manifest before a clip is loaded, because the manifest is where the clip's length comes from. It
// then loads a one-object scene, and the tests build on that object through host_.
class AudioParticleTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    WriteContent("manifests/sounds.json", R"({"Sounds/SFX/Effect_Button": 0.2})");
    LoadSceneText(R"({"name": "TestScene", "objects": [{"name": "Host"}]})");
    RunFrames(1);
    host_ = GameObject::FindGlobal("Host");
  }
  GameObject* host_ = nullptr;
};

TEST_F(AudioParticleTest, ASourcePlaysForItsClipsLength) {
  auto* source = host_->AddComponent<engine::AudioSource>();
  source->clip = engine::Assets::Load<engine::AudioClip>("Sounds/SFX/Effect_Button");  // 0.2 s
  ASSERT_TRUE(source->clip);
  source->Play();
  // Counts the frames until the source stops by itself; the bound of 100 keeps a source that never
  // stops from hanging the test.
  int frames = 0;
  while (source->isPlaying() && frames < 100) {
    RunFrames(1);
    ++frames;
  }
  EXPECT_EQ(frames, 12);
  // Sound does not follow the game's time scale.
  engine::Time::SetTimeScale(0);
  source->Play();
  // With the time scale at 0 the clip must still end on its 12th frame, so 11 frames leave it
  // playing and one more ends it.
  RunFrames(11);
  EXPECT_TRUE(source->isPlaying());
  RunFrames(1);
  EXPECT_FALSE(source->isPlaying());
  engine::Time::SetTimeScale(1);

  source->loop = true;
  source->Play();
  RunFrames(30);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.1f, 1e-4);  // 0.5 s into a 0.2 s loop
  // A pause holds the playback position: five more frames would otherwise move it on by 0.083 s.
  source->Pause();
  RunFrames(5);
  EXPECT_NEAR(source->time(), 0.1f, 1e-4);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());

  auto* silent = host_->AddComponent<engine::AudioSource>();
  silent->Play();  // no clip
  EXPECT_FALSE(silent->isPlaying());
  // Deactivating the host also blocks a source that has a clip, unlike the silent one above, which
  // fails to play for want of a clip.
  host_->SetActive(false);
  source->Play();  // an inactive source does not play
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioParticleTest, ParticlesLiveTheirLifetimes) {
  auto* ps = host_->AddComponent<engine::ParticleSystem>();
  ps->duration = 0.5f;
  ps->startLifetime = 0.25f;
  ps->burst = 3;
  EXPECT_FALSE(ps->IsAlive());
  ps->Play();
  EXPECT_TRUE(ps->IsAlive());
  // The burst is born in this first frame and ages from the next one, so its 15 frames of life end
  // at frame 16.
  RunFrames(1);
  EXPECT_EQ(ps->particleCount(), 3);
  RunFrames(15);
  EXPECT_EQ(ps->particleCount(), 0);  // 0.25 s after the burst
  EXPECT_TRUE(ps->IsAlive());         // still emitting
  // 1 + 15 + 14 = 30 frames, the 0.5 s duration. The system is alive while it emits or still has
  // particles, and now it does neither.
  RunFrames(14);
  EXPECT_FALSE(ps->IsAlive());

  // Emit works on a system that has finished, and keeps it alive just as long as the emitted
  // particles last.
  ps->Emit(2);
  EXPECT_TRUE(ps->IsAlive());
  RunFrames(15);
  EXPECT_FALSE(ps->IsAlive());

  ps->rateOverTime = 10;
  ps->burst = 0;
  ps->Play();
  RunFrames(30);
  // Born at frames 6, 12, ..., 30, each living 15 frames from the frame after its birth.
  EXPECT_EQ(ps->particleCount(), 3);
  // Stop ends the emission but leaves living particles alone; the one born at frame 30 needs
  // another 15 frames.
  ps->Stop();
  EXPECT_TRUE(ps->IsAlive());
  RunFrames(15);
  EXPECT_FALSE(ps->IsAlive());
}

TEST_F(AudioParticleTest, TheSimulationSpeedScalesTheParticlesTime) {
  struct Case {
    float speed;
    int framesToLive;  // a 0.25 s particle at 60 frames a second
  };
  // A lifetime that falls between frames is rounded up: at double speed 0.25 s takes 7.5 frames,
  // so the particle is still there after 7 and gone after 8.
  for (const Case& c : {Case{1.0f, 15}, Case{0.5f, 30}, Case{2.0f, 8}}) {
    SCOPED_TRACE(c.speed);
    GameObject* go = GameObject::Create("Particles", host_);
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->startLifetime = 0.25f;
    ps->simulationSpeed = c.speed;
    ps->Emit(1);
    RunFrames(c.framesToLive - 1);
    EXPECT_EQ(ps->particleCount(), 1);
    RunFrames(1);
    EXPECT_EQ(ps->particleCount(), 0);
    engine::DestroyImmediate(go);
  }
}

TEST_F(AudioParticleTest, AttractedParticlesArriveAtTheirTarget) {
  GameObject* target = GameObject::Create("Target");
  target->transform().SetPosition({10, 0, 0});
  auto* ps = host_->AddComponent<engine::ParticleSystem>();
  ps->startLifetime = 1;
  ps->attractor = engine::Handle<GameObject>(target);
  int arrived = 0;
  ps->particleArrived.Add(this, [&](int) { ++arrived; });
  ps->Emit(2);
  // Half of the 1 s lifetime, so the particles are half way from the host at x = 0 to the target
  // at x = 10.
  RunFrames(30);
  ASSERT_EQ(ps->ParticlePositions().size(), 2u);
  EXPECT_NEAR(ps->ParticlePositions()[0].x, 5, 1e-3);
  EXPECT_EQ(arrived, 0);
  // Arrival coincides with the end of the lifetime, frame 60, so nothing may be reported at frame
  // 59.
  RunFrames(29);
  EXPECT_EQ(arrived, 0);
  RunFrames(1);
  EXPECT_EQ(arrived, 2);
  EXPECT_EQ(ps->arrivedCount(), 2);

  // Children play with their parent.
  GameObject* child = GameObject::Create("Child", host_);
  auto* inner = child->AddComponent<engine::ParticleSystem>();
  inner->duration = 1;
  ps->Play();
  EXPECT_TRUE(inner->isEmitting());
  ps->Stop();
  EXPECT_FALSE(inner->isEmitting());
  auto* uip = host_->AddComponent<engine::UIParticle>();
  // The host's own system and the one on its child are both collected.
  EXPECT_EQ(uip->particles().size(), 2u);
}

TEST_F(AudioParticleTest, MovedParticlesStayPutAndAnAnchoredSystemFollowsItsAnchor) {
  GameObject* target = GameObject::Create("Target");
  target->transform().SetPosition({10, 0, 0});
  GameObject* anchor = GameObject::Create("Anchor");
  anchor->transform().SetPosition({0, 5, 0});
  GameObject* go = GameObject::Create("Particles", host_);
  auto* ps = go->AddComponent<engine::ParticleSystem>();
  ps->startLifetime = 1;
  ps->attractor = engine::Handle<GameObject>(target);
  ps->anchor = engine::Handle<GameObject>(anchor);
  ps->Play();
  ps->Emit(3);
  EXPECT_EQ(go->transform().position(), engine::Vector3(0, 5, 0));  // born at the anchor

  std::vector<engine::Vector3> buffer(2);
  EXPECT_EQ(ps->GetParticles(buffer), 2);  // as many as the buffer holds
  buffer = {{1, 1, 0}, {2, 2, 0}, {3, 3, 0}, {4, 4, 0}};
  EXPECT_EQ(ps->GetParticles(buffer), 3);
  // The count of 5 exceeds the two positions given, so two particles are moved and the third is
  // left as it was.
  ps->SetParticles({{7, 7, 0}, {8, 8, 0}}, 5);  // cut to the positions given
  RunFrames(30);
  const auto positions = ps->ParticlePositions();
  ASSERT_EQ(positions.size(), 3u);
  EXPECT_EQ(positions[0], engine::Vector3(7, 7, 0));
  EXPECT_EQ(positions[1], engine::Vector3(8, 8, 0));
  EXPECT_NEAR(positions[2].x, 5, 1e-3);  // still on the attractor's path

  anchor->transform().SetPosition({-4, 0, 0});
  // The anchor's new place is taken up in a frame step, so one has to run before the check.
  RunFrames(1);
  EXPECT_EQ(go->transform().position(), engine::Vector3(-4, 0, 0));
}

}  // namespace
