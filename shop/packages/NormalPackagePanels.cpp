#include "shop/packages/NormalPackagePanels.h"

#include <string_view>

#include "core/popups/PopupLayout.h"
#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "data/DataFinder.h"
#include "events/pass/CookwarePassPanel.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/log/Debug.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "server/IAPManager.h"
#include "shop/packages/Box_NormalPackage.h"
#include "shop/packages/Box_NormalPackage_Currency.h"
#include "shop/packages/PackageRewards.h"
#include "shop/packages/Panel_NormalPackagePass.h"
#include "shop/popup/Popup_Shop.h"
#include "shop/popup/ShopCategory.h"
#include "shop/popup/ShopSubTabs.h"
#include "state/records/Json_Client_ShopPackage.h"

namespace {

constexpr int32_t kFreeDailyPackage = 2000;

// The package offers of the "Package" sub-tab, in list order.
constexpr int32_t kNormalPackages[] = {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009};

// The item packages of the "Currency" sub-tab: code and package number (the product id follows).
struct ItemPackage {
  const char* code;
  int32_t index;
};
constexpr ItemPackage kItemPackages[] = {
    {"Package_Free_Daily", 2000},     {"Package_Recipe", 2001},        {"Package_Fish", 2002},
    {"Package_Information", 2003},    {"Chur_Package", 2004},          {"Package_Resident_Rabbit", 2005},
    {"Package_Gift_Pang", 2006},      {"Package_Gift_Uto", 2007},      {"Package_Gift_Coco", 2008},
    {"Package_Gift_Tarot", 2009},     {"Package_Gift_Penguin", 2010},  {"Package_Gift_Turtle", 2011},
    {"Package_Gift_MarinRabbit", 2012}, {"Package_RecipeDaily", 2013}, {"Package_RecipeWeekly", 2014},
};

bool AnyShown(const auto& boxes) {
  for (const auto* box : boxes)
    if (box && box->gameObject()->activeSelf()) return true;
  return false;
}

}  // namespace

// ---- the package offers

void Panel_NormalPackage::Init() {
  for (std::size_t i = 0; i < _productIdList.size() && i < _packageLists.size(); ++i)
    if (_packageLists[i]) _packageLists[i]->Init(_productIdList[i], false);
  package_rewards::LayOutShown(gameObject(), 1, 0, 320, 480);
  if (ShopNomalPackagePanel* tab = ShopNomalPackagePanel::Open()) tab->SetNoPrize(!AnyShown(_packageLists));
}

void Panel_NormalPackage::EnablePackage() {
  for (std::size_t i = 0; i < _productIdList.size() && i < _packageLists.size(); ++i)
    if (_packageLists[i]) _packageLists[i]->Enable();
}

void Panel_NormalPackage::UpdateUI() {
  for (Box_NormalPackage* box : _packageLists)
    if (box) box->UpdateUI();
  package_rewards::LayOutShown(gameObject(), 1, 0, 320, 480);
}

// ---- the item packages

void Panel_NormalPackage_Currency::Init() {
  for (Box_NormalPackage_Currency* box : _packageDailyLists)
    if (box) box->Init();
  if (ShopNomalPackagePanel* tab = ShopNomalPackagePanel::Open()) tab->SetNoPrize(!AnyShown(_packageDailyLists));
  SortItemList();
}

void Panel_NormalPackage_Currency::SortItemList() {
  for (Box_NormalPackage_Currency* box : _packageDailyLists) {
    if (!box) continue;
    const std::string& code = box->PackageCode();
    if (code.find("Resident") == std::string::npos && code.find("Free") == std::string::npos)
      box->gameObject()->SetAsLastSibling();
  }
  package_rewards::LayOutShown(gameObject(), 3, 340, 440, 420);
}

// ---- the tab

void ShopNomalPackagePanel::Awake() {
  popup_layout::RefreshLabels(gameObject());
  if (auto* shop = Managers::UI().PopupInstance<Popup_Shop>("Popup_Shop")) _shopPopup = shop;
  ObserverManager& hub = Managers::Observer();
  hub.eUpdateDaily.Add(this, &ShopNomalPackagePanel::OnPackagesRefilled);
  hub.eUpdateWeekly.Add(this, &ShopNomalPackagePanel::OnPackagesRefilled);
}

void ShopNomalPackagePanel::OnDestroy() {
  if (!Managers::Instance()) return;
  ObserverManager& hub = Managers::Observer();
  hub.eUpdateDaily.Remove(this, &ShopNomalPackagePanel::OnPackagesRefilled);
  hub.eUpdateWeekly.Remove(this, &ShopNomalPackagePanel::OnPackagesRefilled);
}

void ShopNomalPackagePanel::OnPackagesRefilled() {
  if (_curCategoryName == "Package") {
    if (Panel_NormalPackage* p = _panel_Package.Get()) p->Init();
  } else if (_curCategoryName == "Currency") {
    if (Panel_NormalPackage_Currency* p = _panel_ItemPackage.Get()) p->Init();
  }
  CheckCategoryNotice();
  if (Popup_Shop* shop = _shopPopup.Get()) shop->CheckCategoryNotice();
}

void ShopNomalPackagePanel::Start() {
  SelectCategory("Package");
  CheckCategoryNotice();
}

ShopNomalPackagePanel* ShopNomalPackagePanel::Open() {
  if (!Managers::Instance()) return nullptr;
  Popup_Shop* popup = Managers::UI().VisiblePopup<Popup_Shop>("Shop");
  return popup ? dynamic_cast<ShopNomalPackagePanel*>(popup->PanelOf("NormalPackage")) : nullptr;
}

void ShopNomalPackagePanel::SelectCategory(const std::string& categoryName) {
  if (categoryName == _curCategoryName) return;
  if (_categoryTap) _categoryTap->SetActive(true);
  if (_categoryPanel) _categoryPanel->SetActive(true);
  if (Popup_Shop* shop = _shopPopup.Get(); shop && shop->_hideBtn) shop->_hideBtn->SetActive(true);
  if (_hideBtn) _hideBtn->SetActive(false);
  if (_seletedCategoryInPackage) _seletedCategoryInPackage->Deseleted();
  _seletedCategoryInPackage = nullptr;
  if (auto it = _categoryPackageDic.find(categoryName); it != _categoryPackageDic.end() && it->second) {
    _seletedCategoryInPackage = it->second;
    _seletedCategoryInPackage->Selected();
  }
  _curCategoryName = categoryName;
  for (const engine::Handle<engine::GameObject>& panel : _categoryPanelList)
    if (engine::GameObject* p = panel.Get()) p->SetActive(false);
  engine::GameObject* parent = _categoryPanel ? _categoryPanel : gameObject();
  if (categoryName == "Package") {
    if (!_panel_Package) {
      engine::GameObject* obj = engine::Instantiate(Panel_NormalPackage::kTemplatePath, parent);
      if (obj) {
        obj->SetName("Panel_NormalPackage");
        _panel_Package = obj->GetComponent<Panel_NormalPackage>();
        _categoryPanelList.emplace_back(obj);
      }
    }
    if (Panel_NormalPackage* p = _panel_Package.Get()) {
      p->gameObject()->SetActive(true);
      p->Init();
    }
  } else if (categoryName == "Currency") {
    if (!_panel_ItemPackage) {
      engine::GameObject* obj = engine::Instantiate(Panel_NormalPackage_Currency::kTemplatePath, parent);
      if (obj) {
        obj->SetName("Panel_NormalPackage_Currency");
        _panel_ItemPackage = obj->GetComponent<Panel_NormalPackage_Currency>();
        _categoryPanelList.emplace_back(obj);
      }
    }
    if (Panel_NormalPackage_Currency* p = _panel_ItemPackage.Get()) {
      p->gameObject()->SetActive(true);
      p->Init();
    }
  }
}

void ShopNomalPackagePanel::OnSelectCategory(const std::string& categoryName) {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  SelectCategory(categoryName);
}

void ShopNomalPackagePanel::CheckCategoryNotice() {
  const auto record = DataFinder::Shop().FindClientShopPackageBy(kFreeDailyPackage);
  if (auto it = _categoryPackageDic.find("Currency"); it != _categoryPackageDic.end() && it->second)
    it->second->SetNotice(record && record->Buy == 1);
}

void ShopNomalPackagePanel::SetNoPrize(bool active) {
  if (_noPrize) _noPrize->SetActive(active);
}

bool ShopNomalPackagePanel::NoPrizeShown() const { return _noPrize && _noPrize->activeSelf(); }

void ShopNomalPackagePanel::CoverTabWith(engine::GameObject* view) {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  if (_categoryTap) _categoryTap->SetActive(false);
  if (_categoryPanel) _categoryPanel->SetActive(false);
  if (_noPrize) _noPrize->SetActive(false);
  if (Popup_Shop* shop = _shopPopup.Get()) shop->SetHideUIByPass(false);
  view->SetActive(true);
}

void ShopNomalPackagePanel::ShowPass() {
  PackagePass_Cookware* view = _panel_CookwarePass.Get();
  if (!view) return;
  CoverTabWith(view->gameObject());
  view->_isHide = false;
  if (view->_passPanel) {
    view->_passPanel->Init(CookwarePassPanel::kPassIndex);
    view->_boxLists = view->_passPanel->_boxList;
  }
  view->Init();
  if (_hideBtn) _hideBtn->SetActive(true);
}

void ShopNomalPackagePanel::ShowPassPackages() {
  Panel_NormalPackagePass* view = _panel_PackagePass.Get();
  if (!view) return;
  CoverTabWith(view->gameObject());
  view->Init();
  if (_hideBtn) _hideBtn->SetActive(true);
}

void ShopNomalPackagePanel::HidePass() {
  if (PackagePass_Cookware* view = _panel_CookwarePass.Get(); view && view->gameObject()->activeSelf()) {
    view->gameObject()->SetActive(false);
    view->_isHide = true;
  }
  if (Panel_NormalPackagePass* view = _panel_PackagePass.Get(); view && view->gameObject()->activeSelf())
    view->gameObject()->SetActive(false);
  if (_hideBtn) _hideBtn->SetActive(false);
  if (_categoryTap) _categoryTap->SetActive(true);
  if (_categoryPanel) _categoryPanel->SetActive(true);
  if (Popup_Shop* shop = _shopPopup.Get(); shop && shop->_hideBtn) shop->_hideBtn->SetActive(true);
}

void ShopNomalPackagePanel::Register() {
  using namespace popup_layout;
  using engine::ComponentRegistry;
  ComponentRegistry::Register<ShopNomalPackagePanel>("ShopNomalPackagePanel");
  ComponentRegistry::Register<Panel_NormalPackage>("Panel_NormalPackage");
  ComponentRegistry::Register<PackagePass_Cookware>("PackagePass_Cookware");
  ComponentRegistry::Register<Panel_NormalPackage_Currency>("Panel_NormalPackage_Currency");
  ComponentRegistry::Register<Box_NormalPackage>("Box_NormalPackage");
  ComponentRegistry::Register<Box_NormalPackage_Currency>("Box_NormalPackage_Currency");
  Panel_NormalPackagePass::Register();
  ComponentRegistry::RegisterOperation<ShopNomalPackagePanel, const std::string&>("SelectCategory",
                                                                                  &ShopNomalPackagePanel::SelectCategory);
  ComponentRegistry::RegisterOperation<Panel_NormalPackage>("Init", &Panel_NormalPackage::Init);
  ComponentRegistry::RegisterOperation<Panel_NormalPackage>("EnablePackage", &Panel_NormalPackage::EnablePackage);
  engine::Engine::Get().templates.Register(kTemplatePath, [] {
    auto root = engine::GameObject::CreateDetached(kObjectName);
    engine::GameObject* r = root.get();
    r->AddComponent<engine::ui::RectTransform>()->sizeDelta = {1080, 1500};
    auto* panel = r->AddComponent<ShopNomalPackagePanel>();
    engine::Handle<engine::GameObject> owner(r);
    panel->_categoryTap = AddPanel(r, "CategoryTap", {0, 620}, {1080, 100});
    shop_tabs::AddSubTabs(panel->_categoryTap, {"Package", "Currency"}, "Shop_NormalPackage_", true,
                          r, &ShopNomalPackagePanel::OnSelectCategory, panel->_categoryPackageDic);
    panel->_categoryPanel = AddPanel(r, "Panels", {0, -40}, {1080, 1300});
    panel->_noPrize = AddCodeLabel(r, "Txt_NoPrize", {0, 0}, {900, 100}, "Shop_NoPackage")->gameObject();
    panel->_noPrize->SetActive(false);
    panel->_hideBtn = AddButton(r, "Btn_HidePass", {480, 620}, "Back", [owner] {
                        if (owner)
                          if (auto* p = owner->GetComponent<ShopNomalPackagePanel>()) p->HidePass();
                      })->gameObject();
    panel->_hideBtn->SetActive(false);
    AddButton(panel->_categoryTap, "Btn_CookwarePass", {380, 0}, "PassList_CookwarePass", [owner] {
      if (owner)
        if (auto* p = owner->GetComponent<ShopNomalPackagePanel>()) p->ShowPass();
    });
    AddButton(panel->_categoryTap, "Btn_PassPackages", {-420, 0}, "Shop_NormalPackage_Passes", [owner] {
      if (owner)
        if (auto* p = owner->GetComponent<ShopNomalPackagePanel>()) p->ShowPassPackages();
    });
    panel->_panel_PackagePass = Panel_NormalPackagePass::Make(r);
    engine::GameObject* view = AddPanel(r, "PackagePass_Cookware", {0, -40}, {1080, 1300});
    auto* pass = view->AddComponent<PackagePass_Cookware>();
    pass->_passPanel = CookwarePassPanel::Make(view);
    panel->_panel_CookwarePass = pass;
    view->SetActive(false);
    return root;
  });
  engine::Engine::Get().templates.Register(Panel_NormalPackage::kTemplatePath, [] {
    auto root = engine::GameObject::CreateDetached("Panel_NormalPackage");
    root->AddComponent<engine::ui::RectTransform>()->sizeDelta = {1080, 1300};
    auto* list = root->AddComponent<Panel_NormalPackage>();
    for (int32_t idx : kNormalPackages) {
      list->_productIdList.push_back(idx);
      list->_packageLists.push_back(Box_NormalPackage::Make(root.get(), "Box_" + std::to_string(idx)));
    }
    return root;
  });
  engine::Engine::Get().templates.Register(Panel_NormalPackage_Currency::kTemplatePath, [] {
    auto root = engine::GameObject::CreateDetached("Panel_NormalPackage_Currency");
    root->AddComponent<engine::ui::RectTransform>()->sizeDelta = {1080, 1300};
    auto* list = root->AddComponent<Panel_NormalPackage_Currency>();
    for (const ItemPackage& p : kItemPackages)
      list->_packageDailyLists.push_back(Box_NormalPackage_Currency::Make(root.get(), "Box_" + std::to_string(p.index),
                                                                          p.code, IAPManager::GetProductId(p.index)));
    return root;
  });
}
