/*
 * Builds the food-market desk and switches between its three tabs. The factory creates every tab,
 * panel and currency display up front, while the cells are made from the data tables when a tab is
 * first selected. Start selects the opening tab through the same SelectCategory as later tab
 * changes. The two update methods then refresh whatever cells the visits so far have produced.
 */
#include "restaurant/management/Popup_FoodMarketDesk.h"

#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "restaurant/management/Box_CatnipUpgrade.h"
#include "restaurant/management/Box_Cookware.h"
#include "restaurant/management/Box_SpecialDeco.h"
#include "restaurant/management/InformationCategory.h"
#include "restaurant/management/ManagementTabs.h"
#include "state/GameManager.h"
#include "world/camera/CameraController.h"

void Popup_FoodMarketDesk::Start() { SelectCategory("InfoUpgrade"); }

void Popup_FoodMarketDesk::SelectCategory(std::string_view category) {
  using namespace management_tabs;
  // The branches below only switch objects on, so hiding what the previous tab showed rests on
  // this call. A new panel or display has to be added to this list, or it would stay visible on
  // the other tabs.
  SwitchTab(*this, category,
            {_cookwarePanel, _infoPanel, _specialDecoPanel, _coinDisplay, _diamondDisplay, _catnipDisplay, _churDisplay});
  DataManager& data = Managers::Data();
  if (category == "Cookware") {
    ShowCookwareTab({_cookwarePanel, _coinDisplay, _diamondDisplay}, _boxCookwareList, _cookwareContent,
                    data.Model_CookwareList, &Box_Cookware::Make);
  } else if (category == "InfoUpgrade") {
    _infoPanel->SetActive(true);
    _catnipDisplay->SetActive(true);
    BuildOnce(_boxInfoList, _infoContent, data.Model_InfomationUpgradeList, &Box_InfoUpgrade::Make,
              [](const auto& row) { return "Box_InfoUpgrade_" + std::to_string(row.Index); });
  } else if (category == "SpecialDeco") {
    _specialDecoPanel->SetActive(true);
    _coinDisplay->SetActive(true);
    _diamondDisplay->SetActive(true);
    // The test keeps ShowLockedText to the visit that builds the cells, so later visits leave the
    // locked text as it is. With an empty table the list stays empty and both calls run again on
    // each visit.
    if (_boxSpecialDecoList.empty()) {
      BuildOnce(_boxSpecialDecoList, _specialDecoContent, data.Model_SpecialDecoList, &Box_SpecialDeco::Make,
                [](const auto& row) { return "Box_SpecialDeco_" + std::to_string(row.Index); });
      ShowLockedText(_lockedText, _boxSpecialDecoList);
    }
  }
  // Comes after the branches so that cells built on this visit are already there when the fonts
  // are set.
  Managers::Font().InitFontsInPopup(transform(), FontRoot());
}

// Reaches only cells that exist: before the first visit to "Cookware" the list is empty and
// nothing happens.
void Popup_FoodMarketDesk::UpdateSkin() {
  for (Box_Cookware* box : _boxCookwareList) box->SetSkin();
}

void Popup_FoodMarketDesk::UpdateInfoBox() {
  for (Box_InfoUpgrade* box : _boxInfoList) box->UpdateTexts();
}

void Popup_FoodMarketDesk::OnHide() {
  // A repeated close neither plays the sound again nor clears the camera focus a second time.
  if (_isHide) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  // The camera is reached through a handle that may be empty; the popup still closes in that case.
  if (CameraController* camera = Managers::Game().Camera.Get()) camera->ClearFocus();
  Hide();
}

// Stores only the layout factory. The component type itself is registered in
// RegisterManagementPopups.
void Popup_FoodMarketDesk::Register() {
  PopupFacility::RegisterFactory("Popup_FoodMarketDesk", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("FoodMarketDesk", {1000, 1600});
    auto* popup = layout.root->AddComponent<Popup_FoodMarketDesk>();
    engine::GameObject* root = layout.root.get();
    management_tabs::AddTab(root, layout.container, popup, "Cookware", -300);
    management_tabs::AddTab(root, layout.container, popup, "InfoUpgrade", 0);
    management_tabs::AddTab(root, layout.container, popup, "SpecialDeco", 300);
    popup->_coinDisplay = AddPanel(layout.container, "UI_Coin", {-300, 620}, {200, 60});
    popup->_diamondDisplay = AddPanel(layout.container, "UI_Diamond", {-100, 620}, {200, 60});
    popup->_catnipDisplay = AddPanel(layout.container, "UI_Catnip", {100, 620}, {200, 60});
    popup->_churDisplay = AddPanel(layout.container, "UI_Chur", {300, 620}, {200, 60});
    // Fills two members by reference: the returned object becomes the panel, and AddScrollPanel
    // writes the cells' parent into content.
    const auto tabPanel = [&](const char* name, engine::GameObject*& panel, engine::GameObject*& content) {
      panel = management_tabs::AddScrollPanel(layout.container, name, {0, -80}, {900, 1300}, content);
    };
    tabPanel("Panel_Cookware", popup->_cookwarePanel, popup->_cookwareContent);
    tabPanel("Panel_InfoUpgrade", popup->_infoPanel, popup->_infoContent);
    tabPanel("Panel_SpecialDeco", popup->_specialDecoPanel, popup->_specialDecoContent);
    // Parented to the tab's panel, so it disappears with that tab. The panel must therefore have
    // been made by the tabPanel call above.
    popup->_lockedText = AddCodeLabel(popup->_specialDecoPanel, "Txt_Locked", {0, 0}, {700, 80}, "SpecialDeco_Locked")->gameObject();
    AddButton(layout.container, "Btn_Close", {440, 740}, "Close", OnPopup(root, &Popup_FoodMarketDesk::OnHide));
    return std::move(layout.root);
  });
}
