#pragma once
// The celebrity list ("CelebRecruit"): one cell per celebrity row in table order, built each time
// the popup opens; no scrolling during a tutorial. The close button and the back key close it
// outside tutorials, or when the tutorial holds the key HidePopup (which closing then removes,
// moving the tutorial on).
#include <vector>

#include "core/popups/PopupLayout.h"

namespace engine::ui {
class Button;
class ScrollRect;
}  // namespace engine::ui
class Box_CelebRecruit;

class Popup_CelebRecruit : public SystemPopup {
 public:
  static constexpr float kSpacing = 175;

  Popup_CelebRecruit() : SystemPopup("CelebRecruit") {}

  // True from creation until the opening has finished.
  bool IsPlayingAnimation = true;

  engine::GameObject* _content = nullptr;
  engine::ui::ScrollRect* _scrollRect = nullptr;
  engine::ui::Button* _btnHide = nullptr;

  void OnEnable() override;
  void OnShowFinished() override;
  void OnPopupOpenAnimationComplete() { IsPlayingAnimation = false; }
  const std::vector<Box_CelebRecruit*>& BoxList() const { return _boxList; }
  Box_CelebRecruit* FindBox(std::string_view codeName) const;

  // Registers the code-built layout.
  static void Register();

 protected:
  void OnHide() override;
  void OnHideEffects() override;

 private:
  void BuildList();

  std::vector<Box_CelebRecruit*> _boxList;
};
