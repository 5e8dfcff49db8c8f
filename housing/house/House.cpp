/*
 * Answers taps with the enter-house button and controls how the building looks on the map. Enable
 * and Disable switch the whole object, and both keep the DisableArrow handler on eHousingEnd in
 * step with that, so the arrow goes out when housing ends. SetColor serves Show and Hide, which
 * tint the building without deactivating it.
 */
#include "housing/house/House.h"

#include <limits>

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/SceneManagerEx.h"
#include "core/SceneType.h"
#include "core/UIManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "housing/HousingManager.h"
#include "housing/house/UI_PlayerHouseButton.h"
#include "missions/TutorialManager.h"
#include "world/touch/TouchSlots.h"

void House::Selected() {
  if (Managers::Tutorial().IsTutorial) return;
  ShowEnterButton(false);
}

void House::Deselected() {
  if (Managers::Tutorial().IsTutorial) return;
  if (UI_PlayerHouseButton* button = Managers::UI().PlayerHouseBtn.Get()) button->DisableButton();
}

void House::ShowEnterButton(bool isLock) {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  if (UI_PlayerHouseButton* button = Managers::UI().PlayerHouseBtn.Get()) button->EnableButton(PointerPosition(), isLock);
}

engine::Vector3 House::PointerPosition() const { return transform().position() + _pointerPos; }

void House::Subscribe() { SubscribeTouchSlots(this); }

int32_t House::GetLayer() { return std::numeric_limits<int32_t>::max(); }

float House::GetYPos() { return transform().position().y; }

void House::SubscribeHousingEnd() {
  auto& end = Managers::Observer().eHousingEnd;
  // Enable and OnEnable both subscribe, so removing first keeps a single entry on the event
  // however often this runs.
  end.Remove(this, &House::DisableArrow);
  end.Add(this, &House::DisableArrow);
}

void House::UnsubscribeHousingEnd() { Managers::Observer().eHousingEnd.Remove(this, &House::DisableArrow); }

void House::OnEnable() { SubscribeHousingEnd(); }

void House::OnDisable() { UnsubscribeHousingEnd(); }

void House::OnDestroy() {
  UnsubscribeHousingEnd();
  // With auto-kill off the tween outlives its own finish, so it has to be killed here.
  if (_enableTween) _enableTween->Kill();
}

void House::Enable() {
  SubscribeHousingEnd();
  // The punch is built on the first Enable and replayed by Restart afterwards, which works only
  // because auto-kill is off.
  if (!_enableTween) {
    _enableTween = engine::tween::PunchScale(transform(), {-0.1f, 0.15f, 0}, 0.3f, 10, 1);
    _enableTween->SetAutoKill(false);
  }
  _enableTween->Restart();
  gameObject()->SetActive(true);
  if (Managers::Housing().IsHousing) EnableArrow();
}

void House::Disable() {
  UnsubscribeHousingEnd();
  gameObject()->SetActive(false);
}

void House::EnableArrow() {
  if (engine::GameObject* arrow = _arrow.Get())
    arrow->SetActive(!Managers::Scene().IsActiveScene(SceneType::OtherPlayer));
}

void House::DisableArrow() {
  if (engine::GameObject* arrow = _arrow.Get()) arrow->SetActive(false);
}

// Overwrites the full colour of each renderer, so a tint set elsewhere is lost: Show gives white,
// not the colour from before Hide.
void House::SetColor(engine::Color color) {
  for (engine::SpriteRenderer* renderer : gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
    renderer->color = color;
}

void House::Show() { SetColor(engine::Color::White()); }

void House::Hide() { SetColor(_transparentColor); }
