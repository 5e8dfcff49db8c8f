#pragma once
// Step 23, from player level 3 while the merge item log is empty: the dessert cafe opens, and the
// player enters it and learns the merge board: an item from the energy button, two merges, the
// lesson order and a purchase in the merge shop. Its line is cleared by the cafe screen when the
// player enters; the dialogue never plays. The step ends the tutorial itself, without the
// offline-reward sequence.
//
// A lesson cut off by a quit carries on at the next start: how far it has come inside the cafe is
// kept (a lesson mark, saved as each of its lessons starts), the step is due again while the mark
// stands, and once the player is back in the cafe it goes on with the lesson it had reached on the
// board as it was left. A finished lesson (no mark, items in the log) is done for good: the
// start-up check keeps its line clear, so a cut-off season-pass lesson replays alone.
#include "engine/core/HandleJson.h"
#include "missions/TutorialBase.h"

class DessertCafeTutorialHandler;
class MergeShopTutorialHandler;

class Tutorial_23 : public TutorialBase {
 public:
  engine::Handle<DessertCafeTutorialHandler> _dessertCafeTutorialHandler;
  engine::Handle<MergeShopTutorialHandler> _mergeShopTutorialHandler;
  bool _isReset = false;

  // The lesson mark: 0 none, 1 begun, 2 to 6 the cafe lesson under way (the sequence to go on at).
  static constexpr const char* kProgress = "CafeLesson";

  void Init(bool isReset) override;
  bool Condition() override;
  bool IsDoneForGood() const override;
  void Sequence_00() override;
  void Sequence_01() override;
  void Sequence_02() override;
  void Sequence_03() override;
  void Sequence_04() override;
  void Sequence_05() override;
  void Sequence_06() override;
  void Sequence_07() override;
  void Sequence_08() override;

 private:
  // Keeps how far the lesson has come (a sequence from 2 to 6).
  static void Reached(int32_t sequence);
};
