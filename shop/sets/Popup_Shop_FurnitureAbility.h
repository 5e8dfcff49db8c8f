#pragma once
// The tier popup ("Shop_FurnitureAbility") of the set shown by the open set popup (else the open
// package-set popup): one line per tier, "<count> - <effect>", hidden for a tier count of 0 or less
// and for effects outside "Set_Effect_01" .. "Set_Effect_12"; of the tiers the player's owned count
// reaches, the highest is drawn in the highlight colour. Built again at every opening.
#include <vector>

#include "core/popups/PopupLayout.h"
#include "data/model/Json_Model_ShopFurnitureSlot.h"
#include "engine/math/Color.h"

namespace engine::ui {
class Text;
}

class Popup_Shop_FurnitureSetLearnMore;
class Popup_Shop_FurniturePackageSetLearnMore;
class Popup_Shop_SpecialPackage;

class Popup_Shop_FurnitureAbility : public SystemPopup {
 public:
  Popup_Shop_FurnitureAbility() : SystemPopup("Shop_FurnitureAbility") {}

  engine::ui::Text* _ability1TMP = nullptr;
  engine::ui::Text* _ability2TMP = nullptr;
  engine::ui::Text* _ability3TMP = nullptr;
  // Index 1 is the highlight.
  engine::Color _abilityColor[2] = {engine::Color::White(), engine::Color(1.0f, 0.82f, 0.2f, 1)};

  void OnEnable() override;
  const Json_Model_ShopFurnitureSlot& Model() const { return _model; }
  const std::vector<engine::ui::Text*>& ValidEffectTextList() const { return _validEffectTextList; }

  static void Register();

 private:
  void FillTier(int32_t count, double value, engine::ui::Text* line, int32_t owned);

  // The open popup the set is read from, first of the three that is open.
  engine::Handle<Popup_Shop_FurnitureSetLearnMore> _curSet;
  engine::Handle<Popup_Shop_FurniturePackageSetLearnMore> _curFurniturePackageSet;
  engine::Handle<Popup_Shop_SpecialPackage> _curPackage;
  Json_Model_ShopFurnitureSlot _model;
  std::vector<engine::ui::Text*> _validEffectTextList;
  std::vector<engine::Color> _templateColors;
};
