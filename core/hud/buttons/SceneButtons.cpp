/*
 * Handles the presses of several scene buttons, most of which end in a popup or a scene change
 * asked of UIManager. UI_PlayX4 also follows the main-screen controls through observer events, and
 * UI_TutorialSkip passes its press on to the scene's tutorial controller.
 */
#include "core/hud/buttons/SceneButtons.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "core/hud/buttons/UI_CapsuleGacha.h"
#include "core/widgets/UI_Button.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/scene/FindInScenes.h"
#include "engine/tween/Tweens.h"
#include "missions/TutorialController.h"

void UI_Map::Awake() { _rect = gameObject()->GetComponent<engine::ui::RectTransform>(); }

void UI_Map::ShowPopup() {
  // Tested at the press only; the popup opens when the punch ends, without a second look.
  if (Managers::UI().AnyPopupVisible()) return;
  namespace tw = engine::tween;
  tw::SequencePtr seq = tw::MakeSequence();
  UI_Button::AppendPunch(*seq, _rect.Get(), 0.3f, 0.2f);
  seq->SetTarget(this);
  // The callback captures nothing, so it does not depend on the button's own members.
  seq->OnComplete([] { Managers::UI().ShowPopup("Map", nullptr); });
}

void UI_InsideHousing::ShowPopup() { Managers::UI().ShowPopup("InsideHousing", nullptr); }

void UI_HouseExit::Exit() {
  // A press during loading is dropped, not kept for later.
  if (Managers::Data().IsDataLoading) return;
  Managers::UI().PlayTransitionWithSceneLoad(TransitionType::ShrinkingCircle, SceneType::Main, InkSprite::Pattern_14,
                                             nullptr, nullptr);
}

// The controller is looked up once, so one that is loaded afterwards isn't found. OnSkip then does
// nothing.
void UI_TutorialSkip::Start() { _controller = engine::FindInLoadedScenes<TutorialController>(); }

void UI_TutorialSkip::OnSkip() {
  if (TutorialController* controller = _controller.Get()) controller->StartTutorialSkip();
}

void UI_PlayX4::Awake() {
  if (!Managers::Instance()) return;
  ObserverManager& hub = Managers::Observer();
  // These callbacks must outlast Disable, or the hidden button could not be shown again by the
  // event; OnDestroy removes them.
  hub.eEnableCameraUI.Add(this, [this] { Enable(); });
  hub.eDisableCameraUI.Add(this, [this] { Disable(); });
}

void UI_PlayX4::OnDestroy() {
  if (!Managers::Instance()) return;
  Managers::Observer().eEnableCameraUI.Remove(this);
  Managers::Observer().eDisableCameraUI.Remove(this);
}

void UI_PlayX4::Start() {
  gameObject()->SetActive(Managers::UI().IsMainUIActivated);
  Disable();
}

void UI_PlayX4::Enable() {
  // While the capsule content is closed, this call changes nothing, so the controls can come up
  // without this button.
  if (UI_CapsuleGacha::IsContentOpen()) gameObject()->SetActive(true);
}

void UI_PlayX4::Disable() { gameObject()->SetActive(false); }

void UI_PlayX4::OpenPlayX4() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  Managers::UI().ShowPopup("PlayX4", nullptr);
}
