#pragma once
// Player record kind Guest_Celeb (23): one row per celebrity guest: level and whether recruited.
#include <cstdint>
#include <string>

#include "state/ReadWriteJsonData.h"

struct Json_Client_Guest_Celeb {
  int32_t Index = 0;
  int32_t Celeb_Lv = 0;
  bool Celeb_Get = false;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("Celeb_Lv", Celeb_Lv);
    v("Celeb_Get", Celeb_Get);
  }
};

class Guest_CelebLoader final : public ReadWriteJsonData<Json_Client_Guest_Celeb, int32_t> {
 public:
  Guest_CelebLoader();
  void Overwrite() override;
};
