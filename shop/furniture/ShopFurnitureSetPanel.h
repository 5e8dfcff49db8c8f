#pragma once
// The shop's "Furniture" tab: five sub-tabs (furniture sets, resident sets, houses, landmarks and
// the package sets of owned package houses). Each list is built the first time its sub-tab is
// chosen and lives as long as the panel. Set boxes reveal a newly opened set once; the first
// reveal of a panel scrolls the set list to it. The shop popup drives the panel by name
// ("Enable", "Disable", "CheckCategory", "SelectCategory"); other screens find it by the object
// name "ShopFurnitureSetPanel".
#include <map>
#include <string>
#include <vector>

#include "data/model/Json_Model_ShopFurnitureSlot.h"
#include "engine/core/Component.h"

namespace engine::ui {
class ScrollRect;
}
class Category;
class FurnitureSetNotice;
class Box_Shop_FurnitureSet;
class Box_Shop_FurniturePackageSet;
class Box_Shop_FurnitureHouse;
class Box_Shop_FurnitureLandmark;
class Box_Shop_Furniture_AD;
class Panel_Category_Furniture;
namespace engine::ui {
class Image;
}

class ShopFurnitureSetPanel : public engine::Component {
 public:
  static constexpr const char* kObjectName = "ShopFurnitureSetPanel";
  // Set kinds whose owned furniture shows the "Package" sub-tab.
  static constexpr int kPackageSetKinds[] = {8, 9, 14, 18, 28, 29, 32};
  // How far the set list moves per box position when it scrolls to a newly opened set.
  static constexpr float kSetBoxWidth = 353;
  // A box's rectangle in the lists.
  static constexpr float kBoxWidth = 340;
  static constexpr float kBoxHeight = 520;
  // A list's view spans the screen; its row keeps this much room before the first box and after
  // the last, so that three boxes sit in the middle of the view.
  static constexpr float kViewWidth = 1080;
  static constexpr float kRowMargin = (kViewWidth - 3 * kSetBoxWidth) / 2;

  template <class V>
  void Visit(V&) {}

  void Awake() override;
  void Start() override;

  void Enable();
  void Disable();
  // Sub-tab switching; name is one of "Furniture", "Resident", "House", "Landmark", "Package".
  void SelectCategory(const std::string& name);
  // The sub-tab buttons' handler (during a tutorial only the guided "Resident" tap passes).
  void OnSeletedCategory(const std::string& name);
  // Shows the "Package" sub-tab once a furniture of a package set kind is owned.
  void CheckCategory();
  // Moves the set list left by itemNum boxes (no further than its end), once per panel.
  void UnlockScroll(int itemNum);
  static bool CheckInShopList(int kind);
  void DisablePackageNotice();
  void ShowTotalFurnitureAbility();
  // The free-furniture box's claim: the box is remembered and grants its furniture.
  void Complete_ViewAd_Furniture(Box_Shop_Furniture_AD* box);
  // Lists the single pieces of slot's set below the set list.
  void ShowSetFurniture(const Json_Model_ShopFurnitureSlot& slot, const engine::ui::Image* thumbnail);

  // The set whose popup opens next; the set popups read it when they start.
  static Json_Model_ShopFurnitureSlot SelectedFurnitureSet;
  bool IsScroll = false;
  const std::string* CurCategoryName() const { return _hasCategory ? &_curCategoryName : nullptr; }

  // The sub-tab buttons (ShopCategory sub-tabs: the tab look and the growing label).
  std::map<std::string, Category*> _categoryFurnitureDic;
  engine::GameObject* _furnitureContent = nullptr;
  engine::GameObject* _furnitureResidentContent = nullptr;
  engine::GameObject* _furnitureHouseContent = nullptr;
  engine::GameObject* _furnitureLandmarkContent = nullptr;
  engine::GameObject* _packageContent = nullptr;
  engine::GameObject* _panel_PackageSet = nullptr;
  engine::GameObject* _panel_FurnitureSet = nullptr;
  engine::GameObject* _panel_ResidentSet = nullptr;
  engine::GameObject* _panel_House = nullptr;
  engine::GameObject* _panel_Landmark = nullptr;
  // The "Package" sub-tab's red dot: shown while the special-package flag is set.
  FurnitureSetNotice* _packageNotice = nullptr;
  engine::ui::ScrollRect* _furnitureScroll = nullptr;
  Box_Shop_Furniture_AD* _furnitureAD = nullptr;
  Box_Shop_Furniture_AD* _curBox_Furniture_AD = nullptr;
  // The single pieces of one set, below the set list.
  Panel_Category_Furniture* _categoryFurniture = nullptr;

  std::vector<Box_Shop_FurnitureSet*> _boxList_FurnitureSet;
  std::vector<Box_Shop_FurnitureSet*> _boxList_ResidentSet;
  std::vector<Box_Shop_FurniturePackageSet*> _boxList_PackageSet;
  std::vector<Box_Shop_FurnitureHouse*> _boxList_FurnitureHouse;
  std::vector<Box_Shop_FurnitureLandmark*> _boxList_FurnitureLandmark;

  // Registers the component, its operations and the tab's template.
  static void Register();
  static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/Shop/Panels/FurnitureSet Panel";

 private:
  void SetFurnitureSet(int category, engine::GameObject* content, std::vector<Box_Shop_FurnitureSet*>& list);
  void SetFurnitureHouse();
  void SetFurnitureLandmark();
  void SetPackageSet();
  void StartTutorialGuide();

  Category* _seletedCategoryInFurniture = nullptr;
  std::string _curCategoryName;
  bool _hasCategory = false;
};
