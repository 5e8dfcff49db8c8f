/*
 * Leads the player to the resident's plot and can undo what an earlier run of the lesson placed in
 * her house. The sequences run in a chain: the first finds the plot and keeps it in _targetHouse,
 * the second plays the dialogue, and the third adds the touch key and points at the kept plot.
 * Restore works on the saved rows alone: it matches house rows to furniture rows through the piece
 * names of the house template, so it has to read them before the house mission is reset.
 */
#include "missions/steps/Tutorial_17.h"

#include <algorithm>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "core/Managers.h"
#include "data/DataManager.h"
#include "engine/host/Engine.h"
#include "engine/log/Debug.h"
#include "engine/scene/SceneFile.h"
#include "engine/text/Split.h"
#include "housing/ResidentManager.h"
#include "housing/residents/Furniture_ResidentArea.h"
#include "housing/residents/ResidentController.h"
#include "missions/steps/LessonLevels.h"
#include "missions/steps/LessonScene.h"
#include "missions/steps/TutorialBlocks.h"
#include "state/PlayerLevel.h"
#include "state/records/Json_Client_Furniture.h"
#include "state/records/Json_Client_ResidentHouseFurniture.h"

using namespace tutorial_blocks;

namespace {

// The code names of a resident's house pieces by their place in the house, as her house's
// template lays them out (a house-furniture row's Index is that place).
std::vector<std::string> ResidentHousePieceNames(const std::string& resident) {
  // "Resident_002" splits into "Resident" and "002", which gives the template ResidentHouse_002. A
  // name without an underscore yields an empty list, as does a template that doesn't load or has
  // no "Furniture" child.
  const std::vector<std::string> parts = engine::text::Split(resident, '_');
  if (parts.size() < 2) return {};
  const auto asset = engine::Engine::Get().templates.Load("Prefabs/ResidentHouse/ResidentHouse_" + parts[1]);
  // The house is built just to read its children's names; they are copied into strings because the
  // unique_ptr destroys the house on return.
  const std::unique_ptr<engine::GameObject> house = asset ? asset->Build() : nullptr;
  const engine::GameObject* pieces = house ? house->FindChild("Furniture") : nullptr;
  std::vector<std::string> names;
  if (pieces)
    for (std::size_t i = 0; i < pieces->childCount(); ++i) names.push_back(pieces->child(i)->name());
  return names;
}

}  // namespace

void Tutorial_17::Init(bool isReset) {
  if (isReset) Restore();
}

void Tutorial_17::Restore() {
  DataManager& data = Managers::Data();
  // What was placed in her house is held again before the house's rows go, so the replayed
  // placement has its pieces to place.
  const std::string house = std::string(kResident) + "_House";
  const std::vector<std::string> pieces = ResidentHousePieceNames(kResident);
  bool returned = false;
  for (const auto& row : data.Client_ResidentHouseFurnitureList) {
    // Index is used as a subscript into pieces below, so negative and too large values are skipped
    // here. With an empty name list no row gets past this test.
    if (!row || row->HouseName != house || !row->IsClear || row->Index < 0 ||
        static_cast<std::size_t>(row->Index) >= pieces.size())
      continue;
    auto& owned = data.Client_FurnitureList;
    const auto it = std::find_if(owned.begin(), owned.end(),
                                 [&](const auto& r) { return r && r->CodeName == pieces[static_cast<std::size_t>(row->Index)]; });
    // Keeps HeldQty from rising above TotalQty: with 2 owned and 1 held, the first matching row
    // makes it 2 held and a second one is skipped.
    if (it == owned.end() || (*it)->HeldQty >= (*it)->TotalQty) continue;
    (*it)->HeldQty += 1;
    returned = true;
  }
  if (returned) data.Save(StorableDataType::Furniture, false);
  Managers::Resident().ResetHouseMission(kResident);
  // The set's pieces placed in her house are held again; those placed in the town stay placed.
  std::set<std::string> setFurniture;
  for (const auto& row : data.Model_FurnitureList)
    if (row && row->Set_Kind == lesson_scene::kResidentSetKind) setFurniture.insert(row->CodeName);
  for (const auto& owned : data.Client_FurnitureList) {
    if (!owned || !setFurniture.count(owned->CodeName)) continue;
    const auto inTown = std::count_if(data.Client_PlacementFurnitureList.begin(), data.Client_PlacementFurnitureList.end(),
                                      [&](const auto& p) { return p && p->Name == owned->CodeName; });
    // Set from the totals instead of added to, so it replaces whatever the loop over the house
    // rows gave a set piece, and a second run gives the same result. With 3 owned and 1 in town, 2
    // are held; more in town than owned gives 0.
    owned->HeldQty = std::max(0, owned->TotalQty - static_cast<int32_t>(inTown));
  }
  data.Save(StorableDataType::Furniture, false);
}

bool Tutorial_17::Condition() {
  if (PlayerLevelOr(0) < lesson_levels::kResidentHouse) return false;
  const auto& list = Managers::Resident().InResidenceList;
  // The list holds handles, and one whose object is gone still takes up an entry, so a list that
  // isn't empty does not prove that a resident is there.
  return std::any_of(list.begin(), list.end(), [](const auto& h) { return h.Get() != nullptr; });
}

void Tutorial_17::Sequence_00() {
  engine::Debug::Log("Start - Tutorial_17");
  ClearGuides();
  if (ResidentController* resident = lesson_scene::FirstResident()) resident->StopBehaviour();
  StopPair();
  Furniture_ResidentArea* plot = lesson_scene::ResidentPlot();
  _targetHouse = engine::Handle<engine::GameObject>(plot ? plot->gameObject() : nullptr);
  FocusOn(_targetHouse.Get(), 0.5f, -1, [] { NextStepNow(); });
  ChainTo(*this, 1);
}

void Tutorial_17::Sequence_01() {
  Play();
  ChainTo(*this, 2);
}

void Tutorial_17::Sequence_02() {
  Managers::Tutorial().AddKey(TutorialKey::ResidentHouseTouchable);
  WorldLabelsOn();
  // The callback gets its own copy of the handle and asks it again after the camera move, so a
  // plot removed in the meantime gets no pointer and no text.
  engine::Handle<engine::GameObject> target = _targetHouse;
  FocusOn(target.Get(), 0.5f, -1, [target] {
    if (engine::GameObject* at = target.Get()) {
      PointAt(at, {.size = 1.5f});
      GuideTextBeside(at, 400, 200, 200);
    }
  });
}
