/*
 * Places a ring and hand at a target's screen point, optionally holding the camera and starting a
 * hide timer. SetTween does not activate the object; Enable does that, and Disable ends the timer
 * and the camera hold.
 */
#include "missions/guides/TouchGuide.h"

#include "core/Managers.h"
#include "engine/camera/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "missions/guides/GuideHand.h"
#include "missions/guides/GuideLayout.h"
#include "state/GameManager.h"
#include "world/camera/CameraController.h"

namespace {
void SetCameraDrag(bool canDrag) {
  if (CameraController* cam = Managers::Game().Camera.Get()) cam->CanDragMove = canDrag;
}
}  // namespace

void TouchGuide::OnDestroy() {
  if (_autoHide) _autoHide->Kill();
}

void TouchGuide::SetTween(engine::GameObject* target, float, float size, float offsetX, float offsetY, bool autoHide,
                          bool camLock, bool showHand, TouchGuideDir dir) {
  _isCamLock = camLock;
  _target = engine::Handle<engine::GameObject>(target);
  if (camLock) SetCameraDrag(false);
  if (!_parentRect)
    if (engine::Transform* parent = gameObject()->transform().parent())
      _parentRect = parent->gameObject()->GetComponent<engine::ui::RectTransform>();
  const engine::Vector2 point = guide_layout::LocalPointOf(target, _parentRect.Get());
  gameObject()->transform().SetLocalScale({size, size, size});
  // The offsets are added in the parent's local space: point (60, 20) with offsets (10, -5) puts
  // the ring at (70, 15).
  if (engine::ui::RectTransform* ring = _circleRect.Get())
    ring->gameObject()->transform().SetLocalPosition({point.x + offsetX, point.y + offsetY, 0});
  if (GuideHand* hand = _hand.Get()) {
    if (showHand) {
      hand->Init();
      hand->Play(dir);
      hand->Enable();
    } else {
      hand->Disable();
    }
  }
  // A timer left from an earlier placement would hide the new one too soon.
  if (_autoHide) _autoHide->Kill();
  _autoHide = nullptr;
  if (autoHide) {
    engine::Handle<TouchGuide> self(this);
    _autoHide = engine::tween::DelayedCall(kAutoHideSeconds, [self] {
      if (TouchGuide* guide = self.Get()) guide->Disable(false);
    }, false);
    _autoHide->SetTarget(this);
  }
}

void TouchGuide::Enable() { gameObject()->SetActive(true); }

void TouchGuide::Disable(bool) {
  // An inactive guide returns here, so a repeated call changes nothing.
  if (!gameObject()->activeSelf()) return;
  // Dragging is given back only if this guide took it, so hiding an unlocked guide does not lift a
  // lock set elsewhere.
  if (_isCamLock) {
    _isCamLock = false;
    SetCameraDrag(true);
  }
  if (_autoHide) _autoHide->Kill();
  _autoHide = nullptr;
  gameObject()->SetActive(false);
}
