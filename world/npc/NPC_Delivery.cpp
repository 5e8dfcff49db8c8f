/*
 * Keeps the delivery clerk's lock panel and on/off state in step with the player's level. Init
 * makes the whole check; Start runs it once and the level-up event runs it again, so it has to
 * stay repeatable. The listener added in Awake is taken off in OnDestroy.
 */
#include "world/npc/NPC_Delivery.h"

#include "core/EffectManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "data/handlers/TranslateHandler.h"
#include "world/CharacterManager.h"

void NPC_Delivery::Awake() {
  NPC::Awake();
  Managers::Character().DeliveryNPC = this;
  MakePunch();
  Managers::Observer().ePlayerLevelUp.Add(this, &NPC_Delivery::Init);
}

void NPC_Delivery::Start() { Init(); }

void NPC_Delivery::OnDestroy() {
  NPC::OnDestroy();
  // The managers' instance may already be gone at teardown, so it is tested before the observer is
  // reached.
  if (Managers::Instance()) Managers::Observer().ePlayerLevelUp.Remove(this, &NPC_Delivery::Init);
}

void NPC_Delivery::Init() {
  engine::GameObject* panel = _lockedPanel.Get();
  if (_isLowLevel()) {
    if (panel) panel->SetActive(true);
    if (engine::ui::Text* label = _lockedTMP.Get()) {
      label->SetText(TranslateHandler::ConvertLvText("LvOpen", kLockedLevelText));
      Managers::Font().SetupFont(*label);
    }
    Disable();
  } else {
    if (panel) panel->SetActive(false);
    Enable();
  }
}

void NPC_Delivery::AppearNpc() {
  Managers::Effect().PlayEffect(transform().position().xy(), EffectType::Dust, 3, 1, 1);
  gameObject()->SetActive(true);
}

void NPC_Delivery::Selected() {
  if (InVisitedTown()) return;
  if (TutorialBlocks(TutorialKey::Delivery)) return;
  PlayPunch();
  // The popup is opened by the transition's callback, not directly by the tap.
  Managers::UI().PlayTransition(TransitionType::Ink, [] { Managers::UI().ShowPopup("Delivery"); }, InkSprite::Pattern_26);
}
