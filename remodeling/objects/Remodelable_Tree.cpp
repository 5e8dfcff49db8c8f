/*
 * Swaps whole tree sets, each a game object with a tilemap, and keeps those already made for
 * reuse. A change hides the current set, fetches or creates the next, removes trees from it where
 * the previous set had gaps, and only then shows it. _current links the calls: it names the set to
 * hide and compare on the next change and the one the dust effect walks over.
 */
#include "remodeling/objects/Remodelable_Tree.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "state/GameManager.h"
#include "world/camera/CameraController.h"

namespace {

// A tilemap on the set itself wins over those on its children; null means there is no set or no
// tilemap in it.
engine::Tilemap* TilemapOf(engine::GameObject* set) {
  if (!set) return nullptr;
  if (auto* tilemap = set->GetComponent<engine::Tilemap>()) return tilemap;
  auto all = set->GetComponentsInChildren<engine::Tilemap>(true);
  return all.empty() ? nullptr : all.front();
}

struct CellBounds {
  engine::Vector3Int min, max;
  bool Contains(engine::Vector3Int c) const {
    // Both ends are inclusive and z is ignored.
    return c.x >= min.x && c.x <= max.x && c.y >= min.y && c.y <= max.y;
  }
};

bool BoundsOf(const engine::Tilemap& tilemap, CellBounds& out) {
  if (tilemap.tiles().empty()) return false;
  // Starting from a real cell keeps (0, 0) from stretching the box: cells (2, 3) and (5, 1) give
  // min (2, 1) and max (5, 3).
  out.min = out.max = tilemap.tiles().begin()->first;
  for (const auto& [cell, tile] : tilemap.tiles()) {
    out.min.x = std::min(out.min.x, cell.x);
    out.min.y = std::min(out.min.y, cell.y);
    out.max.x = std::max(out.max.x, cell.x);
    out.max.y = std::max(out.max.y, cell.y);
  }
  return true;
}

}  // namespace

engine::Tilemap* Remodelable_Tree::CurrentTilemap() const { return TilemapOf(_current.Get()); }

engine::GameObject* Remodelable_Tree::TreeSet(const std::string& name) const {
  auto it = _instances.find(name);
  return it == _instances.end() ? nullptr : it->second.Get();
}

engine::GameObject* Remodelable_Tree::GetOrCreateSet(const std::string& name) {
  // A name that failed before is found here as well and returns null without another attempt.
  if (auto it = _instances.find(name); it != _instances.end()) return it->second.Get();
  engine::GameObject* set = nullptr;
  if (engine::Resources::IsPlainName(name))
    set = Managers::Resource().Instantiate(std::string(kTemplateFolder) + name, _treeParent.Get());
  else
    engine::Debug::Log("Failed to load prefab : " + std::string(kTemplateFolder) + name);
  _instances.emplace(name, set);
  return set;
}

void Remodelable_Tree::ChangeAppearance(int32_t index) {
  MarkEquipped(index);
  const std::string name = GivenRow(index).DecoName;
  engine::GameObject* previous = _current.Get();
  engine::Tilemap* previousMap = TilemapOf(previous);
  if (previous) previous->SetActive(false);
  engine::GameObject* next = GetOrCreateSet(name);
  _current = next;
  // The previous set is already hidden, so no trees show, and the next change has no previous
  // tilemap to carry gaps from.
  if (!next) return;
  engine::Tilemap* nextMap = TilemapOf(next);
  CellBounds bounds;
  if (previousMap && nextMap && previousMap != nextMap && BoundsOf(*previousMap, bounds)) {
    std::vector<engine::Vector3Int> felled;
    // With previous trees at (0, 0) and (2, 0), the box spans x 0 to 2: the next set loses its
    // tree at (1, 0) but keeps one at (3, 0), which lies outside. The removal is made on the kept
    // instance, so it still holds when that set is shown again later.
    for (const auto& [cell, tile] : nextMap->tiles())
      if (bounds.Contains(cell) && !previousMap->HasTile(cell)) felled.push_back(cell);
    // Cells are gathered first and cleared afterwards, because clearing inside the loop would
    // change the tile map being iterated.
    for (const engine::Vector3Int& cell : felled) nextMap->SetTile(cell, nullptr);
  }
  next->SetActive(true);
}

void Remodelable_Tree::PlayChangedEffect() {
  engine::Tilemap* tilemap = CurrentTilemap();
  if (!tilemap) return;
  // Without a camera controller the distance is measured from the world origin.
  engine::Vector3 camera{};
  if (CameraController* controller = Managers::Game().Camera.Get()) camera = controller->transform().position();
  const engine::Vector3 origin = tilemap->transform().position();
  for (const auto& [cell, tile] : tilemap->tiles()) {
    // The half cell gives the cell's centre: with origin 0 and cell size 1, cell 4 is at 4.5, and
    // its dust plays at x 2.5. The range test uses the centre, not the shifted dust position.
    const float x = origin.x + (static_cast<float>(cell.x) + 0.5f) * tilemap->cellSize.x;
    const float y = origin.y + (static_cast<float>(cell.y) + 0.5f) * tilemap->cellSize.y;
    if (std::hypot(x - camera.x, y - camera.y) <= kEffectRange) PlayEffect({x - 2, y + 1}, EffectType::Dust, 2.5f);
  }
}

void Remodelable_Tree::Set() {
  engine::Tilemap* tilemap = _tileMap.Get();
  if (!tilemap) return;
  if (_testTile.empty()) {
    engine::Debug::Log("No tiles assigned in _testTile array.");
    return;
  }
  // The cells are copied so that SetTile does not alter the container while it is being walked.
  std::vector<engine::Vector3Int> cells;
  for (const auto& [cell, tile] : tilemap->tiles()) cells.push_back(cell);
  for (const engine::Vector3Int& cell : cells) {
    // Each cell draws on its own, from index 0 to size - 1; the empty list has been turned away
    // above, so there is an entry to pick.
    const engine::TilePtr& tile = _testTile[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_testTile.size())))];
    tilemap->SetTile(cell, tile);
    engine::Debug::Log(fmt::format("Replaced tile at ({0}, {1}, {2}) with {3}", cell.x, cell.y, cell.z, tile ? tile->name : ""));
  }
}
