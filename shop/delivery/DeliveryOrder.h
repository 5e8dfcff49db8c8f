#pragma once
// The text form of a delivery order and its draw. An order is stored as code names and
// quantities, each followed by "/" ("Sofa_01/Lamp_01/" and "3/1/"); the lines pair up by position.
#include <cstdint>
#include <string>
#include <vector>

struct DeliveryOrderLine {
  std::string name;
  int32_t qty = 0;
  bool operator==(const DeliveryOrderLine&) const = default;
};

namespace delivery_order {

// The parts of text between "/" marks, the empty part after the last mark left out.
std::vector<std::string> SplitParts(const std::string& text);
// The order lines of a row's two texts; a missing or unreadable quantity reads as 0.
std::vector<DeliveryOrderLine> ReadLines(const std::string& furniture, const std::string& qty);
// The two texts of lines, each part followed by "/".
std::string JoinNames(const std::vector<DeliveryOrderLine>& lines);
std::string JoinQtys(const std::vector<DeliveryOrderLine>& lines);
// The sum of the quantities of a Qty text.
int32_t SumQty(const std::string& qty);
// The order the tutorial always asks for.
inline const DeliveryOrderLine kTutorialLine{"Camping_002", 1};

// The furniture an order may ask for, in table order before shuffling: the category-3 shop
// furniture of every unlocked set whose shop category is not 2.
std::vector<std::string> GetDrawFurnitureList();
// A new order from the shuffled candidates: 1 to 3 lines (never more than there are
// candidates; none without candidates), 1 to 5 of each; lines naming the same furniture are
// merged into one with their quantities added.
std::vector<DeliveryOrderLine> DrawOrder(std::vector<std::string> candidates);
// The order a slot takes: the tutorial's during the delivery lesson, else a draw.
std::vector<DeliveryOrderLine> NewOrder();

}  // namespace delivery_order
