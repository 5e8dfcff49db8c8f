/*
 * Switches the seasonal host on while level and event both allow it, and sends its taps to the
 * gossip or the popup. Start and each level-up run CheckLevel, which goes on to CheckEvent only at
 * a sufficient level. CheckEvent looks at the clock when it is called and sets no timer for the
 * event's end.
 */
#include "world/npc/NPC_Halloween.h"

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "data/DataManager.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "missions/TutorialManager.h"
#include "server/EventLogic.h"
#include "server/ServerTime.h"
#include "state/StorableDataType.h"
#include "state/records/Json_Client_Player.h"
#include "world/CharacterManager.h"
#include "world/characters/SpineController.h"
#include "world/dialog/DialogController.h"

namespace {
constexpr const char* kEventPopup = "EventPlay_Halloween25";
}

void NPC_Halloween::Awake() {
  NPC::Awake();
  Managers::Character().HalloweenNPC = this;
  Managers::Observer().ePlayerLevelUp.Add(this, &NPC_Halloween::CheckLevel);
}

void NPC_Halloween::Start() {
  if (SpineController* spine = Spine()) spine->PlayAnimationByName(engine::Random::Range(0, 2) == 0 ? "Idle_1" : "Idle_2", true);
  CheckLevel();
}

void NPC_Halloween::OnDestroy() {
  NPC::OnDestroy();
  if (Managers::Instance()) Managers::Observer().ePlayerLevelUp.Remove(this, &NPC_Halloween::CheckLevel);
}

void NPC_Halloween::CheckLevel() {
  if (_isLowLevel()) Disable();
  else CheckEvent();
}

void NPC_Halloween::CheckEvent() {
  if (_eventCode.empty()) return;
  const EventData* found = nullptr;
  if (EventLogic::EventList)
    for (const EventData& e : *EventLogic::EventList)
      if (e.payload.find(_eventCode) != std::string::npos) {
        // The first event whose payload contains the code decides; later matches are not looked
        // at, even if this one's time is over.
        found = &e;
        break;
      }
  if (found) {
    // The ends are UTC date-times; the game clock is local: compared without conversion.
    const engine::DateTime now = ServerTime::Now();
    const engine::DateTime start = engine::DateTime::FromUnixSeconds(found->start_at);
    const engine::DateTime end = engine::DateTime::FromUnixSeconds(found->end_at);
    // With start_at 1000 and end_at 2000, a clock reading equal to 2000 still enables the host and
    // 2001 disables it.
    if (start <= now && now <= end) {
      Enable();
      return;
    }
  }
  Disable();
  // Logged only when no event matched; one outside its time switches the host off silently.
  if (!found) engine::Debug::Log("[NPC] No Event");
}

void NPC_Halloween::Selected() {
  if (Managers::Tutorial().IsTutorial || Managers::UI().AnyPopupVisible()) return;
  Json_Client_Player* player = Managers::Data().PlayerData();
  if (!player) return;
  if (player->EventHalloween_NPC_Talk) {
    Managers::UI().ShowPopup(kEventPopup);
    return;
  }
  if (DialogController* dialog = _dialogController.Get()) {
    // Set before Gossip starts, so the popup callback is in place when the talk closes.
    dialog->eFieldNatter = [] { Managers::UI().ShowPopup(kEventPopup); };
    dialog->Gossip();
  }
  // Marked when the first talk starts, not when it closes, so the next tap goes straight to the
  // popup.
  player->EventHalloween_NPC_Talk = true;
  Managers::Data().Save(StorableDataType::Player, false);
}
