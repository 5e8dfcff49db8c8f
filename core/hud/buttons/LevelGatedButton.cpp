/*
 * Combines two conditions for a button's visibility: its own state in shown_ and whether the
 * main-screen controls are up. CheckCondition, Enable and Disable set the first, and the observer
 * events apply the second without changing it.
 */
#include "core/hud/buttons/LevelGatedButton.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "data/DataManager.h"
#include "engine/tween/Tweens.h"
#include "missions/TutorialManager.h"
#include "state/records/Json_Client_Player.h"

void LevelGatedButton::Awake() {
  if (!Managers::Instance()) return;
  ObserverManager& hub = Managers::Observer();
  // Subscribed from Awake to OnDestroy, not while enabled, because a hidden button must still hear
  // the event that brings it back. The callbacks capture this, so OnDestroy has to remove them.
  hub.eEnableCameraUI.Add(this, [this] { FollowMainScreen(true); });
  hub.eDisableCameraUI.Add(this, [this] { FollowMainScreen(false); });
}

void LevelGatedButton::OnDestroy() {
  if (!Managers::Instance()) return;
  Managers::Observer().eEnableCameraUI.Remove(this);
  Managers::Observer().eDisableCameraUI.Remove(this);
}

void LevelGatedButton::CheckCondition() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  // Without a player row the button is hidden.
  Show(player && player->Level >= level_);
}

void LevelGatedButton::Show(bool shown) {
  shown_ = shown;
  gameObject()->SetActive(shown);
}

// With shown_ false, the controls coming up leave the button hidden.
void LevelGatedButton::FollowMainScreen(bool up) { gameObject()->SetActive(up && shown_); }

void LevelGatedButton::OnSelected() {
  const TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.IsTutorial && !tutorial.ContainsKeyByTouch(key_)) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  if (engine::GameObject* icon = _icon.Get()) engine::tween::PunchScale(icon->transform(), {0.1f, 0.1f, 0.1f}, 0.2f, 10, 1);
  Managers::UI().ShowPopup(popup_, nullptr);
}

void UI_CelebRecruit::Awake() {
  // The base call makes the event subscriptions; without it the button would not follow the main
  // screen.
  LevelGatedButton::Awake();
  Managers::UI().CelebRecruitUI = this;
}

void UI_WaitingResident::Awake() {
  LevelGatedButton::Awake();
  Managers::UI().WaitingResidentUI = this;
}
