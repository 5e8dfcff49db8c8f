#pragma once
// The detail page of one special decoration: its icon ("_Off" until bought), name, effect and
// decoration points, and either the diamond purchase or, once bought, the Chur upgrade of its coin
// value (only after the first remodel; no top level). A purchase goes to the server with the
// special-decoration records as they will be; once accepted the record is marked, the decoration
// points counted again, the reveal plays in town and the information desk closes. A refused
// purchase shows the unbought page again. While a purchase waits a second one is ignored; the
// completion marks the decoration that was sent, whatever the page shows by then.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/model/Json_Model_SpecialDeco.h"
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/math/BigNumber.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
class Panel_Management_SpecialDeco;
class SpecialDeco;
struct Json_Client_SpecialDeco;

class Panel_Management_SpecialDeco_Detail : public engine::Component {
 public:
  // The upgrade button's sprites: [0] affordable, [1] not affordable.
  std::vector<std::string> _upgradeSprites{"Btn_Upgrade_On", "Btn_Upgrade_Off"};

  engine::ui::Image* _imgIcon = nullptr;
  engine::ui::Text* _txtName = nullptr;
  engine::ui::Text* _txtStats = nullptr;
  engine::ui::Text* _txtPrice = nullptr;
  engine::GameObject* _purchasePanel = nullptr;
  engine::GameObject* _upgradePanel = nullptr;
  engine::GameObject* _notUpgradablePanel = nullptr;
  engine::ui::Text* _txtUpgradePrice = nullptr;
  engine::ui::Text* _txtCoinValue = nullptr;
  engine::ui::Image* _btnUpgradeImage = nullptr;

  Json_Model_SpecialDeco ModelData;
  std::shared_ptr<Json_Client_SpecialDeco> ClientData;

  void OnDisable() override;

  void Init(SpecialDeco* deco);
  void Enable();
  void Disable();
  void SetSprite();
  void SetTexts();
  void Check_Purchaseable();
  void Check_Upgradeable();
  void TryPurchase();
  void Purchase();
  // The server accepted the purchase of the decoration index; deco is its town object.
  void PurchaseComplete(int32_t index, SpecialDeco* deco);
  void TryUpgrade();
  void Upgrade();
  void OnHide();
  void OffSilhouette();

  bool IsPurchased() const { return _isPurchased; }
  const engine::BigNumber& UpgradePrice() const { return _upgradePrice; }
  const engine::BigNumber& CoinValue() const { return _coinValue; }
  SpecialDeco* Deco() const { return _deco.Get(); }

 private:
  void PurchaseRefused(int32_t index);

  engine::Handle<SpecialDeco> _deco;
  engine::Handle<Panel_Management_SpecialDeco> _defaultPanel;
  bool _isPurchased = false;
  // The decoration whose purchase waits for the server; 0 when none.
  int32_t _pendingIndex = 0;
  int32_t _price = 0;
  engine::BigNumber _upgradePrice;
  engine::BigNumber _coinValue;
};
