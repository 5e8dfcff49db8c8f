#pragma once
// The diamond purchase question of a celebrity cell ("CelebPurchaseConfirm"): the price as
// "<sprite=1>{0}"; buying checks the diamonds (the shortage popup when short) and hands the
// purchase to the cell. Closes once.
#include <cstdint>
#include <tuple>

#include "core/popups/PopupLayout.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Text;
}
class Box_CelebRecruit;

class Popup_CelebPurchaseConfirm : public SystemPopup {
 public:
  Popup_CelebPurchaseConfirm() : SystemPopup("CelebPurchaseConfirm") {}

  engine::ui::Text* _txtPrice = nullptr;

  void Init(Box_CelebRecruit* box, int32_t price);
  void InitPacked(std::tuple<Box_CelebRecruit*, int32_t> args) { Init(std::get<0>(args), std::get<1>(args)); }
  void OnPurchase();
  void ForcedHide() override;
  Box_CelebRecruit* SelectedBox() const { return _box.Get(); }
  int32_t Price() const { return _price; }

  static void Register();

 protected:
  void OnHide() override;
  // The button sound of the one close.
  void OnHideEffects() override;

 private:
  engine::Handle<Box_CelebRecruit> _box;
  int32_t _price = 0;
};
