/*
 * Binds the events' component classes, their operations and the payers of owed grants to the keys
 * they are registered under. Components and operations get their names here as text, while popups
 * register through a static Register of their own. The function keeps no state and only passes
 * types, names and function pointers on.
 */
#include "events/EventTypes.h"

#include "core/rewards/OwedGrants.h"
#include "engine/core/ComponentRegistry.h"
#include "events/attend/Box_EventAttend.h"
#include "events/notice/Box_EventNotice.h"
#include "events/notice/EventTimer.h"
#include "events/popups/Box_GameNotice.h"
#include "events/popups/Panel_GameNotice.h"
#include "events/popups/Popup_EventNotice.h"
#include "events/popups/Popup_GameNotice.h"
#include "events/popups/Popup_GameNotice_Content.h"
#include "events/popups/attend/Box_EventAttend_Normal_Fullmoon25.h"
#include "events/popups/attend/Popup_EventAttend_Fullmoon25.h"
#include "events/popups/halloween/Box_EventPlay_Halloween25_Door.h"
#include "events/popups/halloween/Panel_EventPlay_Halloween25.h"
#include "events/popups/halloween/Panel_Play_Halloween25.h"
#include "events/popups/halloween/Popup_EventPlay_Halloween25.h"
#include "events/popups/quest/Box_EventDailyMission.h"
#include "events/popups/quest/Btn_EventDailyMission.h"
#include "events/popups/quest/Panel_EventDailyMission.h"
#include "events/popups/quest/Popup_EventMission_Halloween25.h"
#include "events/popups/token/Box_TokenEventAcquisition.h"
#include "events/popups/token/Box_TokenEventBonusList.h"
#include "events/popups/token/Box_TokenEventShop.h"
#include "events/popups/token/Panel_TokenEventAcquisition.h"
#include "events/popups/token/Panel_TokenEventShop.h"
#include "events/popups/token/Panel_TokenEventShopItem.h"
#include "events/popups/token/Popup_TokenEvent.h"
#include "events/popups/token/Popup_TokenEventBonusList.h"
#include "events/popups/token/Popup_TokenEventShop.h"
#include "events/popups/token/Popup_TokenEventShopConfirm.h"

// A new component class of the events needs its line here besides its include; a new popup needs
// its Register call.
void RegisterEventTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<EventTimer>("EventTimer");
  ComponentRegistry::Register<Box_EventNotice>("Box_EventNotice");
  // The text is the key, and the compiler checks only the method pointer. Renaming the method
  // leaves the text as it was, and a change of the text must be matched wherever the operation is
  // sent by name.
  ComponentRegistry::RegisterOperation<Box_EventNotice>("CheckLevelCondition", &Box_EventNotice::CheckLevelCondition);
  ComponentRegistry::RegisterOperation<Box_EventNotice>("OnMove", &Box_EventNotice::OnMove);
  ComponentRegistry::RegisterOperation<Box_EventNotice>("OnHide", &Box_EventNotice::OnHide);
  ComponentRegistry::Register<Box_EventAttend>("Box_EventAttend");
  ComponentRegistry::Register<Box_GameNotice>("Box_GameNotice");
  ComponentRegistry::Register<Panel_GameNotice>("Panel_GameNotice");
  // No name is passed here, so a popup's name has to be looked up in its own class. Operations
  // that are not part of that, such as SetEventPage, are added on a separate line after it.
  Popup_GameNotice::Register();
  ComponentRegistry::RegisterOperation<Popup_GameNotice>("SetEventPage", &Popup_GameNotice::SetEventPage);
  Popup_GameNotice_Content::Register();
  Popup_EventNotice::Register();
  ComponentRegistry::Register<Panel_TokenEventShop>("Panel_TokenEventShop");
  // Has no include under its own name above: the type comes in through another of the included
  // headers. The same goes for Box_EventAttend_Special_Fullmoon25, Panel_Ghost_Halloween25 and
  // Panel_Reward_Halloween25, so removing an include can take away more than the class it is named
  // after.
  ComponentRegistry::Register<TokenEventShopView>("TokenEventShopView");
  ComponentRegistry::Register<Box_TokenEventShop>("Box_TokenEventShop");
  ComponentRegistry::RegisterOperation<Box_TokenEventShop>("DumpUpdate", &Box_TokenEventShop::DumpUpdate);
  ComponentRegistry::Register<Panel_TokenEventShopItem>("Panel_TokenEventShopItem");
  ComponentRegistry::Register<Panel_TokenEventAcquisition>("Panel_TokenEventAcquisition");
  ComponentRegistry::Register<Box_TokenEventAcquisition>("Box_TokenEventAcquisition");
  // The key is a constant of the paying class, not a literal as with the components, so changing
  // its value needs no edit here.
  owed_grants::RegisterPayer(Box_TokenEventAcquisition::kAdvertKind, &Box_TokenEventAcquisition::PayAdvert);
  ComponentRegistry::Register<Box_TokenEventBonusList>("Box_TokenEventBonusList");
  Popup_TokenEvent::Register();
  Popup_TokenEventBonusList::Register();
  Popup_TokenEventShop::Register();
  Popup_TokenEventShopConfirm::Register();
  ComponentRegistry::Register<Btn_EventDailyMission>("Btn_EventDailyMission");
  ComponentRegistry::Register<Panel_EventDailyMission>("Panel_EventDailyMission");
  ComponentRegistry::Register<Box_EventDailyMission>("Box_EventDailyMission");
  Popup_EventMission_Halloween25::Register();
  ComponentRegistry::Register<Box_EventAttend_Normal_Fullmoon25>("Box_EventAttend_Normal_Fullmoon25");
  ComponentRegistry::Register<Box_EventAttend_Special_Fullmoon25>("Box_EventAttend_Special_Fullmoon25");
  Popup_EventAttend_Fullmoon25::Register();
  ComponentRegistry::Register<Box_EventPlay_Halloween25_Door>("Box_EventPlay_Halloween25_Door");
  ComponentRegistry::Register<Panel_Play_Halloween25>("Panel_Play_Halloween25");
  ComponentRegistry::Register<Panel_Ghost_Halloween25>("Panel_Ghost_Halloween25");
  ComponentRegistry::Register<Panel_Reward_Halloween25>("Panel_Reward_Halloween25");
  Popup_EventPlay_Halloween25::Register();
  // One class pays two kinds, each with its own function. Keep kind and function paired as they
  // are, since both functions go through the same call.
  owed_grants::RegisterPayer(Popup_EventPlay_Halloween25::kPlayKind, &Popup_EventPlay_Halloween25::PayPlay);
  owed_grants::RegisterPayer(Popup_EventPlay_Halloween25::kTripleKind, &Popup_EventPlay_Halloween25::PayTriple);
}
