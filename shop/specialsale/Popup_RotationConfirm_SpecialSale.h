#pragma once
// The paid rotation of the special sale ("RotationConfirm_SpecialSale"): 30 diamonds, at most 5 a
// day (ShopRotationSpecialSaleCount). Confirm charges through the server (reason
// "Shop_Rotation_SpecialSale") with the count and the new offers, drawn at the tap, as the rotation
// leaves them; the rotation follows the server's acceptance with those offers. While that call
// waits the pay button takes no further tap.
#include <cstdint>

#include "core/popups/PopupLayout.h"
#include "engine/core/Object.h"
#include "state/records/RecordList.h"

namespace engine::ui {
class Text;
}
class ShopRotationController_SpecialSale;
struct Json_Client_ShopSpecialSale;

class Popup_RotationConfirm_SpecialSale : public SystemPopup {
 public:
  static constexpr int32_t kDailyRotations = 5;
  static constexpr double kPrice = 30;

  Popup_RotationConfirm_SpecialSale() : SystemPopup("RotationConfirm_SpecialSale") {}

  engine::GameObject* _Btn_Dia = nullptr;
  engine::GameObject* _sold = nullptr;
  engine::ui::Text* _rotCountTMP = nullptr;
  int32_t _rotCount = 0;
  engine::Handle<ShopRotationController_SpecialSale> _rotationContoller;

  void OnEnable() override;
  void Update() override;
  void Init();
  void SetCountText();
  void Confirm();
  void Rotation(const RecordList<Json_Client_ShopSpecialSale>& drawn);
  bool IsPurchasing() const { return _isPurchasing; }

  static void Register();

 private:
  bool _starting = false;
  bool _isPurchasing = false;
};
