#pragma once
// Step 30, while the cafe screen shows with an event board running and the cafe lesson's line is
// clear: the board switch is pointed at (once: the cafe screen clears its line as the lesson
// starts). Without an event board the step ends at once and the next step is asked 0.2 s later.
#include "engine/core/HandleJson.h"
#include "missions/TutorialBase.h"

class DessertCafeTutorialHandler;

class Tutorial_30 : public TutorialBase {
 public:
  engine::Handle<DessertCafeTutorialHandler> _dessertCafeTutorialHandler;

  void Init(bool) override {}
  bool Condition() override;
  void Sequence_00() override;
  void Sequence_01() override;
  // An open cafe screen whose event board runs.
  bool CheckEventable() const;
};
