#include "missions/TutorialManager.h"

#include <algorithm>

#include "data/DataFinder.h"

void TutorialManager::Clear() {}

void TutorialManager::HideTouchGuide(bool isGuide) {
  if (!_touchGuide) _touchGuide = engine::GameObject::FindGlobal(kTouchGuideName);
  if (engine::GameObject* guide = _touchGuide.Get()) guide->SendMessage("Disable", isGuide);
}

bool TutorialManager::ContainsKey(TutorialKey key) const { return std::find(_keys.begin(), _keys.end(), key) != _keys.end(); }

void TutorialManager::AddKey(TutorialKey key) {
  if (!ContainsKey(key)) _keys.push_back(key);
}

void TutorialManager::DeleteKey(TutorialKey key) { _keys.erase(std::remove(_keys.begin(), _keys.end(), key), _keys.end()); }

void TutorialManager::NextTutorial(bool) {
  _keys.clear();
  ++_nextCount;
}

void TutorialManager::ShowTouchGuide(engine::GameObject*, float, float, float, float, TutorialKey, bool, bool, bool,
                                     TouchGuideDir) {}

void TutorialManager::ShowGuideTextWithAnchor(engine::Vector3, int) {}

void TutorialManager::HideGuideText() {}

void TutorialManager::CheckTutorialClear(std::string_view content) {
  if (content.empty()) return;
  if (auto record = DataFinder::General().FindClientTutorialCodeNameBy(content)) record->Clear = true;
}
