/*
 * Brings in the food market keeper, turns the pair to him and starts the dialogue through a chain
 * of delayed calls. Sequence_00 sets all this going and queues Sequence_01, which waits for the
 * next NextTutorial and then passes control on.
 */
#include "missions/steps/Tutorial_01.h"

#include "core/AudioManager.h"
#include "core/EffectManager.h"
#include "core/Managers.h"
#include "missions/steps/OpeningMoves.h"
#include "missions/steps/TutorialBlocks.h"
#include "world/CharacterManager.h"
#include "world/characters/Partner.h"
#include "world/characters/Player.h"
#include "world/npc/NPC_FoodMarket.h"

using namespace tutorial_blocks;

void Tutorial_01::Init(bool) {}

bool Tutorial_01::Condition() { return true; }

void Tutorial_01::Sequence_00() {
  HideMainScreen();
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_BoxOpen);
  // The keeper is placed before the pair looks at him and before the dust effect is put at his
  // position.
  opening_moves::PlaceKeeper();
  opening_moves::KeeperAnimation("Appear", false);
  CharacterManager& characters = Managers::Character();
  engine::Handle<NPC_FoodMarket> keeper = characters.FoodMarket;
  if (NPC_FoodMarket* k = keeper.Get()) {
    if (::Player* p = _player()) p->LookAtTarget(k->transform());
    if (::Partner* p = _partner()) p->LookAtTarget(k->transform());
    Managers::Effect().PlayEffect(k->transform().position().xy(), EffectType::Dust, 2, 1, 1);
  }
  // From here the dialogue starts after about 1.5 s: a 0.5 s wait, a 0.5 s camera move and another
  // 0.5 s wait. The handle is checked again, as the keeper may be gone by then, in which case
  // neither the camera move nor the dialogue follows.
  After(0.5f, [keeper] {
    NPC_FoodMarket* k = keeper.Get();
    if (!k) return;
    FocusOn(k->gameObject(), 0.5f, 12, [] {
      opening_moves::KeeperAnimation("Idle", true);
      After(0.5f, [] { Play(); });
    });
  });
  // Queued at once, while the calls above are still pending, so the sequence is in place before
  // the dialogue begins.
  ChainTo(*this, 1);
}

void Tutorial_01::Sequence_01() {
  HideMainScreen();
  // This sequence queues nothing further, so the queue's next action or the next due step takes
  // over.
  NextStepNow();
}
