#pragma once
// One item the energy button may create: its picture and level when the board's level creates
// it, a question mark when it does not yet; an arrow follows the level-1 items.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class Box_PossibleMerges : public engine::Component {
 public:
  static Box_PossibleMerges* Make(engine::GameObject* parent, std::string name, engine::Vector2 position = {0, 0});

  engine::ui::Text* _levelTMP = nullptr;
  engine::ui::Image* _mergeItemIcon = nullptr;
  engine::ui::Image* _panel = nullptr;
  engine::ui::Image* _tail = nullptr;
  // First: can be created; second: cannot yet.
  std::array<std::string, 2> _panelSprites = {"Merge_Stage_Panel_On", "Merge_Stage_Panel_Off"};
  std::array<std::string, 2> _tailSprites = {"Merge_Stage_Tail_On", "Merge_Stage_Tail_Off"};
  engine::GameObject* _questionMark = nullptr;

  void Init(const std::string& itemName, bool isCreatable);
  void UpdatePanelSpriteByItemState(int level, bool isCreatable);

  const std::string& ItemName() const { return _itemName; }
  bool IsCreatable() const { return _isCreatable; }

 private:
  std::string _itemName;
  bool _isCreatable = false;
};
