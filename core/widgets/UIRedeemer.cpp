/*
 * Keeps a pointer arrow placed for one character and switches between arrow and speech bubble. Hub
 * events and Start lead to CheckCondition, which subclasses supply, while the per-frame dispatch
 * leads to OnUpdate, which they may override. The flags _speechActivated and _isDisableAll tie the
 * show and hide methods together and also decide whether the arrow is turned.
 */
#include "core/widgets/UIRedeemer.h"

#include <cmath>
#include <numbers>

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "core/UpdateManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/camera/Camera.h"
#include "engine/host/Engine.h"
#include "missions/TutorialManager.h"
#include "state/GameManager.h"
#include "world/camera/CameraController.h"
#include "world/npc/NPC.h"

void UIRedeemer::Awake() {
  ObserverManager& hub = Managers::Observer();
  hub.eStartTutorial.Add(this, &UIRedeemer::CheckCondition);
  hub.eEndTutorial.Add(this, &UIRedeemer::CheckCondition);
  hub.ePlayerLevelUp.Add(this, &UIRedeemer::CheckCondition);
}

void UIRedeemer::Start() {
  Managers::Updater().RegisterCustomUpdate(this);
  CheckCondition();
}

void UIRedeemer::OnDestroy() {
  // The managers may already be gone at shutdown, and then there is nothing left to unregister
  // from.
  if (!Managers::Instance()) return;
  Managers::Updater().RemoveCustomUpdate(this);
  ObserverManager& hub = Managers::Observer();
  hub.eStartTutorial.Remove(this, &UIRedeemer::CheckCondition);
  hub.eEndTutorial.Remove(this, &UIRedeemer::CheckCondition);
  hub.ePlayerLevelUp.Remove(this, &UIRedeemer::CheckCondition);
}

void UIRedeemer::CustomUpdate() {
  engine::Scene* scene = engine::Engine::Get().scenes.ActiveScene();
  if (scene && scene->name() == "Main") OnUpdate();
}

// Only points outside the limits are moved, so x = 0.05 stays while x = -0.01 becomes 0.1.
// Example: (1.2, 0.95) becomes (0.9, 0.9). z passes through unchanged, as the way back to world
// space needs the depth.
engine::Vector3 UIRedeemer::ClampToView(engine::Vector3 viewport) {
  if (viewport.x < 0) viewport.x = kViewLow;
  else if (viewport.x > 1) viewport.x = kViewHigh;
  if (viewport.y < 0) viewport.y = kViewLow;
  else if (viewport.y > kViewHigh) viewport.y = kViewHigh;
  return viewport;
}

bool UIRedeemer::IsInView(engine::Vector3 viewport) {
  return viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= kViewHigh;
}

void UIRedeemer::OnUpdate() {
  NPC* npc = _targetNPC.Get();
  CameraController* controller = Managers::Game().Camera.Get();
  engine::Camera* camera = controller ? controller->MainCamera() : engine::Camera::main();
  if (!npc || !camera) return;
  // The arrow starts on the character, then goes to the clamped point at the same depth.
  const engine::Vector3 at = npc->transform().position();
  const engine::Vector3 viewport = camera->WorldToViewportPoint(at);
  // Noted before the arrow is looked up, so the flag stays current even when no arrow is set.
  _inCamera = IsInView(viewport);
  engine::GameObject* arrow = _arrow.Get();
  if (!arrow) return;
  const engine::Vector3 clamped = ClampToView(viewport);
  // An unclamped point uses the character's exact position, which avoids rounding from the trip
  // through viewport space.
  const engine::Vector3 placed = clamped == viewport ? at : camera->ViewportToWorldPoint(clamped);
  arrow->transform().SetPosition(placed);
  LookAt(at, placed);
}

void UIRedeemer::LookAt(engine::Vector3 character, engine::Vector3 arrow) {
  if (_speechActivated) return;
  if (engine::GameObject* rot = _arrowRot.Get()) {
    // The 90 degrees taken off make straight up the zero pose: an arrow above the character gives
    // 0, one to its right gives -90.
    const float degrees =
        std::atan2(arrow.y - character.y, arrow.x - character.x) * 180.0f / std::numbers::pi_v<float> - 90.0f;
    rot->transform().SetLocalEulerAngles({0, 0, degrees});
  }
}

void UIRedeemer::Touched() {
  // Tested before the tutorial, so an open popup also holds back the toast.
  if (Managers::UI().AnyPopupVisible()) return;
  if (Managers::Tutorial().IsTutorial) {
    Managers::Game().SendMessage(TranslateHandler::ReadText("Message_Tutorial"));
    return;
  }
  if (NPC* npc = _targetNPC.Get()) npc->Selected();
}

void UIRedeemer::EnableSpeech() {
  if (_speechActivated) return;
  _speechActivated = true;
  // Lifts the DisableAll latch, so that the next DisableAll acts again.
  _isDisableAll = false;
  if (engine::GameObject* speech = _speech.Get()) speech->SetActive(true);
  DisableArrow();
}

void UIRedeemer::DisableSpeech() {
  if (!_speechActivated) return;
  _speechActivated = false;
  // The arrow that EnableSpeech hid is not brought back here; that takes a call to EnableArrow.
  if (engine::GameObject* speech = _speech.Get()) speech->SetActive(false);
}

void UIRedeemer::EnableArrow() {
  _isDisableAll = false;
  if (engine::GameObject* arrow = _arrow.Get()) arrow->SetActive(true);
}

void UIRedeemer::DisableArrow() {
  if (engine::GameObject* arrow = _arrow.Get()) arrow->SetActive(false);
}

void UIRedeemer::Enable() { gameObject()->SetActive(true); }

void UIRedeemer::Disable() { gameObject()->SetActive(false); }

void UIRedeemer::DisableAll() {
  if (_isDisableAll) return;
  // Cleared so that a later EnableSpeech is not turned away by its own guard.
  _speechActivated = false;
  _isDisableAll = true;
  if (engine::GameObject* speech = _speech.Get()) speech->SetActive(false);
  if (engine::GameObject* arrow = _arrow.Get()) arrow->SetActive(false);
}
