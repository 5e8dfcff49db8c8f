/*
 * Fills the cast's three handles by searching the loaded scenes for objects with fixed names.
 */
#include "missions/steps/ResidentHouseCast.h"

#include <string_view>

#include "engine/scene/FindInScenes.h"

namespace {

// Gives an empty handle both when no object has the name and when the object lacks the component.
engine::Handle<ResidentHouseCharacter> Figure(std::string_view name) {
  engine::GameObject* object = engine::FindNamedInLoadedScenes(name);
  return engine::Handle<ResidentHouseCharacter>(object ? object->GetComponent<ResidentHouseCharacter>() : nullptr);
}

}  // namespace

// Each call overwrites all three handles, so it can be repeated after the figures are created
// anew. ForEach skips those not found.
void ResidentHouseCast::Find() {
  _inPlayer = Figure("Player");
  _inPartner = Figure("Partner");
  _inPang = Figure("Resident_002(Clone)");
}
