#pragma once
// A tab of the shop: a main tab of the shop's tab row swaps its selected and deselected panels and
// restarts its selected animation; a sub-tab inside a panel takes the base look and grows its label
// to 1.2 (back to 1.0 when deselected) over 0.3 s. The red dot shows through SetNotice.
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "core/widgets/Category.h"

namespace engine {
class Animator;
}

class ShopCategory : public Category {
 public:
  static constexpr float kLabelScale = 1.2f;
  static constexpr float kLabelSeconds = 0.3f;

  engine::GameObject* _textObj = nullptr;
  bool isMain = false;
  engine::GameObject* _SelectedPanel = nullptr;
  engine::GameObject* _DeselectedPanel = nullptr;
  engine::Animator* _SelectedAnim = nullptr;
  engine::GameObject* _noticeDot = nullptr;

  template <class V>
  void Visit(V& v) {
    Category::Visit(v);
    v("isMain", isMain);
  }

  void Selected() override;
  void Deseleted() override;
  void SetNotice(bool active);
  bool NoticeShown() const;

 private:
  void ScaleLabel(float to);
  engine::tween::TweenPtr _labelTween;
};
