#pragma once
// The weather icon: each WeatherChange shows the next picture of _allWeather, back to the first
// after the last. A scene binds WeatherChange; the code does not call it.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/ui/Graphic.h"

class UI_Weater : public engine::Component {
 public:
  engine::Handle<engine::ui::Image> _icon;
  std::vector<std::string> _allWeather;  // sprite names
  int _weatherNum = 0;

  template <class V>
  void Visit(V& v) {
    v("_icon", _icon);
    v("_allWeather", _allWeather);
  }

  void WeatherChange();
};
