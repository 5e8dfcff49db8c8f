#pragma once
// A column head of the season-pass track: the level number and the connector to the next level,
// filled once the pass has passed that level.
#include <cstdint>

#include "engine/core/Component.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class Box_Pass_LevelProgress : public engine::Component {
 public:
  engine::GameObject* _fill = nullptr;

  void SetProgress(bool active);
};

class Box_Pass_Level : public engine::Component {
 public:
  int32_t _level = 0;
  engine::ui::Text* _levelTMP = nullptr;
  Box_Pass_LevelProgress* _progress = nullptr;

  // The number as "{0}"; the connector of the last level hides.
  void Init(int32_t lv, Box_Pass_LevelProgress* progress, int32_t maxLv);
  // The connector after this level is filled while the open pass's level is above it.
  void CheckProgress();
};
