#pragma once
// The merge board as a plain model: slots, pooled items, merges, the locked groups, the selection,
// the merge animations' timing and the hint. One board serves the normal board (rows of the
// record kind MergeBoard) and every open event board (the event's rows, through MergeEventManager);
// SelectBoard switches by reloading every slot that the new rows name.
//
// The screen drives it: Update once per frame with the frame time (the load's two-frame finish,
// the 0.3 s merge animations, the 3 s hint) and the pointer events of the items; it shows what the
// listener hears. Items are never destroyed, only disabled back into the pool.
//
// Loading: a row whose state or item is not a member name loads the slot empty, with one log line
// naming it; a row whose Index is no slot is left out with a log line. Saving writes every slot's
// state and, when it holds an item, the item's name (an emptied slot keeps its old item text), then
// "[Merge] Save" (normal, local save) or "[Merge] Event Save".
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "merge/MergeEventData.h"
#include "merge/board/MergeBoardType.h"
#include "merge/board/MergeHelper.h"
#include "merge/board/MergeItem.h"
#include "merge/board/MergeItemType.h"
#include "merge/board/MergeLockedGroup.h"
#include "merge/board/MergeSlot.h"

class MergeBoardListener;

// The screen's layout: the number of slots (in board order) and the locked groups.
struct MergeBoardLayout {
  struct Group {
    int32_t reqLevel = 0;
    std::vector<int32_t> slots;
  };
  int32_t slotCount = 0;
  std::vector<Group> groups;
};

// One pooled merge animation: the two halves of the merged type meet in 0.3 s at the slot.
struct MergeAnimationState {
  bool IsActivated = false;
  MergeSlot* slot = nullptr;
  MergeItemType type = MergeItemType::None;
  float elapsed = 0;
  std::function<void()> onMerged;
};

class MergeBoard {
 public:
  static constexpr float kMergeAnimationSeconds = 0.3f;
  static constexpr float kAdditionalItemChance = 0.05f;

  explicit MergeBoard(const MergeBoardLayout& layout);
  ~MergeBoard();
  MergeBoard(const MergeBoard&) = delete;
  MergeBoard& operator=(const MergeBoard&) = delete;

  // The board the cafe screen shows: the latest board made that still exists; null when none.
  static MergeBoard* OnScreen();

  void SetListener(MergeBoardListener* listener) { _listener = listener; }
  MergeBoardListener* Listener() const { return _listener; }

  // ---- loading
  void SelectBoard(std::string_view code, std::string_view rewardKey);
  void Init_NormalBoard();
  void Init_EventBoard(std::string_view code);
  void Init_BoardData();
  // One frame of the screen.
  void Update(float deltaTime);

  // ---- items into the first empty slot (false, nothing changed, when none is empty)
  bool PickMergeItem();
  bool PullMergeItem(std::string_view type);
  bool AdditionalMergeItem();
  bool CheckEmptySlot() const;

  void GenerateMergeItem(MergeSlot& slot, MergeItemType itemType, MergeSlotState state);
  MergeItem& CreateMergeItem();
  void CreateWrappingPaper(MergeSlot& slot) { slot.CreateWrappingPaper(); }
  // The next item of the line from the pool, enabled and marked found, in no slot; null at the top.
  MergeItem* GetNextMergeItem(const MergeItem& current);
  void MergeItemDiscovered(std::string_view itemName);

  // ---- selection
  void SelectSlot(MergeSlot& target);
  void DeselectSlot();
  void CheckSlot();
  MergeSlot* TargetSlot() const { return _targetSlot; }

  // ---- merge animations
  void PlayMergeAnimation(MergeSlot& slot, MergeItemType type, std::function<void()> onMerged);
  MergeAnimationState& GetMergeAnimation();
  const std::vector<std::unique_ptr<MergeAnimationState>>& Animations() const { return _mergeAnimationList; }

  std::vector<MergeItem*> GetActiveMergeItems() const;
  // Items in Owned slots, in pool order, without the top items of the ten-level lines.
  std::vector<MergeItem*> GetOwnedActiveMergeItems() const;
  void CheckAllCondition();
  void UpdateMergeInventory();
  void StartTutorial();
  void EndTutorial();
  void Save();

  // ---- experience of a merge (nothing during a tutorial)
  void GainExp(int32_t exp);
  // The board's level: the player's MergeLevel, or the event's MergeEventLv.
  int32_t Level() const;
  // The orders of the board (the normal record, or the event's list).
  const RecordList<Json_Client_MergeMission>& Missions() const;
  // The free inventory row of the board (normal: "" and open; event: "null" or "" and open).
  std::shared_ptr<Json_Client_MergeInventory> FindInventoryEmpty() const;
  // The board's inventory rows: the event's list on an event board, else the normal record's.
  RecordList<Json_Client_MergeInventory>& InventoryList() const;

  MergeBoardType BoardType() const { return _boardType; }
  const std::shared_ptr<::MergeEventData>& MergeEventData() const { return _mergeEventData; }
  const std::string& RewardIconKey() const { return _rewardIconKey; }
  // The board's code: "Normal" or the event's code.
  std::string BoardCode() const;
  std::vector<MergeSlot*> Slots() const;
  MergeSlot* SlotAt(int32_t index) const;
  const std::vector<std::unique_ptr<MergeItem>>& Items() const { return _mergeItemList; }
  const std::vector<std::unique_ptr<MergeLockedGroup>>& LockedGroups() const { return _mergeLockedGroups; }
  MergeHelper& Helper() { return *_mergeHelper; }

 private:
  MergeSlot* FirstEmptySlot() const;
  bool PlaceInFirstEmpty(MergeItemType type);

  MergeBoardListener* _listener = nullptr;
  std::vector<std::unique_ptr<MergeLockedGroup>> _mergeLockedGroups;
  MergeSlot* _targetSlot = nullptr;
  std::vector<std::unique_ptr<MergeSlot>> _mergeSlotList;
  std::vector<std::unique_ptr<MergeItem>> _mergeItemList;
  std::vector<std::unique_ptr<MergeAnimationState>> _mergeAnimationList;
  RecordList<Json_Client_MergeBoard>* _currentMergeBoardList = nullptr;
  MergeBoardType _boardType = MergeBoardType::Normal;
  std::shared_ptr<::MergeEventData> _mergeEventData;
  std::string _rewardIconKey;
  int _framesToReady = -1;
  std::unique_ptr<MergeHelper> _mergeHelper;
};
