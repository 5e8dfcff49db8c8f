#pragma once
// The trip question ("Travel"): before agreement the travel question (yes: the agreement talk,
// then this popup again; no: the decline talk), after it the customisation question (yes: the
// popup "Customize", whose close starts the trip; no: the trip starts at once).
#include "core/popups/PopupLayout.h"
#include "engine/core/GameObject.h"

class Popup_Travel : public SystemPopup {
 public:
  Popup_Travel() : SystemPopup("Travel") {}

  engine::Handle<engine::GameObject> _travelPanel;
  engine::Handle<engine::GameObject> _customizePanel;

  void OnEnable() override;

  void Confirm_Travel();
  void Cancle_Travel();
  void Confirm_Customize();
  void Cancle_Customize();

  static void Register();
};
