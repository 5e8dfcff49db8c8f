#pragma once
// The shop's "SpecialPackage" tab: ShopSpecialPackagePanel with the sub-tabs "Furniture",
// "Customize" and "Remodeling" ("Remodeling" shown while the brick oven runs). The furniture list
// holds one Box_SpecialPackage per house package (3000 to 3004): limited to its server event's
// window when it names one, sold once bought out or once its house is owned; its buy button opens
// the special furniture package popup "Shop_SpecialPackage".
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ICustomUpdate.h"
#include "data/model/Json_Model_ShopFurnitureSlot.h"
#include "data/model/PackageTableRow.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "shop/packages/CostumePackagePanels.h"
#include "shop/popup/ShopPanel.h"

namespace engine::ui {
class Text;
}
struct Json_Client_ShopPackage;
class Box_SpecialPackage;
class ShopCategory;

class Box_SpecialPackage : public engine::Component, public ICustomUpdate {
 public:
  std::string _eventName;
  std::string _packageName;
  engine::ui::Text* _titleTMP = nullptr;
  engine::ui::Text* _contentTMP = nullptr;
  engine::ui::Text* _priceTMP = nullptr;
  engine::GameObject* _timer = nullptr;
  engine::ui::Text* _timerTMP = nullptr;
  engine::GameObject* _btnPurchase = nullptr;
  engine::GameObject* _btnSold = nullptr;
  std::string _productId;
  PackageTableRow _model;
  std::shared_ptr<Json_Client_ShopPackage> _client;
  Json_Model_ShopFurnitureSlot _modelFurnitureData;
  double _curTime = 0;

  void Init();
  void OpenPackage();
  void OnMove();
  void CustomUpdate() override;
  void OnDisable() override { StopCountdown(); }
  void OnDestroy() override { StopCountdown(); }

  // The house whose ownership sells the package out (empty for other packages).
  static std::string HouseOf(int32_t index);

 private:
  void StopCountdown();
};

class Panel_SpecialPackage_Furniture : public engine::Component {
 public:
  static constexpr const char* kTemplatePath =
      "Prefabs/UI/Popup/Shop/Category_SpecialPackage/PanelSpecialPackage_Furniture";

  std::vector<Box_SpecialPackage*> _packageList;
  engine::Handle<Box_SpecialPackage> _selectedPackage;
  PackageTableRow _selectedPackageData;

  void Init();
  void Open_Package(Box_SpecialPackage* box, const PackageTableRow& data);
};

class ShopSpecialPackagePanel : public ShopPanel {
 public:
  static constexpr const char* kObjectName = "ShopSpecialPackagePanel";
  static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/Shop/Panels/SpecialPackage Panel";

  std::map<std::string, ShopCategory*, std::less<>> _categoryPackageDic;
  engine::Handle<Panel_SpecialPackage_Furniture> _panel_Furniture;
  engine::Handle<Panel_SpecialPackage_Customize> _panel_Customize;
  engine::Handle<Panel_SpecialPackage_Remodeling> _panel_Remodeling;
  engine::GameObject* _categoryTap = nullptr;
  engine::GameObject* _categoryPanel = nullptr;
  // The sub-panels made so far.
  std::vector<engine::Handle<engine::GameObject>> _categoryPanelList;

  void Awake() override;
  void Init();
  void SelectCategory(const std::string& categoryName);
  void OnSelectCategory(const std::string& categoryName);
  void CheckRemodeling();
  Panel_SpecialPackage_Furniture* Panel_SpecialFurniture() const { return _panel_Furniture.Get(); }
  Panel_SpecialPackage_Customize* Panel_SpecialCustomize() const { return _panel_Customize.Get(); }
  Panel_SpecialPackage_Remodeling* Panel_SpecialRemodeling() const { return _panel_Remodeling.Get(); }
  const std::string& CurrentCategory() const { return _curCategoryName; }

  // The tab of the open shop, when it has been created.
  static ShopSpecialPackagePanel* Open();
  static void Register();

 private:
  ShopCategory* _seletedCategoryInPackage = nullptr;
  std::string _curCategoryName;
};
