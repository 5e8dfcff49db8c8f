#include "remodeling/RemodelingManager.h"

#include <algorithm>

#include "remodeling/objects/RemodelableObject.h"

void RemodelingManager::Clear() { ClearRemodelableObjects(); }

void RemodelingManager::UpdateEventMission(std::string_view, int32_t, bool) {}

void RemodelingManager::AddRemodelableObject(RemodelableObject* obj) { _remodelableList.emplace_back(obj); }

void RemodelingManager::RemoveRemodelableObject(RemodelableObject* obj) {
  auto it = std::find_if(_remodelableList.begin(), _remodelableList.end(),
                         [obj](const engine::Handle<RemodelableObject>& h) { return h.Get() == obj; });
  if (it != _remodelableList.end()) _remodelableList.erase(it);
}

RemodelableObject* RemodelingManager::GetRemodelableObject(RemodelingDecoType type) const {
  for (const auto& h : _remodelableList)
    if (RemodelableObject* obj = h.Get(); obj && obj->Type == type) return obj;
  return nullptr;
}
