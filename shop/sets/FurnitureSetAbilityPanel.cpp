/*
 * Shows which bonus a furniture set currently gives. Init stores the slot and must come before
 * UpdateGUI, which turns the owned count into a tier and shows either the enabled or the disabled
 * face. The button to the ability popup works apart from both.
 */
#include "shop/sets/FurnitureSetAbilityPanel.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "core/popups/PopupLayout.h"
#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "missions/TutorialManager.h"
#include "shop/sets/FurnitureSetCounts.h"

void FurnitureSetAbilityPanel::Init(const Json_Model_ShopFurnitureSlot& slot) {
  _model = slot;
  // A slot of set kind 0 has no set bonus, so the whole panel is hidden and UpdateGUI leaves it
  // alone.
  gameObject()->SetActive(_model.Set_Kind != 0);
}

void FurnitureSetAbilityPanel::UpdateGUI(bool isIAP) {
  if (_model.Set_Kind == 0) return;
  const int32_t owned = furniture_sets::OwnedCount(_model.Set_Kind);
  // Both faces go off first, so a repeated call never leaves the old one showing beside the new.
  if (_enabledObj) _enabledObj->SetActive(false);
  if (_disabledObj) _disabledObj->SetActive(false);
  // For a purchase in the IAP case the third effect is shown however many pieces are owned.
  double value = _model.Set_Effect3;
  if (!isIAP) {
    // The highest tier reached; a tier of size 0 is none (the set pays nothing for it).
    const std::pair<int32_t, double> tiers[] = {
        {_model.Set_Num3, _model.Set_Effect3}, {_model.Set_Num2, _model.Set_Effect2}, {_model.Set_Num1, _model.Set_Effect1}};
    // The tiers run from highest to lowest because the first match wins. With sizes 3, 6 and 9 and
    // 7 pieces owned, 9 fails and 6 matches, giving Set_Effect2; with 2 owned none matches and the
    // disabled face shows. Without the test for at least 1, a tier of size 0 would match even with
    // nothing owned.
    const auto reached = std::find_if(std::begin(tiers), std::end(tiers),
                                      [owned](const auto& tier) { return tier.first >= 1 && owned >= tier.first; });
    if (reached == std::end(tiers)) {
      if (_disabledObj) _disabledObj->SetActive(true);
      return;
    }
    value = reached->second;
  }
  if (_enabledObj) _enabledObj->SetActive(true);
  // An effect kind that yields no text leaves the label unchanged.
  if (const auto text = furniture_sets::EffectText(_model.Effect_Kind, value); text && _abilityTMP)
    Managers::Font().WriteText(_abilityTMP, *text);
}

void FurnitureSetAbilityPanel::Open_Ability() {
  // Played before the tutorial check, so a refused tap still clicks.
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  if (Managers::Tutorial().IsTutorial) return;
  Managers::UI().ShowPopup("Shop_FurnitureAbility");
}

FurnitureSetAbilityPanel* FurnitureSetAbilityPanel::Make(engine::GameObject* parent, std::string name) {
  using namespace popup_layout;
  engine::GameObject* go = AddPanel(parent, std::move(name), {0, 0}, {800, 90});
  auto* panel = go->AddComponent<FurnitureSetAbilityPanel>();
  panel->_enabledObj = AddPanel(go, "Obj_Enabled", {0, 0}, {800, 90});
  panel->_abilityTMP = AddLabel(panel->_enabledObj, "Txt_Ability", {0, 0}, {760, 70});
  panel->_disabledObj = AddPanel(go, "Obj_Disabled", {0, 0}, {800, 90});
  AddCodeLabel(panel->_disabledObj, "Txt_Disabled", {0, 0}, {760, 70}, "SetAbility_Disabled");
  engine::Handle<FurnitureSetAbilityPanel> self(panel);
  // Attached to the panel itself, not to a face, so it stays available whether or not a tier is
  // reached.
  AddButton(go, "Btn_Ability", {330, 0}, "SetAbility_Button", [self] {
    if (FurnitureSetAbilityPanel* p = self.Get()) p->Open_Ability();
  });
  return panel;
}
