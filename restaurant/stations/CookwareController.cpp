/*
 * Decides how far the market is open. CheckMission does the work at Start and again after each
 * OpenCookware, relying on CookwareArea::EnableCookware to ignore places already open. Opening a
 * station calls back into UpdateCameraMapSize through CookwareManager::Controller, which Awake
 * sets.
 */
#include "restaurant/stations/CookwareController.h"

#include "core/Managers.h"
#include "engine/log/Debug.h"
#include "missions/TutorialManager.h"
#include "missions/stations/RecipeMission.h"
#include "restaurant/BusStation.h"
#include "restaurant/CookwareManager.h"
#include "restaurant/PurchaserManager.h"
#include "restaurant/stations/Cookware.h"
#include "restaurant/stations/CookwareArea.h"
#include "state/GameManager.h"
#include "world/camera/CameraController.h"

void CookwareController::Awake() { Managers::Cookware().Controller = this; }

void CookwareController::Start() {
  // Hiding comes first because CheckMission only shows grounds; those the walk does not reach stay
  // hidden.
  for (const auto& area : _cookwareAreaList)
    if (area) area->DisableBrownGround();
  CheckMission();
}

void CookwareController::CheckMission() {
  for (std::size_t i = 0; i < _cookwareAreaList.size(); ++i) {
    CookwareArea* area = _cookwareAreaList[i].Get();
    if (!area) continue;
    area->EnableBrownGround();
    // With places A clear, B not clear and C clear, the walk starts B's mission and returns
    // without visiting C.
    if (!area->IsRecipeMissionCompleted()) {
      area->StartRecipeMission();
      return;
    }
    area->EnableCookware();
    // An unfinished decoration mission does not hold up the walk; it also prepares the following
    // place early.
    if (area->IsDecoMissionCompleted()) continue;
    area->StartDecoMission();
    CookwareArea* next = i + 1 < _cookwareAreaList.size() ? _cookwareAreaList[i + 1].Get() : nullptr;
    if (!next) continue;
    next->EnableBrownGround();
    if (!next->IsRecipeMissionCompleted())
      if (RecipeMission* recipe = next->GetRecipeMission()) {
        // The walk reaches this place on its next turn, where StartRecipeMission also records the
        // mission as current.
        recipe->Enable();
        recipe->StartMission();
      }
  }
}

void CookwareController::OpenCookware() {
  CookwareArea* area = OnMissionArea.Get();
  if (!area) return;
  engine::Debug::Log(area->gameObject()->name());
  area->OpenCookware();
  // The walk reads the opening mission's state, so it must follow the area's completion of it.
  CheckMission();
  TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.IsTutorial) {
    tutorial.HideTouchGuide(false);
    tutorial.HideGuideText();
    tutorial.NextTutorial(false);
  } else if (BusStation* stop = Managers::Purchaser().BusStation.Get()) {
    stop->CheckBusIncomingable();
  }
}

CookwareArea* CookwareController::GetCookwareArea(std::string_view cookName) const {
  // The first match wins if two places share a name; an unknown name gives null.
  for (const auto& area : _cookwareAreaList)
    if (area && area->CookwareName() == cookName) return area.Get();
  return nullptr;
}

void CookwareController::UpdateCameraMapSize() {
  // An index past the end, an empty handle or a place without a station counts as closed.
  const auto isOpen = [this](std::size_t i) {
    if (i >= _cookwareAreaList.size() || !_cookwareAreaList[i]) return false;
    const Cookware* cookware = _cookwareAreaList[i]->GetCookware();
    return cookware && cookware->IsActivated;
  };
  float width = 0;
  // First and third open give 5 + 35 = 40, all three give 45; later places add nothing.
  if (isOpen(0)) width += kFirstWidth;
  if (isOpen(1)) width += kSecondWidth;
  if (isOpen(2)) width += kThirdWidth;
  if (CameraController* camera = Managers::Game().Camera.Get()) camera->ChangeMapWidth(width);
}
