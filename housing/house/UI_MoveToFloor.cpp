/*
 * Matches the floor buttons to the number of owned floors and carries out moves between floors.
 * Awake publishes the selector and queues Init, which sets up the buttons and goes to floor 1.
 */
#include "housing/house/UI_MoveToFloor.h"

#include "core/Managers.h"
#include "core/UIManager.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "housing/ApartmentController.h"
#include "housing/HousingManager.h"
#include "housing/UI_FurnitureController.h"
#include "housing/house/MoveToFloorButton.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Player.h"

void UI_MoveToFloor::Awake() {
  UI_Button::Awake();
  Managers::UI().MoveToFloor = this;
  if (!_apartmentController) _apartmentController = Managers::Housing().Apartment.Get();
  // The queue may run after this selector is destroyed, so the callback holds a handle and checks
  // it.
  engine::Handle<UI_MoveToFloor> self(this);
  Managers::Game().AfterStartQueue_02.push_back([self] {
    if (UI_MoveToFloor* selector = self.Get()) selector->Init();
  });
}

void UI_MoveToFloor::Init() {
  UpdateButtons();
  MoveTo(1);
}

void UI_MoveToFloor::UpdateButtons() {
  // The floors of the house shown: the visited player's in a visited house.
  if (!_apartmentController) _apartmentController = Managers::Housing().Apartment.Get();
  const ApartmentController* apartment = _apartmentController.Get();
  const Json_Client_Player* player = Managers::Data().PlayerData();
  // The apartment's count comes first, then the player record's, then 1 if neither exists.
  const int owned = apartment ? apartment->OwnedFloors() : player ? player->FloorsOwnedCount : 1;
  for (const auto& h : _btns)
    if (MoveToFloorButton* b = h.Get()) b->Disable();
  for (int j = 0; j < owned && j < static_cast<int>(_btns.size()); ++j)
    if (MoveToFloorButton* b = _btns[static_cast<std::size_t>(j)].Get()) {
      b->SetUnlock();
      b->Enable();
    }
  // With four buttons and 2 owned floors, indexes 0 and 1 are unlocked, index 2 shows locked and
  // index 3 stays hidden. With 4 owned, none is locked.
  if (owned < kMaxFloors && owned >= 0 && owned < static_cast<int>(_btns.size()))
    if (MoveToFloorButton* next = _btns[static_cast<std::size_t>(owned)].Get()) {
      next->SetLock();
      next->Enable();
    }
}

// Floors count from 1 and buttons from 0, so floor 3 uses index 2. A number without a button slot
// changes nothing.
void UI_MoveToFloor::MoveTo(int num) {
  if (num < 1 || num > static_cast<int>(_btns.size())) return;
  MoveToFloorButton* button = _btns[static_cast<std::size_t>(num - 1)].Get();
  // Deselecting comes first, so moving to the current floor leaves its arrow on.
  if (MoveToFloorButton* current = _curButton.Get()) current->Deseleted();
  if (button) button->Seleted();
  _curButton = button;
  if (!_apartmentController) _apartmentController = Managers::Housing().Apartment.Get();
  if (ApartmentController* apartment = _apartmentController.Get()) apartment->FocusFloor(num);
  if (UI_FurnitureController* control = Managers::Housing().ControlUI.Get()) control->Disable();
}
