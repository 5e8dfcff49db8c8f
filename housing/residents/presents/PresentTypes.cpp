/*
 * Registers the present components and popups by name, and the functions that pay their owed
 * grants by kind.
 */
#include "housing/residents/presents/PresentTypes.h"

#include "core/rewards/OwedGrants.h"
#include "engine/core/ComponentRegistry.h"
#include "housing/residents/presents/Box_Present.h"
#include "housing/residents/presents/Popup_Present.h"
#include "housing/residents/presents/Popup_PresentAD.h"
#include "housing/residents/presents/PresentController.h"
#include "housing/residents/presents/PresentLevelPanel.h"

void RegisterPresentTypes() {
  engine::ComponentRegistry::Register<Box_Present>("Box_Present");
  engine::ComponentRegistry::Register<PresentController>("PresentController");
  engine::ComponentRegistry::Register<PresentLevelPanel>("PresentLevelPanel");
  Popup_Present::Register();
  // These two names repeat constants private to Popup_Present.cpp, so a change there must be made
  // here too. Both kinds share one payer, which reads the kind to decide about the lesson's coins.
  owed_grants::RegisterPayer("ResidentPresent", &Popup_Present::PayPresent);
  owed_grants::RegisterPayer("ResidentLessonPresent", &Popup_Present::PayPresent);
  Popup_PresentAD::Register();
  owed_grants::RegisterPayer(Popup_PresentAD::kAdvertKind, &Popup_PresentAD::PayAdvert);
}
