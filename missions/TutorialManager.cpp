#include "missions/TutorialManager.h"

// First forms: the operations do nothing until their step is built.
void TutorialManager::Clear() {}

void TutorialManager::HideTouchGuide(bool isGuide) {
  if (!_touchGuide) _touchGuide = engine::GameObject::FindGlobal(kTouchGuideName);
  if (engine::GameObject* guide = _touchGuide.Get()) guide->SendMessage("Disable", isGuide);
}

void TutorialManager::NextTutorial(bool) {}

void TutorialManager::ShowTouchGuide(engine::GameObject*, float, float, float, float, TutorialKey, bool, bool, bool,
                                     TouchGuideDir) {}

void TutorialManager::ShowGuideTextWithAnchor(engine::Vector3, int) {}

void TutorialManager::HideGuideText() {}
