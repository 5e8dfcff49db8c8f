// The gift box's opening on a bare host: the callback runs once, 2.7 s after StartOpen when the
// box has opened, and the exit follows; a skip runs it at once and never again, and during the
// exit only hides the box; firecrackers go off only for a waiting callback.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "shop/GachaBox.h"
#include "support/EngineFixture.h"

namespace {

class GachaBoxTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LoadSceneText(R"({"name": "Box", "objects": []})", "Box");
    engine::GameObject* go = engine::GameObject::Create("GachaBox");
    go->AddComponent<engine::ui::RectTransform>()->anchoredPosition = {0, 60};
    go->transform().SetLocalScale({1.5f, 1.5f, 1});
    box = go->AddComponent<GachaBox>();
    fire = engine::GameObject::Create("Fire", go)->AddComponent<engine::ParticleSystem>();
    box->_firecrackerEffects = {fire};
    RunFrames(1);
  }
  GachaBox* box = nullptr;
  engine::ParticleSystem* fire = nullptr;
  int calls = 0;
};

TEST_F(GachaBoxTest, TheCallbackRunsOnceWhenTheBoxHasOpenedAndTheExitFollows) {
  box->StartOpen([this] { ++calls; });
  RunFor(2.6);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(fire->playCount(), 0);
  RunFor(0.2);
  EXPECT_EQ(calls, 1) << "the box has opened at 2.7 s";
  EXPECT_EQ(fire->playCount(), 1);
  EXPECT_FALSE(box->IsOpening());
  EXPECT_FLOAT_EQ(box->transform().localScale().x, 1.5f) << "the exit waits 0.5 s";
  RunFor(1.2);
  EXPECT_FLOAT_EQ(box->transform().localScale().x, 0);
  EXPECT_FLOAT_EQ(box->gameObject()->GetComponent<engine::ui::RectTransform>()->anchoredPosition.y, -40);
  RunFor(5);
  EXPECT_EQ(calls, 1);
  // The box is reused: the next opening starts from the laid-out look again.
  box->StartOpen([this] { ++calls; });
  RunFor(1);
  EXPECT_FLOAT_EQ(box->transform().localScale().x, 1.5f);
  EXPECT_FLOAT_EQ(box->gameObject()->GetComponent<engine::ui::RectTransform>()->anchoredPosition.y, 60);
  RunFor(2);
  EXPECT_EQ(calls, 2);
}

TEST_F(GachaBoxTest, ACallbackThatStartsTheNextOpeningKeepsIt) {
  box->StartOpen([this] {
    ++calls;
    box->StartOpen([this] { calls += 10; });
  });
  RunFor(2.8);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(box->IsOpening());
  RunFor(2.8);
  EXPECT_EQ(calls, 11);
}

TEST_F(GachaBoxTest, ASkipRunsTheCallbackAtOnceAndNeverTwice) {
  // Skipped during the entrance, while the box is opening, and during the exit (after the
  // callback has run: the skip only hides the box).
  for (const double skipAt : {0.3, 1.5, 3.0}) {
    SCOPED_TRACE(skipAt);
    calls = 0;
    const int fired = fire->playCount();
    box->StartOpen([this] { ++calls; });
    RunFor(skipAt);
    const bool opened = skipAt > 2.7;
    EXPECT_EQ(calls, opened ? 1 : 0);
    box->SkipAnimation();
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(box->transform().localScale().x, 0);
    box->SkipAnimation();
    RunFor(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(fire->playCount() - fired, opened ? 1 : 0) << "a skip before the opening ends lights nothing";
  }
}

TEST_F(GachaBoxTest, WithoutACallbackTheBoxOpensWithoutFirecrackers) {
  box->StartOpen(nullptr);
  RunFor(5);
  EXPECT_EQ(fire->playCount(), 0);
  EXPECT_FLOAT_EQ(box->transform().localScale().x, 1.5f) << "no exit without a callback";
}

}  // namespace
