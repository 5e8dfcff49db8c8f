/*
 * Drives the pointer bubbles of the daily-mission and seasonal hosts. CheckCondition, called on
 * events, works out _isConditionMet and sets the marks; OnUpdate then turns that flag and the
 * camera view into a shown or hidden bubble. The tutorial's start clears the flag, so the bubble
 * goes at the next update and can return once a later check sets it again.
 */
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "data/DataManager.h"
#include "events/TokenEventManager.h"
#include "missions/MissionManager.h"
#include "state/records/Json_Client_Player.h"
#include "world/npc/NPC.h"
#include "world/npc/Speech_DaliyMission.h"
#include "world/npc/Speech_Halloween.h"

// ---- NPCSpeechBubble

void NPCSpeechBubble::Awake() {
  UIRedeemer::Awake();
  // Added after the base's Awake so that the clearing follows the base's own check; in the other
  // order that check could set the flag again.
  Managers::Observer().eStartTutorial.Add(this, &NPCSpeechBubble::ClearCondition);
}

void NPCSpeechBubble::OnDestroy() {
  UIRedeemer::OnDestroy();
  if (Managers::Instance()) Managers::Observer().eStartTutorial.Remove(this, &NPCSpeechBubble::ClearCondition);
}

void NPCSpeechBubble::ShowMarks(bool isCompletable) {
  if (engine::GameObject* c = _completableIcon.Get()) c->SetActive(isCompletable);
  if (engine::GameObject* d = _dotIcon.Get()) d->SetActive(!isCompletable);
  if (ChewyTweener* t = _chewyTweener.Get()) {
    if (isCompletable) t->Play();
    else t->Stop();
  }
}

// ---- Speech_DaliyMission

void Speech_DaliyMission::Awake() {
  NPCSpeechBubble::Awake();
  MissionManager& missions = Managers::Mission();
  missions.eComplatable.Add(this, &Speech_DaliyMission::CheckCondition);
  missions.eComplete.Add(this, &Speech_DaliyMission::CheckCondition);
}

void Speech_DaliyMission::OnDestroy() {
  NPCSpeechBubble::OnDestroy();
  if (!Managers::Instance()) return;
  MissionManager& missions = Managers::Mission();
  missions.eComplatable.Remove(this, &Speech_DaliyMission::CheckCondition);
  missions.eComplete.Remove(this, &Speech_DaliyMission::CheckCondition);
}

void Speech_DaliyMission::CheckCondition() {
  MissionManager& missions = Managers::Mission();
  // Existing missions decide whether the bubble shows, completable ones only which mark it
  // carries: one unfinished mission gives the dot.
  _isConditionMet = missions.ExistMission();
  ShowMarks(missions.ExistComplatable());
}

void Speech_DaliyMission::OnUpdate() {
  UIRedeemer::OnUpdate();
  if (!_isConditionMet) DisableAll();
  else if (_inCamera) EnableSpeech();
  else DisableSpeech();
}

// ---- Speech_Halloween

void Speech_Halloween::Awake() {
  NPCSpeechBubble::Awake();
  Managers::Observer().eEventNotice.Add(this, &Speech_Halloween::CheckCondition);
}

void Speech_Halloween::OnDestroy() {
  NPCSpeechBubble::OnDestroy();
  if (Managers::Instance()) Managers::Observer().eEventNotice.Remove(this, &Speech_Halloween::CheckCondition);
}

void Speech_Halloween::CheckCondition() {
  NPC* npc = _targetNPC.Get();
  // The flag keeps its last value on this path, which is why OnUpdate asks again whether the host
  // is active.
  if (!npc || !npc->isActive()) {
    DisableAll();
    return;
  }
  const Json_Client_Player* player = Managers::Data().PlayerData();
  // Either side is enough: with 0 plays left, or no player record, an advert notice still meets
  // the condition.
  _isConditionMet = (player && player->EventPlay_TrickorTreat25 > 0) || Managers::TokenEvent().CheckAdNotice(kEventCode);
  ShowMarks(_isConditionMet);
}

void Speech_Halloween::OnUpdate() {
  UIRedeemer::OnUpdate();
  NPC* npc = _targetNPC.Get();
  if (!_isConditionMet) DisableAll();
  else if (_inCamera && npc && npc->isActive()) EnableSpeech();
  else DisableSpeech();
}
