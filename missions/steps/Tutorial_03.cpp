/*
 * Leads from the arrival of the first bus to the first station upgrade. The early sequences move
 * the camera and call the bus in, the middle ones give control back and pay the reward, and the
 * last one points at the upgrade button and chains nothing further. Tutorial keys are added from
 * the camera callbacks, so what they stand for is not opened before the view gets there. Init acts
 * only after a reset, when it stages the scene and then rolls back the coins and the station.
 */
#include "missions/steps/Tutorial_03.h"

#include "core/Managers.h"
#include "core/UIManager.h"
#include "data/DataManager.h"
#include "missions/TutorialManager.h"
#include "missions/steps/OpeningMoves.h"
#include "missions/steps/TutorialBlocks.h"
#include "restaurant/stations/panels/UI_CookwareShop.h"
#include "server/SDKManager.h"
#include "state/GameManager.h"
#include "state/MoneyType.h"

using namespace tutorial_blocks;

namespace {
constexpr engine::Vector3 kPlayerAt{-52, 23, 0};
constexpr engine::Vector3 kPartnerAt{-49, 22, 0};
}  // namespace

void Tutorial_03::Init(bool isReset) {
  if (!isReset) return;
  FocusOn({-43, 29, 0}, 0, 12);
  StagePairFacing(kPlayerAt, kPartnerAt, false);
  opening_moves::PlaceKeeper();
  opening_moves::KeeperAnimation("Idle", true);
  Restore();
}

void Tutorial_03::Restore() {
  // Coins and station level belong to different data types, so each change is followed by a save
  // of its own type.
  opening_moves::ZeroInventoryRow("Coin");
  Managers::Data().Save(StorableDataType::PlayerInventory, false);
  opening_moves::ResetStationLevel(_cookwareName);
  Managers::Data().Save(StorableDataType::Cookware, false);
}

bool Tutorial_03::Condition() { return true; }

void Tutorial_03::Sequence_00() {
  // The pair is staged here too because Init skips it in the normal course; both use the same two
  // positions, so either way leads to the same scene.
  StagePairFacing(kPlayerAt, kPartnerAt, false);
  FocusOn({-43, 29, 0}, 1, 12, [] { Play(); });
  ChainTo(*this, 1);
}

void Tutorial_03::Sequence_01() {
  engine::Handle<BusStation> bus = _bus;
  FocusOn({-40, 22, 0}, 0.75f, 12, [bus] {
    TutorialManager& tutorial = Managers::Tutorial();
    tutorial.AddKey(TutorialKey::EatFood);
    tutorial.AddKey(TutorialKey::IncomingBus);
    tutorial.AddKey(TutorialKey::CameraFollow);
    LockCamera();
    WorldLabelsOn();
    // The keys are added before the bus is called in, so they are already set when it starts its
    // tutorial arrival.
    if (BusStation* station = bus.Get()) station->TutorialIncoming();
    if (SDKManager* sdk = Managers::Sdk()) sdk->SendEvent("StartTutorial_06_Step1_BusIcnoming", true, true);
  });
  ChainTo(*this, 2);
}

void Tutorial_03::Sequence_02() {
  BlockTouches(false);
  Resume();
  ChainTo(*this, 3);
}

void Tutorial_03::Sequence_03() {
  Managers::Game().GainMoney(MoneyType::Coin, engine::BigNumber(500), "Reward_Tutorial", nullptr, true, false, false);
  // The step moves on by itself 1.5 s after the reward; the link to sequence 4 below is made
  // before that delay ends.
  After(1.5f, [] { NextStepNow(); });
  ChainTo(*this, 4);
}

void Tutorial_03::Sequence_04() {
  HideMainScreen();
  FocusOn({-45, 8, 0}, 0.5f, 12, [] {
    Managers::Tutorial().AddKey(TutorialKey::UpgradeCookware);
    UI_CookwareShop* button = Managers::UI().CookwareShop.Get();
    if (button) button->ForcedEnable();
    engine::Handle<UI_CookwareShop> handle(button);
    // The button is enabled first and pointed at 0.3 s later. The handle is read again then, as
    // the button may have gone in between.
    After(0.3f, [handle] {
      if (UI_CookwareShop* b = handle.Get()) PointAt(b->gameObject());
      GuideTextAt(104, -560, -300);
    });
  });
}
