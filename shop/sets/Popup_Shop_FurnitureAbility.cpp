/*
 * Fills the tier popup from whichever set or package popup is open beneath it. OnEnable copies
 * that popup's set, counts the owned pieces once and hands each tier to FillTier, which writes the
 * line and notes it if the tier is reached. The highlight comes last, when all reached tiers are
 * known.
 */
#include "shop/sets/Popup_Shop_FurnitureAbility.h"

#include <fmt/format.h>

#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "shop/sets/FurnitureSetCounts.h"
#include "shop/packages/Popup_Shop_SpecialPackage.h"
#include "shop/sets/Popup_Shop_FurniturePackageSetLearnMore.h"
#include "shop/sets/Popup_Shop_FurnitureSetLearnMore.h"

void Popup_Shop_FurnitureAbility::OnEnable() {
  SystemPopup::OnEnable();
  engine::ui::Text* lines[3] = {_ability1TMP, _ability2TMP, _ability3TMP};
  // The colours are kept at the first opening only, before a line has been highlighted. Read again
  // later, they would take last time's highlight for a line's normal colour.
  if (_templateColors.empty())
    for (engine::ui::Text* line : lines) _templateColors.push_back(line ? line->color : engine::Color::White());
  for (int i = 0; i < 3; ++i)
    if (lines[i]) lines[i]->color = _templateColors[i];
  Managers::Font().InitFontsInPopup(transform(), "Container");

  // Cleared first, so that with none of the three popups open no set from an earlier opening
  // remains.
  _model = {};
  UIManager& ui = Managers::UI();
  _curSet = engine::Handle<Popup_Shop_FurnitureSetLearnMore>(
      ui.VisiblePopup<Popup_Shop_FurnitureSetLearnMore>("Shop_FurnitureSetLearnMore"));
  _curFurniturePackageSet = engine::Handle<Popup_Shop_FurniturePackageSetLearnMore>(
      ui.VisiblePopup<Popup_Shop_FurniturePackageSetLearnMore>("Shop_FurniturePackageSetLearnMore"));
  _curPackage = engine::Handle<Popup_Shop_SpecialPackage>(ui.VisiblePopup<Popup_Shop_SpecialPackage>("Shop_SpecialPackage"));
  if (auto* set = _curSet.Get())
    _model = set->GetShopData();
  else if (auto* package = _curFurniturePackageSet.Get())
    _model = package->GetShopData();
  else if (auto* special = _curPackage.Get())
    _model = special->_modelFurnitureSlot;

  _validEffectTextList.clear();
  const int32_t owned = furniture_sets::OwnedCount(_model.Set_Kind);
  const int32_t counts[3] = {_model.Set_Num1, _model.Set_Num2, _model.Set_Num3};
  const double values[3] = {_model.Set_Effect1, _model.Set_Effect2, _model.Set_Effect3};
  for (int i = 0; i < 3; ++i) {
    if (!lines[i]) continue;
    if (counts[i] <= 0) {
      // A line hidden here can come back at a later opening, because FillTier sets the active
      // state both ways.
      lines[i]->gameObject()->SetActive(false);
      continue;
    }
    FillTier(counts[i], values[i], lines[i], owned);
    Managers::Font().SetupFont(*lines[i]);
  }
  // The last entry is the highest tier as long as the counts rise from line to line: with counts
  // 3, 5 and 8 and 6 owned, lines one and two are noted and line two is coloured.
  if (!_validEffectTextList.empty()) _validEffectTextList.back()->color = _abilityColor[1];
}

void Popup_Shop_FurnitureAbility::FillTier(int32_t count, double value, engine::ui::Text* line, int32_t owned) {
  // Reaching the count exactly is enough. The line is noted before its effect is looked up, so a
  // line hidden for want of an effect text still takes part in the choice of the highlight.
  if (owned >= count) _validEffectTextList.push_back(line);
  std::string text = fmt::format("{} - ", count);
  const auto effect = furniture_sets::EffectText(_model.Effect_Kind, value);
  if (effect) text += *effect;
  line->gameObject()->SetActive(effect.has_value());
  line->SetText(std::move(text));
}

void Popup_Shop_FurnitureAbility::Register() {
  PopupFacility::RegisterFactory("Popup_Shop_FurnitureAbility", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("Shop_FurnitureAbility", {900, 700});
    auto* popup = layout.root->AddComponent<Popup_Shop_FurnitureAbility>();
    AddCodeLabel(layout.container, "Txt_Title", {0, 270}, {700, 80}, "SetAbility_Title");
    popup->_ability1TMP = AddLabel(layout.container, "Txt_Ability1", {0, 120}, {800, 70});
    popup->_ability2TMP = AddLabel(layout.container, "Txt_Ability2", {0, 20}, {800, 70});
    popup->_ability3TMP = AddLabel(layout.container, "Txt_Ability3", {0, -80}, {800, 70});
    AddButton(layout.container, "Btn_Close", {0, -270}, "Close", OnPopup(layout.root.get(), &Popup_Shop_FurnitureAbility::Hide));
    return std::move(layout.root);
  });
}
