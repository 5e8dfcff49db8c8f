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
  // The objects the drag goes between, when it was set from them (Set from positions forgets them).
  void SetEnds(engine::GameObject* from, engine::GameObject* to);
  // Where the last Set drags from and to (world positions), its objects (empty when none or gone),
  // and whether the hand shows.
  engine::Vector3 StartPos() const { return _startPos; }
  engine::Vector3 EndPos() const { return _endPos; }
  engine::GameObject* StartObject() const { return _startObject.Get(); }
  engine::GameObject* EndObject() const { return _endObject.Get(); }
  bool IsShown() const;

 private:
  engine::tween::SequencePtr _moveSeq;
  engine::Vector3 _startPos{};
  engine::Vector3 _endPos{};
  engine::Handle<engine::GameObject> _startObject;
  engine::Handle<engine::GameObject> _endObject;
};
