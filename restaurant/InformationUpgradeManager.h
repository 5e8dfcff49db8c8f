#pragma once
// Information-desk upgrades; the restaurant step fills it in.

class InformationUpgradeManager {
 public:
  void Init();
};
