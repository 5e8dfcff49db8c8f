#pragma once
// The guide text box "UI_TutorialGuideText": a short text with a character portrait. Its parts
// (_child) show and hide together; the second part is the character panel. Moves take 0.25 s.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

class CostumeController;
namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

class UI_TutorialGuideText : public engine::Component {
 public:
  static constexpr float kMoveSeconds = 0.25f;

  engine::Handle<CostumeController> _portrait;
  engine::Handle<engine::ui::Text> _text;
  std::vector<engine::Handle<engine::GameObject>> _child;

  template <class V>
  void Visit(V& v) {
    v("_portrait", _portrait);
    v("_text", _text);
    v("_child", _child);
  }

  void OnDestroy() override;
  // Fills the box with guide text row index: the text in the current language and the portrait.
  void Init(int index);
  void SetPos(engine::Vector3 worldPos);
  void SetAnchorPos(engine::Vector2 anchorPos);
  void SetTargetPos(engine::GameObject* target, float offsetX, float offsetY);
  void ResetAnchor();
  engine::GameObject* GetCharacterPanel() const;
  void Enable();
  void Disable();
  // Whether the box shows, and the object SetTargetPos placed it beside (empty when placed by a
  // position or gone).
  bool IsShown() const;
  engine::GameObject* Target() const { return _target.Get(); }

 private:
  engine::ui::RectTransform* Rect() const;
  void StartMove(engine::tween::TweenPtr move);

  engine::Handle<engine::ui::RectTransform> _parentRect;
  engine::tween::TweenPtr _move;
  engine::Handle<engine::GameObject> _target;
};
