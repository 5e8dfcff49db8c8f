#pragma once
// The costume shop's early rotation ("RotationConfirm_Customize"): each day the first rotation is
// free, the next two cost an advert each and the next three 30 diamonds each; after that the
// purchase button is grey and does nothing. A diamond rotation is one charge per tap: while its
// server call runs, the button takes no further tap.
#include <string>

#include "core/popups/PopupLayout.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

enum class RotationState { Free, ShowAds, Purchase, Disable };

class Popup_RotationConfirm_Customize : public SystemPopup {
 public:
  static constexpr int32_t kPrice = 30;

  Popup_RotationConfirm_Customize() : SystemPopup("RotationConfirm_Customize") {}

  engine::GameObject* _freeBtn = nullptr;
  engine::GameObject* _adsBtn = nullptr;
  engine::ui::Image* _purchaseBtn = nullptr;
  std::string _gray = "Btn_Gray";
  engine::ui::Text* _adCountTMP = nullptr;
  engine::ui::Text* _purchaseCountTMP = nullptr;

  void OnEnable() override;
  void Init();
  void Confirm();
  void Rotation();

  RotationState State() const { return _state; }
  bool IsPurchasing() const { return _isPurchasing; }

  static void Register();

 private:
  RotationState _state = RotationState::Free;
  std::string _purchaseSprite;
  bool _isPurchasing = false;
};
