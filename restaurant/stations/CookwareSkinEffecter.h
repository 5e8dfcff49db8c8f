#pragma once
// The special effects of a station's high-grade skins: one effect object per skin, named after the
// skin's code name; at most one shows. Only Epic skins have effects.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/math/Vector.h"

struct Json_Model_Cookware_Skin;

class CookwareSkinEffecter : public engine::Component {
 public:
  std::vector<engine::Handle<engine::GameObject>> _effects;

  template <class V>
  void Visit(V& v) {
    v("_effects", _effects);
  }

  // Hides every effect, then shows the first one named skinName (none when no name matches; an
  // unmatched name is logged once).
  void PlayEffect(std::string_view skinName);
  void StopEffect();
  // An Epic skin plays its effect; any other stops the effects.
  void ShowSkin(const Json_Model_Cookware_Skin& skin);

  // A UI effecter object under parent holding one hidden effect object per Epic skin of the skin
  // table.
  static CookwareSkinEffecter* Make(engine::GameObject* parent, engine::Vector2 position, engine::Vector2 size);

 private:
  std::set<std::string, std::less<>> _missing;
};
