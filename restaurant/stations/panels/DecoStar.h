#pragma once
// One star of the upgrade panel's row: a decoration of the station, shown failed, succeeded or
// complete.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/ui/Graphic.h"

class DecoStar : public engine::Component {
 public:
  engine::Handle<engine::ui::Image> _starIcon;
  std::string _successSprite;
  std::string _failSprite;
  std::string _completeSprite;

  template <class V>
  void Visit(V& v) {
    v("_starIcon", _starIcon);
    v("_successSprite", _successSprite);
    v("_failSprite", _failSprite);
    v("_completeSprite", _completeSprite);
  }

  bool IsActivated() const { return _isActivated; }
  void Enable();
  void Disable();
  void Success() { SetIcon(_successSprite); }
  void Fail() { SetIcon(_failSprite); }
  void Complete() { SetIcon(_completeSprite); }
  // The sprite now shown.
  std::string Shown() const;

 private:
  void SetIcon(const std::string& sprite);
  bool _isActivated = false;
};
