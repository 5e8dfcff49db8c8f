/*
 * Turns walkable and blocked shapes into a grid of cells and finds short paths across it. Build
 * paints the cells, then labels connected parts and stores each cell's neighbours, which the
 * queries rely on. FindPath moves both ends onto walkable cells of one part, tries a straight
 * line, and otherwise runs SearchCells, an A* search that uses Jump to skip along straight runs.
 * The cell path is then pulled tight into corners. Searches reuse member buffers, so two must not
 * run on one grid at the same time.
 */
#include "engine/navigation/NavigationGrid.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kSqrt2 = 1.41421356f;
// The eight steps: four straight ones, then the diagonals.
constexpr int kSteps[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
// The step number of the offset (dx, dy), indexed [dy + 1][dx + 1] (the centre is unused).
constexpr int kStepOf[3][3] = {{7, 3, 6}, {1, 0, 0}, {5, 2, 4}};
// Cells at most; a larger surface gets larger cells.
constexpr int64_t kMaxCells = int64_t{1} << 24;

// Flips negative sizes so the bounds tests work: x = 5 with width -2 becomes x = 3 with width 2.
Rect Normalised(Rect r) {
  if (r.width < 0) {
    r.x += r.width;
    r.width = -r.width;
  }
  if (r.height < 0) {
    r.y += r.height;
    r.height = -r.height;
  }
  return r;
}

Rect Bounds(const std::vector<Vector2>& polygon) {
  if (polygon.empty()) return {};
  float x0 = polygon[0].x, x1 = x0, y0 = polygon[0].y, y1 = y0;
  for (const Vector2& p : polygon) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// Even-odd rule.
bool InsidePolygon(const std::vector<Vector2>& polygon, Vector2 p) {
  bool inside = false;
  const std::size_t n = polygon.size();
  // j trails i and starts at the last point, so the closing edge is tested too.
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vector2 a = polygon[i], b = polygon[j];
    // The first half is false for a horizontal edge, which keeps the division from a zero height,
    // and counts a vertex shared by two edges once when the outline passes through it.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

// Non-negative floats order as their bit patterns do.
uint64_t OpenKey(float f, float h) {
  // The total sits in the high 32 bits and the estimate in the low ones, so one integer comparison
  // orders by f and breaks ties by h.
  return (static_cast<uint64_t>(std::bit_cast<uint32_t>(f)) << 32) | std::bit_cast<uint32_t>(h);
}

// Length of the shortest eight-way walk on open ground: for 5 and 2 it is 7 - 0.586 * 2 = 5.83,
// that is three straight steps and two diagonal ones.
float Octile(int dx, int dy) {
  dx = std::abs(dx);
  dy = std::abs(dy);
  return static_cast<float>(dx + dy) + (kSqrt2 - 2.0f) * static_cast<float>(std::min(dx, dy));
}

}  // namespace

void NavigationGrid::Clear() {
  width_ = height_ = walkableCount_ = 0;
  walkable_.clear();
  part_.clear();
  moves_.clear();
  around_.clear();
}

int NavigationGrid::CellX(float x) const {
  // Not-a-number would pass through the clamp, and converting it to int is undefined.
  if (std::isnan(x)) return -1;
  const double c = std::floor((static_cast<double>(x) - origin_.x) / cellSize_);
  // Clamped before the conversion so far-off points cannot overflow int. The results -1 and width_
  // both mean outside, and IsWalkableCell rejects them.
  return static_cast<int>(std::clamp(c, -1.0, static_cast<double>(width_)));
}

int NavigationGrid::CellY(float y) const {
  if (std::isnan(y)) return -1;
  const double c = std::floor((static_cast<double>(y) - origin_.y) / cellSize_);
  return static_cast<int>(std::clamp(c, -1.0, static_cast<double>(height_)));
}

bool NavigationGrid::IsWalkableCell(int cx, int cy) const {
  return cx >= 0 && cy >= 0 && cx < width_ && cy < height_ && Walkable(Index(cx, cy));
}

// Gives -1 off the walkable cells. NearestPoint reads a negative part as "any part", so pass it on
// only for a point known to be walkable.
int NavigationGrid::PartAt(Vector2 p) const {
  const int cx = CellX(p.x), cy = CellY(p.y);
  return IsWalkableCell(cx, cy) ? part_[static_cast<std::size_t>(Index(cx, cy))] : -1;
}

Vector2 NavigationGrid::CellCentre(int index) const {
  return {origin_.x + (static_cast<float>(index % width_) + 0.5f) * cellSize_,
          origin_.y + (static_cast<float>(index / width_) + 0.5f) * cellSize_};
}

Vector2 NavigationGrid::InsideCell(Vector2 p, int cx, int cy) const {
  // A point exactly on the upper edge would be floored into the next cell. The small inset keeps
  // CellX and CellY returning this cell.
  const float inset = cellSize_ * 1e-3f;
  const float x0 = origin_.x + static_cast<float>(cx) * cellSize_, y0 = origin_.y + static_cast<float>(cy) * cellSize_;
  return {std::clamp(p.x, x0 + inset, x0 + cellSize_ - inset), std::clamp(p.y, y0 + inset, y0 + cellSize_ - inset)};
}

void NavigationGrid::Build(const NavigationShapes& shapes, float cellSize) {
  Clear();
  bool any = false;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  auto grow = [&](Rect r) {
    // Shapes without area must not stretch the grid.
    if (r.width <= 0 || r.height <= 0) return;
    if (!any) {
      x0 = r.xMin(), y0 = r.yMin(), x1 = r.xMax(), y1 = r.yMax();
      any = true;
      return;
    }
    x0 = std::min(x0, r.xMin()), y0 = std::min(y0, r.yMin());
    x1 = std::max(x1, r.xMax()), y1 = std::max(y1, r.yMax());
  };
  // Only walkable shapes set the extent; blocked ones can only remove cells from it.
  for (const Rect& r : shapes.walkableRects) grow(Normalised(r));
  for (const auto& poly : shapes.walkablePolygons)
    if (poly.size() >= 3) grow(Bounds(poly));
  if (!any) return;

  cellSize_ = std::max(cellSize, 0.01f);
  for (;;) {
    // The origin sits on a multiple of the cell size, so cell borders do not shift with the
    // shapes: x0 = 1.3 with cells of 0.5 gives 1.0. It is recomputed after each doubling.
    origin_ = {std::floor(x0 / cellSize_) * cellSize_, std::floor(y0 / cellSize_) * cellSize_};
    const auto w = static_cast<int64_t>(std::ceil((x1 - origin_.x) / cellSize_));
    const auto h = static_cast<int64_t>(std::ceil((y1 - origin_.y) / cellSize_));
    // 5000 by 5000 cells are 25 million, above the limit of 16,777,216, so the size doubles once
    // and 2500 by 2500 remain.
    if (w * h <= kMaxCells) {
      width_ = static_cast<int>(std::max<int64_t>(w, 1));
      height_ = static_cast<int>(std::max<int64_t>(h, 1));
      break;
    }
    cellSize_ *= 2;
  }
  walkable_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);

  // Marks the cells whose centre passes the test, over the cells the bounds touch.
  auto paint = [&](Rect bounds, uint8_t value, auto&& inside) {
    // Blocked shapes may reach past the grid. One wholly to the right gives cx0 = width_ and cx1 =
    // width_ - 1, so the loop does not run.
    const int cx0 = std::max(CellX(bounds.xMin()), 0), cx1 = std::min(CellX(bounds.xMax()), width_ - 1);
    const int cy0 = std::max(CellY(bounds.yMin()), 0), cy1 = std::min(CellY(bounds.yMax()), height_ - 1);
    for (int cy = cy0; cy <= cy1; ++cy)
      for (int cx = cx0; cx <= cx1; ++cx) {
        const int i = Index(cx, cy);
        // Only the centre decides, so a strip narrower than a cell can fall between centres and
        // leave no mark.
        if (inside(CellCentre(i))) walkable_[static_cast<std::size_t>(i)] = value;
      }
  };
  auto paintRects = [&](const std::vector<Rect>& rects, uint8_t value) {
    for (Rect r : rects) {
      r = Normalised(r);
      paint(r, value, [&](Vector2 c) { return r.Contains(c); });
    }
  };
  auto paintPolygons = [&](const std::vector<std::vector<Vector2>>& polygons, uint8_t value) {
    for (const auto& poly : polygons)
      if (poly.size() >= 3) paint(Bounds(poly), value, [&](Vector2 c) { return InsidePolygon(poly, c); });
  };
  // The order matters: the last paint wins, so blocked shapes must follow all walkable ones to cut
  // through them.
  paintRects(shapes.walkableRects, 1);
  paintPolygons(shapes.walkablePolygons, 1);
  paintRects(shapes.blockedRects, 0);
  paintPolygons(shapes.blockedPolygons, 0);
  walkableCount_ = static_cast<int>(std::count(walkable_.begin(), walkable_.end(), uint8_t{1}));
  if (walkableCount_ == 0) {
    Clear();
    return;
  }
  LabelParts();
  ComputeMoves();
}

// A diagonal step needs both cells beside it free, so paths never cut a blocked corner.
void NavigationGrid::ComputeMoves() {
  // Two masks per cell with one bit per entry of kSteps: around_ tells which neighbours are
  // walkable, moves_ which steps are allowed. If the right neighbour is blocked, the upper right
  // one can still be set in around_ but is missing from moves_.
  moves_.assign(walkable_.size(), 0);
  around_.assign(walkable_.size(), 0);
  for (int cy = 0; cy < height_; ++cy)
    for (int cx = 0; cx < width_; ++cx) {
      uint8_t mask = 0, free = 0;
      for (int k = 0; k < 8; ++k) {
        const int nx = cx + kSteps[k][0], ny = cy + kSteps[k][1];
        if (!IsWalkableCell(nx, ny)) continue;
        free = static_cast<uint8_t>(free | (1u << k));
        if (k >= 4 && (!IsWalkableCell(nx, cy) || !IsWalkableCell(cx, ny))) continue;
        mask = static_cast<uint8_t>(mask | (1u << k));
      }
      const auto i = static_cast<std::size_t>(Index(cx, cy));
      around_[i] = free;
      if (Walkable(Index(cx, cy))) moves_[i] = mask;
    }
}

// Parts by four-neighbour flood fill (a diagonal step needs both sides free, so it joins nothing new).
void NavigationGrid::LabelParts() {
  const std::size_t n = walkable_.size();
  part_.assign(n, -1);
  // An explicit stack instead of recursion, since one part can hold millions of cells.
  std::vector<int32_t> stack;
  int label = 0;
  for (std::size_t seed = 0; seed < n; ++seed) {
    if (!walkable_[seed] || part_[seed] >= 0) continue;
    part_[seed] = label;
    stack.push_back(static_cast<int32_t>(seed));
    while (!stack.empty()) {
      const int i = stack.back();
      stack.pop_back();
      const int cx = i % width_, cy = i / width_;
      const int next[4][2] = {{cx + 1, cy}, {cx - 1, cy}, {cx, cy + 1}, {cx, cy - 1}};
      for (const auto& c : next) {
        if (!IsWalkableCell(c[0], c[1])) continue;
        const int j = Index(c[0], c[1]);
        if (part_[static_cast<std::size_t>(j)] >= 0) continue;
        // Labelled when pushed, not when popped, so a cell enters the stack only once.
        part_[static_cast<std::size_t>(j)] = label;
        stack.push_back(j);
      }
    }
    ++label;
  }
}

// Searches square rings of cells outward from p for the closest cell in the wanted part. A point
// already in a fitting cell comes back unchanged. Not-a-number makes every distance comparison
// fail, so the result is false.
bool NavigationGrid::NearestPoint(Vector2 p, Vector2& out, int part) const {
  if (Empty()) return false;
  const int px = CellX(p.x), py = CellY(p.y);
  auto fits = [&](int cx, int cy) {
    return IsWalkableCell(cx, cy) && (part < 0 || part_[static_cast<std::size_t>(Index(cx, cy))] == part);
  };
  if (fits(px, py)) {
    out = p;
    return true;
  }
  // A point outside the grid starts from the closest border cell.
  const int sx = std::clamp(px, 0, width_ - 1), sy = std::clamp(py, 0, height_ - 1);
  float best = std::numeric_limits<float>::infinity();
  int bestX = -1, bestY = -1;
  auto consider = [&](int cx, int cy) {
    if (cx < 0 || cy < 0 || cx >= width_ || cy >= height_ || !fits(cx, cy)) return;
    const float bx0 = origin_.x + static_cast<float>(cx) * cellSize_, by0 = origin_.y + static_cast<float>(cy) * cellSize_;
    // Distance to the cell's box, not its centre; it is 0 on an axis where p lies within the box.
    const float dx = std::max({bx0 - p.x, 0.0f, p.x - (bx0 + cellSize_)});
    const float dy = std::max({by0 - p.y, 0.0f, p.y - (by0 + cellSize_)});
    const float d = dx * dx + dy * dy;
    // Equal distances go to the lower index, so the result does not depend on the order of visits.
    if (d < best || (d == best && Index(cx, cy) < Index(bestX, bestY))) {
      best = d;
      bestX = cx;
      bestY = cy;
    }
  };
  const int maxRing = std::max(width_, height_);
  for (int r = 0; r <= maxRing; ++r) {
    if (bestX >= 0) {
      // Cells in ring r are at least r - 1 whole cells away. With cells of 1 and a best distance
      // of 1.5 (best = 2.25), ring 2 is still searched, and ring 3 stops the loop because 4 >
      // 2.25.
      const float bound = static_cast<float>(r - 1) * cellSize_;
      if (bound > 0 && bound * bound > best) break;
    }
    if (r == 0) {
      consider(sx, sy);
      continue;
    }
    for (int x = sx - r; x <= sx + r; ++x) {
      consider(x, sy - r);
      consider(x, sy + r);
    }
    // The rows above already covered the ring's corners, so the sides leave them out.
    for (int y = sy - r + 1; y <= sy + r - 1; ++y) {
      consider(sx - r, y);
      consider(sx + r, y);
    }
  }
  if (bestX < 0) return false;
  out = InsideCell(p, bestX, bestY);
  return true;
}

// Visits each cell the segment crosses, in order, and fails at the first blocked one. From (0.5,
// 0.5) to (2.5, 1.5) in cell units, tMaxX starts at 0.25 and tMaxY at 0.5, so the walk goes (0,0),
// (1,0), (1,1), (2,1).
bool NavigationGrid::LineOfSight(Vector2 a, Vector2 b) const {
  const double x0 = (static_cast<double>(a.x) - origin_.x) / cellSize_, y0 = (static_cast<double>(a.y) - origin_.y) / cellSize_;
  const double x1 = (static_cast<double>(b.x) - origin_.x) / cellSize_, y1 = (static_cast<double>(b.y) - origin_.y) / cellSize_;
  int ix = CellX(a.x), iy = CellY(a.y);
  const int ex = CellX(b.x), ey = CellY(b.y);
  if (!IsWalkableCell(ix, iy) || !IsWalkableCell(ex, ey)) return false;
  const double dx = x1 - x0, dy = y1 - y0;
  const int stepX = dx > 0 ? 1 : (dx < 0 ? -1 : 0), stepY = dy > 0 ? 1 : (dy < 0 ? -1 : 0);
  constexpr double inf = std::numeric_limits<double>::infinity();
  const double tDeltaX = stepX ? 1.0 / std::abs(dx) : inf, tDeltaY = stepY ? 1.0 / std::abs(dy) : inf;
  // tMaxX and tMaxY are the fractions of the segment at which the next border on that axis is met.
  // An axis without movement gets infinity and is never chosen.
  double tMaxX = stepX > 0 ? (ix + 1 - x0) / dx : stepX < 0 ? (x0 - ix) / -dx : inf;
  double tMaxY = stepY > 0 ? (iy + 1 - y0) / dy : stepY < 0 ? (y0 - iy) / -dy : inf;
  // Limits the walk in case rounding carries it past the end cell; the last line then returns
  // false.
  int steps = std::abs(ex - ix) + std::abs(ey - iy) + 2;
  while ((ix != ex || iy != ey) && steps-- > 0) {
    if (std::abs(tMaxX - tMaxY) < 1e-9) {
      // Through a cell corner: both side cells must be free.
      if (!IsWalkableCell(ix + stepX, iy) || !IsWalkableCell(ix, iy + stepY)) return false;
      ix += stepX;
      iy += stepY;
      tMaxX += tDeltaX;
      tMaxY += tDeltaY;
    } else if (tMaxX < tMaxY) {
      ix += stepX;
      tMaxX += tDeltaX;
    } else {
      iy += stepY;
      tMaxY += tDeltaY;
    }
    if (!IsWalkableCell(ix, iy)) return false;
  }
  return ix == ex && iy == ey;
}

// From cell (x, y), reached by the step (dx, dy): follows that direction to the next cell where the
// path may have to turn (or the goal) and returns it, or -1 when the run ends at a blocked cell.
int NavigationGrid::Jump(int x, int y, int dx, int dy, int goal) const {
  if (!IsWalkableCell(x, y)) return -1;
  for (;;) {
    const int cell = Index(x, y);
    if (cell == goal) return cell;
    const unsigned around = around_[static_cast<std::size_t>(cell)];
    auto free = [around](int ox, int oy) { return ((around >> kStepOf[oy + 1][ox + 1]) & 1u) != 0; };
    if (dx != 0 && dy != 0) {
      // A diagonal run stops where a straight run from it finds something, as the path may turn
      // there. Straight runs do not call Jump again, so the recursion is one level deep.
      if (Jump(x + dx, y, dx, 0, goal) >= 0 || Jump(x, y + dy, 0, dy, goal) >= 0) return cell;
      if (!free(dx, 0) || !free(0, dy) || !free(dx, dy)) return -1;
    } else if (dx != 0) {
      // A side cell is free but the one behind it is blocked. Moving right to (5,3) with (4,2)
      // blocked, (5,2) could not be entered diagonally from (4,3), so the turn must happen here.
      // Without this stop, paths around corners would be missed.
      if ((free(0, -1) && !free(-dx, -1)) || (free(0, 1) && !free(-dx, 1))) return cell;
      if (!free(dx, 0)) return -1;
    } else {
      if ((free(-1, 0) && !free(-1, -dy)) || (free(1, 0) && !free(1, -dy))) return cell;
      if (!free(0, dy)) return -1;
    }
    x += dx;
    y += dy;
  }
}

// On success the parent links in nodes_ lead from goal back to start, ready for FindPath. They
// hold until the next search.
bool NavigationGrid::SearchCells(int start, int goal) {
  const std::size_t n = walkable_.size();
  // Fresh nodes are needed only when the cell count changes; otherwise old entries are told apart
  // by their stamp.
  if (nodes_.size() != n) {
    nodes_.assign(n, Node{0, -1, 0, 0});
    search_ = 0;
  }
  // A node counts as seen or closed only if it carries the current search number, which saves
  // clearing the array for each search. When the counter wraps to 0, old stamps could match again,
  // so they are cleared.
  if (++search_ == 0) {
    for (Node& node : nodes_) node.seen = node.closed = 0;
    search_ = 1;
  }
  // Worse-first order for the heap: higher total, then higher estimate, then higher cell index.
  auto worse = [](const OpenEntry& a, const OpenEntry& b) { return a.key != b.key ? a.key > b.key : a.cell > b.cell; };
  const int gx = goal % width_, gy = goal / width_;
  open_.clear();
  nodes_[static_cast<std::size_t>(start)] = Node{0, -1, search_, 0};
  const float h0 = Octile(start % width_ - gx, start / width_ - gy);
  open_.push_back({OpenKey(h0, h0), start});
  lastExpanded_ = 0;
  int dirs[8][2];
  while (!open_.empty()) {
    std::pop_heap(open_.begin(), open_.end(), worse);
    const int cell = open_.back().cell;
    open_.pop_back();
    Node& current = nodes_[static_cast<std::size_t>(cell)];
    // A cell reached again at lower cost is pushed a second time instead of being moved in the
    // heap. The outdated entry is dropped here.
    if (current.closed == search_) continue;
    current.closed = search_;
    ++lastExpanded_;
    // Tested on leaving the heap, not on entering it, since a cheaper way to the goal may still
    // turn up in between.
    if (cell == goal) {
      lastCellCost_ = current.g;
      return true;
    }
    const int cx = cell % width_, cy = cell / width_;
    const float g = current.g;
    // The directions worth following from here: all allowed steps at the start, otherwise the
    // ones a shortest path through the parent can take.
    int count = 0;
    if (current.parent < 0) {
      const unsigned mask = moves_[static_cast<std::size_t>(cell)];
      for (int k = 0; k < 8; ++k)
        if (mask & (1u << k)) dirs[count][0] = kSteps[k][0], dirs[count][1] = kSteps[k][1], ++count;
    } else {
      const int px = current.parent % width_, py = current.parent / width_;
      // The parent may be many cells away, but always in a straight or diagonal line, so the signs
      // give the step: from (2,2) to (5,5) it is (1,1).
      const int dx = (cx > px) - (cx < px), dy = (cy > py) - (cy < py);
      auto add = [&](int sx, int sy) { dirs[count][0] = sx, dirs[count][1] = sy, ++count; };
      if (dx != 0 && dy != 0) {
        const bool walkY = IsWalkableCell(cx, cy + dy), walkX = IsWalkableCell(cx + dx, cy);
        if (walkY) add(0, dy);
        if (walkX) add(dx, 0);
        if (walkX && walkY) add(dx, dy);
      } else if (dx != 0) {
        // Because corners cannot be cut, a turn may be due beside an obstacle just passed, so both
        // sides are followed as well. The forward diagonals need the cell ahead and the side cell
        // free.
        const bool next = IsWalkableCell(cx + dx, cy), up = IsWalkableCell(cx, cy + 1), down = IsWalkableCell(cx, cy - 1);
        if (next) {
          add(dx, 0);
          if (up) add(dx, 1);
          if (down) add(dx, -1);
        }
        if (up) add(0, 1);
        if (down) add(0, -1);
      } else {
        const bool next = IsWalkableCell(cx, cy + dy), right = IsWalkableCell(cx + 1, cy), left = IsWalkableCell(cx - 1, cy);
        if (next) {
          add(0, dy);
          if (right) add(1, dy);
          if (left) add(-1, dy);
        }
        if (right) add(1, 0);
        if (left) add(-1, 0);
      }
    }
    for (int k = 0; k < count; ++k) {
      const int jump = Jump(cx + dirs[k][0], cy + dirs[k][1], dirs[k][0], dirs[k][1], goal);
      if (jump < 0) continue;
      Node& node = nodes_[static_cast<std::size_t>(jump)];
      if (node.closed == search_) continue;
      const int jx = jump % width_, jy = jump / width_;
      // A jump runs in one direction, so Octile is its exact length here, not an estimate.
      const float ng = g + Octile(jx - cx, jy - cy);
      if (node.seen == search_ && node.g <= ng) continue;
      node.seen = search_;
      node.g = ng;
      node.parent = cell;
      const float h = Octile(jx - gx, jy - gy);
      open_.push_back({OpenKey(ng + h, h), jump});
      std::push_heap(open_.begin(), open_.end(), worse);
    }
  }
  return false;
}

// Returns false only when nothing is walkable. Otherwise corners starts at the surface point
// nearest to from, and holds that point alone when there is nowhere to go.
bool NavigationGrid::FindPath(Vector2 from, Vector2 to, std::vector<Vector2>& corners) {
  corners.clear();
  Vector2 s, e;
  if (!NearestPoint(from, s)) return false;
  // Limited to the part the start lies in, so a target across a gap becomes the nearest point on
  // this side.
  if (!NearestPoint(to, e, PartAt(s))) e = s;  // no usable end (not a number): stay
  corners.push_back(s);
  lastExpanded_ = 0;
  lastCellCost_ = 0;
  if (s == e) return true;
  if (LineOfSight(s, e)) {
    corners.push_back(e);
    return true;
  }
  const int start = Index(CellX(s.x), CellY(s.y)), goal = Index(CellX(e.x), CellY(e.y));
  if (!SearchCells(start, goal)) return true;
  // Cells from the goal back to the start, filling in the runs between jump points.
  cellPath_.clear();
  for (int c = goal; c >= 0;) {
    const int parent = nodes_[static_cast<std::size_t>(c)].parent;
    cellPath_.push_back(c);
    if (parent < 0) break;
    int x = c % width_, y = c / width_;
    const int px = parent % width_, py = parent / width_;
    const int sx = (px > x) - (px < x), sy = (py > y) - (py < y);
    // Stops one cell before the parent, which the next round adds: from (6,6) back to (3,3) this
    // adds (5,5) and (4,4).
    while (x + sx != px || y + sy != py) {
      x += sx;
      y += sy;
      cellPath_.push_back(Index(x, y));
    }
    c = parent;
  }
  // points_: the start point, the centres of the cells between, the end point.
  points_.clear();
  points_.push_back(s);
  // Runs backwards, as cellPath_ begins at the goal, and leaves out both end cells because s and e
  // stand in for them.
  for (std::size_t i = cellPath_.size() - 1; i-- > 1;) points_.push_back(CellCentre(cellPath_[i]));
  points_.push_back(e);
  // Pull tight: keep a point only where the one after it is out of sight from the last kept.
  std::size_t anchor = 0;
  // If point 3 is hidden from point 0, point 2 becomes a corner and the new anchor, and point 4 is
  // then tested from there.
  for (std::size_t k = 2; k < points_.size(); ++k) {
    if (!LineOfSight(points_[anchor], points_[k])) {
      corners.push_back(points_[k - 1]);
      anchor = k - 1;
    }
  }
  corners.push_back(e);
  return true;
}

}  // namespace engine
