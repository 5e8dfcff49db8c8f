/*
 * Keeps _isActivated in step with the object's active state, the flag by which the upgrade panel
 * finds a free star to reuse.
 */
#include "restaurant/stations/panels/DecoStar.h"

#include "engine/core/GameObject.h"

void DecoStar::Enable() {
  _isActivated = true;
  gameObject()->SetActive(true);
}

void DecoStar::Disable() {
  _isActivated = false;
  gameObject()->SetActive(false);
}

void DecoStar::SetIcon(const std::string& sprite) {
  if (engine::ui::Image* icon = _starIcon.Get()) icon->sprite = sprite;
}

std::string DecoStar::Shown() const { return _starIcon ? _starIcon->sprite : std::string(); }
