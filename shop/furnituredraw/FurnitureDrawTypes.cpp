/*
 * Wires the furniture draw into the engine: it registers the component types and the payer for
 * owed advert draws, and builds the machine and the level widget in code on objects handed in by
 * the caller. The buttons built here reach their component through a handle to the holder object,
 * so a tap after the holder is gone does nothing. The builders create and connect; prices, count
 * and timer text are filled in later by ShopGachaController.
 */
#include "shop/furnituredraw/FurnitureDrawTypes.h"

#include "core/popups/PopupLayout.h"
#include "core/TimeKeeper.h"
#include "core/rewards/OwedGrants.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "shop/furnituredraw/Popup_ShopGacha.h"
#include "shop/furnituredraw/ShopGachaController.h"
#include "shop/furnituredraw/ShopResultsBox.h"
#include "shop/furnituredraw/UI_GachaLevel.h"
#include "engine/core/ComponentRegistry.h"

void RegisterFurnitureDrawTypes() {
  ShopGachaController::Register();
  // Ties the advert kind to PayAdvertDraw, a static method, so an owed draw can be paid with
  // neither a machine nor a reveal on screen.
  owed_grants::RegisterPayer(ShopGachaController::kAdvertKind, &ShopGachaController::PayAdvertDraw);
  Popup_ShopGacha::Register();
  engine::ComponentRegistry::Register<UI_GachaLevel>("UI_GachaLevel");
  engine::ComponentRegistry::Register<ShopResultsBox>("ShopResultsBox");
}

void BuildGachaLevel(engine::GameObject* holder) {
  using namespace popup_layout;
  holder->AddComponent<engine::ui::Image>()->sprite = "Btn_Base";
  auto* level = holder->AddComponent<UI_GachaLevel>();
  level->_levelTMP = AddLabel(holder, "Txt_Level", {-70, 0}, {110, 50});
  engine::GameObject* bar = AddPanel(holder, "ProgressBar", {60, 0}, {140, 30});
  bar->AddComponent<engine::ui::Image>()->sprite = "SkinDraw_Bar";
  level->_progressFill = AddPanel(bar, "Img_Fill", {0, 0}, {140, 30})->AddComponent<engine::ui::Image>();
  level->_progressFill->sprite = "SkinDraw_BarFill";
  level->_expTMP = AddLabel(bar, "Txt_Exp", {0, 0}, {140, 30});
  engine::Handle<engine::GameObject> owner(holder);
  holder->AddComponent<engine::ui::Button>()->onClick.Add(holder, [owner] {
    if (owner)
      if (auto* l = owner->GetComponent<UI_GachaLevel>()) l->OnSeletected();
  });
}

engine::GameObject* BuildShopGachaController(engine::GameObject* machine) {
  using namespace popup_layout;
  // Added ahead of the controller, whose Keeper() looks for a TimeKeeper on this object and adds
  // one itself when it finds none.
  machine->AddComponent<TimeKeeper>();
  auto* controller = machine->AddComponent<ShopGachaController>();
  engine::Handle<engine::GameObject> owner(machine);
  // Turns a controller method into a tap handler. It keeps the handle and the method pointer, not
  // the controller, and looks the component up again at each tap.
  const auto on = [owner](void (ShopGachaController::*op)()) {
    return [owner, op] {
      if (owner)
        if (auto* c = owner->GetComponent<ShopGachaController>()) (c->*op)();
    };
  };
  // Both draw buttons are made with an empty label; SetTexts later writes the price into the
  // Txt_Label child found here.
  const auto price = [](engine::ui::Button* button) {
    return button->gameObject()->FindChild("Txt_Label")->GetComponent<engine::ui::Text>();
  };
  engine::ui::Button* one = AddButton(machine, "Btn_OneDraw", {-150, 0}, "", on(&ShopGachaController::OnDrawFurniture));
  controller->_oneDrawingPriceTMP = price(one);
  engine::ui::Button* ten = AddButton(machine, "Btn_TenDraw", {150, 0}, "", on(&ShopGachaController::OnDrawFurnitureTenTimes));
  controller->_tenDrawingPriceTMP = price(ten);
  // The free button, the advert button and the timer share one place, so showing one means hiding
  // the others; SetTimeKeeper and EnableFreeButton see to that.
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
