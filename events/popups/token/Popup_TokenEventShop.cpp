/*
 * Runs the smaller token popup, with a balance, a countdown and just the shop and package tabs.
 * Init looks the event up and starts a chain of delayed steps, in which the tab selection brings
 * the popup on screen. The event pointer and the remaining time are shared by the steps, the
 * observer handlers and the per-frame update. Register's factory must have built the widgets
 * before Init runs.
 */
#include "events/popups/token/Popup_TokenEventShop.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "core/AudioManager.h"
#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "core/UpdateManager.h"
#include "core/popups/PopupFacility.h"
#include "core/widgets/Category.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/TokenEventManager.h"
#include "events/notice/EventWindow.h"
#include "events/popups/token/Panel_TokenEventShop.h"
#include "events/popups/token/TokenEventTheme.h"
#include "events/popups/token/TokenRewardIcon.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_TokenEvent.h"

namespace {

constexpr const char* kInitLog = "TokenEvent_Init";

}  // namespace

// Both token events change only the balance here. The countdown is taken up again when an event is
// known and time is left; before the first Init that is not the case, and the timer step registers
// instead.
void Popup_TokenEventShop::OnEnable() {
  SystemPopup::OnEnable();
  ObserverManager& hub = Managers::Observer();
  hub.eGainToken.Add(this, [this] { UpdateTokenValueText(); });
  hub.eUseToken.Add(this, [this] { UpdateTokenValueText(); });
  if (_tokenEventData && _curTime > 0 && !_registered) {
    Managers::Updater().RegisterCustomUpdate(this);
    _registered = true;
  }
}

// Takes the handlers off the hub, since they capture this, and leaves the updater. Without a
// Managers instance there is nothing to leave.
void Popup_TokenEventShop::OnDisable() {
  if (!Managers::Instance()) return;
  Managers::Observer().eGainToken.RemoveAllOf(this);
  Managers::Observer().eUseToken.RemoveAllOf(this);
  if (_registered) Managers::Updater().RemoveCustomUpdate(this);
  _registered = false;
}

// Drops an updater registration that is still held, so no frame update reaches a destroyed popup.
void Popup_TokenEventShop::OnDestroy() {
  if (Managers::Instance() && _registered) Managers::Updater().RemoveCustomUpdate(this);
  _registered = false;
}

// Clears the hide guard for a popup that is opened again, then starts the chain. The event may
// come back null; the steps cope with that or report it.
void Popup_TokenEventShop::Init(const std::string& eventCode) {
  _eventCode = eventCode;
  _isHide = false;
  if (ServerManager* server = Managers::Server()) server->OnLog(kInitLog, "Cur_EventCode", _eventCode, false);
  _tokenEventData = Managers::TokenEvent().FindTokenEventBy(_eventCode);
  RunStep(0);
}

// Runs the step named at this index and schedules the next one, whether or not it threw, until the
// index passes the end of kSteps.
void Popup_TokenEventShop::RunStep(std::size_t step) {
  if (step >= std::size(kSteps)) return;
  const std::string name = kSteps[step];
  try {
    if (name == "SettingEvent") {
      // The outline table acts as the switch for the whole theme: without an entry there, neither
      // icon nor pattern is set. The icon also needs its own entry in _eventIconDic.
      if (auto c = _eventColorDic.find(_eventCode); c != _eventColorDic.end()) {
        if (_outline) _outline->color = token_theme::ToColor(c->second);
        if (_eventIconDic.contains(_eventCode)) token_reward::SetIcon(_tokenIcon, _eventCode);
        if (auto p = _eventPatterns.find(_eventCode); p != _eventPatterns.end() && _pattern) _pattern->sprite = p->second;
      }
    } else if (name == "SettingTimer") {
      // Without a known end time nothing is registered and the timer label stays untouched. The
      // flag prevents a second registration when Init runs again.
      if (const std::optional<double> left = event_window::SecondsLeft(_eventCode)) {
        _curTime = *left;
        if (!_registered) {
          Managers::Updater().RegisterCustomUpdate(this);
          _registered = true;
        }
      }
    } else if (name == "UpdateTokenValueText") {
      // UpdateTokenValueText quietly ignores a missing event, so the check is made here to have
      // the step reported as failed.
      if (!_tokenEventData) throw std::runtime_error("no listed event " + _eventCode);
      UpdateTokenValueText();
    } else if (name == "CheckNotice") {
      CheckNotice();
    } else if (name == "SelectCategory") {
      SelectCategory("Shop");
    }
    engine::Debug::Log("[EventInit] " + name + " Init Success");
  } catch (const std::exception& e) {
    if (!Managers::Instance()->IsDevServer) {
      if (ServerManager* server = Managers::Server()) server->OnLog(kInitLog, name, "Failed", false);
      engine::Debug::Log("[EventInit] " + name + " Init Failed\n" + e.what());
    }
  }
  engine::Handle<engine::GameObject> owner(gameObject());
  // The handle guards against a popup destroyed during the delay; in that case the chain stops.
  DeferredCallHelper::DelayCallBack(0.001f, [owner, step] {
    if (!owner) return;
    if (auto* popup = owner->GetComponent<Popup_TokenEventShop>()) popup->RunStep(step + 1);
  });
}

void Popup_TokenEventShop::UpdateTokenValueText() {
  if (_tokenEventData && _tokenValueTMP) _tokenValueTMP->SetText(engine::text::FormatGeneral(_tokenEventData->TokenValue));
}

// Only the shown time is clamped to zero. _curTime goes on below it, and OnEnable then no longer
// resumes the countdown.
void Popup_TokenEventShop::CustomUpdate() {
  _curTime -= engine::Time::deltaTime();
  // At the event's end the countdown stops at zero.
  if (_timerTMP)
    _timerTMP->SetText(TranslateHandler::ConvertTimeText(engine::TimeSpan::FromSeconds(std::max(0.0, _curTime))));
}

// Lights the advert dot when the client row for this event has adverts left. Null rows are
// skipped, and without an event or a matching row the dot goes off.
void Popup_TokenEventShop::CheckNotice() {
  auto ad = _categoryNoticeDic.find("AD");
  if (ad == _categoryNoticeDic.end()) return;
  bool adLeft = false;
  if (_tokenEventData)
    for (const auto& row : Managers::Data().Client_TokenEventList)
      if (row && row->Index == _tokenEventData->TokenEventIndex) adLeft = row->ADCount > 0;
  ad->second->SetActive(adLeft);
}

// Clears the old tab and both pages before opening the chosen one, so two pages are never shown
// together. The shop page is filled before it becomes visible.
void Popup_TokenEventShop::SelectCategory(const std::string& category) {
  if (_seletedCategory) _seletedCategory->Deseleted();
  _seletedCategory = nullptr;
  if (auto tab = _categoryDic.find(category); tab != _categoryDic.end()) {
    _seletedCategory = tab->second;
    _seletedCategory->Selected();
  }
  if (_mainArea) _mainArea->SetActive(true);
  _shopPanel->gameObject()->SetActive(false);
  _packagePanel->SetActive(false);
  if (category == "Shop") {
    _shopPanel->Init(_eventCode);
    _shopPanel->gameObject()->SetActive(true);
  } else if (category == "Package") {
    // The package page is a sibling of the main area, which is therefore hidden. The message
    // carries the event code and the theme's sprite name, or an empty string when none is listed.
    if (_mainArea) _mainArea->SetActive(false);
    _packagePanel->SetActive(true);
    const auto sprite = _eventPackageUI.find(_eventCode);
    _packagePanel->SendMessage("Init", std::make_tuple(_eventCode, sprite != _eventPackageUI.end() ? sprite->second
                                                                                                   : std::string()));
  }
  // Shows the popup and lifts the touch block only if it is not visible yet, so switching tabs
  // later does not open it again.
  if (!Managers::UI().Popups().IsVisible(gameObject())) {
    Managers::UI().ShowPopup(kName);
    Managers::Game().SetIsTouchBlock(false);
  }
}

void Popup_TokenEventShop::OnHide() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  Hide();
}

void Popup_TokenEventShop::Hide() { Hide(nullptr); }

// The guard lets one hide through per Init; a repeated call skips its callback as well.
void Popup_TokenEventShop::Hide(std::function<void()> callback) {
  if (_isHide) return;
  _isHide = true;
  Managers::UI().HidePopup(kName);
  if (callback) callback();
}

// Makes Init and CheckNotice callable by name and registers the factory, which builds the widgets
// and leaves the event's content to Init.
void Popup_TokenEventShop::Register() {
  engine::ComponentRegistry::Register<Popup_TokenEventShop>("Popup_TokenEventShop");
  engine::ComponentRegistry::RegisterOperation<Popup_TokenEventShop>("Init", &Popup_TokenEventShop::Init);
  engine::ComponentRegistry::RegisterOperation<Popup_TokenEventShop>("CheckNotice", &Popup_TokenEventShop::CheckNotice);
  PopupFacility::RegisterFactory("Popup_TokenEventShop", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup(kName, {900, 1200});
    auto* popup = layout.root->AddComponent<Popup_TokenEventShop>();
    engine::GameObject* root = layout.root.get();
    engine::GameObject* c = layout.container;
    const engine::Handle<engine::GameObject> owner(root);
    token_theme::Apply(*popup);
    popup->_outline = c->AddComponent<engine::ui::Image>();
    popup->_pattern = AddPanel(c, "Img_Pattern", {0, 0}, {900, 1200})->AddComponent<engine::ui::Image>();
    popup->_timerTMP = AddLabel(c, "Txt_Timer", {0, 550}, {500, 50});
    popup->_tokenIcon = AddPanel(c, "Img_TokenIcon", {-160, 460}, {60, 60})->AddComponent<engine::ui::Image>();
    popup->_tokenValueTMP = AddLabel(c, "Txt_TokenValue", {-40, 460}, {200, 60});
    float x = -140;
    // Two tabs at x = -140 and 140. Each callback owns a copy of its name, because the loop
    // variable is gone by the time of a tap.
    for (const char* key : {"Shop", "Package"}) {
      const std::string name = key;
      engine::ui::Button* button = AddButton(c, "Category_" + name, {x, 380}, "TokenEvent_" + name, [owner, name] {
        if (!owner) return;
        if (auto* p = owner->GetComponent<Popup_TokenEventShop>()) {
          if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
          p->SelectCategory(name);
        }
      });
      popup->_categoryDic[name] = button->gameObject()->AddComponent<Category>();
      x += 280;
    }
    // In this popup the advert dot belongs to the Package tab; it stays off until CheckNotice
    // decides.
    engine::GameObject* adNotice = AddPanel(popup->_categoryDic["Package"]->gameObject(), "Notice", {110, 30}, {30, 30});
    adNotice->AddComponent<engine::ui::Image>()->sprite = "Notice_Dot";
    adNotice->SetActive(false);
    popup->_categoryNoticeDic["AD"] = adNotice;
    popup->_mainArea = AddPanel(c, "Main", {0, -150}, {860, 900});
    popup->_shopPanel = Panel_TokenEventShop::Make(popup->_mainArea, "Panel_Shop");
    // Attached to the container and not to _mainArea, because SelectCategory switches the main
    // area off while this page is open.
    popup->_packagePanel = token_theme::MakePackagePage(c, {0, -150});
    popup->_packagePanel->SetActive(false);
    AddButton(c, "Btn_Close", {400, 560}, "Close", OnPopup(root, &Popup_TokenEventShop::OnHide));
    return std::move(layout.root);
  });
}
