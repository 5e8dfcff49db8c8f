#include "missions/steps/Tutorial_10.h"

#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/hud/buttons/LevelGatedButton.h"
#include "missions/steps/LessonScene.h"
#include "missions/steps/TutorialBlocks.h"
#include "state/PlayerLevel.h"

using namespace tutorial_blocks;

bool Tutorial_10::Condition() { return PlayerLevelOr(0) > 4; }

void Tutorial_10::Sequence_00() {
  lesson_scene::LogStart("10");
  LockCamera();
  lesson_scene::HideBuses();
  HideMainScreen();
  Managers::Tutorial().AddKey(TutorialKey::InviteResident);
  ClearGuides();
  StagePairFacing({-19, 5, 1}, {-18, 3, 1}, false);
  FocusOn(engine::Vector3{-26, -6, 0}, 0.5f, 14, [] { Play(); });
  ChainTo(*this, 1);
}

void Tutorial_10::Sequence_01() {
  HideMainScreen();
  UI_WaitingResident* waiting = Managers::UI().WaitingResidentUI.Get();
  if (!waiting) return;
  waiting->Enable();
  engine::Handle<engine::GameObject> button(waiting->gameObject());
  FocusOn(button.Get(), 0.5f, 12, [button] {
    engine::GameObject* target = button.Get();
    if (!target) return;
    PointAt(target, {.size = 2});
    GuideTextBeside(target, 210, -400, -200);
  });
}
