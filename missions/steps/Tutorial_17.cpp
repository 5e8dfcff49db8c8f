#include "missions/steps/Tutorial_17.h"

#include <algorithm>
#include <set>
#include <string>

#include "core/Managers.h"
#include "data/DataManager.h"
#include "engine/log/Debug.h"
#include "housing/ResidentManager.h"
#include "housing/residents/Furniture_ResidentArea.h"
#include "housing/residents/ResidentController.h"
#include "missions/steps/LessonScene.h"
#include "missions/steps/TutorialBlocks.h"
#include "state/PlayerLevel.h"

using namespace tutorial_blocks;

void Tutorial_17::Init(bool isReset) {
  if (isReset) Restore();
}

void Tutorial_17::Restore() {
  Managers::Resident().ResetHouseMission(kResident);
  // The set's pieces placed in her house are held again; those placed in the town stay placed.
  DataManager& data = Managers::Data();
  std::set<std::string> setFurniture;
  for (const auto& row : data.Model_FurnitureList)
    if (row && row->Set_Kind == lesson_scene::kResidentSetKind) setFurniture.insert(row->CodeName);
  for (const auto& owned : data.Client_FurnitureList) {
    if (!owned || !setFurniture.count(owned->CodeName)) continue;
    const auto inTown = std::count_if(data.Client_PlacementFurnitureList.begin(), data.Client_PlacementFurnitureList.end(),
                                      [&](const auto& p) { return p && p->Name == owned->CodeName; });
    owned->HeldQty = std::max(0, owned->TotalQty - static_cast<int32_t>(inTown));
  }
  data.Save(StorableDataType::Furniture, false);
}

bool Tutorial_17::Condition() {
  if (PlayerLevelOr(0) <= 4) return false;
  const auto& list = Managers::Resident().InResidenceList;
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
  engine::Handle<engine::GameObject> target = _targetHouse;
  FocusOn(target.Get(), 0.5f, -1, [target] {
    if (engine::GameObject* at = target.Get()) {
      PointAt(at, {.size = 1.5f});
      GuideTextBeside(at, 400, 200, 200);
    }
  });
}
