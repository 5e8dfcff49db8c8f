/*
 * Asks for the atlas by path on every lookup; an empty path or an atlas that fails to load gives
 * null.
 */
#include "devtools/scripts/Test_Atals.h"

#include "devtools/DevServer.h"
#include "engine/assets/Assets.h"

std::shared_ptr<const engine::Sprite> Test_Atals::GetSprite(std::string_view codeName) const {
  if (!devtools::IsDevServer() || _Atlas.empty()) return nullptr;
  const auto atlas = engine::Assets::Load<engine::SpriteAtlas>(_Atlas);
  return atlas ? atlas->GetSprite(codeName) : nullptr;
}
