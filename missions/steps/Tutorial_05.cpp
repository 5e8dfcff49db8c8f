/*
 * Gives the first fish coins and then guides the player to the shop button and the housing button.
 * Sequence_00 decides how the lesson begins: it moves on itself in the normal course, while after
 * a reset it leaves that to the sale. From there the sequences are linked in order, and
 * Sequence_05 only asks to move on.
 */
#include "missions/steps/Tutorial_05.h"

#include "core/Managers.h"
#include "missions/TutorialManager.h"
#include "missions/steps/OpeningMoves.h"
#include "missions/steps/ShopHousingLesson.h"
#include "missions/steps/TutorialBlocks.h"
#include "state/GameManager.h"
#include "state/MoneyType.h"
#include "world/CharacterManager.h"
#include "world/npc/NPC_FoodMarketDesk.h"

using namespace tutorial_blocks;

void Tutorial_05::Init(bool isReset) {
  _isReset = isReset;
  if (!isReset) return;
  Restore();
  HideMainScreen();
  FocusOn({-43, 29, 0}, 0, 12);
  StagePair({-52, 23, 0}, {-49, 22, 0});
  // By this point Tutorial_04 has already replaced the keeper, so the reset enables the desk and
  // does not place the keeper.
  if (NPC_FoodMarketDesk* desk = Managers::Character().FoodMarketDesk.Get()) desk->Enable();
  BlockTouches(true);
  LockCamera();
  // The main screen, the key and the world labels come from the callback, so the sale can be made
  // only once the camera has moved there.
  FocusOn({-31, 18, 0}, 0.5f, 12, [] {
    ShowMainScreen();
    Managers::Tutorial().AddKey(TutorialKey::GetFurnitureCoin);
    WorldLabelsOn();
  });
}

void Tutorial_05::Restore() {
  opening_moves::ResetFurniture();
  opening_moves::ResetPlayerLevel();
}

bool Tutorial_05::Condition() { return true; }

void Tutorial_05::Sequence_00() {
  // The link is made before NextStepNow, which needs to find sequence 1 as the one to go to.
  ChainTo(*this, 1);
  if (!_isReset) NextStepNow();
}

void Tutorial_05::Sequence_01() {
  After(1.5f, [] {
    BlockTouches(false);
    Play();
  });
  ChainTo(*this, 2);
}

void Tutorial_05::Sequence_02() {
  ShowMainScreen();
  Managers::Game().GainMoney(MoneyType::FishCoin, engine::BigNumber(100), "Reward_Tutorial", nullptr, true, false,
                             false);
  After(1.5f, [] { Resume(); });
  ChainTo(*this, 3);
}

void Tutorial_05::Sequence_03() {
  shop_housing_lesson::PointAtShop(_shopBtn.Get());
  ChainTo(*this, 4);
}

void Tutorial_05::Sequence_04() {
  shop_housing_lesson::PointAtHousing(_housingBtn.Get());
  ChainTo(*this, 5);
}

void Tutorial_05::Sequence_05() { NextStepNow(); }
