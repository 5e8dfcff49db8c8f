/*
 * Builds a sideways row of skin cells for one station, shows the station's summed bonuses and
 * turns the camera to it. Init derives two names from the cookware: the short kind picks the
 * cells, while the full code name is used for the bonus lookup. The popup keeps raw pointers to
 * its cells and to the selected one, so both are reset whenever the row is rebuilt. Selecting a
 * cell later goes through SelectedBox, which updates the cells, saves, and then refreshes
 * whichever related popups are visible.
 */
#include "restaurant/management/Popup_CookwareSkin.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/BonusStatHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "restaurant/CookwareManager.h"
#include "restaurant/management/Box_CookwareSkin.h"
#include "restaurant/management/Popup_FoodMarketDesk.h"
#include "restaurant/management/Popup_Management_FoodMarket.h"
#include "restaurant/stations/Cookware.h"
#include "restaurant/stations/CookwareArea.h"
#include "restaurant/stations/CookwareController.h"
#include "state/GameManager.h"
#include "world/camera/CameraController.h"

namespace {

constexpr std::string_view kStationPrefix = "Cookware_";
// Cells side by side from the row's left end; the row scrolls sideways when they outrun the view.
constexpr float kBoxSpacing = 240;
constexpr float kViewWidth = 960;
constexpr float kViewHeight = 400;
const engine::Vector3 kFocusOffset{9, 2, 0};
constexpr float kFocusSeconds = 0.5f;
constexpr float kFocusSize = 15;

}  // namespace

// The fonts are set up even when no cookware is given; the cells, texts and camera are then left
// untouched.
void Popup_CookwareSkin::Init(Cookware* cookware) {
  Managers::Font().InitFontsInPopup(transform(), FontRoot());
  if (!cookware) return;
  std::string name = cookware->CodeName();
  // "Cookware_Grill" becomes "Grill"; a name without the prefix is used whole.
  std::string kind = name.starts_with(kStationPrefix) ? name.substr(kStationPrefix.size()) : name;
  SetBox(kind);
  SetTexts(name);
  FocusCookware(cookware);
}

// Can be called again: the old cells are destroyed and both the list and the selection are emptied
// first, since their pointers would otherwise dangle.
void Popup_CookwareSkin::SetBox(const std::string& kind) {
  for (Box_CookwareSkin* box : _boxList) engine::Destroy(box->gameObject());
  _boxList.clear();
  _selectedBox = nullptr;
  // Cells are placed by their centre, so the first sits half a spacing in: 120, then 360, 600 and
  // so on.
  float x = kBoxSpacing / 2;
  for (const auto& row : Managers::Data().Model_CookwareSkinList) {
    if (row.CodeName.find(kind) == std::string::npos) continue;
    Box_CookwareSkin* box = Box_CookwareSkin::Make(_content, "Box_" + row.CodeName, {x, 0});
    auto* rect = box->gameObject()->GetComponent<engine::ui::RectTransform>();
    // Anchors the cell to the middle of the row's left edge, so x counts from that edge and does
    // not shift when the row is widened below.
    rect->anchorMin = rect->anchorMax = {0, 0.5f};
    x += kBoxSpacing;
    box->Init(this, row);
    _boxList.push_back(box);
    // If several cells report Equipped, the last one in table order becomes the selected one.
    if (box->State == CookwareSkinState::Equipped) _selectedBox = box;
  }
  // After the loop x is half a spacing past the last cell's right end. Five cells leave x at 1320,
  // giving a width of 1200 that scrolls; three give 720, which is raised to the view's 960.
  if (auto* rect = _content->GetComponent<engine::ui::RectTransform>())
    rect->sizeDelta = {std::max(kViewWidth, x - kBoxSpacing / 2), kViewHeight};
  // Back to the left end, so a rebuilt row does not keep the previous scroll position.
  if (_scroll) _scroll->SetHorizontalNormalizedPosition(0);
}

void Popup_CookwareSkin::SetTexts(const std::string& cookwareName) {
  BonusStatHandler& bonus = DataFinder::BonusStat();
  _txtCoin->SetText(fmt::format("<sprite=0>+{0}%", TranslateHandler::ConvertValue(bonus.GetTotalCookwareSkinCoinBonus(cookwareName))));
  // The speed bonus is wrapped in a BigNumber so that it goes through the same ConvertValue
  // formatting as the coin bonus.
  _txtSpeed->SetText(fmt::format(
      "<sprite=7>+{0}%", TranslateHandler::ConvertValue(engine::BigNumber(bonus.GetTotalCookwareSkinSpeedBonus(cookwareName)))));
}

// Unlike a plain pan this also sets the zoom, to the fixed kFocusSize.
void Popup_CookwareSkin::FocusCookware(Cookware* cookware) {
  if (!cookware) return;
  if (CameraController* camera = Managers::Game().Camera.Get())
    camera->Focus(cookware->transform().position() + kFocusOffset, kFocusSeconds, kFocusSize);
}

// The old cell is deselected before the new one is selected, so choosing the same cell again still
// ends with it selected. Passing null just clears the selection, and the save still runs.
void Popup_CookwareSkin::SelectedBox(Box_CookwareSkin* box) {
  if (_selectedBox) _selectedBox->Deselected();
  _selectedBox = box;
  if (box) box->Selected();
  // Saved only after both cells have been switched, so the stored records include both changes.
  Managers::Data().Save(StorableDataType::Cookware_Skin, false);
  UIManager& ui = Managers::UI();
  // Only popups that are visible now are refreshed; VisiblePopup gives null for the others and
  // they are skipped.
  if (auto* desk = ui.VisiblePopup<Popup_FoodMarketDesk>("FoodMarketDesk")) desk->UpdateSkin();
  if (auto* market = ui.VisiblePopup<Popup_Management_FoodMarket>("Management_FoodMarket")) market->UpdateSkin();
}

// Looks the station up by its full name through the controller and its area; if any link is
// missing, nothing in town changes.
void Popup_CookwareSkin::ShowOnStation(const std::shared_ptr<Json_Client_Cookware_Skin>& skin,
                                       const std::string& cookwareName) {
  CookwareController* controller = Managers::Cookware().Controller.Get();
  CookwareArea* area = controller ? controller->GetCookwareArea(cookwareName) : nullptr;
  if (Cookware* station = area ? area->GetCookware() : nullptr) station->UpdateSkin(skin);
}

void Popup_CookwareSkin::ForcedHide() { Hide(); }

void Popup_CookwareSkin::Register() {
  engine::ComponentRegistry::Register<Popup_CookwareSkin>("Popup_CookwareSkin");
  engine::ComponentRegistry::Register<Box_CookwareSkin>("Box_CookwareSkin");
  // The operation is registered with InitPacked, which takes its argument as a tuple and unpacks
  // it for Init.
  engine::ComponentRegistry::RegisterOperation<Popup_CookwareSkin>("Init", &Popup_CookwareSkin::InitPacked);
  PopupFacility::RegisterFactory("Popup_CookwareSkin", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("CookwareSkin", {1000, 900});
    auto* popup = layout.root->AddComponent<Popup_CookwareSkin>();
    engine::GameObject* root = layout.root.get();
    popup->_txtCoin = AddLabel(layout.container, "Txt_Coin", {-150, 360}, {260, 60});
    popup->_txtSpeed = AddLabel(layout.container, "Txt_Speed", {150, 360}, {260, 60});
    engine::GameObject* view = AddPanel(layout.container, "Content", {0, -40}, {kViewWidth, kViewHeight});
    popup->_content = AddPanel(view, "Row", {0, 0}, {kViewWidth, kViewHeight});
    auto* row = popup->_content->GetComponent<engine::ui::RectTransform>();
    // With anchors and pivot on the left middle, the extra width SetBox gives the row extends to
    // the right and the first cell stays at the view's left edge.
    row->anchorMin = row->anchorMax = row->pivot = {0, 0.5f};
    popup->_scroll = view->AddComponent<engine::ui::ScrollRect>();
    popup->_scroll->content = row;
    popup->_scroll->vertical = false;
    AddButton(layout.container, "Btn_Close", {440, 400}, "Close", OnPopup(root, &Popup_CookwareSkin::Hide));
    return std::move(layout.root);
  });
}
