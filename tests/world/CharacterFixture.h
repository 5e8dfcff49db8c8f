#pragma once
// Walking-character tests: the town fixture with an open navigation surface, a walkable-cell list
// the test fills, and characters built as the scenes build them (sorting group, navigation agent,
// movement, a child skeleton with its shadow, the character component).
#include <string>
#include <vector>

#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationArea.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/render/SortingGroup.h"
#include "housing/furniture/Seat.h"
#include "housing/furniture/SeatGroup.h"
#include "world/WorldFixture.h"
#include "world/characters/CharacterController.h"
#include "world/characters/Movement.h"
#include "world/characters/SpineController.h"
#include "world/grid/WalkableSlotFinder.h"

namespace testing_support {

class TestWalkableFinder : public WalkableSlotFinder {
 public:
  void SetWalkablePosition(IntVector2, int) override {}
};

class CharacterTest : public WorldTest {
 protected:
  static constexpr float kSurfaceHalf = 30;

  void SetUp() override {
    WorldTest::SetUp();
    auto* nav = engine::GameObject::Create("Navigation");
    nav->AddComponent<engine::NavigationArea>()->rects = {{-kSurfaceHalf, -kSurfaceHalf, 2 * kSurfaceHalf, 2 * kSurfaceHalf}};
    nav->AddComponent<engine::NavigationSurface>()->cellSize = 0.25f;
    finder = engine::GameObject::Create("WalkableSlotFinder")->AddComponent<TestWalkableFinder>();
    RunFrames(1);
  }

  template <class T = CharacterController>
  T* MakeCharacter(const std::string& name, engine::Vector2 at, float speed = 4,
                   const std::string& skeleton = "Spine/Character/Player_SkeletonData") {
    auto* go = engine::GameObject::Create(name);
    go->transform().SetPosition({at.x, at.y, 0});
    go->AddComponent<engine::SortingGroup>()->sortingOrder = 3;
    go->AddComponent<engine::NavigationAgent>()->speed = speed;
    auto* body = engine::GameObject::Create("Skeleton", go);
    engine::GameObject::Create("Shadow", body);
    auto* renderer = body->AddComponent<engine::SkeletonRenderer>();
    renderer->skeletonDataPath = skeleton;
    renderer->Initialize(true);
    body->AddComponent<SpineController>()->_characterName = "Player";
    go->AddComponent<Movement>();
    return go->AddComponent<T>();
  }

  // A seat group at `at` with one seat per name, the seats `spacing` apart along x.
  SeatGroup* MakeSeatGroup(const std::string& name, engine::Vector2 at, const std::vector<std::string>& seats,
                           float spacing = 1) {
    auto* go = engine::GameObject::Create(name);
    go->transform().SetPosition({at.x, at.y, 0});
    for (std::size_t i = 0; i < seats.size(); ++i) {
      auto* seat = engine::GameObject::Create(seats[i], go);
      seat->transform().SetLocalPosition({spacing * static_cast<float>(i), 0, 0});
      seat->AddComponent<Seat>();
    }
    auto* group = go->AddComponent<SeatGroup>();
    RunFrames(1);  // a scene's group lists itself at its start
    return group;
  }

  static std::string Playing(CharacterController* c) { return c->Spine() ? c->Spine()->PlayingAnimName : ""; }
  static engine::Vector2 At(const CharacterController* c) { return c->transform().position().xy(); }

  TestWalkableFinder* finder = nullptr;
};

}  // namespace testing_support
