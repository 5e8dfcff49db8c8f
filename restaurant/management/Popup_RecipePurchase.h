#pragma once
// Buying the recipe pieces a station still lacks ("RecipePurchase"): the missing pieces of one kind
// at the piece row's diamond Price each. The server takes the diamonds with the inventory as it
// will be; only then the pieces are added and the confirm button shows. While a purchase waits,
// a second purchase and the back key are ignored (the close buttons still close).
#include <cstdint>
#include <memory>
#include <tuple>

#include "core/popups/PopupLayout.h"
#include "data/model/Json_Model_Cookware.h"
#include "data/model/Json_Model_PlayerInventory.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class Popup_RecipePurchase : public SystemPopup {
 public:
  static constexpr int32_t kFirstPieceRow = 400;

  Popup_RecipePurchase() : SystemPopup("RecipePurchase") {}

  engine::ui::Image* _imgIcon = nullptr;
  engine::ui::Text* _txtName = nullptr;
  engine::ui::Text* _txtMoveToShop = nullptr;
  engine::ui::Text* _txtSell = nullptr;
  engine::ui::Text* _txtSellInfo = nullptr;
  engine::ui::Text* _txtMerchant = nullptr;
  engine::ui::Text* _txtMerchantInfo = nullptr;
  engine::ui::Text* _txtHeld = nullptr;
  engine::ui::Text* _txtPrice = nullptr;
  engine::ui::Button* _btnCancel = nullptr;
  engine::ui::Button* _btnConfirm = nullptr;
  engine::ui::Button* _btnPurchase = nullptr;

  void Init(const Json_Model_Cookware& data, int32_t num);
  void InitPacked(std::tuple<Json_Model_Cookware, int32_t> args) { Init(std::get<0>(args), std::get<1>(args)); }
  void UpdateTexts();
  void UpdateGUI();
  void DisableAllButton();
  void GotoShop();
  void OnPurchased();
  void Purchased();
  void PurchaseComplete();
  void OnHide() override;

  int32_t NeededAmount() const { return _neededAmount; }
  double Price() const { return _price; }
  bool IsPurchasing() const { return _isPurchasing; }

  static void Register();

 private:
  int32_t Held() const;

  int32_t _num = 0;
  int32_t _req = 0;
  int32_t _held = 0;
  int32_t _neededAmount = 0;
  double _price = 0;
  bool _isPurchasing = false;
  Json_Model_PlayerInventory _recipeData;
};
