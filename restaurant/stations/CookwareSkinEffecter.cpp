#include "restaurant/stations/CookwareSkinEffecter.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

void CookwareSkinEffecter::PlayEffect(std::string_view skinName) {
  StopEffect();
  for (const auto& effect : _effects) {
    if (effect && effect->name() == skinName) {
      effect->SetActive(true);
      return;
    }
  }
  if (_missing.emplace(skinName).second) engine::Debug::LogWarning("[CookwareSkinEffecter] no effect: " + std::string(skinName));
}

void CookwareSkinEffecter::StopEffect() {
  for (const auto& effect : _effects)
    if (effect) effect->SetActive(false);
}
