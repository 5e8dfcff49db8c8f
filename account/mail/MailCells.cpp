/*
 * Turns a mail's rewards into display cells, in one form by Row and in another by Detail. Both
 * append to one vector step by step, so the order of the calls is the order of the cells.
 * Inventory rewards are sorted by index range, the others by kind. Row first asks HasManyKinds and
 * may collapse the whole mail into one gift cell; Detail has no such shortcut.
 */
#include <cstdint>
#include <optional>

#include "account/mail/MailboxPopups.h"
#include "core/rewards/RewardIcon.h"
#include "core/rewards/RewardKind.h"
#include "engine/text/Format.h"
#include "engine/time/DateTime.h"

namespace mail_cells {
namespace {

std::optional<int32_t> Index(const RewardData& reward) {
  // Ids of other kinds are not inventory indexes and must not be matched against the ranges below.
  if (reward.kind != RewardKind::Currency) return std::nullopt;
  return rewards::InventoryIndex(reward.rewardId);
}

bool InRange(const RewardData& reward, int32_t low, int32_t high) {
  const auto index = Index(reward);
  // Both bounds are inclusive, and a reward without an index is in no range.
  return index && *index >= low && *index <= high;
}

// Other as b names no second kind.
bool Is(const RewardData& reward, RewardKind a, RewardKind b = RewardKind::Other) {
  return reward.kind == a || (b != RewardKind::Other && reward.kind == b);
}

// Three or more rewards of a group show as its group icon, fewer one cell each.
void Group(std::vector<MailRewardCell>& out, const std::vector<RewardData>& rewards, int32_t low, int32_t high,
           const char* icon) {
  std::vector<const RewardData*> found;
  for (const RewardData& r : rewards)
    if (InRange(r, low, high)) found.push_back(&r);
  // Indexes 3, 7 and 12 in the currency range give one "Currency" cell; 3 and 7 alone give two
  // cells, each with its own reward.
  if (found.size() >= 3) {
    out.push_back({{}, icon, true});
    return;
  }
  for (const RewardData* r : found) out.push_back({*r, {}, false});
}

// The package group (500 to 599), the currency group (below 200) and the recipe group (400 up to
// high).
void CheckMultipleReward_IAP(std::vector<MailRewardCell>& out, const std::vector<RewardData>& rewards) {
  Group(out, rewards, 500, 599, "IAP");
}

void CheckMultipleReward_Currency(std::vector<MailRewardCell>& out, const std::vector<RewardData>& rewards) {
  // The lowest int as the lower bound leaves the range open downward.
  Group(out, rewards, INT32_MIN, 199, "Currency");
}

void CheckMultipleReward_Recipe(std::vector<MailRewardCell>& out, const std::vector<RewardData>& rewards,
                                int32_t high) {
  Group(out, rewards, 400, high, "Recipe");
}

// The gifts: one "RandomGift" cell for a resident's mail that holds any, else as a group.
void CheckMultipleReward_Gift(std::vector<MailRewardCell>& out, const std::vector<RewardData>& rewards,
                              std::string_view npcName) {
  if (npcName.find("Resident") == std::string_view::npos) return Group(out, rewards, 200, 399, "Gift");
  // Even a single gift becomes the icon cell, which carries no reward, so a resident's mail does
  // not show which gift it holds.
  for (const RewardData& r : rewards)
    if (InRange(r, 200, 399)) {
      out.push_back({{}, "RandomGift", true});
      return;
    }
}

// Only the first reward of the two kinds makes a cell; further ones add nothing to the row.
void First(std::vector<MailRewardCell>& out, const std::vector<RewardData>& rewards, RewardKind a,
           RewardKind b, const char* icon) {
  for (const RewardData& r : rewards)
    if (Is(r, a, b)) {
      out.push_back({r, icon, false});
      return;
    }
}

// Like First, but the cell holds just the gift icon and not the reward.
void AnyAsGift(std::vector<MailRewardCell>& out, const std::vector<RewardData>& rewards, RewardKind a,
               RewardKind b) {
  for (const RewardData& r : rewards)
    if (Is(r, a, b)) {
      out.push_back({{}, "Gift", true});
      return;
    }
}

}  // namespace

bool HasManyKinds(const std::vector<RewardData>& rewards) {
  // One flag per kind, so several rewards of the same kind count once. Recipes (400 to 499) and
  // token events set no flag and never push a mail over the limit.
  bool kinds[8] = {};
  for (const RewardData& r : rewards) {
    if (InRange(r, 500, 599)) kinds[0] = true;
    if (Is(r, RewardKind::Dia)) kinds[1] = true;
    if (InRange(r, 200, 399)) kinds[2] = true;
    if (InRange(r, INT32_MIN, 199)) kinds[3] = true;
    if (Is(r, RewardKind::Furniture, RewardKind::SetFurniture)) kinds[4] = true;
    if (Is(r, RewardKind::Customize, RewardKind::SetCustomize)) kinds[5] = true;
    if (Is(r, RewardKind::ProfileImage)) kinds[6] = true;
    if (Is(r, RewardKind::RemodelingDeco, RewardKind::SetRemodeling)) kinds[7] = true;
  }
  int count = 0;
  for (bool k : kinds) count += k ? 1 : 0;
  // Four kinds are needed: a dia, a furniture, gift 250 and currency 5 give true, any three of
  // them false.
  return count > 3;
}

std::vector<MailRewardCell> Row(const std::vector<RewardData>& rewards, std::string_view npcName) {
  std::vector<MailRewardCell> out;
  if (HasManyKinds(rewards)) {
    out.push_back({{}, "Gift", true});
    return out;
  }
  CheckMultipleReward_IAP(out, rewards);
  CheckMultipleReward_Currency(out, rewards);
  CheckMultipleReward_Gift(out, rewards, npcName);
  // Stops at 499, because 500 to 599 has already been handled by the package step.
  CheckMultipleReward_Recipe(out, rewards, 499);
  First(out, rewards, RewardKind::Dia, RewardKind::Other, "");
  First(out, rewards, RewardKind::Furniture, RewardKind::SetFurniture, "Furniture");
  First(out, rewards, RewardKind::Customize, RewardKind::SetCustomize, "Customize");
  AnyAsGift(out, rewards, RewardKind::ProfileImage, RewardKind::Profile);
  First(out, rewards, RewardKind::TokenEvent, RewardKind::Other, "");
  AnyAsGift(out, rewards, RewardKind::RemodelingDeco, RewardKind::SetRemodeling);
  return out;
}

std::vector<MailRewardCell> Detail(const std::vector<RewardData>& rewards, std::string_view npcName) {
  std::vector<MailRewardCell> out;
  CheckMultipleReward_Currency(out, rewards);
  CheckMultipleReward_Gift(out, rewards, npcName);
  // Detail has no package step, and with the open upper bound an index such as 550 falls into the
  // recipe group here.
  CheckMultipleReward_Recipe(out, rewards, INT32_MAX);
  First(out, rewards, RewardKind::Dia, RewardKind::Other, "");
  First(out, rewards, RewardKind::Furniture, RewardKind::SetFurniture, "Furniture");
  First(out, rewards, RewardKind::Customize, RewardKind::Other, "Customize");
  AnyAsGift(out, rewards, RewardKind::ProfileImage, RewardKind::Profile);
  First(out, rewards, RewardKind::TokenEvent, RewardKind::Other, "");
  return out;
}

std::string SenderName(std::string_view textParam) {
  // Without an "@" find gives npos and the whole text is returned; "Resident_005@x" gives
  // "Resident_005".
  return std::string(textParam.substr(0, textParam.find('@')));
}

std::string ExpiryDate(int64_t unixSeconds) {
  // A time outside the calendar gives an empty text instead of a date.
  if (!engine::DateTime::InCalendar(unixSeconds)) return {};
  const engine::DateTime date = engine::DateTime::FromUnixSeconds(unixSeconds);
  // Month and day are not padded, so the fifth of March 2024 reads 2024/3/5.
  return std::to_string(date.Year()) + "/" + std::to_string(date.Month()) + "/" + std::to_string(date.Day());
}

}  // namespace mail_cells
