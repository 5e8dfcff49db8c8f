/*
 * Works out what a mail's rewards do to the player's records, without changing the live lists.
 * Apply feeds the rewards one by one to a Granter, which edits private copies of the lists it
 * needs. Finish then writes each touched list as JSON into one dump. The first reward that cannot
 * be granted ends the run, and the result carries only the error, so a mail is granted whole or
 * not at all. Compress is a separate step on a finished dump.
 */
#include "account/mail/MailClaim.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/rewards/CurrencyIndex.h"
#include "core/rewards/RewardKind.h"
#include "core/rewards/RewardList.h"
#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/CustomizeDataHandler.h"
#include "data/handlers/EventDataHandler.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/GuestDataHandler.h"
#include "data/handlers/RemodelingDataHandler.h"
#include "engine/log/Debug.h"
#include "engine/math/BigNumber.h"
#include "engine/text/Format.h"
#include "server/ServerManager.h"
#include "state/Compression.h"
#include "state/ReadWriteJsonData.h"

namespace mail_claim {
namespace {

// A coin amount: a whole number, optionally followed by "h" (hours) or "m" (minutes) of offline
// income; or any big number.
std::optional<engine::BigNumber> ReadCoins(std::string_view value) {
  // For "3h" the "3" must parse as a whole number before the full text, suffix included, goes to
  // CoinAmount; "xh" is refused.
  if (!value.empty() && (value.back() == 'h' || value.back() == 'm')) {
    if (!engine::text::ParseInt32(value.substr(0, value.size() - 1))) return std::nullopt;
    return rewards::CoinAmount(value);
  }
  return engine::BigNumber::Parse(value);
}

// One kind's copy of the device's list, taken when a reward first touches the kind.
template <class T>
struct Copy {
  RecordList<T> rows;
  // Needed beside rows, since an empty list may also be a copy already taken.
  bool taken = false;
};

// Serves one run: the copies, the key order, the error and the jelly sum build up over the Apply
// calls and are not reset.
class Granter {
 public:
  bool Apply(const RewardData& reward);
  Grant Finish();
  std::string error;
  // Sum of the cat jelly granted so far, handed out separately from the inventory rows.
  int32_t catJelly = 0;

 private:
  // Returns the working copy of a list, made on first use. Later rewards get the same copy, so two
  // rewards of 50 on a row of 100 end at 200.
  template <class T>
  RecordList<T>& Take(Copy<T>& copy, const RecordList<T>& live, const char* key) {
    if (!copy.taken) {
      // The rows are pointers to records, so copying the list alone would share them with the
      // device. Going through JSON makes new records, and a failed run can simply be thrown away.
      copy.rows = ParseRecordRows<T>(RecordRowsToJson(live));
      copy.taken = true;
      // Recorded once per kind, so Finish writes each touched list once, in the order of first
      // use.
      order_.push_back(key);
    }
    return copy.rows;
  }
  // Always returns false, so callers can set the error and leave in one statement.
  bool Fail(const RewardData& reward, const std::string& why) {
    error = why + ": " + reward.rewardType + "/" + reward.rewardId + "/" + reward.rewardValue;
    return false;
  }
  bool Currency(const RewardData& reward);
  bool Furniture(const RewardData& reward);
  bool SetFurniture(const RewardData& reward);
  bool Customize(const RewardData& reward);
  bool SetCustomize(const RewardData& reward);
  bool TokenEvent(const RewardData& reward);
  bool Celeb(const RewardData& reward);
  bool Remodeling(const RewardData& reward, bool isSet);
  bool ProfileImage(const RewardData& reward);

  static void GiveFurniture(Json_Client_Furniture& row, int32_t count) {
    row.HeldQty += count;
    row.TotalQty += count;
    row.Owned = true;
    // Notices are raised only from 0; a row in another notice state keeps it.
    if (row.Notice == 0) row.Notice = 1;
    if (row.LibraryNotice == 0) row.LibraryNotice = 1;
  }
  // Costumes have no quantity, so receiving one already owned leaves it owned and can only raise
  // its notices.
  static void GiveCostume(Json_Client_Customize& row) {
    row.Owned = true;
    if (row.Notice == 0) row.Notice = 1;
    if (row.LibraryNotice == 0) row.LibraryNotice = 1;
  }

  std::vector<std::string> order_;
  Copy<Json_Client_PlayerInventory> inventory_;
  Copy<Json_Client_Furniture> furniture_;
  Copy<Json_Client_Customize> customize_;
  Copy<Json_Client_TokenEvent> tokenEvent_;
  Copy<Json_Client_Guest_Celeb> celeb_;
  Copy<Json_Client_Remodeling> remodeling_;
  Copy<Json_Client_ProfileImage> profileImage_;
};

bool Granter::Apply(const RewardData& reward) {
  // Kinds that fall to the default count as applied, without an entry in the dump.
  switch (reward.kind) {
    case RewardKind::Currency: return Currency(reward);
    case RewardKind::Furniture: return Furniture(reward);
    case RewardKind::SetFurniture: return SetFurniture(reward);
    case RewardKind::Customize: return Customize(reward);
    case RewardKind::SetCustomize: return SetCustomize(reward);
    case RewardKind::TokenEvent: return TokenEvent(reward);
    case RewardKind::Celeb: return Celeb(reward);
    case RewardKind::SetRemodeling: return Remodeling(reward, true);
    case RewardKind::RemodelingDeco:
    case RewardKind::Remodeling: return Remodeling(reward, false);
    case RewardKind::ProfileImage:
    case RewardKind::Profile: return ProfileImage(reward);
    default: return true;  // granted by the server ("Dia", "Gift", "IAP", ...)
  }
}

bool Granter::Currency(const RewardData& reward) {
  const auto index = engine::text::ParseInt32(reward.rewardId);
  if (!index) return Fail(reward, "not an inventory index");
  // Only coins accept the hour and minute forms; for other currencies the value must parse as a
  // big number.
  const CurrencyIndex currency = rewards::CurrencyOf(*index);
  const std::optional<engine::BigNumber> amount =
      currency == CurrencyIndex::Coin ? ReadCoins(reward.rewardValue) : engine::BigNumber::Parse(reward.rewardValue);
  if (!amount) return Fail(reward, "not an amount");
  // Stays empty for the other currencies, which is how the sum further down knows to leave
  // catJelly alone.
  std::optional<int32_t> jelly;
  // Cat jelly is also summed as a 32-bit whole number, so a value that is a valid big number but
  // does not fit is refused.
  if (currency == CurrencyIndex::CatJelly && !(jelly = engine::text::ParseInt32(reward.rewardValue))) return Fail(reward, "not a whole amount");
  auto& rows = Take(inventory_, Managers::Data().Client_PlayerInventoryList, "PlayerInventory");
  for (const auto& row : rows) {
    if (!row || row->Index != *index) continue;
    // A stored value that cannot be read counts as 0, so the row then holds just the reward's
    // amount.
    const engine::BigNumber sum = engine::BigNumber::Parse(row->value).value_or(engine::BigNumber(0)) + *amount;
    row->value = sum.ToString();
    engine::Debug::Log("!!! Mail Reward : " + amount->ToString() + " / " + row->value + " ");
    // Counted only once a matching row has been found and raised.
    if (jelly) catJelly += *jelly;
    return true;
  }
  return Fail(reward, "no inventory row");
}

bool Granter::Furniture(const RewardData& reward) {
  const auto count = engine::text::ParseInt32(reward.rewardValue);
  if (!count) return Fail(reward, "not a count");
  FurnitureDataHandler& handler = DataFinder::Furniture();
  const auto index = engine::text::ParseInt32(reward.rewardId);
  // The id may be a number or a code name, and the same choice of lookup is made again for the
  // client row.
  const bool known = index ? handler.FindServerFurnitureBy(*index) != nullptr
                           : handler.FindServerFurnitureBy(reward.rewardId) != nullptr;
  // An id without a server row is refused before the list is copied or searched.
  if (!known) return Fail(reward, "no furniture row");
  auto& rows = Take(furniture_, Managers::Data().Client_FurnitureList, "Furniture");
  // The search runs on the working copy passed in, not on the device's list.
  const auto row = index ? handler.FindClientFurnitureByMail(rows, *index)
                         : handler.FindClientFurnitureByMail(rows, std::string_view(reward.rewardId));
  GiveFurniture(*row, *count);
  return true;
}

bool Granter::SetFurniture(const RewardData& reward) {
  const auto set = engine::text::ParseInt32(reward.rewardId);
  const auto count = engine::text::ParseInt32(reward.rewardValue);
  if (!set || !count) return Fail(reward, "not a set number and count");
  engine::Debug::Log("!!! Mail Read : SetFurniture");
  FurnitureDataHandler& handler = DataFinder::Furniture();
  auto& rows = Take(furniture_, Managers::Data().Client_FurnitureList, "Furniture");
  const auto setList = handler.FindFurnitureListSetKindBy(*set);
  for (const auto& item : setList) {
    const std::size_t before = rows.size();
    // The reward's count goes to each piece: a count of 2 adds 2 to HeldQty and TotalQty of every
    // item in the set.
    GiveFurniture(*handler.FindClientFurnitureByMail(rows, item->Index), *count);
    engine::Debug::Log("!!! Set Furniture List : " + std::to_string(setList.size()) + " / Set List Count : " +
                       std::to_string(before) + " / Find Set List Count : " + std::to_string(rows.size()));
  }
  return true;
}

bool Granter::Customize(const RewardData& reward) {
  CustomizeDataHandler& handler = DataFinder::Customize();
  const auto index = engine::text::ParseInt32(reward.rewardId);
  const bool known = index ? handler.FindServerCustomizeBy(*index) != nullptr
                           : handler.FindServerCustomizeBy(reward.rewardId) != nullptr;
  // As with furniture, the id must be known to the server table before the copy is touched. The
  // reward value is not read for costumes.
  if (!known) return Fail(reward, "no costume row");
  auto& rows = Take(customize_, Managers::Data().Client_CustomizeList, "Customize");
  const auto row = index ? handler.FindClientCustomizeByMail(rows, *index)
                         : handler.FindClientCustomizeByMail(rows, std::string_view(reward.rewardId));
  GiveCostume(*row);
  return true;
}

bool Granter::SetCustomize(const RewardData& reward) {
  const auto set = engine::text::ParseInt32(reward.rewardId);
  if (!set) return Fail(reward, "not a set number");
  engine::Debug::Log("!!! Mail Read : Set Customize : " + reward.rewardId);
  CustomizeDataHandler& handler = DataFinder::Customize();
  DataManager& data = Managers::Data();
  auto& rows = Take(customize_, data.Client_CustomizeList, "Customize");
  // The indexes are gathered first, so the log can give the size of the whole set from the first
  // piece on.
  std::vector<int32_t> indexes;
  for (const auto& item : data.Model_CustomizeList)
    if (item && item->SetKind == *set) indexes.push_back(item->Index);
  for (int32_t index : indexes) {
    const std::size_t before = rows.size();
    GiveCostume(*handler.FindClientCustomizeByMail(rows, index));
    engine::Debug::Log("!!! Set Customize List : " + std::to_string(indexes.size()) + " / Set List Count : " +
                       std::to_string(before) + " / Find Set List Count : " + std::to_string(rows.size()));
  }
  return true;
}

bool Granter::TokenEvent(const RewardData& reward) {
  const auto amount = engine::text::ParseInt32(reward.rewardValue);
  if (!amount) return Fail(reward, "not an amount");
  const Json_Model_TokenEvent event = DataFinder::Event().FindModelTokenEventBy(std::string_view(reward.rewardId));
  // The lookup returns a row by value, not a pointer, so comparing the code is what tells a hit
  // from a miss.
  if (event.EventCode != reward.rewardId) return Fail(reward, "no token event");
  auto& rows = Take(tokenEvent_, Managers::Data().Client_TokenEventList, "TokenEvent");
  // The reward names the event by code, but the client rows are matched by the Index of the model
  // row just found.
  for (const auto& row : rows)
    if (row && row->Index == event.Index) {
      row->EventToken += *amount;
      return true;
    }
  return Fail(reward, "no token event row");
}

bool Granter::Celeb(const RewardData& reward) {
  const auto index = engine::text::ParseInt32(reward.rewardId);
  if (!index) return Fail(reward, "not a guest index");
  const Json_Model_Guest_Celeb guest = DataFinder::Guest().FindModelCelebBy(*index);
  // The Index test alone could accept a blank row for id 0, so an empty CodeName is refused too.
  if (guest.Index != *index || guest.CodeName.empty()) return Fail(reward, "no celebrity guest");
  auto& rows = Take(celeb_, Managers::Data().Client_GuestCelebList, "Guest_Celeb");
  for (const auto& row : rows)
    if (row && row->Index == guest.Index) {
      // The guest is marked as received; a second reward for the same guest changes nothing more.
      row->Celeb_Get = true;
      return true;
    }
  return Fail(reward, "no celebrity guest row");
}

bool Granter::Remodeling(const RewardData& reward, bool isSet) {
  engine::Debug::Log("[Mail] Mail Read : Set Remodeling : " + reward.rewardId);
  DataManager& data = Managers::Data();
  std::vector<int32_t> indexes;
  // A set number gathers every decoration whose SetKind equals it, while a single decoration is
  // found by code name. Both then share the loop below.
  if (isSet) {
    const auto set = engine::text::ParseInt32(reward.rewardId);
    if (!set) return Fail(reward, "not a set number");
    for (const auto& item : data.Model_RemodelingList)
      if (item.SetKind == *set) indexes.push_back(item.Index);
  } else {
    const Json_Model_Remodeling deco = DataFinder::Remodeling().FindModelRemodelingBy(std::string_view(reward.rewardId));
    // The row comes back by value, so its CodeName must equal the id asked for to count as found.
    if (deco.CodeName != reward.rewardId) return Fail(reward, "no decoration");
    indexes.push_back(deco.Index);
  }
  auto& rows = Take(remodeling_, data.Client_RemodelingList, "Remodeling");
  for (int32_t index : indexes) {
    const auto row = DataFinder::Remodeling().FindClientRemodelingByMail(rows, index);
    // Pieces marked earlier in this loop do no harm, because a failure discards the copies.
    if (!row) return Fail(reward, "no decoration row");
    row->Owned = true;
    row->Notice = true;
    if (isSet)
      engine::Debug::Log("[Mail] Set Remodeling List : " + std::to_string(indexes.size()) + " / Set List Count : " +
                         std::to_string(rows.size()) + " / Find Set List Count : " + std::to_string(rows.size()));
  }
  return true;
}

bool Granter::ProfileImage(const RewardData& reward) {
  auto& rows = Take(profileImage_, Managers::Data().Client_ProfileImageList, "ProfileImage");
  const auto row = DataFinder::General().FindClientProfileImageByMail(rows, reward.rewardId);
  // The existence check for profile images is this row itself; no model table is asked first.
  if (!row) return Fail(reward, "no profile image row");
  row->Owned = true;
  if (row->Notice == 0) row->Notice = 1;
  return true;
}

// Called after the last successful Apply. Kinds that no reward touched are absent from the dump.
Grant Granter::Finish() {
  Grant grant;
  grant.catJelly = catJelly;
  for (const std::string& key : order_) {
    std::string json;
    // The keys must match those given to Take. The last branch takes whatever remains as profile
    // images, so a new kind needs its own branch before it.
    if (key == "PlayerInventory") json = RecordRowsToJson(inventory_.rows);
    else if (key == "Furniture") json = RecordRowsToJson(furniture_.rows);
    else if (key == "Customize") json = RecordRowsToJson(customize_.rows);
    else if (key == "TokenEvent") json = RecordRowsToJson(tokenEvent_.rows);
    else if (key == "Guest_Celeb") json = RecordRowsToJson(celeb_.rows);
    else if (key == "Remodeling") json = RecordRowsToJson(remodeling_.rows);
    else json = RecordRowsToJson(profileImage_.rows);
    Dump one = ServerManager::CreateDump(key, std::move(json));
    // CreateDump returns a dump of its own for each list; their records are moved into a single
    // one.
    for (DumpData& record : one.dump) grant.dump.dump.push_back(std::move(record));
  }
  return grant;
}

}  // namespace

// An empty reward list gives an empty dump and no error. The live lists are still unchanged on
// return, so the caller has to use the dump for the grant to take effect.
Grant Apply(const std::vector<RewardData>& rewards) {
  Granter granter;
  for (const RewardData& reward : rewards)
    if (!granter.Apply(reward)) {
      // A fresh Grant is returned, so neither records nor a jelly sum from the earlier rewards get
      // out along with the error.
      Grant stopped;
      stopped.error = granter.error;
      return stopped;
    }
  return granter.Finish();
}

void Compress(Dump& dump) {
  // Only these two lists are compressed, in place; the other records keep their plain JSON, so a
  // reader has to go by the key.
  for (DumpData& record : dump.dump)
    if (record.key == "Furniture" || record.key == "Customize") record.data = Compression::CCompress(record.data);
}

}  // namespace mail_claim
