/*
 * Keeps a pooled bar above its guest and its fill in step with the points left. Enable and Disable
 * pair the object's activation with the per-frame registration that drives CustomUpdate.
 */
#include "restaurant/guests/EnemyHPBar.h"

#include "core/Managers.h"
#include "core/UpdateManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "restaurant/guests/EnemyController.h"

bool EnemyHPBar::IsPoolable() const {
  const EnemyController* target = _target.Get();
  return !target || target->State == CharacterState::Disabled;
}

void EnemyHPBar::UpdateHP(int cur, int max) {
  // Testing max avoids a division by zero, and the casts keep 2 of 3 at about 0.67 where integer
  // division would give 0.
  if (engine::ui::Image* fill = _fill.Get())
    fill->fillAmount = cur == 0 || max == 0 ? 0.0f : static_cast<float>(cur) / static_cast<float>(max);
}

void EnemyHPBar::Enable() {
  gameObject()->SetActive(true);
  Managers::Updater().RegisterCustomUpdate(this);
}

void EnemyHPBar::Disable() {
  Managers::Updater().RemoveCustomUpdate(this);
  gameObject()->SetActive(false);
}

void EnemyHPBar::CustomUpdate() {
  const EnemyController* target = _target.Get();
  if (!target) return;
  const engine::Vector3 at = target->transform().position();
  transform().SetPosition({at.x, at.y + kHeight, at.z});
}

void EnemyHPBar::OnDisable() {
  // Covers deactivation that did not go through Disable. Managers is checked first because it may
  // already be gone at shutdown.
  if (Managers::Instance()) Managers::Updater().RemoveCustomUpdate(this);
}

void EnemyHPBar::OnDestroy() {
  if (Managers::Instance()) Managers::Updater().RemoveCustomUpdate(this);
}
