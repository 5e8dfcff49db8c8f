#pragma once
// Swaps its skeleton graphic's data for "Spine/<kind>/<name>_SkeletonData", the kind being the
// part of the name before its first "_".
#include <string>

#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"

class SpineTest : public engine::Component {
 public:
  engine::Handle<engine::SkeletonGraphic> _skeletonGraphic;

  void ChangeSkeletonAsset(std::string charName);
  static std::string AssetPath(const std::string& charName);
};
