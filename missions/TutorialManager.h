#pragma once
// The tutorial gate: its flags, the current step's keys and the hiding of the pointing hand.
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "missions/TutorialKey.h"

// Where the pointing hand stands beside its target.
enum class TouchGuideDir : int { Top = 0, Left = 2, Right = 3 };

class TutorialManager {
 public:
  void Clear();
  // Hides the pointing hand: the scene object "UI_TouchGuide" (found on first use and kept) takes
  // the operation "Disable" with isGuide. Without one in the scene nothing happens.
  void HideTouchGuide(bool isGuide);
  bool IsTutorial = false;

  // ---- Keys of the current step
  // Whether key was added with AddKey and not deleted since.
  bool ContainsKey(TutorialKey key) const;
  void AddKey(TutorialKey key);
  void DeleteKey(TutorialKey key);
  // The pointing hand and the guide text; nothing is shown.
  void ShowTouchGuide(engine::GameObject* target, float spacing, float size, float offsetX, float offsetY,
                      TutorialKey key, bool autoHide, bool camLock, bool showHand, TouchGuideDir dir);
  void ShowGuideTextWithAnchor(engine::Vector3 point, int index);
  void HideGuideText();
  // Marks the player's tutorial record of a line code clear (nothing for an unknown code).
  void CheckTutorialClear(std::string_view content);
  // The skip button's wanted state (no skip button is shown).
  void SetTutorialSkip(bool active) { IsTutorialSkipShown = active; }
  bool IsTutorialSkipShown = false;
  // Hides the tutorial notice (none is shown).
  void HideNotice() {}

  // The same check for a touch.
  bool ContainsKeyByTouch(TutorialKey key) const { return ContainsKey(key); }

  // Moves the tutorial on: the current step's keys are dropped and the advance is counted.
  void NextTutorial(bool isReset);
  int NextTutorialCount() const { return _nextCount; }

  // ---- Flags
  // The player skipped the tutorial.
  bool TutorialSkip = false;
  // Written by the remodeling host.
  bool IsTutorialPopupable = false;

  static constexpr const char* kTouchGuideName = "UI_TouchGuide";

 private:
  engine::Handle<engine::GameObject> _touchGuide;
  std::vector<TutorialKey> _keys;
  int _nextCount = 0;
};
