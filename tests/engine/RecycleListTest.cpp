// The recycling list: cells only for the rows in view plus a margin, pooled and refilled as the
// view scrolls, jumps to a row, and grids of several lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/ui/RecycleList.h"

namespace {

struct Probe {
  engine::ui::RecycleList list;
  int made = 0;
  std::vector<std::pair<int, int>> fills;  // (slot, row)
  Probe() {
    list.makeCell = [this] { return made++; };
    list.fillCell = [this](int slot, int row) { fills.emplace_back(slot, row); };
  }
  std::vector<int> ShownRows() const {
    std::vector<int> rows;
    for (int s = 0; s < list.CellsMade(); ++s)
      if (list.RowOfSlot(s) >= 0) rows.push_back(list.RowOfSlot(s));
    std::sort(rows.begin(), rows.end());
    return rows;
  }
};

TEST(RecycleListTest, CellsDoNotGrowWithTheRowCount) {
  for (int total : {3, 20, 1000, 100000}) {
    Probe p;
    p.list.SetViewport(1000, 200);  // 5 rows in view
    p.list.SetTotalCount(total);
    EXPECT_EQ(p.list.CellsMade(), std::min(total, 6)) << total;
    EXPECT_EQ(p.ShownRows().front(), 0);
  }
}

TEST(RecycleListTest, ScrollingPoolsAndRefillsCells) {
  Probe p;
  p.list.SetViewport(1000, 200);
  p.list.SetTotalCount(50);
  const int made = p.list.CellsMade();
  p.list.SetScroll(2000);  // rows 10..14 in view
  EXPECT_EQ(p.ShownRows(), (std::vector<int>{9, 10, 11, 12, 13, 14, 15}));
  EXPECT_LE(p.list.CellsMade(), made + 1);
  EXPECT_EQ(p.list.FirstRow(), 10);
  p.list.SetScroll(1e9f);  // clamped to the end
  EXPECT_EQ(p.ShownRows().back(), 49);
  p.list.ScrollTo(30);
  EXPECT_EQ(p.list.FirstRow(), 30);
  EXPECT_GE(p.list.SlotOfRow(30), 0);
  // A jump fills the shown cells again.
  p.fills.clear();
  p.list.ScrollTo(30);
  EXPECT_FALSE(p.fills.empty());
}

TEST(RecycleListTest, TwoLinesFillAcrossThenDown) {
  Probe p;
  p.list.SetViewport(400, 200, 2);  // 2 layout lines of 2 cells in view
  p.list.SetTotalCount(9);
  EXPECT_EQ(p.ShownRows(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  p.list.ScrollTo(5);  // row 5 is on layout line 2
  EXPECT_EQ(p.list.FirstRow(), 4);
  p.list.SetLines(1);
  EXPECT_EQ(p.list.Lines(), 1);
  EXPECT_TRUE(p.ShownRows().size() <= 4u);
  p.list.SetTotalCount(0);
  EXPECT_TRUE(p.ShownRows().empty());
}

}  // namespace
