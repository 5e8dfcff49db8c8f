/*
 * Takes a token event from its code to a running popup: it looks the event up, paints the theme,
 * counts down the time left and pays out the next bonus. The start steps share the event pointer
 * found in Init, and a step that throws is reported while the chain goes on. A claim runs from
 * OnBonusReward through GainBonusReward to EarnComplete, which marks the bonus, saves, and lets
 * SettingBonusReward pick the next target. Token gains and spends arrive through the observer hub
 * while the popup is enabled. The factory in Register builds the widgets whose pointers the other
 * methods use.
 */
#include "events/popups/token/Popup_TokenEvent.h"

#include <algorithm>
#include <stdexcept>

#include "core/AudioManager.h"
#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "core/UpdateManager.h"
#include "core/popups/PopupFacility.h"
#include "core/rewards/CurrencyIndex.h"
#include "core/rewards/RewardKind.h"
#include "core/widgets/Category.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/TokenEventManager.h"
#include "events/notice/EventWindow.h"
#include "events/popups/EventRewards.h"
#include "events/popups/token/Panel_TokenEventAcquisition.h"
#include "events/popups/token/Panel_TokenEventShop.h"
#include "events/popups/token/Popup_TokenEventBonusList.h"
#include "events/popups/token/TokenEventTheme.h"
#include "events/popups/token/TokenRewardIcon.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_TokenEvent.h"

namespace tw = engine::tween;

namespace {

// Log key shared by Init and by the failure report in RunStep, so both land under one name on the
// server.
constexpr const char* kInitLog = "TokenEvent_Init";

// Formats progress as "have/need": 30 and 120 give "30/120".
std::string Fraction(double a, double b) {
  return engine::text::FormatGeneral(a) + "/" + engine::text::FormatGeneral(b);
}

}  // namespace

// Subscribes with this as the key, which is what OnDisable uses to take the handlers off again. A
// gain touches today's count and the balance; a spend touches the bonus progress and the balance.
void Popup_TokenEvent::OnEnable() {
  SystemPopup::OnEnable();
  ObserverManager& hub = Managers::Observer();
  hub.eGainToken.Add(this, [this] {
    UpdateTodayTokenText();
    UpdateTokenValueText();
  });
  hub.eUseToken.Add(this, [this] {
    UpdateBonusTokenText();
    UpdateTokenValueText();
  });
  // On the first enable no event has been looked up yet, so SettingTimer does the registering. A
  // later enable with time left resumes the countdown here, and _registered keeps the popup from
  // being added to the updater twice.
  if (_tokenEventData && _curTime > 0 && !_registered) {
    Managers::Updater().RegisterCustomUpdate(this);
    _registered = true;
  }
}

// The handlers capture this, so they must come off the hub whenever the popup is disabled. Without
// a Managers instance, as can happen at shutdown, there is no hub or updater to leave.
void Popup_TokenEvent::OnDisable() {
  if (!Managers::Instance()) return;
  Managers::Observer().eGainToken.RemoveAllOf(this);
  Managers::Observer().eUseToken.RemoveAllOf(this);
  if (_registered) Managers::Updater().RemoveCustomUpdate(this);
  _registered = false;
}

// Ends the updater registration if it is still held, and kills the bonus box tween, which loops
// without end and would otherwise keep working on a destroyed transform.
void Popup_TokenEvent::OnDestroy() {
  if (Managers::Instance() && _registered) Managers::Updater().RemoveCustomUpdate(this);
  _registered = false;
  if (_bonusBox) tw::Kill(&_bonusBox->transform());
}

// Resets the hide and claim guards, so a popup that was closed before can be hidden and claimed
// from again. An unknown code leaves _tokenEventData null; the steps that need the event then
// throw and are reported one by one.
void Popup_TokenEvent::Init(const std::string& eventCode) {
  _eventCode = eventCode;
  _isHide = false;
  _isBonus = false;
  if (ServerManager* server = Managers::Server()) server->OnLog(kInitLog, "Cur_EventCode", _eventCode, false);
  _tokenEventData = Managers::TokenEvent().FindTokenEventBy(_eventCode);
  RunStep(0);
}

// Runs one start step, reports the result and schedules the next. A failure never stops the chain,
// so the last step still gets its turn to show the popup. With seven steps, indexes 0 to 6 do work
// and the call with 7 returns at once.
void Popup_TokenEvent::RunStep(std::size_t step) {
  if (step >= std::size(kSteps)) return;
  const std::string name = kSteps[step];
  std::string failure;
  bool ok = true;
  try {
    RunStepAction(name);
  } catch (const std::exception& e) {
    ok = false;
    failure = e.what();
  }
  if (ok) {
    engine::Debug::Log("[EventInit] " + name + " Init Success");
  } else if (Managers::Instance()->IsDevServer) {
    // On a dev server the reason goes out as a game message. Elsewhere the server log gets just
    // the step name and "Failed", and the reason stays in the debug log.
    Managers::Game().SendMessage("[EventInit] " + name + " Init Failed\n" + failure);
  } else {
    if (ServerManager* server = Managers::Server()) server->OnLog(kInitLog, name, "Failed", false);
    engine::Debug::Log("[EventInit] " + name + " Init Failed\n" + failure);
  }
  // The popup is hidden until the last step, so the next step waits on the shared delay host.
  engine::Handle<engine::GameObject> owner(gameObject());
  // Holds a handle instead of this, because the popup may be destroyed during the delay; the chain
  // then simply ends.
  DeferredCallHelper::DelayCallBack(0.001f, [owner, step] {
    if (!owner) return;
    if (auto* popup = owner->GetComponent<Popup_TokenEvent>()) popup->RunStep(step + 1);
  });
}

// Maps the names in kSteps to methods. A name without a branch here does nothing and still counts
// as a success, so a new step needs an entry in both places.
void Popup_TokenEvent::RunStepAction(std::string_view name) {
  if (name == "SettingEvent") SettingEvent();
  else if (name == "SettingTimer") SettingTimer();
  else if (name == "UpdateTokenValueText") UpdateTokenValueText();
  else if (name == "UpdateTodayTokenText") UpdateTodayTokenText();
  else if (name == "SettingBonusReward") SettingBonusReward();
  else if (name == "CheckNotice") CheckNotice();
  else if (name == "SelectCategory") SelectCategory("Shop");
}

// The outline table decides whether the event has a theme: without an entry there, the method
// leaves before any colour, icon, sprite or the daily limit line is set. The other tables are
// optional one by one.
void Popup_TokenEvent::SettingEvent() {
  const auto outline = _eventColorDic.find(_eventCode);
  if (outline == _eventColorDic.end()) return;
  if (_outline) _outline->color = token_theme::ToColor(outline->second);
  if (auto shop = _eventShopPanelColor.find(_eventCode); shop != _eventShopPanelColor.end() && _shopPanelImage)
    _shopPanelImage->color = token_theme::ToColor(shop->second);
  token_reward::SetIcon(_eventIcon, _eventCode);
  token_reward::SetIcon(_tokenIcon, _eventCode);
  if (auto p = _eventPatterns.find(_eventCode); p != _eventPatterns.end() && _pattern) _pattern->sprite = p->second;
  if (auto s = _eventStalls.find(_eventCode); s != _eventStalls.end() && _stall) _stall->sprite = s->second;
  if (_todayLineTMP) {
    std::string line = TranslateHandler::ReadText("Event_TokenEvent_Currency_Limit");
    const std::string currency = TranslateHandler::ReadText(_eventCode + "_Currency");
    // Puts the currency's name in place of each "Replace" (7 characters) in the translated line.
    // The search resumes behind the inserted text, so a currency name that itself holds "Replace"
    // cannot make the loop endless.
    for (std::size_t at = line.find("Replace"); at != std::string::npos; at = line.find("Replace", at + currency.size()))
      line.replace(at, 7, currency);
    _todayLineTMP->SetText(line);
  }
}

// Without a known end time the label stays as it was built and no per-frame update is requested.
void Popup_TokenEvent::SettingTimer() {
  const std::optional<double> left = event_window::SecondsLeft(_eventCode);
  if (!left) return;
  _curTime = *left;
  if (!_registered) {
    Managers::Updater().RegisterCustomUpdate(this);
    _registered = true;
  }
}

// Runs from the updater once registered. _curTime itself keeps falling below zero and only the
// shown value is clamped; OnEnable relies on the sign to tell whether a countdown is worth
// resuming.
void Popup_TokenEvent::CustomUpdate() {
  _curTime -= engine::Time::deltaTime();
  // At the event's end the countdown stops at zero.
  if (_timerTMP)
    _timerTMP->SetText(TranslateHandler::ConvertTimeText(engine::TimeSpan::FromSeconds(std::max(0.0, _curTime))));
}

// Throws on a missing event so that RunStep can report the start step as failed.
void Popup_TokenEvent::UpdateTokenValueText() {
  if (!_tokenEventData) throw std::runtime_error("no listed event " + _eventCode);
  if (_tokenValueTMP) _tokenValueTMP->SetText(engine::text::FormatGeneral(_tokenEventData->TokenValue));
}

// Shows today's tokens as text and as a bar: 30 of a cap of 120 fills 0.25. A cap of zero gives an
// empty bar instead of a division by zero.
void Popup_TokenEvent::UpdateTodayTokenText() {
  if (!_tokenEventData) throw std::runtime_error("no listed event " + _eventCode);
  const TokenEventData& e = *_tokenEventData;
  if (_todayTMP) _todayTMP->SetText(Fraction(e.TokenTodayValue, e.TokenTodayMaxValue));
  if (_todayFill)
    _todayFill->fillAmount =
        e.TokenTodayMaxValue > 0 ? static_cast<float>(e.TokenTodayValue / e.TokenTodayMaxValue) : 0.0f;
}

// Redraws the bonus progress. The bar shows what is still missing, so it shrinks as tokens are
// spent: 30 of 120 leaves 1 - 0.25 = 0.75. The active state of _bonusComplete serves as the "whole
// ladder claimed" flag, so SettingBonusReward must set it before calling this.
void Popup_TokenEvent::UpdateBonusTokenText() {
  if (!_tokenEventData) return;
  const TokenEventData& e = *_tokenEventData;
  if (_bonusComplete && _bonusComplete->activeSelf()) {
    if (_bonusTMP) _bonusTMP->SetText(TranslateHandler::ReadText("Mission_Done"));
  } else {
    if (_bonusFill)
      _bonusFill->fillAmount =
          e.TokenTargetBonusValue > 0 ? static_cast<float>(1.0 - e.TokenBonusValue / e.TokenTargetBonusValue) : 0.0f;
    if (_bonusTMP) _bonusTMP->SetText(Fraction(e.TokenBonusValue, e.TokenTargetBonusValue));
  }
  // Once the target is reached the bar is forced empty, since a value above the target would make
  // the fraction negative: 150 of 120 gives -0.25. The box pulses only while its bonus can still
  // be claimed.
  if (e.TokenBonusValue >= e.TokenTargetBonusValue) {
    if (_bonusFill) _bonusFill->fillAmount = 0;
    if (_bonusFrame) _bonusFrame->color = _completeColor;
    if (_targetBonus && !_targetBonus->Bonus_Get) Pulse(true);
  }
}

// Kills the running tween first, so repeated calls do not stack loops, and puts the scale back to
// 0.8. When on, the box grows from 0.8 to 0.9 in half a second and starts over until the next call
// or OnDestroy.
void Popup_TokenEvent::Pulse(bool on) {
  if (!_bonusBox) return;
  engine::Transform& t = _bonusBox->transform();
  tw::Kill(&t);
  t.SetLocalScale({0.8f, 0.8f, 1});
  if (on) tw::Scale(t, 0.9f, 0.5f)->SetEase(tw::Ease::OutBack)->SetLoops(-1, tw::LoopType::Restart);
}

// Returns the box to its plain look, then chooses the bonus to show and stores its reward for the
// claim. The reset comes first because UpdateBonusTokenText at the end only adds the completed
// colour and the pulse; it does not remove them.
void Popup_TokenEvent::SettingBonusReward() {
  if (_bonusComplete) _bonusComplete->SetActive(false);
  Pulse(false);
  if (_bonusFrame) _bonusFrame->color = engine::Color::White();
  if (!_tokenEventData) throw std::runtime_error("no listed event " + _eventCode);
  std::vector<TokenEvent_Bonus>& bonuses = _tokenEventData->TokenEventBonusList;
  if (bonuses.empty()) throw std::runtime_error("the event has no bonus");
  _targetBonus = nullptr;
  // The first unclaimed bonus in list order is the target: with claimed flags yes, no, no it is
  // the second. _targetBonus points into the event's own vector, so adding or removing rows there
  // can leave it dangling until this method runs again.
  for (TokenEvent_Bonus& b : bonuses)
    if (!b.Bonus_Get) {
      _targetBonus = &b;
      break;
    }
  // With the whole ladder claimed, the last bonus stays on display under the stamp.
  if (!_targetBonus) {
    _targetBonus = &bonuses.back();
    if (_bonusComplete) _bonusComplete->SetActive(true);
  }
  _reward = RewardData{_targetBonus->Bonus_Type, _targetBonus->Bonus_Index,
                       engine::text::FormatGeneral(_targetBonus->Bonus_Value)};
  token_reward::SetIcon(_bonusIcon, token_reward::GetRewardCode(_bonusIcon, _reward.rewardType, _reward.rewardId));
  UpdateBonusTokenText();
}

// Refreshes the two notice dots. The advert dot needs a client row with this event's index and
// adverts left; null rows are skipped, and without an event or a matching row the dot is off.
void Popup_TokenEvent::CheckNotice() {
  TokenEventManager& tokens = Managers::TokenEvent();
  if (auto b = _categoryNoticeDic.find("Bonus"); b != _categoryNoticeDic.end())
    b->second->SetActive(tokens.CheckBonusRewardNotice(_eventCode));
  if (auto ad = _categoryNoticeDic.find("AD"); ad != _categoryNoticeDic.end()) {
    bool adLeft = false;
    if (_tokenEventData)
      for (const auto& row : Managers::Data().Client_TokenEventList)
        if (row && row->Index == _tokenEventData->TokenEventIndex) adLeft = row->ADCount > 0;
    ad->second->SetActive(adLeft);
  }
}

// Switches tabs by hiding the three pages and then filling and showing the chosen one. An unknown
// name leaves no tab selected and no page visible.
void Popup_TokenEvent::SelectCategory(const std::string& category) {
  if (_seletedCategory) _seletedCategory->Deseleted();
  _seletedCategory = nullptr;
  if (auto tab = _categoryDic.find(category); tab != _categoryDic.end()) {
    _seletedCategory = tab->second;
    _seletedCategory->Selected();
  }
  _selectedName = category;
  if (_mainArea) _mainArea->SetActive(true);
  _shopPanel->gameObject()->SetActive(false);
  _acquisitionPanel->gameObject()->SetActive(false);
  _packagePanel->SetActive(false);
  if (category == "Shop") {
    _shopPanel->Init(_eventCode);
    _shopPanel->gameObject()->SetActive(true);
    UpdateBonusTokenText();
  } else if (category == "Acquisition") {
    _acquisitionPanel->Init(_eventCode);
    _acquisitionPanel->gameObject()->SetActive(true);
  } else if (category == "Package") {
    // The package page lies beside the main area, not inside it, so the main area is hidden to
    // make room. The page gets the event code and its theme sprite as one tuple, with an empty
    // string when the theme lists none.
    if (_mainArea) _mainArea->SetActive(false);
    _packagePanel->SetActive(true);
    const auto sprite = _eventPackageUI.find(_eventCode);
    _packagePanel->SendMessage("Init", std::make_tuple(_eventCode, sprite != _eventPackageUI.end() ? sprite->second
                                                                                                   : std::string()));
  }
  PopupFacility& popups = Managers::UI().Popups();
  // The first selection, made by the last start step, brings the popup up and lifts the touch
  // block. Later tab changes find it visible and skip this.
  if (!popups.IsVisible(gameObject())) {
    Managers::UI().ShowPopup(kName);
    Managers::Game().SetIsTouchBlock(false);
  }
}

// Starts a claim only when the target is reached, the bonus is unclaimed and no claim is running.
// The guard is set before the grant, so a second tap cannot pay the same bonus twice.
void Popup_TokenEvent::OnBonusReward() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  if (_isBonus || !_tokenEventData || !_targetBonus) return;
  if (_tokenEventData->TokenBonusValue >= _tokenEventData->TokenTargetBonusValue && !_targetBonus->Bonus_Get) {
    _isBonus = true;
    GainBonusReward();
  }
}

// Grants the stored reward according to its kind. _rewards takes a copy because EarnComplete
// replaces _reward with the next bonus; for the same reason id, a reference into _reward, must not
// be read after EarnComplete.
void Popup_TokenEvent::GainBonusReward() {
  _rewards = {_reward};
  const std::string cause = _eventCode + " BonusReward";
  const RewardKind kind = _reward.kind;
  const std::string& id = _reward.rewardId;
  const int value = static_cast<int>(_targetBonus->Bonus_Value);
  GameManager& game = Managers::Game();
  engine::Handle<engine::GameObject> owner(gameObject());
  // The server may answer after the popup is gone, so the callback looks it up again through the
  // handle.
  auto complete = [owner] {
    if (!owner) return;
    if (auto* popup = owner->GetComponent<Popup_TokenEvent>()) popup->EarnComplete();
  };
  // Diamonds go through the server. The dump carries a copy of the bonus already marked as
  // claimed, while the live row stays unclaimed until the done callback reaches EarnComplete. The
  // other kinds are granted locally and completed in the same call.
  if (kind == RewardKind::Currency && rewards::CurrencyOf(id) == CurrencyIndex::Diamond) {
    TokenEvent_Bonus claimed = *_targetBonus;
    claimed.Bonus_Get = true;
    Dump dump = ServerManager::CreateDump(
        "TokenEvent", RecordRowsToJson(Managers::TokenEvent().GetUpdateDumpData(_eventCode, &claimed)));
    // A refusal keeps the guard for this opening: the bonus stays unclaimed.
    (void)game.EarnDiamond({.type = "TokenEvent_Bonus",
                            .subId = value,
                            .value = static_cast<double>(value),
                            .cause = cause,
                            .dump = std::move(dump),
                            .done = complete,
                            .isEffect = true});
  } else if (kind == RewardKind::Furniture) {
    game.UpdateFurnitureQty(id, value, cause, true, false);
    EarnComplete();
  } else if (kind == RewardKind::Customize) {
    game.GainCustomize(id, cause);
    EarnComplete();
  } else if (kind == RewardKind::Profile || kind == RewardKind::ProfileImage) {
    game.UnlockProfileImage(id, cause);
    EarnComplete();
  } else if (kind == RewardKind::Celeb) {
    if (const auto idx = engine::text::ParseInt32(id)) game.GainCeleb(*idx);
    EarnComplete();
  }
}

// Finishes a claim in a fixed order: the flag is set before SaveEventData, so the saved state
// includes it, and before CheckNotice, so the dot is judged on the new state.
void Popup_TokenEvent::EarnComplete() {
  if (!_targetBonus) return;
  _targetBonus->Bonus_Get = true;
  TokenEventManager& tokens = Managers::TokenEvent();
  tokens.SaveEventData(_eventCode);
  CheckNotice();
  bool celeb = false;
  for (const RewardData& r : _rewards) celeb = celeb || r.kind == RewardKind::Celeb;
  if (!celeb) {
    engine::Handle<engine::GameObject> owner(gameObject());
    // The claim guard is released when the reward display calls back, not when the grant is done.
    event_rewards::ShowRewards(_rewards, [owner] {
      if (owner)
        if (auto* popup = owner->GetComponent<Popup_TokenEvent>()) popup->_isBonus = false;
    });
  }
  // The manager moves its target on first. The claimed row is already flagged, so
  // SettingBonusReward then picks the next unclaimed bonus, or shows the stamp when none is left.
  tokens.UpdateTargetBonus(_eventCode);
  SettingBonusReward();
  UpdateBonusTokenText();
}

// Copies the event pointer and the colour into locals, so the callback holds nothing of this popup
// while the list is being opened. An event without a theme colour passes an empty optional.
void Popup_TokenEvent::OnShowBonusList() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  TokenEventData* data = _tokenEventData;
  const auto color = _eventColorDic.find(_eventCode);
  std::optional<std::array<int, 4>> outline;
  if (color != _eventColorDic.end()) outline = color->second;
  Managers::UI().ShowPopupThen<Popup_TokenEventBonusList>(
      Popup_TokenEventBonusList::kName, [data, outline](Popup_TokenEventBonusList& list) { list.Init(data, outline); });
}

void Popup_TokenEvent::OnHide() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  Hide();
}

void Popup_TokenEvent::Hide() { Hide(nullptr); }

// Only the first call after Init does anything. A repeated hide returns early and does not run its
// callback either.
void Popup_TokenEvent::Hide(std::function<void()> callback) {
  if (_isHide) return;
  _isHide = true;
  Managers::UI().HidePopup(kName);
  if (callback) callback();
}

// Registers the component, three operations that can be called by name, and the factory that
// builds the popup. The factory only wires widgets; the event's own content comes with Init.
void Popup_TokenEvent::Register() {
  engine::ComponentRegistry::Register<Popup_TokenEvent>("Popup_TokenEvent");
  engine::ComponentRegistry::RegisterOperation<Popup_TokenEvent>("Init", &Popup_TokenEvent::Init);
  engine::ComponentRegistry::RegisterOperation<Popup_TokenEvent>("SelectCategory", &Popup_TokenEvent::SelectCategory);
  engine::ComponentRegistry::RegisterOperation<Popup_TokenEvent>("CheckNotice", &Popup_TokenEvent::CheckNotice);
  PopupFacility::RegisterFactory("Popup_TokenEvent", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup(kName, {900, 1300});
    auto* popup = layout.root->AddComponent<Popup_TokenEvent>();
    engine::GameObject* root = layout.root.get();
    engine::GameObject* c = layout.container;
    // The tab callbacks keep this handle and check it on each tap, instead of relying on a raw
    // popup pointer.
    const engine::Handle<engine::GameObject> owner(root);
    token_theme::Apply(*popup);
    popup->_outline = c->AddComponent<engine::ui::Image>();
    popup->_pattern = AddPanel(c, "Img_Pattern", {0, 0}, {900, 1300})->AddComponent<engine::ui::Image>();
    popup->_stall = AddPanel(c, "Img_Stall", {0, 480}, {700, 200})->AddComponent<engine::ui::Image>();
    popup->_eventIcon = AddPanel(c, "Img_EventIcon", {-350, 560}, {100, 100})->AddComponent<engine::ui::Image>();
    popup->_timerTMP = AddLabel(c, "Txt_Timer", {0, 600}, {500, 50});
    popup->_tokenIcon = AddPanel(c, "Img_TokenIcon", {-160, 420}, {60, 60})->AddComponent<engine::ui::Image>();
    popup->_tokenValueTMP = AddLabel(c, "Txt_TokenValue", {-40, 420}, {200, 60});
    popup->_todayLineTMP = AddLabel(c, "Txt_TodayLine", {0, 350}, {700, 50});
    popup->_todayTMP = AddLabel(c, "Txt_Today", {250, 300}, {200, 40});
    popup->_todayFill = AddPanel(c, "Img_TodayFill", {-100, 300}, {500, 30})->AddComponent<engine::ui::Image>();

    // The button sits on the same object as the frame, so the whole box is the tap area. Icon,
    // stamp and notice are its children and scale along with the pulse.
    popup->_bonusBox = AddPanel(c, "Box_Bonus", {-250, 180}, {180, 180});
    popup->_bonusFrame = popup->_bonusBox->AddComponent<engine::ui::Image>();
    popup->_bonusBox->AddComponent<engine::ui::Button>()->onClick.Add(
        root, OnPopup(root, &Popup_TokenEvent::OnBonusReward));
    popup->_bonusIcon = AddPanel(popup->_bonusBox, "Icon_Reward", {0, 0}, {120, 120})->AddComponent<engine::ui::Image>();
    popup->_bonusComplete = AddPanel(popup->_bonusBox, "Complete", {0, 0}, {160, 160});
    popup->_bonusComplete->AddComponent<engine::ui::Image>()->sprite = "EventAttend_Stamp";
    popup->_bonusComplete->SetActive(false);
    engine::GameObject* bonusNotice = AddPanel(popup->_bonusBox, "Notice", {80, 80}, {30, 30});
    bonusNotice->AddComponent<engine::ui::Image>()->sprite = "Notice_Dot";
    bonusNotice->SetActive(false);
    popup->_categoryNoticeDic["Bonus"] = bonusNotice;
    popup->_bonusFill = AddPanel(c, "Img_BonusFill", {60, 180}, {360, 30})->AddComponent<engine::ui::Image>();
    popup->_bonusTMP = AddLabel(c, "Txt_Bonus", {60, 130}, {360, 40});
    AddButton(c, "Btn_BonusList", {330, 180}, "TokenEvent_BonusList", OnPopup(root, &Popup_TokenEvent::OnShowBonusList));

    float x = -280;
    // Places the tabs at x = -280, 0 and 280. The key is both the category passed to
    // SelectCategory and the index into _categoryDic, so the names must match the branches there.
    for (const char* key : {"Shop", "Acquisition", "Package"}) {
      const std::string name = key;
      engine::ui::Button* button = AddButton(c, "Category_" + name, {x, 40}, "TokenEvent_" + name, [owner, name] {
        if (!owner) return;
        if (auto* p = owner->GetComponent<Popup_TokenEvent>()) {
          if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
          p->SelectCategory(name);
        }
      });
      popup->_categoryDic[name] = button->gameObject()->AddComponent<Category>();
      x += 280;
    }
    // The advert dot hangs on the Acquisition tab and stays hidden until CheckNotice turns it on.
    engine::GameObject* adNotice = AddPanel(popup->_categoryDic["Acquisition"]->gameObject(), "Notice", {110, 30}, {30, 30});
    adNotice->AddComponent<engine::ui::Image>()->sprite = "Notice_Dot";
    adNotice->SetActive(false);
    popup->_categoryNoticeDic["AD"] = adNotice;

    popup->_mainArea = AddPanel(c, "Main", {0, -300}, {860, 620});
    popup->_shopPanelImage = popup->_mainArea->AddComponent<engine::ui::Image>();
    popup->_shopPanel = Panel_TokenEventShop::Make(popup->_mainArea, "Panel_Shop");
    popup->_acquisitionPanel = Panel_TokenEventAcquisition::Make(popup->_mainArea, "Panel_Acquisition");
    // The two rows of package boxes fit below the tabs.
    popup->_packagePanel = token_theme::MakePackagePage(c, {0, -330}, 0.7f);
    popup->_packagePanel->SetActive(false);

    AddButton(c, "Btn_Close", {400, 610}, "Close", OnPopup(root, &Popup_TokenEvent::OnHide));
    // The root is a member of layout, so it has to be moved out explicitly; the raw root pointer
    // taken earlier still names the same object.
    return std::move(layout.root);
  });
}
