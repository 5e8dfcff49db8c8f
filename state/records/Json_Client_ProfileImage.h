#pragma once
// Player record kind ProfileImage (17): one row per profile picture or frame: unlocked, worn,
// unlock progress, badge (1 new).
#include <cstdint>
#include <string>

#include "state/ReadWriteJsonData.h"

struct Json_Client_ProfileImage {
  int32_t Index = 0;
  bool Owned = false;
  bool Using = false;
  int32_t CurrentCount = 0;
  int32_t Notice = 0;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("Owned", Owned);
    v("Using", Using);
    v("CurrentCount", CurrentCount);
    v("Notice", Notice);
  }
};

class ProfileImageLoader final : public ReadWriteJsonData<Json_Client_ProfileImage, int32_t> {
 public:
  ProfileImageLoader();
  void Overwrite() override;
};
