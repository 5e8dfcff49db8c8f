/*
 * Shows one furniture line of a delivery order and reacts to taps on it. Make builds the line with
 * its button, Init fills it and works out whether enough furniture is held, and OnSelected opens
 * the detail popup or, in the tutorial, advances the lesson.
 */
#include "shop/delivery/Box_Delivery.h"

#include <fmt/format.h>

#include "core/popups/PopupLayout.h"
#include "core/AtlasType.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "data/DataFinder.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "missions/TutorialManager.h"
#include "shop/delivery/Popup_Delivery.h"
#include "shop/delivery/Popup_DeliveryFurnitureDetail.h"
#include "state/records/Json_Client_Furniture.h"

void Box_Delivery::Init(const std::string& furnitureName, int32_t qty) {
  _furnitureName = furnitureName;
  _qty = qty;
  if (_furnitureIcon) _furnitureIcon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, furnitureName));
  const auto record = DataFinder::Furniture().FindClientFurnitureBy(furnitureName, false);
  // Furniture without a record counts as 0 held. With 2 held and 3 wanted, IsDeliveryable is false
  // and the text reads 2/3 with the 2 in red.
  const int32_t held = record ? record->HeldQty : 0;
  IsDeliveryable = held >= qty;
  if (_qtyTMP)
    _qtyTMP->SetText(IsDeliveryable ? fmt::format("{0}/{1}", held, qty) : fmt::format("<color=red>{0}</color>/{1}", held, qty));
}

void Box_Delivery::OnSelected() {
  TutorialManager& tutorial = Managers::Tutorial();
  if (!tutorial.IsTutorial) {
    // The name is copied because the popup callback may run after this line was refilled or
    // destroyed.
    const std::string name = _furnitureName;
    Managers::UI().ShowPopupThen<Popup_DeliveryFurnitureDetail>(
        "DeliveryFurnitureDetail", [name](Popup_DeliveryFurnitureDetail& popup) { popup.Init(name); });
    return;
  }
  // During the tutorial a tap counts only while the Delivery touch is expected; otherwise nothing
  // opens.
  if (!tutorial.ContainsKeyByTouch(TutorialKey::Delivery)) return;
  if (Popup_Delivery* popup = gameObject()->GetComponentInParent<Popup_Delivery>()) popup->Tutorial_02();
}

void Box_Delivery::Enable() {
  IsActivated = true;
  gameObject()->SetActive(true);
}

void Box_Delivery::Disable() {
  IsActivated = false;
  gameObject()->SetActive(false);
}

Box_Delivery* Box_Delivery::Make(engine::GameObject* parent, int number) {
  using namespace popup_layout;
  engine::GameObject* go = AddPanel(parent, "Box_Delivery_" + std::to_string(number), {0, 0}, {240, 260});
  go->AddComponent<engine::ui::Image>()->sprite = "Box_Furniture";
  auto* box = go->AddComponent<Box_Delivery>();
  engine::Handle<engine::GameObject> owner(go);
  go->AddComponent<engine::ui::Button>()->onClick.Add(box, [owner] {
    if (owner)
      if (auto* b = owner->GetComponent<Box_Delivery>()) b->OnSelected();
  });
  engine::GameObject* icon = AddPanel(go, "Img_Icon", {0, 30}, {160, 160});
  box->_furnitureIcon = icon->AddComponent<engine::ui::Image>();
  // The icon and the label let touches through, so the button on the line itself receives them.
  box->_furnitureIcon->raycastTarget = false;
  box->_qtyTMP = AddLabel(go, "Txt_Qty", {0, -90}, {220, 50});
  box->_qtyTMP->raycastTarget = false;
  return box;
}
