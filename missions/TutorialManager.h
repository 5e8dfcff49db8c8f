#pragma once
// The tutorial gate: its flags and the hiding of the pointing hand; Clear drops nothing.
#include "engine/core/GameObject.h"

class TutorialManager {
 public:
  void Clear();
  // Hides the pointing hand: the scene object "UI_TouchGuide" (found on first use and kept) takes
  // the operation "Disable" with isGuide. Without one in the scene nothing happens.
  void HideTouchGuide(bool isGuide);
  bool IsTutorial = false;

  // ---- Flags
  // The player skipped the tutorial.
  bool TutorialSkip = false;
  // Written by the remodeling host.
  bool IsTutorialPopupable = false;

  static constexpr const char* kTouchGuideName = "UI_TouchGuide";

 private:
  engine::Handle<engine::GameObject> _touchGuide;
};
