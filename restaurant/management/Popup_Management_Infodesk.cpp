/*
 * Builds the information desk with its upgrade tab and its special-decoration tab, and registers
 * the components and layouts of the whole group of management popups. Selecting a tab shows its
 * panel and currency displays and builds its cells on the first visit. The decoration tab holds
 * two sibling pages, the cell list and a detail page, and a switch component on their common panel
 * receives both. RegisterManagementPopups has to run before any of these popups is created by
 * name.
 */
#include "restaurant/management/Popup_Management_Infodesk.h"

#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "data/DataManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "restaurant/management/Box_CatnipUpgrade.h"
#include "restaurant/management/Box_Cookware.h"
#include "restaurant/management/Box_RecipeUpgrade.h"
#include "restaurant/management/Box_SpecialDeco.h"
#include "restaurant/management/Popup_CookwareMission.h"
#include "restaurant/management/Popup_CookwareSkin.h"
#include "restaurant/management/Popup_CookwareSkinDrawProbability.h"
#include "restaurant/management/Popup_CookwareSkinToMoveShop.h"
#include "restaurant/management/InformationCategory.h"
#include "restaurant/management/ManagementTabs.h"
#include "restaurant/management/Panel_Management_SpecialDeco.h"
#include "restaurant/management/Panel_Management_SpecialDeco_Detail.h"
#include "restaurant/management/Popup_FoodMarketDesk.h"
#include "restaurant/management/Popup_Management_FoodMarket.h"
#include "restaurant/management/Popup_RecipeMission.h"
#include "restaurant/management/Popup_RecipePurchase.h"
#include "state/GameManager.h"
#include "world/camera/CameraController.h"

void Popup_Management_Infodesk::Start() { SelectCategory("Catnip"); }

void Popup_Management_Infodesk::SelectCategory(std::string_view category) {
  using namespace management_tabs;
  // Must list each panel and display that a tab can turn on, because the branches below only
  // activate. The decoration list and detail page need no entry, as they are children of
  // _specialDecoPanel.
  SwitchTab(*this, category,
            {_catnipPanel, _specialDecoPanel, _coinDisplay, _diamondDisplay, _catnipDisplay, _churDisplay});
  DataManager& data = Managers::Data();
  if (category == "Catnip") {
    _catnipPanel->SetActive(true);
    _catnipDisplay->SetActive(true);
    _diamondDisplay->SetActive(true);
    // Reads the same table as the "InfoUpgrade" tab of Popup_FoodMarketDesk but makes its own cell
    // type. The row's Index goes into the cell name, so Index 3 gives "Box_CatnipUpgrade_3".
    BuildOnce(_boxCatnipList, _catnipContent, data.Model_InfomationUpgradeList,
              &Box_CatnipUpgrade::Make,
              [](const auto& row) { return "Box_CatnipUpgrade_" + std::to_string(row.Index); });
  } else if (category == "SpecialDeco") {
    _specialDecoPanel->SetActive(true);
    _churDisplay->SetActive(true);
    _diamondDisplay->SetActive(true);
    // BuildOnce would skip a filled list by itself; the outer test is there for ShowLockedText,
    // which then runs only right after a build and not on each return to the tab.
    if (_boxSpecialDecoList.empty()) {
      BuildOnce(_boxSpecialDecoList, _specialDecoContent, data.Model_SpecialDecoList,
                &Box_SpecialDeco::Make,
                [](const auto& row) { return "Box_SpecialDeco_" + std::to_string(row.Index); });
      ShowLockedText(_lockedText, _boxSpecialDecoList);
    }
  }
  // Fonts are set last, so that freshly built cells are covered too.
  Managers::Font().InitFontsInPopup(transform(), FontRoot());
}

// Does nothing until the "Catnip" tab has built its cells. Start selects that tab, so this holds
// only before Start.
void Popup_Management_Infodesk::UpdateCatnipBox() {
  for (Box_CatnipUpgrade* box : _boxCatnipList) box->UpdateTexts();
}

void Popup_Management_Infodesk::OnHide() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  // An empty camera handle is skipped, and the popup closes all the same.
  if (CameraController* camera = Managers::Game().Camera.Get()) camera->ClearFocus();
  Hide();
}

namespace {

// The detail page of the special-decoration tab, hidden until a decoration is chosen.
Panel_Management_SpecialDeco_Detail* MakeSpecialDecoDetail(engine::GameObject* parent) {
  using namespace popup_layout;
  // Has the size and position of the list page, so the two fill the same area and only one should
  // be visible at a time.
  engine::GameObject* go = AddPanel(parent, "Detail", {0, 0}, {900, 1300});
  auto* detail = go->AddComponent<Panel_Management_SpecialDeco_Detail>();
  // The buttons keep this handle and not the raw pointer, so a press that arrives after the page
  // is destroyed finds null and does nothing.
  const engine::Handle<Panel_Management_SpecialDeco_Detail> h(detail);
  // Turns a method of the page into a button callback. The inner lambda copies both the handle and
  // the method pointer, so it stays valid after this function returns. OnPopup is not used because
  // the page is a component on its own child object, not the popup on the layout root.
  auto on = [h](void (Panel_Management_SpecialDeco_Detail::*method)()) {
    return [h, method] {
      if (Panel_Management_SpecialDeco_Detail* d = h.Get()) (d->*method)();
    };
  };
  detail->_imgIcon = AddPanel(go, "Img_Icon", {0, 420}, {300, 300})->AddComponent<engine::ui::Image>();
  detail->_txtName = AddLabel(go, "Txt_Name", {0, 230}, {700, 60});
  detail->_txtStats = AddLabel(go, "Txt_Stats", {0, 120}, {700, 120});
  // The purchase, upgrade and not-upgradable panels share one position and size. They stand for
  // alternative states, and two shown together would overlap.
  detail->_purchasePanel = AddPanel(go, "Purchase", {0, -300}, {700, 300});
  AddButton(detail->_purchasePanel, "Btn_Purchase", {0, 0}, "Purchase", on(&Panel_Management_SpecialDeco_Detail::TryPurchase));
  detail->_txtPrice = AddLabel(detail->_purchasePanel, "Txt_Price", {0, -60}, {300, 50});
  detail->_upgradePanel = AddPanel(go, "Upgrade", {0, -300}, {700, 300});
  detail->_txtCoinValue = AddLabel(detail->_upgradePanel, "Txt_CoinValue", {0, 80}, {600, 50});
  engine::ui::Button* upgrade = AddButton(detail->_upgradePanel, "Btn_Upgrade", {0, -20}, "Upgrade",
                                          on(&Panel_Management_SpecialDeco_Detail::TryUpgrade));
  detail->_btnUpgradeImage = upgrade->gameObject()->AddComponent<engine::ui::Image>();
  detail->_txtUpgradePrice = AddLabel(detail->_upgradePanel, "Txt_UpgradePrice", {0, -80}, {300, 50});
  detail->_notUpgradablePanel = AddPanel(go, "NotUpgradable", {0, -300}, {700, 300});
  AddCodeLabel(detail->_notUpgradablePanel, "Txt_NotUpgradable", {0, 0}, {600, 80}, "SpecialDeco_NeedRemodeling");
  AddButton(go, "Btn_Back", {-380, 560}, "Back", on(&Panel_Management_SpecialDeco_Detail::OnHide));
  go->SetActive(false);
  return detail;
}

}  // namespace

void Popup_Management_Infodesk::Register() {
  PopupFacility::RegisterFactory("Popup_Management_Infodesk", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("Management_Infodesk", {1000, 1600});
    auto* popup = layout.root->AddComponent<Popup_Management_Infodesk>();
    engine::GameObject* root = layout.root.get();
    management_tabs::AddTab(root, layout.container, popup, "Catnip", -200);
    management_tabs::AddTab(root, layout.container, popup, "SpecialDeco", 200);
    popup->_coinDisplay = AddPanel(layout.container, "UI_Coin", {-300, 620}, {200, 60});
    popup->_diamondDisplay = AddPanel(layout.container, "UI_Diamond", {-100, 620}, {200, 60});
    popup->_catnipDisplay = AddPanel(layout.container, "UI_Catnip", {100, 620}, {200, 60});
    popup->_churDisplay = AddPanel(layout.container, "UI_Chur", {300, 620}, {200, 60});
    // The last argument is an output: it receives the object that the cells are later built under.
    popup->_catnipPanel =
        management_tabs::AddScrollPanel(layout.container, "Panel_Catnip", {0, -80}, {900, 1300}, popup->_catnipContent);
    // A plain panel and not a scroll panel, because it holds the list and the detail page as
    // siblings. Either can be hidden without hiding the other, while hiding this panel hides both.
    popup->_specialDecoPanel = AddPanel(layout.container, "Panel_SpecialDeco", {0, -80}, {900, 1300});
    engine::GameObject* list =
        management_tabs::AddScrollPanel(popup->_specialDecoPanel, "List", {0, 0}, {900, 1300}, popup->_specialDecoContent);
    // Parented to the list page, so the text goes away with the list when the detail page takes
    // its place.
    popup->_lockedText = AddCodeLabel(list, "Txt_Locked", {0, 0}, {700, 80}, "SpecialDeco_Locked")->gameObject();
    // The switch needs both pages assigned before the popup is used. The list exists already, and
    // the detail page is created here as its sibling.
    popup->_specialDecoSwitch = popup->_specialDecoPanel->AddComponent<Panel_Management_SpecialDeco>();
    popup->_specialDecoSwitch->_defaultPanel = list;
    popup->_specialDecoSwitch->_detailPanel = MakeSpecialDecoDetail(popup->_specialDecoPanel);
    AddButton(layout.container, "Btn_Close", {440, 740}, "Close", OnPopup(root, &Popup_Management_Infodesk::OnHide));
    return std::move(layout.root);
  });
}

// The two desks' Register methods store only a layout factory, so their component types are
// registered here. Popup_RecipePurchase, Popup_Management_FoodMarket, Popup_RecipeMission and
// Popup_CookwareSkinToMoveShop register their own type inside Register and must not be added to
// this list again.
void RegisterManagementPopups() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<Popup_Management_Infodesk>("Popup_Management_Infodesk");
  ComponentRegistry::Register<Popup_FoodMarketDesk>("Popup_FoodMarketDesk");
  ComponentRegistry::Register<Box_CatnipUpgrade>("Box_CatnipUpgrade");
  ComponentRegistry::Register<Box_InfoUpgrade>("Box_InfoUpgrade");
  // Used by both food-market popups, as Box_SpecialDeco is by both desks, so these cell types are
  // registered once here and not by either owner.
  ComponentRegistry::Register<Box_Cookware>("Box_Cookware");
  ComponentRegistry::Register<Box_SpecialDeco>("Box_SpecialDeco");
  ComponentRegistry::Register<InformationCategory>("InformationCategory");
  ComponentRegistry::Register<Panel_Management_SpecialDeco>("Panel_Management_SpecialDeco");
  ComponentRegistry::Register<Panel_Management_SpecialDeco_Detail>("Panel_Management_SpecialDeco_Detail");
  Popup_Management_Infodesk::Register();
  Popup_FoodMarketDesk::Register();
  Popup_RecipePurchase::Register();
  Popup_Management_FoodMarket::Register();
  // May follow the popup that uses it: Register only stores the factory, and recipe cells are made
  // later, when the "Recipe" tab is first selected.
  ComponentRegistry::Register<Box_RecipeUpgrade>("Box_RecipeUpgrade");
  Popup_RecipeMission::Register();
  Popup_CookwareSkin::Register();
  Popup_CookwareSkinToMoveShop::Register();
  Popup_CookwareSkinDrawProbability::Register();
  Popup_CookwareMission::Register();
}
