#pragma once
// The content check of what the shop sells: every paid draw has a price, and every product the game
// sells has a price in the store stand-in (content/store.json), is on sale by the server's product
// check (content/server/products.json "available") and has a road to its grant (the server's
// grant entry names the table row the game grants it from, and that row exists).
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/ContentFindings.h"

namespace content_check {

inline constexpr const char* kPrice = "price";      // a paid draw or a sold product without a price
inline constexpr const char* kProduct = "product";  // a sold product the store or the product check lacks
inline constexpr const char* kGrant = "grant";      // a sold product with no road to its grant

// A furniture-set slot: the shop's set popup sells paid draws for the slots of its set categories.
struct DrawSlot {
  std::string code;
  int32_t category = 0;
  int64_t price = 0;
};

// A product the game sells, and the table row it grants it from.
struct SoldProduct {
  std::string id;
  std::string table;
  int64_t index = 0;
  std::string where;
};

struct ShopCatalogue {
  std::vector<DrawSlot> slots;
  std::vector<SoldProduct> sold;
  std::map<std::string, double> storePrices;
  std::set<std::string> checkable;
  std::map<std::string, std::pair<std::string, int64_t>> grants;
  std::map<std::string, std::set<int64_t>> tableRows;
};

// The set categories whose slots have a draw machine (the furniture and the resident sets).
bool SellsDraws(int32_t category);

void CheckShopCatalogue(const ShopCatalogue& catalogue, Findings& findings);

// The shipped catalogue: the tables, the store stand-in's and the server's files under the content
// root, and the products the game's code sells from those tables.
bool ReadShopCatalogue(const std::string& contentRoot, ShopCatalogue& out, std::string* error);

}  // namespace content_check
