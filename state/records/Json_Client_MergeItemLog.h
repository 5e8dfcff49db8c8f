#pragma once
// Player record kind MergeItemLog (43): one row per discovered merge item, keyed by its name. The
// saved list is the whole list, and an empty saved log is a normal state.
#include <string>

#include "state/ReadWriteJsonData.h"

struct Json_Client_MergeItemLog {
  std::string ItemName;
  bool IsFound = false;
  bool IsRewarded = false;

  template <class V>
  void Visit(V& v) {
    v("ItemName", ItemName);
    v("IsFound", IsFound);
    v("IsRewarded", IsRewarded);
  }
};

class MergeItemLogLoader final : public ReadWriteJsonData<Json_Client_MergeItemLog, std::string> {
 public:
  MergeItemLogLoader();
  void Overwrite() override;
};
