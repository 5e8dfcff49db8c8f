/*
 * Ties a scene region to its area type, purchase record, collider and furniture list. Awake parses
 * the type and decides whether the scene belongs to a visited player, which later selects the
 * records that IsPurchased and LoadFurniture read. LoadFurniture turns saved rows into pooled
 * furniture and marks their cells taken, while RegisterFurniture and DropFurniture maintain the
 * list that the overlay is drawn from. The _isGridDisable flag gates SetIsActivated and
 * DrawPlacedFurniture; EnableGrid and DisableGrid set it together with the collider.
 */
#include "world/grid/PlacementArea.h"

#include <algorithm>

#include "core/Managers.h"
#include "core/PoolManager.h"
#include "core/ResourceManager.h"
#include "core/SceneManagerEx.h"
#include "core/SceneType.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/log/Debug.h"
#include "engine/camera/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SortingGroup.h"
#include "housing/ApartmentController.h"
#include "housing/HousingManager.h"
#include "housing/furniture/Furniture.h"
#include "server/PlayerLogic.h"
#include "state/records/Json_Client_PlacementArea.h"
#include "state/records/Json_Client_PlacementFurniture.h"
#include "world/grid/Converter.h"
#include "world/grid/GridManager.h"

using Murkhollow::Housing::Converter;

void PlacementArea::Awake() {
  _areaType = ParsePlacementAreaType(gameObject()->name());
  if (!_areaType)
    engine::Debug::LogError("PlacementArea: \"" + gameObject()->name() + "\" names no placement area type; area skipped");
  SceneManagerEx& scenes = Managers::Scene();
  OtherPlayer = scenes.IsActiveScene(SceneType::OtherPlayer) || scenes.IsActiveScene(SceneType::OtherPlayerHouse);
  FetchCollider();
}

void PlacementArea::FetchCollider() {
  if (!_col) _col = gameObject()->GetComponent<engine::Collider2D>();
}

bool PlacementArea::IsActivated() const {
  const engine::Collider2D* col = _col.Get();
  return col && col->enabled();
}

void PlacementArea::SetIsActivated(bool value) {
  if (_isGridDisable) return;
  if (engine::Collider2D* col = _col.Get()) col->SetEnabled(value);
}

Json_Client_PlacementArea* PlacementArea::OwnRecord() const {
  // AreaType falls back to Floor_01 when the name did not parse, so without this check the area
  // would use that floor's record.
  if (!_areaType) return nullptr;
  return DataFinder::General().FindPlacementAreaBy(areaTypeNum()).get();
}

bool PlacementArea::IsPurchased() const {
  if (!_areaType) return false;
  if (OtherPlayer) {
    for (const auto& r : PlayerLogic::OtherPlayer_PlacementArea)
      if (r && r->PlaceSpaceNum == areaTypeNum()) return r->Purchased;
    return false;
  }
  const Json_Client_PlacementArea* record = OwnRecord();
  return record && record->Purchased;
}

void PlacementArea::SetIsPurchased(bool value) {
  if (!value) return;
  Json_Client_PlacementArea* record = OwnRecord();
  if (!record) return;
  record->Purchased = true;
  Managers::Data().Save(StorableDataType::PlacementArea, false);
}

bool PlacementArea::OnAreaMask(engine::Vector2 worldPoint) {
  const int layer = engine::LayerMask::NameToLayer(kAreaMaskLayer);
  // A negative layer number must not reach the shift below; the point then counts as uncovered.
  if (layer < 0) return false;
  return engine::Physics2D::OverlapPoint(worldPoint, 1 << layer) != nullptr;
}

ApartmentController* PlacementArea::Apartment() {
  if (!_apartController) {
    if (engine::Scene* scene = engine::Engine::Get().scenes.ActiveScene())
      for (const auto& root : scene->roots())
        if (auto* found = root->GetComponentInChildren<ApartmentController>(true)) {
          _apartController = found;
          break;
        }
  }
  return _apartController.Get();
}

void PlacementArea::RegisterFurniture(Furniture* furniture) {
  if (!furniture || !furniture->ClientData) return;
  // Furniture (2) starts at 0, rugs (1) at -1 and wall items (0) at -2; in a room whose group has
  // order 10, a rug ends at 10 - 1 = 9.
  int order = furniture->ClientData->Layer - 2;
  if (Managers::Scene().IsActiveScene(SceneType::PlayerHouse) || Managers::Scene().IsActiveScene(SceneType::OtherPlayerHouse)) {
    if (ApartmentController* apartment = Apartment())
      if (engine::SortingGroup* group = apartment->GetFurnitureGroup(Converter::PlaceAreaTypeToHousingLocation(AreaType()))) {
        furniture->gameObject()->SetParent(group->gameObject());
        order += group->sortingOrder;
      }
  }
  furniture->SetLayer(order);
  FurnitureList.emplace_back(furniture);
}

void PlacementArea::RemoveFurniture(Furniture* furniture) { DropFurniture(furniture, TilebaseType::EmptyFloor); }

void PlacementArea::DropFurniture(Furniture* furniture, TilebaseType tile) {
  if (!furniture) return;
  // The footprint is redrawn even if the furniture is not in the list; the erase below also clears
  // out handles whose object is gone.
  DrawFootprint(*furniture, tile);
  FurnitureList.erase(std::remove_if(FurnitureList.begin(), FurnitureList.end(),
                                     [&](const engine::Handle<Furniture>& h) { return !h || h.Get() == furniture; }),
                      FurnitureList.end());
}

void PlacementArea::DrawFootprint(Furniture& furniture, TilebaseType tile) {
  if (!furniture.ClientData) return;
  Json_Client_PlacementFurniture& record = *furniture.ClientData;
  // Offsets are relative to the saved cell and are fetched for the record's flip: a record at (4,
  // 1) with offset (2, 1) draws cell (6, 2).
  for (const FitCell& offset : record.GetFits(record.Flip))
    Managers::Grid().SetPlacementableTilemap({record.X + offset.x, record.Y + offset.y}, tile);
}

void PlacementArea::DrawPlacedFurniture(TilebaseType tile) {
  if (_isGridDisable) return;
  const FilterType filter = Managers::Housing().CurFilterType;
  // A copy is walked, so a change to FurnitureList during drawing cannot invalidate the loop.
  const auto furniture = FurnitureList;
  for (const auto& h : furniture) {
    Furniture* f = h.Get();
    if (!f || !f->ClientData) continue;
    // ALL has the value -1, the same number as the flat layer, so it is tested before the
    // comparison. Flat (3) and WallPaper (4) equal no value of SlotLayer and so draw nothing.
    if (filter != FilterType::ALL && f->ClientData->Layer != static_cast<int>(filter)) continue;
    DrawFootprint(*f, tile);
  }
}

void PlacementArea::EnableGrid() {
  _isGridDisable = false;
  FetchCollider();
  if (engine::Collider2D* col = _col.Get()) col->SetEnabled(true);
}

// The flag stays set until EnableGrid, so SetIsActivated cannot switch the collider back on in
// between.
void PlacementArea::DisableGrid() {
  _isGridDisable = true;
  FetchCollider();
  if (engine::Collider2D* col = _col.Get()) col->SetEnabled(false);
}

void PlacementArea::Enable() {
  FetchCollider();
  if (engine::Collider2D* col = _col.Get()) col->SetEnabled(true);
}

void PlacementArea::Disable() {
  FetchCollider();
  if (engine::Collider2D* col = _col.Get()) col->SetEnabled(false);
}

void PlacementArea::AddToAreaList() {
  auto& list = Managers::Grid().PlacementAreaList;
  if (std::find(list.begin(), list.end(), engine::Handle<PlacementArea>(this)) == list.end()) list.emplace_back(this);
}

void PlacementArea::LoadFurniture() {
  if (!_areaType || !IsPurchased()) return;
  const auto& records = OtherPlayer ? PlayerLogic::OtherPlayer_PlacementFurniture : Managers::Data().Client_PlacementFurnitureList;
  // Matching rows are collected first as shared pointers, so the placing loop neither walks the
  // source list nor loses a record if that list changes.
  std::vector<std::shared_ptr<Json_Client_PlacementFurniture>> mine;
  for (const auto& r : records)
    if (r && r->PlacedAreaNum == areaTypeNum()) mine.push_back(r);
  for (const auto& record : mine) {
    // A furniture without footprint data never reaches the grid (the lookup logs it).
    if (!Managers::Resource().GetFitSizeData(record->Name)) continue;
    // Negative layers are floor tiles; they get no furniture object and no Occupied call here.
    if (record->Layer < 0) {
      Managers::Housing().PlaceFlat(*record);
      continue;
    }
    Furniture* furniture = Managers::Pool().GetFurniture(record->Name);
    // Without an object the row is skipped before Occupied, so its cells are not taken by
    // something invisible.
    if (!furniture) continue;
    furniture->Init(record);
    furniture->SetPosition({record->X, record->Y});
    furniture->EnableOnly();
    Managers::Grid().Occupied({record->X, record->Y}, *record);
  }
}
