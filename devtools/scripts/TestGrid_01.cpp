/*
 * Lays out two patterns of circles around the component's position, with x and y cut to whole
 * numbers. Both tests first switch off the circles in their own list, then ask Place for one
 * circle per cell. Place takes an inactive circle before it makes a new one, so repeated runs
 * reuse objects.
 */
#include "devtools/scripts/TestGrid_01.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "devtools/DevServer.h"
#include "devtools/scripts/TestCircle.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/math/Vector.h"
#include "engine/scene/SceneFile.h"

namespace {

void HideAll(std::vector<engine::Handle<engine::GameObject>>& list) {
  for (auto& circle : list)
    if (circle) circle->SetActive(false);
}

}  // namespace

void TestGrid_01::TEST(std::string foo) {
  if (!devtools::IsDevServer()) return;
  // Subtracts the code of '0', so '7' logs 7; a character that is no digit logs its offset, 'A'
  // giving 17 in ASCII.
  for (char c : foo) engine::Debug::Log(std::to_string(static_cast<int>(c) - static_cast<int>('0')));
}

// Returns null when no inactive circle is left and the template is missing or the copy fails. A
// circle without a TestCircle is still placed, but keeps its colour.
engine::GameObject* TestGrid_01::Place(std::vector<engine::Handle<engine::GameObject>>& list,
                                       const engine::Handle<engine::GameObject>& circle, float x, float y,
                                       engine::Color color) {
  engine::GameObject* go = nullptr;
  for (auto& kept : list)
    if (kept && !kept->activeSelf()) {
      go = kept.Get();
      break;
    }
  if (!go) {
    if (!circle) return nullptr;
    go = engine::Instantiate(*circle, gameObject());
    if (!go) return nullptr;
    list.emplace_back(go);
  }
  go->SetActive(true);
  go->transform().SetPosition({x, y, 0});
  if (auto* marker = go->GetComponent<TestCircle>()) marker->SetColor(color);
  return go;
}

void TestGrid_01::StartTest_01() {
  if (!devtools::IsDevServer()) return;
  // Place counts active circles as in use, so without this a second run would add new copies on
  // top of the old ones.
  HideAll(_circleList_01);
  const engine::Vector3 own = gameObject()->transform().position();
  const int x0 = static_cast<int>(std::trunc(own.x));
  const int y0 = static_cast<int>(std::trunc(own.y));
  const engine::Color sides[4] = {{0, 1, 1, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
  // With _slotNum_01 at 3 the rings have 4 and 8 cells, 12 circles in all. Step stops short of
  // size because the last cell of one side is the first of the next.
  for (int size = 1; size < _slotNum_01; ++size)
    for (int step = 0; step < size; ++step) {
      // The four sides, each from one corner of the ring up to the next.
      const int cells[4][2] = {{step, size - step}, {size - step, -step}, {-step, -(size - step)}, {-(size - step), step}};
      for (int side = 0; side < 4; ++side)
        Place(_circleList_01, _circle_01, static_cast<float>(x0 + cells[side][0]), static_cast<float>(y0 + cells[side][1]),
              sides[side]);
    }
}

void TestGrid_01::StartTest_02() {
  if (!devtools::IsDevServer()) return;
  HideAll(_circleList_02);
  const engine::Vector3 own = gameObject()->transform().position();
  const int x0 = static_cast<int>(std::trunc(own.x));
  const int y0 = static_cast<int>(std::trunc(own.y));
  // Gives n x n circles in a diamond: n = 2 yields the offsets (-2, 0), (0, 1), (0, -1) and (2,
  // 0).
  const int n = _slotNum_02;
  for (int r = n; r >= 1; --r)
    for (int i = 0; i < n; ++i)
      Place(_circleList_02, _circle_02, static_cast<float>(x0 + 2 - 2 * r + 2 * i), static_cast<float>(y0 + r + i - n),
            engine::Color{0, 0, 1, 1});
  std::vector<engine::GameObject*> circles;
  for (auto& circle : _circleList_02)
    if (circle) circles.push_back(circle.Get());
  // Distances run from the exact position, not the truncated one; equally distant circles keep
  // their list order.
  std::stable_sort(circles.begin(), circles.end(), [&](engine::GameObject* a, engine::GameObject* b) {
    return engine::Vector3::Distance(a->transform().position(), own) <
           engine::Vector3::Distance(b->transform().position(), own);
  });
  for (engine::GameObject* circle : circles) engine::Debug::Log(circle->name());
}
