#pragma once
// The ink transition: a hole closes over an ink pattern and opens again. The pattern is set before
// every transition; the remodeling pattern also shows a construction sign.
#include <string>

#include "core/transitions/TransitionBase.h"
#include "core/transitions/TransitionType.h"
#include "engine/core/HandleJson.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

class Transition_Ink : public TransitionBase {
 public:
  static constexpr float kCloseSeconds = 1.0f;
  static constexpr float kHoldSeconds = 1.0f;
  static constexpr float kOpenSeconds = 1.0f;
  static constexpr engine::Vector2 kOpenHoleSize{3000, 0};

  engine::Handle<engine::ui::RectTransform> _hole;
  engine::Handle<engine::ui::Image> _pattern;
  engine::Handle<engine::GameObject> _construction;
  // Sprite names of the patterns.
  std::string _pattern14, _pattern17, _pattern25, _pattern26, _pattern27, _pattern34, _pattern36, _pattern38,
      _pattern40, _pattern45, _pattern49, _pattern50;

  template <class V>
  void Visit(V& v) {
    v("_hole", _hole);
    v("_pattern", _pattern);
    v("_construction", _construction);
    v("_pattern14", _pattern14);
    v("_pattern17", _pattern17);
    v("_pattern25", _pattern25);
    v("_pattern26", _pattern26);
    v("_pattern27", _pattern27);
    v("_pattern34", _pattern34);
    v("_pattern36", _pattern36);
    v("_pattern38", _pattern38);
    v("_pattern40", _pattern40);
    v("_pattern45", _pattern45);
    v("_pattern49", _pattern49);
    v("_pattern50", _pattern50);
  }

  void SetSprite(InkSprite type);

 protected:
  void BuildSequences() override;
};
