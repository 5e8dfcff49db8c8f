/*
 * Positions each queued object by its index alone, so index 7 goes to (2, 1); an empty handle is
 * skipped but still uses up its place.
 */
#include "devtools/scripts/TestSort.h"

#include "devtools/DevServer.h"
#include "engine/core/GameObject.h"

void TestSort::SortingWaitingGuest() {
  if (!devtools::IsDevServer()) return;
  for (std::size_t i = 0; i < queue.size(); ++i) {
    engine::GameObject* go = queue[i].Get();
    if (!go) continue;
    const int n = static_cast<int>(i);
    go->transform().SetPosition({static_cast<float>(n - 5 * (n / 6)), static_cast<float>(n % 6), 0});
  }
}
