/*
 * Adds an in-use flag to the spine furniture: PlayInteraction sets it, PlayIdle and Init clear it,
 * and Selected reads it to leave the animators alone during use.
 */
#include "housing/furniture/Furniture_Pond.h"

#include "housing/furniture/Animators.h"

void Furniture_Pond::Init(std::shared_ptr<Json_Client_PlacementFurniture> record) {
  SpineFurniture::Init(std::move(record));
  _isInteraction = false;
}

void Furniture_Pond::PlayIdle(CharacterController* character, SpineAnim anim) {
  _isInteraction = false;
  SpineFurniture::PlayIdle(character, anim);
}

void Furniture_Pond::PlayInteraction(CharacterController* character, SpineAnim anim) {
  _isInteraction = true;
  SpineFurniture::PlayInteraction(character, anim);
}

void Furniture_Pond::Selected() {
  SpineFurniture::Selected();
  if (_isInteraction) return;
  for (const auto& h : _animators) {
    engine::Animator* animator = h.Get();
    if (!animator) continue;
    // This ends the whole loop, so later animators keep their state too. With three animators and
    // the second in "Interaction", only the first is restarted.
    if (animator->currentStateName() == "Interaction" && animator->normalizedTime() > 0) break;
    RestartAnimator(*animator, "Idle_3");
  }
}
