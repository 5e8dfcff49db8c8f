#pragma once
// A main-screen button: shown and hidden with Enable and Disable; ShowPopup opens the popup whose
// name is set on the button, TryShowPopup the same unless a tutorial runs that does not admit an
// untagged touch.
#include <string>

#include "engine/core/Component.h"

class UI_Button : public engine::Component {
 public:
  std::string _popupName;

  template <class V>
  void Visit(V& v) {
    v("_popupName", _popupName);
  }

  bool IsActivated() const { return _isActivated; }
  virtual void Enable();
  virtual void Disable();
  void ShowPopup();
  void TryShowPopup();

 protected:
  bool _isActivated = false;
};
