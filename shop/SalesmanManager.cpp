/*
 * Decides which salesman comes and what he offers, with the SalesmanSlot record as the lasting
 * state. GetVisitableSalesman reads the seller's name from the record or draws a kind, and
 * initialises the pooled controller. For a new visit a Draw method fills its draw list and
 * StoreVisit writes the code names to the record; for a staying salesman the Set methods turn
 * those names back into rows. ClearSalesmanData empties the record, which lets the next call draw
 * a new kind.
 */
#include "shop/SalesmanManager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/Managers.h"
#include "core/PoolManager.h"
#include "core/utils/EnumUtility.h"
#include "core/utils/Random.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/CustomizeDataHandler.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/log/Debug.h"
#include "shop/PackageHouses.h"
#include "shop/salesman/SalesmanController.h"
#include "shop/salesman/SalesmanSpawner.h"
#include "state/records/Json_Client_Customize.h"
#include "state/records/Json_Client_Furniture.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_SalesmanSlot.h"

namespace {

using Murkhollow::Utils::Random;

// Furniture without a player record counts as not owned.
bool OwnsFurniture(std::string_view codeName) {
  const auto record = DataFinder::Furniture().FindClientFurnitureBy(codeName, false);
  return record && record->Owned;
}

// Slot n takes the n-th row not owned while there are more than n, else the n-th owned row.
template <class T>
std::vector<T> PreferNotOwned(std::vector<T> notOwned, std::vector<T> owned) {
  Random::ShuffleList(notOwned);
  Random::ShuffleList(owned);
  std::vector<T> out;
  // The slot number indexes both lists. With A not owned and X, Y, Z owned, in that shuffled
  // order, the slots get A, Y and Z; X is passed over because slot 0 was already filled.
  for (std::size_t n = 0; n < SalesmanManager::kSlots; ++n) {
    if (notOwned.size() > n)
      out.push_back(notOwned[n]);
    else if (owned.size() > n)
      out.push_back(owned[n]);
  }
  return out;
}

template <class T>
std::vector<T> FirstThree(std::vector<T> candidates) {
  Random::ShuffleList(candidates);
  // Only ever shortens the list. Growing it would add blank rows whose empty code names would then
  // be stored as goods.
  if (candidates.size() > SalesmanManager::kSlots) candidates.resize(SalesmanManager::kSlots);
  return candidates;
}

// Keeps the order of the rows, since StoreVisit uses the position as the slot number.
template <class T>
std::vector<std::string> CodeNames(const std::vector<T>& rows) {
  std::vector<std::string> out;
  for (const T& row : rows) out.push_back(row.CodeName);
  return out;
}

}  // namespace

void SalesmanManager::Init() {
  // Reads the player's level and the furniture ownership, so the player data must be loaded before
  // Init.
  CheckVisitableSalesman();
  SelectedFurniture.reset();
  SelectedCustomize.reset();
  SelectedItem.reset();
}

void SalesmanManager::CheckVisitableSalesman() {
  // Starts from the full list each time, so repeated calls do not add duplicates, and kinds
  // dropped earlier return once their condition is met.
  SalesmanTypeList = {SalesmanType::Salesman_001, SalesmanType::Salesman_002, SalesmanType::Salesman_003,
                      SalesmanType::Salesman_004};
  const Json_Client_Player* player = Managers::Data().PlayerData();
  // Without player data the level counts as 1, which drops both Salesman_002 and Salesman_004.
  const int32_t gachaLevel = player ? player->GachaLevel : 1;
  const auto drop = [this](SalesmanType type) {
    SalesmanTypeList.erase(std::remove(SalesmanTypeList.begin(), SalesmanTypeList.end(), type), SalesmanTypeList.end());
  };
  if (gachaLevel <= 2) drop(SalesmanType::Salesman_002);
  // The package list is built only from level 10 on, as the level test comes first. At level 5 the
  // kinds 001, 002 and 003 remain; at level 12 Salesman_004 stays too if an owned house has
  // furniture rows.
  if (!(gachaLevel >= 10 && !GetPackageList().empty())) drop(SalesmanType::Salesman_004);
}

std::vector<Json_Model_Furniture> SalesmanManager::GetPackageList() const {
  std::vector<Json_Model_Furniture> out;
  const auto& furniture = Managers::Data().Model_FurnitureList;
  for (const auto& [house, setKind] : kPackageHouseSets) {
    // The house itself must be owned; whether its furniture is owned plays no part here.
    if (!OwnsFurniture(house)) continue;
    for (const auto& row : furniture)
      if (row && row->Set_Kind == setKind) out.push_back(*row);
  }
  return out;
}

SalesmanController* SalesmanManager::GetVisitableSalesman() {
  Json_Client_SalesmanSlot* record = Managers::Data().SalesmanData();
  std::string codeName = record ? record->Salseman_CodeName : std::string();
  SalesmanType type = SalesmanType::Salesman_001;
  // No name in the record means no salesman is staying, so a kind is drawn. The name is not stored
  // here but by StoreVisit when the goods are drawn.
  if (codeName.empty()) {
    if (SalesmanTypeList.empty()) return nullptr;
    type = Random::GetRandomListValue(SalesmanTypeList);
    codeName = std::string(SalesmanTypeName(type));
  } else if (const auto parsed = Murkhollow::Utils::EnumUtility::FindMember<SalesmanType>(codeName)) {
    type = *parsed;
  } else {
    // A stored name that matches no kind is reported and left in the record, so no other salesman
    // is drawn in its place.
    engine::Debug::LogError("[Salesman] Unknown salesman : " + codeName);
    return nullptr;
  }
  SalesmanController* salesman = Managers::Pool().GetSalesman(type);
  if (!salesman) return nullptr;
  // The row is looked up by name in both cases, so a drawn and a staying salesman are initialised
  // the same way.
  salesman->Init(DataFinder::General().FindModelSalesmanBy(codeName));
  return salesman;
}

void SalesmanManager::StoreVisit(std::string_view name, const std::vector<std::string>& codeNames) {
  Json_Client_SalesmanSlot* record = Managers::Data().SalesmanData();
  // Without a record the visit is not kept, though the draw list filled by the caller still holds
  // the goods.
  if (!record) return;
  record->Salseman_CodeName = std::string(name);
  std::string* slots[] = {&record->SaleSlot_01, &record->SaleSlot_02, &record->SaleSlot_03};
  // All three slots are written. Two names leave the third slot empty, so no good from an earlier
  // visit remains in it.
  for (std::size_t i = 0; i < kSlots; ++i) *slots[i] = i < codeNames.size() ? codeNames[i] : std::string();
  // The bought marks belong to the goods of one visit and must be reset together with the names.
  record->SaleSlot_01_Owned = record->SaleSlot_02_Owned = record->SaleSlot_03_Owned = false;
  Managers::Data().Save(StorableDataType::SalesmanSlot, false);
}

// Gives three entries in slot order, blank ones included, or no entries without a record; the Set
// methods then leave their lists empty.
std::vector<std::string> SalesmanManager::SlotNames() const {
  const Json_Client_SalesmanSlot* record = Managers::Data().SalesmanData();
  if (!record) return {};
  return {record->SaleSlot_01, record->SaleSlot_02, record->SaleSlot_03};
}

void SalesmanManager::DrawFurnitureSet(std::string_view name) {
  std::vector<Json_Model_Furniture> candidates;
  // Rows with a MaxQty of 1 are left out. GetPackageList returns copies, so the candidates do not
  // point into the data tables.
  for (const Json_Model_Furniture& row : GetPackageList())
    if (row.MaxQty != 1) candidates.push_back(row);
  DrawFurnitureList = FirstThree(std::move(candidates));
  StoreVisit(name, CodeNames(DrawFurnitureList));
}

void SalesmanManager::DrawFurniture_Rug(std::string_view name) {
  std::vector<Json_Model_Furniture> notOwned;
  std::vector<Json_Model_Furniture> owned;
  for (const auto& row : Managers::Data().Model_FurnitureList) {
    // Accepts rows of ShopType 0 in category 6 or 7, and a Money of -1 excludes a row. Ownership
    // does not exclude one, it only decides which list the row joins.
    if (!row || row->ShopType != 0 || (row->Category != 6 && row->Category != 7) || row->Money == -1) continue;
    (OwnsFurniture(row->CodeName) ? owned : notOwned).push_back(*row);
  }
  DrawFurnitureList = PreferNotOwned(std::move(notOwned), std::move(owned));
  StoreVisit(name, CodeNames(DrawFurnitureList));
}

void SalesmanManager::DrawItem(std::string_view name) {
  // Indexes that are never offered. The filter below also requires an index under 500, so 103 is a
  // candidate while 104 and 500 are not.
  constexpr int32_t kCurrencies[] = {100, 101, 102, 104, 106, 107};
  std::vector<Json_Model_PlayerInventory> candidates;
  for (const auto& row : Managers::Data().Model_PlayerInventoryList)
    if (row && row->Index < 500 && std::find(std::begin(kCurrencies), std::end(kCurrencies), row->Index) == std::end(kCurrencies))
      candidates.push_back(*row);
  DrawItemList = FirstThree(std::move(candidates));
  StoreVisit(name, CodeNames(DrawItemList));
}

void SalesmanManager::DrawCustomize(std::string_view name) {
  std::vector<Json_Model_Customize> notOwned;
  std::vector<Json_Model_Customize> owned;
  for (const auto& row : Managers::Data().Model_CustomizeList) {
    // Any one of these values rules a costume out before its ownership is looked up.
    if (!row || row->Currency == 2 || row->Price == -1 || row->SetKind != 0) continue;
    const auto& records = Managers::Data().Client_CustomizeList;
    const auto record = std::find_if(records.begin(), records.end(),
                                     [&](const auto& r) { return r && r->CodeName == row->CodeName; });
    // A costume without a player record is skipped altogether, unlike the furniture in
    // DrawFurniture_Rug, where a missing record means not owned.
    if (record == records.end()) continue;
    ((*record)->Owned ? owned : notOwned).push_back(*row);
  }
  StoreVisit(name, {});
  DrawCustomizeList = PreferNotOwned(std::move(notOwned), std::move(owned));
  StoreVisit(name, CodeNames(DrawCustomizeList));
}

void SalesmanManager::SetFurniture() {
  // Cleared first, so restoring twice does not double the goods. A name with no matching row adds
  // nothing, and the list can be shorter than three.
  DrawFurnitureList.clear();
  for (const std::string& name : SlotNames())
    if (const auto row = DataFinder::Furniture().FindServerFurnitureBy(name)) DrawFurnitureList.push_back(*row);
}

void SalesmanManager::SetCustomize() {
  DrawCustomizeList.clear();
  // Only the names are kept in the record; price and other values come from the current table, so
  // a changed row shows its new values after a restart.
  for (const std::string& name : SlotNames())
    if (const auto row = DataFinder::Customize().FindServerCustomizeBy(name)) DrawCustomizeList.push_back(*row);
}

void SalesmanManager::SetItem() {
  DrawItemList.clear();
  // Resolves the names against the inventory table, so it fits only a record that DrawItem filled.
  for (const std::string& name : SlotNames())
    if (const auto row = DataFinder::General().FindModelPlayerInventoryCodeNameBy(name)) DrawItemList.push_back(*row);
}

void SalesmanManager::ClearSalesmanData() {
  Json_Client_SalesmanSlot* record = Managers::Data().SalesmanData();
  if (!record) return;
  // The empty name is what ends the visit: HasStayingSalesman turns false and GetVisitableSalesman
  // draws again. The draw lists in memory are not touched.
  record->Salseman_CodeName.clear();
  record->SaleSlot_01.clear();
  record->SaleSlot_02.clear();
  record->SaleSlot_03.clear();
  record->SaleSlot_01_Owned = record->SaleSlot_02_Owned = record->SaleSlot_03_Owned = false;
  Managers::Data().Save(StorableDataType::SalesmanSlot, false);
}

// Only the handle is dropped. The record keeps its name and goods, so the same salesman can be set
// up again in the next scene.
void SalesmanManager::Clear() { CurrentSalesman = {}; }

void SalesmanManager::CheatSalseman() {
  SalesmanTypeList.clear();
  // Takes the kinds from the enum's name table and ignores level and houses. The effect lasts
  // until CheckVisitableSalesman rebuilds the list.
  for (const auto& entry : Murkhollow::Utils::EnumNames<SalesmanType>::values)
    SalesmanTypeList.push_back(static_cast<SalesmanType>(entry.second));
}

bool SalesmanManager::HasStayingSalesman() const {
  const Json_Client_SalesmanSlot* record = Managers::Data().SalesmanData();
  // Asks the record, not CurrentSalesman, so it also holds after a restart, before a controller
  // exists.
  return record && !record->Salseman_CodeName.empty();
}

int32_t SalesmanManager::RemainingTime() const {
  const SalesmanSpawner* spawner = Spawner.Get();
  return spawner ? spawner->RemainingTime() : 0;
}
