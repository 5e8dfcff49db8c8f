/*
 * Computes how much of one library category the player has collected and shows it as a filled bar
 * and a "count/total" label. The category name picks one of four counting methods, and Show writes
 * the pair they return. Totals are read afresh from the data manager on each SetProgressBar call,
 * so it has to be called again after a change, as the friend view does after a claim.
 */
#include "account/library/LibraryCategory.h"

#include <fmt/format.h>

#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "core/utils/Mathz.h"

void LibraryCategory::Start() { SetProgressBar(); }

void LibraryCategory::SetProgressBar() {
  // A name outside these four leaves bar and label untouched.
  if (_categoryName == "Furniture") PerformFurnitureEncyc();
  else if (_categoryName == "Costume") PerformCostumeEncyc();
  else if (_categoryName == "Cookware") PerformCookwareEncyc();
  else if (_categoryName == "Friend") PerformFriendEncyc();
}

void LibraryCategory::PerformFurnitureEncyc() { Show(FurnitureTotals()); }
void LibraryCategory::PerformCostumeEncyc() { Show(CostumeTotals()); }
void LibraryCategory::PerformCookwareEncyc() { Show(CookwareTotals()); }
void LibraryCategory::PerformFriendEncyc() { Show(FriendTotals()); }

std::pair<int, int> LibraryCategory::FurnitureTotals() {
  const DataManager& data = Managers::Data();
  int owned = 0;
  for (const auto& row : data.Model_FurnitureList) {
    if (!row) continue;
    const auto record = DataFinder::Furniture().FindClientFurnitureBy(row->CodeName, false);
    // Furniture without a record counts as not owned, but its row is still part of the total.
    if (record && record->Owned) ++owned;
  }
  return {owned, static_cast<int>(data.Model_FurnitureList.size())};
}

std::pair<int, int> LibraryCategory::CostumeTotals() {
  const DataManager& data = Managers::Data();
  int basic = 0;
  // Basic costumes, those with the attachment "_0000", are left out of both numbers. Taking them
  // off the owned count relies on each of them having an owned record: 40 rows, 4 basic and 10
  // owned give 6/36.
  for (const auto& row : data.Model_CustomizeList)
    if (row && row->Attachment == "_0000") ++basic;
  int owned = 0;
  for (const auto& record : data.Client_CustomizeList)
    if (record && record->Owned) ++owned;
  return {owned - basic, static_cast<int>(data.Model_CustomizeList.size()) - basic};
}

std::pair<int, int> LibraryCategory::CookwareTotals() {
  const DataManager& data = Managers::Data();
  int owned = 0;
  for (const auto& record : data.Client_CookwareSkinList)
    if (record && record->State != 0) ++owned;
  for (const auto& station : data.Client_CookwareList)
    if (station && !station->IsFound) --owned;
  return {owned, static_cast<int>(data.Client_CookwareSkinList.size())};
}

std::pair<int, int> LibraryCategory::FriendTotals() {
  const DataManager& data = Managers::Data();
  int rewarded = 0;
  for (const auto& record : data.Client_FriendEncycList)
    if (record && record->HasReward) ++rewarded;
  return {rewarded, static_cast<int>(data.Client_FriendEncycList.size())};
}

void LibraryCategory::Show(std::pair<int, int> countAndTotal) {
  const auto [count, total] = countAndTotal;
  // Bar and label are independent, so a category with only one of them still works.
  if (engine::ui::Image* fill = _totalFill.Get())
    fill->fillAmount = Murkhollow::Mathz::Math::Percent(static_cast<float>(count), static_cast<float>(total));
  if (engine::ui::Text* label = _totalFillTMP.Get()) label->SetText(fmt::format("{0}/{1}", count, total));
}
