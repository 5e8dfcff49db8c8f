/*
 * Presents one furniture package over the shop and sells it. Each enabling clears what the showing
 * before left behind, makes the shop step aside and copies the chosen row from the special tab's
 * furniture panel. Init derives the product id, rewards, colours and furniture set from that row;
 * the set then decides the ability panel, the preview and the cells, so Init has to run before
 * those two are built. A purchase ends in PurchaseComplete, and closing runs through a transition
 * into Hide, which gives the shop its panel back.
 */
#include "shop/packages/Popup_Shop_SpecialPackage.h"

#include <fmt/format.h>

#include <utility>

#include "core/rewards/RewardList.h"
#include "core/AtlasType.h"
#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/widgets/layout/PanelColorSetter.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "server/IAPManager.h"
#include "server/InAppLogic.h"
#include "shop/packages/PackageRewards.h"
#include "shop/packages/SpecialPackagePanels.h"
#include "shop/popup/Popup_Shop.h"
#include "shop/popup/ShopCategory.h"
#include "shop/popup/ShopSubTabs.h"
#include "shop/sets/FurnitureSetAbilityPanel.h"
#include "state/records/Json_Client_ShopPackage.h"

namespace {

struct PackageColors {
  int32_t index;
  const char* outer;
  const char* inner;
};
// SetPanelColor writes only on a matching index, so a package outside this table leaves the panel
// with the colours it had.
constexpr PackageColors kColors[] = {
    {3000, "#A995E9", "#CCC1EC"}, {3001, "#FDC553", "#FFCEDC"}, {3002, "#DD6848", "#EAF6E9"},
    {3003, "#F49292", "#FFDAD9"}, {3004, "#B487D9", "#C08AC1"},
};

// Callers test the result for null, so this popup can open and close with no shop visible.
Popup_Shop* OpenShop() {
  return Managers::UI().VisiblePopup<Popup_Shop>("Shop");
}

}  // namespace

// ---- cell

void Box_Shop_SpecialPackage_Furniture::Init(const Json_Model_Furniture& data) {
  // The cell keeps its own copy of the row, because _furnitureList is cleared and refilled when
  // cells are built again.
  _data = data;
  // Set kind 0 stands for furniture outside a set. Cells made by CreateFurnitureBox never carry
  // it, since that method returns early for 0.
  _isNomalKind = data.Set_Kind == 0;
  if (_icon) _icon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, data.CodeName));
  if (_nameTMP) _nameTMP->SetText(TranslateHandler::ReadText(data.CodeName));
  if (_iconAnim) _iconAnim->SetActive(data.Animated == 1);
  if (_iconCategory) _iconCategory->sprite = fmt::format("FurnitureCategory_{0}", data.Category);
}

void Box_Shop_SpecialPackage_Furniture::Selected() {
  if (_arrow) _arrow->SetActive(true);
}

void Box_Shop_SpecialPackage_Furniture::Deselected() {
  if (_arrow) _arrow->SetActive(false);
}

// ---- popup

void Popup_Shop_SpecialPackage::OnEnable() {
  SystemPopup::OnEnable();
  // Each showing presents the package chosen last: the cells and the preview of the one shown
  // before go.
  for (Box_Shop_SpecialPackage_Furniture* cell : _boxFurnitureList)
    if (cell) engine::Destroy(cell->gameObject());
  // SelectCategory builds cells only while this list is empty, so leaving the old pointers in
  // would both dangle and keep the new package's cells from being made.
  _boxFurnitureList.clear();
  if (engine::GameObject* preview = _previewFurniture.Get()) engine::Destroy(preview);
  _previewFurniture.Reset();
  // Without this, the SelectCategory call below would find "Furniture" already current on a second
  // showing and return before making the cells.
  _curCategoryName.clear();
  // Hide reverses both calls with SetHideUI(true) and ShowPanel; the pairs have to be kept in
  // step.
  if (Popup_Shop* shop = OpenShop()) {
    shop->SetHideUI(false);
    shop->HidePanel();
  }
  // Init fills _modelFurnitureSlot, which names the preview prefab and selects the furniture for
  // the cells, so it goes first.
  Init();
  CreatePreview();
  SelectCategory("Furniture");
  // Runs after SelectCategory so that the labels of the newly made cells already exist under the
  // popup.
  Managers::Font().InitFontsInPopup(transform(), "Container");
  CheckPurchaseablePackage();
}

void Popup_Shop_SpecialPackage::Init() {
  ShopSpecialPackagePanel* tab = ShopSpecialPackagePanel::Open();
  // Open_Package stores the row in the furniture panel just before it shows this popup. If the tab
  // or that panel is missing, _model keeps its previous value.
  if (tab && tab->Panel_SpecialFurniture()) _model = tab->Panel_SpecialFurniture()->_selectedPackageData;
  _client = DataFinder::Shop().FindClientShopPackageBy(_model.Index);
  if (_setNameTMP) {
    _setNameTMP->SetText(_model.CodeName.empty() ? std::string() : TranslateHandler::ReadText(_model.CodeName));
    // Register makes this label 1000 wide, so it is narrowed to 880 here with its height kept. A
    // rect of 880 or less is left alone.
    if (auto* rt = _setNameTMP->gameObject()->GetComponent<engine::ui::RectTransform>(); rt && rt->sizeDelta.x > kNameWidthCap)
      rt->sizeDelta = {kNameWidthCap, rt->sizeDelta.y};
  }
  SetIAP();
  // Has to come before the loop below, which looks for the set in _RewardDataList.
  SetRewards();
  SetPattern();
  SetPanelColor();
  int32_t setKind = 0;
  // The first SetFurniture reward decides the set, and its id is the set kind written as text:
  // "12" gives 12. With no such reward, or an id that is not a number, the kind stays 0 and no
  // cells are made later.
  for (const RewardData& r : _RewardDataList)
    if (r.kind == RewardKind::SetFurniture) {
      setKind = engine::text::ParseInt32(r.rewardId).value_or(0);
      break;
    }
  _modelFurnitureSlot = DataFinder::Furniture().FindModelShopFurnitureSlotSetKindBy(setKind);
  if (_abilityPanel) {
    _abilityPanel->Init(_modelFurnitureSlot);
    _abilityPanel->UpdateGUI(true);
  }
}

void Popup_Shop_SpecialPackage::SetIAP() {
  _productId = IAPManager::GetProductId(_model.Index);
  if (_priceTMP) _priceTMP->SetText(IAPManager::GetPackageLabel(_productId));
  // Disabled before the check is started, so that an answer arriving through PurchaseEnable is not
  // overwritten.
  if (_purchaseButton) _purchaseButton->interactable = false;
  // An empty product id starts no check, which leaves the button disabled for this showing.
  if (!_productId.empty()) InAppLogic::CheckPurchaseable(_productId, nullptr);
}

void Popup_Shop_SpecialPackage::CreatePreview() {
  // The set kind is padded to three digits, so set 7 loads FurnitureSetPreview_007.
  const std::string path = fmt::format("UI/FurnitureSetPreview/FurnitureSetPreview_{0:03}", _modelFurnitureSlot.Set_Kind);
  // When nothing is instantiated the handle stays empty, and the later uses of the preview skip
  // it.
  if (engine::GameObject* preview = Managers::Resource().Instantiate(path, _previewParent)) _previewFurniture = preview;
}

void Popup_Shop_SpecialPackage::SelectCategory(const std::string& name) {
  // A name that is empty or holds only spaces and tabs counts as "Full".
  const std::string categoryName = name.find_first_not_of(" \t") == std::string::npos ? "Full" : name;
  if (categoryName == _curCategoryName) return;
  if (_seletedCategory) _seletedCategory->Deseleted();
  _seletedCategory = nullptr;
  // A category without a tab button still becomes the current one; only the highlighting is
  // skipped.
  if (auto it = _categorySpeicalDic.find(categoryName); it != _categorySpeicalDic.end() && it->second) {
    _seletedCategory = it->second;
    _seletedCategory->Selected();
  }
  _curCategoryName = categoryName;
  if (_panelFurniture) _panelFurniture->SetActive(false);
  // "Full" and "Furniture" share the same panel. Any other name leaves it hidden.
  if (categoryName != "Full" && categoryName != "Furniture") return;
  // Cells are made on the first need in a showing and reused when the player switches between the
  // two tabs.
  if (_boxFurnitureList.empty()) CreateFurnitureBox(_furnitureContent);
  if (engine::GameObject* preview = _previewFurniture.Get()) preview->SetActive(true);
  if (_panelFurniture) _panelFurniture->SetActive(true);
}

// The parsed list serves twice: Init searches it for the set kind, and OnPurchase passes it on
// with the store purchase.
void Popup_Shop_SpecialPackage::SetRewards() { _RewardDataList = rewards::ParseFlat(_model.Reward); }

void Popup_Shop_SpecialPackage::SetPattern() {
  // Patterns count from package 3000: index 3002 gives slot 2, which is "Package_Pattern_02". An
  // index below 3000 or past the last sprite keeps the current pattern.
  const int slot = _model.Index - 3000;
  if (_pattern && slot >= 0 && static_cast<std::size_t>(slot) < _patternSprites.size())
    _pattern->sprite = _patternSprites[static_cast<std::size_t>(slot)];
}

void Popup_Shop_SpecialPackage::SetPanelColor() {
  if (!_panelColorSetter) return;
  for (const PackageColors& c : kColors)
    if (c.index == _model.Index) {
      _panelColorSetter->SetOuterColor(std::string_view(c.outer));
      _panelColorSetter->SetInnerColor(std::string_view(c.inner));
    }
}

void Popup_Shop_SpecialPackage::CreateFurnitureBox(engine::GameObject* content) {
  using namespace popup_layout;
  // Rows are copied here by value, in the order of the data table, and that order is also the
  // order of the cells.
  _furnitureList.clear();
  // A package without a set row (set kind 0) lists no furniture.
  if (_modelFurnitureSlot.Set_Kind == 0) return;
  for (const auto& row : Managers::Data().Model_FurnitureList)
    if (row && row->Set_Kind == _modelFurnitureSlot.Set_Kind) _furnitureList.push_back(*row);
  for (const Json_Model_Furniture& row : _furnitureList) {
    const auto n = static_cast<float>(_boxFurnitureList.size());
    // Five cells to a row, 180 apart across and 200 apart down. Cell 7 falls in column 2 of row 1:
    // x is -360 + 360 = 0 and y is 120 - 200 = -80.
    engine::GameObject* go = AddPanel(content, "Box_" + row.CodeName, {-360.0f + 180 * (static_cast<int>(n) % 5), 120 - 200 * static_cast<float>(static_cast<int>(n) / 5)}, {170, 190});
    auto* cell = go->AddComponent<Box_Shop_SpecialPackage_Furniture>();
    cell->_icon = AddPanel(go, "Img_Icon", {0, 20}, {120, 120})->AddComponent<engine::ui::Image>();
    cell->_iconCategory = AddPanel(go, "Img_Category", {-60, 70}, {40, 40})->AddComponent<engine::ui::Image>();
    cell->_iconAnim = AddPanel(go, "Img_Animated", {60, 70}, {40, 40});
    cell->_iconAnim->AddComponent<engine::ui::Image>()->sprite = "SpecialPack_Animated";
    cell->_arrow = AddPanel(go, "Arrow", {0, 90}, {40, 30});
    cell->_arrow->SetActive(false);
    cell->_nameTMP = AddLabel(go, "Txt_Name", {0, -70}, {170, 40});
    // Init skips widgets that are null, so it is called only once the cell's fields have been
    // assigned.
    cell->Init(row);
    _boxFurnitureList.push_back(cell);
  }
}

// Decides whether the button is seen at all: it needs a client record with Buy above 0. Whether it
// can be pressed is a separate matter, held in interactable.
void Popup_Shop_SpecialPackage::CheckPurchaseablePackage() {
  if (_purchaseBtn) _purchaseBtn->SetActive(_client && _client->Buy > 0);
}

// Reached by name through the operation registered in Register.
void Popup_Shop_SpecialPackage::PurchaseEnable() {
  if (_purchaseButton) _purchaseButton->interactable = true;
}

bool Popup_Shop_SpecialPackage::PurchaseEnabled() const { return _purchaseButton && _purchaseButton->interactable; }

void Popup_Shop_SpecialPackage::OnPurchase() {
  // The interactable flag is tested here as well, so a call that does not come from a press still
  // waits for the product check.
  if (!PurchaseEnabled() || _productId.empty()) return;
  // The set and the diamonds come with the checked purchase, and the rewards popup lists them.
  engine::Handle<Popup_Shop_SpecialPackage> self(this);
  // The callback holds a handle instead of this, because the popup may have been destroyed before
  // the purchase finishes; Get then gives null and nothing is refreshed.
  package_rewards::BuyFromStore(_productId, _RewardDataList, [self] {
    if (Popup_Shop_SpecialPackage* p = self.Get()) p->PurchaseComplete();
  });
}

// Raises the notification event, then hides the buy button if the record in _client has no
// purchases left.
void Popup_Shop_SpecialPackage::PurchaseComplete() {
  ObserverManager::Raise(Managers::Observer().eChackNotification);
  CheckPurchaseablePackage();
}

void Popup_Shop_SpecialPackage::OnHide() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  engine::Handle<Popup_Shop_SpecialPackage> self(this);
  // The popup is hidden from the transition's callback, not at the press, and the handle covers
  // its destruction in between.
  Managers::UI().PlayTransition(
      TransitionType::Ink,
      [self] {
        if (Popup_Shop_SpecialPackage* p = self.Get()) p->Hide();
      },
      InkSprite::Pattern_14);
}

void Popup_Shop_SpecialPackage::Hide() {
  // Keeps a repeated call from restoring the shop a second time.
  if (_isHide) return;
  _isHide = true;
  Managers::UI().HidePopup("Shop_SpecialPackage");
  // The preview is only switched off here; the next OnEnable destroys it.
  if (engine::GameObject* preview = _previewFurniture.Get()) preview->SetActive(false);
  if (Popup_Shop* shop = OpenShop()) {
    shop->SetHideUI(true);
    shop->ShowPanel();
  }
}

void Popup_Shop_SpecialPackage::Register() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<Popup_Shop_SpecialPackage>("Popup_Shop_SpecialPackage");
  ComponentRegistry::Register<Box_Shop_SpecialPackage_Furniture>("Box_Shop_SpecialPackage_Furniture");
  ComponentRegistry::RegisterOperation<Popup_Shop_SpecialPackage>("PurchaseEnable",
                                                                  &Popup_Shop_SpecialPackage::PurchaseEnable);
  PopupFacility::RegisterFactory("Popup_Shop_SpecialPackage", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("Shop_SpecialPackage", {1080, 1800});
    auto* popup = layout.root->AddComponent<Popup_Shop_SpecialPackage>();
    engine::GameObject* c = layout.container;
    popup->_pattern = AddPanel(c, "Img_Pattern", {0, 0}, {1080, 1800})->AddComponent<engine::ui::Image>();
    // The pattern and both panels are decoration, so they are kept from taking touches meant for
    // the controls.
    popup->_pattern->raycastTarget = false;
    // The order matters, as SetPattern uses the position in this list as the package's offset from
    // 3000.
    for (int i = 0; i < 5; ++i) popup->_patternSprites.push_back("Package_Pattern_0" + std::to_string(i));
    engine::GameObject* outer = AddPanel(c, "Panel_Outer", {0, 0}, {1040, 1700});
    auto* outerImage = outer->AddComponent<engine::ui::Image>();
    outerImage->raycastTarget = false;
    // 40 smaller than the outer panel in both directions, which leaves a 20 wide rim of the outer
    // colour on each side.
    engine::GameObject* inner = AddPanel(outer, "Panel_Inner", {0, 0}, {1000, 1660});
    auto* innerImage = inner->AddComponent<engine::ui::Image>();
    innerImage->raycastTarget = false;
    popup->_panelColorSetter = c->AddComponent<PanelColorSetter>();
    popup->_panelColorSetter->_panelImage = innerImage;
    popup->_panelColorSetter->_panelOutline = outerImage;
    popup->_setNameTMP = AddLabel(c, "Txt_SetName", {0, 780}, {1000, 80});
    popup->_previewParent = AddPanel(c, "Preview", {0, 420}, {900, 500});
    popup->_abilityPanel = FurnitureSetAbilityPanel::Make(c, "Panel_Ability");
    if (auto* rt = popup->_abilityPanel->gameObject()->GetComponent<engine::ui::RectTransform>()) rt->anchoredPosition = {0, 110};
    engine::GameObject* tabs = AddPanel(c, "CategoryTap", {0, 10}, {1000, 90});
    // _categorySpeicalDic is handed over to receive the tab buttons; SelectCategory looks them up
    // there by these names.
    shop_tabs::AddSubTabs(tabs, {"Full", "Furniture"}, "Shop_SpecialPackage_Tab_", false,
                          layout.root.get(), &Popup_Shop_SpecialPackage::SelectCategory, popup->_categorySpeicalDic);
    popup->_panelFurniture = AddPanel(c, "Panel_Furniture", {0, -380}, {1000, 700});
    popup->_furnitureContent = AddPanel(popup->_panelFurniture, "Content", {0, 0}, {1000, 700});
    popup->_panelFurniture->SetActive(false);
    engine::ui::Button* buy = AddButton(c, "Btn_Purchase", {0, -800}, "", OnPopup(layout.root.get(), &Popup_Shop_SpecialPackage::OnPurchase));
    // The same button is held twice: as an object to show or hide, and as a component to enable or
    // disable.
    popup->_purchaseBtn = buy->gameObject();
    popup->_purchaseButton = buy;
    // The price is written on the button's own label, which is created blank and filled by SetIAP.
    popup->_priceTMP = buy->gameObject()->FindChild("Txt_Label")->GetComponent<engine::ui::Text>();
    AddButton(c, "Btn_Close", {480, 840}, "Close", OnPopup(layout.root.get(), &Popup_Shop_SpecialPackage::OnHide));
    return std::move(layout.root);
  });
}
