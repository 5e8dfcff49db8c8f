#pragma once
// Sells one furniture, house or landmark for diamonds ("Shop_Purchase_Furniture"). The purchase
// takes the diamond road: the furniture records are copied, the copy gets the bought piece and goes
// compressed to "cash/use" with the reason code of the offer kind; only once the server accepts
// does the reward reveal "Gacha" open. In that frame the piece is granted to the live records
// exactly once (by the reveal's start, or here when no reveal opens) and saved, and the furniture
// gacha experience rises by the set slot's Price, so a quit or a crash while the reveal plays
// loses neither.
//
// One tap, one charge: while the call waits, further taps are refused. A piece already held at its
// MaxQty is refused before any charge with the "Item_Max" toast.
#include <memory>
#include <string>
#include <tuple>

#include "core/popups/PopupLayout.h"
#include "data/model/Json_Model_Furniture.h"
#include "engine/core/Object.h"
#include "server/DumpData.h"
#include "shop/gacha/GachaType.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
struct Json_Client_Furniture;

class Popup_Shop_Purchase_Furniture : public SystemPopup {
 public:
  static constexpr const char* kCause = "Purchase_Furniture";

  Popup_Shop_Purchase_Furniture() : SystemPopup("Shop_Purchase_Furniture") {}

  engine::ui::Image* _furnitureIcon = nullptr;
  engine::ui::Image* _categoryIcon = nullptr;
  engine::GameObject* _animIcon = nullptr;
  engine::GameObject* _ownedIcon = nullptr;
  engine::ui::Text* _nameTMP = nullptr;
  engine::ui::Text* _heldQtyTMP = nullptr;
  engine::ui::Text* _priceTMP = nullptr;
  engine::GameObject* _purchaseBtn = nullptr;
  engine::GameObject* _ownedBtn = nullptr;

  void Init(const Json_Model_Furniture& data, GachaType type);
  // The "Init" operation the shop's boxes, set popups and preview send: the row and the offer kind.
  void InitPacked(std::tuple<Json_Model_Furniture, GachaType> args);
  void Puchase_Furniture();
  void Hide() override;
  void ForcedHide() override { Hide(); }

  // The reason code of an offer kind for a furniture row; empty for a kind that sells nothing.
  static std::string ReasonCode(GachaType type, const Json_Model_Furniture& row);
  // The furniture records as they will be after buying one of row (the live records untouched).
  static std::string PurchasedCopyJson(const Json_Model_Furniture& row);
  // Furniture gacha experience of the row's set: its shop slot's Price (0 without a slot).
  static int32_t GachaExperience(int32_t setKind);
  static void AwardGachaExperience(int32_t setKind);

  const Json_Model_Furniture& ModelData() const { return _modelData; }
  GachaType Type() const { return _type; }
  int32_t Price() const { return _price; }
  // From a tap that sent the call until the server answered.
  bool IsPurchasing() const { return _isPurchasing; }

  static void Register();

 protected:
  void OnHide() override;

 private:
  void PurchaseProcess();
  Dump HandlePurchase();
  void UseDiamondForPurchase(Dump dump);
  // The server accepted: the piece and the experience are granted, the reveal shows the piece; the
  // popup closes when it still exists.
  static void PurchaseComplete(GachaType type, Json_Model_Furniture row,
                               engine::Handle<Popup_Shop_Purchase_Furniture> popup);
  void UpdateIcon();
  void UpdateTexts();
  void UpdateButtonState();

  engine::Handle<engine::GameObject> _learnMorePopup;
  Json_Model_Furniture _modelData;
  std::shared_ptr<Json_Client_Furniture> _clientData;
  GachaType _type = GachaType::None;
  int32_t _price = 0;
  bool _isPurchasing = false;
};
