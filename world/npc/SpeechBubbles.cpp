#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "data/DataManager.h"
#include "events/TokenEventManager.h"
#include "missions/MissionManager.h"
#include "state/records/Json_Client_Player.h"
#include "world/npc/NPC.h"
#include "world/npc/Speech_DaliyMission.h"
#include "world/npc/Speech_Halloween.h"

namespace {

// The marks of a bubble: completable (with the squash) or the dot.
void ShowMarks(const engine::Handle<engine::GameObject>& completable, const engine::Handle<engine::GameObject>& dot,
               const engine::Handle<ChewyTweener>& squash, bool isCompletable) {
  if (engine::GameObject* c = completable.Get()) c->SetActive(isCompletable);
  if (engine::GameObject* d = dot.Get()) d->SetActive(!isCompletable);
  if (ChewyTweener* t = squash.Get()) {
    if (isCompletable) t->Play();
    else t->Stop();
  }
}

}  // namespace

// ---- Speech_DaliyMission

void Speech_DaliyMission::Awake() {
  UIRedeemer::Awake();
  // After the base's check of the same event: no bubble during a tutorial.
  Managers::Observer().eStartTutorial.Add(this, &Speech_DaliyMission::ClearCondition);
  MissionManager& missions = Managers::Mission();
  missions.eComplatable.Add(this, &Speech_DaliyMission::CheckCondition);
  missions.eComplete.Add(this, &Speech_DaliyMission::CheckCondition);
}

void Speech_DaliyMission::OnDestroy() {
  UIRedeemer::OnDestroy();
  if (!Managers::Instance()) return;
  Managers::Observer().eStartTutorial.Remove(this, &Speech_DaliyMission::ClearCondition);
  MissionManager& missions = Managers::Mission();
  missions.eComplatable.Remove(this, &Speech_DaliyMission::CheckCondition);
  missions.eComplete.Remove(this, &Speech_DaliyMission::CheckCondition);
}

void Speech_DaliyMission::CheckCondition() {
  MissionManager& missions = Managers::Mission();
  _isConditionMet = missions.ExistMission();
  ShowMarks(_completableIcon, _dotIcon, _chewyTweener, missions.ExistComplatable());
}

void Speech_DaliyMission::OnUpdate() {
  UIRedeemer::OnUpdate();
  if (!_isConditionMet) DisableAll();
  else if (_inCamera) EnableSpeech();
  else DisableSpeech();
}

// ---- Speech_Halloween

void Speech_Halloween::Awake() {
  UIRedeemer::Awake();
  ObserverManager& hub = Managers::Observer();
  hub.eStartTutorial.Add(this, &Speech_Halloween::ClearCondition);
  hub.eEventNotice.Add(this, &Speech_Halloween::CheckCondition);
}

void Speech_Halloween::OnDestroy() {
  UIRedeemer::OnDestroy();
  if (!Managers::Instance()) return;
  ObserverManager& hub = Managers::Observer();
  hub.eStartTutorial.Remove(this, &Speech_Halloween::ClearCondition);
  hub.eEventNotice.Remove(this, &Speech_Halloween::CheckCondition);
}

void Speech_Halloween::CheckCondition() {
  NPC* npc = _targetNPC.Get();
  if (!npc || !npc->isActive()) {
    DisableAll();
    return;
  }
  const Json_Client_Player* player = Managers::Data().PlayerData();
  _isConditionMet = (player && player->EventPlay_TrickorTreat25 > 0) || Managers::TokenEvent().CheckAdNotice(kEventCode);
  ShowMarks(_completableIcon, _dotIcon, _chewyTweener, _isConditionMet);
}

void Speech_Halloween::OnUpdate() {
  UIRedeemer::OnUpdate();
  NPC* npc = _targetNPC.Get();
  if (!_isConditionMet) DisableAll();
  else if (_inCamera && npc && npc->isActive()) EnableSpeech();
  else DisableSpeech();
}
