/*
 * Turns a character name into an asset path and reloads the skeleton graphic from it.
 */
#include "devtools/scripts/SpineTest.h"

#include "devtools/DevServer.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"

std::string SpineTest::AssetPath(const std::string& charName) {
  // "Guest_01" gives "Spine/Guest/Guest_01_SkeletonData"; a name without "_" serves whole as the
  // folder.
  return "Spine/" + charName.substr(0, charName.find('_')) + "/" + charName + "_SkeletonData";
}

void SpineTest::ChangeSkeletonAsset(std::string charName) {
  if (!devtools::IsDevServer()) return;
  // Looked up on first use and then kept.
  if (!_skeletonGraphic)
    _skeletonGraphic = engine::Handle<engine::SkeletonGraphic>(gameObject()->GetComponent<engine::SkeletonGraphic>());
  engine::SkeletonGraphic* graphic = _skeletonGraphic.Get();
  if (!graphic) return;
  graphic->skeletonDataPath = AssetPath(charName);
  graphic->SetDataAsset(engine::Assets::Load<engine::SkeletonDataAsset>(graphic->skeletonDataPath));
  // Comes last, after the new path and asset are in place.
  graphic->Initialize(true);
}
