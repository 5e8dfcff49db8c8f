#pragma once
// The pocket bubble over the player: a magnifying glass searches, then the found thing shows with
// a pointing guide. A touch on the found thing (never while searching or while a popup shows)
// opens "Tutorial_FindPocket" with TutorialType and hides the bubble. It wins every touch it lies
// under and asks no tutorial key.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"
#include "engine/render/SortingGroup.h"
#include "engine/tween/Tween.h"
#include "world/touch/ITouchable.h"

class Player;

class Speech_Tutorial : public engine::Component, public ITouchable {
 public:
  static constexpr float kPopInSeconds = 0.3f;
  static constexpr float kFinderDelay = 0.3f;
  static constexpr int kGuideTextIndex = 112;

  engine::Handle<::Player> _player;
  engine::Handle<engine::SortingGroup> _sortingGroup;
  engine::Handle<engine::GameObject> _speechBubble;
  engine::Handle<engine::GameObject> _magnifier;
  engine::Handle<engine::GameObject> _finder;
  // "Stamp", "Recipe", "FurnitureCoin" or "Gift".
  std::string TutorialType;

  template <class V>
  void Visit(V& v) {
    v("_player", _player);
    v("_sortingGroup", _sortingGroup);
    v("_speechBubble", _speechBubble);
    v("_magnifier", _magnifier);
    v("_finder", _finder);
  }

  void Awake() override;
  void OnDestroy() override;

  // ITouchable
  void Selected() override;
  void Deselected() override {}
  void Subscribe() override;
  int32_t GetLayer() override;
  float GetYPos() override;

  // The pop-in; searching, not touchable.
  void ShowMagnifier();
  // The search ends in the find: the mark punches, and 0.3 s later the bubble takes touches and
  // gets its guide.
  void ShowFinder();
  bool IsTouchable() const { return _touchable; }

 private:
  engine::Vector3 _scale{1, 1, 1};
  engine::Vector3 _localPos{};
  engine::tween::SequencePtr _showSeq;
  engine::tween::TweenPtr _selectedTweener;
  engine::tween::SequencePtr _findSeq;
  bool _touchable = false;
};
