#pragma once
// "MergeShop": the dessert cafe's shop for the board on display. Offers are listed by their
// level limit (table order among equal limits), the diamond offer first; coffee beans buy the
// normal board's offers with daily limits, an event's tokens buy its own offers with limits for
// the whole event. The timer shows the time to the daily reset, or to the event's end.
#include <string>
#include <vector>

#include "core/popups/PopupLayout.h"
#include "core/ICustomUpdate.h"
#include "engine/core/HandleJson.h"

namespace engine::ui {
class Text;
class ScrollRect;
}
class Box_MergeShop;
class MergeBoard;

class Popup_MergeShop : public SystemPopup, public ICustomUpdate {
 public:
  Popup_MergeShop() : SystemPopup("MergeShop") {}

  engine::Handle<engine::ui::Text> _timerTMP;
  engine::Handle<engine::GameObject> _boxContent;
  bool _scrollable = true;

  void OnEnable() override;
  void OnDisable() override;
  void Init(MergeBoard* board, const std::string& currencyStr, const std::string& levelIcon);
  void UpdateBox();
  void SiblingBox();
  void SetScrollRect(bool enabled) { _scrollable = enabled; }
  Box_MergeShop* GetTutorialPurchaseItem() const;
  void CheckEvent();
  void CustomUpdate() override;
  void Hide() override;

  // The cells in list order (the table's order by level limit).
  const std::vector<Box_MergeShop*>& Boxes() const { return _boxItemList; }
  // The cells shown, in screen order.
  std::vector<Box_MergeShop*> ShownBoxes() const;
  MergeBoard* Board() const { return _mergeboard; }
  // The open shop, or null.
  static Popup_MergeShop* Current();

  static void Register();

 protected:
  void OnHide() override;

 private:
  void Layout();

  std::vector<Box_MergeShop*> _boxItemList;
  MergeBoard* _mergeboard = nullptr;
  std::string _currencyStr;
  std::string _levelIcon;
  double _curTime = 0;
  bool _eventTimer = false;
  bool _registered = false;
};
