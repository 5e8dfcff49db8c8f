/*
 * Places its copies as a diamond centred on the origin, whatever the component's own position:
 * with _slotNumber 4, c is 2 and they land at (-4, 0), (0, 2), (0, -2) and (4, 0).
 */
#include "devtools/scripts/TestFlatGrid.h"

#include "devtools/DevServer.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneFile.h"

void TestFlatGrid::ShowCircle() {
  if (!devtools::IsDevServer() || !_circle || _slotNumber < 2) return;
  const int c = _slotNumber / 2;
  for (int i = 0; i < c; ++i)
    for (int j = 0; j < c; ++j) {
      engine::GameObject* copy = engine::Instantiate(*_circle);
      if (!copy) continue;
      copy->SetActive(true);
      copy->transform().SetPosition({static_cast<float>(4 - 4 * c + 4 * i + 4 * j), static_cast<float>(2 * j - 2 * i), 0});
    }
}
