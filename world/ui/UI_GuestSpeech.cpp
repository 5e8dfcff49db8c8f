/*
 * Keeps a pooled, tappable bubble over a resident. Awake builds missing parts, wires the button
 * and creates one endless bobbing tween; Init then picks resident and icon, and Enable restarts
 * that tween for each use. Disable drops the resident, after which following and tapping do
 * nothing.
 */
#include "world/ui/UI_GuestSpeech.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Selectable.h"
#include "housing/residents/ResidentController.h"

void UI_GuestSpeech::Awake() {
  // The bubble has to exist first: the icon is parented to it, and the button and tween are
  // attached to it.
  if (!_bubble) _bubble = engine::GameObject::Create("Bubble", gameObject());
  if (!_icon) _icon = engine::GameObject::Create("Icon", _bubble.Get())->AddComponent<engine::ui::Image>();
  // The bubble's button taps the resident.
  auto* button = _bubble->GetComponent<engine::ui::Button>();
  if (!button) button = _bubble->AddComponent<engine::ui::Button>();
  button->onClick.Add(this, [this] { Selected(); });
  engine::Transform& bubble = _bubble->transform();
  // The bob is measured from the bubble's height at this moment: from 10 it swings to 25 and back,
  // 0.5 s each way.
  _floatTween = engine::tween::LocalMoveY(bubble, bubble.localPosition().y + kBobHeight, kBobDuration)
                    ->SetEase(engine::tween::Ease::OutQuart)
                    ->SetLoops(-1, engine::tween::LoopType::Yoyo)
                    ->SetAutoKill(false);
}

void UI_GuestSpeech::FixedUpdate() {
  // A bubble whose resident is gone stays where it is.
  if (ResidentController* guest = _guest.Get())
    transform().SetPosition(guest->transform().position() + engine::Vector3{0, kHeight, 0});
}

bool UI_GuestSpeech::IsPoolable() const { return !IsActivated; }

void UI_GuestSpeech::Init(ResidentController* guest, int type) {
  _guest = guest;
  // A type outside the list clears the sprite name: with three icons, 0 to 2 are valid.
  if (engine::ui::Image* icon = _icon.Get())
    icon->sprite = type >= 0 && type < static_cast<int>(_icons.size()) ? _icons[static_cast<size_t>(type)] : std::string();
}

void UI_GuestSpeech::Enable() {
  if (_floatTween) _floatTween->Restart();
  IsActivated = true;
  gameObject()->SetActive(true);
}

void UI_GuestSpeech::Disable() {
  _guest.Reset();
  IsActivated = false;
  gameObject()->SetActive(false);
}

void UI_GuestSpeech::Selected() {
  if (ResidentController* guest = _guest.Get()) guest->Selected();
}
