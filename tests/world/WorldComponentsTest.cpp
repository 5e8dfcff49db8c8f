// The small world components, the popup cat and the town scene's camera objects.
#include <gtest/gtest.h>

#include "core/popups/PopupCat.h"
#include "core/widgets/ShakeRotation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/random/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "state/GameManager.h"
#include "world/WorldFixture.h"
#include "world/camera/CameraController.h"
#include "world/components/AnimatorController.h"
#include "world/components/AreaDrawGizmo.h"
#include "world/components/BGScroller.h"
#include "world/components/CameraBasedSizeScaler.h"
#include "world/components/CameraCullingSwitcher.h"
#include "world/components/CatFootAnimation.h"
#include "world/components/CharacterMaterialChanger.h"
#include "world/components/ParallaxBackground.h"

namespace {

using engine::Vector3;

class WorldComponentsTest : public testing_support::WorldTest {};

TEST_F(WorldComponentsTest, ParallaxFollowsTheCameraByItsFactors) {
  engine::GameObject* cam = MakeMainCamera()->gameObject();
  auto go = engine::GameObject::CreateDetached("Clouds");
  go->transform().SetPosition({1, 2, 0});
  // Half the camera's movement in x and none in y.
  go->AddComponent<ParallaxBackground>()->_parallaxEffectMultiplier = {0.5f, 0};
  engine::GameObject* clouds = engine::GameObject::Attach(std::move(go), nullptr);
  // The camera moves after the clouds are attached, so they see the full step of (4, 6): x becomes
  // 1 + 4 * 0.5 = 3 and y stays 2 + 6 * 0 = 2.
  cam->transform().SetPosition({4, 6, -10});
  RunFrames(1);
  EXPECT_EQ(clouds->transform().position(), (Vector3{3, 2, 0}));
  // With the camera at rest a second frame must add nothing; applying the full offset again would
  // push x to 5.
  RunFrames(1);
  EXPECT_EQ(clouds->transform().position(), (Vector3{3, 2, 0}));
}

TEST_F(WorldComponentsTest, TheSizeScalerDoublesAtTwiceTheCameraSize) {
  auto go = engine::GameObject::CreateDetached("Main Camera");
  go->SetTag("MainCamera");
  auto* c = go->AddComponent<engine::Camera>();
  c->orthographicSize = 12;
  go->AddComponent<CameraController>();
  engine::GameObject::Attach(std::move(go), nullptr);
  auto bubble = engine::GameObject::CreateDetached("Bubble");
  bubble->transform().SetLocalScale({1.5f, 1, 1});
  auto* scaler = bubble->AddComponent<CameraBasedSizeScaler>();
  engine::GameObject* b = engine::GameObject::Attach(std::move(bubble), nullptr);
  // The camera had size 12 when the bubble was attached, so the factor is 24 / 12 = 2 and it
  // multiplies the bubble's own scale: (1.5, 1, 1) becomes (3, 2, 2).
  c->orthographicSize = 24;
  RunFrames(1);
  EXPECT_EQ(b->transform().localScale(), (Vector3{3, 2, 2}));
  scaler->SetEnabled(false);
  // Size 36 would give a factor of 3, but the disabled scaler leaves the last scale as it was
  // instead of going back to the first one.
  c->orthographicSize = 36;
  RunFrames(1);
  EXPECT_EQ(b->transform().localScale(), (Vector3{3, 2, 2}));
}

TEST_F(WorldComponentsTest, TheCullingSwitcherRestoresTheMaskItFound) {
  engine::Camera* cam = MakeMainCamera();
  cam->cullingMask = 0x0F0F;
  auto* go = engine::GameObject::Create("Fullscreen View");
  go->AddComponent<CameraCullingSwitcher>();
  // The mask is emptied as soon as the component joins an active object, without a frame in
  // between.
  EXPECT_EQ(cam->cullingMask, 0);
  // The switcher saved 0x0F0F when it was enabled and writes that back, so a change made while it
  // is active is lost.
  cam->cullingMask = 0x00FF;  // another part changes it meanwhile
  go->SetActive(false);
  EXPECT_EQ(cam->cullingMask, 0x0F0F);
}

TEST_F(WorldComponentsTest, ThePawAnimationFirstPlaysFiveSecondsAfterEnabling) {
  auto go = engine::GameObject::CreateDetached("CatFoot");
  auto* animator = go->AddComponent<engine::Animator>();
  animator->defaultState = "Idle";
  go->AddComponent<CatFootAnimation>();
  engine::GameObject* paw = engine::GameObject::Attach(std::move(go), nullptr);
  RunFor(4.9);
  EXPECT_EQ(animator->playCount(), 0);
  // 4.9 + 0.2 = 5.1 seconds, just past the first wait. A further 5.0 seconds brings the second
  // play, so the wait repeats.
  RunFor(0.2);
  EXPECT_EQ(animator->playCount(), 1);
  EXPECT_EQ(animator->currentStateName(), "Play");
  RunFor(5.0);
  EXPECT_EQ(animator->playCount(), 2);
  // Switching the object off and on starts the wait from zero.
  paw->SetActive(false);
  paw->SetActive(true);
  RunFor(4.0);
  paw->SetActive(false);  // on and off within 5 s: nothing
  paw->SetActive(true);
  // 8 seconds have passed since the first switch but only 4 since the last, so nothing plays yet.
  // The next 1.1 seconds make 5.1 and bring the third play.
  RunFor(4.0);
  EXPECT_EQ(animator->playCount(), 2);
  RunFor(1.1);
  EXPECT_EQ(animator->playCount(), 3);

  auto* shake = paw->AddComponent<ShakeRotation>();
  paw->GetComponent<CatFootAnimation>()->_shakeRotation = shake;
  paw->GetComponent<CatFootAnimation>()->ShakeAdsIcon();
  EXPECT_EQ(shake->PlayCount(), 1);
}

TEST_F(WorldComponentsTest, BackgroundMaterialHideAndGizmo) {
  // Set before the scroller is attached. The rectangle then becomes a square with the screen's
  // width as its side, 720 by 720, and the height of 1280 plays no part.
  engine::Screen::SetSize(720, 1280);
  auto bg = engine::GameObject::CreateDetached("BG");
  auto* rect = bg->AddComponent<engine::ui::RectTransform>();
  bg->AddComponent<BGScroller>();
  engine::GameObject::Attach(std::move(bg), nullptr);
  RunFrames(1);
  EXPECT_EQ(rect->sizeDelta, (engine::Vector2{720, 720}));

  auto mesh = engine::GameObject::CreateDetached("Ghost");
  auto* renderer = mesh->AddComponent<engine::MeshRenderer>();
  mesh->AddComponent<CharacterMaterialChanger>()->_material = "Materials/Grayscale";
  engine::GameObject::Attach(std::move(mesh), nullptr);
  RunFrames(1);
  // The field takes a resource path, while the renderer reports just the last part of it.
  EXPECT_EQ(renderer->materialName(), "Grayscale");

  auto* fx = engine::GameObject::Create("Effect");
  fx->AddComponent<AnimatorController>()->Hide();
  EXPECT_FALSE(fx->activeSelf());

  auto* area = engine::GameObject::Create("Floor_01");
  area->transform().SetPosition({10, 0, 0});
  auto* gizmo = area->AddComponent<AreaDrawGizmo>();
  gizmo->slotNum = 2;
  // Two cells a side around (10, 0), starting at x = 10 + 2 - 2 * 2 = 8. The inner step adds (2,
  // 1) and the outer one (2, -1), so the order is left, top, bottom, right.
  EXPECT_EQ(gizmo->CellCentres(), (std::vector<Vector3>{{8, 0, 0}, {10, 1, 0}, {10, -1, 0}, {12, 0, 0}}));
}

TEST_F(WorldComponentsTest, ThePopupCatLoopsOneOfItsTwoIdles) {
  int seen[2] = {0, 0};
  // Fixed seeds make the run repeatable. Twelve of them are tried because one cat shows one idle,
  // and both have to turn up at least once.
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    engine::Random::Seed(seed);
    auto go = engine::GameObject::CreateDetached("Cat");
    auto* graphic = go->AddComponent<engine::SkeletonGraphic>();
    graphic->skeletonDataPath = "Spine/UI/PopupCat_SkeletonData";
    go->AddComponent<PopupCat>();
    engine::GameObject* cat = engine::GameObject::Attach(std::move(go), nullptr);
    RunFrames(1);
    const engine::TrackEntry* entry = graphic->state().GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->loop());
    ASSERT_TRUE(entry->animationName() == "Idle_1" || entry->animationName() == "Idle_2");
    // The comparison gives 0 or 1 and serves as the index: Idle_1 counts in seen[0], Idle_2 in
    // seen[1].
    ++seen[entry->animationName() == "Idle_2"];
    engine::DestroyImmediate(cat);
  }
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0);
}

TEST_F(WorldComponentsTest, TheTownSceneHoldsTheCameraAndItsNeighbours) {
  ASSERT_TRUE(engine::Engine::Get().scenes.LoadScene("Main"));
  RunFrames(2);
  CameraController* cam = Managers::Game().Camera.Get();
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(cam->MapSize(), (engine::Vector2{40, 30}));
  EXPECT_EQ(cam->MainCamera(), engine::Camera::main());
  ASSERT_NE(cam->_camUI.Get(), nullptr);
  // These objects are looked up by exact name, so renaming one in the scene breaks this test.
  for (const char* name : {"Canvas - World (Layer : GameObject)", "TouchableObjectController", "RedavadoSponsor",
                           "Parallax - Clouds", "CatFoot", "Global Light"})
    EXPECT_NE(engine::GameObject::FindGlobal(name), nullptr) << name;
  // Any log line that mentions the scene file counts as a complaint about its contents, and the
  // line itself is printed on failure.
  for (const std::string& line : LogLines()) EXPECT_EQ(line.find("Main.json"), std::string::npos) << line;
}

}  // namespace
