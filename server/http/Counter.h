#pragma once
// Named counters of the run; requests are numbered with the name "comm": 1, 2, 3, ...
#include <cstdint>
#include <map>
#include <string>

class Counter {
 public:
  // The run's single instance, made on first use.
  static Counter& Instance();
  // 1 for a name not seen before, otherwise the last count plus one.
  static int32_t Next(const std::string& key) { return Instance().GetNext(key); }
  int32_t GetNext(const std::string& key);

 private:
  std::map<std::string, int32_t> counts_;
};
