#pragma once
// Player record kind Resident (4): one row per resident cat. Item always comes from the default
// row.
#include <cstdint>
#include <string>

#include "state/ReadWriteJsonData.h"

// A resident's status, stored as its number.
enum class ResidentStatus : int32_t { NoVisitable = 0, Visitable = 1, InWaitingRoom = 2, InResidence = 3 };

struct Json_Client_Resident {
  int32_t Index = 0;
  int32_t Status = 0;
  int32_t Level = 0;
  int32_t Exp = 0;
  bool Talked = false;
  bool Gift = false;
  int32_t Give = 0;
  std::string Item;
  std::string Furniture;
  bool Owned = false;
  bool Talk_Check = false;
  bool PresentReset = false;

  // Sets Status and saves the resident records locally.
  void SetStatus(ResidentStatus status);

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("Status", Status);
    v("Level", Level);
    v("Exp", Exp);
    v("Talked", Talked);
    v("Gift", Gift);
    v("Give", Give);
    v("Item", Item);
    v("Furniture", Furniture);
    v("Owned", Owned);
    v("Talk_Check", Talk_Check);
    v("PresentReset", PresentReset);
  }
};

class ResidentLoader final : public ReadWriteJsonData<Json_Client_Resident, int32_t> {
 public:
  ResidentLoader();
  void Overwrite() override;
};
