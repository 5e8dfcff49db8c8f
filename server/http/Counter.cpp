/*
 * Keeps the counts in a map owned by the engine's service registry, so every caller shares one
 * sequence per name.
 */
#include "server/http/Counter.h"

#include "engine/host/Engine.h"

Counter& Counter::Instance() { return engine::Engine::Get().Service<Counter>(); }

int32_t Counter::GetNext(const std::string& key) {
  auto it = counts_.find(key);
  if (it == counts_.end()) {
    counts_.emplace(key, 1);
    return 1;
  }
  return ++it->second;
}
