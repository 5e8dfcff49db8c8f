/*
 * Shows the effect object whose name equals a skin's code name. Make names the objects from the
 * skin table and PlayEffect compares against those names, so the two must stay in step.
 */
#include "restaurant/stations/CookwareSkinEffecter.h"

#include <string>

#include "core/popups/PopupLayout.h"
#include "core/Managers.h"
#include "data/DataManager.h"
#include "data/model/Json_Model_Cookware_Skin.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "restaurant/management/ItemGrade.h"

void CookwareSkinEffecter::PlayEffect(std::string_view skinName) {
  // Stopping first keeps at most one effect visible, and leaves none showing when no name matches.
  StopEffect();
  for (const auto& effect : _effects) {
    if (effect && effect->name() == skinName) {
      effect->SetActive(true);
      return;
    }
  }
  // The set's emplace reports true only on the first insertion, so a name asked for again is not
  // logged twice.
  if (_missing.emplace(skinName).second) engine::Debug::LogWarning("[CookwareSkinEffecter] no effect: " + std::string(skinName));
}

void CookwareSkinEffecter::StopEffect() {
  for (const auto& effect : _effects)
    if (effect) effect->SetActive(false);
}

void CookwareSkinEffecter::ShowSkin(const Json_Model_Cookware_Skin& skin) {
  if (skin.Grade == static_cast<int32_t>(ItemGrade::Epic)) PlayEffect(skin.CodeName);
  else StopEffect();
}

CookwareSkinEffecter* CookwareSkinEffecter::Make(engine::GameObject* parent, engine::Vector2 position, engine::Vector2 size) {
  using popup_layout::AddPanel;
  auto* effecter = AddPanel(parent, "Effects", position, size)->AddComponent<CookwareSkinEffecter>();
  for (const auto& skin : Managers::Data().Model_CookwareSkinList) {
    if (skin.Grade != static_cast<int32_t>(ItemGrade::Epic)) continue;
    engine::GameObject* effect = AddPanel(effecter->gameObject(), skin.CodeName, {0, 0}, size);
    // New effects start hidden, so nothing shows until PlayEffect or ShowSkin picks one.
    effect->SetActive(false);
    effecter->_effects.emplace_back(effect);
  }
  return effecter;
}
