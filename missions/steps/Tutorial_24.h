#pragma once
// Step 24, from player level 3 while "Tutorial_24_Content_00" is not clear: once no popup shows the
// season pass is announced, then its button is pointed at. The pass popups, finding the key
// SeasonPass, clear the line and end the tutorial; the dialogue never plays.
#include "engine/core/HandleJson.h"
#include "missions/TutorialBase.h"

class Tutorial_24 : public TutorialBase {
 public:
  engine::Handle<engine::GameObject> _seasonPassBtn;

  template <class V>
  void Visit(V& v) {
    TutorialBase::Visit(v);
    v("_seasonPassBtn", _seasonPassBtn);
  }

  void Init(bool) override {}
  bool Condition() override;
  void Sequence_00() override;
  void Sequence_01() override;
  void StartWaitingForPopupClose();
};
