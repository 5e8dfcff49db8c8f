#pragma once
// The keeper turns into the information desk. After a reset the fish coins are spent, the level
// is 1, the furniture is back at its defaults and the keeper stands beside the player.
#include "engine/core/HandleJson.h"
#include "missions/TutorialBase.h"

class Tutorial_04 : public TutorialBase {
 public:
  engine::Handle<engine::GameObject> _infoDesk;

  template <class V>
  void Visit(V& v) {
    TutorialBase::Visit(v);
    v("_infoDesk", _infoDesk);
  }

  void Init(bool isReset) override;
  void Restore() override;
  bool Condition() override;
  void Sequence_00() override;
  void Sequence_01() override;
  void Sequence_02() override;

 private:
  bool _isReset = false;
};
