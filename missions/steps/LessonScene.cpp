/*
 * Finds the scene objects the level lessons act on and poses the player and the partner for them.
 * Lookups go to the managers' lists or search the loaded scenes at the time of the call, and may
 * give null, so callers must check. The posing functions skip a missing character and still handle
 * the other one.
 */
#include "missions/steps/LessonScene.h"

#include <string>

#include "core/Managers.h"
#include "data/DataManager.h"
#include "engine/log/Debug.h"
#include "engine/scene/FindInScenes.h"
#include "housing/ResidentManager.h"
#include "housing/residents/Furniture_ResidentArea.h"
#include "housing/residents/ResidentController.h"
#include "restaurant/BusStation.h"
#include "missions/TutorialManager.h"
#include "state/PlayerLevel.h"
#include "world/CharacterManager.h"
#include "world/characters/Partner.h"
#include "world/characters/Player.h"
#include "world/characters/SpineController.h"
#include "missions/steps/TutorialBlocks.h"

namespace lesson_scene {

// Goes through the manager's list once, returning the first plot with a resident and remembering
// the first live plot on the way. With plots A (empty), B (occupied) and C (occupied) it gives B;
// with all empty it gives A.
Furniture_ResidentArea* ResidentPlot() {
  Furniture_ResidentArea* first = nullptr;
  for (const auto& handle : Managers::Resident().ResidentAreaList)
    if (Furniture_ResidentArea* plot = handle.Get()) {
      if (plot->HasResident()) return plot;
      if (!first) first = plot;
    }
  // The scene search is used just when the list held no live plot, and can itself find nothing.
  return first ? first : engine::FindInLoadedScenes<Furniture_ResidentArea>(false);
}

// Handles whose object is gone are skipped, so the result may come from a later entry than the
// first.
ResidentController* FirstResident() {
  for (const auto& handle : Managers::Resident().InResidenceList)
    if (ResidentController* resident = handle.Get()) return resident;
  return nullptr;
}

BusStation* Station() { return engine::FindInLoadedScenes<BusStation>(false); }

void HideBuses() {
  if (BusStation* station = Station()) station->TutorialReady();
}

void PlacePair(engine::Vector3 a, engine::Vector3 b) {
  CharacterManager& characters = Managers::Character();
  if (::Player* player = characters.Player.Get()) player->transform().SetPosition(a);
  if (::Partner* partner = characters.Partner.Get()) partner->transform().SetPosition(b);
}

void PairLooks(bool right) {
  CharacterManager& characters = Managers::Character();
  if (::Player* player = characters.Player.Get()) player->Look(right);
  if (::Partner* partner = characters.Partner.Get()) partner->Look(right);
}

void StageVisitPair(engine::Vector3 a, engine::Vector3 b) {
  // The behaviour loops stop before the animation and the positions are set, so they are not left
  // running over the pose.
  tutorial_blocks::StopPair();
  CharacterManager& characters = Managers::Character();
  ::Player* player = characters.Player.Get();
  ::Partner* partner = characters.Partner.Get();
  // The casts give both pointers one type for the list; a null pointer stays null through the cast
  // and is skipped by the check below.
  for (CharacterController* c : {static_cast<CharacterController*>(player), static_cast<CharacterController*>(partner)})
    if (c && c->Spine()) c->Spine()->PlayAnimationByName("Idle_1", true);
  PlacePair(a, b);
  // Facing comes after placing, since each one turns towards where the other now stands, and it
  // needs both characters.
  if (player && partner) {
    player->LookAtTarget(partner->transform());
    partner->LookAtTarget(player->transform());
  }
}

// Joins the furniture table with the player's owned rows by CodeName. One owned piece of the set
// is enough for true.
bool ResidentSetDrawn() {
  // The lesson's coins for the draw come at its set's opening; before them nothing of the set
  // counts, as pieces of it may be owned from elsewhere.
  if (!Managers::Tutorial().LessonGrantTaken(TutorialManager::kResidentSetFishCoins)) return false;
  DataManager& data = Managers::Data();
  for (const auto& row : data.Model_FurnitureList) {
    if (!row || row->Set_Kind != kResidentSetKind) continue;
    // A row with TotalQty 0 does not count as owned, so the quantity is checked along with the
    // name.
    for (const auto& owned : data.Client_FurnitureList)
      if (owned && owned->CodeName == row->CodeName && owned->TotalQty > 0) return true;
  }
  return false;
}

void LogStart(const char* num) { engine::Debug::Log(std::string("Start - Tutorial_") + num); }

}  // namespace lesson_scene
