#pragma once
// The pass list's part of the season-pass lesson: once the list has opened, the lesson line
// "Tutorial_24_Content_00" clears and the lesson hands back to the list; it can point at the first
// season-pass entry or the close button and lock the list's other controls.
#include <vector>

#include "engine/core/Component.h"

namespace engine::ui {
class Button;
class ScrollRect;
}  // namespace engine::ui

class PassListTutorialHandler : public engine::Component {
 public:
  std::vector<engine::ui::Button*> _buttons;
  engine::ui::Button* _hideBtn = nullptr;
  engine::ui::ScrollRect* _scrollRect = nullptr;

  void OnDestroy() override;
  void OnPopupOpenAnimationComplete();
  void PromptTouchToSeasonPassBox();
  void PromptTouchHidePassList();
  void DisableOtherUI();
  void EnableOtherUI();
};
