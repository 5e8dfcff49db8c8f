/*
 * Makes the travel and visit classes, along with two gacha components, known to the component
 * registry under string names, then runs each popup's own registration. It keeps no state of its
 * own.
 */
#include "restaurant/travel/TravelTypes.h"

#include "core/widgets/UI_TravelSouvenirs.h"
#include "engine/core/ComponentRegistry.h"
#include "restaurant/popups/Popup_OtherPlayer_Exit.h"
#include "restaurant/popups/Popup_OtherPlayer_Move.h"
#include "restaurant/popups/Popup_OtherPlayer_Reward.h"
#include "restaurant/popups/Popup_Travel.h"
#include "restaurant/popups/Popup_Travel_Gift.h"
#include "restaurant/travel/Speech_Travel.h"
#include "restaurant/travel/TravelCharacters.h"
#include "restaurant/travel/TravelController.h"
#include "restaurant/travel/TravelPlace.h"
#include "restaurant/visit/TravelButtonController.h"
#include "shop/GachaBox.h"
#include "shop/GachaDrawer.h"

void RegisterTravelTypes() {
  using engine::ComponentRegistry;
  // The string is the key a type is registered under and is written separately from the class
  // name, so renaming a class in C++ leaves its key as it was, while changing the string breaks a
  // lookup by the old key.
  ComponentRegistry::Register<TravelController>("TravelController");
  ComponentRegistry::Register<TravelPlace>("TravelPlace");
  ComponentRegistry::Register<Travel_Player>("Travel_Player");
  ComponentRegistry::Register<Travel_Partner>("Travel_Partner");
  ComponentRegistry::Register<Travel_Guest>("Travel_Guest");
  ComponentRegistry::Register<Speech_Travel>("Speech_Travel");
  ComponentRegistry::Register<UI_TravelSouvenirs>("UI_TravelSouvenirs");
  // Ties the name "Select" to the member function, so the operation is registered by name beside
  // its type.
  ComponentRegistry::RegisterOperation<UI_TravelSouvenirs>("Select", &UI_TravelSouvenirs::Select);
  ComponentRegistry::Register<TravelButtonController>("TravelButtonController");
  ComponentRegistry::Register<GachaBox>("GachaBox");
  ComponentRegistry::Register<GachaDrawer>("GachaDrawer");
  ComponentRegistry::Register<Popup_Travel>("Popup_Travel");
  ComponentRegistry::Register<Popup_Travel_Gift>("Popup_Travel_Gift");
  ComponentRegistry::Register<Popup_OtherPlayer_Move>("Popup_OtherPlayer_Move");
  ComponentRegistry::Register<Popup_OtherPlayer_Exit>("Popup_OtherPlayer_Exit");
  ComponentRegistry::Register<Popup_OtherPlayer_Reward>("Popup_OtherPlayer_Reward");
  // The popups take two steps: the component registration above and their own static Register
  // here. A popup added to this list follows the same pattern.
  Popup_Travel::Register();
  Popup_Travel_Gift::Register();
  Popup_OtherPlayer_Move::Register();
  Popup_OtherPlayer_Exit::Register();
  Popup_OtherPlayer_Reward::Register();
}
