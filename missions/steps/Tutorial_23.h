#pragma once
// Step 23, from player level 3 while the merge item log is empty: the dessert cafe opens, and the
// player enters it and learns the merge board: an item from the energy button, two merges, the
// lesson order and a purchase in the merge shop. Its line is cleared by the cafe screen when the
// player enters; the dialogue never plays. The step ends the tutorial itself, without the
// offline-reward sequence.
#include "engine/core/HandleJson.h"
#include "missions/TutorialBase.h"

class DessertCafeTutorialHandler;
class MergeShopTutorialHandler;

class Tutorial_23 : public TutorialBase {
 public:
  engine::Handle<DessertCafeTutorialHandler> _dessertCafeTutorialHandler;
  engine::Handle<MergeShopTutorialHandler> _mergeShopTutorialHandler;
  bool _isReset = false;

  void Init(bool isReset) override;
  bool Condition() override;
  void Sequence_00() override;
  void Sequence_01() override;
  void Sequence_02() override;
  void Sequence_03() override;
  void Sequence_04() override;
  void Sequence_05() override;
  void Sequence_06() override;
  void Sequence_07() override;
  void Sequence_08() override;
};
