#pragma once
// Player record kind Campfire (36): the campfire: 0 idle, 1 burning, 2 waiting for its reward; the
// store reads the first row.
#include <cstdint>
#include <string>

#include "state/ReadWriteJsonData.h"
#include "state/records/RecordBounds.h"

struct Json_Client_Campfire {
  // What play makes of a saved row: State 0, 1 or 2 and a Count not below 0.
  static const RowBounds<Json_Client_Campfire>& Bounds();

  int32_t Index = 0;
  int32_t State = 0;
  int32_t Count = 0;
  bool Premium = false;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("State", State);
    v("Count", Count);
    v("Premium", Premium);
  }
};

class CampfireLoader final : public ReadWriteJsonData<Json_Client_Campfire, int32_t> {
 public:
  CampfireLoader();
  void Overwrite() override;

 protected:
  List ParseSavedRows(std::string_view text) override;
};
