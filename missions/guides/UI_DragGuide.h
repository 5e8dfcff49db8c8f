#pragma once
// The tutorial's drag guide: a hand that drags a picture from a start to an end position, looped
// without end (hidden picture, 0.3 s; pressing hand, 0.5 s; picture shown, move to the end in
// 1.5 s, 0.3 s; open hand, 0.3 s). Set again replaces the loop; Disable hides the children only.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {
struct Sprite;
namespace ui {
class Image;
}
}  // namespace engine

class UI_DragGuide : public engine::Component {
 public:
  std::string _pressUpHand = "Tutorial_Hand_Idle";
  std::string _pressDownHand = "Tutorial_Hand_Hit";
  engine::Handle<engine::ui::Image> _furniture;
  engine::Handle<engine::ui::Image> _hand;

  template <class V>
  void Visit(V& v) {
    v("_pressUpHand", _pressUpHand);
    v("_pressDownHand", _pressDownHand);
    v("_furniture", _furniture);
    v("_hand", _hand);
  }

  void OnDestroy() override;
  void Set(engine::Vector3 startPos, engine::Vector3 endPos, const std::shared_ptr<const engine::Sprite>& sprite,
           float size);
  void Enable();
  void Disable();
  const engine::tween::SequencePtr& MoveSequence() const { return _moveSeq; }

 private:
  engine::tween::SequencePtr _moveSeq;
};
