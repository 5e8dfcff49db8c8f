#pragma once
// When it starts: reads the text resource "JsonData" + _fileName as a JSON array of dumps, logs the
// first one's "version" and reads its "data" as inventory rows.
#include <string>

#include "engine/core/Component.h"
#include "state/records/Json_Client_PlayerInventory.h"
#include "state/records/RecordList.h"

class JsonTest : public engine::Component {
 public:
  std::string _fileName;
  RecordList<Json_Client_PlayerInventory> _latestList;

  template <class V>
  void Visit(V& v) {
    v("_fileName", _fileName);
  }

  void Start() override;
};
