#pragma once
// Player record kind Cookware_Skin (30): one row per station skin: experience, state (0 not owned,
// any other owned, 3 worn by its station) and level.
#include <cstdint>
#include <string_view>

#include "state/ReadWriteJsonData.h"

struct Json_Client_Cookware_Skin {
  int32_t Index = 0;
  int32_t Exp = 0;
  int32_t State = 0;
  int32_t Level = 0;

  // The static skin row of this Index has a code name whose third "_" part is "0001".
  bool IsDefaultSkin() const;
  // A skin code name whose third "_" part is "0001".
  static bool IsDefaultSkinCode(std::string_view codeName);

  template <class V>
  void Visit(V& v) {
    if constexpr (kWritesJson<V>) {
      bool isDefaultSkin = IsDefaultSkin();
      v("IsDefaultSkin", isDefaultSkin);
    }
    v("Index", Index);
    v("Exp", Exp);
    v("State", State);
    v("Level", Level);
  }
};

class Cookware_SkinLoader final : public ReadWriteJsonData<Json_Client_Cookware_Skin, int32_t> {
 public:
  Cookware_SkinLoader();
  void Overwrite() override;
};
