#pragma once
// Information-desk upgrades: the remodel Chur-reward ability; Init reads nothing.

#include <string_view>

class InformationUpgradeManager {
 public:
  void Init();

  // Recomputes the ability of one effect kind (Stat times the player's level of that upgrade) and
  // raises the hub's eCheckAbility. Only the remodel Chur reward bonus ("Set_Effect_24") is kept;
  // any other kind changes nothing but still raises the event.
  void CheckAbility(std::string_view name);

  // The remodel Chur reward bonus in percent ("Set_Effect_24": the upgrade's Stat times its level);
  // 0 until the abilities are checked.
  double _IU_RemodelChuruRewardUp = 0;
  double IU_RemodelChuruRewardUp() const { return _IU_RemodelChuruRewardUp; }
};
