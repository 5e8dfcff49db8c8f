#pragma once
// The tutorial gate; the tutorial step fills it in.
#include <set>

#include "engine/core/GameObject.h"
#include "missions/TutorialKey.h"

class TutorialManager {
 public:
  void Clear();
  // Hides the pointing hand: the scene object "UI_TouchGuide" (found on first use and kept) takes
  // the operation "Disable" with isGuide. Without one in the scene nothing happens.
  void HideTouchGuide(bool isGuide);
  bool IsTutorial = false;

  // The keys the current step admits; outside a tutorial every control acts and these are not read.
  std::set<TutorialKey> CurrentKeys;
  // Whether the current step admits the key.
  bool ContainsKey(TutorialKey key) const { return CurrentKeys.count(key) != 0; }
  // The same for a touch.
  bool ContainsKeyByTouch(TutorialKey key) const { return ContainsKey(key); }

  // ---- Flags
  // The player skipped the tutorial.
  bool TutorialSkip = false;
  // Written by the remodeling host.
  bool IsTutorialPopupable = false;

  static constexpr const char* kTouchGuideName = "UI_TouchGuide";

 private:
  engine::Handle<engine::GameObject> _touchGuide;
};
