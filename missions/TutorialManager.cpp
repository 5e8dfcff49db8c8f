#include "missions/TutorialManager.h"

void TutorialManager::Clear() {}

void TutorialManager::HideTouchGuide(bool isGuide) {
  if (!_touchGuide) _touchGuide = engine::GameObject::FindGlobal(kTouchGuideName);
  if (engine::GameObject* guide = _touchGuide.Get()) guide->SendMessage("Disable", isGuide);
}
