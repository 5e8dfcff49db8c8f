/*
 * Registers the daily-mission host on waking and answers a tap with a camera move, its popup and
 * the prepared punch.
 */
#include "world/npc/NPC_DailyMission.h"

#include "core/Managers.h"
#include "core/UIManager.h"
#include "world/CharacterManager.h"

void NPC_DailyMission::Awake() {
  NPC::Awake();
  Managers::Character().DailyMission = this;
  MakePunch();
}

void NPC_DailyMission::Selected() {
  if (InVisitedTown()) return;
  ButtonSound();
  if (TutorialRuns()) return;
  FocusAt(kFocusX, kFocusY);
  Managers::UI().ShowPopup("DaliyMission");
  PlayPunch();
}
