#pragma once
// The invitation into the shop, opened by the name "GoToShop": its move button closes every popup
// and, under the ink transition, opens "Shop" on its default tab.
#include "core/popups/PopupLayout.h"

namespace engine::ui {
class Text;
}

class Popup_GoToShop : public SystemPopup {
 public:
  Popup_GoToShop() : SystemPopup("GoToShop") {}

  engine::ui::Text* _content = nullptr;

  void Start() override { Init(); }
  void Init();
  void OnMove();
  void Hide() override;

  static void Register();

 protected:
  void OnHide() override { Hide(); }
};
