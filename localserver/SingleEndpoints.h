#pragma once
// The local server's single values per account (every endpoint needs the session cookie):
//   "data/single/get/all"   -> {"data_single": [{"key", "value"}, ...]} in key order, or {} when none
//   "data/single/get"       form "key" (repeatable) -> {"data_single": [...]} of those keys
//   "data/single/set"       form "key", "value" -> {"key", "value"}
//   "data/single/set/bulk"  JSON body [{"key", "value"}, ...] -> {} (all stored or none)
// Keys are 1 to 64 letters, digits or "_"; values at most 4096 bytes.
#include <cstdint>
#include <functional>


namespace localserver {

class Store;
class Routes;

void RegisterSingleEndpoints(Routes& routes, Store& store, std::function<int64_t()> nowSeconds);

}  // namespace localserver
