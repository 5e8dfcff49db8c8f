/*
 * Fills the host in two passes: first the component types under their names, then each popup's own
 * Register, which adds its factory and, where the popup has one, its "Init" operation.
 */
#include "account/popups/BootPopups.h"

#include "account/popups/Popup_ApplicationQuit.h"
#include "account/popups/Popup_CheckError.h"
#include "account/popups/Popup_CheckError_Data.h"
#include "account/popups/Popup_CheckServer.h"
#include "account/popups/Popup_GuideDeviceChange.h"
#include "account/popups/Popup_Init.h"
#include "account/popups/Popup_MailReward.h"
#include "account/popups/Popup_RequireUpdate.h"
#include "account/popups/Popup_TermsofUse.h"
#include "account/popups/Popup_UserBan.h"
#include "engine/core/ComponentRegistry.h"

void RegisterBootPopups() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<Popup_CheckError>("Popup_CheckError");
  ComponentRegistry::Register<Popup_CheckError_Data>("Popup_CheckError_Data");
  ComponentRegistry::Register<Popup_CheckServer>("Popup_CheckServer");
  ComponentRegistry::Register<Popup_RequireUpdate>("Popup_RequireUpdate");
  ComponentRegistry::Register<Popup_UserBan>("Popup_UserBan");
  ComponentRegistry::Register<Popup_TermsofUse>("Popup_TermsofUse");
  ComponentRegistry::Register<Popup_GuideDeviceChange>("Popup_GuideDeviceChange");
  ComponentRegistry::Register<Popup_ApplicationQuit>("Popup_ApplicationQuit");
  // Popup_Init is entered as a type only. It has no Register and no factory, so it has no
  // counterpart in the second pass.
  ComponentRegistry::Register<Popup_Init>("Popup_Init");
  Popup_CheckError::Register();
  Popup_CheckError_Data::Register();
  Popup_CheckServer::Register();
  Popup_RequireUpdate::Register();
  Popup_UserBan::Register();
  Popup_TermsofUse::Register();
  Popup_GuideDeviceChange::Register();
  Popup_ApplicationQuit::Register();
  // Popup_MailReward has no line in the first pass because its Register adds both of its component
  // types, the popup and its cell, itself.
  Popup_MailReward::Register();
}
