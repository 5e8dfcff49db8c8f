#pragma once
// Leads the recruiting tutorial step on the celebrity list: once the list is open and built it
// points at the free button of "Celeb_001" (the key CelebRecruit is taken away meanwhile), after
// the unlock announcement at that cell (the key given back, so the cell opens the information),
// and after the information closes at the list's close button (the key HidePopup).
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

class Box_CelebRecruit;
class Popup_CelebRecruit;

class CelebRecruitTutorialHandler : public engine::Component {
 public:
  static constexpr int kFreeButtonText = 601;
  static constexpr int kCellText = 602;

  Box_CelebRecruit* TargetBox() const { return _targetBox.Get(); }

  // The list opened: with the key CelebRecruit held, the free-button prompt follows.
  void OnPopupOpened();
  // The unlock announcement closed during the tutorial.
  void ShowCellPrompt();
  // The information closed while the key CelebRecruit is held.
  void ShowHideButtonPrompt();

 private:
  engine::Routine FreeButtonPrompt();
  Popup_CelebRecruit* Popup() const;

  engine::Handle<Box_CelebRecruit> _targetBox;
  engine::RoutineHandle _prompt;
};
