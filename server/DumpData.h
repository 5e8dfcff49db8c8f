#pragma once
// One saved record kind as it travels between the device and the game server, and the envelope of
// several of them. Written as {"version": unix seconds, "data": rows as JSON text, "key": server key}
// (members in this order; the version unquoted); a Dump is {"dump": [ ... ]}.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct DumpData {
  int64_t version = 0;
  std::string data;
  std::string key;

  DumpData() = default;
  DumpData(int64_t version_, std::string key_, std::string data_)
      : version(version_), data(std::move(data_)), key(std::move(key_)) {}

  template <class V>
  void Visit(V& v) {
    v("version", version);
    v("data", data);
    v("key", key);
  }
};

struct Dump {
  std::vector<DumpData> dump;

  template <class V>
  void Visit(V& v) {
    v("dump", dump);
  }
};
