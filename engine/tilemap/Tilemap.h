#pragma once
// A tilemap: integer cells mapped to tiles (nothing is drawn; the tiles are state). Cells are the
// rectangles of cellSize in the tilemap's local space: the cell containing a local point p is
// (floor(p.x / cellSize.x), floor(p.y / cellSize.y), 0). A TilemapRenderer on the same object
// carries the sorting order and the enabled flag.
//   tilemap->SetTile(tilemap->LocalToCell(p), engine::Assets::Load<engine::TileBase>("Prefabs/Tile/Grass_01"));
#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Component.h"
#include "engine/json/Json.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

struct Vector3Int {
  int x = 0, y = 0, z = 0;
  constexpr bool operator==(const Vector3Int&) const = default;
  constexpr auto operator<=>(const Vector3Int&) const = default;
};

using TilePtr = std::shared_ptr<const TileBase>;

class Tilemap : public Component {
 public:
  Vector3 cellSize{1, 1, 0};
  Color color = Color::White();

  // A null tile removes the cell's tile.
  void SetTile(Vector3Int cell, TilePtr tile);
  TilePtr GetTile(Vector3Int cell) const;
  bool HasTile(Vector3Int cell) const { return tiles_.count(cell) != 0; }
  void ClearAllTiles() { tiles_.clear(); }
  std::size_t tileCount() const { return tiles_.size(); }
  const std::map<Vector3Int, TilePtr>& tiles() const { return tiles_; }

  // The cell containing a point of the tilemap's local space, and of world space.
  Vector3Int LocalToCell(Vector3 local) const;
  Vector3Int WorldToCell(Vector3 world) const;

  // Scene data: "tiles": [{"x": 0, "y": 1, "tile": "Prefabs/Tile/Tree_01"}, ...].
  using TileTable = std::map<Vector3Int, TilePtr>;
  template <class V>
  void Visit(V& v) {
    v("cellSize", cellSize);
    v("color", color);
    v("tiles", tiles_);
  }

 private:
  TileTable tiles_;
};

class TilemapRenderer : public Component {
 public:
  int sortingOrder = 0;
  std::string sortingLayerName = "Default";
  template <class V>
  void Visit(V& v) {
    v("sortingOrder", sortingOrder);
    v("sortingLayerName", sortingLayerName);
  }
};

}  // namespace engine

// A tile as a data field: its path ("Prefabs/Tile/Grass_01"), loaded from the tiles manifest;
// null writes and reads as null.
namespace engine::json {
template <>
struct Traits<engine::TilePtr> {
  static void Read(In in, engine::TilePtr& tile);
  static void Write(Out& out, const engine::TilePtr& tile);
};
// A tile table as an array of {"x", "y", "tile"}; entries without a tile are left out.
template <>
struct Traits<engine::Tilemap::TileTable> {
  static void Read(In in, engine::Tilemap::TileTable& tiles);
  static void Write(Out& out, const engine::Tilemap::TileTable& tiles);
};
}  // namespace engine::json
