/*
 * Each popup enters through its own static Register, while the invite button, a component and no
 * popup, goes straight into ComponentRegistry.
 */
#include "account/support/SupportPopups.h"

#include "account/support/Popup_Contact.h"
#include "account/support/Popup_DeleteAccount.h"
#include "account/support/Popup_InviteFriend.h"
#include "account/support/Popup_RedavadoSponsor.h"
#include "account/support/Popup_Review.h"
#include "account/support/UI_InviteFriend.h"
#include "engine/core/ComponentRegistry.h"

void RegisterSupportPopups() {
  Popup_DeleteAccount::Register();
  Popup_Contact::Register();
  Popup_Review::Register();
  Popup_RedavadoSponsor::Register();
  Popup_InviteFriend::Register();
  // Renaming the class leaves this string as it is.
  engine::ComponentRegistry::Register<UI_InviteFriend>("UI_InviteFriend");
}
