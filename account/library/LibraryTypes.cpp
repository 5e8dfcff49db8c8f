/*
 * Puts the library's types under their string names; the two popups also add their own factories,
 * so this must run before either is opened by name.
 */
#include "account/library/LibraryTypes.h"

#include "account/library/FriendIllustImage.h"
#include "account/library/FriendIllustView.h"
#include "account/library/Popup_FriendInfo.h"
#include "account/library/Popup_Library.h"
#include "account/library/Speech_Library.h"
#include "engine/core/ComponentRegistry.h"
#include "world/npc/NPC.h"

void RegisterLibraryTypes() {
  using engine::ComponentRegistry;
  Popup_Library::Register();
  Popup_FriendInfo::Register();
  ComponentRegistry::Register<FriendIllustView>("FriendIllustView");
  ComponentRegistry::Register<FriendIllustImage>("FriendIllustImage");
  ComponentRegistry::Register<Speech_Library>("Speech_Library");
  // Makes the method callable on this component type by its string name.
  ComponentRegistry::RegisterOperation<Speech_Library>("Touched", &Speech_Library::Touched);
}
