#pragma once
// Player record kind Tutorial (13): one row per tutorial row: the step is cleared.
#include <cstdint>
#include <string>

#include "state/ReadWriteJsonData.h"

struct Json_Client_Tutorial {
  int32_t Index = 0;
  bool Clear = false;
  // The row came from the player's save (not a fresh default row); not stored.
  bool FromSave = false;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("Clear", Clear);
  }
};

class TutorialLoader final : public ReadWriteJsonData<Json_Client_Tutorial, int32_t> {
 public:
  TutorialLoader();
  void Overwrite() override;
};
