/*
 * Stages the figures in the resident's house and guides the player first to the shop, then to the
 * house popup. Init finds the cast, stops it and places it; the sequences after the dialogue add
 * the keys and point at the buttons. Whether the resident set is owned decides if the shop part
 * runs at all.
 */
#include "missions/steps/Tutorial_18.h"

#include "core/Managers.h"
#include "core/hud/buttons/UI_Shop.h"
#include "engine/log/Debug.h"
#include "engine/scene/FindInScenes.h"
#include "housing/residents/house/UI_ResidentHousePopupONOFF.h"
#include "missions/steps/LessonScene.h"
#include "missions/steps/TutorialBlocks.h"

using namespace tutorial_blocks;

namespace {

UI_ResidentHousePopupONOFF* Toggle() { return engine::FindInLoadedScenes<UI_ResidentHousePopupONOFF>(); }

}  // namespace

void Tutorial_18::Init(bool) {
  engine::Debug::Log("Start - Tutorial_18");
  HideMainScreen();
  if (UI_ResidentHousePopupONOFF* toggle = Toggle()) toggle->HidePopup();
  // Find fills the handles that ForEach and the lines below read, so it comes first.
  _cast.Find();
  _cast.ForEach([](ResidentHouseCharacter& c) { c.StopBehaviour(); });
  ResidentHouseCharacter* player = _cast._inPlayer.Get();
  ResidentHouseCharacter* partner = _cast._inPartner.Get();
  ResidentHouseCharacter* pang = _cast._inPang.Get();
  if (player) player->transform().SetPosition({2, 5.5f, 0});
  if (partner) partner->transform().SetPosition({0, 6, 0});
  if (pang) {
    pang->transform().SetPosition({3, 3, 0});
    // Looks come after the moves so that the figures turn from their staged places. Each look
    // needs both figures, hence the separate null tests; with one missing, the others are still
    // placed.
    if (player) player->LookAtTarget(pang->transform());
    if (partner) partner->LookAtTarget(pang->transform());
    if (player) pang->LookAtTarget(player->transform());
  }
}

void Tutorial_18::Sequence_00() {
  Play();
  ChainTo(*this, 1);
}

void Tutorial_18::Sequence_01() {
  // A replay after the lesson's draw: the set is owned, the placement comes next.
  if (lesson_scene::ResidentSetDrawn()) {
    engine::Debug::Log("Tutorial_18: the resident set is owned already");
    ShowMainScreen();
    // Called directly instead of chained, so the popup guide appears at once and the two shop keys
    // aren't added by this run.
    Sequence_02();
    return;
  }
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.AddKey(TutorialKey::Shop);
  tutorial.AddKey(TutorialKey::ShopResidentFurnitureSet);
  ShowMainScreen();
  if (UI_Shop* shop = engine::FindInLoadedScenes<UI_Shop>()) {
    // The main screen may be back already (the dialogue's end brings it): the button shows
    // itself now that the key Shop is active.
    shop->Enable();
    PointAt(shop->gameObject());
    GuideTextBeside(shop->gameObject(), 402, -600, 250);
  }
  ChainTo(*this, 2);
}

// Reached through the chain after the shop or straight from Sequence_01. It chains no further
// sequence, as this step has none left.
void Tutorial_18::Sequence_02() {
  Managers::Tutorial().AddKey(TutorialKey::ResidentHousePopup);
  if (UI_ResidentHousePopupONOFF* toggle = Toggle()) {
    PointAt(toggle->gameObject());
    GuideTextBeside(toggle->gameObject(), 407, -600, 250);
  }
}
