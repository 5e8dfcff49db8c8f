#pragma once
// What the package screens share about a package's rewards: the icon of a reward cell, the
// detail popup a tapped cell opens, and the store purchase of a contents popup's package. The grant
// of a package's contents is core/rewards/PackageGrant.h.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/rewards/RewardData.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
}

namespace package_rewards {

// A reward cell's look in the package boxes: the icon's sprite code, its scale and whether the
// amount is shown ("Currency" by inventory kind, "Friend", "Furniture", "Customize").
struct CellLook {
  std::string icon;
  float scale = 1.0f;
  bool scaled = false;  // false: the cell keeps its scale
  bool showAmount = false;
};
CellLook LookOf(const RewardData& reward);
// Sets the icon from the Icon atlas and its scale (unit scale times the factor).
void ApplyIcon(engine::ui::Image* icon, const std::string& code, float scale, bool scaled);
// Places a UI object at a position in its parent (its anchored position).
void Place(engine::GameObject* go, float x, float y);
// The shown children of parent, in sibling order, placed in a grid of columns from the top.
void LayOutShown(engine::GameObject* parent, int columns, float width, float height, float top);
// The amount text of a box cell: the value, as a big number from 10000 on.
std::string AmountText(const std::string& value);

// A tapped reward: "InvenInfo" for items and friends, "ItemInfo" for furniture and costumes;
// nothing for other kinds.
void ShowInfo(const RewardData& reward);

// Buys a contents popup's package from the store. Its grant is the package manager's, once the
// server has checked the purchase; the completion then lists the rewards in "MailReward" and runs
// the opener's callback. A failed or cancelled purchase grants nothing.
void BuyFromStore(const std::string& productId, std::vector<RewardData> rewards, std::function<void()> callback);

}  // namespace package_rewards
