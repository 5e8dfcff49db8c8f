#pragma once
// Screen tests of the HUD: a small scene with a full-screen canvas holding a coin and a diamond
// counter (the diamond one hides itself after an arrival), a pass button that punches its own
// rectangle on a press, a catnip flying-icon effect landing on the coin icon, an object "Origin"
// for shots that start at an object and the main camera.
#include <fmt/format.h>

#include <string>

#include "core/AudioManager.h"
#include "core/ResourceManager.h"
#include "core/hud/AttractedEffect.h"
#include "core/hud/UI_CurrencyCounters.h"
#include "core/hud/UI_Pass.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "PopupFixture.h"
#include "support/SoundProbe.h"

namespace testing_support {

inline std::string CounterObject(const std::string& type, const std::string& extraFields) {
  const std::string p = "Canvas/" + type;
  return fmt::format(
      R"({{"name": "{0}", "layer": 5, "components": [{{"type": "RectTransform"}}, {{"type": "{0}", "fields": {{"_popupName": "{0}Popup", "_heldTMP": {{"ref": "{1}/Txt"}}, "_icon": {{"ref": "{1}/Icon"}}, "_attractedEffect": {{"ref": "{1}/Effect"}}{2}}}}}], "children": [
        {{"name": "Icon", "position": [5, 6, 0]}},
        {{"name": "Txt", "components": [{{"type": "Text"}}]}},
        {{"name": "Effect", "components": [{{"type": "ParticleSystem", "fields": {{"startLifetime": 0.5, "maxParticles": 10, "burst": 1}}}}]}}]}})",
      type, p, extraFields);
}

inline std::string HudSceneText() {
  return fmt::format(
      R"({{"name": "HudScene", "objects": [
  {{"name": "Canvas", "layer": 5, "components": [{{"type": "RectTransform", "fields": {{"anchorMin": {{"x": 0, "y": 0}}, "anchorMax": {{"x": 1, "y": 1}}, "sizeDelta": {{"x": 0, "y": 0}}}}}}, {{"type": "Canvas"}}, {{"type": "GraphicRaycaster"}}], "children": [
    {0},
    {1},
    {2},
    {{"name": "CatnipEffect", "components": [{{"type": "CatnipAttractedEffect", "fields": {{"_target": {{"ref": "Canvas/UI_Coin/Icon"}}, "_punchTarget": {{"ref": "Canvas/UI_Coin/Icon"}}, "_attractedEffect": {{"ref": "Canvas/CatnipEffect/Effect"}}}}}}], "children": [
      {{"name": "Effect", "components": [{{"type": "ParticleSystem", "fields": {{"startLifetime": 0.5, "maxParticles": 10, "burst": 1}}}}]}}]}},
    {{"name": "EnergyEffect", "components": [{{"type": "EnergyAttractedEffect", "fields": {{"_target": {{"ref": "Canvas/UI_Coin/Icon"}}, "_attractedEffect": {{"ref": "Canvas/EnergyEffect/Effect"}}}}}}], "children": [
      {{"name": "Effect", "components": [{{"type": "ParticleSystem", "fields": {{"startLifetime": 0.5, "maxParticles": 10, "burst": 1}}}}]}}]}}
  ]}},
  {{"name": "Origin", "position": [-3, -4, 0]}},
  {{"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{{"type": "Camera", "fields": {{"orthographicSize": 18}}}}]}}
]}})",
      CounterObject("UI_Coin", ""), CounterObject("UI_Diamond", R"(, "_disableOnArrival": true)"),
      CounterObject("UI_Pass", R"(, "_targetRect": {"ref": "Canvas/UI_Pass"})"));
}

class HudTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    player = &EnterTown();
  }
  // The scene, the sound object and the atlases (they fill over the next second).
  void LoadHud() {
    const std::string root = engine().resources.Root();
    LoadSceneText(HudSceneText(), "HudScene");
    engine().resources.SetRoot(root);  // templates, sounds and atlases from the project's content
    Audio();
    Managers::Resource().Load();
  }
  static engine::GameObject* Find(const std::string& path) { return engine::GameObject::FindGlobal(path); }
  template <class T>
  static T* Get(const std::string& path) {
    engine::GameObject* go = Find(path);
    return go ? go->GetComponent<T>() : nullptr;
  }
  static engine::ParticleSystem& EffectOf(const std::string& counterPath) {
    return *Get<engine::ParticleSystem>(counterPath + "/Effect");
  }
  AudioManager& Audio() { return testing_support::EnsureAudio(); }
  // How many effect sources play the clip.
  int Playing(const std::string& clip) { return testing_support::SoundsPlaying(clip); }

  Json_Client_Player* player = nullptr;
};

}  // namespace testing_support
