/*
 * Builds the plot list from two sources: the plots standing in the town and the player's purchase
 * count. Cells are pooled, with IsActivated marking those in use; UpdateBox frees them all, lets
 * CreateBox take them again in order, and then points the purchase lesson at the first one.
 */
#include "housing/residents/popups/ResidentHousingBoxView.h"

#include "core/Managers.h"
#include "data/DataManager.h"
#include "housing/ResidentManager.h"
#include "housing/residents/Furniture_ResidentArea.h"
#include "housing/residents/popups/Box_ResidentHousing.h"
#include "missions/TutorialManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Player.h"
#include "world/camera/CameraController.h"

void ResidentHousingBoxView::CreateBox() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  const int bought = player ? player->ResidentAreaPurchaseCount : 0;
  int placed = 0;
  for (const auto& handle : Managers::Resident().ResidentAreaList) {
    Furniture_ResidentArea* area = handle.Get();
    if (!area) continue;
    // Only live plots count as placed; a dead handle gets no cell.
    ++placed;
    Box_ResidentHousing* box = GetBox();
    box->Init(area->HasResident() ? ResidentHousingBoxState::Residing : ResidentHousingBoxState::PlacedEmpty, area);
    box->Enable();
  }
  // With 2 bought and 1 placed, i runs over 1 alone: one unplaced cell, followed by the purchase
  // cell because 2 is under the limit of 3. With 3 bought and 3 placed neither is added.
  for (int i = placed; i < bought; ++i) {
    Box_ResidentHousing* box = GetBox();
    box->Init(ResidentHousingBoxState::NotPlacedEmpty, nullptr);
    box->Enable();
  }
  if (bought < ResidentManager::ResidentAreaMaxQty) {
    Box_ResidentHousing* box = GetBox();
    box->Init(ResidentHousingBoxState::Purchasable, nullptr);
    box->Enable();
  }
}

// Hands out the first cell that is not activated, so a caller must enable each cell before asking
// for the next, or it would get the same one again.
Box_ResidentHousing* ResidentHousingBoxView::GetBox() {
  for (const auto& handle : _boxList)
    if (Box_ResidentHousing* box = handle.Get(); box && !box->IsActivated) return box;
  Box_ResidentHousing* made = Box_ResidentHousing::Create(_content ? _content : gameObject(), static_cast<int>(_boxList.size()));
  _boxList.emplace_back(made);
  return made;
}

void ResidentHousingBoxView::HideAll() {
  for (const auto& handle : _boxList)
    if (Box_ResidentHousing* box = handle.Get()) box->Disable();
}

void ResidentHousingBoxView::UpdateBox() {
  // Without this the cells in use would be skipped by GetBox and a second set appended behind
  // them.
  HideAll();
  CreateBox();
  TutorialManager& tutorial = Managers::Tutorial();
  if (!tutorial.ContainsKey(TutorialKey::PurchaseResident)) return;
  if (CameraController* camera = Managers::Game().Camera.Get()) camera->CanDragMove = false;
  tutorial.HideGuideText();
  tutorial.HideTouchGuide(true);
  if (engine::GameObject* first = GetTututorialBoxTransform()) {
    tutorial.ShowTouchGuide(first, 1, 1, 0, 0, "", false, false, true, TouchGuideDir::Right);
    tutorial.ShowGuideTextWithTarget(first, 208, 200, 200);
  }
}

void ResidentHousingBoxView::Enable() { gameObject()->SetActive(true); }

void ResidentHousingBoxView::Disable() {
  HideAll();
  gameObject()->SetActive(false);
}

// Takes the first live cell whether shown or not; after UpdateBox has rebuilt the list, that is
// the first cell handed out.
engine::GameObject* ResidentHousingBoxView::GetTututorialBoxTransform() const {
  for (const auto& handle : _boxList)
    if (Box_ResidentHousing* box = handle.Get()) return box->gameObject();
  return nullptr;
}
