#pragma once
// Step 28, the close of the remodeling lesson: the camera and the dialogue at the remodeling keeper, the
// end of the tutorial, then once each the remodel pass (while the remodel event runs) or the
// decoration special pack.
// The remodeling feature starts it by number; it is due on its own only at a start after a quit
// before its offer was made (remodel_lesson::ResumesAt), and a quit after its last line and before
// that offer leaves it undone.
#include "engine/time/DateTime.h"
#include "missions/TutorialBase.h"

class Tutorial_28 : public TutorialBase {
 public:
  static constexpr const char* kRemodelEvent = "Event_Remodel";
  static constexpr int kRemodelPass = 10001;
  static constexpr float kSpecialPackDelay = 0.55f;

  // The first listed event whose payload names the remodel event runs at now, both ends included.
  static bool RemodelEventRuns(engine::DateTime now);

  void Init(bool) override;
  bool Condition() override;
  bool IsLeftUndone() const override;
  void Sequence_00() override;
  void Sequence_01() override;
};
