#pragma once
// "MergeMissionReroll": asks before an order is rerolled; the confirm runs the card's reroll and
// closes, the close button and the back key only close.
#include <functional>

#include "core/popups/PopupLayout.h"

class Popup_MergeMissionReroll : public SystemPopup {
 public:
  Popup_MergeMissionReroll() : SystemPopup("MergeMissionReroll") {}

  std::function<void()> _onHided;

  void OnEnable() override;
  void OnRotation();
  void OnClose();
  static void Register();

 protected:
  void OnHide() override { Hide(); }
};
