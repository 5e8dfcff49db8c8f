#pragma once
// The sprite atlas kinds by which every sprite is looked up.

enum class AtlasType : int {
  Furniture = 0,
  Icon = 1,
  Emotion = 2,
  Currency = 3,
  Thumbnail = 4,
  Obstacle = 5,
  ResidentHouse = 6,
  Illust = 7,
  MergeItem = 8,
  Remodeling = 9,
};
