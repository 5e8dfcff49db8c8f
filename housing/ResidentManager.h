#pragma once
// Resident cats: the applicant slots' event and the draw of a visitable resident; Clear drops
// nothing.
#include <string>

#include "engine/event/Event.h"

class ResidentManager {
 public:
  void Clear();

  // ---- Applicants
  // A resident slot changed state.
  engine::Event<> eSlotDataStateChanged;
  // The code name of the resident whose house is entered ("Resident_001").
  std::string SelectedResidentName;

  // One static resident at random among those whose ReqLevel the player's level reaches and whose
  // record is Visitable; its record becomes InWaitingRoom (saved) and its code name is returned.
  // Empty, with nothing changed, when there is none. Residents living in town are not left out.
  std::string GetVisitableResidentName();
};
