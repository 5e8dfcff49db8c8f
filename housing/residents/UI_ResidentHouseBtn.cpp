/*
 * Shows a floating enter button over a resident's plot and takes the player inside when it is
 * tapped. EnableButton remembers the plot, places the face on it, starts the rise and restarts the
 * hide timer built in Awake; OnSelected then enters the remembered plot and asks for the face to
 * be hidden. The timer and the tap both end in DisableButton, so the tutorial exception there
 * covers both.
 */
#include "housing/residents/UI_ResidentHouseBtn.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "housing/residents/Furniture_ResidentArea.h"
#include "missions/TutorialManager.h"

void UI_ResidentHouseBtn::Awake() {
  UI_Button::Awake();
  if (Managers::Instance()) Managers::UI().ResidentHouseBtn = this;
  // The timer holds a handle, not a raw pointer, so a call that comes after the button is gone
  // does nothing.
  engine::Handle<UI_ResidentHouseBtn> self(this);
  _disableTween = engine::tween::DelayedCall(
      kAutoHideSeconds,
      [self] {
        if (UI_ResidentHouseBtn* button = self.Get()) button->DisableButton();
      },
      true);
  _disableTween->SetTarget(this);
  // The one timer is reused for every showing: without this it would be discarded after its first
  // run and Restart could not start it again. It stays paused until EnableButton needs it.
  _disableTween->SetAutoKill(false);
  _disableTween->Pause();
}

void UI_ResidentHouseBtn::OnDestroy() {
  if (_move) _move->Kill();
  _move.reset();
  if (_disableTween) _disableTween->Kill();
  _disableTween.reset();
  UI_Button::OnDestroy();
}

bool UI_ResidentHouseBtn::IsShown() const {
  const engine::GameObject* face = _btn.Get();
  return face && face->activeSelf();
}

void UI_ResidentHouseBtn::EnableButton(Furniture_ResidentArea* area) {
  _residentArea = area;
  engine::GameObject* face = _btn.Get();
  if (!area || !face) return;
  const engine::Vector3 at = area->transform().position();
  face->transform().SetPosition(at);
  face->SetActive(true);
  if (_disableTween) _disableTween->Restart();
  // A rise still running from an earlier plot must stop, or two tweens would drive the same
  // transform.
  if (_move) _move->Kill();
  _move = engine::tween::Move(face->transform(), {at.x, at.y + kRise, at.z}, kRiseSeconds);
  TutorialManager& tutorial = Managers::Tutorial();
  if (!tutorial.ContainsKey(TutorialKey::ResidentHouseTouchable)) return;
  tutorial.DeleteKey(TutorialKey::ResidentHouseTouchable);
  tutorial.HideTouchGuide(true);
  engine::Handle<engine::GameObject> guided(face);
  // The guide waits for the end of the rise so that it points at the face in its final place. The
  // key is already deleted, so a later showing does not set up the guide again.
  _move->OnComplete([guided] {
    engine::GameObject* target = guided.Get();
    if (!target) return;
    TutorialManager& t = Managers::Tutorial();
    t.ShowGuideTextWithTarget(target, 401, 200, 200);
    t.ShowTouchGuide(target, 1, 1, 0, 0, "", false, true, true, TouchGuideDir::Right);
  });
}

void UI_ResidentHouseBtn::OnSelected() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.ContainsKey(TutorialKey::ResidentHouseTouchable)) {
    tutorial.HideTouchGuide(true);
    tutorial.DeleteKey(TutorialKey::ResidentHouseTouchable);
  }
  if (Furniture_ResidentArea* area = _residentArea.Get()) area->Enter();
  DisableButton();
}

void UI_ResidentHouseBtn::DisableButton() {
  if (Managers::Tutorial().IsTutorial) return;
  if (engine::GameObject* face = _btn.Get()) face->SetActive(false);
}
