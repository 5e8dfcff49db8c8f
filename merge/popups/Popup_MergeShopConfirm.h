#pragma once
// "MergeShopConfirm": the last step of a merge-shop purchase, with the slider panel (currencies
// other than diamonds) or the basic panel.
#include <memory>
#include <string>

#include "core/popups/PopupLayout.h"
#include "data/model/Json_Model_MergeShop.h"
#include "engine/core/HandleJson.h"
#include "state/records/Json_Client_MergeShop.h"

class Box_MergeShop;
class MergeBoard;
class Panel_MergeShopItem;

class Popup_MergeShopConfirm : public SystemPopup {
 public:
  Popup_MergeShopConfirm() : SystemPopup("MergeShopConfirm") {}

  engine::Handle<Panel_MergeShopItem> _sliderPanel, _basicPanel;

  void OnEnable() override;
  void Init(Box_MergeShop* box, const Json_Model_MergeShop& model, std::shared_ptr<Json_Client_MergeShop> client,
            MergeBoard* board, const std::string& currencyStr, bool isSlider);
  void OnClose();
  static void Register();

 protected:
  void OnHide() override { OnClose(); }
};
