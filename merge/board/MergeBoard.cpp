/*
 * Runs a merge board: it loads saved rows into slots, hands out items and animations from reusable
 * pools, and writes the slots back. SelectBoard picks the normal or an event board, and that
 * choice steers where saving, experience, level, orders and inventory go. Loading finishes over
 * the next two Update calls, when the locked groups are set up, the listener hears that the board
 * is ready and the first save is made. Screen changes are reported through an optional listener,
 * so the board also works without one.
 */
#include "merge/board/MergeBoard.h"

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "engine/text/Format.h"
#include "merge/MergeEventManager.h"
#include "merge/board/MergeBoardListener.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Player.h"

namespace {

DataManager& Data() { return Managers::Data(); }

void LogBadRow(const Json_Client_MergeBoard& row, std::string_view why) {
  engine::Debug::LogWarning("[Merge] Slot " + engine::text::FormatInt(row.Index) + " loads empty: " + std::string(why));
}

// The top items of the ten-level lines, never offered as a mergeable pair.
bool IsTopOfTenLevelLine(MergeItemType type) {
  // Works on the numeric enum values, so renumbering MergeItemType means changing this list. 20 is
  // a top item here, while 50 and 60 are left out and count as ordinary items.
  switch (static_cast<int>(type)) {
    case 10: case 20: case 30: case 40: case 70: case 80: case 90: case 100:
      return true;
    default:
      return false;
  }
}

// Not owned: it points at the most recently constructed board and is cleared by that board's
// destructor.
MergeBoard* g_onScreen = nullptr;

}  // namespace

MergeBoard* MergeBoard::OnScreen() { return g_onScreen; }

MergeBoard::MergeBoard(const MergeBoardLayout& layout) {
  g_onScreen = this;
  // Each slot's index equals its position in the list. SlotAt and the event save both rely on
  // that, so slots must not be reordered or removed.
  for (int32_t i = 0; i < layout.slotCount; ++i) _mergeSlotList.push_back(std::make_unique<MergeSlot>(*this, i));
  for (const auto& group : layout.groups)
    _mergeLockedGroups.push_back(std::make_unique<MergeLockedGroup>(group.reqLevel, group.slots));
  _mergeHelper = std::make_unique<MergeHelper>(*this);
  // The callback captures this board, so the destructor has to remove it under the same key.
  // Otherwise the event would call into a destroyed board.
  if (Managers::Instance()) Managers::Observer().eMergeItemChanged.Add(this, [this] { CheckSlot(); });
}

MergeBoard::~MergeBoard() {
  // The test matters when a new board is built before the old one is destroyed: the old one must
  // not clear the pointer to its successor.
  if (g_onScreen == this) g_onScreen = nullptr;
  if (Managers::Instance()) Managers::Observer().eMergeItemChanged.Remove(this);
}

void MergeBoard::SelectBoard(std::string_view code, std::string_view rewardKey) {
  _rewardIconKey = std::string(rewardKey);
  // "Normal" is reserved for the normal board and matched exactly. Any other code is looked up
  // among the open events.
  if (code == "Normal") Init_NormalBoard();
  else Init_EventBoard(code);
}

void MergeBoard::Init_NormalBoard() {
  _boardType = MergeBoardType::Normal;
  _currentMergeBoardList = &Data().Client_MergeBoard;
  Init_BoardData();
}

void MergeBoard::Init_EventBoard(std::string_view code) {
  std::shared_ptr<::MergeEventData> event = Managers::MergeEvent().FindMergeEvent(code);
  // Leaving before any board field is touched keeps the previously selected board in place when
  // the event is not open.
  if (!event) {
    engine::Debug::LogWarning("[Merge] No open event board " + std::string(code));
    return;
  }
  _boardType = MergeBoardType::Event;
  // The shared pointer is stored first, because the next line takes the address of a list inside
  // the event. Holding it keeps that list alive even if the manager rebuilds its events.
  _mergeEventData = std::move(event);
  _currentMergeBoardList = &_mergeEventData->Client_MergeBoardList;
  Init_BoardData();
}

void MergeBoard::Init_BoardData() {
  DeselectSlot();
  if (!_currentMergeBoardList) return;
  for (const auto& row : *_currentMergeBoardList) {
    if (!row) continue;
    MergeSlot* slot = SlotAt(row->Index);
    if (!slot) {
      LogBadRow(*row, "no such slot");
      continue;
    }
    // The slot is reset before the row is checked, so a row that turns out to be unreadable does
    // not leave the previous board's item in it.
    slot->InitState();
    const auto state = Murkhollow::Utils::EnumUtility::FindMember<MergeSlotState>(row->State);
    if (!state) {
      LogBadRow(*row, "unknown state \"" + row->State + "\"");
      continue;
    }
    // Must come before the item name is parsed: saving leaves the last item name in an empty row,
    // and that name must not create an item.
    if (*state == MergeSlotState::Empty) continue;
    const auto type = Murkhollow::Utils::EnumUtility::FindMember<MergeItemType>(row->OwnedItem);
    if (!type || *type == MergeItemType::None) {
      LogBadRow(*row, "unknown item \"" + row->OwnedItem + "\"");
      continue;
    }
    GenerateMergeItem(*slot, *type, *state);
  }
  // Counted down by Update: the first call makes it 1, the second makes it 0 and finishes the
  // loading. Selecting another board in between starts the count again.
  _framesToReady = 2;
}

void MergeBoard::Update(float deltaTime) {
  // The first test keeps the counter at 0 once the board is ready, so this block runs once per
  // load.
  if (_framesToReady > 0 && --_framesToReady == 0) {
    for (auto& group : _mergeLockedGroups) {
      group->Enable();
      group->Init(*this);
    }
    if (_listener) _listener->OnBoardReady();
    Save();
  }
  // The count is fixed up front because a finished animation's callback may start another and
  // lengthen the list. The reference below stays valid then, since the list holds pointers and
  // growing it does not move the animations themselves.
  const size_t count = _mergeAnimationList.size();
  for (size_t i = 0; i < count; ++i) {
    MergeAnimationState& anim = *_mergeAnimationList[i];
    if (!anim.IsActivated) continue;
    anim.elapsed += deltaTime;
    if (anim.elapsed < kMergeAnimationSeconds) continue;
    // The callback is moved out and cleared before it runs, so it cannot fire twice. The animation
    // stays marked active until the callback returns, which stops GetMergeAnimation from handing
    // the same one out again in the meantime.
    std::function<void()> done = std::move(anim.onMerged);
    anim.onMerged = nullptr;
    if (done) done();
    anim.IsActivated = false;
    if (_listener) _listener->OnMergeAnimationEnded(anim);
  }
  _mergeHelper->Update(deltaTime);
}

MergeSlot* MergeBoard::FirstEmptySlot() const {
  for (const auto& slot : _mergeSlotList)
    if (slot->State() == MergeSlotState::Empty) return slot.get();
  return nullptr;
}

// The slot is found before an item is taken, so a full board returns false without using the pool
// or marking anything as discovered.
bool MergeBoard::PlaceInFirstEmpty(MergeItemType type) {
  MergeSlot* slot = FirstEmptySlot();
  if (!slot) return false;
  MergeItem& item = CreateMergeItem();
  item.Init(type);
  item.Enable();
  slot->BindMergeItem(item, false);
  MergeItemDiscovered(MergeItemTypeName(type));
  return true;
}

bool MergeBoard::PickMergeItem() {
  const MergeItemType type = DataFinder::Merge().PickItemForLevel(Level(), BoardCode(), _boardType);
  return PlaceInFirstEmpty(type);
}

bool MergeBoard::PullMergeItem(std::string_view type) {
  // Checked first so that a full board is an ordinary refusal, without the warning meant for
  // unknown names.
  if (!CheckEmptySlot()) return false;
  const auto parsed = Murkhollow::Utils::EnumUtility::FindMember<MergeItemType>(type);
  if (!parsed || *parsed == MergeItemType::None) {
    engine::Debug::LogWarning("[Merge] Unknown item \"" + std::string(type) + "\" is not taken out");
    return false;
  }
  return PlaceInFirstEmpty(*parsed);
}

bool MergeBoard::AdditionalMergeItem() {
  // The bonus is given when the random value is at or below the chance. False therefore means
  // either no luck or no empty slot.
  if (engine::Random::value() > kAdditionalItemChance) return false;
  return PlaceInFirstEmpty(DataFinder::Merge().GetRandomAdditionalMergeItem());
}

bool MergeBoard::CheckEmptySlot() const { return FirstEmptySlot() != nullptr; }

void MergeBoard::GenerateMergeItem(MergeSlot& slot, MergeItemType itemType, MergeSlotState state) {
  MergeItem& item = CreateMergeItem();
  item.Init(itemType);
  item.Enable();
  slot.ShowWrappingPaper(false);
  if (state == MergeSlotState::Packed) {
    // The paper is created once per slot and reused when a later load packs the same slot again.
    if (!slot.HasWrappingPaper()) CreateWrappingPaper(slot);
    slot.BindMergeItemWithPacked(item);
  } else {
    slot.BindMergeItem(item, false);
    // Only the unpacked branch records a discovery. A packed item is not entered in the item log
    // here.
    MergeItemDiscovered(MergeItemTypeName(itemType));
  }
}

// Reuses the first inactive item and grows the pool only when none is free. Taking an item does
// not reserve it: until its IsActivated is set, the next call can return the same one, so callers
// enable it straight away.
MergeItem& MergeBoard::CreateMergeItem() {
  for (const auto& item : _mergeItemList)
    if (!item->IsActivated) return *item;
  _mergeItemList.push_back(std::make_unique<MergeItem>(*this));
  return *_mergeItemList.back();
}

MergeItem* MergeBoard::GetNextMergeItem(const MergeItem& current) {
  const int32_t level = current.MergeLevel();
  // Null means there is no next step, either because the line is at its top level or because no
  // item exists for level + 1. An item at level 3 asks for level 4 of the same category.
  if (level >= MergeDataHandler::GetMaxLevel(current.Category())) return nullptr;
  const MergeItemType type = MergeDataHandler::ItemOf(MergeItemCategoryName(current.Category()), level + 1);
  if (type == MergeItemType::None) return nullptr;
  MergeItem& item = CreateMergeItem();
  item.Init(type);
  item.Enable();
  MergeItemDiscovered(MergeItemTypeName(type));
  // The new item is active but sits in no slot yet. Binding it is left to the caller.
  return &item;
}

void MergeBoard::MergeItemDiscovered(std::string_view itemName) {
  if (auto row = DataFinder::Merge().FindClientMergeItemLogBy(itemName)) row->IsFound = true;
  Data().Save(StorableDataType::MergeItemLog, false);
}

void MergeBoard::SelectSlot(MergeSlot& target) {
  _targetSlot = &target;
  if (_listener) _listener->OnSlotSelected(target);
}

void MergeBoard::DeselectSlot() {
  if (_listener) _listener->OnSlotDeselected();
}

void MergeBoard::CheckSlot() {
  if (!_targetSlot || _targetSlot->State() == MergeSlotState::Empty) DeselectSlot();
}

void MergeBoard::PlayMergeAnimation(MergeSlot& slot, MergeItemType type, std::function<void()> onMerged) {
  MergeAnimationState& anim = GetMergeAnimation();
  anim.slot = &slot;
  anim.type = type;
  anim.elapsed = 0;
  anim.onMerged = std::move(onMerged);
  anim.IsActivated = true;
  if (_listener) _listener->OnMergeAnimationStarted(anim);
}

// Same pooling as for items. PlayMergeAnimation overwrites every field it uses, so nothing is
// carried over from the animation's last run.
MergeAnimationState& MergeBoard::GetMergeAnimation() {
  for (const auto& anim : _mergeAnimationList)
    if (!anim->IsActivated) return *anim;
  _mergeAnimationList.push_back(std::make_unique<MergeAnimationState>());
  return *_mergeAnimationList.back();
}

std::vector<MergeItem*> MergeBoard::GetActiveMergeItems() const {
  std::vector<MergeItem*> active;
  for (const auto& item : _mergeItemList)
    if (item->IsActivated) active.push_back(item.get());
  return active;
}

std::vector<MergeItem*> MergeBoard::GetOwnedActiveMergeItems() const {
  std::vector<MergeItem*> owned;
  // The slot pointer is tested first, since an active item may not be bound to a slot yet. The
  // state test then leaves out items whose slot is not in the Owned state, such as packed ones.
  for (const auto& item : _mergeItemList)
    if (item->CurrentSlot && item->IsActivated && item->CurrentSlot->State() == MergeSlotState::Owned)
      owned.push_back(item.get());
  std::erase_if(owned, [](const MergeItem* item) { return IsTopOfTenLevelLine(item->Type()); });
  return owned;
}

void MergeBoard::CheckAllCondition() {
  for (const auto& slot : _mergeSlotList) slot->CheckCondition();
  Save();
}

void MergeBoard::UpdateMergeInventory() {
  if (_listener) _listener->OnInventoryChanged();
}

void MergeBoard::StartTutorial() {
  for (const auto& slot : _mergeSlotList) slot->IsLockedFromTutorial = true;
}

void MergeBoard::EndTutorial() {
  for (const auto& slot : _mergeSlotList) slot->IsLockedFromTutorial = false;
}

void MergeBoard::Save() {
  if (_boardType == MergeBoardType::Event) {
    if (!_mergeEventData) return;
    // The manager matches slots to entries by position, which Slots() provides because it keeps
    // the order of the slot list.
    Managers::MergeEvent().Save_MergeBoard(_mergeEventData->MergeEventCode, Slots());
    engine::Debug::Log("[Merge] Event Save");
    return;
  }
  for (const auto& slot : _mergeSlotList) {
    auto row = DataFinder::Merge().FindClientMergeSlotBy(slot->Index());
    if (!row) continue;
    row->State = std::string(MergeSlotStateName(slot->State()));
    // The name is left alone for an empty slot, as in the event save. The stored state decides on
    // loading.
    if (const MergeItem* item = slot->OwnedItem()) row->OwnedItem = std::string(MergeItemTypeName(item->Type()));
  }
  Data().Save(StorableDataType::MergeBoard, false);
  engine::Debug::Log("[Merge] Save");
}

void MergeBoard::GainExp(int32_t exp) {
  if (_boardType == MergeBoardType::Event) {
    if (_mergeEventData) Managers::MergeEvent().GainExp(_mergeEventData->MergeEventCode, exp);
  } else {
    Managers::Game().GainMergeExp(exp);
  }
}

int32_t MergeBoard::Level() const {
  // Level 1 stands in while no event or player data is there, so item picking has a level to work
  // with. The normal board uses the player's level, an event board its own.
  if (_boardType == MergeBoardType::Event) return _mergeEventData ? _mergeEventData->MergeEventLv : 1;
  const Json_Client_Player* player = Data().PlayerData();
  return player ? player->MergeLevel : 1;
}

const RecordList<Json_Client_MergeMission>& MergeBoard::Missions() const {
  // Static because the function returns a reference, which has to outlive the call.
  static const RecordList<Json_Client_MergeMission> kNone;
  if (_boardType == MergeBoardType::Event) return _mergeEventData ? _mergeEventData->Client_MergeMissionList : kNone;
  return Data().Client_MergeMission;
}

std::shared_ptr<Json_Client_MergeInventory> MergeBoard::FindInventoryEmpty() const {
  if (_boardType == MergeBoardType::Event)
    return _mergeEventData ? Managers::MergeEvent().FindClientMergeInventoryEmpty(_mergeEventData->MergeEventCode) : nullptr;
  return DataFinder::Merge().FindClientMergeInventoryEmpty();
}

RecordList<Json_Client_MergeInventory>& MergeBoard::InventoryList() const {
  static RecordList<Json_Client_MergeInventory> kNone;
  // Callers get a list they can modify, so the shared fallback is emptied on each call. Otherwise
  // an entry added to it once would show up for later callers.
  kNone.clear();
  if (_boardType == MergeBoardType::Event) return _mergeEventData ? _mergeEventData->Client_MergeInventoryList : kNone;
  return Data().Client_MergeInventoryList;
}

std::string MergeBoard::BoardCode() const {
  // The type is tested as well as the pointer, because switching back to the normal board leaves
  // the last event's data in place.
  if (_boardType == MergeBoardType::Event && _mergeEventData) return _mergeEventData->MergeEventCode;
  return "Normal";
}

std::vector<MergeSlot*> MergeBoard::Slots() const {
  std::vector<MergeSlot*> slots;
  for (const auto& slot : _mergeSlotList) slots.push_back(slot.get());
  return slots;
}

MergeSlot* MergeBoard::SlotAt(int32_t index) const {
  // Saved rows can carry any index, so both ends are checked. With 63 slots, 0 to 62 are valid,
  // and -1 or 63 gives null, which loading logs and skips.
  if (index < 0 || index >= static_cast<int32_t>(_mergeSlotList.size())) return nullptr;
  return _mergeSlotList[static_cast<size_t>(index)].get();
}
