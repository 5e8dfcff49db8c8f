/*
 * Builds the destination's place in Awake and plays its arrival conversation in Start. Posing is
 * queued in Awake and carried out when Start calls AfterStart, so the place exists by then.
 */
#include "restaurant/travel/TravelController.h"

#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/widgets/UI_TravelSouvenirs.h"
#include "engine/log/Debug.h"
#include "restaurant/TravelManager.h"
#include "state/GameManager.h"

void TravelController::Awake() {
  const int id = Managers::Travel().CurID;
  // An id outside the list leaves _place empty and queues no posing.
  if (id < 0 || id >= static_cast<int>(_placePrefabList.size())) {
    engine::Debug::LogError("[Travel] No place for destination " + std::to_string(id));
    return;
  }
  engine::GameObject* place = Managers::Resource().Instantiate(_placePrefabList[static_cast<std::size_t>(id)], nullptr);
  _place = place ? place->GetComponent<TravelPlace>() : nullptr;
  // The queue keeps a handle, so a place destroyed before its turn is skipped.
  engine::Handle<TravelPlace> handle = _place;
  Managers::Game().AfterStartQueue_01.push_back([handle] {
    if (TravelPlace* p = handle.Get()) p->SetCharacters();
  });
}

void TravelController::Start() {
  TravelManager& travel = Managers::Travel();
  // CurID 2 gives dialog 2000 + 1000 * 2 = 4000.
  travel.SetDialog(kArrivalDialogBase + kArrivalDialogStep * travel.CurID);
  travel.PlayConversation([] {
    if (UI_TravelSouvenirs* button = Managers::UI().TravelSouvenirs.Get()) {
      button->SetSouvenirs();
      button->Enable();
    }
  });
  Managers::Game().AfterStart();
}
