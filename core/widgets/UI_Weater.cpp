/*
 * Steps an index through the sprite names and wraps it at the end.
 */
#include "core/widgets/UI_Weater.h"

void UI_Weater::WeatherChange() {
  // No pictures: nothing to show.
  if (_allWeather.empty()) return;
  // Advances before showing: with three pictures, calls from 0 show 1, 2, 0.
  ++_weatherNum;
  if (_weatherNum >= static_cast<int>(_allWeather.size())) _weatherNum = 0;
  if (engine::ui::Image* icon = _icon.Get()) icon->sprite = _allWeather[static_cast<std::size_t>(_weatherNum)];
}
