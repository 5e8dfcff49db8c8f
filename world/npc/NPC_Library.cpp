/*
 * Registers the librarian, enters it in the collection on enabling, and opens its popup. A
 * tutorial can hold back the popup, but the sound and punch still play.
 */
#include "world/npc/NPC_Library.h"

#include "core/Managers.h"
#include "core/UIManager.h"
#include "missions/TutorialManager.h"
#include "world/CharacterManager.h"

void NPC_Library::Awake() {
  NPC::Awake();
  Managers::Character().Library = this;
  MakePunch();
}

void NPC_Library::OnEnable() {
  if (!InVisitedTown()) AddEncyc();
}

void NPC_Library::Selected() {
  if (InVisitedTown()) return;
  ButtonSound();
  PlayPunch();
  TutorialManager& tutorial = Managers::Tutorial();
  if (!tutorial.IsTutorial || tutorial.ContainsKeyByTouch(TutorialKey::Library)) Managers::UI().ShowPopup("Library");
}
