#pragma once
// One item the energy button may create: its picture and level when the board's level creates
// it, a question mark when it does not yet; an arrow follows the level-1 items.
#include <string>

#include "engine/math/Vector.h"
#include "merge/popups/MergeItemBox.h"

class Box_PossibleMerges : public MergeItemBox {
 public:
  static Box_PossibleMerges* Make(engine::GameObject* parent, std::string name, engine::Vector2 position = {0, 0});

  void Init(const std::string& itemName, bool isCreatable);
  void UpdatePanelSpriteByItemState(int level, bool isCreatable);

  const std::string& ItemName() const { return _itemName; }
  bool IsCreatable() const { return _isCreatable; }

 private:
  std::string _itemName;
  bool _isCreatable = false;
};
