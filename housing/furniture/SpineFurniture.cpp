/*
 * Restarts the furniture's animators in a named state and passes a tap on to the housing
 * selection. The character and motion given to the play calls do not affect the state.
 */
#include "housing/furniture/SpineFurniture.h"

#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "housing/HousingManager.h"
#include "housing/furniture/Animators.h"

void SpineFurniture::PlayAll(std::string_view state) {
  // Without animators set in the template, the animators under the object.
  if (_animators.empty()) {
    for (auto* animator : gameObject()->GetComponentsInChildren<engine::Animator>(true)) RestartAnimator(*animator, state);
    return;
  }
  RestartAnimators(_animators, state);
}

void SpineFurniture::Selected() {
  // The callback may run after this furniture is destroyed, so it checks a handle.
  engine::Handle<SpineFurniture> self(this);
  SelectedTween(
      [self] {
        if (self) Managers::Housing().SelectFurniture(self.Get(), true);
      },
      true);
}

void SpineFurniture::PlayInteraction(CharacterController*, SpineAnim) { PlayAll("Play"); }

void SpineFurniture::PlayIdle(CharacterController*, SpineAnim) { PlayAll("Idle"); }
