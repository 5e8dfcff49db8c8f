/*
 * Places and animates the food market keeper, resets single pieces of the player's progress, and
 * places the pair for the opening lessons. The resets differ in how far they go: the two that take
 * a code name change the row in memory and leave saving to the caller, while the level and
 * furniture resets save the Player record themselves. Missing characters and rows are skipped.
 */
#include "missions/steps/OpeningMoves.h"

#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/CookwareDataHandler.h"
#include "data/handlers/GeneralDataHandler.h"
#include "missions/MissionManager.h"
#include "missions/steps/TutorialBlocks.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Player.h"
#include "world/CharacterManager.h"
#include "world/characters/Partner.h"
#include "world/characters/Player.h"
#include "world/characters/SpineController.h"
#include "world/grid/GridManager.h"
#include "world/npc/NPC_FoodMarket.h"

namespace opening_moves {

// Does nothing unless both the keeper and the player exist, because the place is worked out from
// the player's.
void PlaceKeeper() {
  CharacterManager& characters = Managers::Character();
  NPC_FoodMarket* keeper = characters.FoodMarket.Get();
  ::Player* player = characters.Player.Get();
  if (!keeper || !player) return;
  const engine::Vector3 p = player->transform().position();
  // With the player at x 10, y 2 the keeper stands at x 6.5, y 3.5, on the same z. The keeper is
  // moved first and turned afterwards, so the look starts from the new place.
  keeper->transform().SetPosition({p.x - 3.5f, p.y + 1.5f, p.z});
  keeper->LookAtTarget(player->transform());
}

void KeeperAnimation(std::string_view name, bool loop) {
  if (NPC_FoodMarket* keeper = Managers::Character().FoodMarket.Get())
    if (SpineController* spine = keeper->Spine()) spine->PlayAnimationByName(std::string(name), loop);
}

void ZeroInventoryRow(std::string_view codeName) {
  if (auto row = DataFinder::General().FindClientPlayerInventoryCodeNameBy(codeName)) {
    // Written by hand: assigning the literal trips a false overflow warning of g++ 12.
    row->value.clear();
    // The value is text, so zero is the character '0': "1250" becomes "0", not an empty string.
    row->value.push_back('0');
  }
}

void ResetStationLevel(std::string_view codeName) {
  if (auto row = DataFinder::Cookware().FindClientCookwareBy(codeName)) row->CookwareLv = 1;
}

void ResetPlayerLevel() {
  if (Json_Client_Player* player = Managers::Data().PlayerData()) player->Level = 1;
  // Runs even without a player record; the null check covers the level alone.
  Managers::Data().Save(StorableDataType::Player, false);
}

void ResetFurniture() {
  Managers::Game().ResetFurniture();
  Managers::Grid().ResetFurniture();
  // The lesson's draws are the account's first: a replay draws them again and counts them once.
  if (Json_Client_Player* player = Managers::Data().PlayerData()) {
    // Changed and saved together inside the null check, so the stored count agrees with the one in
    // memory.
    player->Count_FurnitureDraw = 0;
    Managers::Data().Save(StorableDataType::Player, false);
  }
  // The owned-furniture count is brought down by reporting a large negative amount to the
  // missions, not by writing the count directly.
  Managers::Mission().ReceiveReportAccumulation("Owned_Furniture", -999999, false);
}

// Unlike StagePair in the common blocks this leaves the facing alone, so the caller decides where
// the two look.
void PlacePair(engine::Vector3 a, engine::Vector3 b) {
  tutorial_blocks::StopPair();
  CharacterManager& characters = Managers::Character();
  if (::Player* player = characters.Player.Get()) player->transform().SetPosition(a);
  if (::Partner* partner = characters.Partner.Get()) partner->transform().SetPosition(b);
}

}  // namespace opening_moves
