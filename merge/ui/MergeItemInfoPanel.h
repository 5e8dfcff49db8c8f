#pragma once
// The item panel under the cafe board: the selected item's name and level and what can be done
// with it. Currency items (diamond, coin, fish-coin, energy) are used: diamonds through the server
// ("MergeItem_Diamond", the board dump with the slot already empty; the item leaves only once the
// server has accepted, and a refused or failed request leaves the panel taking no further use until
// the screen opens again), coins as the reward times the income a minute, fish coins and energy as
// the reward. An ordinary item at the top of its line sells for 10 coffee beans (50 tokens on an
// event board); below the top it can only be discarded.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/math/BigNumber.h"
#include "state/MoneyType.h"

namespace engine::ui {
class Text;
}
class MergeBoardView;
class MergeEnergyForPopup;
class MergeItem;
class MergeSlot;
class MergeItemInfoNotice;
class Popup_DessertCafe;

class MergeItemInfoPanel : public engine::Component {
 public:
  static constexpr int32_t kSellBeans = 10;
  static constexpr int32_t kSellTokens = 50;

  engine::Handle<MergeBoardView> _mergeBoard;
  engine::Handle<MergeEnergyForPopup> _energyPopup;
  engine::Handle<Popup_DessertCafe> _popup;
  engine::Handle<engine::GameObject> _uiDiamond, _uiFishCoin, _uiCoin;
  engine::Handle<engine::GameObject> _sellBtn, _discardBtn, _useBtn, _helpIconBtn;
  engine::Handle<engine::ui::Text> _nameAndLevelTMP, _docTMP;
  engine::Handle<MergeItemInfoNotice> _helpIconNotice;

  // Every opening of the screen: nothing selected, uses allowed again.
  void OnEnable() override;
  void SetInfo(MergeSlot& mergeSlot);
  void Enable();
  void Disable();
  void OnUse();
  void OnSell();
  void OnDiscard();
  void OnShowMergeStagesPopup();
  void Remove();
  void EarnComplete();
  void Show_UIDiamond(bool isActive);

  bool IsActivated() const { return _isActivated; }
  bool IsUsing() const { return _isUsing; }
  MergeSlot* SelectedSlot() const { return _selectedSlot; }

  // Whether a type name is one of the currency items.
  static bool IsCurrencyName(std::string_view name);
  // The name text's code of an item: "Dia", "FurnitureCoin", "Coin", "Energy" or the type name.
  static std::string NameCode(std::string_view typeName);

 private:
  void ShotText(MergeItem& item, MoneyType type, const engine::BigNumber& amount);
  void SaveBoard();

  MergeSlot* _selectedSlot = nullptr;
  // The slot of the use in progress (its item leaves when the use ends).
  MergeSlot* _usingSlot = nullptr;
  bool _isActivated = false;
  bool _isUsing = false;
};
