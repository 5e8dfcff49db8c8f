#pragma once
// The summary popup ("Shop_TotalFurnitureAbility"): eight fixed sentences with the current totals
// of the furniture set abilities (food price, mackerel rate, more guests, resident call time,
// offline time, expel reward, station upgrade price, delivery reward); a line whose value is above
// 0 is drawn in the highlight colour. Filled again at every opening.
#include <vector>

#include "core/popups/PopupLayout.h"
#include "engine/math/Color.h"

namespace engine::ui {
class Text;
}

class Popup_Shop_TotalFurnitureAbility : public SystemPopup {
 public:
  static constexpr int kLineCount = 8;

  Popup_Shop_TotalFurnitureAbility() : SystemPopup("Shop_TotalFurnitureAbility") {}

  std::vector<engine::ui::Text*> _abilityTMPList;
  // Index 1 is the highlight.
  engine::Color _abilityColor[2] = {engine::Color::White(), engine::Color(1.0f, 0.82f, 0.2f, 1)};

  void OnEnable() override;

  static void Register();

 private:
  std::vector<engine::Color> _templateColors;
};
