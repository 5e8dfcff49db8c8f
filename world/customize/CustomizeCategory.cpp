/*
 * Keeps two marks for a tab: _isOn goes off again in Deseleted, while _isSelected stays until
 * CheckNotice clears it. CheckNotice goes through the model list for this category and looks up
 * the player's row for each match.
 */
#include "world/customize/CustomizeCategory.h"

#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "engine/ui/Graphic.h"

void CustomizeCategory::Awake() {
  // A badge set beforehand is kept; a tab with no children goes without one.
  if (!_notice && gameObject()->transform().childCount() > 0)
    _notice = gameObject()->transform().GetChild(0)->gameObject();
}

void CustomizeCategory::CheckNotice() {
  // Comes before the badge test, so a tab without a badge is reset too.
  _isSelected = false;
  if (!_notice) return;
  bool anyNew = false;
  for (const auto& row : Managers::Data().Model_CustomizeList) {
    if (!row || row->Category != _categoryNum) continue;
    auto owned = DataFinder::Customize().FindClientCustomizeBy(row->CodeName, false);
    if (owned->Owned && owned->Notice == 1) {
      // One new costume is enough to light the badge.
      anyNew = true;
      break;
    }
  }
  _notice->SetActive(anyNew);
}

void CustomizeCategory::Selected() {
  _isSelected = true;
  _isOn = true;
  if (auto* image = gameObject()->GetComponent<engine::ui::Image>()) image->sprite = kOnSprite;
  if (_notice) _notice->SetActive(false);
}

void CustomizeCategory::Deseleted() {
  _isOn = false;
  if (auto* image = gameObject()->GetComponent<engine::ui::Image>()) image->sprite = kOffSprite;
}
