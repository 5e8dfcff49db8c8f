#pragma once
// The costume shop's early rotation ("RotationConfirm_Customize"): each day the first rotation is
// free, the next two cost an advert each and the next three 30 diamonds each; after that the
// purchase button is grey and does nothing. A diamond rotation is one charge per tap: while its
// server call runs, the button takes no further tap.
#include <string>

#include "core/popups/PopupLayout.h"
#include "core/rewards/OwedGrants.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

enum class RotationState { Free, ShowAds, Purchase, Disable };

class Popup_RotationConfirm_Customize : public SystemPopup {
 public:
  static constexpr int32_t kPrice = 30;
  // The advert's rotation, owed from its reward until the costumes rotate.
  static constexpr const char* kAdvertGrant = "CostumeRotationAD";
  static constexpr const char* kAdvertKind = "CostumeAdvertRotation";
  static void PayAdvert(const owed_grants::Grant& grant, engine::GameObject* effectTarget, bool isEffect);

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
