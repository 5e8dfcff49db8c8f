/*
 * Opens the town's land groups one at a time and sets the expansion buttons, camera height and
 * tiles that go with them. FrontierLands picks the group that CheckLand exposes and
 * ShowExpandableArea offers for sale. Start runs the land check and the camera sizing once, and
 * the expansion event runs both again; the housing start event shows the buttons. Tile calls go to
 * the general, tree or outdoor tilemap by kind.
 */
#include "world/grid/MainSceneGridController.h"

#include "core/Managers.h"
#include "housing/HousingManager.h"
#include "housing/NavigationController.h"
#include "core/ObserverManager.h"
#include "core/ResourceManager.h"
#include "data/DataManager.h"
#include "missions/TutorialManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Player.h"
#include "world/camera/CameraController.h"
#include "world/grid/Btn_FloorArea.h"
#include "world/grid/FloorArea.h"
#include "world/grid/GridManager.h"

void MainSceneGridController::Awake() {
  GridController::Awake();
  ObserverManager& observer = Managers::Observer();
  observer.eMainSceneExpanded.Add(this, &MainSceneGridController::CheckLand);
  observer.eMainSceneExpanded.Add(this, &MainSceneGridController::UpdateCameraMapSize);
  observer.eHousingStart.Add(this, &MainSceneGridController::ShowExpandableArea);
}

void MainSceneGridController::Start() {
  CheckLand();
  UpdateCameraMapSize();
}

void MainSceneGridController::OnDestroy() {
  Managers::Observer().eHousingStart.Remove(this, &MainSceneGridController::ShowExpandableArea);
}

// Scans the groups in child order, clearing the list for each, and stops at the first one with an
// unbought land. Bought lands of that group are returned too, so a caller that wants only unbought
// ones must filter them.
std::vector<FloorArea*> MainSceneGridController::FrontierLands() const {
  std::vector<FloorArea*> lands;
  const engine::GameObject* self = gameObject();
  const std::size_t groups = std::min<std::size_t>(self->childCount(), kLandGroupCount);
  for (std::size_t g = 0; g < groups; ++g) {
    lands.clear();
    const engine::GameObject* group = self->child(g);
    bool open = false;
    for (std::size_t i = 0; i < group->childCount(); ++i) {
      FloorArea* area = group->child(i)->GetComponent<FloorArea>();
      if (!area) continue;
      lands.push_back(area);
      if (!area->IsPurchased()) open = true;
    }
    if (open) return lands;
  }
  // With nothing left to buy, the last scanned group's lands are returned rather than an empty
  // list; without any group the list is empty.
  return lands;
}

void MainSceneGridController::CheckLand() {
  for (FloorArea* area : FrontierLands()) area->EnableLand();
  // Navigation is built after the lands are enabled, and only if a navigation controller is set.
  if (NavigationController* navigation = Managers::Housing().NavController.Get()) navigation->Build();
}

int MainSceneGridController::CameraMapHeight() const {
  static constexpr int kHeights[] = {8, 8, 2};
  int height = 0;
  // A missing handle adds nothing but keeps its index, so later lands keep their own height: first
  // and third bought give 8 + 2 = 10.
  for (std::size_t i = 0; i < _floorAreas.size() && i < 3; ++i)
    if (const FloorArea* area = _floorAreas[i].Get(); area && area->IsPurchased()) height += kHeights[i];
  return height;
}

void MainSceneGridController::UpdateCameraMapSize() {
  if (CameraController* camera = Managers::Game().Camera.Get()) camera->ChangeMapHeigh(static_cast<float>(CameraMapHeight()));
}

void MainSceneGridController::ShowExpandableArea() {
  if (Managers::Grid().SelectedArea) return;
  const Json_Client_Player* player = Managers::Data().PlayerData();
  if (!player || player->Level < kExpansionButtonLevel) return;
  // While the tutorial holds the GroundExpand key, only the first unbought land gets a button.
  const bool firstOnly = Managers::Tutorial().ContainsKey(TutorialKey::GroundExpand);
  for (FloorArea* area : FrontierLands()) {
    if (area->IsPurchased()) continue;
    area->SetButton();
    if (firstOnly) break;
  }
}

void MainSceneGridController::HideExpandableArea() {
  engine::GameObject* layer = engine::GameObject::FindGlobal(kPlacementAreaLayerName);
  if (!layer) return;
  for (Btn_FloorArea* button : layer->GetComponentsInChildren<Btn_FloorArea>(true)) button->Disable();
}

void MainSceneGridController::SetPlacementableTilemap(IntVector2 drawPos, TilebaseType tileBaseType) {
  // Wall tile kinds are dropped here, as GetTilebase has no tile for them.
  if (tileBaseType != TilebaseType::EmptyFloor && tileBaseType != TilebaseType::FilledFloor) return;
  SetTile(_generalTilemap.Get(), drawPos, GetTilebase(tileBaseType));
}

void MainSceneGridController::SetFlatTilemap(IntVector2 drawPos, const std::string& tileBaseName, HousingLocation) {
  SetTile(_outDoorTilemap.Get(), drawPos, Managers::Resource().GetTileBase(tileBaseName));
}

engine::TilePtr MainSceneGridController::GetTilebase(TilebaseType tileBase) {
  switch (tileBase) {
    case TilebaseType::EmptyFloor: return _emptyFloorTileBase;
    case TilebaseType::FilledFloor: return _filledFloorTileBase;
    default: return nullptr;
  }
}

void MainSceneGridController::ClearTilemap() {
  if (engine::Tilemap* tilemap = _generalTilemap.Get()) tilemap->ClearAllTiles();
}

engine::Tilemap* MainSceneGridController::TreeTilemap() {
  // The found tilemap is kept; until one is found, each call searches again.
  if (!_treeTilemap)
    if (engine::GameObject* parent = _treeTilemapParent.Get())
      for (engine::Tilemap* tilemap : parent->GetComponentsInChildren<engine::Tilemap>(true))
        if (tilemap->gameObject()->name().find("@Tree") != std::string::npos) {
          _treeTilemap = tilemap;
          break;
        }
  return _treeTilemap.Get();
}

void MainSceneGridController::ClearTilebase(IntVector2 clearPos, TilemapType tilemapType) {
  switch (tilemapType) {
    case TilemapType::GeneralTilemap: RemoveTile(_generalTilemap.Get(), clearPos); break;
    case TilemapType::TreeTilemap: RemoveTile(TreeTilemap(), clearPos); break;
    case TilemapType::FlatTilemap: RemoveTile(_outDoorTilemap.Get(), clearPos); break;
  }
}
