#pragma once
// A merge test: the sample tables and default records bound, the event list answered with a
// running "Event_Xmas25", the merge events built, and a board of the cafe's layout (5 x 7 slots,
// a group of slots 30-34 that opens at level 3 and one of slots 0-4 at level 5) with a listener
// that records what the screen would show.
#include <string>
#include <utility>
#include <vector>

#include "support/RecordFixture.h"

#include "core/ObserverManager.h"
#include "engine/random/Random.h"
#include "merge/MergeEventManager.h"
#include "merge/board/MergeBoard.h"
#include "merge/board/MergeBoardListener.h"
#include "missions/TutorialManager.h"
#include "server/EventLogic.h"
#include "state/records/Json_Client_Player.h"

namespace testing_support {

// What the screen would show, as counts and the last items.
struct RecordingScreen : MergeBoardListener {
  void OnItemShown(MergeItem&) override { ++shown; }
  void OnUseItem(MergeItem& item) override { used.push_back(item.Type()); }
  void OnMergeAnimationEnded(const MergeAnimationState&) override { ++mergeStars; }
  void OnLockedGroupOpened(MergeLockedGroup& group) override { opened.push_back(group.ReqLevel()); }
  void OnMagnetStarted(MergeItem& item, MergeItem& toward) override { magnets.emplace_back(&item, &toward); }
  void OnSlotSelected(MergeSlot& slot) override { selected = slot.Index(); }
  void OnBoardReady() override { ++ready; }
  int shown = 0;
  int mergeStars = 0;
  int ready = 0;
  int selected = -1;
  std::vector<MergeItemType> used;
  std::vector<int32_t> opened;
  std::vector<std::pair<MergeItem*, MergeItem*>> magnets;
};

class MergeBoardTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    ASSERT_TRUE(BindAllTables());
    data().FirstDumpLoad();
    ASSERT_NE(data().PlayerData(), nullptr);
    EventData xmas;
    xmas.id = 103;
    xmas.payload = "MergeEvent:Event_Xmas25";
    EventLogic::EventList = std::vector<EventData>{xmas};
    Managers::MergeEvent().Init();
    ASSERT_NE(Managers::MergeEvent().FindMergeEvent("Event_Xmas25"), nullptr);
    ServerManager::ClearAuditLines();
  }
  void TearDown() override {
    board.reset();
    EventLogic::EventList.reset();
    RecordTest::TearDown();
  }

  static MergeBoardLayout CafeLayout() { return {35, {{3, {30, 31, 32, 33, 34}}, {5, {0, 1, 2, 3, 4}}}}; }

  // The normal board's rows: every slot empty but the given ones.
  void SetNormalRows(const std::vector<std::pair<int32_t, std::string>>& owned) {
    for (auto& row : data().Client_MergeBoard) {
      row->State = "Empty";
      row->OwnedItem = "None";
    }
    for (const auto& [index, item] : owned) {
      auto& row = data().Client_MergeBoard.at(static_cast<size_t>(index));
      row->State = "Owned";
      row->OwnedItem = item;
    }
  }

  // A board on the screen, loaded and past its two-frame finish.
  MergeBoard& Open(std::string_view code = "Normal") {
    if (!board) {
      board = std::make_unique<MergeBoard>(CafeLayout());
      board->SetListener(&screen);
    }
    board->SelectBoard(code, "Icon_CoffeeBean");
    Frames(2);
    return *board;
  }
  void Frames(int n, float delta = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) board->Update(delta);
  }
  void RunSeconds(float seconds, float delta = 1.0f / 60.0f) {
    for (float t = 0; t < seconds - delta / 2; t += delta) board->Update(delta);
  }

  MergeSlot& Slot(int32_t index) { return *board->SlotAt(index); }
  MergeItemType ItemAt(int32_t index) {
    MergeItem* item = Slot(index).OwnedItem();
    return item ? item->Type() : MergeItemType::None;
  }
  // A drag of the item in slot `from` dropped on slot `to` (-1: outside every slot).
  void Drag(int32_t from, int32_t to, bool overInventory = false) {
    MergeItem* item = Slot(from).OwnedItem();
    ASSERT_NE(item, nullptr) << "slot " << from;
    item->SetMoving(false);
    ASSERT_TRUE(item->OnBeginDrag());
    item->OnEndDrag(to >= 0 ? &Slot(to) : nullptr, overInventory);
  }
  Json_Client_Player& player() { return *data().PlayerData(); }
  MergeEventData& xmas() { return *Managers::MergeEvent().FindMergeEvent("Event_Xmas25"); }

  RecordingScreen screen;
  std::unique_ptr<MergeBoard> board;
};

}  // namespace testing_support
