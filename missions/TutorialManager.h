#pragma once
// The tutorial gate; the tutorial step fills it in.

class TutorialManager {
 public:
  void Clear();
  bool IsTutorial = false;
};
