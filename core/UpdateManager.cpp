/*
 * Keeps the registered objects as raw pointers, without nulls or duplicates, and never deletes
 * them. Each change of the list bumps version_, which OnUpdate compares after each call to notice
 * a change made from inside CustomUpdate.
 */
#include "core/UpdateManager.h"

#include <algorithm>

void UpdateManager::RegisterCustomUpdate(ICustomUpdate* custom) {
  if (!custom || Contains(custom)) return;
  customUpdates.push_back(custom);
  ++version_;
}

void UpdateManager::RemoveCustomUpdate(ICustomUpdate* custom) {
  auto it = std::find(customUpdates.begin(), customUpdates.end(), custom);
  if (it == customUpdates.end()) return;
  customUpdates.erase(it);
  ++version_;
}

bool UpdateManager::Contains(const ICustomUpdate* custom) const {
  return std::find(customUpdates.begin(), customUpdates.end(), custom) != customUpdates.end();
}

void UpdateManager::OnUpdate() {
  const uint64_t version = version_;
  try {
    for (std::size_t i = 0; i < customUpdates.size(); ++i) {
      customUpdates[i]->CustomUpdate();
      // Going on after a removal at an earlier index would skip an object, since the later ones
      // have moved down by one.
      if (version_ != version) return;  // the list changed: the pass ends here
    }
  } catch (...) {
    // The pass ends at the failing object; nothing is logged.
  }
}

void UpdateManager::Clear() {
  customUpdates.clear();
  ++version_;
}
