/*
 * Runs the shop's special package tab and its list of furniture packages. Register stores
 * templates for the tab and the list; SelectCategory makes a sub-panel from its template at the
 * first need, then shows and refreshes the kept one. Each box works out its price, set effect and
 * sold state from its package, and one tied to an event also runs a countdown. Buying leaves the
 * chosen row in the furniture panel and opens the popup, which reads it from there, while a sold
 * box leads to the shop's furniture category.
 */
#include "shop/packages/SpecialPackagePanels.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "core/popups/PopupLayout.h"
#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/UpdateManager.h"
#include "core/popups/PopupFacility.h"
#include "core/utils/StringUtility.h"
#include "data/DataFinder.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/scene/SceneFile.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "restaurant/CookwareManager.h"
#include "restaurant/CookwareType.h"
#include "server/EventLogic.h"
#include "server/IAPManager.h"
#include "server/ServerTime.h"
#include "shop/furniture/ShopFurnitureSetPanel.h"
#include "shop/packages/PackageRewards.h"
#include "shop/popup/Popup_Shop.h"
#include "shop/popup/ShopCategory.h"
#include "shop/popup/ShopSubTabs.h"
#include "state/records/Json_Client_Furniture.h"
#include "state/records/Json_Client_ShopPackage.h"

namespace {

// Ties a package to the house whose ownership marks it as sold, to the ink pattern of its opening
// transition and, where there is one, to the event that limits it.
struct FurniturePackage {
  const char* code;
  int32_t index;
  const char* house;
  InkSprite pattern;
  const char* eventName;
};

// The house packages of the furniture sub-tab, in list order (the Halloween house only during its
// event).
constexpr std::array<FurniturePackage, 5> kFurniturePackages = {{
    {"Package_Furniture_Catworld", 3000, "House_Catworld", InkSprite::Pattern_38, ""},
    {"Package_Furniture_Cafe", 3001, "House_Chess", InkSprite::Pattern_36, ""},
    {"Package_Furniture_Apple", 3002, "House_Apple", InkSprite::Pattern_34, ""},
    {"Package_Furniture_Spring", 3003, "House_Spring", InkSprite::Pattern_50, ""},
    {"Package_Furniture_Halloween", 3004, "House_HalloweenIAP", InkSprite::Pattern_14, "Event_Halloween25"},
}};

// Gives null for an index outside the table. HouseOf then returns an empty name and OpenPackage
// falls back to Pattern_14.
const FurniturePackage* PackageOf(int32_t index) {
  for (const FurniturePackage& p : kFurniturePackages)
    if (p.index == index) return &p;
  return nullptr;
}

// An empty name is never owned, so a package without a house can only be sold out by its client
// record.
bool HouseOwned(const std::string& house) {
  if (house.empty()) return false;
  const auto row = DataFinder::Furniture().FindClientFurnitureBy(house, false);
  return row && row->TotalQty > 0;
}

// Matches "Set_Effect_01" to "Set_Effect_12" exactly; the number needs its two digits, so
// "Set_Effect_1" does not match.
bool IsSetEffect(const std::string& kind) {
  for (int i = 1; i <= 12; ++i)
    if (kind == fmt::format("Set_Effect_{0:02}", i)) return true;
  return false;
}

// The sub-panel of a tab, made from its template on first use.
template <class P>
P* LoadPanel(engine::Handle<P>& slot, const char* path, const char* name, engine::GameObject* parent,
             std::vector<engine::Handle<engine::GameObject>>& loaded) {
  // The handle tests false before the first use and again after the object has been destroyed, so
  // a lost panel is made anew.
  if (!slot) {
    if (engine::GameObject* obj = engine::Instantiate(path, parent)) {
      obj->SetName(name);
      slot = obj->GetComponent<P>();
      // SelectCategory goes through this list to hide the panels, so each new object has to be
      // added to it.
      loaded.emplace_back(obj);
    }
  }
  return slot.Get();
}

}  // namespace

// ---- the furniture box

std::string Box_SpecialPackage::HouseOf(int32_t index) {
  const FurniturePackage* p = PackageOf(index);
  return p ? p->house : "";
}

void Box_SpecialPackage::Init() {
  // _packageName and _eventName are set by the template and must be in place before this runs, as
  // the whole box is derived from them.
  _model = DataFinder::Shop().FindModelShopPackageBy(std::string_view(_packageName));
  _client = DataFinder::Shop().FindClientShopPackageBy(_model.Index);
  if (_titleTMP) _titleTMP->SetText(TranslateHandler::ReadText(_model.CodeName));
  _productId = IAPManager::GetProductId(_model.Index);
  if (_priceTMP) _priceTMP->SetText(IAPManager::GetPackageLabel(_productId));
  const std::vector<std::string> parts = [&] {
    std::vector<std::string> out;
    std::size_t start = 0;
    // Takes the pieces between slashes, and the line after the loop adds the last one. "a/12/b"
    // gives "a", "12" and "b", while a text without a slash gives itself as the only piece.
    for (std::size_t at; (at = _model.Reward.find('/', start)) != std::string::npos; start = at + 1)
      out.push_back(_model.Reward.substr(start, at - start));
    out.push_back(_model.Reward.substr(start));
    return out;
  }();
  // The second piece is the set kind, 12 in that example. A missing piece or one that is not a
  // number gives 0.
  const int32_t setKind = parts.size() > 1 ? engine::text::ParseInt32(parts[1]).value_or(0) : 0;
  _modelFurnitureData = DataFinder::Furniture().FindModelShopFurnitureSlotSetKindBy(setKind);
  // Only the twelve known effect kinds have a text to fill in; for another kind the label is left
  // as it is.
  if (IsSetEffect(_modelFurnitureData.Effect_Kind) && _contentTMP) {
    std::string text = TranslateHandler::ReadText(_modelFurnitureData.Effect_Kind);
    // The translated text holds the word "Replace" where the number belongs: with Set_Effect3 at
    // 15, "+Replace%" becomes "+15%".
    Murkhollow::Utils::StringUtility::ReplaceAll(text, "Replace", engine::text::FormatGeneral(_modelFurnitureData.Set_Effect3));
    _contentTMP->SetText(std::move(text));
  }
  // Sold means no client record, no purchases left, or the house already owned by another way.
  const bool sold = !_client || _client->Buy <= 0 || HouseOwned(HouseOf(_model.Index));
  // The two buttons lie on the same spot, so exactly one of them has to be shown.
  if (_btnPurchase) _btnPurchase->SetActive(!sold);
  if (_btnSold) _btnSold->SetActive(sold);
  // Init can run on a box that is already counting. Dropping the old registration first avoids a
  // second one and leaves none behind when the event has ended.
  StopCountdown();
  if (_eventName.empty()) {
    if (_timer) _timer->SetActive(false);
  } else {
    const EventData* event = EventLogic::FindEventWith(_eventName);
    const engine::DateTime now = ServerTime::Now();
    if (event && EventLogic::IsWithin(*event, now)) {
      // Seconds left on the server's clock: an end at 1000 and a present time of 940 give 60.
      _curTime = static_cast<double>(engine::DateTime::FromUnixSeconds(event->end_at).ToUnixSeconds() - now.ToUnixSeconds());
      if (_timer) _timer->SetActive(true);
      if (_timerTMP) _timerTMP->SetText(TranslateHandler::ConvertTimeText(engine::TimeSpan::FromSeconds(_curTime)));
      // Needed because an earlier Init may have switched the box off while the event was not
      // running.
      gameObject()->SetActive(true);
      Managers::Updater().RegisterCustomUpdate(this);
    } else {
      // Outside its event the whole box disappears, not just the timer, and no countdown is
      // registered.
      gameObject()->SetActive(false);
    }
  }
  Managers::Font().InitFontsInPopup(transform(), "");
}

// Counts down by frame time from the value Init took, so the server's clock is not asked on each
// frame.
void Box_SpecialPackage::CustomUpdate() {
  _curTime -= engine::Time::deltaTime();
  if (_timerTMP) _timerTMP->SetText(TranslateHandler::ConvertTimeText(engine::TimeSpan::FromSeconds(_curTime)));
}

void Box_SpecialPackage::StopCountdown() {
  // With the managers already gone, as can happen while the game shuts down, there is no updater
  // to leave.
  if (!Managers::Instance()) return;
  UpdateManager& updater = Managers::Updater();
  // Most boxes have no countdown, so removal is tried only for one that is registered.
  if (updater.Contains(this)) updater.RemoveCustomUpdate(this);
}

void Box_SpecialPackage::OpenPackage() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  const FurniturePackage* p = PackageOf(_model.Index);
  engine::Handle<Box_SpecialPackage> self(this);
  // The package opens from the transition's callback, by which time the box or the shop tab may be
  // gone; the handle and the fresh lookup of the tab cover both.
  Managers::UI().PlayTransition(
      TransitionType::Ink,
      [self] {
        Box_SpecialPackage* box = self.Get();
        ShopSpecialPackagePanel* tab = ShopSpecialPackagePanel::Open();
        if (!box || !tab || !tab->Panel_SpecialFurniture()) return;
        tab->Panel_SpecialFurniture()->Open_Package(box, box->_model);
      },
      p ? p->pattern : InkSprite::Pattern_14);
}

// The action of a sold box: leads to the "Package" part of the shop's furniture category, where
// the sub-category is chosen only if the panel has the expected type.
void Box_SpecialPackage::OnMove() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  Popup_Shop* shop = Managers::UI().VisiblePopup<Popup_Shop>("Shop");
  if (!shop) return;
  shop->SelectCategory("Furniture");
  if (auto* furniture = dynamic_cast<ShopFurnitureSetPanel*>(shop->FurnitureSetPanel())) furniture->SelectCategory("Package");
}

// ---- the furniture list

void Panel_SpecialPackage_Furniture::Init() {
  for (Box_SpecialPackage* box : _packageList)
    if (box) box->Init();
  // Placed after the boxes' Init, since that can switch an event box on or off and so change which
  // ones take up room.
  package_rewards::LayOutShown(gameObject(), 1, 0, 330, 480);
}

void Panel_SpecialPackage_Furniture::Open_Package(Box_SpecialPackage* box, const PackageTableRow& data) {
  // Both fields are stored before ShowPopup, because the popup reads _selectedPackageData back
  // through the tab while it is being shown.
  _selectedPackage = box;
  _selectedPackageData = data;
  Managers::UI().ShowPopup("Shop_SpecialPackage");
}

// ---- the tab

void ShopSpecialPackagePanel::Awake() { popup_layout::RefreshLabels(gameObject()); }

// Gives null when the managers are gone, the shop is not visible, or its "SpecialPackage" panel is
// missing or of another type. Callers have to test for it.
ShopSpecialPackagePanel* ShopSpecialPackagePanel::Open() {
  if (!Managers::Instance()) return nullptr;
  Popup_Shop* popup = Managers::UI().VisiblePopup<Popup_Shop>("Shop");
  return popup ? dynamic_cast<ShopSpecialPackagePanel*>(popup->PanelOf("SpecialPackage")) : nullptr;
}

void ShopSpecialPackagePanel::Init() {
  SelectCategory("Furniture");
  // Runs on every Init, even when SelectCategory returns early because "Furniture" is already
  // current, so the tab button follows the state of the oven.
  CheckRemodeling();
}

void ShopSpecialPackagePanel::SelectCategory(const std::string& categoryName) {
  if (categoryName == _curCategoryName) return;
  if (_categoryTap) _categoryTap->SetActive(true);
  if (_categoryPanel) _categoryPanel->SetActive(true);
  if (_seletedCategoryInPackage) _seletedCategoryInPackage->Deseleted();
  _seletedCategoryInPackage = nullptr;
  // A name without a tab button still becomes current and hides the other panels, with no button
  // highlighted.
  if (auto it = _categoryPackageDic.find(categoryName); it != _categoryPackageDic.end() && it->second) {
    _seletedCategoryInPackage = it->second;
    _seletedCategoryInPackage->Selected();
  }
  _curCategoryName = categoryName;
  // All loaded sub-panels are hidden first, so that only the chosen one is visible afterwards.
  // Handles whose object has been destroyed are skipped.
  for (const engine::Handle<engine::GameObject>& panel : _categoryPanelList)
    if (engine::GameObject* p = panel.Get()) p->SetActive(false);
  // Without a separate container the sub-panels are attached to the tab itself.
  engine::GameObject* parent = _categoryPanel ? _categoryPanel : gameObject();
  if (categoryName == "Furniture") {
    if (Panel_SpecialPackage_Furniture* p = LoadPanel(_panel_Furniture, Panel_SpecialPackage_Furniture::kTemplatePath,
                                                      "Panel_SpecialPackage_Furniture", parent, _categoryPanelList)) {
      p->gameObject()->SetActive(true);
      // Runs each time the category is chosen anew, which refreshes the sold states and restarts
      // the countdown from the server's time.
      p->Init();
    }
  } else if (categoryName == "Customize") {
    if (Panel_SpecialPackage_Customize* p = LoadPanel(_panel_Customize, Panel_SpecialPackage_Customize::kTemplatePath,
                                                      "Panel_SpecialPackage_Customize", parent, _categoryPanelList)) {
      p->gameObject()->SetActive(true);
      p->Init();
    }
  } else if (categoryName == "Remodeling") {
    if (Panel_SpecialPackage_Remodeling* p = LoadPanel(_panel_Remodeling, Panel_SpecialPackage_Remodeling::kTemplatePath,
                                                       "Panel_SpecialPackage_Remodeling", parent, _categoryPanelList)) {
      p->gameObject()->SetActive(true);
      p->Init();
    }
  }
}

// Entry for the tab buttons: adds the click sound that a selection made from code, as in Init,
// goes without.
void ShopSpecialPackagePanel::OnSelectCategory(const std::string& categoryName) {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  SelectCategory(categoryName);
}

// The remodeling tab button is shown only while the brick oven is active. The sub-panel itself is
// not touched.
void ShopSpecialPackagePanel::CheckRemodeling() {
  if (auto it = _categoryPackageDic.find("Remodeling"); it != _categoryPackageDic.end() && it->second)
    it->second->gameObject()->SetActive(Managers::Cookware().CheckActive(CookwareType::Cookware_BrickOven));
}

void ShopSpecialPackagePanel::Register() {
  using namespace popup_layout;
  using engine::ComponentRegistry;
  ComponentRegistry::Register<ShopSpecialPackagePanel>("ShopSpecialPackagePanel");
  ComponentRegistry::Register<Panel_SpecialPackage_Furniture>("Panel_SpecialPackage_Furniture");
  ComponentRegistry::Register<Box_SpecialPackage>("Box_SpecialPackage");
  // Makes Init and SelectCategory callable by name, without this class being known to the caller.
  ComponentRegistry::RegisterOperation<ShopSpecialPackagePanel>("Init", &ShopSpecialPackagePanel::Init);
  ComponentRegistry::RegisterOperation<ShopSpecialPackagePanel, const std::string&>(
      "SelectCategory", &ShopSpecialPackagePanel::SelectCategory);
  engine::Engine::Get().templates.Register(kTemplatePath, [] {
    auto root = engine::GameObject::CreateDetached(kObjectName);
    engine::GameObject* r = root.get();
    r->AddComponent<engine::ui::RectTransform>()->sizeDelta = {1080, 1500};
    auto* panel = r->AddComponent<ShopSpecialPackagePanel>();
    panel->_categoryTap = AddPanel(r, "CategoryTap", {0, 620}, {1080, 100});
    // The dictionary is handed over to be filled with the tab buttons under these names, which are
    // the same ones that SelectCategory compares.
    shop_tabs::AddSubTabs(panel->_categoryTap, {"Furniture", "Customize", "Remodeling"}, "Shop_SpecialPackage_", false,
                          r, &ShopSpecialPackagePanel::OnSelectCategory, panel->_categoryPackageDic);
    panel->_categoryPanel = AddPanel(r, "Panels", {0, -40}, {1080, 1300});
    return root;
  });
  engine::Engine::Get().templates.Register(Panel_SpecialPackage_Furniture::kTemplatePath, [] {
    auto root = engine::GameObject::CreateDetached("Panel_SpecialPackage_Furniture");
    root->AddComponent<engine::ui::RectTransform>()->sizeDelta = {1080, 1300};
    auto* list = root->AddComponent<Panel_SpecialPackage_Furniture>();
    for (const FurniturePackage& p : kFurniturePackages) {
      // Every box starts at the same place; LayOutShown in the list's Init spreads out the visible
      // ones.
      engine::GameObject* go = AddPanel(root.get(), "Box_" + std::to_string(p.index), {0, 0}, {1000, 310});
      go->AddComponent<engine::ui::Image>()->sprite = "Shop_Box_Package";
      auto* box = go->AddComponent<Box_SpecialPackage>();
      box->_packageName = p.code;
      box->_eventName = p.eventName;
      box->_titleTMP = AddLabel(go, "Txt_Title", {100, 110}, {700, 60});
      box->_contentTMP = AddLabel(go, "Txt_Content", {100, 30}, {700, 80});
      // Both button actions hold this handle, so a press after the box has been destroyed does
      // nothing.
      engine::Handle<Box_SpecialPackage> self(box);
      engine::ui::Button* buy = AddButton(go, "Btn_Purchase", {340, -100}, "", [self] {
        if (Box_SpecialPackage* b = self.Get()) b->OpenPackage();
      });
      box->_btnPurchase = buy->gameObject();
      box->_priceTMP = buy->gameObject()->FindChild("Txt_Label")->GetComponent<engine::ui::Text>();
      // Takes the same position as the buy button; it stays hidden until Init finds the package
      // sold.
      box->_btnSold = AddButton(go, "Btn_Sold", {340, -100}, "Shop_GoToFurniture", [self] {
                        if (Box_SpecialPackage* b = self.Get()) b->OnMove();
                      })->gameObject();
      box->_btnSold->SetActive(false);
      box->_timer = AddPanel(go, "Timer", {-330, -120}, {280, 50});
      box->_timerTMP = AddLabel(box->_timer, "Txt_Timer", {0, 0}, {280, 50});
      // Stays hidden until Init finds the box's event running.
      box->_timer->SetActive(false);
      // Boxes are added in table order, which is the order Init refreshes them in.
      list->_packageList.push_back(box);
    }
    return root;
  });
}
