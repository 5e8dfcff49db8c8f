#include "shop/furnituredraw/FurnitureDrawTypes.h"

#include "account/popups/BootPopupLayout.h"
#include "core/TimeKeeper.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "shop/furnituredraw/Popup_ShopGacha.h"
#include "shop/furnituredraw/ShopGachaController.h"

void RegisterFurnitureDrawTypes() {
  ShopGachaController::Register();
  Popup_ShopGacha::Register();
}

engine::GameObject* BuildShopGachaController(engine::GameObject* machine) {
  using namespace boot_popups;
  machine->AddComponent<TimeKeeper>();
  auto* controller = machine->AddComponent<ShopGachaController>();
  engine::Handle<engine::GameObject> owner(machine);
  const auto on = [owner](void (ShopGachaController::*op)()) {
    return [owner, op] {
      if (owner)
        if (auto* c = owner->GetComponent<ShopGachaController>()) (c->*op)();
    };
  };
  const auto price = [](engine::ui::Button* button) {
    return button->gameObject()->FindChild("Txt_Label")->GetComponent<engine::ui::Text>();
  };
  engine::ui::Button* one = AddButton(machine, "Btn_OneDraw", {-150, 0}, "", on(&ShopGachaController::OnDrawFurniture));
  controller->_oneDrawingPriceTMP = price(one);
  engine::ui::Button* ten = AddButton(machine, "Btn_TenDraw", {150, 0}, "", on(&ShopGachaController::OnDrawFurnitureTenTimes));
  controller->_tenDrawingPriceTMP = price(ten);
  controller->_freeBtn = AddButton(machine, "Btn_Free", {-420, 0}, "Button_Free", on(&ShopGachaController::CompleteAD))->gameObject();
  controller->_adsBtn = AddButton(machine, "Btn_Ads", {-420, 0}, "Button_FreeAD", on(&ShopGachaController::ShowAds))->gameObject();
  controller->_timer = AddPanel(machine, "Timer", {-420, 0}, {220, 90});
  controller->_timer->AddComponent<engine::ui::Image>()->sprite = "Shop_Btn_Timer";
  controller->_elapsedTMP = AddLabel(controller->_timer, "Txt_Elapsed", {0, 0}, {200, 70});
  controller->_sold = AddPanel(machine, "Img_Sold", {-420, 0}, {220, 90});
  controller->_sold->AddComponent<engine::ui::Image>()->sprite = "Shop_SoldOut";
  controller->_countTMP = AddLabel(machine, "Txt_Count", {-420, -70}, {220, 50});
  for (engine::GameObject* go : {controller->_freeBtn, controller->_adsBtn, controller->_timer, controller->_sold})
    go->SetActive(false);
  return ten->gameObject();
}
