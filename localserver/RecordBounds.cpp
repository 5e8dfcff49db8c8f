#include "localserver/RecordBounds.h"

#include <boost/json.hpp>

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Compression.h"

namespace localserver {
namespace bj = boost::json;

namespace {

// An item holds 9999; a purchase's records carry one more than that before the grant caps it.
constexpr double kMaxItem = 10000;
constexpr double kMaxFurniture = 9999;
constexpr double kMaxBigCurrency = 1e34;             // below: whole coins are kept exactly
constexpr double kMaxDoubleCurrency = 9007199254740992.0;  // 2^53

// A number, or a number's text.
std::optional<double> NumberOf(const bj::value* v) {
  if (!v) return std::nullopt;
  if (v->is_int64()) return static_cast<double>(v->as_int64());
  if (v->is_uint64()) return static_cast<double>(v->as_uint64());
  if (v->is_double()) return v->as_double();
  if (!v->is_string()) return std::nullopt;
  std::string_view text = v->as_string();
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

bool Within(std::optional<double> n, double low, double high) { return n && std::isfinite(*n) && *n >= low && *n <= high; }

// The record's rows, when its data reads as a JSON array (decompressed first when compressed).
std::optional<bj::array> Rows(const std::string& data) {
  std::string text = data;
  if (engine::Compression::IsCompressedForm(text)) {
    try {
      text = engine::Compression::DeCompression(text);
    } catch (const engine::CompressionError&) {
      return std::nullopt;
    }
  }
  boost::system::error_code ec;
  bj::value rows = bj::parse(text, ec);
  if (ec || !rows.is_array()) return std::nullopt;
  return std::move(rows.as_array());
}

bool InventoryRow(const bj::object& row) {
  const std::optional<double> index = NumberOf(row.if_contains("Index"));
  const std::optional<double> value = NumberOf(row.if_contains("value"));
  // No row the game reads, or an amount that is no number: the device's own load refuses those.
  if (!index || !value) return true;
  if (*index == 100 || *index == 104) return Within(value, 0, std::nextafter(kMaxBigCurrency, 0.0));
  if (*index >= 100 && *index <= 107) return Within(value, 0, kMaxDoubleCurrency);
  return Within(value, 0, kMaxItem) && *value == std::floor(*value);
}

bool FurnitureRow(const bj::object& row) {
  for (const char* member : {"HeldQty", "TotalQty"}) {
    const bj::value* v = row.if_contains(member);
    if (v && !v->is_null()) {
      const std::optional<double> n = NumberOf(v);
      // A number must be one play makes (the device reads a negative count as 0).
      if (n && !Within(n, -2147483648.0, kMaxFurniture)) return false;
    }
  }
  return true;
}

bool CampfireRow(const bj::object& row) {
  const bj::value* state = row.if_contains("State");
  const bj::value* count = row.if_contains("Count");
  return (!state || Within(NumberOf(state), 0, 2)) && (!count || Within(NumberOf(count), 0, 2147483647.0));
}

}  // namespace

bool WithinPlayBounds(const DumpRecord& record) {
  bool (*holds)(const bj::object&) = nullptr;
  if (record.key == "PlayerInventory") holds = &InventoryRow;
  else if (record.key == "Furniture") holds = &FurnitureRow;
  else if (record.key == "Campfire") holds = &CampfireRow;
  if (!holds) return true;
  const std::optional<bj::array> rows = Rows(record.data);
  if (!rows) return true;
  for (const bj::value& row : *rows)
    if (row.is_object() && !holds(row.as_object())) return false;
  return true;
}

bool WithinPlayBounds(const std::vector<DumpRecord>& records) {
  for (const DumpRecord& r : records)
    if (!WithinPlayBounds(r)) return false;
  return true;
}

}  // namespace localserver
