#pragma once
// Popups by name and the main-screen controls. The popup facility and the idle checks come with
// the screen step; until then no popup is ever visible and the idle checks do nothing.
#include <string_view>

class UIManager {
 public:
  void CheckAutoHideCameraUI();
  void CheckAutoAD();
  bool IsPopupVisible(std::string_view name) const;
  bool AnyPopupVisible() const;
  void Clear();
};
