// The daily and weekly data resets, the attendance draw, the decoration-point total and the repair
// passes of the data store.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/LookupRules.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "events/TokenEventManager.h"
#include "server/ServerManager.h"

namespace {

constexpr std::array<std::string_view, 5> kWeathers = {"Sunny", "Cloudiness", "Cloudy", "Snow", "Wind"};

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// Static rows and records side by side: f(row, record) for each position both lists have, when the
// two carry the same Index.
template <class Row, class Record, class F>
void ForEachPairByPosition(const std::vector<Row>& rows, const RecordList<Record>& records, F&& f) {
  for (std::size_t i = 0; i < rows.size() && i < records.size(); ++i)
    if (records[i] && rows[i].Index == records[i]->Index) f(rows[i], *records[i]);
}

// Refills Buy from BuyLimit for the packages of a reset type.
template <class Row, class Record>
void RefillPackages(const std::vector<Row>& rows, const RecordList<Record>& records, int32_t resetType) {
  ForEachPairByPosition(rows, records, [&](const Row& row, Record& record) {
    if (row.ResetType == resetType) record.Buy = row.BuyLimit;
  });
}

void Audit(const char* type, const char* value, const std::string& data) {
  if (ServerManager* server = Managers::Server()) server->OnLog(type, value, data, false);
}

}  // namespace

// ---- daily and weekly resets

void DataManager::UpdateDaily_Data() {
  for (const auto& resident : Client_ResidentList) {
    if (!resident) continue;
    resident->Give = 3;
    resident->PresentReset = false;
  }
  Save(StorableDataType::Resident, false);

  for (const auto& slot : Client_ShopFurnitureSlotList)
    if (slot) slot->AD_Count = 5;
  Save(StorableDataType::ShopFurnitureSlot, false);

  ForEachPairByPosition(Model_MergeShopList, Client_MergeShopList,
                        [](const Json_Model_MergeShop& row, Json_Client_MergeShop& record) {
                          record.BuyCount = row.BuyLimit;
                        });
  Save(StorableDataType::MergeShop, false);

  RefillPackages(Model_ShopPackageList, Client_ShopPackageList, 1);
  Save(StorableDataType::ShopPackage, false);
  RefillPackages(Model_EventPackageList, Client_EventPackageList, 1);
  Save(StorableDataType::EventPackage, false);
}

void DataManager::UpdateWeekly_Data() {
  RefillPackages(Model_ShopPackageList, Client_ShopPackageList, 2);
  Save(StorableDataType::ShopPackage, false);
  RefillPackages(Model_EventPackageList, Client_EventPackageList, 2);
  Save(StorableDataType::EventPackage, false);
  Managers::TokenEvent().Update_WeeklyToken();
}

// ---- attendance

void DataManager::DrawAttendanceWeather() {
  // Without attendance records (not loaded yet) there is nothing to draw, and an empty list must
  // not be saved over the player's cycle.
  if (Client_Attendance.empty()) return;
  bool anyUndrawn = false;
  bool allFinished = true;
  for (const auto& day : Client_Attendance) {
    if (!day) continue;
    if (day->Weather.empty()) anyUndrawn = true;
    if (day->State != 2) allFinished = false;
  }
  const Json_Client_Player* player = PlayerData();
  const bool attendedToday = player && player->IsAttendance;
  if (!anyUndrawn && !(allFinished && !attendedToday)) return;

  for (const auto& day : Client_Attendance) {
    if (!day) continue;
    day->State = 0;
    day->Weather = std::string(kWeathers[static_cast<std::size_t>(engine::Random::Range(0, 5))]);
  }
  Save(StorableDataType::Attendance, false);
}

// ---- decoration points

void DataManager::Check_DecoPoint() {
  FurnitureDataHandler& furniture = DataFinder::Furniture();
  int total = 0;
  for (const auto& placed : Client_PlacementFurnitureList) {
    if (!placed || Contains(placed->Name, "Special_ResidentArea")) continue;
    if (const auto row = furniture.FindServerFurnitureBy(std::string_view(placed->Name))) total += row->DecoPoint;
  }
  for (const auto& owned : Client_FurnitureList) {
    if (!owned || !owned->Owned) continue;
    if (const auto row = furniture.FindServerFurnitureBy(owned->Index); row && row->Category == 0)
      total += row->DecoPoint;
  }
  for (const auto& skin : Client_CookwareSkinList)
    if (skin && skin->State != 0) total += DataFinder::Cookware().FindModelCookwareSkinIdxBy(skin->Index).DecoPoint;
  for (const auto& deco : Client_SpecialDecoList)
    if (deco && deco->IsFound) total += DataFinder::Upgrade().FindModelSpecialDecoIdxBy(deco->Index).DecoPoint;
  for (const auto& resident : Client_ResidentList)
    if (resident && resident->Status == static_cast<int32_t>(ResidentStatus::InResidence))
      total += DataFinder::Resident().FindModelResidentBy(resident->Index).DecoPoint;
  if (const Managers* registry = Managers::Instance(); registry && registry->IsDevServer) total += CheatDecoPoint;
  DecoPoint = total;
  if (Managers::Instance()) ObserverManager::Raise(Managers::Observer().eDecoPointCounted);
}

// ---- repairs

namespace {

// The level test of a repaired resident: Visitable from the resident's ReqLevel on, else
// NoVisitable.
void ApplyLevelTest(Json_Client_Resident& resident, const Json_Model_Resident& row) {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  const int32_t level = player ? player->Level : 0;
  resident.Status = static_cast<int32_t>(level >= row.ReqLevel ? ResidentStatus::Visitable : ResidentStatus::NoVisitable);
}

// The resident record of a static resident row (by its Index).
std::shared_ptr<Json_Client_Resident> ResidentOf(const Json_Model_Resident& row) {
  return lookup::FindSharedBy(Managers::Data().Client_ResidentList, &Json_Client_Resident::Index, row.Index);
}

bool IsInResidence(const Json_Client_Resident& resident) {
  return resident.Status == static_cast<int32_t>(ResidentStatus::InResidence);
}

}  // namespace

void DataManager::Check_ResidentHouseCount() {
  ResidentDataHandler& residents = DataFinder::Resident();
  const auto placesNamed = [&](std::string_view part) {
    RecordList<Json_Client_PlacementFurniture> found;
    for (const auto& placed : Client_PlacementFurnitureList)
      if (placed && Contains(placed->Name, part)) found.push_back(placed);
    return found;
  };

  // Before the resident table is bound no resident can be matched: nothing is judged.
  if (Model_ResidentList.empty()) return;
  const RecordList<Json_Client_PlacementFurniture> houses = placesNamed("Resident");
  if (houses.size() < 4) return;

  // A house whose resident does not live in the town goes.
  RecordList<Json_Client_PlacementFurniture> unmatched;
  for (const auto& house : houses) {
    const Json_Model_Resident row = residents.FindModelResidentBy(std::string_view(house->ResidentName));
    const auto resident = ResidentOf(row);
    if (!resident || IsInResidence(*resident)) continue;
    ApplyLevelTest(*resident, row);
    unmatched.push_back(house);
  }
  for (const auto& house : unmatched) {
    std::erase(Client_PlacementFurnitureList, house);
    Audit("Remove_PlacementFurniture", "Resident_MatchFailed", house->ResidentName);
  }

  // More than three resident areas: the last one goes (one per run).
  const RecordList<Json_Client_PlacementFurniture> areas = placesNamed("Special_Resident");
  if (areas.size() >= 4) {
    const auto& last = areas.back();
    const Json_Model_Resident row = residents.FindModelResidentBy(std::string_view(last->ResidentName));
    if (const auto resident = ResidentOf(row)) {
      ApplyLevelTest(*resident, row);
      Audit("Remove_PlacementFurniture", "Resident_Over", last->ResidentName);
      std::erase(Client_PlacementFurnitureList, last);
    }
  }

  // More than three residents living in the town: each without an area is moved out.
  RecordList<Json_Client_Resident> living;
  for (const auto& resident : Client_ResidentList)
    if (resident && IsInResidence(*resident)) living.push_back(resident);
  if (living.size() >= 4) {
    for (const auto& resident : living) {
      const Json_Model_Resident row = residents.FindModelResidentBy(resident->Index);
      bool hasArea = false;
      for (const auto& area : areas)
        if (area->ResidentName == row.CodeName) hasArea = true;
      if (hasArea) continue;
      ApplyLevelTest(*resident, row);
      Audit("Fix_ResidentData", "ResidentStatus_Match_Failed", row.CodeName);
    }
  }

  // The whole state goes up once.
  if (ServerManager* server = Managers::Server()) server->AllSave();
}

void DataManager::Check_UpdateFurnitureData() {
  // Before the furniture table is bound every record would look unknown: nothing is removed.
  if (Model_FurnitureList.empty()) return;
  FurnitureDataHandler& furniture = DataFinder::Furniture();

  std::vector<std::string> unknownFurniture;
  for (const auto& owned : Client_FurnitureList) {
    if (!owned || owned->CodeName == "NULL" || furniture.FindServerFurnitureBy(std::string_view(owned->CodeName)))
      continue;
    engine::Debug::Log("!!! Remove Furniture Data : " + owned->CodeName);
    unknownFurniture.push_back(owned->CodeName);
  }
  for (const auto& name : unknownFurniture)
    std::erase_if(Client_FurnitureList, [&](const auto& r) { return r && r->CodeName == name; });
  Save(StorableDataType::Furniture, false);

  std::vector<std::string> unknownPlacements;
  for (const auto& placed : Client_PlacementFurnitureList) {
    if (!placed || placed->Name == "Special_ResidentArea" ||
        furniture.FindServerFurnitureBy(std::string_view(placed->Name)))
      continue;
    engine::Debug::Log("!!! Remove Place Furniture Data : " + placed->Name);
    unknownPlacements.push_back(placed->Name);
  }
  for (const auto& name : unknownPlacements)
    std::erase_if(Client_PlacementFurnitureList, [&](const auto& r) { return r && r->Name == name; });
  Save(StorableDataType::PlacementFurniture, false);
}
