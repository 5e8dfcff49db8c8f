#pragma once
// The pocket: a stamp and then a recipe piece are found (each through the pocket popup), then the
// player opens the first cooking station. After a reset the recipe pieces are taken back and the
// camera waits 3 s. A quit after its last line, with the station still closed, replays it.
#include <string>

#include "engine/core/HandleJson.h"
#include "missions/TutorialBase.h"
#include "missions/stations/RecipeMission.h"

class Tutorial_02 : public TutorialBase {
 public:
  engine::Handle<RecipeMission> _cookware;
  engine::Handle<engine::GameObject> _cookTarget;
  std::string _cookwareName = "Cookware_Cauldron";  // the station the player opens

  template <class V>
  void Visit(V& v) {
    TutorialBase::Visit(v);
    v("_cookware", _cookware);
    v("_cookTarget", _cookTarget);
    v("_cookwareName", _cookwareName);
  }

  void Init(bool isReset) override;
  void Restore() override;
  bool Condition() override;
  // The station is still closed while the next step has not begun.
  bool IsLeftUndone() const override;
  void Sequence_00() override;
  void Sequence_01() override;
  void Sequence_02() override;
  void Sequence_03() override;

 private:
  bool _isReset = false;
};
