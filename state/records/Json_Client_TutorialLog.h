#pragma once
// Player record kind TutorialLog (38): per-line progress of the tutorial, keyed by the content
// line's code name ("Tutorial_07_Content_03"). SuccessCount always comes from the default row.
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
  TutorialLogLoader();
  void Overwrite() override;
};
