/*
 * Shows one of two purchase panels for a shop offer. Register builds both panels inactive,
 * OnEnable hides them again at each opening, and Init then switches on the one that fits and hands
 * it the offer. Init therefore has to come after the popup was enabled, or its panel would be
 * hidden again. The purchase itself is left to the panel, which keeps a link back to this popup.
 */
#include "merge/popups/Popup_MergeShopConfirm.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "merge/popups/Box_MergeShop.h"
#include "merge/popups/Panel_MergeShopItem.h"
#include "missions/TutorialManager.h"

void Popup_MergeShopConfirm::OnEnable() {
  SystemPopup::OnEnable();
  // A popup shown again could still have the other panel active from its last use.
  for (const auto& panel : {_sliderPanel, _basicPanel})
    if (Panel_MergeShopItem* p = panel.Get()) p->gameObject()->SetActive(false);
}

void Popup_MergeShopConfirm::Init(Box_MergeShop* box, const Json_Model_MergeShop& model,
                                  std::shared_ptr<Json_Client_MergeShop> client, MergeBoard* board,
                                  const std::string& currencyStr, bool isSlider) {
  Panel_MergeShopItem* panel = (isSlider ? _sliderPanel : _basicPanel).Get();
  if (!panel) return;
  panel->gameObject()->SetActive(true);
  // The client row is shared with the panel, and moving the pointer only saves a copy of it.
  panel->Init(box, model, std::move(client), board, currencyStr);
}

void Popup_MergeShopConfirm::OnClose() {
  TutorialManager& tutorial = Managers::Tutorial();
  // A running tutorial blocks closing unless its touch keys contain None. The back key passes here
  // too, since OnHide calls OnClose.
  if (tutorial.IsTutorial && !tutorial.ContainsKeyByTouch(TutorialKey::None)) return;
  if (_isHide) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  Hide();
}

namespace {

// Expects root to carry its Popup_MergeShopConfirm already, because _confirm is looked up there.
// Only the slider variant gets the amount label and the minus and plus buttons.
Panel_MergeShopItem* MakePanel(engine::GameObject* parent, const char* name, bool slider, engine::GameObject* root) {
  using namespace popup_layout;
  engine::GameObject* go = AddPanel(parent, name, {0, 0}, {760, 760});
  auto* panel = go->AddComponent<Panel_MergeShopItem>();
  panel->_hasSlider = slider;
  engine::GameObject* iconObject = AddPanel(go, "Icon", {0, 100}, {150, 150});
  auto* icon = iconObject->AddComponent<engine::ui::Image>();
  // The icon takes no touches, so it cannot catch taps meant for something behind it.
  icon->raycastTarget = false;
  panel->_icon = icon;
  panel->_qtyTMP = AddLabel(go, "Txt_Qty", {0, 10}, {500, 60});
  panel->_countTMP = AddLabel(go, "Txt_Count", {0, -60}, {500, 80});
  engine::Handle<Panel_MergeShopItem> self(panel);
  // Wraps a panel method as a button action. It holds a handle rather than the raw pointer, so a
  // tap after the panel is gone does nothing.
  auto on = [self](void (Panel_MergeShopItem::*method)()) {
    return [self, method] {
      if (Panel_MergeShopItem* p = self.Get()) (p->*method)();
    };
  };
  if (slider) {
    panel->_sliderTMP = AddLabel(go, "Txt_Slider", {0, -150}, {120, 60});
    AddButton(go, "Btn_Minus", {-200, -150}, "Merge_Minus", on(&Panel_MergeShopItem::OnDecrease));
    AddButton(go, "Btn_Plus", {200, -150}, "Merge_Plus", on(&Panel_MergeShopItem::OnIncrease));
  }
  engine::ui::Button* buy = AddButton(go, "Btn_Purchase", {0, -280}, "Merge_Buy", on(&Panel_MergeShopItem::OnPurchase));
  panel->_purchaseBtn = buy->gameObject();
  panel->_priceTMP = AddLabel(buy->gameObject(), "Txt_Price", {0, -55}, {240, 40});
  panel->_confirm = root->GetComponent<Popup_MergeShopConfirm>();
  go->SetActive(false);
  return panel;
}

}  // namespace

void Popup_MergeShopConfirm::Register() {
  PopupFacility::RegisterFactory("Popup_MergeShopConfirm", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("MergeShopConfirm", {800, 900});
    // Added before the panels are built, as MakePanel fetches this component from root.
    auto* popup = layout.root->AddComponent<Popup_MergeShopConfirm>();
    engine::GameObject* root = layout.root.get();
    popup->_sliderPanel = MakePanel(layout.container, "SliderPanel", true, root);
    popup->_basicPanel = MakePanel(layout.container, "BasicPanel", false, root);
    AddButton(layout.container, "Btn_Close", {340, 400}, "Close", OnPopup(root, &Popup_MergeShopConfirm::OnClose));
    return std::move(layout.root);
  });
}
