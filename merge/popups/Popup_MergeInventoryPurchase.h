#pragma once
// "MergeInventoryPurchase": buys one inventory slot for its price in diamonds through the server
// ("Buy_MergeInventory", sub id the slot's Index, the inventory dump with the slot already open).
// The slot opens on the device only once the server has accepted, then on every event board too.
// One request per opening: a second tap while it waits does nothing, and after a refusal buying
// again needs the popup opened anew. A slot bought while the popup went away still opens.
#include <memory>

#include "core/popups/PopupLayout.h"
#include "data/model/Json_Model_MergeInventory.h"
#include "engine/core/HandleJson.h"
#include "state/records/Json_Client_MergeInventory.h"

namespace engine::ui {
class Text;
}

class Popup_MergeInventoryPurchase : public SystemPopup {
 public:
  Popup_MergeInventoryPurchase() : SystemPopup("MergeInventoryPurchase") {}

  engine::Handle<engine::ui::Text> _priceTMP;
  std::shared_ptr<Json_Client_MergeInventory> _clientData;
  Json_Model_MergeInventory _modelData;

  void OnEnable() override;
  void Init(std::shared_ptr<Json_Client_MergeInventory> clientData);
  void OnPurchase();
  void PurchaseComplete();
  // The close button: the button sound and Hide.
  void OnClose() { OnHide(); }
  bool IsPurchasing() const { return _isPurchasing; }

  // The slot of that Index opened on the device and on every event board.
  static void OpenSlot(int32_t index);
  static void Register();

 private:
  bool _isPurchasing = false;
};
