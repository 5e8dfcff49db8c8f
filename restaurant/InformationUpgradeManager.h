#pragma once
// Information-desk upgrades; the restaurant step fills it in.

class InformationUpgradeManager {
 public:
  void Init();

  // The remodel Chur reward bonus in percent ("Set_Effect_24": the upgrade's Stat times its level);
  // 0 until the abilities are checked.
  double _IU_RemodelChuruRewardUp = 0;
  double IU_RemodelChuruRewardUp() const { return _IU_RemodelChuruRewardUp; }
};
