#pragma once
// One category tab of the customisation popup. Its "new" badge is worked out once per opening of
// the popup (CheckNotice): it shows when the player owns a costume of the tab's category whose
// Notice is 1. Selecting the tab marks it selected until the next opening and hides the badge for
// that time.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class CustomizeCategory : public engine::Component {
 public:
  static constexpr const char* kOnSprite = "Category_On";
  static constexpr const char* kOffSprite = "Category_Off";

  int _categoryNum = 0;
  engine::GameObject* _notice = nullptr;  // the tab's first child when not set

  void Awake() override;
  // Clears the selected mark and works the badge out.
  void CheckNotice();
  void Selected();
  void Deseleted();
  bool IsSelected() const { return _isSelected; }
  bool IsOn() const { return _isOn; }

 private:
  bool _isSelected = false;
  bool _isOn = false;
};
