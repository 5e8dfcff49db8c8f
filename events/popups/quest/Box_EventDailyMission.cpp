/*
 * Shows one daily mission as a row and pays its reward. Init ties the row to a mission record and
 * its panel; SetMission then fills the name and reward, and UpdateCount fills the progress and
 * lets CheckCompleteable choose between stamp, claim button and move button. A claim runs through
 * GetReward and ends in EarnComplete, which shows the reward, marks the record complete and saves
 * it. Diamonds get there through a server claim, the other kinds right after they are added on the
 * device.
 */
#include "events/popups/quest/Box_EventDailyMission.h"

#include "core/popups/PopupLayout.h"
#include "core/AudioManager.h"
#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "core/rewards/CurrencyIndex.h"
#include "core/rewards/DiamondClaim.h"
#include "core/rewards/RewardKind.h"
#include "core/rewards/RewardIcon.h"
#include "core/utils/Random.h"
#include "core/utils/StringUtility.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/EventDailyMissionManager.h"
#include "events/TokenEventManager.h"
#include "events/popups/EventRewards.h"
#include "events/popups/quest/Panel_EventDailyMission.h"
#include "events/popups/token/TokenRewardIcon.h"
#include "missions/mentor/GameMentor.h"
#include "restaurant/CookwareManager.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/MoneyType.h"
#include "state/records/Json_Client_EventDailyMission.h"

namespace {

// Seconds between hiding the popup and the start of the mentoring in OnMove.
constexpr float kMoveDelay = 0.55f;

}  // namespace

Box_EventDailyMission* Box_EventDailyMission::Make(engine::GameObject* parent, std::string name) {
  using namespace popup_layout;
  engine::GameObject* root = AddPanel(parent, std::move(name), {0, 0}, {820, 165});
  auto* box = root->AddComponent<Box_EventDailyMission>();
  root->AddComponent<engine::ui::Image>()->sprite = "EventMission_Box";
  box->_missionNameTMP.push_back(AddLabel(root, "Txt_Name", {-120, 45}, {540, 50}));
  box->_missionProgressFill = AddPanel(root, "Img_Fill", {-120, -10}, {540, 30})->AddComponent<engine::ui::Image>();
  box->_missionProgressTMP = AddLabel(root, "Txt_Progress", {-120, -55}, {300, 40});
  box->_rewardIcon = AddPanel(root, "Icon_Reward", {220, 30}, {80, 80})->AddComponent<engine::ui::Image>();
  box->_rewardValueTMP = AddLabel(root, "Txt_RewardValue", {220, -40}, {180, 40});
  // The buttons reach the row through a handle, so a tap that arrives after the row is destroyed
  // does nothing.
  engine::Handle<engine::GameObject> owner(root);
  box->_btnReward = AddButton(root, "Btn_Reward", {290, 0}, "Button_Reward", [owner] {
                      if (owner)
                        if (auto* b = owner->GetComponent<Box_EventDailyMission>()) b->OnComplete();
                    })->gameObject();
  box->_btnMove = AddButton(root, "Btn_Move", {290, 0}, "TokenEvent_Go", [owner] {
                    if (owner)
                      if (auto* b = owner->GetComponent<Box_EventDailyMission>()) b->OnMove();
                  })->gameObject();
  box->_btnReward->transform().SetLocalScale({0.6f, 0.6f, 1});
  box->_btnMove->transform().SetLocalScale({0.6f, 0.6f, 1});
  box->_completePanel = AddPanel(root, "Complete", {290, 0}, {140, 140});
  box->_completePanel->AddComponent<engine::ui::Image>()->sprite = "EventAttend_Stamp";
  // All three share the right-hand side of the row and stay hidden until CheckCompleteable picks
  // one.
  for (engine::GameObject* part : {box->_btnReward, box->_btnMove, box->_completePanel}) part->SetActive(false);
  return box;
}

// Tells the mission that counts the day's other missions from an ordinary one. Its progress comes
// from the panel, its name carries the day, and its row keeps its place in the list. False without
// a record.
bool Box_EventDailyMission::IsClearQuest() const {
  return _questData && _questData->Quest_Name == EventDailyMissionManager::kClearMission;
}

// Can be called again to reuse the row for another mission, hence the reset of _claiming. The
// record and panel are kept as plain pointers and must outlive their use by the row.
void Box_EventDailyMission::Init(EventDailyMission_Quest* data, Panel_EventDailyMission* panel, int num) {
  _questData = data;
  _panel = panel;
  _questNum = num;
  _claiming = false;
  SetMission();
  UpdateCount();
}

void Box_EventDailyMission::SetMission() {
  if (!_questData) return;
  std::string name = TranslateHandler::ReadText(_questData->Quest_Name);
  // Puts the day into the clear mission's text: on day 3, "{n}" becomes "3".
  if (IsClearQuest() && _panel) Murkhollow::Utils::StringUtility::ReplaceAll(name, "{n}", engine::text::FormatInt(_panel->DailyNum()));
  for (engine::ui::Text* t : _missionNameTMP) t->SetText(name);
  token_reward::SetIcon(_rewardIcon, GetRewardCode(_questData->Reward_Type, _questData->Reward_Id));
  if (_rewardValueTMP) {
    // A coin reward is stored as minutes of income, not as coins, so it is shown as a time; the
    // coins are worked out only when it is claimed.
    if (rewards::KindOf(_questData->Reward_Type) == RewardKind::Currency &&
        rewards::CurrencyOf(_questData->Reward_Id) == CurrencyIndex::Coin)
      _rewardValueTMP->SetText(TranslateHandler::ConvertTimeOneText(
          "Minutes", static_cast<double>(engine::text::ParseInt(_questData->Reward_Value).value_or(0))));
    else
      _rewardValueTMP->SetText(_questData->Reward_Value);
  }
}

// Translates a reward's type and id into the code for its icon. Kinds not handled here give an
// empty string.
std::string Box_EventDailyMission::GetRewardCode(std::string_view type, std::string_view name) const {
  const RewardKind kind = rewards::KindOf(type);
  if (kind == RewardKind::Currency) return rewards::InventoryCodeName(name);
  if (kind == RewardKind::TokenEvent) {
    std::string code(name);
    // Only the first "Event" is replaced: "Event_Halloween25" becomes "EventCurrency_Halloween25".
    // A name without it is returned unchanged.
    if (const auto at = code.find("Event"); at != std::string::npos) code.replace(at, 5, "EventCurrency");
    return code;
  }
  if (kind == RewardKind::Randomgift) return "RandomGift";
  return {};
}

void Box_EventDailyMission::UpdateCount() {
  if (!_questData || !_panel) return;
  // The clear mission takes its count from the panel's completed missions; the others carry their
  // own.
  const double x = IsClearQuest() ? _panel->GetCompleteDailyCount() : _questData->Quest_Count;
  const double target = _questData->Quest_TargetCount;
  if (_missionProgressTMP)
    _missionProgressTMP->SetText(engine::text::FormatGeneral(x) + "/" + engine::text::FormatGeneral(target));
  // A target of 0 gives an empty bar instead of a division by zero; 3 of 4 fills it to 0.75.
  if (_missionProgressFill) _missionProgressFill->fillAmount = target > 0 ? static_cast<float>(x / target) : 0.0f;
  CheckCompleteable(x, target);
}

// Hides everything, then shows at most one part. It reads _questData without a check, so it relies
// on UpdateCount having tested it.
void Box_EventDailyMission::CheckCompleteable(double count, double targetCount) {
  _completePanel->SetActive(false);
  _btnReward->SetActive(false);
  _btnMove->SetActive(false);
  const bool clear = IsClearQuest();
  // Tested before the count, because a claimed mission still has its target reached and would
  // otherwise offer the reward again. Claimed rows sink to the end of the list.
  if (_questData->Quest_Complete) {
    _completePanel->SetActive(true);
    if (!clear) gameObject()->SetAsLastSibling();
  } else if (count >= targetCount) {
    _btnReward->SetActive(true);
    // Claimable rows move up to the second place, right behind the first sibling.
    if (!clear) gameObject()->SetSiblingIndex(1);
  } else if (!clear && _panel && _panel->_missionList.size() >= 2) {
    // Offered only for an unfinished ordinary mission, and only when the panel lists at least two
    // missions.
    _btnMove->SetActive(true);
  }
}

void Box_EventDailyMission::OnComplete() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  GetReward();
}

// Pays by kind of reward. A second tap is stopped by _claiming while a diamond claim is running
// and by Quest_Complete afterwards. Each branch that pays on the device calls EarnComplete itself.
void Box_EventDailyMission::GetReward() {
  if (!_questData || !_panel || _claiming || _questData->Quest_Complete) return;
  // Names the day and the event, such as "EventDailyMission_3_" followed by the event code.
  const std::string cause = "EventDailyMission_" + engine::text::FormatInt(_panel->DailyNum()) + "_" + _panel->EventCode();
  const std::string& type = _questData->Reward_Type;
  const std::string& id = _questData->Reward_Id;
  const std::string& value = _questData->Reward_Value;
  const int64_t amount = engine::text::ParseInt(value).value_or(0);
  const RewardKind kind = rewards::KindOf(type);
  const CurrencyIndex currency = rewards::CurrencyOf(id);
  GameManager& game = Managers::Game();
  if (kind == RewardKind::Currency && currency == CurrencyIndex::Coin) {
    // Minutes times the cookware's income per minute: at 200 coins a minute, a value of "30" pays
    // 6000.
    const engine::BigNumber coins = Managers::Cookware().GetCookwarePricePerMin() * engine::BigNumber(amount);
    game.GainMoney(MoneyType::Coin, coins, cause);
    // Reports the coins worked out above, since Reward_Value would show the minutes.
    EarnComplete(RewardData{type, id, coins.ToString()});
  } else if (kind == RewardKind::Currency && currency == CurrencyIndex::Diamond) {
    const auto rows = Managers::EventDailyMission().GetUpdateDumpData(_panel->Index(), _panel->DailyNum(), _questNum, true);
    Dump dump = ServerManager::CreateDump("ED_Mission", RecordRowsToJson(rows));
    // Stored before the claim starts, because its callback gets only the row and EarnComplete()
    // reads the reward from here.
    _pending = RewardData{type, id, value};
    // The claim is given the _claiming member that the check at the top of this method reads.
    rewards::ClaimDiamonds(*this, &Box_EventDailyMission::_claiming,
                           {.type = "EventDailyMission",
                            .subId = static_cast<int32_t>(amount),
                            .value = static_cast<double>(amount),
                            .cause = cause,
                            .dump = std::move(dump),
                            .isEffect = true},
                           [](Box_EventDailyMission& box) { box.EarnComplete(); });
  } else if (kind == RewardKind::Currency && (currency == CurrencyIndex::FishCoin || currency == CurrencyIndex::Catnip ||
                                              currency == CurrencyIndex::Chur)) {
    const MoneyType money = currency == CurrencyIndex::FishCoin ? MoneyType::FishCoin
                            : currency == CurrencyIndex::Catnip ? MoneyType::Catnip
                                                                : MoneyType::Chur;
    // Parsed as a BigNumber and not taken from the int64 amount, so a value beyond that range is
    // kept; unreadable text pays 0.
    game.GainMoney(money, engine::BigNumber::Parse(value).value_or(engine::BigNumber(0)), cause);
    EarnComplete(RewardData{type, id, value});
  } else if (kind == RewardKind::Currency) {
    // For the remaining currencies the reward id itself is the number of the player item.
    if (const auto idx = engine::text::ParseInt32(id)) game.GainPlayerItem(*idx, cause, engine::BigNumber(amount));
    EarnComplete(RewardData{type, id, value});
  } else if (kind == RewardKind::TokenEvent) {
    // The tokens go to the panel's event; Reward_Id is used only for display here.
    Managers::TokenEvent().GainToken(_panel->EventCode(), static_cast<double>(amount), cause, false);
    EarnComplete(RewardData{type, id, value});
  } else if (kind == RewardKind::Randomgift) {
    std::vector<int32_t> gifts;
    // Collects the candidates for the random gift: inventory rows of type 1 or 2, with null rows
    // skipped.
    for (const auto& row : Managers::Data().Model_PlayerInventoryList)
      if (row && (row->type == 1 || row->type == 2)) gifts.push_back(row->Index);
    // Without a candidate the method ends before EarnComplete, so the mission stays unclaimed and
    // can be tried again.
    if (gifts.empty()) return;
    Murkhollow::Utils::Random::ShuffleList(gifts);
    // The first entry after the shuffle is the random pick.
    game.GainPlayerItem(gifts.front(), cause, engine::BigNumber(amount));
    // Shown as a currency with the picked index, so the player sees the actual gift and not the
    // random-gift icon.
    EarnComplete(RewardData{"Currency", engine::text::FormatInt(gifts.front()), value});
  }
}

// Entry for the diamond claim, whose reward was put aside in _pending.
void Box_EventDailyMission::EarnComplete() { EarnComplete(_pending); }

// The common end of each claim. The row itself is not redrawn here; its stamp appears with the
// next UpdateCount.
void Box_EventDailyMission::EarnComplete(const RewardData& rewardData) {
  event_rewards::ShowRewards({rewardData});
  // Set before the save below, so that the completed state is part of what is written.
  if (_questData) _questData->Quest_Complete = true;
  if (_panel) Managers::EventDailyMission().SaveEventDailyMissionData(_panel->Index());
}

void Box_EventDailyMission::OnMove() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  if (!_questData || !_panel) return;
  // Copied before the popup is hidden: the delayed call then depends on neither the row nor its
  // record, which may be gone after 0.55 s.
  const std::string key = _questData->Quest_Name;
  _panel->PopupHide();
  DeferredCallHelper::DelayCallBack(
      kMoveDelay,
      [key] {
        if (!Managers::Instance()) return;
        if (GameMentor* mentor = Managers::Game().Mentor.Get()) mentor->StartMentoring(key);
      },
      true);
}
