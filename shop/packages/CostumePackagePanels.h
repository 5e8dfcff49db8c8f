#pragma once
// The special package tab's "Customize" and "Remodeling" lists: one box per costume or
// remodeling package, limited to its server event's window while not owned. The buy button opens
// the contents popup "IAPPurchase_Customize"; an owned package offers its use instead (the
// costume popup, or the remodeling screen through its keeper). The full costume set and its two
// parts exclude each other.
#include <memory>
#include <string>
#include <vector>

#include "core/ICustomUpdate.h"
#include "data/model/PackageTableRow.h"
#include "engine/core/Component.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
struct Json_Client_ShopPackage;

class CostumePackageBox : public engine::Component, public ICustomUpdate {
 public:
  std::string _eventName;
  std::string _packageName;
  engine::ui::Image* _banner = nullptr;
  engine::ui::Text* _titleTMP = nullptr;
  engine::ui::Text* _contentTMP = nullptr;
  engine::ui::Text* _priceTMP = nullptr;
  engine::GameObject* _timer = nullptr;
  engine::ui::Text* _timerTMP = nullptr;
  engine::GameObject* _btnPurchase = nullptr;
  engine::GameObject* _btnMove = nullptr;
  engine::GameObject* _sold = nullptr;
  std::string _productId;
  PackageTableRow _model;
  std::shared_ptr<Json_Client_ShopPackage> _client;
  double _curTime = 0;

  void Init();
  void CheckPurchaseable();
  void OpenPackage();
  void PurchaseComplete();
  void DisableProduct();
  virtual void OnMove() = 0;
  void CustomUpdate() override;
  void OnDisable() override { StopCountdown(); }
  void OnDestroy() override { StopCountdown(); }

 protected:
  void StopCountdown();
};

class Box_SpecialPackage_Customize : public CostumePackageBox {
 public:
  void OnMove() override;
};

class Box_SpecialPackage_Remodeling : public CostumePackageBox {
 public:
  void OnMove() override;
};

class CostumePackageList : public engine::Component {
 public:
  std::vector<CostumePackageBox*> _packageList;
  engine::GameObject* _emptyPanel = nullptr;

  void Init();
  void CheckEmpty();
};

class Panel_SpecialPackage_Customize : public CostumePackageList {
 public:
  static constexpr const char* kTemplatePath =
      "Prefabs/UI/Popup/Shop/Category_SpecialPackage/PanelSpecialPackage_Customize";
};

class Panel_SpecialPackage_Remodeling : public CostumePackageList {
 public:
  static constexpr const char* kTemplatePath =
      "Prefabs/UI/Popup/Shop/Category_SpecialPackage/PanelSpecialPackage_Remodeling";
};

namespace costume_packages {
void Register();
}
