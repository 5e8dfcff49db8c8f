#pragma once
// What every popup component offers: the normal close and the close without side effects.

class IPopup {
 public:
  virtual ~IPopup() = default;
  // The normal close: the popup's side effects, then UIManager::HidePopup with its own name.
  // A second call does nothing.
  virtual void Hide() = 0;
  // Closes without side effects.
  virtual void ForcedHide() = 0;
};
