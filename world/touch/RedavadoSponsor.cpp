/*
 * Makes the board a touch target that opens a popup when selected. Subscribe fills the selection
 * slots, and Selected then checks the scene and the tutorial before showing anything.
 */
#include "world/touch/RedavadoSponsor.h"

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/SceneManagerEx.h"
#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "missions/TutorialManager.h"
#include "world/touch/TouchSlots.h"

void RedavadoSponsor::Awake() { _renderer = gameObject()->GetComponent<engine::SpriteRenderer>(); }

void RedavadoSponsor::Selected() {
  if (Managers::Scene().CurrentSceneType != SceneType::Main) return;
  const TutorialManager& tutorial = Managers::Tutorial();
  // A running tutorial blocks the tap unless its touch check accepts TutorialKey::None.
  if (tutorial.IsTutorial && !tutorial.ContainsKeyByTouch(TutorialKey::None)) return;
  Managers::UI().ShowPopup("RedavadoSponsor", nullptr);
}

void RedavadoSponsor::Deselected() { engine::Debug::Log(gameObject()->name() + " : Deselected."); }

void RedavadoSponsor::Subscribe() { SubscribeTouchSlots(this); }

// Without a sprite renderer the board ranks at layer 0.
int32_t RedavadoSponsor::GetLayer() { return _renderer ? _renderer->sortingOrder : 0; }

float RedavadoSponsor::GetYPos() { return transform().position().y; }
