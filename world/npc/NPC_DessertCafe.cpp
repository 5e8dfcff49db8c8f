/*
 * Switches the dessert-cafe host between closed and open and passes its taps on to the HUD button.
 * CheckCondition compares the level at Start and on level-ups until SetUnlock ends the listening.
 * _isLock is the state a tap reads, and SetLock and SetUnlock change it together with the two
 * panels.
 */
#include "world/npc/NPC_DessertCafe.h"

#include "core/DeferredCallHelper.h"
#include "core/EffectManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "data/handlers/TranslateHandler.h"
#include "missions/TutorialManager.h"
#include "state/GameManager.h"
#include "world/CharacterManager.h"

namespace {
// The HUD's dessert-cafe button takes these operations by name.
void SendToCafeButton(const char* operation) {
  if (engine::GameObject* button = Managers::UI().DessertCafeBtn.gameObject()) button->SendMessage(operation);
}
}  // namespace

void NPC_DessertCafe::Awake() {
  NPC::Awake();
  Managers::Character().DessertCafe = this;
  Managers::Observer().ePlayerLevelUp.Add(this, &NPC_DessertCafe::CheckCondition);
}

void NPC_DessertCafe::Start() { CheckCondition(); }

void NPC_DessertCafe::OnDestroy() {
  NPC::OnDestroy();
  if (Managers::Instance()) Managers::Observer().ePlayerLevelUp.Remove(this, &NPC_DessertCafe::CheckCondition);
}

void NPC_DessertCafe::CheckCondition() {
  if (_isLowLevel()) SetLock();
  else SetUnlock();
}

void NPC_DessertCafe::SetLock() {
  _isLock = true;
  if (engine::GameObject* open = _enablePanel.Get()) open->SetActive(false);
  if (engine::GameObject* closed = _disablePanel.Get()) closed->SetActive(true);
}

void NPC_DessertCafe::SetUnlock() {
  _isLock = false;
  // An open cafe needs no more level checks, so later level-ups no longer reach CheckCondition.
  Managers::Observer().ePlayerLevelUp.Remove(this, &NPC_DessertCafe::CheckCondition);
  if (engine::GameObject* open = _enablePanel.Get()) open->SetActive(true);
  if (engine::GameObject* closed = _disablePanel.Get()) closed->SetActive(false);
}

// Closes the cafe for the lesson whatever the level is; PlayUnlockAnimation opens it again through
// SetUnlock.
void NPC_DessertCafe::SetTutorial() { SetLock(); }

void NPC_DessertCafe::PlayUnlockAnimation() {
  // The host may be destroyed during the delay, so the callback keeps a handle; if it no longer
  // resolves, neither the unlock nor the tutorial step happens.
  engine::Handle<NPC_DessertCafe> self(this);
  DeferredCallHelper::DelayCallBack(kUnlockDelaySeconds, [self] {
    NPC_DessertCafe* me = self.Get();
    if (!me) return;
    Managers::Effect().PlayEffect(me->transform().position().xy(), EffectType::Dust, 5, 1, 0);
    me->SetUnlock();
    Managers::Tutorial().NextTutorial(false);
  });
}

void NPC_DessertCafe::Selected() {
  if (InVisitedTown()) return;
  // Tested before the tutorial gate, so a closed cafe answers with its level message even during a
  // lesson.
  if (_isLock) {
    Managers::Game().SendMessage(TranslateHandler::ConvertLvText("LvOpen", _reqLevel));
    return;
  }
  TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.IsTutorial && !tutorial.ContainsKeyByTouch(TutorialKey::EnterToDessertCafe)) return;
  ButtonSound();
  SendToCafeButton("EnableButton");
}

void NPC_DessertCafe::Deselected() {
  // While a tutorial runs, a deselect leaves the button alone.
  if (!Managers::Tutorial().IsTutorial) SendToCafeButton("DisableButton");
}

void NPC_DessertCafe::StartEnergyTextUpdate() {
  if (engine::GameObject* field = _energyField.Get()) field->SendMessage("Initialize");
}

void NPC_DessertCafe::StopEnergyTextUpdate() {
  if (engine::GameObject* field = _energyField.Get()) field->SendMessage("StopTimeKeeper");
}
