#pragma once
// The recruiting tutorial on the celebrity information: with the key CelebRecruit held, once the
// popup has opened it points at the popup's close button.
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

class CelebInfoTutorialHandler : public engine::Component {
 public:
  void OnPopupOpened();

 private:
  engine::Routine HideButtonPrompt();
  engine::RoutineHandle _prompt;
};
