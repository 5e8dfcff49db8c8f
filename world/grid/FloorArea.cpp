/*
 * Turns a land or room floor into placeable cells and keeps its cover and walls in step with its
 * state. For a bought area Init runs Completed, which fills the slot tables shared through
 * Managers::Grid(), starts the felling and hides the cover; a land still being cleared only gets a
 * sorting order and a message to the area updater. The Show methods later copy the stored cells
 * into the grid manager's search lists and paint them, so SetGrid has to run before they can show
 * its cells.
 */
#include "world/grid/FloorArea.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "core/Managers.h"
#include "core/PoolManager.h"
#include "core/SceneManagerEx.h"
#include "core/SceneType.h"
#include "data/DataManager.h"
#include "engine/log/Debug.h"
#include "engine/render/SortingGroup.h"
#include "housing/HousingManager.h"
#include "housing/furniture/Furniture.h"
#include "missions/TutorialManager.h"
#include "state/records/Json_Client_PlacementArea.h"
#include "state/records/Json_Client_PlacementFurniture.h"
#include "world/grid/Btn_FloorArea.h"
#include "world/grid/Converter.h"
#include "world/grid/GridCalculator.h"
#include "world/grid/WalkableSlotFinder.h"

using Murkhollow::Housing::Converter;
using Murkhollow::Housing::GridCalculator;

namespace {
// Cuts toward zero, so -3.5 becomes -3. Slot keys, cell lists and flat centres all go through
// this, which is what makes a listed cell find its own key again.
int Truncate(float v) { return static_cast<int>(std::trunc(v)); }
}  // namespace

void FloorArea::Awake() {
  PlacementArea::Awake();
  if (HasAreaType() && IsRunning()) Managers::Grid().SelectedArea = this;
  for (std::size_t i = 0; i < gameObject()->childCount(); ++i) {
    engine::GameObject* child = gameObject()->child(i);
    // The loop goes on after a match, so the last child with "Land" in its name is kept, while
    // "Small Ground" has to match exactly.
    if (child->name().find("Land") != std::string::npos) _land = child;
    if (child->name() == "Small Ground") _smallGround = child;
  }
}

void FloorArea::Start() { Init(); }

void FloorArea::Init() {
  if (!HasAreaType()) return;
  if (IsPurchased()) {
    Completed();
  } else if (IsRunning()) {
    if (engine::SortingGroup* group = LandGroup()) group->sortingOrder = -1;
    NotifyAreaUpdater(false);
  }
}

// The flag tells a clearing that starts now (true, from StartRunning) from one found already
// running (false, from Init).
void FloorArea::NotifyAreaUpdater(bool isStart) {
  if (engine::Component* updater = Managers::Grid().AreaUpdater.Get())
    if (updater->gameObject()) updater->gameObject()->SendMessage("Init", std::any(isStart));
}

void FloorArea::Completed() {
  SetGrid();
  StartFelling();
  DisableLand();
}

bool FloorArea::IsRunning() const {
  if (OtherPlayer) return false;
  const Json_Client_PlacementArea* record = OwnRecord();
  return record && record->IsRunning;
}

void FloorArea::SetIsRunning(bool value) {
  Json_Client_PlacementArea* record = OwnRecord();
  if (!record) return;
  record->IsRunning = value;
  Managers::Data().Save(StorableDataType::PlacementArea, false);
}

engine::SortingGroup* FloorArea::LandGroup() const {
  engine::GameObject* land = _land.Get();
  return land ? land->GetComponent<engine::SortingGroup>() : nullptr;
}

void FloorArea::StartRunning() {
  SetIsRunning(true);
  if (engine::SortingGroup* group = LandGroup()) group->sortingOrder = -1;
  NotifyAreaUpdater(true);
}

void FloorArea::SetGrid() {
  GridManager& grid = Managers::Grid();
  SetIsActivated(true);
  const engine::Vector3 p = transform().position();
  const int n = _slotNumber;
  for (int r = 0; r < n; ++r) {
    for (int j = 0; j < n; ++j) {
      // r steps right and down, j right and up. With n = 2 and the area at (0, 0) the points are
      // (-2, 0), (0, 1), (0, -1) and (2, 0). A point off the area mask gets neither a key nor a
      // list entry.
      const engine::Vector2 point{p.x + 2 - 2 * n + 2 * r + 2 * j, p.y + j - r};
      if (!OnAreaMask(point)) continue;
      const std::string key = Converter::CellKey(Truncate(point.x), Truncate(point.y));
      AddSlotIfNotExists(grid.LugSlotDict, key);
      AddSlotIfNotExists(grid.NormallySlotDict, key);
      _commonSlotList.emplace_back(Truncate(point.x), Truncate(point.y));
    }
  }
  Enable();
  SetWallArea();
  SetFlatGrid();
  SetWalkableGrid();
}

void FloorArea::AddSlotIfNotExists(GridManager::SlotDictionary& slotDictionary, const std::string& slotKey) {
  // An existing entry is left as it is, so a cell already marked taken (false) stays taken when an
  // area adds its cells afterwards.
  slotDictionary.try_emplace(slotKey, true);
}

void FloorArea::Enable() {
  PlacementArea::Enable();
  AddToAreaList();
  auto& floors = Managers::Grid().FloorAreaList;
  if (std::find(floors.begin(), floors.end(), engine::Handle<FloorArea>(this)) == floors.end()) floors.emplace_back(this);
  if (engine::GameObject* ground = _smallGround.Get()) ground->SetActive(true);
}

void FloorArea::SetWallArea() {
  for (const auto& h : _wallAreas)
    if (PlacementArea* wall = h.Get()) {
      // The purchase is set first so that the wall's Init runs with it in place.
      wall->SetIsPurchased(true);
      wall->Init();
    }
}

void FloorArea::SetFlatGrid() {
  if (_slotNumber < 2) return;
  const int m = _slotNumber / 2;
  const engine::Vector3 p = transform().position();
  auto& flats = Managers::Grid().FlatSlotDict;
  for (int i = 0; i < m; ++i) {
    for (int k = 0; k < m; ++k) {
      // Each centre stands for a 2 x 2 group of cells. With _slotNumber 4 at (0, 0), m is 2 and
      // the centres are (-4, 0), (0, 2), (0, -2) and (4, 0); their FlatCenterToVertex cells
      // together are the 16 cells of the area.
      const engine::Vector2 centre{p.x + 4 - 4 * m + 4 * i + 4 * k, p.y + 2 * k - 2 * i};
      if (OnAreaMask(centre)) {
        const std::string key = Converter::CellKey(Truncate(centre.x), Truncate(centre.y));
        if (!flats.emplace(key, true).second)
          engine::Debug::LogWarning("FloorArea " + gameObject()->name() + ": flat " + key + " is already listed");
      }
      FlatSlotList.push_back(centre);
    }
  }
}

void FloorArea::SetWalkableGrid() {
  if (WalkableSlotFinder* finder = Managers::Grid().WalkableSlotFinder.Get()) {
    const engine::Vector3 p = transform().position();
    finder->SetWalkablePosition({Truncate(p.x), Truncate(p.y)}, _slotNumber);
  }
}

void FloorArea::SetButton() {
  if (IsPurchased()) return;
  TutorialManager& tutorial = Managers::Tutorial();
  // During the tutorial the button is held back until the GroundExpand key is present.
  if (tutorial.IsTutorial && !tutorial.ContainsKey(TutorialKey::GroundExpand)) return;
  if (Btn_FloorArea* button = Managers::Pool().GetPlacementAreaButton()) {
    button->Init(this);
    button->Enable();
  }
}

void FloorArea::DisableLand() {
  if (engine::GameObject* land = _land.Get()) land->SetActive(false);
}

void FloorArea::EnableLand() {
  if (IsPurchased()) return;
  StartFelling();
  if (engine::GameObject* land = _land.Get()) {
    land->SetActive(true);
    if (engine::GameObject* ground = _smallGround.Get()) ground->SetActive(true);
  }
}

void FloorArea::ShowEmptySlots() {
  if (_isGridDisable) return;
  GridManager& grid = Managers::Grid();
  for (const IntVector2& cell : _commonSlotList) {
    grid.SetPlacementableTilemap(cell, TilebaseType::EmptyFloor);
    // These entries are the candidates FindCommonFits searches; GridManager::ShowGrid empties the
    // list before the areas add to it again.
    grid.FloorSlotList.push_back(cell);
  }
}

void FloorArea::ShowPlacedSlots() { DrawPlacedFurniture(TilebaseType::FilledFloor); }

void FloorArea::ShowFlatGrid() {
  if (_isGridDisable || !IsPurchased()) return;
  GridManager& grid = Managers::Grid();
  for (const engine::Vector2& centre : FlatSlotList) {
    const IntVector2 cell{Truncate(centre.x), Truncate(centre.y)};
    grid.FlatCenterSlotList.push_back(cell);
    for (const IntVector2& corner : Converter::FlatCenterToVertex(cell))
      grid.SetPlacementableTilemap(corner, TilebaseType::EmptyFloor);
  }
}

void FloorArea::EnableGrid() {
  PlacementArea::EnableGrid();
  for (const auto& h : _wallAreas)
    if (PlacementArea* wall = h.Get()) wall->EnableGrid();
}

void FloorArea::DisableGrid() {
  PlacementArea::DisableGrid();
  for (const auto& h : _wallAreas)
    if (PlacementArea* wall = h.Get()) wall->DisableGrid();
}

void FloorArea::StartFelling() { StartRoutine(Felling()); }

engine::Routine FloorArea::Felling() {
  co_await engine::WaitFrames{2};
  // Tested after the wait because Completed and EnableLand can both start this routine: the first
  // to get here does the work and the others leave. The flag is set after the scene test, so a
  // start in another scene does not use up the one felling.
  if (_isFelled) co_return;
  SceneManagerEx& scenes = Managers::Scene();
  if (!scenes.IsActiveScene(SceneType::Main) && !scenes.IsActiveScene(SceneType::OtherPlayer)) co_return;
  _isFelled = true;
  // With _slotNumber 4 the block is 10 x 10 cells. Its top cell is the land's own top cell, 3
  // above the position, and its bottom cell lies 15 below it, so the extra band reaches downward
  // and sideways.
  for (const IntVector2& cell : GridCalculator::GetUnderBorder(transform().position(), _slotNumber, kFellingBorder))
    Managers::Grid().ClearTilemap(cell, TilemapType::TreeTilemap);
}
