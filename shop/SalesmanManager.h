#pragma once
// The travelling salesman's keeper: which kinds may visit, the three goods of the current visit
// (drawn once when a salesman arrives and kept in the "SalesmanSlot" record, so a staying salesman
// offers the same goods with the same bought marks after a restart), and the good being bought,
// handed to the reward reveal. A draw with fewer than three candidates offers what exists; the
// missing slots stay empty.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/model/Json_Model_Customize.h"
#include "data/model/Json_Model_Furniture.h"
#include "data/model/Json_Model_PlayerInventory.h"
#include "engine/core/HandleJson.h"
#include "shop/salesman/SalesmanType.h"

class SalesmanController;
class SalesmanSpawner;

class SalesmanManager {
 public:
  static constexpr int kSlots = 3;

  // Start-up: the eligible kinds, and no good selected.
  void Init();
  // Every kind but the rug seller at gacha level 2 or less, and the furniture-set seller only from
  // gacha level 10 with an owned house set.
  void CheckVisitableSalesman();
  // The furniture rows of the sets of the owned houses, house by house in a fixed order.
  std::vector<Json_Model_Furniture> GetPackageList() const;
  // The staying salesman's kind, or one drawn from the eligible kinds, taken from the pool and
  // initialised with its row (which draws or restores the goods); null when the pool has none.
  SalesmanController* GetVisitableSalesman();

  // A new visit of the salesman `name`: three goods drawn, the record filled and saved.
  void DrawFurnitureSet(std::string_view name);
  void DrawFurniture_Rug(std::string_view name);
  void DrawItem(std::string_view name);
  void DrawCustomize(std::string_view name);
  // A staying salesman: the draw list rebuilt from the record.
  void SetFurniture();
  void SetCustomize();
  void SetItem();

  // Ends the visit in the record and saves it locally.
  void ClearSalesmanData();
  // Scene change: forgets the salesman in town.
  void Clear();
  // Developer tool: every kind may visit.
  void CheatSalseman();

  // A salesman stays (the record names one).
  bool HasStayingSalesman() const;
  // Seconds left of the stay (0 without a spawner).
  int32_t RemainingTime() const;

  engine::Handle<SalesmanController> CurrentSalesman;
  engine::Handle<SalesmanSpawner> Spawner;
  std::vector<SalesmanType> SalesmanTypeList;
  std::vector<Json_Model_Furniture> DrawFurnitureList;
  std::vector<Json_Model_Customize> DrawCustomizeList;
  std::vector<Json_Model_PlayerInventory> DrawItemList;
  std::optional<Json_Model_Furniture> SelectedFurniture;
  std::optional<Json_Model_Customize> SelectedCustomize;
  std::optional<Json_Model_PlayerInventory> SelectedItem;

 private:
  // Writes the visit into the record: the seller and the code names of the goods in slot order.
  void StoreVisit(std::string_view name, const std::vector<std::string>& codeNames);
  std::vector<std::string> SlotNames() const;
};
