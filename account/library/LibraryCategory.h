#pragma once
// A tab button of the library: the tab's look (Category) and a bar with the whole collection's
// progress of its encyclopedia, computed on the button's first frame (and again by SetProgressBar):
// - "Furniture": furniture rows whose record is owned / furniture rows;
// - "Costume": owned costume records minus the basic ("_0000") rows / costume rows minus them;
// - "Cookware": skin records with a state other than 0 minus the stations not found / skin records;
// - "Friend": friend records whose reward is taken / friend records.
// The bar is the fraction (0 when either number is 0) and the label "{0}/{1}". Any other tab name
// (the achievement tab) leaves the bar alone.
#include <string>
#include <utility>

#include "core/widgets/Category.h"

class LibraryCategory : public Category {
 public:
  engine::Handle<engine::ui::Image> _totalFill;
  engine::Handle<engine::ui::Text> _totalFillTMP;
  std::string _categoryName;

  void Start() override;
  void SetProgressBar();
  void PerformFurnitureEncyc();
  void PerformCostumeEncyc();
  void PerformCookwareEncyc();
  void PerformFriendEncyc();

  // The count and the total of each bar.
  static std::pair<int, int> FurnitureTotals();
  static std::pair<int, int> CostumeTotals();
  static std::pair<int, int> CookwareTotals();
  static std::pair<int, int> FriendTotals();

 private:
  void Show(std::pair<int, int> countAndTotal);
};
