#pragma once
// The first guests: a bus comes, a guest eats and pays, 500 coins arrive and the player upgrades
// the first station to level 3. After a reset the coins are 0 and the station (by its code name)
// is back at level 1.
#include <string>

#include "engine/core/HandleJson.h"
#include "missions/TutorialBase.h"
#include "restaurant/BusStation.h"

class Tutorial_03 : public TutorialBase {
 public:
  engine::Handle<BusStation> _bus;
  // The station this step upgrades, by code name.
  std::string _cookwareName = "Cookware_Cauldron";

  template <class V>
  void Visit(V& v) {
    TutorialBase::Visit(v);
    v("_bus", _bus);
    v("_cookwareName", _cookwareName);
  }

  void Init(bool isReset) override;
  void Restore() override;
  bool Condition() override;
  void Sequence_00() override;
  void Sequence_01() override;
  void Sequence_02() override;
  void Sequence_03() override;
  void Sequence_04() override;
};
