/*
 * Walks the player from a found pocket of coins to the shop and then to the housing button. Each
 * sequence names its successor through ChainTo, and delayed Play and Resume calls pace the first
 * and third; Sequence_05 closes the chain.
 */
#include "missions/steps/Tutorial_29.h"

#include "core/Managers.h"
#include "core/UIManager.h"
#include "data/DataFinder.h"
#include "data/handlers/GeneralDataHandler.h"
#include "missions/popups/Popup_Tutorial_FindPocket.h"
#include "missions/steps/ShopHousingLesson.h"
#include "missions/steps/TutorialBlocks.h"
#include "state/GameManager.h"
#include "state/MoneyType.h"

using namespace tutorial_blocks;

void Tutorial_29::Init(bool) {}

bool Tutorial_29::Condition() {
  // The step is due while this line is missing or not clear.
  auto record = DataFinder::General().FindClientTutorialCodeNameBy("Tutorial_07_Content_03");
  return !(record && record->Clear);
}

void Tutorial_29::Sequence_00() {
  After(0.55f, [] { Play(); });
  ChainTo(*this, 1);
}

void Tutorial_29::Sequence_01() {
  if (auto* popup = Managers::UI().ShowPopup<Popup_Tutorial_FindPocket>(Popup_Tutorial_FindPocket::kName)) {
    popup->Init("FurnitureCoin");
    popup->PlaySequence();
  }
  // The chain is set whether or not the popup could be shown.
  ChainTo(*this, 2);
}

void Tutorial_29::Sequence_02() {
  ShowMainScreen();
  // The coins arrive at 0.5 s and Resume is called at 1.5 s, which leaves one second between the
  // gain and the next step.
  After(0.5f, [] {
    Managers::Game().GainMoney(MoneyType::FishCoin, engine::BigNumber(100), "Reward_Tutorial", nullptr, true, false,
                               false);
  });
  After(1.5f, [] { Resume(); });
  ChainTo(*this, 3);
}

void Tutorial_29::Sequence_03() {
  shop_housing_lesson::PointAtShop(_shopBtn.Get());
  ChainTo(*this, 4);
}

void Tutorial_29::Sequence_04() {
  shop_housing_lesson::PointAtHousing(_housingBtn.Get());
  ChainTo(*this, 5);
}

void Tutorial_29::Sequence_05() { NextStepNow(); }
