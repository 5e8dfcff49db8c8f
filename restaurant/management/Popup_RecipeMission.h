#pragma once
// The recipe-mission notice ("RecipeMission"): its move button, its way to the decoration
// mission and the back key all close it, once.
#include "core/popups/PopupLayout.h"

class Popup_RecipeMission : public SystemPopup {
 public:
  Popup_RecipeMission() : SystemPopup("RecipeMission") {}

  void OnMoveTo();
  void MoveToCookwareMissionPopup() { Hide(); }
  void ForcedHide() override { Hide(); }

  static void Register();
};
