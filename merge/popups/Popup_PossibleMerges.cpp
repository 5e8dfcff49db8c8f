/*
 * Shows which of eight items the board can create at the current level. CreatableItems picks the
 * event's or the normal creation row, pairs its eight weights with the matching item names and
 * marks an item as creatable when its weight is not zero. CreateBox turns that list into a grid of
 * two columns, and it can be called again because it clears the old boxes first.
 */
#include "merge/popups/Popup_PossibleMerges.h"

#include <algorithm>
#include <array>

#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/MergeDataHandler.h"
#include "engine/core/GameObject.h"
#include "merge/MergeEventData.h"
#include "merge/board/MergeBoard.h"
#include "merge/popups/Box_PossibleMerges.h"
#include "state/records/Json_Client_Player.h"

namespace {

// Both name tables are matched to Weights by position, so their order must stay in step with it.
constexpr std::array<const char*, 8> kNormalItems = {"Brown_01", "Brown_02", "Green_01",  "Green_02",
                                                     "Red_01",   "Red_02",   "Yellow_01", "Yellow_02"};
constexpr std::array<const char*, 8> kEventItems = {"Santa_01",  "Santa_02",  "Snow_01", "Snow_02",
                                                    "Cookie_01", "Cookie_02", "Leaf_01", "Leaf_02"};

// Event rows use these same fields: the weight in Green_01, at index 2, stands for Snow_01 on an
// event board.
std::array<int32_t, 8> Weights(const Json_Model_MergeCreateItem& row) {
  return {row.Brown_01, row.Brown_02, row.Green_01,  row.Green_02,
          row.Red_01,   row.Red_02,   row.Yellow_01, row.Yellow_02};
}

// The level capped below the number of creation rows.
int32_t CappedLevel(int32_t level, std::size_t rows) {
  // With 10 rows the highest level looked up is 9, so a level of 12 uses row 9. An empty list
  // gives -1.
  return std::min<int32_t>(level, static_cast<int32_t>(rows) - 1);
}

}  // namespace

std::vector<std::pair<std::string, bool>> Popup_PossibleMerges::CreatableItems() {
  const MergeBoard* board = MergeBoard::OnScreen();
  // Stays null off an event board or when the board has no event data, and the player's normal
  // level is used then.
  const std::shared_ptr<MergeEventData> event =
      board && board->BoardType() == MergeBoardType::Event ? board->MergeEventData() : nullptr;
  Json_Model_MergeCreateItem row;
  const std::array<const char*, 8>* names = &kNormalItems;
  if (event) {
    names = &kEventItems;
    const int32_t level = CappedLevel(event->MergeEventLv, event->Model_MergeCreateItemList.size());
    // Rows are matched by Cafe_Lv, not by their place in the list. Without a match the default row
    // stays in use.
    for (const auto& r : event->Model_MergeCreateItemList)
      if (r.Cafe_Lv == level) {
        row = r;
        break;
      }
  } else {
    const Json_Client_Player* player = Managers::Data().PlayerData();
    const int32_t level = CappedLevel(player ? player->MergeLevel : 0, Managers::Data().Model_MergeCreateItemList.size());
    row = DataFinder::Merge().FindModelMergeCreateItemBy(level);
  }
  const std::array<int32_t, 8> weights = Weights(row);
  std::vector<std::pair<std::string, bool>> items;
  // Items with weight 0 are kept with false rather than left out, so the list has eight entries
  // whatever the level.
  for (std::size_t i = 0; i < names->size(); ++i) items.emplace_back((*names)[i], weights[i] != 0);
  return items;
}

void Popup_PossibleMerges::CreateBox() {
  for (Box_PossibleMerges* box : _boxList) {
    box->gameObject()->SetActive(false);
    engine::Destroy(box->gameObject());
  }
  _boxList.clear();
  // The old boxes are gone by now, so without a content panel the list is left empty.
  if (!_content) return;
  const auto items = CreatableItems();
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Items run left to right, two to a row: i = 5 gives column 1 and row 2, half a spacing right
    // of the centre and two spacings down.
    const float column = static_cast<float>(i % 2);
    const float row = static_cast<float>(i / 2);
    Box_PossibleMerges* box =
        Box_PossibleMerges::Make(_content, "Box_" + items[i].first, {(column - 0.5f) * kBoxSpacing, -row * kBoxSpacing});
    box->Init(items[i].first, items[i].second);
    _boxList.push_back(box);
  }
}

void Popup_PossibleMerges::Register() {
  PopupFacility::RegisterFactory("Popup_PossibleMerges", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("PossibleMerges", {700, 1000});
    auto* popup = layout.root->AddComponent<Popup_PossibleMerges>();
    AddCodeLabel(layout.container, "Txt_Title", {0, 430}, {600, 80}, "PossibleMerges_Title");
    popup->_content = AddPanel(layout.container, "Content", {0, 280}, {600, 800});
    engine::GameObject* root = layout.root.get();
    AddButton(layout.container, "Btn_Close", {280, 430}, "Close", OnPopup<Popup_PossibleMerges>(root, &Popup_PossibleMerges::OnHide));
    return std::move(layout.root);
  });
}
