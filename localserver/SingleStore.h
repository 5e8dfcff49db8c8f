#pragma once
// The single text values per account ("data/single/*"), in the store's database.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace localserver {

class Store;

class SingleStore {
 public:
  explicit SingleStore(Store& store) : store_(store) {}

  bool EnsureSchema();
  // Every value of the account in key order.
  std::vector<std::pair<std::string, std::string>> All(int64_t accountId);
  // The values among keys, in the order asked (absent keys left out, each key once).
  std::vector<std::pair<std::string, std::string>> Get(int64_t accountId, const std::vector<std::string>& keys);
  // Stores every pair (a later pair for the same key wins), all or nothing.
  bool Set(int64_t accountId, const std::vector<std::pair<std::string, std::string>>& values, int64_t now);

 private:
  Store& store_;
};

}  // namespace localserver
