#pragma once
// A sub-tab button of the furniture tab: selected or not, its label grown while selected.
#include <string>

#include "engine/core/Component.h"

class FurnitureSetCategory : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}

  void Selected();
  void Deseleted();
  bool IsSelected() const { return _isSelected; }

  engine::GameObject* _textObj = nullptr;

 private:
  bool _isSelected = false;
};
