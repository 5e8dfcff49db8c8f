// The stand-alone flying-icon emitters and the particle attractor.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "HudSceneFixture.h"
#include "core/UIManager.h"
#include "core/hud/ParticleAttractor.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "state/GameManager.h"

using engine::Vector3;
using testing_support::HudTest;

namespace {

// Drives the catnip and energy emitters of the HUD scene, then the particle attractor. A shot
// turns an amount into an icon count, sets the particle system's rate, duration and start position
// from it, and plays it; each arrival then punches the target icon if one is set. The wallet
// reaches the same emitter through the UI manager, where an effect registers itself. The attractor
// is checked first as a pure step function and then on live particles in a scene.
class FlyingIconTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    LoadHud();
    catnip_ = Get<CatnipAttractedEffect>("Canvas/CatnipEffect");
    energy_ = Get<EnergyAttractedEffect>("Canvas/EnergyEffect");
    catnipPs_ = Get<engine::ParticleSystem>("Canvas/CatnipEffect/Effect");
    energyPs_ = Get<engine::ParticleSystem>("Canvas/EnergyEffect/Effect");
    RunFor(1);
  }
  CatnipAttractedEffect* catnip_ = nullptr;
  EnergyAttractedEffect* energy_ = nullptr;
  engine::ParticleSystem* catnipPs_ = nullptr;
  engine::ParticleSystem* energyPs_ = nullptr;
};

TEST_F(FlyingIconTest, TheCountIsAWholeTenthOfTheAmountFromOneToTen) {
  struct Case {
    int val;
    int count;
  };
  // The division drops the remainder and the result is held between 1 and 10: 29 gives 2, 99 gives
  // 9, 1000 gives 100 and is cut to 10, while 0 and -50 are raised to 1.
  const Case cases[] = {{0, 1}, {5, 1}, {19, 1}, {20, 2}, {29, 2}, {99, 9}, {100, 10}, {1000, 10}, {-50, 1}};
  for (const Case& c : cases) EXPECT_EQ(AttractedEffect::IconCount(c.val), c.count) << c.val;
}

TEST_F(FlyingIconTest, AShotStartsAtTheTouchOrAtAnObjectItThenFollows) {
  engine::TouchInjector::Down(0, {200, 100});
  // Runs a frame so that the touch is registered before the shot reads its position.
  RunFrames(1);
  catnip_->Shot(5, nullptr);
  EXPECT_FLOAT_EQ(catnipPs_->rateOverTime, 1);
  // One icon gives 0.15 seconds and ten give 0.6 below, so the duration grows with the count but
  // not in proportion.
  EXPECT_FLOAT_EQ(catnipPs_->duration, 0.15f);
  EXPECT_FALSE(catnipPs_->anchor);
  const Vector3 centre(engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f, 0);
  // Touches are measured from the screen's corner but the effect's position from its centre, hence
  // the subtraction.
  EXPECT_EQ(catnipPs_->transform().position(), Vector3(200, 100, 0) - centre);
  EXPECT_EQ(catnipPs_->playCount(), 1);

  engine::GameObject* origin = Find("Origin");
  catnip_->Shot(1000, origin);
  EXPECT_FLOAT_EQ(catnipPs_->rateOverTime, 10);
  EXPECT_FLOAT_EQ(catnipPs_->duration, 0.6f);
  // The anchor is what lets the icons follow the object after the shot; the touch shot above left
  // it empty.
  EXPECT_EQ(catnipPs_->anchor.Get(), origin);
  EXPECT_EQ(catnipPs_->transform().position(), origin->transform().position());
  EXPECT_EQ(catnipPs_->playCount(), 2);
}

TEST_F(FlyingIconTest, AShotOnAnInactiveEffectEmitsNothing) {
  catnip_->Disable();
  catnip_->Shot(500, Find("Origin"));
  EXPECT_EQ(catnipPs_->playCount(), 0);
  // The rate is still 0, so the shot gave up before it configured the particle system, not just
  // before playing it.
  EXPECT_FLOAT_EQ(catnipPs_->rateOverTime, 0);
  catnip_->Enable();
  catnip_->Shot(500, Find("Origin"));
  EXPECT_EQ(catnipPs_->playCount(), 1);
}

TEST_F(FlyingIconTest, ArrivalsPunchTheirTargetOnlyWhenOneIsSet) {
  EXPECT_EQ(energy_->iconAttractedTween(), nullptr);
  // Arrivals reach this method whether or not a target is set, so it must cope with a null tween.
  energy_->Attracted();  // no punch target: nothing happens
  ASSERT_NE(catnip_->iconAttractedTween(), nullptr);
  EXPECT_FALSE(catnip_->iconAttractedTween()->IsPlaying());  // built paused

  catnip_->Shot(10, Find("Origin"));
  // Nothing calls Attracted here by hand: the arriving particle itself has to start the tween.
  ASSERT_TRUE(RunUntil([this] { return catnipPs_->arrivedCount() > 0; }, 2));
  EXPECT_TRUE(catnip_->iconAttractedTween()->IsPlaying());
  RunFor(0.5);
  // The punch must end at the original scale, or repeated arrivals would leave the icon distorted.
  EXPECT_EQ(Find("Canvas/UI_Coin/Icon")->transform().localScale(), Vector3(1, 1, 1));
  catnip_->Attracted();  // replays: kept after completion
  EXPECT_TRUE(catnip_->iconAttractedTween()->IsPlaying());
}

TEST_F(FlyingIconTest, TheWalletsCatnipGainShootsTheRegisteredEffect) {
  EXPECT_EQ(Managers::UI().CatnipAttractedEffect.Get(), catnip_);
  Managers::Game().GainMoney(MoneyType::Catnip, engine::BigNumber(37.9), "Test", Find("Origin"), true);
  EXPECT_EQ(catnipPs_->playCount(), 1);
  // The amount 37.9 holds three whole tens, so three icons fly.
  EXPECT_FLOAT_EQ(catnipPs_->rateOverTime, 3);
  EXPECT_EQ(catnipPs_->anchor.Get(), Find("Origin"));
}

TEST_F(FlyingIconTest, SpriteEffectsTakeTheIconSprite) {
  engine::GameObject* go = engine::GameObject::Create("CostumeEffect", Find("Canvas"));
  auto* ps = engine::GameObject::Create("Effect", go)->AddComponent<engine::ParticleSystem>();
  auto* effect = go->AddComponent<CustumeAttractedEffect>();
  // Set after AddComponent, which has already registered the effect; SetSprite needs it to reach
  // the particle system.
  effect->_attractedEffect = engine::Handle<engine::ParticleSystem>(ps);
  EXPECT_EQ(Managers::UI().CustumeAttractedEffect.Get(), effect);
  effect->SetSprite("EventCurrency_Halloween25");
  const auto sprite = Managers::Resource().GetSprite(AtlasType::Icon, "EventCurrency_Halloween25");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(ps->sprite, sprite->name);
}

// ---- the particle attractor

TEST(ParticleAttractorStep, FarParticlesSwingRoundNearOnesRunStraightAndLandExactly) {
  const float dt = 1.0f / 60;
  const Vector3 target(0, 0, 0);
  // Far: a spherical interpolation toward the destination, not a straight line.
  const Vector3 far(10, 0, 0);
  const Vector3 dest(0, 10, 0);
  // Speed 6 over a sixtieth of a second is a fraction of 0.1, so the particle turns 9 of the 90
  // degrees, to about (9.88, 1.56). The straight line would pass through (9, 1), only 9.06 from
  // the centre.
  const Vector3 moved = ParticleAttractor::Step(far, target, dest, 6.0f, dt);
  EXPECT_NEAR(moved.Magnitude(), 10.0f, 1e-4f);  // both ends 10 long: stays on the circle
  EXPECT_GT(moved.y, 0);
  const Vector3 straight = Vector3::Lerp(far, dest, 0.1f);
  EXPECT_GT(moved.Magnitude(), straight.Magnitude());

  // Near (below 3 units of the target): 15 units a second straight on.
  const Vector3 near(2, 0, 0);
  const Vector3 step = ParticleAttractor::Step(near, target, {-10, 0, 0}, 6.0f, dt);
  // One frame at 15 units a second covers 0.25, which takes x from 2 to 1.75.
  EXPECT_NEAR(step.x, 2 - 15 * dt, 1e-5f);
  EXPECT_FLOAT_EQ(step.y, 0);

  // Close to the destination it lands exactly on it.
  const Vector3 last = ParticleAttractor::Step({0.1f, 0, 0}, target, {0, 0, 0}, 6.0f, dt);
  // The remaining 0.1 is shorter than the 0.25 step, so the step is cut short instead of
  // overshooting. Without that, particles would jitter around the destination.
  EXPECT_EQ(last, Vector3(0, 0, 0));
  // Exactly 3 units away counts as far.
  const Vector3 edge = ParticleAttractor::Step({3, 0, 0}, target, {0, 3, 0}, 6.0f, dt);
  // Turning keeps the length at 3, while a straight step of 0.25 would shorten it to about 2.83,
  // so the length shows which branch ran.
  EXPECT_NEAR(edge.Magnitude(), 3.0f, 1e-4f);
}

TEST_F(FlyingIconTest, TheAttractorPullsLiveParticlesOntoTheDestination) {
  // A system two levels below the canvas, pulling toward an object at the screen's centre (so the
  // destination, the canvas's centre, lies within reach of the target).
  engine::GameObject* rect = Find("Canvas");
  engine::GameObject* holder = engine::GameObject::Create("Holder", rect);
  // Built detached so that the target and speed are in place before the object joins the scene.
  auto detached = engine::GameObject::CreateDetached("Attractor");
  auto* ps = detached->AddComponent<engine::ParticleSystem>();
  // Outlasts the run of about 0.3 seconds, so no particle expires on its way.
  ps->startLifetime = 10;
  ps->maxParticles = 5;
  auto* attractor = detached->AddComponent<ParticleAttractor>();
  engine::GameObject* target = engine::GameObject::Create("Centre");
  attractor->_target = engine::Handle<engine::GameObject>(target);
  attractor->_particleSpeed = 2;
  // Ownership passes to the scene here; the raw component pointers taken above stay in use
  // afterwards.
  engine::GameObject* go = engine::GameObject::Attach(std::move(detached), holder);
  ASSERT_NE(engine::Camera::main(), nullptr);

  attractor->Emit(3, {2, 0, 0});
  EXPECT_EQ(go->transform().position(), Vector3(2, 0, 0));
  // Emit lowered the limit from 5 to the requested 3, and it also moved the object to the given
  // position.
  EXPECT_EQ(ps->maxParticles, 3);
  EXPECT_TRUE(attractor->IsPlaying());
  ps->Emit(3);
  RunFrames(1);
  const Vector3 dest = attractor->destPos();
  EXPECT_EQ(dest, Vector3(0, 0, 0));
  RunFrames(5);  // 15 units a second: not there yet
  // From 2 units away at 0.25 a frame the trip takes 8 frames. At most 6 have run, covering 1.5,
  // so about half a unit is left.
  for (const Vector3& p : ps->ParticlePositions()) EXPECT_GT(Vector3::Distance(p, dest), 0.1f);
  RunFor(0.2);
  // The 12 further frames are more than enough, and exact equality works because the last step
  // lands on the destination itself.
  for (const Vector3& p : ps->ParticlePositions()) EXPECT_EQ(p, dest);
}

}  // namespace
