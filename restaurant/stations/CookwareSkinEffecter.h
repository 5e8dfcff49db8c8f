#pragma once
// The special effects of a station's high-grade skins: one effect object per skin, named after the
// skin's code name; at most one shows.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"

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

 private:
  std::set<std::string, std::less<>> _missing;
};
