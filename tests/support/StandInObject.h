#pragma once
// A test's stand-in for a scene object that the game finds by name ("UI_GameMessage",
// "UI_UrgentMessage"): the loaded scene's own object of that name is set aside (made inactive), so
// the lookup by name finds the stand-in.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"

namespace testing_support {

inline engine::GameObject* CreateStandInObject(std::string_view name) {
  while (engine::GameObject* own = engine::GameObject::FindGlobal(name)) own->SetActive(false);
  return engine::GameObject::Create(std::string(name));
}

}  // namespace testing_support
