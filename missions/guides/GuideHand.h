#pragma once
// The tapping hand of a touch guide: placed and mirrored by the side it points from, then a tap
// loop without end (open hand, turn to 10 degrees in 0.2 s, pressing hand, 0.2 s, open hand,
// back to 0 degrees in 0.5 s).
#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

enum class TouchGuideDir : int;
namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

class GuideHand : public engine::Component {
 public:
  std::string _idle = "Tutorial_Hand_Idle";
  std::string _hit = "Tutorial_Hand_Hit";

  template <class V>
  void Visit(V& v) {
    v("_idle", _idle);
    v("_hit", _hit);
  }

  void Start() override { Play(); }
  void OnDestroy() override;
  void Init();
  // The tap loop where the hand stands.
  void Play();
  void Play(TouchGuideDir dir);
  void Enable();
  void Disable();

  // The anchored position and mirroring (x, y scale signs) of a side.
  struct Placement {
    float x, y;
    bool mirrorX, mirrorY;
  };
  static Placement PlacementFor(TouchGuideDir dir);

 private:
  engine::Handle<engine::ui::RectTransform> _rect;
  engine::Handle<engine::ui::Image> _img;
  engine::tween::SequencePtr _seq;
};
