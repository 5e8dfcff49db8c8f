#pragma once
// What the pass screens read of the player on every check: a tutorial line's state, a child
// found by name anywhere below an object, a record flag.
#include <string_view>

namespace engine {
class GameObject;
}

namespace pass_lookups {

bool LineCleared(std::string_view code);
// The first object named name below root (depth first), or null.
engine::GameObject* FindDescendant(engine::GameObject* root, std::string_view name);
// Whether a record flag reads as set ("true" in any case).
bool Flag(std::string_view text);

}  // namespace pass_lookups
