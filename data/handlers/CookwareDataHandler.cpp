/*
 * Answers questions about cooking stations and their skins by searching the static tables and
 * player lists held by DataManager. To find a worn skin, the code takes the station kind from the
 * station's name, matches it against the skin row behind each skin record, then lets the State of
 * the first record with that Index decide. The player's own town and a visited town share this one
 * template and differ only in the list and the record lookup handed to it. No list is changed
 * here, but the record lookups return shared records, so a caller's edits reach the stored data.
 */
#include "data/handlers/CookwareDataHandler.h"

#include <optional>

#include "core/Managers.h"
#include "data/DataManager.h"
#include "data/handlers/LookupRules.h"
#include "missions/stations/Mission.h"
#include "restaurant/CookwareManager.h"
#include "restaurant/stations/CookwareArea.h"
#include "restaurant/stations/CookwareController.h"
#include "server/PlayerLogic.h"

namespace {

DataManager& Store() { return Managers::Data(); }

// The second part of a name split at "_" (up to the next "_"); none without an underscore.
std::optional<std::string_view> SecondPart(std::string_view name) {
  const std::size_t first = name.find('_');
  if (first == std::string_view::npos) return std::nullopt;
  const std::size_t second = name.find('_', first + 1);
  // For "Cookware_Oven_2" the underscores sit at 8 and 13, so 4 characters from 9 give "Oven";
  // "Cookware_Oven" has no second underscore and gives the rest of the name. The result is a view
  // into name and must not outlive that text.
  return name.substr(first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1);
}

// The equipped record among skins of the station kind: walks the records in order, keeps those
// whose skin row names the kind, and returns the first whose first record of the same Index is
// equipped.
template <class FirstOfIndex>
std::shared_ptr<Json_Client_Cookware_Skin> EquippedSkin(const CookwareDataHandler& handler,
                                                        const RecordList<Json_Client_Cookware_Skin>& records,
                                                        std::string_view stationName, FirstOfIndex&& firstOfIndex) {
  const auto kind = SecondPart(stationName);
  if (!kind) return nullptr;
  for (const auto& record : records) {
    if (!record) continue;
    // The match is by substring, so a kind that is part of another kind's name would also accept
    // that other station's skins. A record whose Index has no skin row is compared with an empty
    // CodeName and is passed over.
    if (handler.FindModelCookwareSkinIdxBy(record->Index).CodeName.find(*kind) == std::string::npos) continue;
    // State is read from the first record with this Index, not from the record at hand. With two
    // records of Index 5 in States 2 and 3, in that order, neither is returned, because both are
    // judged by State 2.
    const auto first = firstOfIndex(record->Index);
    if (first && first->State == static_cast<int32_t>(CookwareSkinState::Equipped)) return record;
  }
  return nullptr;
}

}  // namespace

Json_Model_Cookware CookwareDataHandler::FindModelCookwareBy(std::string_view name) const {
  return lookup::FindValue(Store().Model_CookwareList, [&](const Json_Model_Cookware& r) { return r.CodeName == name; });
}

Json_Model_Cookware CookwareDataHandler::FindModelCookwareBy(int32_t idx) const {
  return lookup::FindValueBy(Store().Model_CookwareList, &Json_Model_Cookware::Index, idx);
}

std::shared_ptr<Json_Client_Cookware> CookwareDataHandler::FindClientCookwareBy(std::string_view name) const {
  return lookup::FindRecordByRowCode(Store().Model_CookwareList, Store().Client_CookwareList, name);
}

std::shared_ptr<Json_Client_Cookware_Skin> CookwareDataHandler::FindClientCookwareSkinIdxBy(int32_t idx) const {
  return lookup::FindSharedBy(Store().Client_CookwareSkinList, &Json_Client_Cookware_Skin::Index, idx);
}

Json_Model_Cookware_Skin CookwareDataHandler::FindModelCookwareSkinBy(std::string_view name) const {
  return lookup::FindValue(Store().Model_CookwareSkinList,
                           [&](const Json_Model_Cookware_Skin& r) { return r.CodeName == name; });
}

Json_Model_Cookware_Skin CookwareDataHandler::FindModelCookwareSkinIdxBy(int32_t idx) const {
  return lookup::FindValueBy(Store().Model_CookwareSkinList, &Json_Model_Cookware_Skin::Index, idx);
}

std::vector<Json_Model_Cookware_Skin> CookwareDataHandler::FindModelCookwareSkinListBy(std::string_view name) const {
  std::string_view kind = name;
  // "Cookware_Oven" and plain "Oven" lead to the same rows. "Cookware" with no underscore gives an
  // empty list instead of being searched for as a kind.
  if (name.find("Cookware") != std::string_view::npos) {
    const auto part = SecondPart(name);
    if (!part) return {};
    kind = *part;
  }
  return lookup::FindAllValues(Store().Model_CookwareSkinList, [&](const Json_Model_Cookware_Skin& r) {
    return r.CodeName.find(kind) != std::string::npos;
  });
}

std::shared_ptr<Json_Client_Cookware_Skin> CookwareDataHandler::FindEquippedSkinBy(std::string_view name) const {
  return EquippedSkin(*this, Store().Client_CookwareSkinList, name,
                      [this](int32_t idx) { return FindClientCookwareSkinIdxBy(idx); });
}

std::shared_ptr<Json_Client_Cookware_Skin> CookwareDataHandler::OtherPlayer_FindEquippedSkinBy(
    std::string_view name) const {
  // The list and the Index lookup must come from the same player; pairing this list with
  // FindClientCookwareSkinIdxBy would judge the visited town's skins by the State of the player's
  // own records.
  return EquippedSkin(*this, PlayerLogic::OtherPlayer_CookwareSkin, name,
                      [this](int32_t idx) { return OtherPlayer_FindClientCookwareSkinIdxBy(idx); });
}

std::shared_ptr<Json_Client_Cookware_Skin> CookwareDataHandler::OtherPlayer_FindClientCookwareSkinIdxBy(
    int32_t idx) const {
  return lookup::FindSharedBy(PlayerLogic::OtherPlayer_CookwareSkin, &Json_Client_Cookware_Skin::Index, idx);
}

int32_t CookwareDataHandler::GetCookwareLevel() const {
  // Each link from controller to place to mission may be absent, and a missing one makes the next
  // null too, so one test before CookwareName is read covers them all.
  const CookwareController* controller = Managers::Cookware().Controller.Get();
  const CookwareArea* area = controller ? controller->OnMissionArea.Get() : nullptr;
  const Mission* mission = area ? area->CurrentMission() : nullptr;
  if (!mission) return 0;
  const auto record = FindClientCookwareBy(mission->CookwareName);
  return record ? record->CookwareLv : 0;
}
