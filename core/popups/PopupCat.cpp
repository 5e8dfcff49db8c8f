/*
 * Chooses the idle loop once per start, from a draw of 0 or 1; without a SkeletonGraphic it does
 * nothing.
 */
#include "core/popups/PopupCat.h"

#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"

void PopupCat::Start() {
  auto* graphic = gameObject()->GetComponent<engine::SkeletonGraphic>();
  if (!graphic) return;
  graphic->Initialize(false);
  graphic->state().SetAnimation(0, engine::Random::Range(0, 2) == 0 ? "Idle_1" : "Idle_2", true);
}
