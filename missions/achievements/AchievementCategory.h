#pragma once
// The library's achievement tab: a red dot while an achievement record has a stamp waiting
// (State 1), checked on the tab's first frame and hidden when the tab is selected.
#include "account/library/LibraryCategory.h"
#include "engine/core/GameObject.h"

class AchievementCategory : public LibraryCategory {
 public:
  engine::Handle<engine::GameObject> _noticeIcon;

  void Start() override;
  void Selected() override;
  void CheckNotice();
};
