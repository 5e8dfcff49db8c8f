#include "core/widgets/UIRedeemer.h"

#include <algorithm>

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/UIManager.h"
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

void UIRedeemer::Start() { CheckCondition(); }

void UIRedeemer::OnDestroy() {
  if (!Managers::Instance()) return;
  ObserverManager& hub = Managers::Observer();
  hub.eStartTutorial.Remove(this, &UIRedeemer::CheckCondition);
  hub.eEndTutorial.Remove(this, &UIRedeemer::CheckCondition);
  hub.ePlayerLevelUp.Remove(this, &UIRedeemer::CheckCondition);
}

void UIRedeemer::Update() {
  engine::Scene* scene = engine::Engine::Get().scenes.ActiveScene();
  if (scene && scene->name() == "Main") OnUpdate();
}

void UIRedeemer::OnUpdate() {
  NPC* npc = _targetNPC.Get();
  CameraController* controller = Managers::Game().Camera.Get();
  engine::Camera* camera = controller ? controller->MainCamera() : nullptr;
  if (!npc || !camera) {
    _inCamera = false;
    return;
  }
  const engine::Vector3 at = camera->WorldToViewportPoint(npc->transform().position());
  _inCamera = at.x >= 0 && at.x <= 1 && at.y >= 0 && at.y <= 1;
  if (engine::GameObject* arrow = _arrow.Get()) {
    const engine::Vector3 clamped{std::clamp(at.x, kViewMargin, 1 - kViewMargin),
                                  std::clamp(at.y, kViewMargin, 1 - kViewMargin), 0};
    arrow->transform().SetPosition(camera->ViewportToWorldPoint(clamped));
  }
}

void UIRedeemer::Touched() {
  if (Managers::Tutorial().IsTutorial) {
    Managers::Game().SendMessage(TranslateHandler::ReadText("Message_Tutorial"));
    return;
  }
  if (Managers::UI().AnyPopupVisible()) return;
  if (NPC* npc = _targetNPC.Get()) npc->Selected();
}

void UIRedeemer::EnableSpeech() {
  _speechActivated = true;
  _isDisableAll = false;
  if (engine::GameObject* speech = _speech.Get()) speech->SetActive(true);
  DisableArrow();
}

void UIRedeemer::DisableSpeech() {
  _speechActivated = false;
  if (engine::GameObject* speech = _speech.Get()) speech->SetActive(false);
}

void UIRedeemer::EnableArrow() {
  if (engine::GameObject* arrow = _arrow.Get()) arrow->SetActive(true);
}

void UIRedeemer::DisableArrow() {
  if (engine::GameObject* arrow = _arrow.Get()) arrow->SetActive(false);
}

void UIRedeemer::Enable() { gameObject()->SetActive(true); }

void UIRedeemer::Disable() { gameObject()->SetActive(false); }

void UIRedeemer::DisableAll() {
  _isDisableAll = true;
  DisableSpeech();
  DisableArrow();
}
