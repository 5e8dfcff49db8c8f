#pragma once
// The shortage popup every short balance check opens ("Shop_NotEnough_Moneys", GameManager's
// CheckMoney with the popup allowed): Init(type) writes the message of the short currency and
// remembers the shop sub-tab that matches it; the close button and the back key close it. The move
// button leads to the shop's "Currency" tab and its "Diamond" or "Moneys" sub-tab: in an open shop
// directly (closing the furniture set's learn-more popup first), otherwise under the ink
// transition, which closes every popup and opens the shop.
#include <string>
#include <tuple>

#include "core/popups/PopupLayout.h"
#include "engine/math/Vector.h"
#include "state/MoneyType.h"

namespace engine::ui {
class Text;
}

class Popup_Shop_NotEnough_Moneys : public SystemPopup {
 public:
  // Where the template places the message; the short messages of catnip and coffee beans sit at 0.
  static constexpr engine::Vector2 kContentPosition{0, 60};

  Popup_Shop_NotEnough_Moneys() : SystemPopup("Shop_NotEnough_Moneys") {}

  static constexpr float kSubTabDelayOpen = 0.1f;
  static constexpr float kSubTabDelayClosed = 0.2f;

  engine::ui::Text* _content = nullptr;
  engine::GameObject* _moveBtn = nullptr;

  void Init(MoneyType type);
  // The "Init" operation CheckMoney sends: the short currency.
  void InitPacked(std::tuple<MoneyType> args) { Init(std::get<0>(args)); }
  void MoveCategoryMoneys();
  void Hide() override;

  // The shop sub-tab that matches the short currency: "", "Currency" or "Diamond".
  const std::string& ShopType() const { return _shopType; }

  static void Register();

 protected:
  void OnHide() override { Hide(); }

 private:
  std::string _shopType;
};
