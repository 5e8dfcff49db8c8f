#pragma once
// The station-skin draw's gold-scoop shortage ("NotEnoughGoldScoop"): Init(1) asks for one scoop,
// Init(5) for the scoops a five-draw lacks; each costs 150 diamonds, bought through the server's
// diamond road. While that call waits for its answer the buy button takes no further tap.
#include <cstdint>
#include <tuple>

#include "core/popups/PopupLayout.h"

namespace engine::ui {
class Text;
}

class Popup_NotEnoughGoldScoop : public SystemPopup {
 public:
  static constexpr int32_t kScoopPrice = 150;

  Popup_NotEnoughGoldScoop() : SystemPopup("NotEnoughGoldScoop") {}

  engine::ui::Text* _reqScoopTMP = nullptr;
  engine::ui::Text* _priceTMP = nullptr;
  engine::ui::Text* _btnPriceTMP = nullptr;
  int32_t _price = 0;
  int32_t _reqScoop = 0;

  void OnEnable() override;
  void Init(int32_t gachaNum);
  void InitPacked(std::tuple<int32_t> args) { Init(std::get<0>(args)); }
  void Purchase();
  void PurchaseComplete();
  bool IsPurchasing() const { return _isPurchasing; }

  static void Register();

 private:
  bool _isPurchasing = false;
};
