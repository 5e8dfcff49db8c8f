/*
 * Connects the resident classes to the engine's component registry under string names, in one
 * function that runs through the plot and its buttons, the applicant popups, the housing popups
 * and the rewards. Popups also run their own static Register, a few classes add named operations,
 * and two popups add a payer for owed grants. Presents and houses are delegated to their own
 * functions at the end.
 */
#include "housing/residents/ResidentTypes.h"

#include "core/rewards/OwedGrants.h"
#include "engine/core/ComponentRegistry.h"
#include "housing/residents/Btn_ResidentHousing.h"
#include "housing/residents/Furniture_ResidentArea.h"
#include "housing/residents/ResidentAreaSignText.h"
#include "housing/residents/ResidentSlotTimer.h"
#include "housing/residents/UI_ResidentHouseBtn.h"
#include "housing/residents/popups/Box_ResidentHousing.h"
#include "housing/residents/popups/Box_SelectResident.h"
#include "housing/residents/popups/Popup_NotEnoughResidentArea.h"
#include "housing/residents/popups/Popup_ResidentAreaPurchaseConfirm.h"
#include "housing/residents/popups/Popup_ResidentExpelConfirm.h"
#include "housing/residents/popups/Popup_ResidentHousing.h"
#include "housing/residents/popups/Popup_ResidentSlotPurchaseConfirm.h"
#include "housing/residents/popups/Popup_ResidentWaitingAD.h"
#include "housing/residents/popups/Popup_SelectResident.h"
#include "housing/residents/popups/Popup_SelectResidentArea.h"
#include "housing/residents/popups/Popup_SkipConstructionTime.h"
#include "housing/residents/popups/ResidentApplicantsView.h"
#include "housing/residents/popups/ResidentDecisionView.h"
#include "housing/residents/popups/ResidentHousingBoxView.h"
#include "housing/residents/popups/ResidentTutorialHandler.h"
#include "housing/residents/house/HouseTypes.h"
#include "housing/residents/presents/PresentTypes.h"
#include "housing/residents/rewards/Box_ResidentReward.h"
#include "housing/residents/rewards/Popup_ResidentReward.h"

// A new resident component needs its header included above and a line here. Each name passed to
// Register is spelled exactly like its class, so renaming a class means changing its string as
// well, along with whatever data uses the old name.
void RegisterResidentTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<Furniture_ResidentArea>("Furniture_ResidentArea");
  // An operation ties a string to a member function, so the method can be found by name. Renaming
  // the C++ method leaves the string valid; changing the string breaks those who look it up.
  ComponentRegistry::RegisterOperation<Furniture_ResidentArea>("OnConstructionComplete",
                                                               &Furniture_ResidentArea::OnConstructionComplete);
  ComponentRegistry::RegisterOperation<Furniture_ResidentArea>("OnShowSkipConstructionPopup",
                                                               &Furniture_ResidentArea::OnShowSkipConstructionPopup);
  ComponentRegistry::Register<ResidentAreaSignText>("ResidentAreaSignText");
  ComponentRegistry::Register<ResidentSlotTimer>("ResidentSlotTimer");
  ComponentRegistry::Register<Btn_ResidentHousing>("Btn_ResidentHousing");
  ComponentRegistry::Register<UI_ResidentHouseBtn>("UI_ResidentHouseBtn");
  ComponentRegistry::RegisterOperation<UI_ResidentHouseBtn>("OnSelected", &UI_ResidentHouseBtn::OnSelected);

  ComponentRegistry::Register<Box_SelectResident>("Box_SelectResident");
  ComponentRegistry::Register<ResidentApplicantsView>("ResidentApplicantsView");
  ComponentRegistry::Register<ResidentDecisionView>("ResidentDecisionView");
  ComponentRegistry::Register<ResidentTutorialHandler>("ResidentTutorialHandler");
  ComponentRegistry::Register<Popup_SelectResident>("Popup_SelectResident");
  // A popup takes two steps: the line before makes the component known by name, and this static
  // call does the popup's own registration.
  Popup_SelectResident::Register();
  ComponentRegistry::Register<Popup_ResidentSlotPurchaseConfirm>("Popup_ResidentSlotPurchaseConfirm");
  Popup_ResidentSlotPurchaseConfirm::Register();
  ComponentRegistry::Register<Popup_ResidentWaitingAD>("Popup_ResidentWaitingAD");
  Popup_ResidentWaitingAD::Register();
  // Links the advert kind to the function that pays out its skip, so a grant still owed can be
  // paid by kind without an open popup instance: PayAdvertSkip is passed as a plain function
  // address, with no object.
  owed_grants::RegisterPayer(Popup_ResidentWaitingAD::kAdvertKind, &Popup_ResidentWaitingAD::PayAdvertSkip);

  ComponentRegistry::Register<Box_ResidentHousing>("Box_ResidentHousing");
  ComponentRegistry::Register<ResidentHousingBoxView>("ResidentHousingBoxView");
  // No include bears this class's name; its declaration comes in through one of the headers above,
  // so removing an include that seems unrelated can break this line.
  ComponentRegistry::Register<ResidentHousingBoxEventListener>("ResidentHousingBoxEventListener");
  ComponentRegistry::Register<Popup_ResidentHousing>("Popup_ResidentHousing");
  ComponentRegistry::RegisterOperation<Popup_ResidentHousing>("UpdateBox", &Popup_ResidentHousing::UpdateBox);
  Popup_ResidentHousing::Register();
  ComponentRegistry::Register<Popup_ResidentAreaPurchaseConfirm>("Popup_ResidentAreaPurchaseConfirm");
  Popup_ResidentAreaPurchaseConfirm::Register();
  ComponentRegistry::Register<Popup_SelectResidentArea>("Popup_SelectResidentArea");
  Popup_SelectResidentArea::Register();
  ComponentRegistry::Register<Popup_NotEnoughResidentArea>("Popup_NotEnoughResidentArea");
  Popup_NotEnoughResidentArea::Register();
  ComponentRegistry::Register<Popup_SkipConstructionTime>("Popup_SkipConstructionTime");
  Popup_SkipConstructionTime::Register();
  // The second payer, for skipping construction time; it has its own kind constant and its own
  // function, separate from the applicant wait.
  owed_grants::RegisterPayer(Popup_SkipConstructionTime::kAdvertKind, &Popup_SkipConstructionTime::PayAdvertSkip);
  ComponentRegistry::Register<Popup_ResidentExpelConfirm>("Popup_ResidentExpelConfirm");
  Popup_ResidentExpelConfirm::Register();

  engine::ComponentRegistry::Register<Box_ResidentReward>("Box_ResidentReward");
  Popup_ResidentReward::Register();

  // Types belonging to presents and houses are added inside these two functions, not in the list
  // above.
  RegisterPresentTypes();
  RegisterResidentHouseTypes();
}
