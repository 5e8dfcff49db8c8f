/*
 * Runs the chain of guide goals. CheckMission picks a row of the client list and keeps a shared
 * pointer to it, so progress written to that row shows at the next UpdateUIText, which also
 * decides whether the goal can be claimed. A tap enters Complete, which goes on to GetReward and,
 * once the reward is granted, to EarnComplete; that one marks the row, saves and calls
 * CheckMission for the next goal. Until CheckMission has chosen a goal, drawing and tapping do
 * nothing.
 */
#include "missions/guide/UI_GuideMission.h"

#include <fmt/format.h>

#include <vector>

#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/ResourceManager.h"
#include "core/SceneManagerEx.h"
#include "core/UIManager.h"
#include "core/rewards/CurrencyIndex.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/CookwareDataHandler.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/MissionDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/text/Format.h"
#include "engine/text/Split.h"
#include "housing/ResidentManager.h"
#include "missions/TutorialManager.h"
#include "missions/guides/GuideHand.h"
#include "missions/mentor/GameMentor.h"
#include "restaurant/CookwareManager.h"
#include "server/SDKManager.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/MoneyType.h"
#include "state/records/Json_Client_Cookware.h"
#include "state/records/Json_Client_Player.h"

namespace {

constexpr const char* kCause = "Reward_GuideMission";

// Stored in the row's State. A goal moves from waiting to shown in CheckMission and from shown to
// rewarded in EarnComplete; CheckAllClear treats the first two as still open.
enum GuideState : int32_t { kWaiting = 0, kShown = 1, kRewarded = 2 };

// The analytics milestone of a goal, continuing the tutorial's "guide_1".."guide_11".
const char* Milestone(int32_t index) {
  // Each listed index maps to its value minus 99, so 111 gives guide_12 and 149 gives guide_50. An
  // index not listed, such as 115, gives null and EarnComplete then sends only the numbered event.
  switch (index) {
    case 111: return "guide_12";
    case 112: return "guide_13";
    case 113: return "guide_14";
    case 114: return "guide_15";
    case 116: return "guide_17";
    case 119: return "guide_20";
    case 124: return "guide_25";
    case 129: return "guide_30";
    case 149: return "guide_50";
    default: return nullptr;
  }
}

// Turns the found flag into a progress count of 1 or 0; a station without a client record counts
// as 0.
int32_t StationFound(std::string_view codeName) {
  const auto record = DataFinder::Cookware().FindClientCookwareBy(codeName);
  return record && record->IsFound ? 1 : 0;
}

void Save() { Managers::Data().Save(StorableDataType::GuideMission, false); }

}  // namespace

void UI_GuideMission::Awake() {
  UI_Button::Awake();
  Managers::UI().GuideMission = this;
  Managers::Observer().eDecoPointCounted.Add(this, &UI_GuideMission::UpdateUIText);
}

void UI_GuideMission::Start() {
  UI_Button::Start();
  if (Managers::Tutorial().IsTutorial)
    Disable();
  else
    Enable();
}

void UI_GuideMission::OnDestroy() {
  UI_Button::OnDestroy();
  // The managers may already be gone at shutdown, so nothing is unregistered then.
  if (!Managers::Instance()) return;
  Managers::Observer().eDecoPointCounted.Remove(this, &UI_GuideMission::UpdateUIText);
  // Clears the registration only if it still points here, so a panel that registered later keeps
  // its place.
  if (Managers::UI().GuideMission.Get() == this) Managers::UI().GuideMission = nullptr;
}

// Null rows are skipped, and an empty list counts as all clear, which hides the panel.
bool UI_GuideMission::CheckAllClear() const {
  for (const auto& row : Managers::Data().Client_GuideMissionList)
    if (row && (row->State == kWaiting || row->State == kShown)) return false;
  return true;
}

void UI_GuideMission::CheckMission() {
  if (CheckAllClear()) {
    Disable();
    return;
  }
  const auto& rows = Managers::Data().Client_GuideMissionList;
  std::shared_ptr<Json_Client_GuideMission> current;
  // A goal already shown wins over waiting ones, so a goal in progress is resumed after a reload
  // instead of being skipped for an earlier waiting row.
  for (const auto& row : rows)
    if (row && row->State == kShown) {
      current = row;
      break;
    }
  if (!current)
    for (const auto& row : rows)
      if (row && row->State == kWaiting) {
        current = row;
        break;
      }
  if (!current) {
    Disable();
    return;
  }
  // Saved at once, so the choice survives a restart and the next call finds the same row in the
  // first loop.
  current->State = kShown;
  Save();
  _curClientMission = current;
  _curModelMission = DataFinder::Mission().FindModelGuideMissionBy(current->Index);
  UpdateUIText();
}

// Counts only for the goal on display; progress for another key is dropped here, unlike in
// UpdateAccumulationMissionCount. This method does not save by itself.
void UI_GuideMission::UpdateMissionCount(std::string_view questName, int32_t count) {
  if (!_curClientMission || _curModelMission.CodeName != questName) return;
  _curClientMission->ChangeCount(count);
  if (Managers::Scene().CurrentSceneType == SceneType::Main && !CheckAllClear()) UpdateUIText();
}

// Adds to, or with isDirectAssignment replaces, the count of each goal with this key, whether or
// not it is the current one, so progress can build up before a goal's turn comes.
void UI_GuideMission::UpdateAccumulationMissionCount(std::string_view missionName, int32_t value,
                                                     bool isDirectAssignment) {
  DataManager& data = Managers::Data();
  for (const auto& model : data.Model_GuideMissionList) {
    if (model.CodeName != missionName) continue;
    for (const auto& row : data.Client_GuideMissionList) {
      if (!row || row->Index != model.Index) continue;
      // Summed in 64 bits so that a large count plus value cannot overflow before the cap. With a
      // target of 10, a count of 8 and a value of 5, the sum 13 is stored as 10.
      const int64_t next = isDirectAssignment ? int64_t{value} : int64_t{row->CurrentCount} + value;
      row->CurrentCount = static_cast<int32_t>(std::min<int64_t>(next, model.SuccessCount));
      break;
    }
  }
  Save();
  if (Managers::Scene().CurrentSceneType == SceneType::Main && !CheckAllClear()) UpdateUIText();
}

void UI_GuideMission::CheckReward() {
  // Reset first, so a reward text with missing or unreadable fields leaves 0 and not the previous
  // goal's reward. The second and third fields are read: "x/101/50" gives type 101 and value 50.
  _rewardType = 0;
  _rewardValue = 0;
  const std::vector<std::string> parts = engine::text::Split(_curModelMission.Reward, '/');
  if (parts.size() > 1) _rewardType = engine::text::ParseInt32(parts[1]).value_or(0);
  if (parts.size() > 2) _rewardValue = engine::text::ParseInt32(parts[2]).value_or(0);
}

// For goals that measure a present state, overwrites the count with the live value instead of
// adding up events. Other keys keep the count they have.
void UI_GuideMission::CheckOtherMissionCount() {
  if (!_curClientMission) return;
  const std::string& key = _curModelMission.CodeName;
  // A reference into the client row, so the assignments below change the stored progress itself;
  // saving is left to others.
  int32_t& count = _curClientMission->CurrentCount;
  const Json_Client_Player* player = Managers::Data().PlayerData();
  if (key == "Resident_Live") {
    count = static_cast<int32_t>(Managers::Resident().InResidenceList.size());
  } else if (key == "Player_Level") {
    if (player) count = player->Level;
  } else if (key == "Deploy_Furniture") {
    count = Managers::Data().DecoPoint;
  } else if (key == "Expansion") {
    if (player) count = player->MainExpansionCount - 1;
  } else if (key.starts_with("Cookware_") && key.ends_with("_Open")) {
    static constexpr std::string_view kStations[] = {"Millstone", "Griddle", "Mortar", "Kalguksu", "BrickOven",
                                                     "FishGrill"};
    // Cuts the 9 characters of "Cookware_" and the 5 of "_Open": "Cookware_Griddle_Open" has 21,
    // so 7 remain, "Griddle". A station outside the list leaves the count alone.
    const std::string_view station = std::string_view(key).substr(9, key.size() - 9 - 5);
    for (std::string_view known : kStations)
      if (known == station) count = StationFound("Cookware_" + std::string(station));
  }
}

// Also the handler of eDecoPointCounted, so it can run before a goal is chosen and then returns.
// Reward and live count are refreshed first because the icon, the texts and the completion test
// below read them.
void UI_GuideMission::UpdateUIText() {
  if (!_curClientMission) return;
  const std::string title = TranslateHandler::ReadText(_curModelMission.CodeName);
  CheckReward();
  CheckOtherMissionCount();
  if (engine::ui::Image* icon = _guideReward.Get()) {
    std::string name;
    if (const auto inventory = DataFinder::General().FindModelPlayerInventoryIdxBy(_rewardType)) name = inventory->CodeName;
    // Recipe rewards use a separate icon here: a code name RecipePiece_01 becomes
    // Guide_RecipePiece_01.
    if (name.find("Recipe") != std::string::npos) name = "Guide_" + name;
    icon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, name));
  }
  if (engine::ui::Text* text = _guideTMP.Get())
    text->SetText(fmt::format("{0}\n({1}/{2})", title, _curClientMission->CurrentCount, _curModelMission.SuccessCount));
  // A coin reward is stored as minutes of income, so it is written as a time; other rewards show
  // the plain number.
  if (engine::ui::Text* reward = _guideRewardTMP.Get())
    reward->SetText(rewards::CurrencyOf(_rewardType) == CurrencyIndex::Coin
                        ? TranslateHandler::ConvertTimeOneText("Minutes", _rewardValue)
                        : fmt::format("{0}", _rewardValue));
  // Cached for Complete and Enable, which rely on the last redraw and do not compare the counts
  // again.
  _isCompletable = _curClientMission->CurrentCount >= _curModelMission.SuccessCount;
  if (_isCompletable) {
    Completable();
  } else {
    SetHand(false);
    if (engine::GameObject* marker = _completableObject.Get()) marker->SetActive(false);
  }
  if (engine::ui::Text* text = _guideTMP.Get()) Managers::Font().SetupFont(*text);
}

void UI_GuideMission::Completable() {
  if (engine::GameObject* marker = _completableObject.Get()) marker->SetActive(true);
  // The hand follows the panel's own active flag, so a goal reached while the panel is hidden does
  // not show a hand; Enable turns it on later.
  SetHand(gameObject()->activeSelf());
}

void UI_GuideMission::SetHand(bool on) {
  engine::GameObject* hand = _guideHand.Get();
  if (!hand) return;
  hand->SetActive(on);
  if (on)
    if (GuideHand* guide = hand->GetComponent<GuideHand>()) guide->Play();
}

void UI_GuideMission::Complete() {
  if (!_curClientMission) return;
  if (!_isCompletable) {
    OnStartMentoring();
    return;
  }
  // A second tap during an open diamond request would ask for the same reward again.
  if (_isEarning) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Complete002);
  GetReward();
}

void UI_GuideMission::OnStartMentoring() {
  if (GameMentor* mentor = Managers::Game().Mentor.Get()) mentor->StartMentoring(_curModelMission.CodeName);
}

// Grants by reward type. Except for diamonds the grant is made at once and EarnComplete follows
// directly; an unknown type returns without it, so the goal stays shown and unrewarded.
void UI_GuideMission::GetReward() {
  GameManager& game = Managers::Game();
  const engine::BigNumber amount(static_cast<double>(_rewardValue));
  switch (_rewardType) {
    case 100: {
      // The value is a number of minutes: at 200 coins per minute a value of 30 pays 6000.
      const engine::BigNumber perMinute = Managers::Cookware().GetCookwarePricePerMin();
      const engine::BigNumber value = perMinute * amount;
      game.GainMoney(MoneyType::Coin, value, kCause, nullptr, true, false, false);
      engine::Debug::Log(fmt::format("!!! coin reward value : {0} / {1}", perMinute.ToString(), value.ToString()));
      EarnComplete();
      return;
    }
    case 101: {
      // The rows are copied through JSON so that the request can carry the list with this goal
      // already rewarded while the live row stays unchanged until the answer arrives.
      std::vector<Json_Client_GuideMission> rows;
      engine::json::FromJson(Managers::Data().ListToJsonString(StorableDataType::GuideMission), rows);
      for (Json_Client_GuideMission& row : rows)
        if (row.Index == _curClientMission->Index) row.State = kRewarded;
      Dump dump = ServerManager::CreateDump("GuideMission", engine::json::ToJson(rows));
      // The answer can come after the panel is destroyed; the handle then yields null and the
      // callbacks do nothing.
      const engine::Handle<UI_GuideMission> self(this);
      const int32_t index = _curClientMission->Index;
      // Set before the request, so a callback that runs inside EarnDiamond can clear it without
      // being overwritten afterwards.
      _isEarning = true;
      DiamondEarn earn{.type = "GuideMissionClear",
                       .subId = index,
                       .value = static_cast<double>(_rewardValue),
                       .cause = "GuideMission",
                       .dump = std::move(dump),
                       .isEffect = true};
      earn.done = [self, index] {
        UI_GuideMission* panel = self.Get();
        if (!panel) return;
        panel->_isEarning = false;
        // The goal is completed only if it is still the one the request was made for; otherwise a
        // different goal would be marked rewarded.
        if (panel->_curClientMission && panel->_curClientMission->Index == index) panel->EarnComplete();
      };
      earn.refused = [self] {
        if (UI_GuideMission* panel = self.Get()) panel->_isEarning = false;
      };
      const bool asked = game.EarnDiamond(std::move(earn));
      // No request was started, so the flag is cleared here to let the player tap again.
      if (!asked) _isEarning = false;
      return;
    }
    case 102: game.GainMoney(MoneyType::FishCoin, amount, kCause, nullptr, true, false, false); break;
    case 103: game.GainMoney(MoneyType::Catnip, amount, kCause, nullptr, true, false, false); break;
    case 104: game.GainMoney(MoneyType::Chur, amount, kCause, nullptr, true, false, false); break;
    case 105: game.GainMoney(MoneyType::GoldScoop, amount, kCause, nullptr, true, false, false); break;
    case 400: game.GainPlayerItem("RecipePiece_01", kCause, amount); break;
    case 401: game.GainPlayerItem("RecipePiece_02", kCause, amount); break;
    case 402: game.GainPlayerItem("RecipePiece_03", kCause, amount); break;
    default: return;
  }
  EarnComplete();
}

void UI_GuideMission::EarnComplete() {
  if (!_curClientMission) return;
  // Must precede CheckMission, which would otherwise find this row still shown and choose it
  // again.
  _curClientMission->State = kRewarded;
  Save();
  // Read before CheckMission replaces the current goal, so the events name the finished one.
  const int32_t index = _curClientMission->Index;
  if (SDKManager* sdk = Managers::Sdk()) {
    if (const char* milestone = Milestone(index)) sdk->SendEvent(milestone);
    sdk->SendEvent(fmt::format("GuideMission_{0}", index));
  }
  CheckMission();
}

void UI_GuideMission::Enable() {
  if (CheckAllClear()) {
    Disable();
    return;
  }
  UI_Button::Enable();
  // Brings back the hand that Disable switched off, without waiting for a redraw.
  if (_isCompletable && !Managers::Tutorial().IsTutorial) SetHand(true);
}

void UI_GuideMission::Disable() {
  UI_Button::Disable();
  SetHand(false);
}
