#pragma once
// Lookups over the tables and records of the merge mini-game: the level, item-experience and
// item-log lookups.
#include <cstdint>
#include <memory>
#include <string_view>

#include "state/records/Json_Client_MergeItemLog.h"

class MergeDataHandler {
 public:
  // The experience that passes from currentLevel to the next level: the largest int at or beyond
  // the level table's row count (nothing passes it), else the Exp of the row with Lv =
  // currentLevel + 1, 0 when no row has it.
  int32_t GetMergeMaxExp(int32_t currentLevel) const;
  // The experience of one merge of two items of that level (0 when no row has it).
  int32_t GetMergeItemExp(int32_t itemLevel) const;
  // The item-log record of that item; a missing one is made (not found, not rewarded) and
  // appended, without saving. An empty name is never stored: it gets a record of its own.
  std::shared_ptr<Json_Client_MergeItemLog> FindClientMergeItemLogBy(std::string_view name) const;
};
