#pragma once
// A tab button of the management popups: selected or not, shown by its image's sprite.
#include "engine/core/Component.h"

class InformationCategory : public engine::Component {
 public:
  static constexpr const char* kOnSprite = "Category_On";
  static constexpr const char* kOffSprite = "Category_Off";

  void Selected();
  void Deselected();
  bool IsSelected() const { return _isSelected; }

 private:
  bool _isSelected = false;
};
