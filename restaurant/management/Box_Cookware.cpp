/*
 * Builds and fills the list cell of a cooking station. Make lays a locked and an unlocked panel
 * over each other, and Init looks up the record and the area and shows one of the two. SetSkin and
 * SetTexts ask the managers afresh on each call, so calling them again is enough to refresh the
 * cell. The buttons reach the station through the Area handle, which is resolved when it is needed
 * and may be empty by then.
 */
#include "restaurant/management/Box_Cookware.h"

#include <fmt/format.h>

#include <cmath>

#include "core/popups/PopupLayout.h"
#include "core/AtlasType.h"
#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/handlers/CookwareDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "restaurant/CookwareManager.h"
#include "restaurant/stations/Cookware.h"
#include "restaurant/stations/CookwareArea.h"
#include "restaurant/stations/CookwareController.h"
#include "restaurant/stations/panels/UI_CookwareUpgradePanel.h"
#include "state/records/Json_Client_Cookware.h"
#include "state/records/Json_Client_Cookware_Skin.h"

namespace {

// The button callback goes through a handle, so a press after the cell is gone is ignored.
template <class F>
std::function<void()> OnBox(Box_Cookware* box, F f) {
  engine::Handle<Box_Cookware> h(box);
  return [h, f] {
    if (Box_Cookware* b = h.Get()) f(*b);
  };
}

// Drops everything up to the first underscore: "Cookware_Griddle" gives "Griddle". A name without
// an underscore comes back whole.
std::string StationKind(const std::string& codeName) {
  const auto cut = codeName.find('_');
  return cut == std::string::npos ? codeName : codeName.substr(cut + 1);
}

}  // namespace

Box_Cookware* Box_Cookware::Make(engine::GameObject* parent, std::string name, engine::Vector2 position) {
  using namespace popup_layout;
  engine::GameObject* go = AddPanel(parent, std::move(name), position, {760, 170});
  auto* box = go->AddComponent<Box_Cookware>();
  go->AddComponent<engine::ui::Image>();
  // Both panels have the same place and size, so only one may be active at a time; SetUnlock and
  // SetLock each switch both.
  box->_lockedPanel = AddPanel(go, "Locked", {0, 0}, {760, 170});
  box->_imgLock = AddPanel(box->_lockedPanel, "Img_Lock", {-300, 0}, {140, 140})->AddComponent<engine::ui::Image>();
  box->_unlockedPanel = AddPanel(go, "Unlock", {0, 0}, {760, 170});
  box->_imgCookware = AddPanel(box->_unlockedPanel, "Img_Cookware", {-300, 0}, {140, 140})->AddComponent<engine::ui::Image>();
  box->_txtName = AddLabel(box->_unlockedPanel, "Txt_Name", {-40, 50}, {360, 50});
  box->_txtLevel = AddLabel(box->_unlockedPanel, "Txt_Level", {-40, 0}, {360, 40});
  box->_txtCoin = AddLabel(box->_unlockedPanel, "Txt_Coin", {-100, -50}, {240, 40});
  box->_txtTime = AddLabel(box->_unlockedPanel, "Txt_Time", {100, -50}, {160, 40});
  AddButton(box->_unlockedPanel, "Btn_CookwareSkin", {280, 40}, "CookwareSkin", OnBox(box, [](Box_Cookware& b) { b.MoveToChangeSkin(); }));
  AddButton(box->_unlockedPanel, "Btn_Upgrade", {280, -40}, "Upgrade", OnBox(box, [](Box_Cookware& b) { b.MoveToUpgrade(); }));
  return box;
}

void Box_Cookware::Init(const Json_Model_Cookware& data) {
  ModelData = data;
  ClientData = DataFinder::Cookware().FindClientCookwareBy(data.CodeName);
  CookwareController* controller = Managers::Cookware().Controller.Get();
  // Without a controller the area stays empty: the pay is then worked out with 0 decorations, and
  // the upgrade button selects no station.
  Area = controller ? controller->GetCookwareArea(data.CodeName) : nullptr;
  // Has to be set before SetUnlock or SetLock, because SetSkin chooses its icon by this flag and
  // neither of them changes it. A record whose IsFound is false still counts as locked.
  _unlocked = ClientData && ClientData->IsFound;
  if (_unlocked) SetUnlock();
  else SetLock();
}

void Box_Cookware::SetUnlock() {
  _lockedPanel->SetActive(false);
  _unlockedPanel->SetActive(true);
  SetSkin();
  SetTexts();
}

// The texts are left alone, since their labels all sit on the panel hidden here.
void Box_Cookware::SetLock() {
  _unlockedPanel->SetActive(false);
  _lockedPanel->SetActive(true);
  SetSkin();
}

void Box_Cookware::SetSkin() {
  ResourceManager& resources = Managers::Resource();
  if (!_unlocked) {
    // "Cookware_Griddle" asks for the icon "Griddle_Off".
    _imgLock->SetSprite(resources.GetSprite(AtlasType::Icon, StationKind(ModelData.CodeName) + "_Off"));
    return;
  }
  CookwareDataHandler& cookware = DataFinder::Cookware();
  const auto equipped = cookware.FindEquippedSkinBy(ModelData.CodeName);
  // With no equipped skin the picture keeps the sprite it had.
  if (!equipped) return;
  _imgCookware->SetSprite(resources.GetSprite(AtlasType::Icon, cookware.FindModelCookwareSkinIdxBy(equipped->Index).CodeName));
}

void Box_Cookware::SetTexts() {
  CookwareManager& stations = Managers::Cookware();
  _txtName->SetText(TranslateHandler::ReadText(ModelData.CodeName));
  _txtLevel->SetText(TranslateHandler::ConvertLvText("Lv", ClientData ? ClientData->CookwareLv : 0));
  const CookwareArea* area = Area.Get();
  _txtCoin->SetText("<sprite=0>" + TranslateHandler::ConvertValue(stations.GetPay(ModelData, area ? area->EnabledDecoCount() : 0)));
  // The fraction is cut off, not rounded: a food time of 7.9 shows as 7.
  _txtTime->SetText(fmt::format("<sprite=7>{0}", static_cast<int64_t>(std::trunc(stations.GetFoodTime(ModelData)))));
}

// The callback captures a copy of the area handle and not the cell, so it doesn't depend on the
// cell still being there when the popup is ready. If the area is gone, the popup gets no station.
void Box_Cookware::MoveToChangeSkin() {
  engine::Handle<CookwareArea> area = Area;
  Managers::UI().ShowPopupThen<engine::GameObject>("CookwareSkin", [area](engine::GameObject& popup) {
    if (const CookwareArea* a = area.Get()) SendPopupInit(&popup, a->GetCookware());
  });
}

// The popups close in any case; the panel is called only when both it and a station exist.
void Box_Cookware::MoveToUpgrade() {
  Managers::UI().HideAllPopup();
  const CookwareArea* area = Area.Get();
  if (UI_CookwareUpgradePanel* panel = Managers::Cookware().UpgradePanel.Get())
    if (area && area->GetCookware()) panel->SelectedUpgradeCookware(area->GetCookware());
}
