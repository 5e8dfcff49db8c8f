// The four start-up queues of a scene.
#include <deque>
#include <functional>
#include <utility>

#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "data/DataManager.h"
#include "state/GameManager.h"

void GameManager::AfterStart() { DeferredCallHelper::StartRoutine(AfterStartRoutine()); }

void GameManager::RunQueue(std::deque<std::function<void()>>& queue) {
  // Actions added while the queue runs are run in the same pass.
  while (!queue.empty()) {
    std::function<void()> action = std::move(queue.front());
    queue.pop_front();
    if (action) action();
  }
}

engine::Routine GameManager::AfterStartRoutine() {
  co_await engine::WaitFrames{2};
  RunQueue(AfterStartQueue_01);
  co_await engine::WaitFrames{2};
  RunQueue(AfterStartQueue_02);
  co_await engine::WaitFrames{2};
  RunQueue(AfterStartQueue_03);
  co_await engine::WaitFrames{2};
  RunQueue(AfterStartQueue_04);
  Managers::Data().IsDataLoading = false;
}
