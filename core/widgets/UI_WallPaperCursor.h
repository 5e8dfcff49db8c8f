#pragma once
// The wallpaper cursor: a sample of a wallpaper that floats above the finger and paints the wall
// when the player taps over it.
//
// - SetCursor shows the sample at the touch (raised by GameManager::CursorPosition); Move follows
//   the finger and shows the paint blot while the finger is over a "WallPaperMask" collider; a tap
//   (a single-finger touch ended without a drag, on the channel that ignores the UI) paints and
//   hides the cursor.
// - Painting grows the blot to 23 in 0.5 s, then the wall takes the wallpaper to paint with; it runs
//   only over a wall and not while a painting runs, during which Move and SetWallPaper do nothing.
// Scenes bind SetCursor, SetWallPaper and Move; the code calls none of them.
#include <memory>
#include <string>

#include "core/TouchEvtType.h"
#include "engine/assets/AssetTypes.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

class UI_WallPaperCursor : public engine::Component {
 public:
  static constexpr const char* kMaskLayer = "WallPaperMask";
  static constexpr float kPaintScale = 23.0f;
  static constexpr float kPaintSeconds = 0.5f;

  engine::Handle<engine::SpriteRenderer> _originWallPaper;
  engine::Handle<engine::SpriteRenderer> _frontWallPaper;
  engine::Handle<engine::GameObject> _paint;

  template <class V>
  void Visit(V& v) {
    v("_originWallPaper", _originWallPaper);
    v("_frontWallPaper", _frontWallPaper);
    v("_paint", _paint);
  }

  void Awake() override;
  void OnDestroy() override;

  // The cursor's picture (a sprite name), then Enable.
  void SetCursor(std::string sprite);
  void Enable();
  void Move(engine::Vector3 mousePos);
  void SetWallPaper(std::shared_ptr<const engine::Sprite> frontWallPaper);
  // The same from a scene binding: "<atlas path>/<sprite name>".
  void SetWallPaperByName(std::string path);
  void ChangeWallPaper();
  void Disable();

  bool IsPainting() const { return _isPainting; }
  bool HasCollider() const { return _hasCollider; }
  int WallPaperMask() const { return _wallPaperMask; }

 private:
  void OnEndDragged(TouchEvtType evt);
  float CursorOffset() const;

  int _wallPaperMask = 0;
  engine::Handle<engine::ui::Image> _img;
  engine::tween::TweenPtr _paintTween;
  bool _isPainting = false;
  bool _hasCollider = false;
};
