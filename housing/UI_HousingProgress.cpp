/*
 * Drives a two-image progress ring through handles that Awake looks up, so the other methods
 * change nothing on screen until Awake has run.
 */
#include "housing/UI_HousingProgress.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

void UI_HousingProgress::Awake() {
  _progress = gameObject()->GetComponent<engine::ui::Image>();
  if (engine::GameObject* parent = gameObject()->parent()) _parentImg = parent->GetComponent<engine::ui::Image>();
}

void UI_HousingProgress::Enable() {
  if (_isActive) return;
  _isActive = true;
  if (auto* img = _progress.Get()) img->SetEnabled(true);
  if (auto* img = _parentImg.Get()) img->SetEnabled(true);
}

void UI_HousingProgress::Disable() {
  // Unlike Enable there is no early return, so the images go off even if the ring was never
  // enabled.
  _isActive = false;
  if (auto* img = _progress.Get()) img->SetEnabled(false);
  if (auto* img = _parentImg.Get()) img->SetEnabled(false);
}

void UI_HousingProgress::FillAmount(float value) {
  if (auto* img = _progress.Get()) img->fillAmount = std::clamp(value, 0.0f, 1.0f);
}
