#include "housing/furniture/SpineFurniture.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

namespace {

void PlayAll(engine::GameObject* root, std::string_view state) {
  for (auto* animator : root->GetComponentsInChildren<engine::Animator>()) animator->Play(state);
}

}  // namespace

void SpineFurniture::PlayInteraction(CharacterController*, SpineAnim) { PlayAll(gameObject(), "Play"); }

void SpineFurniture::PlayIdle(CharacterController*, SpineAnim) { PlayAll(gameObject(), "Idle"); }
