/*
 * Shows one attendance day and pays its reward. Init loads the row and draws it plain, SetToday
 * then makes it touchable, and a touch goes to the surrounding popup rather than straight to
 * GainReward. Diamonds are paid through a request whose done callback leads to EarnComplete; other
 * items are granted on the spot and get there directly. EarnComplete marks the day claimed, saves
 * it and refreshes the box, the popup and the attendance button.
 */
#include "missions/attendance/Box_Attendance.h"

#include <fmt/format.h>

#include "core/rewards/CurrencyIndex.h"
#include "core/rewards/RewardData.h"
#include "core/rewards/RewardIcon.h"
#include "core/popups/PopupLayout.h"
#include "core/DeferredCallHelper.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/hud/buttons/UI_Attendance.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/json/Json.h"
#include "engine/text/Format.h"
#include "engine/text/Split.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "missions/attendance/Popup_Attendance.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Player.h"

namespace {

constexpr const char* kCause = "Reward_Attendance";
constexpr int32_t kClaimed = 2;

}  // namespace

void Box_Attendance::OnDestroy() {
  if (_rewardPanel) engine::tween::Kill(_rewardPanel);
}

void Box_Attendance::Init(const Json_Model_Attendance& data, int date) {
  _model = data;
  _date = date;
  _client = DataFinder::General().FindClientAttendanceBy(data.Index);
  // The parts are used by position: 1 is the item code and 2 the amount, while 0 is only passed on
  // to the reward popup.
  _rewards = engine::text::Split(data.Reward, '/');
  UpdateGUI();
}

void Box_Attendance::UpdateGUI() {
  // Stops the pulse first, or it would keep changing the alpha that is set to 0 next. Each refresh
  // ends in the plain look, so SetToday has to come after it.
  engine::tween::Kill(_rewardPanel);
  _rewardPanel->color.a = 0;
  _rewardableIcon->SetActive(false);
  _rewarded->SetActive(false);
  _dateTMP->SetText(fmt::format("{0}", _date));
  if (_client && !_client->Weather.empty())
    _weatherIcon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, _client->Weather));
  if (_rewards.size() > 1) _rewardIcon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, rewards::InventoryCodeName(_rewards[1])));
  _rewardValueTMP->SetText(_rewards.size() > 2 ? _rewards[2] : std::string());
  _rewarded->SetActive(_client && _client->State == kClaimed);
  Managers::Font().SetupFont(std::vector<engine::ui::Text*>{_dateTMP, _rewardValueTMP});
}

void Box_Attendance::SetToday() {
  if (!_client || _client->State == kClaimed) return;
  // Pulses without end. The explicit target is what lets UpdateGUI and OnDestroy stop it by
  // _rewardPanel.
  engine::tween::Fade(*_rewardPanel, 1, 1)->SetLoops(-1, engine::tween::LoopType::Yoyo)->SetTarget(_rewardPanel);
  _rewardableIcon->SetActive(true);
}

void Box_Attendance::OnSelected() {
  // The marker doubles as the flag for a claimable day: SetToday shows it, and UpdateGUI hides it
  // again.
  if (!_rewardableIcon->activeSelf()) return;
  if (Popup_Attendance* popup = gameObject()->GetComponentInParent<Popup_Attendance>()) popup->OnTryRewardOnly();
}

// True means the reward was paid or its request was accepted, not that a diamond payment is
// finished. EarnComplete reads three reward parts without checking, which the size test here
// covers.
bool Box_Attendance::GainReward() {
  if (!_client || _isEarning || _rewards.size() < 3) return false;
  const double amount = engine::text::ParseDouble(_rewards[2]).value_or(0.0);
  if (rewards::CurrencyOf(_rewards[1]) == CurrencyIndex::Diamond) {
    std::vector<Json_Client_Attendance> rows;
    // Parsed into separate rows, so the day is marked claimed in the request only; the live record
    // follows in EarnComplete.
    engine::json::FromJson(Managers::Data().ListToJsonString(StorableDataType::Attendance), rows);
    for (Json_Client_Attendance& row : rows)
      if (row.Index == _model.Index) row.State = kClaimed;
    Dump dump = ServerManager::CreateDump("Attendance", engine::json::ToJson(rows));
    const engine::Handle<Box_Attendance> self(this);
    // Raised before the request goes out, so that an answer arriving during the call can lower it.
    // Until then further calls return false.
    _isEarning = true;
    DiamondEarn earn{.type = kCause,
                     .subId = _model.Index,
                     .value = static_cast<double>(amount),
                     .cause = kCause,
                     .dump = std::move(dump),
                     .isEffect = true};
    earn.done = [self] {
      Box_Attendance* box = self.Get();
      if (!box) return;
      box->_isEarning = false;
      box->EarnComplete();
    };
    earn.refused = [self] {
      if (Box_Attendance* box = self.Get())
        box->_isEarning = false;
    };
    const bool asked = Managers::Game().EarnDiamond(std::move(earn));
    // No callback is counted on when the request was not accepted, so the flag is lowered here for
    // another try.
    if (!asked) _isEarning = false;
    return asked;
  }
  Managers::Game().GainPlayerItem(rewards::InventoryCodeName(_rewards[1]), kCause, engine::BigNumber(amount));
  EarnComplete();
  return true;
}

void Box_Attendance::EarnComplete() {
  DataManager& data = Managers::Data();
  if (Json_Client_Player* player = data.PlayerData()) {
    player->IsAttendance = true;
    data.Save(StorableDataType::Player, false);
  }
  if (_client) {
    _client->State = kClaimed;
    data.Save(StorableDataType::Attendance, false);
  }
  // Needs State set above, as that decides whether the claimed mark is shown.
  UpdateGUI();
  if (Popup_Attendance* popup = gameObject()->GetComponentInParent<Popup_Attendance>()) popup->SetTexts();
  if (UI_Attendance* button = Managers::UI().Attendance.Get()) button->Check_Notice();
  const RewardData reward{_rewards[0], _rewards[1], _rewards[2]};
  Managers::UI().ShowPopupWith("MailReward", std::vector<RewardData>{reward});
  // Captures nothing from the box, so it can still run after the box is destroyed.
  DeferredCallHelper::DelayCallBack(
      1.0f,
      [] {
        if (ServerManager* server = Managers::Server()) server->CompareSave(false);
      },
      true);
}

// Call once all siblings are in place; a box added later would leave this one without its line.
void Box_Attendance::DisableDotLineIfLast() {
  if (!_dotLine) return;
  const engine::GameObject* parent = gameObject()->parent();
  if (parent && parent->childCount() > 0 && parent->child(parent->childCount() - 1) == gameObject())
    _dotLine->SetActive(false);
}

Box_Attendance* Box_Attendance::Make(engine::GameObject* parent, std::string name) {
  using namespace popup_layout;
  engine::GameObject* go = AddPanel(parent, std::move(name), {0, 0}, {120, 220});
  go->AddComponent<engine::ui::Image>();
  auto* box = go->AddComponent<Box_Attendance>();
  engine::Handle<Box_Attendance> self(box);
  go->AddComponent<engine::ui::Button>()->onClick.Add(go, [self] {
    if (Box_Attendance* b = self.Get()) b->OnSelected();
  });
  engine::GameObject* panel = AddPanel(go, "RewardPanel", {0, 0}, {120, 220});
  box->_rewardPanel = panel->AddComponent<engine::ui::Image>();
  // Lets touches through to the button on the outer panel.
  box->_rewardPanel->raycastTarget = false;
  box->_dateTMP = AddLabel(go, "Txt_Date", {0, 85}, {110, 40});
  engine::GameObject* weather = AddPanel(go, "Img_Weather", {0, 30}, {70, 70});
  box->_weatherIcon = weather->AddComponent<engine::ui::Image>();
  box->_weatherIcon->raycastTarget = false;
  engine::GameObject* icon = AddPanel(go, "Img_Reward", {0, -35}, {70, 70});
  box->_rewardIcon = icon->AddComponent<engine::ui::Image>();
  box->_rewardIcon->raycastTarget = false;
  box->_rewardValueTMP = AddLabel(go, "Txt_Reward", {0, -90}, {110, 40});
  box->_rewardableIcon = AddPanel(go, "Rewardable", {40, 90}, {30, 30});
  box->_rewarded = AddPanel(go, "Rewarded", {0, 0}, {100, 100});
  box->_dotLine = AddPanel(go, "DotLine", {65, 0}, {10, 4});
  return box;
}
