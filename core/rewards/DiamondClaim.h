#pragma once
// A component's claim of diamonds from the server (GameManager::EarnDiamond). The component's
// flag (its `_claiming`) is set while the call is out and cleared when the server answers, paid
// or refused; `paid` then runs on the component, only while it still exists. The answers reach
// the component through a handle, so one that is gone by then is left alone. False, with the flag
// cleared, when the call was not sent (the same claim still waits for its answer).
//
//   rewards::ClaimDiamonds(*this, &Box_Pass_Reward::_claiming, std::move(earn),
//                          [shown](Box_Pass_Reward& cell) { cell.EarnComplete(shown); });
#include <functional>
#include <type_traits>
#include <utility>

#include "core/Managers.h"
#include "engine/core/Object.h"
#include "state/GameManager.h"

namespace rewards {

template <class T>
bool ClaimDiamonds(T& owner, bool T::*claiming, DiamondEarn earn,
                   std::type_identity_t<std::function<void(T&)>> paid = {}) {
  const engine::Handle<T> self(&owner);
  earn.done = [self, claiming, paid = std::move(paid)] {
    T* component = self.Get();
    if (!component) return;
    component->*claiming = false;
    if (paid) paid(*component);
  };
  earn.refused = [self, claiming] {
    if (T* component = self.Get()) component->*claiming = false;
  };
  owner.*claiming = true;
  if (Managers::Game().EarnDiamond(std::move(earn))) return true;
  owner.*claiming = false;
  return false;
}

}  // namespace rewards
