#pragma once
// The gacha level on a set's details popup: "Lv" and the level, the experience toward the next
// level's row and its fill, or "MAX" past the last row; redrawn whenever gacha experience is
// gained while shown. A tap opens the level list "GachaLevelInfo".
#include "engine/core/Component.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class UI_GachaLevel : public engine::Component {
 public:
  engine::ui::Text* _levelTMP = nullptr;
  engine::ui::Text* _expTMP = nullptr;
  engine::ui::Image* _progressFill = nullptr;

  void OnEnable() override;
  void OnDisable() override;

  void UpdateLevelUI();
  void DisplayMaxLevelUI();
  void OnSeletected();
};
