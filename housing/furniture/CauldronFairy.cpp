/*
 * Answers the cauldron fairy's animation events with random triggers; Awake caches the animator
 * that NextPage uses.
 */
#include "housing/furniture/CauldronFairy.h"

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"

namespace {
// The upper bound is exclusive, so the draw is 0 or 1.
bool HeadsOrTails() { return engine::Random::Range(0, 2) == 0; }
}  // namespace

void CauldronFairy::Awake() { _animator = gameObject()->GetComponent<engine::Animator>(); }

void CauldronFairy::NextPage() {
  if (!HeadsOrTails()) return;
  if (engine::Animator* own = _animator.Get()) own->SetTrigger("Page");
}

void CauldronFairy::Nod() {
  const bool second = HeadsOrTails();
  if (engine::Animator* gray = _grayAnim.Get()) gray->SetTrigger(second ? "Nod_02" : "Nod_01");
}
