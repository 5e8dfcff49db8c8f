#pragma once
// The special furniture package popup "Shop_SpecialPackage": the package chosen in the special
// tab's furniture list shown full-screen over the shop (the shop's bars and main panel step
// aside): name, pattern and panel colours of its own, the set's preview, one cell per furniture of
// the set, the set's full ability, and the buy button, which buys the package from the store. The
// button stays disabled until the game server's product check answers "available" "True"
// (PurchaseEnable).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/rewards/RewardData.h"
#include "core/popups/PopupLayout.h"
#include "data/model/Json_Model_Furniture.h"
#include "data/model/Json_Model_ShopFurnitureSlot.h"
#include "data/model/PackageTableRow.h"
#include "engine/core/Component.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
struct Json_Client_ShopPackage;
class FurnitureSetAbilityPanel;
class PanelColorSetter;
class ShopCategory;

class Box_Shop_SpecialPackage_Furniture : public engine::Component {
 public:
  engine::ui::Image* _icon = nullptr;
  engine::GameObject* _arrow = nullptr;
  engine::ui::Image* _iconCategory = nullptr;
  engine::GameObject* _iconAnim = nullptr;
  engine::ui::Text* _nameTMP = nullptr;
  bool _isNomalKind = false;
  Json_Model_Furniture _data;

  const std::string& FurnitureName() const { return _data.CodeName; }
  void Init(const Json_Model_Furniture& data);
  void Selected();
  void Deselected();
};

class Popup_Shop_SpecialPackage : public SystemPopup {
 public:
  static constexpr float kNameWidthCap = 880;

  Popup_Shop_SpecialPackage() : SystemPopup("Shop_SpecialPackage") {}

  engine::ui::Text* _setNameTMP = nullptr;
  engine::ui::Text* _priceTMP = nullptr;
  std::map<std::string, ShopCategory*, std::less<>> _categorySpeicalDic;
  engine::ui::Image* _pattern = nullptr;
  std::vector<std::string> _patternSprites;
  engine::GameObject* _panelFurniture = nullptr;
  engine::GameObject* _furnitureContent = nullptr;
  engine::GameObject* _previewParent = nullptr;
  engine::GameObject* _purchaseBtn = nullptr;
  engine::ui::Button* _purchaseButton = nullptr;
  FurnitureSetAbilityPanel* _abilityPanel = nullptr;
  PanelColorSetter* _panelColorSetter = nullptr;

  std::string _productId;
  PackageTableRow _model;
  std::shared_ptr<Json_Client_ShopPackage> _client;
  std::vector<Json_Model_Furniture> _furnitureList;
  Json_Model_ShopFurnitureSlot _modelFurnitureSlot;
  std::vector<RewardData> _RewardDataList;
  std::vector<Box_Shop_SpecialPackage_Furniture*> _boxFurnitureList;

  // Every showing: the shop steps aside and the chosen package is drawn afresh.
  void OnEnable() override;
  void Init();
  void CreatePreview();
  void SelectCategory(const std::string& categoryName);
  void CreateFurnitureBox(engine::GameObject* content);
  // The product id and the buy label; the button waits for the product check.
  void SetIAP();
  void SetRewards();
  // The pattern of the package (3000 the first).
  void SetPattern();
  void SetPanelColor();
  void CheckPurchaseablePackage();
  // The product check said the package may be bought.
  void PurchaseEnable();
  bool PurchaseEnabled() const;
  void OnPurchase();
  void PurchaseComplete();
  void Hide() override;

  static void Register();

 protected:
  void OnHide() override;

 private:
  std::string _curCategoryName;
  ShopCategory* _seletedCategory = nullptr;
  engine::Handle<engine::GameObject> _previewFurniture;
};
