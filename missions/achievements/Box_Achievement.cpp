/*
 * Counts an achievement's progress, shows it as a bar and a row of stamps, and turns a touched
 * stamp into a payment and a recorded claim. Init copies the model row, looks up the player's
 * record and draws; the stamps it makes call back into UpdateCompletes, which leads through
 * GainReward to EarnComplete. Progress is measured afresh by CheckCounting at each redraw, while
 * claims live in the record's Complete text, whose flags share positions with the split
 * SuccessCount and with _stampList. EarnComplete must rewrite Complete before anything is redrawn
 * or saved, because both the bar and the stamps read their claims from it.
 */
#include "missions/achievements/Box_Achievement.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "account/library/Speech_Library.h"
#include "core/popups/PopupLayout.h"
#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/LibraryDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/scene/FindInScenes.h"
#include "engine/text/Format.h"
#include "engine/text/Split.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "missions/achievements/MissionStamp.h"
#include "missions/achievements/StepTarget.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/MoneyType.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_Player.h"

namespace {

constexpr const char* kCause = "Reward_Achievment";

// Achievement names on the left; on the right the type codes that CheckCounting branches on and
// diamond requests carry. A name with no entry gets an empty code, and its progress is then the
// record's own CurrentCount.
constexpr std::pair<std::string_view, std::string_view> kTypeCodes[] = {
    {"Visit_NomalGuest", "Achieve_Visit_NormalGuest"},
    {"Visit_Celeb", "Achieve_Visit_SpecialGuest"},
    {"Count_Celeb", "Achieve_Type_SpecialGuest"},
    {"Information_Upgrade", "Achieve_InfoUpgrade"},
    {"Recipe_Upgrade", "Achieve_Recipe_Upgrade"},
    {"Use_Dia", "Achieve_Use_Diamond"},
    {"Use_Coin", "Achieve_Use_Coin"},
    {"Use_Chur", "Achieve_Use_Chur"},
    {"Use_FurnitureCoin", "Achieve_Use_FishCoin"},
    {"Get_Chur", "Achieve_Get_Chur"},
    {"Get_Furniture", "Achieve_Get_Furniture"},
    {"Owned_Furniture", "Achieve_Owned_Furniture"},
    {"Get_RemodelingDeco", "Achieve_Get_RemodelingDeco"},
    {"Delivery", "Achieve_Delivery"},
    {"Play_Remodeling", "Achieve_Play_Remodeling"},
    {"Fever_Balloon", "Achieve_Fever_Balloon"},
    {"Watch_AD", "Achieve_ViewAd"},
    {"SellFood", "Achieve_Sell_Food"},
    {"Clear_DailyMission", "Achieve_Daily_Complete"},
    {"Player_Level", "Achieve_PlayerLv"},
    {"Catching_Fairy", "Achieve_Catch_Fairy"},
    {"Catching_Enemy", "Achieve_Catch_BadGuest"},
    {"Cookware_Open", "Achieve_Cookware_Open"},
    {"Cookware_Skin", "Achieve_Owned_CookwareSkin"},
    {"Cookware_FishGrill_Deco", "Achieve_Open_FishGrill"},
    {"Cookware_Millstone_Deco", "Achieve_Open_Millstone"},
    {"Cookware_BrickOven_Deco", "Achieve_Open_Brickoven"},
    {"Cookware_Griddle_Deco", "Achieve_Open_Griddle"},
    {"Cookware_Mortar_Deco", "Achieve_Open_Mortar"},
    {"Cookware_Kalguksu_Deco", "Achieve_Open_Kalguksu"},
    {"Cookware_Cauldron_Deco", "Achieve_Open_Cauldron"},
    {"Open_Dessert_Store", "Achieve_Open_DessertCafe"},
    {"PlayerHouse_Entry", "Achieve_Visit_PlayerHouse"},
    {"PlayerHouse_Skin", "Achieve_Owned_House"},
    {"PlayerHouse_Expansion", "Achieve_Expansion_House"},
    {"Expansion", "Achieve_Expansion_Main"},
    {"Owned_Custom", "Achieve_Owned_Customize"},
    {"Resident_Talk", "Achieve_Resident_Talk"},
    {"Resident_Gift", "Achieve_Resident_Gift"},
    {"Resident_Invite", "Achieve_Resident_Invite"},
    {"Resident_MaxLevel", "Achieve_Resident_MaxLv"},
    {"Resident_HouseClear", "Achieve_Resident_Complete"},
    {"Resident_HouseCount", "Achieve_Resident_PlaceHouse"},
};

// The records an achievement counted from other records is counted from (beside its own row).
std::vector<StorableDataType> CountedFrom(std::string_view type) {
  if (type == "Achieve_Expansion_Main") return {StorableDataType::Player};
  if (type == "Achieve_Resident_MaxLv") return {StorableDataType::Resident};
  if (type == "Achieve_Owned_Customize") return {StorableDataType::Customize};
  if (type == "Achieve_Owned_CookwareSkin") return {StorableDataType::Cookware_Skin, StorableDataType::Cookware};
  return {};
}

bool IsBlank(const std::string& text) {
  // An empty string counts as blank, since all_of holds for an empty range. The lambda takes
  // unsigned char because isspace is undefined for negative char values, which bytes of UTF-8 text
  // can be.
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

// Builds the row without stamps and without a player record; Init has to follow to look up the
// record and to create the stamps.
Box_Achievement* Box_Achievement::Make(engine::GameObject* parent, const Json_Model_Achievement& row) {
  using namespace popup_layout;
  engine::GameObject* go = AddPanel(parent, "Box_Achievement_" + row.AchieveName, {0, 0}, {900, 200});
  go->AddComponent<engine::ui::Image>()->sprite = "Library_Box";
  auto* box = go->AddComponent<Box_Achievement>();
  box->_achievementNameTMP = AddLabel(go, "Txt_Name", {-250, 60}, {380, 50});
  box->_fill = AddPanel(go, "Img_Fill", {-250, 0}, {380, 30})->AddComponent<engine::ui::Image>();
  box->_fill->sprite = "Library_Fill";
  box->_fill->raycastTarget = false;
  box->_fillTMP = AddLabel(go, "Txt_Fill", {-250, 0}, {380, 30});
  box->_content = AddPanel(go, "Stamps", {200, 0}, {480, 180});
  auto* grid = box->_content->AddComponent<engine::ui::GridLayoutGroup>();
  // Same size as the panel MissionStamp::Make creates. Four stamps need 4 * 110 + 3 * 10 = 470,
  // which fits the 480 width of the content panel.
  grid->cellSize = {110, 150};
  grid->spacing = {10, 0};
  box->_model = row;
  return box;
}

MissionStamp* Box_Achievement::Stamp(std::size_t i) const { return i < _stampList.size() ? _stampList[i].Get() : nullptr; }

std::string Box_Achievement::GetType(std::string_view name) {
  for (const auto& [key, code] : kTypeCodes)
    if (key == name) return std::string(code);
  return {};
}

int Box_Achievement::CheckCounting(std::string_view name) const {
  const std::string type = GetType(name);
  const DataManager& data = Managers::Data();
  const Json_Client_Player* player = data.PlayerData();
  int count = 0;
  if (type == "Achieve_Type_SpecialGuest") {
    for (const auto& r : data.Client_GuestCelebList)
      if (r && r->Celeb_Get) ++count;
  } else if (type == "Achieve_Expansion_House") {
    // One is taken off so that the first floor is no progress: 3 owned floors count as 2. Without
    // a player record the count is 0.
    count = player ? player->FloorsOwnedCount - 1 : 0;
  } else if (type == "Achieve_Expansion_Main") {
    count = player ? player->MainExpansionCount - 1 : 0;
  } else if (type == "Achieve_Resident_Complete") {
    for (const auto& r : data.Client_ResidentHouseMissionList)
      if (r && r->Count > 0) count += r->Count;
  } else if (type == "Achieve_Resident_PlaceHouse") {
    for (const auto& r : data.Client_PlacementFurnitureList)
      if (r && !IsBlank(r->ResidentName)) ++count;
  } else if (type == "Achieve_Resident_MaxLv") {
    for (const auto& r : data.Client_ResidentList)
      if (r && r->Level > 9) ++count;
  } else if (type == "Achieve_Owned_House") {
    // Matches House anywhere in the code name, upper and lower case distinct, so a new furniture
    // code containing it would raise this count.
    for (const auto& r : data.Client_FurnitureList)
      if (r && r->CodeName.find("House") != std::string::npos) ++count;
  } else if (type == "Achieve_Owned_Customize") {
    for (const auto& r : data.Client_CustomizeList)
      if (r && r->Owned) ++count;
  } else if (type == "Achieve_Owned_CookwareSkin") {
    // Skins in a state other than 0, less one for each cookware not yet found: 12 such skins and 4
    // unfound cookwares give 8.
    for (const auto& r : data.Client_CookwareSkinList)
      if (r && r->State != 0) ++count;
    for (const auto& r : data.Client_CookwareList)
      if (r && !r->IsFound) --count;
  } else {
    count = _client ? _client->CurrentCount : 0;
  }
  return count;
}

std::string Box_Achievement::CompleteText(std::size_t thresholds, std::size_t position) {
  std::string text;
  for (std::size_t k = 0; k < thresholds; ++k) text += k <= position ? "true/" : "false/";
  return text;
}

// For "true/false/false/" this gives 1 with found set. Empty flags are passed over, so the piece a
// trailing slash can leave is never taken for an open step. An empty Complete gives 0 with found
// unset, and RecordClaim then claims the first step.
std::size_t Box_Achievement::FirstOpen(const std::vector<std::string>& flags, bool& found) {
  for (std::size_t i = 0; i < flags.size(); ++i)
    if (!flags[i].empty() && flags[i] != "true") {
      found = true;
      return i;
    }
  found = false;
  return 0;
}

std::size_t Box_Achievement::ThresholdCount() const { return engine::text::Split(_model.SuccessCount, '/').size(); }

void Box_Achievement::Init(const Json_Model_Achievement& model) {
  _model = model;
  _client = DataFinder::Library().FindClientAchievementBy(model.AchieveName);
  if (!_client) {
    gameObject()->SetActive(false);
    return;
  }
  _completes = engine::text::Split(_client->Complete, '/');
  _achievementNameTMP->SetText(TranslateHandler::ReadText(_model.AchieveName));
  InitializeStamps();
  // Comes after the stamps exist, because their height depends on the sibling index and on how
  // many there are.
  SetStampPositions();
  UpdateProgress();
  UpdateStamp();
  gameObject()->SetActive(true);
}

void Box_Achievement::SetStamp() {
  InitializeStamps();
  SetStampPositions();
}

void Box_Achievement::UpdateProgress() {
  const std::vector<std::string> thresholds = engine::text::Split(_model.SuccessCount, '/');
  const std::vector<std::string> flags = engine::text::Split(_client ? _client->Complete : std::string(), '/');
  const int count = CheckCounting(_model.AchieveName);
  const std::string* shownStep = nullptr;
  for (std::size_t i = 0; i < thresholds.size(); ++i) {
    if (thresholds[i].empty()) continue;
    if (i < flags.size() && flags[i] == "true") continue;
    shownStep = &thresholds[i];
    break;
  }
  if (!shownStep)
    for (auto it = thresholds.rbegin(); it != thresholds.rend(); ++it)
      if (!it->empty()) {
        // With no unclaimed step left, the last written threshold is shown, so a finished row
        // still has a target for its bar.
        shownStep = &*it;
        break;
      }
  const std::optional<double> target = shownStep ? step_target::Read(*shownStep) : std::optional<double>(0);
  if (!target) {
    // A step that cannot be read is never reached: an empty bar beside the step as written.
    _fill->fillAmount = 0.0f;
    _fillTMP->SetText(fmt::format("{0}/{1}", count, *shownStep));
    _fill->color = _proceedingColor;
    return;
  }
  // Capped at the target: a count of 37 against 10 reads "10/10" with a full bar, and 5 against 20
  // fills a quarter.
  const double shown = std::min<double>(count, *target);
  _fill->fillAmount = shown == 0 || *target == 0 ? 0.0f : static_cast<float>(shown) / static_cast<float>(*target);
  _fillTMP->SetText(fmt::format("{0}/{1}", step_target::PlainText(shown), step_target::PlainText(*target)));
  _fill->color = step_target::IsReached(count, target) ? _completedColor : _proceedingColor;
}

// Runs at each refresh: stamps that exist are kept and drawn again, and only missing ones are
// created. With thresholds 10/20/30, a count of 25 and the first flag true, stamp 0 is claimed,
// stamp 1 becomes available and turns achievable off, and stamp 2 stays in progress.
void Box_Achievement::InitializeStamps() {
  const std::vector<std::string> thresholds = engine::text::Split(_model.SuccessCount, '/');
  const std::vector<std::string> flags = engine::text::Split(_client ? _client->Complete : std::string(), '/');
  const int count = CheckCounting(_model.AchieveName);
  bool achievable = true;
  for (std::size_t i = 0; i < thresholds.size(); ++i) {
    if (thresholds[i].empty()) continue;
    MissionStamp* stamp = Stamp(i);
    // The list is padded with empty handles so that index equals threshold position. For "10//30"
    // slot 1 stays empty and the stamp for 30 sits in slot 2 under the number 3.
    if (!stamp) {
      while (_stampList.size() < i) _stampList.emplace_back();
      stamp = MissionStamp::Make(_content, static_cast<int>(i) + 1);
      if (_stampList.size() == i) _stampList.emplace_back(stamp);
      else _stampList[i] = engine::Handle<MissionStamp>(stamp);
    }
    // Has to come before Init, which reads the costume flag when it draws an available stamp.
    if (i + 1 == thresholds.size() && !_model.Reward.empty()) stamp->SetNonCurrencyStampReward(_model.Reward);
    const std::optional<double> target = step_target::Read(thresholds[i]);
    const bool claimed = i < flags.size() && flags[i] == "true";
    stamp->Init(count, target, claimed, achievable, true);
    if (!target) stamp->_successCountTMP->SetText(thresholds[i]);  // shown as written
    stamp->SetMoneyType(_model.Currency);
    if (auto* amount = stamp->_rewardTMP->GetComponent<engine::ui::Text>())
      amount->SetText(engine::text::FormatInt(_model.Quantity));
    // The callback holds a handle, not a raw pointer: a stamping still running when the row is
    // destroyed then does nothing here.
    const engine::Handle<Box_Achievement> self(this);
    stamp->OnStampApplied = [self](bool isIncludeCustomize) {
      if (Box_Achievement* box = self.Get()) box->UpdateCompletes(isIncludeCustomize);
    };
    // A claim takes the first open step, so none after an open step that cannot be read is offered.
    achievable = achievable && stamp->Status() != StampStatus::StampAvailable && (target || claimed);
  }
}

void Box_Achievement::SetStampPositions() {
  for (auto& h : _stampList)
    if (MissionStamp* stamp = h.Get()) stamp->SetPosition();
}

// Redraws the stamps and derives the record's State from them: RewardAvailable as soon as one can
// be stamped, otherwise decided by the last stamp alone. The change stays in memory until
// EarnComplete saves.
void Box_Achievement::UpdateStamp() {
  InitializeStamps();
  if (!_client) return;
  MissionStamp* last = nullptr;
  for (auto& h : _stampList) {
    MissionStamp* stamp = h.Get();
    if (!stamp) continue;
    if (stamp->Status() == StampStatus::StampAvailable) {
      _client->State = static_cast<int32_t>(AchievementStatus::RewardAvailable);
      return;
    }
    last = stamp;
  }
  if (last) _client->State = last->Status() == StampStatus::Completed ? 2 : 0;
}

// Keeps the costume flag in a member because a diamond payment reaches EarnComplete only later,
// from the done callback.
void Box_Achievement::UpdateCompletes(bool isIncludeCustomize) {
  _isIncludeCustomize = isIncludeCustomize;
  GainReward();
}

void Box_Achievement::GainReward() {
  if (!_client) return;
  if (_model.Currency != static_cast<int32_t>(MoneyType::Diamond)) {
    // Paid at once; the step is recorded as a diamond grant records it.
    Managers::Game().GainMoney(static_cast<MoneyType>(_model.Currency), engine::BigNumber(_model.Quantity), kCause,
                               gameObject(), true);
    EarnComplete();
    return;
  }
  const std::string type = GetType(_model.AchieveName);
  DataManager& data = Managers::Data();
  // The trip through JSON yields rows separate from the live ones. The claim is written into this
  // copy for the request, so the live record stays unclaimed until done runs.
  RecordList<Json_Client_Achievement> copy =
      ParseRecordRows<Json_Client_Achievement>(RecordRowsToJson(data.Client_AchievementList));
  for (const auto& row : copy) {
    if (!row || row->Index != _client->Index) continue;
    bool found = false;
    const std::size_t i = FirstOpen(engine::text::Split(row->Complete, '/'), found);
    // Step numbers in the request start at 1: with "true/false/" the open position is 1 and
    // _sub_id becomes 2.
    if (found) _sub_id = static_cast<int>(i) + 1;
    row->Complete = CompleteText(ThresholdCount(), i);
  }
  Dump dump = ServerManager::CreateDump("Achievement", RecordRowsToJson(copy));
  for (StorableDataType kind : CountedFrom(type)) ServerManager::CarryCurrent(dump, kind);
  const engine::Handle<Box_Achievement> self(this);
  DiamondEarn earn{.type = type,
                   .subId = _sub_id,
                   .value = static_cast<double>(_model.Quantity),
                   .cause = kCause,
                   .dump = std::move(dump),
                   .isEffect = true};
  earn.done = [self] {
    if (Box_Achievement* box = self.Get()) box->EarnComplete();
  };
  const bool sent = Managers::Game().EarnDiamond(std::move(earn));
  (void)sent;
}

// _client must be set, which EarnComplete checks first. The step is found in _completes, so that
// list and the record's Complete are rewritten together: "true/false/false/" turns into
// "true/true/false/" in both, with _sub_id 2.
void Box_Achievement::RecordClaim() {
  bool found = false;
  const std::size_t i = FirstOpen(_completes, found);
  _sub_id = static_cast<int>(i) + 1;
  const std::string text = CompleteText(ThresholdCount(), i);
  _completes = engine::text::Split(text, '/');
  _client->Complete = text;
}

// Shared end of both payment paths. The claim is recorded first because the bar and stamps are
// drawn from it, and saving waits for UpdateStamp so that the new State is stored with the flags.
void Box_Achievement::EarnComplete() {
  if (!_client) return;
  _rewardList.clear();
  RecordClaim();
  UpdateProgress();
  UpdateStamp();
  Managers::Data().Save(StorableDataType::Achievement, false);
  if (_isIncludeCustomize && !_model.Reward.empty()) {
    std::string code = _model.Reward;
    std::replace(code.begin(), code.end(), '-', '_');
    Managers::Game().GainCustomize(code, kCause);
    _rewardList.push_back(RewardData{"Customize", code, "1"});
  }
  // Only a costume and diamonds get into the reward list, so a step paid in another currency
  // without a costume opens no reward display.
  if (_model.Currency == static_cast<int32_t>(MoneyType::Diamond))
    _rewardList.push_back(RewardData{"Dia", "101", engine::text::FormatInt(_model.Quantity)});
  if (Speech_Library* speech = engine::FindInLoadedScenes<Speech_Library>()) speech->CheckCondition();
  if (!_rewardList.empty()) Managers::Data().ShowReward(_rewardList);
}
