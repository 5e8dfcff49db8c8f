#pragma once
// The special-decoration tab of the information desk: the list of decoration cells or the detail
// page of one decoration, one at a time.
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"

class Panel_Management_SpecialDeco_Detail;
class Popup_Management_Infodesk;
class SpecialDeco;

class Panel_Management_SpecialDeco : public engine::Component {
 public:
  engine::GameObject* _defaultPanel = nullptr;
  Panel_Management_SpecialDeco_Detail* _detailPanel = nullptr;

  void Start() override;
  // The list shown, the detail hidden.
  void ShowDefaultPanel();
  // The list hidden, the detail shown for deco.
  void OnSelect(SpecialDeco* deco);
  Popup_Management_Infodesk* Popup() const { return _popup.Get(); }

  // The information desk's panel while the desk is open on its special-decoration tab; else null.
  static Panel_Management_SpecialDeco* Open();

 private:
  engine::Handle<Popup_Management_Infodesk> _popup;
};
