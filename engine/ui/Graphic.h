#pragma once
// Graphics: anything a canvas would draw. Each has a colour and may take touches (raycast
// target); Image adds the sprite it shows (by name) and its fill amount.
#include <memory>
#include <string>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine::ui {

class RectTransform;
class Canvas;

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  template <class V>
  void Visit(V& v) {
    v("color", color);
    v("raycastTarget", raycastTarget);
  }

  RectTransform* rectTransform() const;
  Canvas* canvas() const;
  // Whether a touch at the screen point hits this graphic: active and enabled, a raycast target,
  // inside its rectangle, under an enabled canvas, and not switched off by a canvas group.
  bool Raycast(Vector2 screenPoint) const;
  // The same, wherever the point: active and enabled, a raycast target, and so on.
  bool TakesRaycasts() const;
  float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }
};

class Image : public Graphic {
 public:
  std::string sprite;  // the sprite's name; empty shows none
  std::string atlas;   // the atlas it came from, when set from a sprite asset
  float fillAmount = 1.0f;

  template <class V>
  void Visit(V& v) {
    Graphic::Visit(v);
    v("sprite", sprite);
    v("fillAmount", fillAmount);
  }

  void SetSprite(const std::shared_ptr<const Sprite>& s) {
    sprite = s ? s->name : std::string();
    atlas = s ? s->atlasPath : std::string();
  }
  bool HasSprite() const { return !sprite.empty(); }
};

}  // namespace engine::ui
