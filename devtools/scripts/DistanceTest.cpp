/*
 * Measures in x and y only, so depth never counts: (0, 0, 5) to (3, 4, 9) logs 5.
 */
#include "devtools/scripts/DistanceTest.h"

#include <fmt/format.h>

#include "devtools/DevServer.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/math/Vector.h"

void DistanceTest::Update() {
  if (!devtools::IsDevServer() || !_target) return;
  const engine::Vector3 a = gameObject()->transform().position();
  const engine::Vector3 b = _target->transform().position();
  engine::Debug::Log(fmt::format("{}", engine::Vector2::Distance({a.x, a.y}, {b.x, b.y})));
}
