/*
 * Parses the "@" and "/" separated texts of event rows and player records into live lists, lets
 * callers change them, and formats them back into texts. Init has to run first, because the
 * lookups by code find only what it built. After that a change follows one path: find the event by
 * code, alter the live value, look up the record row by event index, rewrite the matching field
 * and save. The live lists are the source of the texts, so an edit made straight in a record text
 * is lost at its next rewrite. An unknown code changes nothing.
 */
#include "merge/MergeEventManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "engine/log/Debug.h"
#include "engine/text/CaseFolding.h"
#include "engine/text/Format.h"
#include "engine/text/Split.h"
#include "merge/board/MergeItem.h"
#include "merge/board/MergeSlot.h"
#include "missions/TutorialManager.h"
#include "server/EventLogic.h"
#include "server/ServerManager.h"

namespace {

// A text of the event row or record that does not parse.
struct TextError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

using engine::text::FormatInt;
using engine::text::Split;

// The "/" fields of every "@" entry; an empty text is an error.
std::vector<std::vector<std::string>> Entries(const std::string& text, const char* what, size_t fields) {
  // Fails at once on an empty text, so an event is never built with a list silently missing. With
  // three fields, "0/Empty/null@1/Empty/null" gives two entries of three strings each.
  if (text.empty()) throw TextError(std::string(what) + " is empty");
  std::vector<std::vector<std::string>> entries;
  for (const std::string& entry : Split(text, '@')) {
    std::vector<std::string> parts = Split(entry, '/');
    // Only too few fields is an error. The check lets Build index f[0] up to f[fields - 1] without
    // testing the size again, so the count passed in must cover the highest index used there.
    if (parts.size() < fields) throw TextError(std::string(what) + " entry \"" + entry + "\" lacks a field");
    entries.push_back(std::move(parts));
  }
  return entries;
}

// Throws instead of falling back to 0, because a made-up index or price would look like real data.
// `what` only names the text in the log line that Init writes.
int32_t Int(const std::string& text, const char* what) {
  const std::optional<int32_t> value = engine::text::ParseInt32(text);
  if (!value) throw TextError(std::string(what) + " field \"" + text + "\" is not a number");
  return *value;
}

bool Flag(const std::string& text, const char* what) {
  if (engine::text::EqualsIgnoreCaseAscii(text, "true")) return true;
  if (engine::text::EqualsIgnoreCaseAscii(text, "false")) return false;
  throw TextError(std::string(what) + " field \"" + text + "\" is not a flag");
}

// The spelling written here must stay one that Flag accepts, or the record could not be read back
// at the next start.
const char* FlagText(bool b) { return b ? "True" : "False"; }

std::string Joined(std::vector<std::string> entries) { return engine::text::Join(entries, "@"); }

DataManager& Data() { return Managers::Data(); }

void SaveRecord() { Data().Save(StorableDataType::EventMergeData, false); }

// Writes nothing when there is no server manager, so callers can audit without checking for one
// first.
void Audit(const std::string& type, const std::string& value, std::string prev, std::string change, std::string now,
           std::string_view cause) {
  if (ServerManager* server = Managers::Server())
    server->OnLog(type, value, std::move(prev), std::move(change), std::move(now), std::string(cause), false);
}

// One open event from its static row and record row; TextError when a text does not parse.
std::shared_ptr<MergeEventData> Build(const Json_Model_EventMergeData& row, const Json_Client_EventMergeData& record) {
  // The event is filled locally and returned only at the end. A TextError from any step below
  // drops the half-filled object, and Init never lists it.
  auto event = std::make_shared<MergeEventData>();
  event->MergeEventIndex = row.Index;
  event->MergeEventCode = row.EventCode;
  event->MergeEventLv = record.EventLv;
  event->MergeEventExp = record.EventEXP;
  event->MergeEventTokenValue = record.EventTokenValue;

  for (const auto& f : Entries(record.EventBoardState, "EventBoardState", 3)) {
    auto slot = std::make_shared<Json_Client_MergeBoard>();
    slot->Index = Int(f[0], "EventBoardState");
    // State and item stay plain text here. MergeBoard parses them when it loads the board, so an
    // unknown name there costs one slot and not the whole event.
    slot->State = f[1];
    slot->OwnedItem = f[2];
    event->Client_MergeBoardList.push_back(std::move(slot));
  }
  // This list comes from the static row and is never written back. The player's own orders are
  // read from the record text of the same name below, which has a different layout.
  for (const auto& f : Entries(row.EventMission, "EventMission (table)", 5)) {
    Json_Model_MergeMission m;
    m.Lv = Int(f[0], "EventMission (table)");
    m.BrownLv = Int(f[1], "EventMission (table)");
    m.GreenLv = Int(f[2], "EventMission (table)");
    m.RedLv = Int(f[3], "EventMission (table)");
    m.YellowLv = Int(f[4], "EventMission (table)");
    event->Model_MergeMissionList.push_back(m);
  }
  for (const auto& f : Entries(record.EventMission, "EventMission", 6)) {
    auto m = std::make_shared<Json_Client_MergeMission>();
    m->Index = Int(f[0], "EventMission");
    m->CharacterName = f[1];
    m->Item_01 = f[2];
    m->Item_02 = f[3];
    // Fields 4 and 5 are the two flags, in the order MissionText writes them. Changing one side
    // without the other would swap or break saved orders.
    m->IsSpecial = Flag(f[4], "EventMission");
    m->IsReroll = Flag(f[5], "EventMission");
    event->Client_MergeMissionList.push_back(std::move(m));
  }
  if (row.EventMergeItem.empty()) throw TextError("EventMergeItem is empty");
  event->MergeItemTypes = Split(row.EventMergeItem, '/');
  // The creation and order columns refer to the first four names by position, so a shorter list
  // would leave columns without a line.
  if (event->MergeItemTypes.size() < 4) throw TextError("EventMergeItem names fewer than four lines");
  for (const auto& f : Entries(row.EventCreateItem, "EventCreateItem", 9)) {
    Json_Model_MergeCreateItem c;
    // The pointer order is the field order of the text: field 0 goes to Cafe_Lv, field 3 to
    // Green_01 and field 8 to Yellow_02. Reordering this table changes the meaning of the static
    // data.
    int32_t* columns[] = {&c.Cafe_Lv, &c.Brown_01, &c.Brown_02, &c.Green_01, &c.Green_02,
                          &c.Red_01,  &c.Red_02,   &c.Yellow_01, &c.Yellow_02};
    for (size_t i = 0; i < 9; ++i) *columns[i] = Int(f[i], "EventCreateItem");
    event->Model_MergeCreateItemList.push_back(c);
  }
  for (const auto& f : Entries(record.EventInventory, "EventInventory", 3)) {
    auto slot = std::make_shared<Json_Client_MergeInventory>();
    slot->Index = Int(f[0], "EventInventory");
    slot->ItemName = f[1];
    slot->Open = Flag(f[2], "EventInventory");
    event->Client_MergeInventoryList.push_back(std::move(slot));
  }
  for (const auto& f : Entries(row.EventMergeShop, "EventMergeShop", 7)) {
    Json_Model_MergeShop s;
    s.Index = Int(f[0], "EventMergeShop");
    // The reward itself takes up three "/" fields, so the split pulled it apart and it is joined
    // again here. "1/a/b/5/3/100/2" gives Reward "a/b/5", LvLimit 3, Price 100 and BuyLimit 2.
    s.Reward = f[1] + "/" + f[2] + "/" + f[3];
    s.LvLimit = Int(f[4], "EventMergeShop");
    s.Price = Int(f[5], "EventMergeShop");
    s.BuyLimit = Int(f[6], "EventMergeShop");
    event->Model_MergeShopList.push_back(std::move(s));
  }
  // These entries belong to the player and are matched to the static offers by Index, not by
  // position in the list.
  for (const auto& f : Entries(record.ShopBuyCount, "ShopBuyCount", 2)) {
    auto s = std::make_shared<Json_Client_MergeShop>();
    s->Index = Int(f[0], "ShopBuyCount");
    s->BuyCount = Int(f[1], "ShopBuyCount");
    event->Client_MergeShopList.push_back(std::move(s));
  }
  return event;
}

// Subtracts from the first entry with that index and stops: with 3 left and a count of 1, 2
// remain. It works on whichever list it is given, so Purchase_MergeShop passes the live one and
// GetUpdateDumpData a copy.
void LowerBuyCount(RecordList<Json_Client_MergeShop>& shop, int32_t index, int32_t count) {
  for (auto& entry : shop)
    if (entry && entry->Index == index) {
      entry->BuyCount -= count;
      return;
    }
}

}  // namespace

void MergeEventManager::Init() {
  // Clearing first lets a second call rebuild the list without duplicates. Events handed out
  // earlier live on through their shared pointers, but they are no longer the ones found by code.
  _mergeEventList.clear();
  const auto& serverEvents = EventLogic::EventList;
  for (const Json_Model_EventMergeData& row : Data().Model_EventMergeDataList) {
    // Without a server event list no event counts as announced, so the list stays empty.
    if (!serverEvents) break;
    const bool announced = std::any_of(serverEvents->begin(), serverEvents->end(), [&](const EventData& e) {
      // The code is searched for as a substring of the payload. An empty code is ruled out first,
      // because find reports a match for an empty string in any payload.
      return !row.EventCode.empty() && e.payload.find(row.EventCode) != std::string::npos;
    });
    if (!announced) continue;
    std::shared_ptr<Json_Client_EventMergeData> record = DataFinder::Event().FindClientMergeEventBy(row.Index);
    if (!record) {
      engine::Debug::LogWarning("[MergeEvent] Skip " + row.EventCode + " : no record row " + FormatInt(row.Index));
      continue;
    }
    // The catch sits inside the loop so that one unreadable row costs only its own event. Only
    // TextError is caught; other exceptions leave Init.
    try {
      _mergeEventList.push_back(Build(row, *record));
    } catch (const TextError& e) {
      engine::Debug::LogWarning("[MergeEvent] Skip " + row.EventCode + " : " + e.what());
      continue;
    }
    // Has to follow the push_back, since it walks the event list. Running it again for events
    // already built only copies the same flags once more.
    UpdateInventoryData();
  }
}

// The returned pointer shares the live object, so a caller's edits to its lists are what the next
// Save_ call writes.
std::shared_ptr<MergeEventData> MergeEventManager::FindMergeEvent(std::string_view code) const {
  for (const auto& event : _mergeEventList)
    if (event->MergeEventCode == code) return event;
  return nullptr;
}

// The row is looked up afresh on each call and not kept, so the result can be null. Callers test
// for that and then change only the live state.
std::shared_ptr<Json_Client_EventMergeData> MergeEventManager::RecordOf(const MergeEventData& event) const {
  return DataFinder::Event().FindClientMergeEventBy(event.MergeEventIndex);
}

void MergeEventManager::UpdateInventoryData() {
  // An entry whose index has no row in the normal inventory keeps the flag it had. The new flags
  // reach the record text only when the inventory is next saved.
  for (const auto& event : _mergeEventList)
    for (const auto& entry : event->Client_MergeInventoryList)
      if (auto normal = DataFinder::Merge().FindClientMergeInventoryBy(entry->Index)) entry->Open = normal->Open;
}

std::shared_ptr<Json_Client_MergeInventory> MergeEventManager::FindClientMergeInventoryEmpty(std::string_view code) const {
  auto event = FindMergeEvent(code);
  if (!event) return nullptr;
  // Both spellings of an empty entry are accepted: PullMergeItem writes "null", while a parsed
  // field may be blank.
  for (const auto& entry : event->Client_MergeInventoryList)
    if (entry->Open && (entry->ItemName == "null" || entry->ItemName.empty())) return entry;
  return nullptr;
}

void MergeEventManager::Save_MergeBoard(std::string_view code, const std::vector<MergeSlot*>& slots) {
  auto event = FindMergeEvent(code);
  if (!event) return;
  // The position in `slots` is the board index, so the vector must be complete, in board order and
  // free of null pointers. A slot without a matching entry is passed over, because no entries are
  // added here.
  for (size_t i = 0; i < slots.size(); ++i) {
    for (const auto& entry : event->Client_MergeBoardList) {
      if (entry->Index != static_cast<int32_t>(i)) continue;
      entry->State = std::string(MergeSlotStateName(slots[i]->State()));
      // An empty slot leaves the old item name in the entry. That does not bring the item back,
      // because the board looks at the state first on loading and skips empty rows before reading
      // the name.
      if (const MergeItem* item = slots[i]->OwnedItem()) entry->OwnedItem = std::string(MergeItemTypeName(item->Type()));
      break;
    }
  }
  if (auto record = RecordOf(*event)) record->EventBoardState = BoardText(event->Client_MergeBoardList);
  SaveRecord();
}

// The passed order is not read. The caller must already have changed the row in the live list,
// because the whole list is written out.
void MergeEventManager::Save_MergeMission(std::string_view code, const Json_Client_MergeMission&) {
  auto event = FindMergeEvent(code);
  if (!event) return;
  if (auto record = RecordOf(*event)) record->EventMission = MissionText(event->Client_MergeMissionList);
  SaveRecord();
}

void MergeEventManager::Save_MergeInventory(std::string_view code) {
  auto event = FindMergeEvent(code);
  if (!event) return;
  if (auto record = RecordOf(*event)) record->EventInventory = InventoryText(event->Client_MergeInventoryList);
  SaveRecord();
}

void MergeEventManager::PullMergeItem(std::string_view code, const Json_Client_MergeInventory& inventory) {
  auto event = FindMergeEvent(code);
  if (!event) return;
  auto& list = event->Client_MergeInventoryList;
  for (auto& entry : list)
    if (entry->Index == inventory.Index) {
      // Only the name is cleared. The entry keeps its Index and Open flag, and takes both along
      // when the list is reordered below.
      entry->ItemName = "null";
      break;
    }
  // The stable form keeps the order within each group: items A, null, B become A, B, null. An
  // ordinary partition could shuffle the items the player sees.
  std::stable_partition(list.begin(), list.end(), [](const auto& entry) { return entry->ItemName != "null"; });
  Save_MergeInventory(code);
}

void MergeEventManager::Purchase_MergeShop(std::string_view code, int32_t index, int32_t count) {
  auto event = FindMergeEvent(code);
  if (!event) return;
  LowerBuyCount(event->Client_MergeShopList, index, count);
  if (auto record = RecordOf(*event)) record->ShopBuyCount = ShopBuyCountText(event->Client_MergeShopList);
  SaveRecord();
}

RecordList<Json_Client_EventMergeData> MergeEventManager::GetUpdateDumpData(std::string_view code, int32_t index,
                                                                          int32_t count) const {
  RecordList<Json_Client_EventMergeData> copy;
  // The list holds shared pointers, so each row is cloned. Copying the list alone would share the
  // rows, and the change below would reach the live records.
  for (const auto& row : Data().Client_EventMergeDataList)
    if (row) copy.push_back(std::make_shared<Json_Client_EventMergeData>(*row));
  auto event = FindMergeEvent(code);
  // For an unknown code the caller still gets the full copy, with no count lowered.
  if (!event) return copy;
  // The shop entries are cloned for the same reason: the count is lowered before any purchase has
  // been booked. Purchase_MergeShop makes the lasting change.
  RecordList<Json_Client_MergeShop> shop;
  for (const auto& entry : event->Client_MergeShopList) shop.push_back(std::make_shared<Json_Client_MergeShop>(*entry));
  LowerBuyCount(shop, index, count);
  for (auto& row : copy)
    if (row->Index == event->MergeEventIndex) {
      row->ShopBuyCount = ShopBuyCountText(shop);
      break;
    }
  return copy;
}

void MergeEventManager::ChangeToken(std::string_view code, double amount, std::string_view cause, bool gain) {
  auto event = FindMergeEvent(code);
  if (!event) return;
  auto record = RecordOf(*event);
  // `amount` is expected to be positive in both directions, with `gain` alone choosing the sign.
  // With a balance of 100, using 30 leaves 70 and audits 100, 30 and 70.
  event->MergeEventTokenValue += gain ? amount : -amount;
  // The old balance has to be read before the record is overwritten below, or the audit line would
  // show the new one twice over.
  const double previous = record ? record->EventTokenValue : 0;
  const double now = gain ? previous + amount : previous - amount;
  Audit(gain ? "eventtoken_earn" : "eventtoken_use", event->MergeEventCode + "_Token", engine::text::FormatFixed(previous, 0),
        engine::text::FormatFixed(amount, 0), engine::text::FormatFixed(now, 0), cause);
  if (record) record->EventTokenValue = event->MergeEventTokenValue;
  // Observers are told only after the live event and the record hold the new balance, so a
  // listener that reads either sees the current number.
  ObserverManager& hub = Managers::Observer();
  ObserverManager::Raise(gain ? hub.eGainMoneyByType : hub.eUseMoneyByType, MoneyType::EventCurrency);
  SaveRecord();
}

void MergeEventManager::GainToken(std::string_view code, double amount, std::string_view cause) {
  ChangeToken(code, amount, cause, true);
}

void MergeEventManager::UseToken(std::string_view code, double amount, std::string_view cause) {
  ChangeToken(code, amount, cause, false);
}

void MergeEventManager::GainExp(std::string_view code, int32_t exp) {
  if (Managers::Tutorial().IsTutorial) return;
  auto event = FindMergeEvent(code);
  if (!event) return;
  ObserverManager& hub = Managers::Observer();
  // At the top level the experience is dropped and nothing is saved. A level above the cap is
  // pulled back to it, and the gain is still announced so that listeners get their usual signal.
  if (event->MergeEventLv >= MergeDataHandler::kMaxMergeLevel) {
    event->MergeEventLv = MergeDataHandler::kMaxMergeLevel;
    ObserverManager::Raise(hub.eGainMergeExp);
    return;
  }
  const int32_t oldLevel = event->MergeEventLv;
  // Level and leftover experience come back together and are stored together. Storing just one
  // would leave experience that belongs to another level.
  const auto progress = DataFinder::Merge().AddMergeExp(oldLevel, event->MergeEventExp, exp);
  const int32_t level = progress.level;
  event->MergeEventLv = level;
  event->MergeEventExp = progress.exp;
  if (auto record = RecordOf(*event)) {
    record->EventLv = event->MergeEventLv;
    record->EventEXP = event->MergeEventExp;
  }
  SaveRecord();
  ObserverManager::Raise(hub.eGainMergeExp);
  // oldLevel was taken before the live event changed, which is what makes this comparison work.
  // Listeners hear of the gain first and of the level-up second.
  if (level == oldLevel) return;
  ObserverManager::Raise(hub.eMergeLevelUp);
  Audit(event->MergeEventCode + "_MergeLvUp", "LvUp1", FormatInt(level - 1), "1", FormatInt(level), "Event_MergeLevelUp");
}

// The order of index, state and item must match what Build reads from EventBoardState. Names must
// not contain "/" or "@", since nothing is escaped.
std::string MergeEventManager::BoardText(const RecordList<Json_Client_MergeBoard>& board) {
  std::vector<std::string> entries;
  for (const auto& e : board) entries.push_back(FormatInt(e->Index) + "/" + e->State + "/" + e->OwnedItem);
  return Joined(std::move(entries));
}

std::string MergeEventManager::MissionText(const RecordList<Json_Client_MergeMission>& missions) {
  std::vector<std::string> entries;
  for (const auto& m : missions)
    entries.push_back(FormatInt(m->Index) + "/" + m->CharacterName + "/" + m->Item_01 + "/" + m->Item_02 + "/" +
                      FlagText(m->IsSpecial) + "/" + FlagText(m->IsReroll));
  return Joined(std::move(entries));
}

// Entries are written in list order, so the sorting done by PullMergeItem survives a restart.
std::string MergeEventManager::InventoryText(const RecordList<Json_Client_MergeInventory>& inventory) {
  std::vector<std::string> entries;
  for (const auto& e : inventory) entries.push_back(FormatInt(e->Index) + "/" + e->ItemName + "/" + FlagText(e->Open));
  return Joined(std::move(entries));
}

// Writes the two fields that Build reads back from ShopBuyCount, for instance "1/2@2/0" for two
// offers.
std::string MergeEventManager::ShopBuyCountText(const RecordList<Json_Client_MergeShop>& shop) {
  std::vector<std::string> entries;
  for (const auto& e : shop) entries.push_back(FormatInt(e->Index) + "/" + FormatInt(e->BuyCount));
  return Joined(std::move(entries));
}
