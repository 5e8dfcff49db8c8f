#pragma once
// The first fish coins, the shop and housing mode. In the normal course the dialogue starts at
// once; after a reset it waits for a sale that pays 1 fish coin.
#include "engine/core/HandleJson.h"
#include "missions/TutorialBase.h"
#include "core/hud/buttons/UI_MainHousing.h"
#include "core/hud/buttons/UI_Shop.h"

class Tutorial_05 : public TutorialBase {
 public:
  engine::Handle<UI_Shop> _shopBtn;
  engine::Handle<UI_MainHousing> _housingBtn;

  template <class V>
  void Visit(V& v) {
    TutorialBase::Visit(v);
    v("_shopBtn", _shopBtn);
    v("_housingBtn", _housingBtn);
  }

  void Init(bool isReset) override;
  void Restore() override;
  bool Condition() override;
  void Sequence_00() override;
  void Sequence_01() override;
  void Sequence_02() override;
  void Sequence_03() override;
  void Sequence_04() override;
  void Sequence_05() override;

 private:
  bool _isReset = false;
};
