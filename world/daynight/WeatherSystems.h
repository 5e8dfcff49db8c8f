#pragma once
// The town's weather objects: each, when created, gives its particle system to the same-named
// field of WeatherManager and hides its own object until a weather shows it.
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/particles/ParticleSystem.h"

class WeatherManager;

class WeatherSystem : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}

  void Awake() override;

 protected:
  using Field = engine::Handle<engine::ParticleSystem> WeatherManager::*;
  explicit WeatherSystem(Field field) : _field(field) {}

 private:
  Field _field;
};

class Weather_Leaf final : public WeatherSystem {
 public:
  Weather_Leaf();
};

class Weather_Cloud final : public WeatherSystem {
 public:
  Weather_Cloud();
};

class Weather_Snow final : public WeatherSystem {
 public:
  Weather_Snow();
};
