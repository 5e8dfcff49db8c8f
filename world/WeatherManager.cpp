/*
 * Chooses the day's weather from the attendance rows and shows it through three particle systems.
 * CheckTodayWeather finds the name and passes it to SetWeather, which hides every system before
 * switching on those it needs. An empty handle is skipped, so a missing system does not stop the
 * others.
 */
#include "world/WeatherManager.h"

#include <optional>

#include "core/Managers.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "state/records/Json_Client_Attendance.h"
#include "state/records/Json_Client_Player.h"

namespace {

constexpr int kOpen = 0;
constexpr int kClaimed = 2;

void Show(const engine::Handle<engine::ParticleSystem>& h, bool shown) {
  if (engine::ParticleSystem* p = h.Get()) p->gameObject()->SetActive(shown);
}

// Shows the system and plays it from the start; a speed or cap below 0 keeps the system's own.
void ShowAndPlay(const engine::Handle<engine::ParticleSystem>& h, float speed = -1, int maxParticles = -1) {
  engine::ParticleSystem* p = h.Get();
  if (!p) return;
  if (speed >= 0) p->simulationSpeed = speed;
  if (maxParticles >= 0) p->maxParticles = maxParticles;
  p->gameObject()->SetActive(true);
  p->Play();
}

}  // namespace

void WeatherManager::CheckTodayWeather() {
  const auto& days = Managers::Data().Client_Attendance;
  const Json_Client_Player* player = Managers::Data().PlayerData();
  std::optional<std::string> weather;
  if (player && player->IsAttendance) {
    // Empty text still reaches SetWeather and hides everything, while an unset optional leaves the
    // present weather alone.
    weather = std::string();
    // No break here: later claimed rows overwrite earlier ones. With states 2, 2, 0, 0 this yields
    // the second row, and the branch below the third.
    for (const auto& day : days)
      if (day && day->State == kClaimed) weather = day->Weather;
  } else {
    for (const auto& day : days)
      if (day && day->State == kOpen) {
        weather = day->Weather;
        break;
      }
  }
  if (weather) SetWeather(*weather);
}

void WeatherManager::SetWeather(const std::string& weather) {
  CurrentWeather = weather;
  Show(Weather_Leaf, false);
  Show(Weather_Cloud, false);
  Show(Weather_Snow, false);
  if (weather == "Sunny") {
    if (engine::ParticleSystem* leaves = Weather_Leaf.Get()) {
      leaves->gameObject()->SetActive(true);
      leaves->simulationSpeed = 0.5f;
    }
  } else if (weather == "Cloudiness") {
    ShowAndPlay(Weather_Leaf, 0.5f);
    ShowAndPlay(Weather_Cloud, -1, 5);
  } else if (weather == "Cloudy") {
    ShowAndPlay(Weather_Cloud, -1, 30);
  } else if (weather == "Wind") {
    // Full speed is set explicitly because an earlier "Sunny" or "Cloudiness" leaves the system at
    // 0.5.
    ShowAndPlay(Weather_Leaf, 1.0f);
  } else if (weather == "Snow") {
    ShowAndPlay(Weather_Snow);
  }
}
