/*
 * Builds the food-market management popup, switches its two tabs and keeps the upgrade dot and the
 * piece counts current. Cells are made from the data tables on a tab's first visit and refreshed
 * afterwards through the update methods. The piece counts work separately: a component on the
 * recipe panel registers for per-frame updates when enabled and reads the client inventory each
 * time.
 */
#include "restaurant/management/Popup_Management_FoodMarket.h"

#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/UpdateManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "restaurant/RecipeUpgradeManager.h"
#include "restaurant/management/Box_Cookware.h"
#include "restaurant/management/Box_RecipeUpgrade.h"
#include "restaurant/management/FoodMarketDeskTutorialHandler.h"
#include "restaurant/management/InformationCategory.h"
#include "restaurant/management/ManagementTabs.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_PlayerInventory.h"
#include "world/camera/CameraController.h"

namespace {

// Gives the stored value as text, or an empty string when the inventory has no row with this
// index.
std::string PieceText(int32_t index) {
  const auto row = DataFinder::General().FindClientPlayerInventoryIdxBy(index);
  return row ? row->value : std::string();
}

}  // namespace

void Panel_Management_Recipe::OnEnable() { Managers::Updater().RegisterCustomUpdate(this); }

void Panel_Management_Recipe::OnDisable() {
  // The panel can be disabled during shutdown, after the managers are gone; asking for the updater
  // then would be invalid.
  if (Managers::Instance()) Managers::Updater().RemoveCustomUpdate(this);
}

void Panel_Management_Recipe::CustomUpdate() {
  if (!_txtPieces) return;
  // With values 3 and 0 in rows 400 and 401 and no row 402, the label shows 3 and 0 after the
  // first two sprites and nothing after the third. A missing row thus looks different from a count
  // of zero.
  _txtPieces->SetText("<sprite=8> " + PieceText(400) + " <sprite=9> " + PieceText(401) + " <sprite=10> " + PieceText(402));
}

void Popup_Management_FoodMarket::Start() {
  SelectCategory("Cookware");
  // The dot sits on the tab button, so it has to be right from the start, although the recipe tab
  // is not the one opened.
  CheckNotice_RecipeUpgradeable();
}

void Popup_Management_FoodMarket::SelectCategory(std::string_view category) {
  using namespace management_tabs;
  // Has to name every panel and display of the popup, since the branches below never switch any
  // off.
  SwitchTab(*this, category, {_cookwarePanel, _recipePanel, _coinDisplay, _diamondDisplay, _catnipDisplay, _churDisplay});
  DataManager& data = Managers::Data();
  if (category == "Cookware") {
    ShowCookwareTab({_cookwarePanel, _coinDisplay, _diamondDisplay}, _boxCookwareList, _cookwareContent,
                    data.Model_CookwareList, &Box_Cookware::Make);
  } else if (category == "Recipe") {
    // Activating the panel also enables its Panel_Management_Recipe, which starts the per-frame
    // refresh of the piece counts. Hiding the panel stops it again.
    _recipePanel->SetActive(true);
    BuildOnce(_boxRecipeList, _recipeContent, data.Model_RecipeUpgradeList, &Box_RecipeUpgrade::Make,
              [](const auto& row) { return "Box_Recipe_" + std::to_string(row.Index); });
  }
  Managers::Font().InitFontsInPopup(transform(), FontRoot());
}

void Popup_Management_FoodMarket::CheckNotice_RecipeUpgradeable() {
  // Copies a flag held by the recipe upgrade manager and computes nothing, so that flag must be up
  // to date before this is called.
  if (_recipeNotice) _recipeNotice->SetActive(Managers::RecipeUpgrade().IsRecipeUpgradeable);
}

void Popup_Management_FoodMarket::UpdateSkin() {
  for (Box_Cookware* box : _boxCookwareList) box->SetSkin();
}

// Refreshes requirement texts and upgrade state cell by cell. The dot is updated even when the
// recipe tab was never visited and the loop finds no cells.
void Popup_Management_FoodMarket::UpdateRecipeBox() {
  for (Box_RecipeUpgrade* box : _boxRecipeList) {
    box->UpdateReqTexts();
    box->CheckUpgradeable();
  }
  CheckNotice_RecipeUpgradeable();
}

void Popup_Management_FoodMarket::OnHide() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  if (CameraController* camera = Managers::Game().Camera.Get()) camera->ClearFocus();
  Hide();
}

void Popup_Management_FoodMarket::Register() {
  engine::ComponentRegistry::Register<Popup_Management_FoodMarket>("Popup_Management_FoodMarket");
  engine::ComponentRegistry::Register<Panel_Management_Recipe>("Panel_Management_Recipe");
  engine::ComponentRegistry::Register<FoodMarketDeskTutorialHandler>("FoodMarketDeskTutorialHandler");
  PopupFacility::RegisterFactory("Popup_Management_FoodMarket", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("Management_FoodMarket", {1000, 1600});
    auto* popup = layout.root->AddComponent<Popup_Management_FoodMarket>();
    // Placed on the same root as the popup, so both exist for the same time.
    layout.root->AddComponent<FoodMarketDeskTutorialHandler>();
    engine::GameObject* root = layout.root.get();
    management_tabs::AddTab(root, layout.container, popup, "Cookware", -200);
    management_tabs::AddTab(root, layout.container, popup, "Recipe", 200);
    // Needs the AddTab call for "Recipe" first, because at() does not create a missing entry. As a
    // child of the tab button, the dot can be seen from either tab.
    popup->_recipeNotice = AddPanel(popup->_categoryDic.at("Recipe")->gameObject(), "Notice", {80, 30}, {30, 30});
    popup->_coinDisplay = AddPanel(layout.container, "UI_Coin", {-300, 620}, {200, 60});
    popup->_diamondDisplay = AddPanel(layout.container, "UI_Diamond", {-100, 620}, {200, 60});
    popup->_catnipDisplay = AddPanel(layout.container, "UI_Catnip", {100, 620}, {200, 60});
    popup->_churDisplay = AddPanel(layout.container, "UI_Chur", {300, 620}, {200, 60});
    popup->_cookwarePanel = AddPanel(layout.container, "Panel_Cookware", {0, -80}, {900, 1300});
    popup->_cookwareContent = AddPanel(popup->_cookwarePanel, "Content", {0, 0}, {880, 1300});
    popup->_recipePanel = AddPanel(layout.container, "Panel_Recipe", {0, -80}, {900, 1300});
    // Shorter than its panel and moved down to leave a strip for the piece counts. Measured from
    // the panel's centre, the content spans -650 to 570, and the label below, at 610 with height
    // 50, spans 585 to 635.
    popup->_recipeContent = AddPanel(popup->_recipePanel, "Content", {0, -40}, {880, 1220});
    auto* pieces = popup->_recipePanel->AddComponent<Panel_Management_Recipe>();
    pieces->_txtPieces = AddLabel(popup->_recipePanel, "Txt_Pieces", {0, 610}, {700, 50});
    AddButton(layout.container, "Btn_Close", {440, 740}, "Close", OnPopup(root, &Popup_Management_FoodMarket::OnHide));
    return std::move(layout.root);
  });
}
