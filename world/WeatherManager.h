#pragma once
// Today's weather in the town, shown by switching three particle systems (leaves, clouds, snow).
// The weather objects of the town register their systems when they are created; the manager
// outlives scenes, so until the next town's objects register the fields point at the last town's
// (or at nothing once those are gone).
//
// CheckTodayWeather reads the attendance rows in list order: with today's reward claimed
// (IsAttendance) the weather of the last claimed row (State 2), empty text when none; otherwise
// that of the first open row (State 0); with no open row nothing changes at all. SetWeather stores
// the name and shows it:
//   "Sunny"       leaves shown at half speed, left playing as they are
//   "Cloudiness"  leaves played at half speed, clouds played with at most 5 particles
//   "Cloudy"      clouds played with at most 30 particles
//   "Wind"        leaves played at full speed
//   "Snow"        snow played
//   other names   everything hidden
#include <string>

#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"

class WeatherManager {
 public:
  engine::Handle<engine::ParticleSystem> Weather_Leaf;
  engine::Handle<engine::ParticleSystem> Weather_Cloud;
  engine::Handle<engine::ParticleSystem> Weather_Snow;
  std::string CurrentWeather;

  void CheckTodayWeather();
  void SetWeather(const std::string& weather);
};
