#pragma once
// The parts the item boxes of the merge popups share: the level label, the item picture (shown in
// the box's first look) or a question mark (in its second), and the panel and the arrow toward the
// next level, each with a sprite per look.
#include <array>
#include <string>

#include "engine/core/Component.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class MergeItemBox : public engine::Component {
 public:
  engine::ui::Text* _levelTMP = nullptr;
  engine::ui::Image* _mergeItemIcon = nullptr;
  engine::ui::Image* _panel = nullptr;
  engine::ui::Image* _tail = nullptr;
  // First look, then second look.
  std::array<std::string, 2> _panelSprites = {"Merge_Stage_Panel_On", "Merge_Stage_Panel_Off"};
  std::array<std::string, 2> _tailSprites = {"Merge_Stage_Tail_On", "Merge_Stage_Tail_Off"};
  engine::GameObject* _questionMark = nullptr;

 protected:
  // The shared parts on the box's own object: its panel image and the children.
  void BuildParts();
  // The picture of that item in the merge-item atlas and the level number.
  void ShowItem(const std::string& itemName, int level);
  // The first look (picture) or the second (question mark), the arrow shown or hidden.
  void ShowLook(bool firstLook, bool tailShown);
};
