/*
 * Shows one item an order asks for and keeps two flags about it: whether the item is in use on a
 * card, and whether the board holds what it asks for. Make builds the object once; after that the
 * owner sets the type with Init and switches the item with Enable and Disable.
 */
#include "merge/ui/MergeMissionItem.h"

#include "core/popups/PopupLayout.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/handlers/MergeDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "merge/popups/Popup_MergeStages.h"
#include "missions/TutorialManager.h"

void MergeMissionItem::Init(MergeItemType type) {
  _type = type;
  if (!_image) _image = gameObject()->GetComponent<engine::ui::Image>();
  if (engine::ui::Image* image = _image.Get())
    image->sprite = std::string(MergeItemTypeName(type));
}

// The flag, not the object's active state, is what MergeMissionView::GetMergeMissionItem reads, so
// Disable is what gives an item back to the pool.
void MergeMissionItem::Enable() {
  _isActivated = true;
  gameObject()->SetActive(true);
}

void MergeMissionItem::Disable() {
  _isActivated = false;
  gameObject()->SetActive(false);
}

void MergeMissionItem::Completable(bool completable) {
  _isCompletable = completable;
  if (engine::GameObject* tick = _checkIcon.Get()) tick->SetActive(completable);
}

void MergeMissionItem::OnShowMergeStagesPopup() {
  if (Managers::Tutorial().IsTutorial) return;
  const MergeItemCategory category = MergeDataHandler::CategoryOf(_type);
  // The category is captured by value, so the popup opens on the tapped item's line even if this
  // object shows another type by then.
  Managers::UI().ShowPopupThen<Popup_MergeStages>(
      "MergeStages", [category](Popup_MergeStages& stages) { stages.CreateBox(category); });
}

MergeMissionItem* MergeMissionItem::Make(engine::GameObject* parent) {
  engine::GameObject* go = popup_layout::AddPanel(parent, "MissionItem", {0, 0}, {90, 90});
  go->AddComponent<engine::ui::Image>();
  auto* item = go->AddComponent<MergeMissionItem>();
  item->_image = go->GetComponent<engine::ui::Image>();
  engine::GameObject* tick = popup_layout::AddPanel(go, "Check", {30, -30}, {36, 36});
  auto* tickImage = tick->AddComponent<engine::ui::Image>();
  tickImage->sprite = "Merge_Check";
  // The tick lies on top of the item's button and must not take the tap meant for it.
  tickImage->raycastTarget = false;
  tick->SetActive(false);
  item->_checkIcon = tick;
  auto* button = go->AddComponent<engine::ui::Button>();
  engine::Handle<MergeMissionItem> self(item);
  button->onClick.Add(button, [self] {
    if (MergeMissionItem* me = self.Get()) me->OnShowMergeStagesPopup();
  });
  return item;
}
