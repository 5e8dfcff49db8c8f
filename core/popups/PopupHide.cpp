/*
 * Tests the tutorial at each call, so blocked handlers stay registered for later.
 */
#include "core/popups/PopupHide.h"

#include "core/Managers.h"
#include "missions/TutorialManager.h"

void PopupHide::Hide() {
  if (Managers::Tutorial().IsTutorial || !_isHideable) return;
  if (_hideAction.HasHandlers()) _hideAction.Invoke();
}
