#pragma once
// The common shape of a popup component (Popup_ + name), following the popup contract:
// - when its object wakes, it adds a PopupHide to its own object (or finds the one there) and
//   adds its back-key handler OnHide (button sound, then Hide), then sets its fonts on the child
//   FontRoot() ("Container" unless a popup says otherwise);
// - Hide runs once: it sets _isHide, runs OnHideEffects and closes through UIManager::HidePopup;
// - ForcedHide only closes;
// - when a show of the same instance has finished, _isHide is cleared again.
// A popup class derives from it, passes its short name and overrides what it needs.
#include <string>
#include <string_view>

#include "core/popups/IPopup.h"
#include "engine/core/Component.h"

class PopupHide;

class PopupBase : public engine::Component, public IPopup {
 public:
  explicit PopupBase(std::string popupName = {}) : _popupName(std::move(popupName)) {}

  // The short name ("Shop" for Popup_Shop).
  const std::string& PopupName() const { return _popupName; }
  void SetPopupName(std::string name) { _popupName = std::move(name); }
  bool IsHiding() const { return _isHide; }

  void Awake() override;
  void Hide() override;
  void ForcedHide() override;
  // Called by the popup facility when a show has finished.
  virtual void OnShowFinished();
  PopupHide* Hider() const;

 protected:
  // The popup's own side effects of a normal close (saves, follow-up popups, ...).
  virtual void OnHideEffects() {}
  // The back key's handler: the button sound, then Hide.
  virtual void OnHide();
  virtual std::string_view FontRoot() const { return "Container"; }

  bool _isHide = false;

 private:
  std::string _popupName;
};
