/*
 * Gathers what the shop sells and compares it with the store's prices, the server's product list
 * and the server's grants. ReadShopCatalogue fills a ShopCatalogue from the files below a content
 * root and from the product ids the game code gives; CheckShopCatalogue reads no files, so it
 * works as well on a catalogue built by hand. The product id joins a sold product to its price,
 * check and grant, while table name and index join it to its row. The reader does not clear its
 * output, and after a failure the output keeps what was read until then.
 */
#include "content/ShopCatalogue.h"

#include <boost/json.hpp>

#include <fstream>
#include <sstream>

#include "server/IAPManager.h"
#include "shop/currency/ShopMoneysPanel.h"

namespace content_check {
namespace bj = boost::json;

namespace {

// Uses the parse overload that reports through an error code, so malformed text ends in an empty
// result and a message instead of an exception.
std::optional<bj::value> ReadJson(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot read " + path;
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  boost::system::error_code ec;
  bj::value v = bj::parse(text.str(), ec);
  if (ec) {
    if (error) *error = path + " is not JSON";
    return std::nullopt;
  }
  return v;
}

// A missing field, a text and a number written as 5.0 all give 0, so a draw slot without a whole
// "Price" is checked as priced 0.
int64_t IntOf(const bj::object& row, const char* name) {
  const bj::value* v = row.if_contains(name);
  return v && v->is_int64() ? v->as_int64() : 0;
}

}  // namespace

bool SellsDraws(int32_t category) { return category == 0 || category == 1; }

void CheckShopCatalogue(const ShopCatalogue& c, Findings& findings) {
  for (const DrawSlot& slot : c.slots)
    if (SellsDraws(slot.category) && slot.price <= 0)
      findings.Add(kPrice, "draw " + slot.code, "tables/ShopFurnitureSlot.json: a paid draw priced " + std::to_string(slot.price));
  for (const SoldProduct& p : c.sold) {
    // An id the store lacks fails both this test and the product test below; an id the store lists
    // at 0 fails only this one.
    auto price = c.storePrices.find(p.id);
    if (price == c.storePrices.end() || price->second <= 0)
      findings.Add(kPrice, p.id, p.where + ": no price in store.json");
    if (price == c.storePrices.end()) findings.Add(kProduct, p.id, p.where + ": the store stand-in does not sell it");
    if (!c.checkable.count(p.id)) findings.Add(kProduct, p.id, p.where + ": the server's product check does not list it");
    auto grant = c.grants.find(p.id);
    if (grant == c.grants.end()) {
      findings.Add(kGrant, p.id, p.where + ": the server has no grant of it");
      // Without a grant there is nothing to compare, and the lines below would read through the
      // end iterator.
      continue;
    }
    if (grant->second != std::make_pair(p.table, p.index))
      findings.Add(kGrant, p.id, p.where + ": the server grants it from " + grant->second.first + " " +
                                     std::to_string(grant->second.second));
    // Looks for the row the product is sold from, not the one the grant names, so a wrong grant
    // does not hide a missing row.
    auto rows = c.tableRows.find(p.table);
    if (rows == c.tableRows.end() || !rows->second.count(p.index))
      findings.Add(kGrant, p.id, p.where + ": no row " + std::to_string(p.index) + " in tables/" + p.table + ".json");
  }
}

bool ReadShopCatalogue(const std::string& root, ShopCatalogue& out, std::string* error) {
  for (const char* table : {"ShopPackage", "EventPackage", "ShopMoneySlot", "ShopFurnitureSlot"}) {
    auto rows = ReadJson(root + "/tables/" + table + ".json", error);
    if (!rows || !rows->is_array()) return false;
    for (const bj::value& v : rows->as_array()) {
      if (!v.is_object()) continue;
      const bj::object& row = v.as_object();
      const int64_t index = IntOf(row, "Index");
      // Recorded for every row that is an object, also those that sell nothing, because the grant
      // check asks whether a row exists.
      out.tableRows[table].insert(index);
      const std::string where = std::string("tables/") + table + ".json row " + std::to_string(index);
      if (std::string(table) == "ShopPackage") {
        // A row whose id comes back empty is not counted as sold.
        if (std::string id = IAPManager::GetProductId(static_cast<int32_t>(index)); !id.empty())
          out.sold.push_back({id, table, index, where});
      } else if (std::string(table) == "EventPackage") {
        if (std::string id = IAPManager::GetEventProductId(static_cast<int32_t>(index)); !id.empty())
          out.sold.push_back({id, table, index, where});
      } else if (std::string(table) == "ShopFurnitureSlot") {
        const bj::value* code = row.if_contains("CodeName");
        // A slot without a text as its code name is kept under an empty code, so its price is
        // still checked.
        out.slots.push_back({code && code->is_string() ? std::string(code->as_string()) : std::string(),
                             static_cast<int32_t>(IntOf(row, "Category")), IntOf(row, "Price")});
      }
    }
  }
  // These products come from the game's code and not from the table's rows, so a box whose slot
  // the table lacks shows up in the row check.
  for (const auto& [id, slot] : ShopMoneysPanel::DiamondProducts())
    out.sold.push_back({id, "ShopMoneySlot", slot, "the currency tab's diamond box of slot " + std::to_string(slot)});

  auto store = ReadJson(root + "/store.json", error);
  if (!store || !store->is_object()) return false;
  if (const bj::value* products = store->as_object().if_contains("products"); products && products->is_array())
    for (const bj::value& v : products->as_array()) {
      const bj::object* p = v.if_object();
      const bj::value* id = p ? p->if_contains("id") : nullptr;
      const bj::value* price = p ? p->if_contains("price") : nullptr;
      if (!id || !id->is_string()) continue;
      boost::system::error_code ec;
      // A product without a numeric price is stored as 0: the store then counts as selling it, but
      // the price check finds it. The conversion takes whole numbers as well as decimals.
      out.storePrices[std::string(id->as_string())] = price && price->is_number() ? price->to_number<double>(ec) : 0;
    }
  auto server = ReadJson(root + "/server/products.json", error);
  if (!server || !server->is_object()) return false;
  if (const bj::value* available = server->as_object().if_contains("available"); available && available->is_array())
    for (const bj::value& v : available->as_array())
      if (v.is_string()) out.checkable.insert(std::string(v.as_string()));
  if (const bj::value* grants = server->as_object().if_contains("grants"); grants && grants->is_object())
    for (const auto& [id, entry] : grants->as_object()) {
      const bj::object* e = entry.if_object();
      const bj::value* table = e ? e->if_contains("table") : nullptr;
      // A grant entry that names no table is left out, so its product is found as having no grant.
      if (!table || !table->is_string()) continue;
      out.grants[std::string(id)] = {std::string(table->as_string()), IntOf(*e, "index")};
    }
  return true;
}

}  // namespace content_check
