/*
 * Stages the pair for a dialogue, points at the partner and finally opens the "OtherPlayer_Move"
 * popup. The sequences are chained one after another, and the first four lines of work in
 * Sequence_00 repeat the staging a reset has already done in Init. The pair's sorting layer is
 * raised in Sequence_00 and has to be put back in Sequence_03.
 */
#include "missions/steps/Tutorial_20.h"

#include "core/Managers.h"
#include "core/UIManager.h"
#include "data/DataManager.h"
#include "missions/steps/LessonLevels.h"
#include "missions/steps/LessonScene.h"
#include "missions/steps/TutorialBlocks.h"
#include "state/PlayerLevel.h"
#include "world/CharacterManager.h"
#include "world/characters/Partner.h"
#include "world/characters/Player.h"

using namespace tutorial_blocks;

namespace {

constexpr engine::Vector3 kFocus{-10, 5, 0};

// Called with 1 when the dialogue is staged and with 0 before the popup opens; a figure that
// doesn't exist is skipped.
void SortPair(int order) {
  CharacterManager& characters = Managers::Character();
  if (::Player* player = characters.Player.Get()) player->SetSortingLayer(order);
  if (::Partner* partner = characters.Partner.Get()) partner->SetSortingLayer(order);
}

}  // namespace

void Tutorial_20::Init(bool isReset) {
  _isReset = isReset;
  // A plain start leaves the camera, the pair and the saved flag alone; the staging then waits for
  // Sequence_00.
  if (!isReset) return;
  LockCamera();
  FocusOn(kFocus, 0, 12);
  StagePair({-8, 3.2f, 0}, {-12, 2.8f, 0});
  Restore();
}

void Tutorial_20::Restore() {
  if (Json_Client_Player* player = Managers::Data().PlayerData()) {
    player->IsVisitOtherPlayer = false;
    Managers::Data().Save(StorableDataType::Player, false);
  }
}

bool Tutorial_20::Condition() { return PlayerLevelOr(0) >= lesson_levels::kVisit; }

void Tutorial_20::Sequence_00() {
  HideMainScreen();
  LockCamera();
  FocusOn(kFocus, 0, 12);
  lesson_scene::StageVisitPair({-8, 3.2f, 0}, {-12, 2.8f, 0});
  SortPair(1);
  Play();
  ChainTo(*this, 1);
}

void Tutorial_20::Sequence_01() {
  HideMainScreen();
  // The key and the pointer come 0.3 seconds later, and the partner is looked up inside the
  // callback, so it is the one present at that moment.
  After(0.3f, [] {
    Managers::Tutorial().AddKey(TutorialKey::RandomPlayer);
    if (::Partner* partner = Managers::Character().Partner.Get()) PointAt(partner->gameObject());
    GuideTextAt(500, 260, -280);
  });
  ChainTo(*this, 2);
}

void Tutorial_20::Sequence_02() {
  HideMainScreen();
  TutorialManager& tutorial = Managers::Tutorial();
  // The guides of Sequence_01 are taken down before the dialogue resumes.
  tutorial.HideTouchGuide(false);
  tutorial.HideGuideText();
  Resume();
  ChainTo(*this, 3);
}

void Tutorial_20::Sequence_03() {
  HideMainScreen();
  SortPair(0);
  Managers::UI().ShowPopup("OtherPlayer_Move");
}
