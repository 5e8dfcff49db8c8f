#pragma once
// The tutorial's dimming overlay with a movable hole: registers as TutorialManager::HighlightArea;
// shown and hidden through the canvas group on its object (opacity 1 or 0).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"
#include "engine/math/Vector.h"

namespace engine::ui {
class CanvasGroup;
}

class HighlightArea : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _hole;

  template <class V>
  void Visit(V& v) {
    v("_hole", _hole);
  }

  void Awake() override;
  // The hole takes the target's world position (or position) and the size.
  void SetHole(engine::GameObject* target, engine::Vector2 size);
  void SetHole(engine::Vector3 position, engine::Vector2 size);
  void Enable();
  void Disable();
  // Whether the overlay shows, and the object its hole was set on (empty when set on a position).
  bool IsShown() const;
  engine::GameObject* Target() const { return _target.Get(); }

 private:
  engine::Handle<engine::ui::CanvasGroup> _canvasGroup;
  engine::Handle<engine::GameObject> _target;
};
