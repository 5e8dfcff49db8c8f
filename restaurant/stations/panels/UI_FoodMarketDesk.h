#pragma once
// The main screen's food-market desk button: its two presses open the management popups,
// "FoodMarket" the food-market popup on its station tab and "Infodesk" the information-desk popup
// on its Catnip tab (during a tutorial only when the gate lets the desk key through). Its dot shows
// while a recipe can be upgraded, refreshed on every recipe gain. Registers as
// CookwareManager::FoodMarketDesk when it starts.
#include <string>

#include "core/widgets/UI_Button.h"
#include "engine/core/HandleJson.h"
#include "engine/ui/Graphic.h"

class UI_FoodMarketDesk : public UI_Button {
 public:
  engine::Handle<engine::ui::Image> _icon;
  engine::Handle<engine::GameObject> _noticeDot;

  template <class V>
  void Visit(V& v) {
    UI_Button::Visit(v);
    v("_icon", _icon);
    v("_noticeDot", _noticeDot);
  }

  void Start() override;
  void OnDestroy() override;

  using UI_Button::ShowPopup;
  void OnSelected(std::string popupName);
  void ShowPopup(std::string popupName);
  void CheckNotice();
};
