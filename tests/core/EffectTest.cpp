// Particle effects by kind: pooling, parents, and nothing during a scene load.
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "core/EffectManager.h"
#include "core/Managers.h"
#include "engine/particles/ParticleSystem.h"

namespace {

using testing_support::ScreenTest;

// Plays effects through the effect manager and inspects its pools, one list per kind, with
// separate lists for world and screen effects. A play request reuses a finished entry or adds a
// new one, so the tests tell the two apart by list size and play count. Game time has to be run
// between requests for an effect to finish. The last three tests cover a load in progress, a scene
// change and a pooled object destroyed from outside.
class EffectTest : public ScreenTest {
 protected:
  EffectManager& fx() { return Managers::Effect(); }
  // Dereferences the list unchecked, so it suits world kinds; for a screen kind such as Sole the
  // manager returns null.
  std::size_t Count(EffectType t) const { return Managers::Effect().ParticleList(t)->size(); }
};

TEST_F(EffectTest, AFinishedEffectIsReusedALiveOneIsNot) {
  fx().PlayEffect({1, 2}, EffectType::Dust, 2, 0, 7);
  ASSERT_EQ(Count(EffectType::Dust), 1u);
  // Kept so that the later checks can tell that this same instance was moved and replayed.
  engine::ParticleSystem* first = fx().ParticleList(EffectType::Dust)->front().Get();
  EXPECT_EQ(first->transform().position(), engine::Vector3(1, 2, 0));
  EXPECT_EQ(first->transform().localScale(), engine::Vector3(2, 2, 2));
  EXPECT_EQ(first->sortingOrder, 7);
  EXPECT_TRUE(first->isPlaying());
  EXPECT_EQ(first->gameObject()->parent()->name(), "Effect Parent");
  EXPECT_EQ(first->gameObject()->name(), "Dust(Clone)");

  fx().PlayEffect({0, 0}, EffectType::Dust);
  EXPECT_EQ(Count(EffectType::Dust), 2u);  // the first is still alive
  RunFor(3);
  fx().PlayEffect({5, 5}, EffectType::Dust);
  // Both entries have finished after 3 seconds, so the third request takes the first one in the
  // list, moves it to (5, 5) and brings its play count to 2.
  EXPECT_EQ(Count(EffectType::Dust), 2u);
  EXPECT_EQ(first->transform().position(), engine::Vector3(5, 5, 0));
  EXPECT_EQ(first->playCount(), 2);
}

TEST_F(EffectTest, SomeKindsEmitACount) {
  fx().PlayEffect({0, 0}, EffectType::LoveExplosion, 1, 12);
  engine::ParticleSystem* love = fx().ParticleList(EffectType::LoveExplosion)->front().Get();
  EXPECT_EQ(love->particleCount(), 12);
  // The 12 particles came out in one burst while the system itself stays stopped.
  EXPECT_FALSE(love->isEmitting());
  fx().PlayEffect({0, 0}, EffectType::StarBurst, 1, 12);
  engine::ParticleSystem* star = fx().ParticleList(EffectType::StarBurst)->front().Get();
  EXPECT_TRUE(star->isEmitting());  // played, not emitted
}

TEST_F(EffectTest, ScreenEffectsLiveUnderTheCursorCanvas) {
  // The screen effects' parent is expected under this canvas, so the canvas has to exist before
  // the first request.
  auto* cursor = engine::GameObject::Create("Canvas - Cursor");
  fx().PlayUIEffect({3, 4}, EffectType::StarBurstUI, 0.5f);
  const auto* list = fx().UIParticleList(EffectType::StarBurstUI);
  ASSERT_EQ(list->size(), 1u);
  engine::UIParticle* p = list->front().Get();
  EXPECT_EQ(p->scale, 0.5f);
  EXPECT_EQ(p->transform().position(), engine::Vector3(3, 4, 0));
  EXPECT_EQ(p->gameObject()->parent()->name(), "UIEffect Parent");
  EXPECT_EQ(p->gameObject()->parent()->parent(), cursor);
  EXPECT_TRUE(p->IsAlive());
  fx().PlayUIEffect({0, 0}, EffectType::StarBurstUI);
  EXPECT_EQ(list->size(), 2u);
  RunFor(2);
  fx().PlayUIEffect({0, 0}, EffectType::StarBurstUI);
  EXPECT_EQ(list->size(), 2u);
  // A world request for a screen kind is never pooled.
  EXPECT_EQ(fx().ParticleList(EffectType::Sole), nullptr);
}

TEST_F(EffectTest, NothingDuringASceneLoad) {
  // This flag alone suppresses both requests: no pool entry is added and no parent object is
  // created.
  Managers::Data().IsDataLoading = true;
  fx().PlayEffect({0, 0}, EffectType::Dust);
  fx().PlayUIEffect({0, 0}, EffectType::Sole);
  EXPECT_EQ(Count(EffectType::Dust), 0u);
  EXPECT_TRUE(fx().UIParticleList(EffectType::Sole)->empty());
  EXPECT_EQ(engine::GameObject::FindGlobal("Effect Parent"), nullptr);
}

TEST_F(EffectTest, AfterASceneChangeEffectsAreMadeAnew) {
  fx().PlayEffect({0, 0}, EffectType::Leaf, 1, 3);
  RunFor(3);
  Managers::Scene().LoadScene(SceneType::Main);  // clears the pools
  // The pool is already empty when LoadScene returns, before the new scene is up.
  EXPECT_EQ(Count(EffectType::Leaf), 0u);
  ASSERT_TRUE(WaitForScene("Main"));
  // Effects are skipped while this flag is set, so it must be down before the next request.
  Managers::Data().IsDataLoading = false;
  fx().PlayEffect({0, 0}, EffectType::Leaf, 1, 3);
  ASSERT_EQ(Count(EffectType::Leaf), 1u);
  engine::GameObject* parent = fx().ParticleList(EffectType::Leaf)->front()->gameObject()->parent();
  EXPECT_EQ(parent->name(), "Effect Parent");
  EXPECT_EQ(parent->scene(), engine::Engine::Get().scenes.ActiveScene());
}

TEST_F(EffectTest, AGoneEffectEndsTheSearchAndANewOneIsMade) {
  fx().PlayEffect({0, 0}, EffectType::Dust);
  RunFor(3);
  engine::DestroyImmediate(fx().ParticleList(EffectType::Dust)->front()->gameObject());
  fx().PlayEffect({0, 0}, EffectType::Dust);
  // The destroyed entry keeps its place in the list, so the size is 2: one dead handle in front
  // and the new effect at the back.
  EXPECT_EQ(Count(EffectType::Dust), 2u);
  EXPECT_NE(fx().ParticleList(EffectType::Dust)->back().Get(), nullptr);
}

}  // namespace
