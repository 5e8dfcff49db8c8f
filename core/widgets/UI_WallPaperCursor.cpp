/*
 * Carries a wallpaper sample with the finger and applies it on a tap. Move keeps _hasCollider in
 * step with the wall under the finger, the tap handler passes that to ChangeWallPaper, and a tween
 * then grows the blot before the wall's sprite is replaced. _isPainting is held from the start of
 * the tween to its completion, so the blot's position and the chosen wallpaper can't change in
 * between.
 */
#include "core/widgets/UI_WallPaperCursor.h"

#include "core/InputManager.h"
#include "core/Managers.h"
#include "engine/assets/Assets.h"
#include "engine/camera/Camera.h"
#include "engine/camera/LayerMask.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tweens.h"
#include "state/GameManager.h"

void UI_WallPaperCursor::Awake() {
  _img = gameObject()->GetComponent<engine::ui::Image>();
  _wallPaperMask = engine::LayerMask::GetMask({kMaskLayer});
  InputManager& input = Managers::Input();
  // Removing first keeps a single subscription if Awake runs again; two would handle each tap
  // twice.
  input.OnIgnoreUITouchAction.Remove(this, &UI_WallPaperCursor::OnEndDragged);
  input.OnIgnoreUITouchAction.Add(this, &UI_WallPaperCursor::OnEndDragged);
}

void UI_WallPaperCursor::OnDestroy() {
  // The tween is stopped before the cursor goes, so it doesn't keep scaling the blot.
  if (_paintTween) _paintTween->Kill();
  _paintTween.reset();
  // The managers may already be gone at shutdown, so the instance is tested before the input
  // channel is used.
  if (Managers::Instance()) Managers::Input().OnIgnoreUITouchAction.Remove(this, &UI_WallPaperCursor::OnEndDragged);
}

float UI_WallPaperCursor::CursorOffset() const { return Managers::Game().CursorPosition; }

void UI_WallPaperCursor::OnEndDragged(TouchEvtType evt) {
  if (evt != TouchEvtType::Click) return;
  // Must come before Disable, which clears the _hasCollider flag that ChangeWallPaper tests; in
  // the other order no tap would paint.
  ChangeWallPaper();
  Disable();
}

void UI_WallPaperCursor::SetCursor(std::string sprite) {
  if (engine::ui::Image* img = _img.Get()) img->sprite = std::move(sprite);
  Enable();
}

void UI_WallPaperCursor::Enable() {
  if (engine::Camera* camera = engine::Camera::main()) {
    const engine::Vector2 touch = engine::Input::mousePosition();
    engine::Vector3 at = camera->ScreenToWorldPoint({touch.x, touch.y, 0});
    at.y += CursorOffset();
    // The cursor is kept on the z = 0 plane, whatever depth the conversion returns.
    at.z = 0;
    transform().SetPosition(at);
  }
  if (engine::ui::Image* img = _img.Get()) img->SetEnabled(true);
}

void UI_WallPaperCursor::Move(engine::Vector3 mousePos) {
  if (_isPainting) return;
  // The given position serves for the wall test only when there is no main camera; otherwise the
  // current touch is converted instead.
  engine::Vector2 touchWorld{mousePos.x, mousePos.y};
  if (engine::Camera* camera = engine::Camera::main()) {
    const engine::Vector2 touch = engine::Input::mousePosition();
    touchWorld = camera->ScreenToWorldPoint({touch.x, touch.y, 0}).xy();
  }
  // The test uses the point under the finger, without the cursor's offset, so the raised sample
  // can lie outside the wall while painting is still allowed.
  const bool overWall = engine::Physics2D::OverlapPoint(touchWorld, _wallPaperMask) != nullptr;
  engine::GameObject* paint = _paint.Get();
  // The blot is switched only on entering or leaving a wall, not on each move.
  if (overWall && !_hasCollider) {
    _hasCollider = true;
    if (paint) paint->SetActive(true);
  } else if (!overWall && _hasCollider) {
    _hasCollider = false;
    if (paint) paint->SetActive(false);
  }
  const engine::Vector3 at = mousePos + engine::Vector3{0, CursorOffset(), 0};
  transform().SetPosition(at);
  if (paint) paint->transform().SetPosition(at);
}

void UI_WallPaperCursor::SetWallPaper(std::shared_ptr<const engine::Sprite> frontWallPaper) {
  if (_isPainting) return;
  if (engine::SpriteRenderer* front = _frontWallPaper.Get()) front->sprite = std::move(frontWallPaper);
}

void UI_WallPaperCursor::SetWallPaperByName(std::string path) {
  // Splits at the last slash, so "Walls/Set1/Blue" loads the atlas "Walls/Set1" and takes the
  // sprite "Blue". A path without a slash is ignored.
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return;
  const auto atlas = engine::Assets::Load<engine::SpriteAtlas>(path.substr(0, slash));
  // An atlas that fails to load passes null on, which empties the front sprite.
  SetWallPaper(atlas ? atlas->GetSprite(path.substr(slash + 1)) : nullptr);
}

void UI_WallPaperCursor::ChangeWallPaper() {
  if (!_hasCollider || _isPainting) return;
  engine::GameObject* paint = _paint.Get();
  if (!paint) return;
  _isPainting = true;
  // The callback holds a handle rather than this, so it can find out that the cursor was destroyed
  // and do nothing.
  engine::Handle<UI_WallPaperCursor> self(this);
  _paintTween = engine::tween::Scale(paint->transform(), kPaintScale, kPaintSeconds);
  _paintTween->SetTarget(paint);
  _paintTween->OnComplete([self] {
    UI_WallPaperCursor* cursor = self.Get();
    if (!cursor) return;
    engine::SpriteRenderer* origin = cursor->_originWallPaper.Get();
    const engine::SpriteRenderer* front = cursor->_frontWallPaper.Get();
    if (origin && front) origin->sprite = front->sprite;
    if (engine::GameObject* blot = cursor->_paint.Get()) {
      blot->SetActive(false);
      // The blot goes back to scale 1 while hidden, so the next painting grows from the start
      // again.
      blot->transform().SetLocalScale({1, 1, 1});
    }
    // Released last, once the wall has its new sprite and the blot is reset; until then Move,
    // SetWallPaper and ChangeWallPaper return early.
    cursor->_isPainting = false;
  });
}

void UI_WallPaperCursor::Disable() {
  // Only the flag and the picture are reset, so a blot that is still growing stays visible until
  // the tween completes.
  _hasCollider = false;
  if (engine::ui::Image* img = _img.Get()) img->SetEnabled(false);
}
