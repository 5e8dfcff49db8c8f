/*
 * Turns a press into two independent effects: the shared punch sequence, whose popup comes later,
 * and an immediate camera move. The move has a fixed target during a tutorial and a searched one
 * otherwise; when no target is found, the sound and the punch still play. GainEffect builds a
 * separate punch that ends by hiding the button.
 */
#include "core/hud/buttons/UI_MainHousing.h"

#include <limits>

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "engine/camera/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tweens.h"
#include "missions/TutorialManager.h"
#include "state/GameManager.h"
#include "world/camera/CameraController.h"
#include "world/grid/FloorArea.h"
#include "world/grid/GridManager.h"

void UI_MainHousing::Awake() {
  UI_Button::Awake();
  Managers::UI().MainHousing = this;
}

void UI_MainHousing::Enable() {
  const TutorialManager& tutorial = Managers::Tutorial();
  // A tutorial without the key leaves the button as it is rather than hiding it.
  if (tutorial.IsTutorial && !tutorial.ContainsKey(TutorialKey::Housing)) return;
  gameObject()->SetActive(true);
}

void UI_MainHousing::TryShowPopup() {
  if (!CanTakePress()) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  if (_touchadSeq) _touchadSeq->Restart();
  FocusCameraPosition();
}

void UI_MainHousing::FocusCameraPosition() {
  CameraController* camera = Managers::Game().Camera.Get();
  TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.IsTutorial) {
    // The guides are cleared before the camera is tested, so they go away even when there is no
    // camera to move.
    tutorial.HideGuideText();
    tutorial.HideTouchGuide(true);
    if (camera) camera->Focus({0, 0, -10}, kFocusSeconds, kTutorialFocusSize);
    return;
  }
  if (!camera) return;
  const engine::Vector3 at = camera->transform().position();
  if (!engine::Physics2D::OverlapPoint({at.x, at.y}, engine::LayerMask::GetMask({"FoodMarket"}))) return;
  const FloorArea* nearest = nullptr;
  float best = std::numeric_limits<float>::infinity();
  for (const auto& handle : Managers::Grid().FloorAreaList) {
    const FloorArea* area = handle.Get();
    if (!area) continue;
    const engine::Vector3 p = area->transform().position();
    const float dx = p.x - at.x, dy = p.y - at.y;
    // Squared distance is enough for ranking and saves the root: offsets (3, 4) and (5, 1) give 25
    // and 26, so the first area wins. On a tie the strict comparison keeps the area that comes
    // earlier in the list.
    const float distance = dx * dx + dy * dy;
    if (distance < best) {
      best = distance;
      nearest = area;
    }
  }
  // With no live floor area nearest stays null and the camera does not move.
  if (nearest) camera->Focus(nearest->transform().position(), kFocusSeconds, camera->CurrentOrthographicSize());
}

void UI_MainHousing::GainEffect() {
  namespace tw = engine::tween;
  tw::SequencePtr seq = tw::MakeSequence();
  AppendPunch(*seq, _targetRect.Get(), kPunchSeconds, kScalePunchSeconds);
  // The callback runs after the punch, when the button may be gone, so it holds a handle and looks
  // the button up again.
  engine::Handle<UI_MainHousing> self(this);
  seq->SetTarget(this);
  seq->OnComplete([self] {
    if (UI_MainHousing* button = self.Get()) button->Disable();
  });
}

void UI_MainHousing::SetNotice(bool shown) {
  if (engine::GameObject* notice = _ui_Notice.Get()) notice->SetActive(shown);
}
