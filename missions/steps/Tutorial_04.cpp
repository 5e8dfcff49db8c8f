/*
 * Swaps the food market keeper for the information desk during a short dialogue. Sequence_00
 * starts the talk, Sequence_01 makes the swap once the camera has reached the desk and then
 * resumes the talk, and Sequence_02 just moves on. After a reset Init has to rebuild the state
 * before the swap, with the keeper placed and the desk disabled, or there would be nothing to
 * swap.
 */
#include "missions/steps/Tutorial_04.h"

#include "core/AudioManager.h"
#include "core/EffectManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "data/DataManager.h"
#include "engine/math/TruncateInt.h"
#include "missions/steps/OpeningMoves.h"
#include "missions/steps/TutorialBlocks.h"
#include "restaurant/stations/panels/UI_CookwareShop.h"
#include "state/GameManager.h"
#include "state/MoneyType.h"
#include "world/CharacterManager.h"
#include "world/characters/Partner.h"
#include "world/characters/Player.h"
#include "world/npc/NPC_FoodMarket.h"
#include "world/npc/NPC_FoodMarketDesk.h"

using namespace tutorial_blocks;

void Tutorial_04::Init(bool isReset) {
  _isReset = isReset;
  if (!isReset) return;
  // The progress is rolled back before the scene is staged, so the staging works on the restored
  // state.
  Restore();
  HideMainScreen();
  FocusOn({-52, 26, 0}, 0, 12);
  StagePair({-52, 23, 0}, {-49, 22, 0});
  opening_moves::PlaceKeeper();
  opening_moves::KeeperAnimation("Idle", true);
  if (NPC_FoodMarketDesk* desk = Managers::Character().FoodMarketDesk.Get()) desk->Disable();
  BlockTouches(true);
  LockCamera();
}

void Tutorial_04::Restore() {
  GameManager& game = Managers::Game();
  // Only whole coins are spent: a balance of 12.7 gives 12. The inventory row is zeroed separately
  // below, and the save comes after both steps.
  const double fish = std::trunc(game.FishCoin());
  game.UseMoney(MoneyType::FishCoin, engine::BigNumber(fish), "Tutorial_Reset");
  opening_moves::ResetPlayerLevel();
  opening_moves::ZeroInventoryRow("FishCoin");
  Managers::Data().Save(StorableDataType::PlayerInventory, false);
  opening_moves::ResetFurniture();
}

bool Tutorial_04::Condition() { return true; }

void Tutorial_04::Sequence_00() {
  Play();
  // Tutorial_03 forced this button on for its upgrade lesson; it is put away here before the desk
  // scene.
  if (UI_CookwareShop* button = Managers::UI().CookwareShop.Get()) button->Disable();
  ChainTo(*this, 1);
}

void Tutorial_04::Sequence_01() {
  FocusOn(_infoDesk.Get(), 0.75f, 12, [] {
    if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_BoxOpen);
    CharacterManager& characters = Managers::Character();
    NPC_FoodMarketDesk* desk = characters.FoodMarketDesk.Get();
    // The dust is placed at the desk's own position, so the effect needs the desk even though it
    // is not enabled yet.
    if (desk) Managers::Effect().PlayEffect(desk->transform().position().xy(), EffectType::Dust, 3, 1, 1);
    // The keeper goes before the desk is enabled, so the two are not shown together.
    if (NPC_FoodMarket* keeper = characters.FoodMarket.Get()) keeper->Disable();
    if (desk) {
      desk->Enable();
      if (::Player* p = characters.Player.Get()) p->LookAtTarget(desk->transform());
      if (::Partner* p = characters.Partner.Get()) p->LookAtTarget(desk->transform());
    }
    // The dialogue resumes whether or not a desk was found, so a missing desk does not hold up the
    // step.
    After(0.55f, [] { Resume(); });
  });
  ChainTo(*this, 2);
}

void Tutorial_04::Sequence_02() { NextStepNow(); }
