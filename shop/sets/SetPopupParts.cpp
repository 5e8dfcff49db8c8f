/*
 * Helpers that keep no state between calls: the caller hands in the label, or the parent object
 * and its list of box handles, and they change these in place.
 */
#include "shop/sets/SetPopupParts.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "data/handlers/TranslateHandler.h"
#include "data/model/Json_Model_ShopFurnitureSlot.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "missions/TutorialManager.h"
#include "shop/sets/Box_Shop_FurnitureSetLearnMore.h"
#include "shop/sets/FurnitureSetCounts.h"

namespace set_popups {

void ShowSetName(engine::ui::Text* label, const Json_Model_ShopFurnitureSlot& slot) {
  if (!label) return;
  // No set chosen yet: no name.
  label->SetText(slot.CodeName.empty() ? std::string() : TranslateHandler::ReadText(slot.CodeName));
  // Only narrows: a width of 1000 becomes 880, while 600 stays.
  if (auto* rect = label->gameObject()->GetComponent<engine::ui::RectTransform>(); rect && rect->sizeDelta.x > kMaxNameWidth)
    rect->sizeDelta.x = kMaxNameWidth;
}

void RebuildBoxes(engine::GameObject* content, int setKind,
                  std::vector<engine::Handle<Box_Shop_FurnitureSetLearnMore>>& boxes) {
  // A box may already be gone, in which case its handle gives null. Clearing comes before the
  // content check, so a null content still leaves an empty list.
  for (auto& box : boxes)
    if (Box_Shop_FurnitureSetLearnMore* b = box.Get()) engine::Destroy(b->gameObject());
  boxes.clear();
  if (!content) return;
  for (const auto& row : furniture_sets::ListedRows(setKind)) {
    Box_Shop_FurnitureSetLearnMore* box = Box_Shop_FurnitureSetLearnMore::Make(content, "Box_" + row->CodeName);
    box->Init(row);
    boxes.emplace_back(box);
  }
}

bool BackKeyMayClose() {
  // The sound plays even when the answer is no.
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  const TutorialManager& tutorial = Managers::Tutorial();
  return !tutorial.IsTutorial || tutorial.ContainsKeyByTouch(TutorialKey::HidePopup);
}

}  // namespace set_popups
