#pragma once
// The spotlight overlay: the screen darkened except for a hole around a target, with a touch block
// matched to the hole's rectangle.
//
// - On a world object or a world position the hole goes there, scaled by the size held within
//   1..5; on a UI element the overlay takes its anchors, the hole its anchored position, and the
//   size is held within 0.5..3. Each form then brings the overlay to the front and shows it.
// - The shape names ("circle", "oval", "rectangle") select no different hole.
// - HideSpotLight sets the overlay's anchors back to the centre and hides it.
// Scenes bind these; the code calls none of them.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"
#include "engine/math/Vector.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

class UI_SpotLight : public engine::Component {
 public:
  static constexpr float kWorldMin = 1.0f;
  static constexpr float kWorldMax = 5.0f;
  static constexpr float kUIMin = 0.5f;
  static constexpr float kUIMax = 3.0f;

  engine::Handle<engine::GameObject> _spotLightObj;
  engine::Handle<engine::ui::Image> _spotLightMask;
  engine::Handle<engine::ui::RectTransform> _touchBlock;

  template <class V>
  void Visit(V& v) {
    v("_spotLightObj", _spotLightObj);
    v("_spotLightMask", _spotLightMask);
    v("_touchBlock", _touchBlock);
  }

  void SpotLight(engine::GameObject* target, float size, const std::string& shape);
  void SpotLight(engine::Vector3 targetPos, float size, const std::string& shape);
  void SpotLight(engine::ui::RectTransform* target, float size, const std::string& shape);
  void HideSpotLight();

 private:
  void SetShape(const std::string& shape);
  void ShowAt(engine::Vector3 worldPos, float size);
  void Show(float scale);
  void SetTouchBlock();
  engine::ui::RectTransform* HoleRect() const;
  engine::ui::RectTransform* OverlayRect() const;
};
