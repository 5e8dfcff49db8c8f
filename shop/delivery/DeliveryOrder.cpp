/*
 * Converts orders between line lists and the two slash-separated texts, and draws new ones.
 * JoinNames and JoinQtys write the texts in the same line order, which is what lets ReadLines pair
 * them again by position. NewOrder is the entry point for a fresh order: it picks the fixed
 * tutorial line or passes the list from GetDrawFurnitureList to DrawOrder.
 */
#include "shop/delivery/DeliveryOrder.h"

#include "core/Managers.h"
#include "core/utils/Random.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "engine/random/Random.h"
#include "engine/text/Format.h"
#include "missions/TutorialManager.h"
#include "state/records/Json_Client_ShopFurnitureSlot.h"

namespace delivery_order {

// Empty parts between two marks are kept so that positions still match: "3//1/" gives "3", "" and
// "1". After a closing mark, start equals the text's size and the loop ends without adding a part.
std::vector<std::string> SplitParts(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t mark = text.find('/', start);
    if (mark == std::string::npos) {
      parts.push_back(text.substr(start));
      break;
    }
    parts.push_back(text.substr(start, mark - start));
    start = mark + 1;
  }
  return parts;
}

namespace {

int32_t ReadInt(const std::string& text) { return engine::text::ParseInt32(text).value_or(0); }

}  // namespace

std::vector<DeliveryOrderLine> ReadLines(const std::string& furniture, const std::string& qty) {
  const std::vector<std::string> names = SplitParts(furniture);
  const std::vector<std::string> qtys = SplitParts(qty);
  std::vector<DeliveryOrderLine> lines;
  // The index moves on past an empty name, so later names keep their own quantities: "A//B/" with
  // "1/2/3/" gives A 1 and B 3.
  for (std::size_t i = 0; i < names.size(); ++i)
    if (!names[i].empty()) lines.push_back({names[i], i < qtys.size() ? ReadInt(qtys[i]) : 0});
  return lines;
}

std::string JoinNames(const std::vector<DeliveryOrderLine>& lines) {
  std::string text;
  for (const DeliveryOrderLine& line : lines) text += line.name + "/";
  return text;
}

std::string JoinQtys(const std::vector<DeliveryOrderLine>& lines) {
  std::string text;
  for (const DeliveryOrderLine& line : lines) text += engine::text::FormatInt(line.qty) + "/";
  return text;
}

int32_t SumQty(const std::string& qty) {
  int32_t sum = 0;
  for (const std::string& part : SplitParts(qty)) sum += ReadInt(part);
  return sum;
}

std::vector<std::string> GetDrawFurnitureList() {
  DataManager& data = Managers::Data();
  const FurnitureDataHandler& furniture = DataFinder::Furniture();
  std::vector<std::string> candidates;
  for (const Json_Model_ShopFurnitureSlot& set : data.Model_ShopFurnitureSlotList) {
    if (set.Category == 2) continue;
    const auto slot = furniture.FindClientShopFurnitureSlotIdxBy(set.Index);
    if (!slot || slot->Index != set.Index || slot->Notice != 1) continue;
    for (const auto& row : furniture.FindFurnitureListSetKindBy(set.Set_Kind))
      if (row && row->Category == 3 && row->ShopType == 0) candidates.push_back(row->CodeName);
  }
  return candidates;
}

// The list is taken by value, so shuffling leaves the caller's copy in its order.
std::vector<DeliveryOrderLine> DrawOrder(std::vector<std::string> candidates) {
  Murkhollow::Utils::Random::ShuffleList(candidates);
  const int drawn = engine::Random::Range(1, 4);
  const std::size_t count = std::min(static_cast<std::size_t>(drawn), candidates.size());
  std::vector<DeliveryOrderLine> lines;
  for (std::size_t i = 0; i < count; ++i) {
    const int32_t qty = engine::Random::Range(1, 6);
    bool merged = false;
    // A code name can occur twice among the candidates. Draws of 2 and 5 for it become one line of
    // 7, so a merged line can exceed the limit of a single draw.
    for (DeliveryOrderLine& line : lines)
      if (line.name == candidates[i]) {
        line.qty += qty;
        merged = true;
      }
    if (!merged) lines.push_back({candidates[i], qty});
  }
  return lines;
}

std::vector<DeliveryOrderLine> NewOrder() {
  if (Managers::Tutorial().ContainsKey(TutorialKey::Delivery)) return {kTutorialLine};
  return DrawOrder(GetDrawFurnitureList());
}

}  // namespace delivery_order
