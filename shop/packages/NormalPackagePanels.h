#pragma once
// The shop's "NormalPackage" tab: ShopNomalPackagePanel with its two sub-tabs, "Package" (the
// package offers of Panel_NormalPackage) and "Currency" (the item packages and the free daily
// package of Panel_NormalPackage_Currency), each loaded on first use; the empty note shows when
// a list has no visible box. Two views lie over the tab instead of the sub-tabs: the cookware pass
// and the list of the pass packages, each closed by the tab's own close control.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "shop/popup/ShopPanel.h"

class Box_NormalPackage;
class Box_NormalPackage_Currency;
class ShopCategory;
class Popup_Shop;

class Panel_NormalPackage : public engine::Component {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/Shop/Category_NormalPackage/Package/Panel_NormalPackage";

  std::vector<int32_t> _productIdList;
  std::vector<Box_NormalPackage*> _packageLists;

  void Init();
  void EnablePackage();
  void UpdateUI();
};

class Panel_NormalPackage_Currency : public engine::Component {
 public:
  static constexpr const char* kTemplatePath =
      "Prefabs/UI/Popup/Shop/Category_NormalPackage/Currency/Panel_NormalPackage_Currency";

  std::vector<Box_NormalPackage_Currency*> _packageDailyLists;

  void Init();
  void SortItemList();
};

class CookwarePassPanel;
class Panel_NormalPackagePass;
class Box_CookwarePass;

// The package tab's view of the cookware pass: its boxes over the tab, closed by the tab's close
// control.
class PackagePass_Cookware : public engine::Component {
 public:
  std::vector<Box_CookwarePass*> _boxLists;
  CookwarePassPanel* _passPanel = nullptr;
  bool _isHide = true;

  void Init() {}
};

class ShopNomalPackagePanel : public ShopPanel {
 public:
  static constexpr const char* kObjectName = "ShopNomalPackagePanel";
  static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/Shop/Panels/NormalPackage Panel";

  std::map<std::string, ShopCategory*, std::less<>> _categoryPackageDic;
  engine::Handle<Panel_NormalPackage> _panel_Package;
  engine::Handle<Panel_NormalPackage_Currency> _panel_ItemPackage;
  engine::GameObject* _categoryTap = nullptr;
  engine::GameObject* _categoryPanel = nullptr;
  // The sub-panels made so far.
  std::vector<engine::Handle<engine::GameObject>> _categoryPanelList;
  engine::GameObject* _hideBtn = nullptr;
  engine::GameObject* _noPrize = nullptr;
  engine::Handle<PackagePass_Cookware> _panel_CookwarePass;
  engine::Handle<Panel_NormalPackagePass> _panel_PackagePass;
  engine::Handle<Popup_Shop> _shopPopup;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void SelectCategory(const std::string& categoryName);
  void OnSelectCategory(const std::string& categoryName);
  void CheckCategoryNotice();
  void SetNoPrize(bool active);
  void HidePass();
  // The cookware pass button: the pass view over the tab, the sub-tabs and the shop's close hidden.
  void ShowPass();
  // The pass packages button: their list over the tab, as the cookware pass view.
  void ShowPassPackages();

  const std::string& CurrentCategory() const { return _curCategoryName; }
  bool NoPrizeShown() const;
  // The tab of the open shop, when it has been created.
  static ShopNomalPackagePanel* Open();

  static void Register();

 private:
  // A view over the tab: the button sound, the sub-tabs and the shop's close hidden, view shown.
  void CoverTabWith(engine::GameObject* view);
  // After a daily or weekly reset, which refills the packages' counts: the shown sub-panel and the
  // red dots are evaluated again.
  void OnPackagesRefilled();

  ShopCategory* _seletedCategoryInPackage = nullptr;
  std::string _curCategoryName;
};
