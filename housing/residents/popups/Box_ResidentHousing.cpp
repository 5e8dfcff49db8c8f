/*
 * Builds a plot cell and drives it by state. Create makes a panel and button for each of four
 * states, Init shows the panel that fits, and OnSelected sends a tap to buying, camera focus or
 * placing by _curState. After PlaceArea succeeds the cell holds the placed area, whose eReverted
 * callback returns the cell to the not-placed state.
 */
#include "housing/residents/popups/Box_ResidentHousing.h"

#include "core/popups/PopupLayout.h"
#include "engine/ui/Selectable.h"
#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/ui/Graphic.h"
#include "housing/HousingManager.h"
#include "housing/ResidentManager.h"
#include "housing/residents/Furniture_ResidentArea.h"
#include "missions/TutorialManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_PlacementFurniture.h"
#include "state/records/Json_Client_Player.h"
#include "world/camera/CameraController.h"

// Cells stand 260 apart from x = -400, so index 0 is at -400, 1 at -140 and 2 at 120; being 240
// wide, they leave gaps of 20.
Box_ResidentHousing* Box_ResidentHousing::Create(engine::GameObject* parent, int index) {
  using namespace popup_layout;
  engine::GameObject* cell = AddPanel(parent, "Box_ResidentHousing_" + std::to_string(index),
                                      {-400.0f + 260.0f * static_cast<float>(index), 0}, {240, 240});
  auto* box = cell->AddComponent<Box_ResidentHousing>();
  engine::Handle<engine::GameObject> owner(cell);
  for (const auto state : {ResidentHousingBoxState::Purchasable, ResidentHousingBoxState::PlacedEmpty,
                           ResidentHousingBoxState::NotPlacedEmpty, ResidentHousingBoxState::Residing}) {
    const std::string name(ResidentHousingBoxStateName(state));
    engine::GameObject* panel = AddPanel(cell, name, {0, 0}, {240, 240});
    // The callback holds a handle and looks the component up at press time, so a press after the
    // cell is gone does nothing.
    AddButton(panel, "Btn_" + name, {0, -80}, "ResidentHousing_" + name, [owner] {
      if (owner)
        if (auto* b = owner->GetComponent<Box_ResidentHousing>()) b->OnSelected();
    });
    box->_statePanelDict[name] = panel;
  }
  // The key must equal the name ResidentHousingBoxStateName gives for Residing, since operator[]
  // would add a null panel for an unknown key.
  engine::GameObject* icon = AddPanel(box->_statePanelDict["Residing"], "Img_Resident", {0, 20}, {160, 160});
  box->_residentIcon = icon->AddComponent<engine::ui::Image>();
  // Made after the popup read its labels.
  RefreshLabels(cell);
  return box;
}

void Box_ResidentHousing::Init(ResidentHousingBoxState state, Furniture_ResidentArea* area) {
  _area = area;
  if (area) {
    engine::Handle<Box_ResidentHousing> self(this);
    // Assigning replaces the callback the area had, so the last cell given an area hears of its
    // return. The inner Init passes no area, and so does not overwrite this callback while it
    // runs.
    area->eReverted = [self] {
      if (Box_ResidentHousing* me = self.Get()) me->Init(ResidentHousingBoxState::NotPlacedEmpty, nullptr);
    };
  }
  _curState = state;
  // _area is already set here, as SetResiding builds the icon name from it.
  if (state == ResidentHousingBoxState::Residing) SetResiding();
  for (auto& [name, panel] : _statePanelDict)
    if (panel) panel->SetActive(false);
  if (auto it = _statePanelDict.find(std::string(ResidentHousingBoxStateName(state)));
      it != _statePanelDict.end() && it->second)
    it->second->SetActive(true);
}

// Changes the state and the icon but not the visible panel, which Init switches.
void Box_ResidentHousing::SetResiding() {
  _curState = ResidentHousingBoxState::Residing;
  if (_residentIcon && _area)
    _residentIcon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, "Housing_" + _area->ResidentName()));
}

void Box_ResidentHousing::OnSelected() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  switch (_curState) {
    case ResidentHousingBoxState::Purchasable: ShowPurchasePopup(); break;
    case ResidentHousingBoxState::PlacedEmpty:
    case ResidentHousingBoxState::Residing: FocusArea(); break;
    case ResidentHousingBoxState::NotPlacedEmpty: PlaceArea(); break;
  }
}

void Box_ResidentHousing::ShowPurchasePopup() {
  const TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.IsTutorial && !tutorial.ContainsKeyByTouch(TutorialKey::PurchaseResidentAreaBox)) return;
  const Json_Client_Player* player = Managers::Data().PlayerData();
  // A missing player record takes the same path as a full count: the message instead of the popup.
  if (player && player->ResidentAreaPurchaseCount < ResidentManager::ResidentAreaMaxQty)
    Managers::UI().ShowPopup("ResidentAreaPurchaseConfirm");
  else
    Managers::Game().SendMessage(TranslateHandler::ReadText("Message_Tutorial"));
}

void Box_ResidentHousing::FocusArea() {
  Furniture_ResidentArea* area = _area.Get();
  CameraController* camera = Managers::Game().Camera.Get();
  if (area && camera) camera->Focus(area->transform().position(), 0.5f, camera->CurrentOrthographicSize());
}

void Box_ResidentHousing::PlaceArea() {
  auto record = std::make_shared<Json_Client_PlacementFurniture>();
  record->Name = "Special_ResidentArea";
  record->Layer = 2;
  auto* area = dynamic_cast<Furniture_ResidentArea*>(Managers::Housing().PlaceAtCameraLocation(record));
  // If placing yields no resident area, the cell keeps its state and can be tapped again.
  if (area) Init(ResidentHousingBoxState::PlacedEmpty, area);
}

void Box_ResidentHousing::Enable() {
  IsActivated = true;
  gameObject()->SetActive(true);
}

void Box_ResidentHousing::Disable() {
  IsActivated = false;
  gameObject()->SetActive(false);
}
