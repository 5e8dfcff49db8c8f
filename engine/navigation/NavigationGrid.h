#pragma once
// The walkable surface as square cells on the x-y plane, and the queries agents need:
// - a cell is walkable when its centre lies inside a walkable shape and inside no blocked shape;
//   the surface is the union of the walkable cells;
// - NearestPoint: the point of the surface nearest a point (the point itself when on it), kept a
//   hair inside its cell; optionally restricted to the part connected to another point;
// - FindPath: a shortest cell path (eight neighbours, no corner cutting, octile distance) by A*
//   with jump points (straight and diagonal runs are scanned, only their turning cells enter the
//   open list), ties broken by lower estimate and then lower cell index, so equal inputs give
//   equal paths; the cell path is then pulled tight by line of sight. Ends off the surface are moved to their nearest point;
//   an end in another part of the surface is replaced by the nearest point of the start's part;
//   an end that is not a number leaves the path at its start.
// Queries allocate nothing once the search buffers have grown to the surface's size.
#include <cstdint>
#include <vector>

#include "engine/camera/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

struct NavigationShapes {
  std::vector<Rect> walkableRects;
  std::vector<std::vector<Vector2>> walkablePolygons;
  std::vector<Rect> blockedRects;
  std::vector<std::vector<Vector2>> blockedPolygons;
};

class NavigationGrid {
 public:
  NavigationGrid() = default;

  // Cells of cellSize (at least 0.01) on a lattice anchored at the world origin, covering the
  // walkable shapes' bounds.
  void Build(const NavigationShapes& shapes, float cellSize);
  void Clear();

  bool Empty() const { return walkableCount_ == 0; }
  float cellSize() const { return cellSize_; }
  int width() const { return width_; }
  int height() const { return height_; }
  Vector2 origin() const { return origin_; }
  int walkableCount() const { return walkableCount_; }

  // Cell coordinates of a point (may lie outside the grid).
  int CellX(float x) const;
  int CellY(float y) const;
  bool IsWalkableCell(int cx, int cy) const;
  bool IsOnSurface(Vector2 p) const { return IsWalkableCell(CellX(p.x), CellY(p.y)); }
  // The connected part of the surface a point lies in (-1 off the surface).
  int PartAt(Vector2 p) const;

  // False when the surface is empty. With part >= 0 only cells of that part count.
  bool NearestPoint(Vector2 p, Vector2& out, int part = -1) const;
  // Every cell the segment touches is walkable (a segment through a cell corner needs both sides).
  bool LineOfSight(Vector2 a, Vector2 b) const;
  // Corners from the start's surface point to the end's (both included); false when the surface
  // is empty. The first corner is the nearest surface point of `from`.
  bool FindPath(Vector2 from, Vector2 to, std::vector<Vector2>& corners);

  // Cells the last FindPath expanded, and the length of its cell path in cells (0 when the ends
  // were in sight of each other), for benchmarks and tests of the search.
  int lastExpanded() const { return lastExpanded_; }
  float lastCellCost() const { return lastCellCost_; }

 private:
  int Index(int cx, int cy) const { return cy * width_ + cx; }
  bool Walkable(int index) const { return walkable_[static_cast<std::size_t>(index)] != 0; }
  Vector2 CellCentre(int index) const;
  Vector2 InsideCell(Vector2 p, int cx, int cy) const;
  void LabelParts();
  void ComputeMoves();
  bool SearchCells(int start, int goal);
  int Jump(int x, int y, int dx, int dy, int goal) const;

  float cellSize_ = 0.25f;
  Vector2 origin_{};
  int width_ = 0;
  int height_ = 0;
  int walkableCount_ = 0;
  std::vector<uint8_t> walkable_;
  std::vector<int32_t> part_;

  // Search buffers, reused between queries; a node is fresh unless stamped with the current search.
  struct OpenEntry {
    uint64_t key;  // total then estimate, as the bit patterns of non-negative floats
    int32_t cell;
  };
  struct Node {
    float g;
    int32_t parent;
    uint32_t seen;    // search number that reached it
    uint32_t closed;  // search number that expanded it
  };
  std::vector<Node> nodes_;
  std::vector<uint8_t> moves_;   // per cell: bit k set when step k of the eight is allowed
  std::vector<uint8_t> around_;  // per cell: bit k set when the cell one step k away is walkable
  std::vector<OpenEntry> open_;
  std::vector<int32_t> cellPath_;
  std::vector<Vector2> points_;
  uint32_t search_ = 0;
  int lastExpanded_ = 0;
  float lastCellCost_ = 0;
};

}  // namespace engine
