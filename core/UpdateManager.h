#pragma once
// Per-frame dispatch: CustomUpdate of every registered object, in registration order. An exception,
// or a change of the list during the pass, ends that frame's pass silently.
#include <cstdint>
#include <vector>

#include "core/ICustomUpdate.h"

class UpdateManager {
 public:
  void RegisterCustomUpdate(ICustomUpdate* custom);
  void RemoveCustomUpdate(ICustomUpdate* custom);
  void OnUpdate();
  void Clear();
  std::size_t Count() const { return customUpdates.size(); }
  bool Contains(const ICustomUpdate* custom) const;

 private:
  std::vector<ICustomUpdate*> customUpdates;
  uint64_t version_ = 0;  // bumped by every change of the list
};
