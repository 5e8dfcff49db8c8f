#pragma once
// The granting of one mail claim: every reward applied to private copies of the record lists it
// touches, one copy per record kind however many rewards touch it, the copies then written as the
// claim's records (one per server key, in the order the kinds were first touched). The device's
// lists are never changed here; the caller puts the records in place.
#include <cstdint>
#include <string>
#include <vector>

#include "core/rewards/RewardData.h"
#include "server/DumpData.h"

namespace mail_claim {

struct Grant {
  // The changed record kinds as plain JSON (see Compress).
  Dump dump;
  // The cat jelly (inventory 107) the rewards give, for the player row's running total.
  int32_t catJelly = 0;
  // Why the claim stopped, empty when every reward was applied.
  std::string error;

  bool ok() const { return error.empty(); }
};

// Applies the rewards, in order, to copies of the device's current lists. A reward whose id or
// value does not read as the number it needs, or whose row is missing (furniture and costumes
// known to their tables are created), stops the grant: error says why and dump is left empty.
Grant Apply(const std::vector<RewardData>& rewards);

// The "Furniture" and "Customize" records in their compressed form; the others stay plain.
void Compress(Dump& dump);

}  // namespace mail_claim
