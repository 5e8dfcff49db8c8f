/*
 * The subclasses differ only in the member pointer they pass; the shared Awake writes the object's
 * particle system through it into WeatherManager, then deactivates the object.
 */
#include "world/daynight/WeatherSystems.h"

#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "world/WeatherManager.h"

void WeatherSystem::Awake() {
  Managers::Weather().*_field = engine::Handle<engine::ParticleSystem>(gameObject()->GetComponent<engine::ParticleSystem>());
  gameObject()->SetActive(false);
}

Weather_Leaf::Weather_Leaf() : WeatherSystem(&WeatherManager::Weather_Leaf) {}
Weather_Cloud::Weather_Cloud() : WeatherSystem(&WeatherManager::Weather_Cloud) {}
Weather_Snow::Weather_Snow() : WeatherSystem(&WeatherManager::Weather_Snow) {}
