#pragma once
// Player record kind TutorialLog (38): the tutorial logs' counters, keyed by the log's code name
// ("TutoBreakFurniture"). SuccessCount comes from the default row; a row made on demand (Index 100
// and up) keeps its own.
#include <cstdint>
#include <string>

#include "state/ReadWriteJsonData.h"

struct Json_Client_TutorialLog {
  int32_t Index = 0;
  std::string CodeName;
  int32_t CurrentCount = 0;
  int32_t SuccessCount = 0;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("CodeName", CodeName);
    v("CurrentCount", CurrentCount);
    v("SuccessCount", SuccessCount);
  }
};

class TutorialLogLoader final : public ReadWriteJsonData<Json_Client_TutorialLog, std::string> {
 public:
  // The first Index of a row made on demand by the log lookup.
  static constexpr int32_t kFirstLogIndex = 100;
  TutorialLogLoader();
  void Overwrite() override;
};
