#pragma once
// The travel scene's souvenir button: the box icon until the souvenir is received (a tap opens
// "Travel_Gift"), then the exit icon (a tap goes back to the town behind the shrinking circle).
// A tap hides the button either way. The widget's object stays active (it registers when created);
// _button is the face shown and hidden.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/ui/Graphic.h"

class UI_TravelSouvenirs : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _button;
  engine::Handle<engine::ui::Image> _iconImage;
  std::string _box = "Icon_TravelBox";
  std::string _exit = "Icon_TravelExit";
  bool _isReceived = false;

  template <class V>
  void Visit(V& v) {
    v("_button", _button);
    v("_iconImage", _iconImage);
    v("_box", _box);
    v("_exit", _exit);
  }

  void Awake() override;
  void SetSouvenirs();
  void SetExit();
  void Select();
  void Enable();
  void Disable();
  bool IsShown() const;
};
