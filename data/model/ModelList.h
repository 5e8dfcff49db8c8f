#pragma once
// One entry of the server's table list and of "Json_ModelList.json".
#include <cstdint>
#include <string>

struct ModelList {
  int64_t checksum = 0;
  std::string key;

  template <class V>
  void Visit(V& v) {
    v("checksum", checksum);
    v("key", key);
  }
};
