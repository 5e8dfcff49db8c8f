/*
 * Plays the pocket lesson as four sequences, linked by ChainTo until the last one leaves the
 * player pointed at the cooking station. Init stages the scene only after a reset, but it stores
 * the flag in both cases because Sequence_00 reads it to choose between an immediate start and a
 * delayed one. Callbacks that run after a camera move or a delay look their objects up again or
 * hold handles, since an object may be gone by then. IsLeftUndone stands apart from this flow and
 * judges from the data records alone.
 */
#include "missions/steps/Tutorial_02.h"

#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/handlers/CookwareDataHandler.h"
#include "data/handlers/GeneralDataHandler.h"
#include "missions/TutorialManager.h"
#include "missions/steps/OpeningMoves.h"
#include "missions/steps/TutorialBlocks.h"
#include "state/GameManager.h"
#include "world/CharacterManager.h"
#include "world/characters/Partner.h"
#include "world/characters/Player.h"
#include "world/characters/SpineController.h"

using namespace tutorial_blocks;

namespace {

void PairIdle() {
  CharacterManager& characters = Managers::Character();
  if (::Player* p = characters.Player.Get())
    if (SpineController* s = p->Spine()) s->PlayAnimationByName("Idle_1", true);
  if (::Partner* p = characters.Partner.Get())
    if (SpineController* s = p->Spine()) s->PlayAnimationByName("Idle_1", true);
}

// The player is looked up when the delay ends, not when it is set, so a player gone by then is
// simply skipped.
void FindSoon(float seconds) {
  After(seconds, [] {
    if (::Player* p = Managers::Character().Player.Get()) p->Find_Speech();
  });
}

void FocusAbovePlayerAndPlay() {
  ::Player* p = Managers::Character().Player.Get();
  // Without a player there is no point to aim at, so the dialogue starts at once instead of
  // waiting for a camera move that is never asked for.
  if (!p) {
    Play();
    return;
  }
  const engine::Vector3 at = p->transform().position();
  // Aims 3 units above the player: one standing at (-52, 23, 0) gives the target (-52, 26, 0).
  // Play runs from the callback, so the dialogue follows the camera move.
  FocusOn({at.x, at.y + 3, at.z}, 0.5f, 12, [] { Play(); });
}

}  // namespace

void Tutorial_02::Init(bool isReset) {
  _isReset = isReset;
  if (!isReset) return;
  LockCamera();
  FocusOn({-43, 29, 0}, 0, 12);
  StagePair({-52, 23, 0}, {-49, 22, 0});
  opening_moves::PlaceKeeper();
  opening_moves::KeeperAnimation("Idle", true);
  Restore();
}

void Tutorial_02::Restore() { Managers::Game().UsePlayerItem("RecipePiece_01", 9999999, "Tutorial_Reset"); }

bool Tutorial_02::Condition() { return true; }

bool Tutorial_02::IsLeftUndone() const {
  const auto station = DataFinder::Cookware().FindClientCookwareBy(_cookwareName);
  // A missing station record does not settle the question, so it falls through to the test of the
  // next step.
  if (station && station->IsFound) return false;
  // A player past the lesson may hold no row of the station: only a lesson under way replays.
  const auto next = DataFinder::General().FindClientTutorialCodeNameBy("Tutorial_03_Content_00");
  // A missing row for the next step gives false, so the lesson is not replayed on absent data.
  return next && !next->Clear;
}

void Tutorial_02::Sequence_00() {
  if (_isReset) After(3, [] { FocusAbovePlayerAndPlay(); });
  else FocusAbovePlayerAndPlay();
  ChainTo(*this, 1);
}

void Tutorial_02::Sequence_01() {
  PairIdle();
  if (::Player* p = _player()) p->StartTutorial_Speech("Stamp");
  WorldLabelsOn();
  FindSoon(1);
  ChainTo(*this, 2);
}

void Tutorial_02::Sequence_02() {
  HideMainScreen();
  PairIdle();
  if (::Player* p = _player()) p->StartTutorial_Speech("Recipe");
  FindSoon(0.55f);
  WorldLabelsOn();
  ChainTo(*this, 3);
}

void Tutorial_02::Sequence_03() {
  HideMainScreen();
  // The callback gets copies of the handles and never touches this step, so it does not depend on
  // the step still being there.
  engine::Handle<RecipeMission> cookware = _cookware;
  engine::Handle<engine::GameObject> target = _cookTarget;
  RecipeMission* station = cookware.Get();
  FocusOn(station ? station->gameObject() : nullptr, 0.5f, 12, [cookware, target] {
    Managers::Tutorial().AddKey(TutorialKey::OpenCookware);
    PointOptions big;
    big.size = 1.75f;
    PointAt(target.Get(), big);
    GuideTextAt(101, 180, 300);
    if (RecipeMission* m = cookware.Get()) m->ForcedSetTouchGuide(true);
  });
}
