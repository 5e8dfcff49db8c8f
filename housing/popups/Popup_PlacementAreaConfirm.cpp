/*
 * Takes a piece of land through purchase, clearing time and completion, with one panel for each
 * stage. The stage comes from the grid's PlacementAreaUpdater when the popup is enabled, and a
 * per-frame update then moves the running panel on to the completed one. A purchase, free or paid,
 * leads to a routine that starts the clearing on the grid's SelectedArea and retries if that
 * throws. _isTimeComplete links the parts: it stops the countdown and makes closing the popup
 * count as completion.
 */
#include "housing/popups/Popup_PlacementAreaConfirm.h"

#include <exception>
#include <stdexcept>

#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/TimeManager.h"
#include "core/UIManager.h"
#include "core/UpdateManager.h"
#include "core/popups/PopupFacility.h"
#include "core/utils/StringUtility.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "housing/HousingManager.h"
#include "housing/expansion/PlacementAreaUpdater.h"
#include "housing/popups/Popup_Housing.h"
#include "missions/TutorialManager.h"
#include "server/AdvertisingManager.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_Player.h"
#include "world/camera/CameraController.h"
#include "world/grid/FloorArea.h"
#include "world/grid/GridManager.h"

namespace {

Popup_Housing* HousingPopup() { return dynamic_cast<Popup_Housing*>(Managers::Housing().HousingPopup); }

int32_t ExpansionCount() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  return player ? player->MainExpansionCount : 0;
}

int32_t AdvertsLeft() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  return player ? player->ExpandADCount : 0;
}

// Logs the value with the expansion count at the time of the call, and does nothing when there is
// no server manager.
void Audit(const char* value) {
  if (ServerManager* server = Managers::Server())
    server->OnLog(Popup_PlacementAreaConfirm::kAuditType, value, engine::text::FormatInt(ExpansionCount()), false);
}

// The part of the clearing's start shared by the tutorial and the normal road.
FloorArea& StartClearing() {
  FloorArea* land = Managers::Grid().SelectedArea.Get();
  // Thrown before anything is hidden or started, so a failed attempt changes nothing here.
  // Completion catches it and tries again.
  if (!land) throw std::runtime_error("no land is selected");
  if (Popup_Housing* housing = HousingPopup()) housing->Hide();
  Managers::Grid().HideExpandableArea();
  land->StartRunning();
  return *land;
}

}  // namespace

// Looked up on each use instead of being kept. Null means that no updater is set or that it is of
// another type, so callers must check.
PlacementAreaUpdater* Popup_PlacementAreaConfirm::Updater() const {
  return dynamic_cast<PlacementAreaUpdater*>(Managers::Grid().AreaUpdater.Get());
}

void Popup_PlacementAreaConfirm::OnEnable() {
  SystemPopup::OnEnable();
  // Paired with the removal in OnDisable, so the countdown runs just while the popup is enabled.
  Managers::Updater().RegisterCustomUpdate(this);
  Init();
}

void Popup_PlacementAreaConfirm::OnDisable() { Managers::Updater().RemoveCustomUpdate(this); }

void Popup_PlacementAreaConfirm::Init() {
  _isHide = false;
  // Cleared before the stage is chosen: SetComplatable returns early while this flag is set, and
  // with all the panels switched off below, a leftover true would leave the popup blank.
  _isTimeComplete = false;
  _isPurchaseComplete = false;
  Managers::Font().InitFontsInPopup(transform(), "Container");
  for (engine::GameObject* panel : _panels)
    if (panel) panel->SetActive(false);
  const PlacementAreaUpdater* updater = Updater();
  // Without an updater the popup falls back to the purchase panel.
  const PlacementAreaState state = updater ? updater->State : PlacementAreaState::Disabled;
  if (state == PlacementAreaState::Complatable) SetComplatable();
  else if (state == PlacementAreaState::Running) SetRunning();
  else SetDisabled();
  if (_priceTMP) _priceTMP->SetText(TranslateHandler::GetPriceText(MoneyType::Diamond, Managers::Grid().AreaPrice()));
  if (_timeTMP) Managers::Font().SetupFont(*_timeTMP);
}

// Touches just the panels listed in _panels. Passing null hides them all.
void Popup_PlacementAreaConfirm::ShowOnly(engine::GameObject* panel) {
  for (engine::GameObject* p : _panels)
    if (p) p->SetActive(p == panel);
}

void Popup_PlacementAreaConfirm::SetDisabled() {
  ShowOnly(_inactivePanel);
  TutorialManager& tutorial = Managers::Tutorial();
  if (!tutorial.ContainsKey(TutorialKey::GroundExpand)) return;
  // During the ground tutorial the close button goes away, so the player is led to the purchase
  // button that the guide points at.
  if (_hideBtn) _hideBtn->SetActive(false);
  tutorial.HideGuideText();
  tutorial.HideTouchGuide(true);
  tutorial.ShowTouchGuide(_purchaseBtn, 1, 1, 0, 0, "", false, false, true, TouchGuideDir::Right);
  tutorial.ShowGuideTextWithTarget(_purchaseBtn, kGuideBuy, -200, -200);
}

void Popup_PlacementAreaConfirm::SetRunning() {
  ShowOnly(_runningPanel);
  // With 7 adverts left the label reads "(7/10)", the button takes sprite 1 and the icon shows.
  // With 0 left it reads "(0/10)", takes sprite 0 and hides the icon.
  const int32_t left = AdvertsLeft();
  if (_adCountTMP) {
    std::string count = "({0}/10)";
    Murkhollow::Utils::StringUtility::ReplaceAll(count, "{0}", engine::text::FormatInt(left));
    _adCountTMP->SetText(count);
  }
  if (_showAdBtn)
    if (auto* image = _showAdBtn->GetComponent<engine::ui::Image>()) image->sprite = _btnSprites[left > 0 ? 1 : 0];
  if (_adIcon) _adIcon->SetActive(left > 0);
  if (_timeTMP) {
    const PlacementAreaUpdater* updater = Updater();
    _timeTMP->SetText(TimeManager::ConvertTimeText(updater ? updater->RemainingTime() : 0));
  }
}

void Popup_PlacementAreaConfirm::SetComplatable() {
  // Both the countdown and the advert road can arrive here; the flag makes the switch happen once
  // per Init.
  if (_isTimeComplete) return;
  _isTimeComplete = true;
  ShowOnly(_complatablePanel);
}

void Popup_PlacementAreaConfirm::CustomUpdate() {
  const PlacementAreaUpdater* updater = Updater();
  // Ends the per-frame work once the completed panel is up, so the time text isn't rewritten
  // behind it.
  if (!updater || updater->State != PlacementAreaState::Running || _isTimeComplete) return;
  const int32_t remaining = updater->RemainingTime();
  if (_timeTMP) _timeTMP->SetText(TimeManager::ConvertTimeText(remaining));
  if (remaining <= 0) SetComplatable();
}

void Popup_PlacementAreaConfirm::OnPurchase() {
  const int price = Managers::Grid().AreaPrice();
  GameManager& game = Managers::Game();
  // Nothing happens, not even the sound, until the player can afford the price.
  if (!game.CheckMoney(MoneyType::Diamond, engine::BigNumber(price), true)) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Expansion);
  if (price < 1) {
    // Outside the tutorial a free expansion is granted at counts 0 and 1 and refused from 2 on. In
    // the tutorial the count isn't checked.
    if (!Managers::Tutorial().IsTutorial && ExpansionCount() >= 2) return;
    Audit("FirstExpand");
    OnPurchaseConditionMet();
    return;
  }
  FloorArea* selected = Managers::Grid().SelectedArea.Get();
  if (!selected) {
    engine::Debug::LogWarning("[Purchase] no land is selected");
    return;
  }
  DataManager& data = Managers::Data();
  // The rows go through JSON and back, so the copy shares no records with the live list. The dump
  // shows the player as before the payment.
  RecordList<Json_Client_Player> copy = ParseRecordRows<Json_Client_Player>(RecordRowsToJson(data.Client_PlayerList));
  Dump dump = ServerManager::CreateDump("Player", RecordRowsToJson(copy));
  engine::Handle<Popup_PlacementAreaConfirm> self(this);
  // The paid land is remembered on its own, because closing the popup from the purchase panel
  // clears SelectedArea before the reply may arrive.
  engine::Handle<FloorArea> land(selected);
  const bool sent = game.UseDiamond(kAuditType, ExpansionCount(), price, kAdvertPlacement, std::move(dump), [self, land] {
    FloorArea* paid = land.Get();
    // Marked first, whether or not the popup is still open, so the payment is tied to the land. An
    // active popup then goes through the usual completion with its retries; otherwise the land
    // starts clearing directly, with no camera move.
    if (paid) PlacementAreaUpdater::MarkClearing(*paid);
    if (Popup_PlacementAreaConfirm* popup = self.Get(); popup && popup->gameObject()->activeInHierarchy())
      popup->OnPurchaseConditionMet();
    else if (paid)
      paid->StartRunning();
  });
  (void)sent;  // a refused or repeated call leaves the land unbought and the popup open
}

void Popup_PlacementAreaConfirm::OnPurchaseConditionMet() {
  // A second call while the routine is still retrying is ignored, so two routines can't start the
  // same land.
  if (_completion.IsRunning()) return;
  _completion = StartRoutine(Completion());
}

engine::Routine Popup_PlacementAreaConfirm::Completion() {
  int attempt = 0;
  while (!_isPurchaseComplete) {
    // With a limit of 3, attempts 0, 1 and 2 run, each failure followed by a one-second wait, and
    // the next pass logs the error and gives up.
    if (attempt >= kRetryLimit) {
      engine::Debug::LogError("[Purchase] 최대 재시도 도달. 처리 실패.");
      co_return;
    }
    engine::Debug::Log("[Purchase] 재시도 " + engine::text::FormatInt(attempt + 1) + "회");
    // Carries the message out of the catch block, since C++ doesn't allow co_await inside a
    // handler and the wait has to come after it.
    std::string failure;
    try {
      if (Managers::Tutorial().ContainsKey(TutorialKey::GroundExpand)) TutorialRunning();
      else Running();
      // Sits inside the try, so an exception from Hide also counts as a failed attempt and leads
      // to a retry.
      Hide();
      _isPurchaseComplete = true;
      Audit("Running_Success");
      co_return;
    } catch (const std::exception& e) {
      failure = e.what();
    }
    Audit("Running_Failed");
    engine::Debug::LogWarning("[Purchase] 처리 실패: " + failure);
    ++attempt;
    co_await engine::WaitSeconds{1};
  }
}

void Popup_PlacementAreaConfirm::Running() {
  // The clearing starts before the camera is looked up, so a missing camera costs just the focus
  // move.
  FloorArea& land = StartClearing();
  if (CameraController* camera = Managers::Game().Camera.Get())
    camera->Focus(land.transform().position(), 0.2f, 18, nullptr, false);
}

void Popup_PlacementAreaConfirm::TutorialRunning() {
  TutorialManager& tutorial = Managers::Tutorial();
  // The purchase guides are removed before StartClearing, which may throw; a retry simply hides
  // them again.
  tutorial.HideGuideText();
  tutorial.HideTouchGuide(true);
  FloorArea& land = StartClearing();
  CameraController* camera = Managers::Game().Camera.Get();
  // The clearing is already running here, but without a camera the guide to the complete button
  // isn't shown.
  if (!camera) return;
  engine::Handle<CameraController> cam(camera);
  camera->Focus(land.transform().position(), 0.3f, 15, [cam] {
    // Dragging is switched off so that the player can't move the view away from the button the
    // guide points at.
    if (CameraController* c = cam.Get()) c->CanDragMove = false;
    auto* updater = dynamic_cast<PlacementAreaUpdater*>(Managers::Grid().AreaUpdater.Get());
    engine::Transform* button = updater ? updater->ComplatableBtn() : nullptr;
    if (!button) return;
    TutorialManager& t = Managers::Tutorial();
    t.ShowTouchGuide(button->gameObject(), 1, 1, 0, 0, "", false, false, true, TouchGuideDir::Right);
    t.ShowGuideTextWithTarget(button->gameObject(), kGuideComplete, -200, -200);
  });
}

void Popup_PlacementAreaConfirm::ShowAds() {
  if (AdvertsLeft() < 1) return;
  engine::Handle<Popup_PlacementAreaConfirm> self(this);
  // The skip is owed from the advert's reward on.
  Managers::Ads().ShowAds(
      {{PlacementAreaUpdater::kAdvertGrant, PlacementAreaUpdater::kAdvertKind, "",
        engine::BigNumber(PlacementAreaUpdater::kAdvertSkipSeconds), kAdvertPlacement}},
      [self] {
        // The advert can outlast the popup; the handle then gives null and the callback does
        // nothing.
        if (Popup_PlacementAreaConfirm* popup = self.Get()) popup->CompleteAD();
      },
      kAdvertPlacement, engine::BigNumber(PlacementAreaUpdater::kAdvertSkipSeconds), this);
}

void Popup_PlacementAreaConfirm::CompleteAD() {
  // Paid before the panel is redrawn, so SetRunning reads the time and advert count as they stand
  // afterwards.
  owed_grants::Pay(PlacementAreaUpdater::kAdvertGrant, nullptr, false);
  PlacementAreaUpdater* updater = Updater();
  SetRunning();
  // Has to follow SetRunning, which brings up the running panel and would otherwise cover the
  // completed one.
  if (updater && updater->RemainingTime() <= 0) SetComplatable();
}

void Popup_PlacementAreaConfirm::OnComplete() {
  // Completes the land just when the updater itself reports that state, but closes the popup
  // either way.
  if (PlacementAreaUpdater* updater = Updater(); updater && updater->State == PlacementAreaState::Complatable)
    updater->Completed();
  Hide();
}

void Popup_PlacementAreaConfirm::OnHide() {
  if (_isHide) return;
  // Closing after the time has run out completes the land, as the complete button would. Closing
  // the purchase panel drops the selected land, while closing during the clearing keeps the
  // selection.
  if (_isTimeComplete) {
    if (PlacementAreaUpdater* updater = Updater()) updater->Completed();
  } else if (_inactivePanel && _inactivePanel->activeSelf()) {
    Managers::Grid().SelectedArea.Reset();
  }
  Hide();
}

void Popup_PlacementAreaConfirm::OnHideEffects() {
  if (Popup_Housing* housing = HousingPopup()) housing->PanelUpOrDown(PanelPosition::Expanded);
}

void Popup_PlacementAreaConfirm::Register() {
  engine::ComponentRegistry::Register<Popup_PlacementAreaConfirm>("Popup_PlacementAreaConfirm");
  PopupFacility::RegisterFactory("Popup_PlacementAreaConfirm", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("PlacementAreaConfirm");
    auto* popup = layout.root->AddComponent<Popup_PlacementAreaConfirm>();
    engine::GameObject* c = layout.container;
    // Captures layout by reference, so it may be used only inside this factory and before root is
    // moved out.
    auto call = [&](void (Popup_PlacementAreaConfirm::*method)()) { return OnPopup(layout.root.get(), method); };

    popup->_inactivePanel = AddPanel(c, "Panel_Inactive", {0, 0}, {860, 600});
    popup->_purchaseBtn = AddButton(popup->_inactivePanel, "Btn_Purchase", {0, -180}, "",
                                    call(&Popup_PlacementAreaConfirm::OnPurchase))
                              ->gameObject();
    popup->_priceTMP = AddLabel(popup->_purchaseBtn, "Txt_Price", {0, 0}, {240, 70});

    popup->_runningPanel = AddPanel(c, "Panel_Running", {0, 0}, {860, 600});
    popup->_timeTMP = AddLabel(popup->_runningPanel, "Txt_Time", {0, 80}, {400, 80});
    engine::GameObject* adButton =
        AddButton(popup->_runningPanel, "Btn_ShowAd", {0, -180}, "", call(&Popup_PlacementAreaConfirm::ShowAds))
            ->gameObject();
    popup->_showAdBtn = adButton;
    popup->_adIcon = AddPanel(adButton, "Img_ADIcon", {-100, 0}, {60, 60});
    popup->_adCountTMP = AddLabel(adButton, "Txt_ADCount", {60, 0}, {200, 60});

    popup->_complatablePanel = AddPanel(c, "Panel_Complatable", {0, 0}, {860, 600});
    AddButton(popup->_complatablePanel, "Btn_Complete", {0, -180}, "Button_OK",
              call(&Popup_PlacementAreaConfirm::OnComplete));

    popup->_hideBtn =
        AddButton(c, "Btn_Close", {400, 300}, "Close", call(&Popup_PlacementAreaConfirm::OnHide))->gameObject();
    // ShowOnly and Init reach the panels through this list alone; a new panel left out of it would
    // stay visible beside the others.
    popup->_panels = {popup->_inactivePanel, popup->_runningPanel, popup->_complatablePanel};
    return std::move(layout.root);
  });
}
