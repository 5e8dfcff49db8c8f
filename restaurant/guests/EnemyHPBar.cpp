#include "restaurant/guests/EnemyHPBar.h"

#include "restaurant/guests/EnemyController.h"

bool EnemyHPBar::IsPoolable() const {
  const EnemyController* target = _target.Get();
  return !target || target->State == CharacterState::Disabled;
}
