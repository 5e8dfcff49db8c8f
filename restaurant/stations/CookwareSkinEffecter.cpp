#include "restaurant/stations/CookwareSkinEffecter.h"

#include "engine/core/GameObject.h"

void CookwareSkinEffecter::PlayEffect(std::string_view skinName) {
  StopEffect();
  for (const auto& effect : _effects) {
    if (effect && effect->name() == skinName) {
      effect->SetActive(true);
      return;
    }
  }
}

void CookwareSkinEffecter::StopEffect() {
  for (const auto& effect : _effects)
    if (effect) effect->SetActive(false);
}
