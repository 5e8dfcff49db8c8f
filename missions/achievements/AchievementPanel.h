#pragma once
// The library's achievement tab: one row per achievement (rows without a player record hidden),
// built on the first Init of an opening; rows with a stamp waiting first (the later in the table
// above the earlier), fully claimed rows last.
#include <vector>

#include "account/library/LibraryPanel.h"

class Box_Achievement;

class AchievementPanel : public LibraryPanel {
 public:
  engine::GameObject* _content = nullptr;
  std::vector<engine::Handle<Box_Achievement>> _boxList;

  static AchievementPanel* Make(engine::GameObject* book);

  void Init() override;
  void SortBox();
};
