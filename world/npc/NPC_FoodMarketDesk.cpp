/*
 * Decides from the tutorial's progress whether the desk clerk is on, and handles its idle
 * animation, effect and tap.
 */
#include "world/npc/NPC_FoodMarketDesk.h"

#include "core/Managers.h"
#include "core/UIManager.h"
#include "data/DataFinder.h"
#include "engine/random/Random.h"
#include "missions/TutorialManager.h"
#include "world/CharacterManager.h"
#include "world/characters/SpineController.h"

void NPC_FoodMarketDesk::Awake() {
  Managers::Character().FoodMarketDesk = this;
  NPC::Awake();
  Init();
}

void NPC_FoodMarketDesk::Start() {
  // A roll of exactly 0.5 gives "Idle_1".
  if (SpineController* spine = Spine()) spine->PlayAnimationByName(engine::Random::value() > 0.5f ? "Idle_2" : "Idle_1", true);
}

void NPC_FoodMarketDesk::Init() {
  auto record = DataFinder::General().FindClientTutorialCodeNameBy("Tutorial_04_Content_04");
  // A missing record counts as not clear, so without a skipped tutorial the clerk is switched off.
  if (Managers::Tutorial().TutorialSkip || (record && record->Clear)) Enable();
  else Disable();
}

void NPC_FoodMarketDesk::ShotEffect() {
  engine::ParticleSystem* effect = _lvUpEffect.Get();
  if (!effect) return;
  // The effect's object may still be inactive, so it is switched on before playing.
  effect->gameObject()->SetActive(true);
  effect->Play();
}

void NPC_FoodMarketDesk::Selected() {
  if (InVisitedTown()) return;
  if (TutorialBlocks(TutorialKey::FoodMarketDesk)) return;
  ButtonSound();
  FocusAt(kFocusX, kFocusY);
  Managers::UI().ShowPopup("Management_Infodesk");
}
