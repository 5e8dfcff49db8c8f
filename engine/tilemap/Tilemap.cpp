/*
 * Keeps tiles in an ordered map keyed by cell and moves that map to and from JSON. A world point
 * is first brought into local space and then floored to a cell. The table reader passes each entry
 * to the single-tile reader, which loads by path through Assets; a bad entry is reported and
 * skipped while the rest still load.
 */
#include "engine/tilemap/Tilemap.h"

#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"

namespace engine {

void Tilemap::SetTile(Vector3Int cell, TilePtr tile) {
  // Null is never stored, so HasTile and tileCount see only cells that hold a tile.
  if (tile) tiles_[cell] = std::move(tile);
  else tiles_.erase(cell);
}

TilePtr Tilemap::GetTile(Vector3Int cell) const {
  auto it = tiles_.find(cell);
  return it == tiles_.end() ? nullptr : it->second;
}

Vector3Int Tilemap::LocalToCell(Vector3 local) const {
  auto axis = [](float p, float size) {
    // A zero size counts as 1 to avoid dividing by zero. Flooring, unlike a plain cast, puts -0.5
    // in cell -1 and not in cell 0.
    const double s = size == 0 ? 1.0 : static_cast<double>(size);
    return static_cast<int>(std::floor(static_cast<double>(p) / s));
  };
  return {axis(local.x, cellSize.x), axis(local.y, cellSize.y), 0};
}

Vector3Int Tilemap::WorldToCell(Vector3 world) const {
  // Without a game object there is no transform, so the point is taken as local.
  if (!gameObject()) return LocalToCell(world);
  const Transform& t = gameObject()->transform();
  const Vector3 origin = t.position();
  const Vector3 s = t.lossyScale();
  // An axis scaled to zero can't be divided back and keeps its offset. With origin 1 and scale 2,
  // world x 7 becomes local 3.
  auto inv = [](float v, float scale) { return scale == 0 ? v : v / scale; };
  return LocalToCell({inv(world.x - origin.x, s.x), inv(world.y - origin.y, s.y), inv(world.z - origin.z, s.z)});
}

}  // namespace engine

namespace engine::json {

void Traits<engine::TilePtr>::Read(In in, engine::TilePtr& tile) {
  if (in.IsNull()) {
    tile.reset();
    return;
  }
  std::string path;
  if (!in.GetString(path)) {
    // A wrong type leaves tile as it was, whereas a path that doesn't load leaves it null.
    detail::ReportType(in, "a tile path");
    return;
  }
  tile = Assets::Load<TileBase>(path);
  if (!tile)
    if (ReadContext* ctx = in.Context()) ctx->Error("no tile \"" + path + "\"");
}

void Traits<engine::TilePtr>::Write(Out& out, const engine::TilePtr& tile) {
  if (!tile) out.Null();
  else out.String(tile->path);
}

}  // namespace engine::json

namespace engine::json {

void Traits<engine::Tilemap::TileTable>::Read(In in, engine::Tilemap::TileTable& tiles) {
  // Reading replaces the table, and null means an empty one.
  tiles.clear();
  if (in.IsNull()) return;
  if (!in.IsArray()) {
    detail::ReportType(in, "an array of tiles");
    return;
  }
  for (std::size_t i = 0; i < in.Size(); ++i) {
    In entry = in.At(i);
    int64_t x = 0, y = 0;
    if (!entry.IsObject() || !entry.Member("x").GetInt64(x) || !entry.Member("y").GetInt64(y)) {
      detail::ReportType(entry, "a tile {\"x\", \"y\", \"tile\"}");
      continue;
    }
    engine::TilePtr tile;
    Traits<engine::TilePtr>::Read(entry.Member("tile"), tile);
    // A later entry for the same cell replaces the earlier one.
    if (tile) tiles[{static_cast<int>(x), static_cast<int>(y), 0}] = std::move(tile);
  }
}

void Traits<engine::Tilemap::TileTable>::Write(Out& out, const engine::Tilemap::TileTable& tiles) {
  out.BeginArray();
  for (const auto& [cell, tile] : tiles) {
    out.BeginObject();
    out.Key("x");
    out.Int(cell.x);
    out.Key("y");
    out.Int(cell.y);
    out.Key("tile");
    Traits<engine::TilePtr>::Write(out, tile);
    out.EndObject();
  }
  out.EndArray();
}

}  // namespace engine::json
