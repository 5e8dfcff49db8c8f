/*
 * Opens and closes popups by name and keeps the main-screen controls, the banner and the idle
 * timers in step with them. Opening goes through GetPopup, which raises the opening events, shows
 * the popup and hides the controls. Closing by name goes through HidePopup, which starts a routine
 * that waits until no popup is visible and then brings the controls back. IsMainUIActivated is the
 * state these paths share with the idle checks, which add up frame time and so expect one call per
 * frame. Transitions are handed to a single controller that is looked up or built when needed.
 */
#include "core/UIManager.h"

#include <optional>

#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/PlayerOptions.h"
#include "core/ResourceManager.h"
#include "core/SceneManagerEx.h"
#include "core/popups/IPopup.h"
#include "core/transitions/TransitionController.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/camera/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "events/TokenEventManager.h"
#include "missions/OfflineRewardManager.h"
#include "missions/TutorialManager.h"
#include "server/AdvertisingManager.h"
#include "server/IAPManager.h"
#include "server/ServerTime.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_SavedTime.h"
#include "world/DialogManager.h"

namespace {

std::string FullName(std::string_view name) { return "Popup_" + std::string(name); }

// The layers the UI camera draws when the developer switch is off.
constexpr int kUILayerMask = (1 << 5) | (1 << 11);

}  // namespace

UIManager::~UIManager() { StopWaitingForPopupClose(); }

// ---- popups

engine::GameObject* UIManager::GetPopup(std::string_view name, bool isShow) {
  // These opening steps run before the lookup, so the deselection, the event and the hidden touch
  // guide also happen for an unknown name or with isShow off.
  ObserverManager& hub = Managers::Observer();
  ObserverManager::RaiseSlot(hub.eDeselected);
  ObserverManager::Raise(hub.eShowPopup);
  Managers::Tutorial().HideTouchGuide(false);
  const std::string full = FullName(name);
  engine::GameObject* popup = popups_.Get(full);
  // A popup that is already visible lands in the warning branch too, but is still returned.
  // ShowPopup therefore runs its callback for it as well, without showing it again.
  if (!popup || popups_.IsVisible(popup)) {
    engine::Debug::LogWarning(full + " is not found popup name.");
  } else if (isShow) {
    popups_.Show(popup);
    HideCameraUI();
  }
  return popup;
}

UIManager* UIManager::Live() { return Managers::Instance() ? &Managers::UI() : nullptr; }

void UIManager::LogPopupWithout(std::string_view fullName, const std::type_info& type) {
  engine::Debug::LogWarning(std::string(fullName) + " has no " + engine::ComponentRegistry::TypeName(type) +
                            " for its callback.");
}

void UIManager::ShowPopup(std::string_view name, std::function<void()> callback) {
  engine::GameObject* popup = GetPopup(name, true);
  if (popup && callback) DeferredCallHelper::SkipFrame(std::move(callback), kShowCallbackFrames);
}

void UIManager::HidePopup(std::string_view name) {
  popups_.Hide(FullName(name));
  StartWaitingForPopupClose();
  if (!HidePopupEventQueue.empty()) {
    // The action leaves the queue before it runs, so it may queue further actions or call
    // HidePopup itself without being run twice. A popup it opens is already visible when
    // CheckBanner looks.
    auto action = std::move(HidePopupEventQueue.front());
    HidePopupEventQueue.pop_front();
    if (action) action();
  }
  ObserverManager::Raise(Managers::Observer().eHidePopup);
  CheckBanner();
}

void UIManager::HideAllPopup() {
  // By index over the current list: a close may change it.
  for (std::size_t i = 0;; ++i) {
    auto list = popups_.VisiblePopups();
    if (i >= list.size()) break;
    if (auto* p = list[i]->GetComponent<IPopup>()) p->Hide();
  }
}

void UIManager::ForcedHideAllPopup() {
  for (std::size_t i = 0;; ++i) {
    auto list = popups_.VisiblePopups();
    if (i >= list.size()) break;
    if (auto* p = list[i]->GetComponent<IPopup>()) p->ForcedHide();
  }
}

bool UIManager::AnyPopupVisible() const { return popups_.AnyVisible(); }

bool UIManager::IsPopupVisible(std::string_view name) const { return popups_.QueueContains(FullName(name)); }

// A result of 0 can mean that the popup is not open, that it has no instance or that no component
// took the operation.
int UIManager::SendToOpenPopup(std::string_view name, std::string_view operation, const std::any& argument) {
  if (!IsPopupVisible(name)) return 0;
  engine::GameObject* popup = popups_.Instance(FullName(name));
  return popup ? popup->SendMessage(operation, argument) : 0;
}

void UIManager::StartWaitingForPopupClose() {
  // Ending the earlier wait first leaves one routine that writes waitRoutine_ and brings back the
  // controls.
  StopWaitingForPopupClose();
  waitRoutine_ = DeferredCallHelper::StartRoutine(WaitForAllPopupsClosed());
}

void UIManager::StopWaitingForPopupClose() {
  if (waitRoutine_.IsRunning()) DeferredCallHelper::StopRoutine(waitRoutine_);
  waitRoutine_ = {};
}

engine::Routine UIManager::WaitForAllPopupsClosed() {
  co_await engine::WaitUntil{[this] { return !AnyPopupVisible(); }};
  // The handle is cleared before the controls return, so listeners of that event no longer see a
  // wait, and a stop called from there does not hit this routine while it runs. ShowCameraUI may
  // still refuse during a dialog choice; this routine does not try again.
  waitRoutine_ = {};
  ShowCameraUI();
}

void UIManager::CheckBanner() {
  engine::GameObject* banner = Banner.gameObject();
  if (!banner) return;
  if (AnyPopupVisible()) {
    banner->SetActive(false);
  } else {
    banner->SetActive(true);
    banner->SendMessage("CheckBanner");
  }
}

void UIManager::ShowApplicationQuitPopup() {
  if (Managers::Scene().CurrentSceneType != SceneType::Main) return;
  ShowPopup("ApplicationQuit", nullptr);
}

void UIManager::ShowEventNotice(std::string_view) {
  Json_Client_Player* player = Managers::Data().PlayerData();
  if (!player) return;
  if (player->Level <= 2) {
    IsEventNotice = true;
    Managers::OfflineReward().AfterOfflineCheck();
    return;
  }
  if (IsEventNotice || !Managers::TokenEvent().CheckActiveEvent()) return;

  auto timer = DataFinder::General().FindSavedTimeBy("EventNotice", true);
  // Leaves IsEventNotice unset, so a later call can still offer the notice.
  if (!timer) return;
  const std::string endTime = timer->EndTime.value_or("");
  const bool blank = endTime.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
  const std::optional<engine::DateTime> stamp =
      blank ? std::nullopt : engine::text::ParseDateTime(endTime);
  if (!stamp) {
    // No stamp yet (an unreadable one counts as none): stamp now and offer the notice.
    timer->EndTime = engine::text::FormatDateTime(ServerTime::Now());
    Managers::Data().Save(StorableDataType::SavedTime, false);
  } else if (ServerTime::Now() < *stamp) {
    // The stamp is still ahead, so the notice is passed over for this run. With a stamp of 16:10,
    // coming back at 15:00 ends here, while 16:10 or later goes on to the popup.
    IsEventNotice = true;
    Managers::OfflineReward().AfterOfflineCheck();
    return;
  }
  IsEventNotice = true;
  ShowPopup("EventNotice", nullptr);
}

// ---- transitions

void UIManager::EnsureTransitionExists() {
  // A controller that already exists under the instance name is taken over before a new one is
  // built from the template. If neither works, Transition stays empty.
  if (Transition) return;
  engine::GameObject* go = engine::GameObject::FindGlobal(TransitionController::kInstanceName);
  if (!go) go = Managers::Resource().Instantiate(TransitionController::kTemplate, nullptr);
  Transition = engine::Handle<TransitionController>(go ? go->GetComponent<TransitionController>() : nullptr);
}

void UIManager::PlayTransition(TransitionType type, std::function<void()> callback, InkSprite inkSprite) {
  EnsureTransitionExists();
  // Without a controller nothing plays and the callback is never called; the scene-loading variant
  // below then loads no scene either.
  if (TransitionController* t = Transition.Get()) t->Play(TransitionTypeName(type), std::move(callback), inkSprite);
}

void UIManager::PlayTransitionWithSceneLoad(TransitionType transitionType, SceneType sceneType, InkSprite inkSprite,
                                            std::function<void()> onMidTransition, std::function<void()> ended) {
  EnsureTransitionExists();
  if (TransitionController* t = Transition.Get())
    t->PlayWithLoadScene(TransitionTypeName(transitionType), sceneType, inkSprite, std::move(onMidTransition),
                         std::move(ended));
}

// ---- main-screen controls

void UIManager::HideCameraUI() {
  // The flag lets the event through once per change. It is switched before the event is raised, so
  // a listener that calls back in here returns at once.
  if (!IsMainUIActivated) return;
  IsMainUIActivated = false;
  engine::Input::SetMultiTouchEnabled(false);
  ObserverManager::Raise(Managers::Observer().eDisableCameraUI);
}

void UIManager::ShowCameraUI() {
  if (IsMainUIActivated || AnyPopupVisible() || Managers::Dialog().EnableChooseUI) return;
  IsMainUIActivated = true;
  IsMainUIAutoHided = false;
  engine::Input::SetMultiTouchEnabled(true);
  ObserverManager::Raise(Managers::Observer().eEnableCameraUI);
}

void UIManager::CheckAutoHideCameraUI() {
  Managers* registry = Managers::Instance();
  if (!PlayerOptions::UIAutohide() || !registry || !registry->IsDataload) return;
  // An open popup or hidden controls set the idle time back. This also clears it on the call after
  // an automatic hide, so the full 15 seconds count anew once the controls return.
  if (AnyPopupVisible() || !IsMainUIActivated) {
    IdleTime = 0;
    return;
  }
  IdleTime += engine::Time::deltaTime();
  if (IdleTime >= kAutoHideSeconds) {
    // Set before the controls go, so listeners of the event can tell an automatic hide from one
    // caused by a popup.
    IsMainUIAutoHided = true;
    HideCameraUI();
  }
}

void UIManager::CheckAutoAD() {
  Managers* registry = Managers::Instance();
  // These conditions only pause the timer and keep the time gathered so far, whereas an open popup
  // below sets it back to zero.
  if (!IsAutoAD || !PlayerOptions::HasRow() || Managers::Ads().IsSkipAds || Managers::Tutorial().IsTutorial ||
      !registry || !registry->IsDataload)
    return;
  if (AnyPopupVisible()) {
    AutoADTime = 0;
    return;
  }
  AutoADTime += engine::Time::deltaTime();
  if (AutoADTime < kAutoADSeconds) return;
  AutoADTime = 0;
  // With _removeAD set, the 60 fish coins are paid directly and no popup opens.
  if (Managers::IAP()._removeAD) {
    Managers::Game().GainMoney(MoneyType::FishCoin, engine::BigNumber(kAutoADFishCoins), "AutoAD_RemoveAD", nullptr,
                               true, false, false);
  } else {
    ShowPopup("AutoAD", nullptr);
  }
}

// Widget references not named here keep their value.
void UIManager::Clear() {
  Pass = nullptr;
  Profile = nullptr;
  TravelSouvenirs = nullptr;
  PlacementArea = nullptr;
  MoveToFloor = nullptr;
  GuideMission = nullptr;
  CelebRecruitUI = nullptr;
  WaitingResidentUI = nullptr;
}

void UIManager::SetIsHideUIFromCheat(bool value) {
  if (!cheatLookupDone_) {
    // Marked before the search, so the lookup happens once even if it finds nothing. Objects that
    // appear after the first call are not picked up; the flag and the message still work without
    // them.
    cheatLookupDone_ = true;
    if (engine::GameObject* cam = engine::GameObject::FindGlobal("UI Camera"))
      _uiCamera = engine::Handle<engine::Camera>(cam->GetComponent<engine::Camera>());
    if (engine::GameObject* cover = engine::GameObject::FindGlobal("Hide UI (TEST)"))
      _hideUI = engine::Handle<engine::ui::Image>(cover->GetComponent<engine::ui::Image>());
  }
  _isHideUIFromCheat = value;
  Managers::Game().SendMessage(value ? "Hide Camera UI" : "Show Camera UI");
  // A mask of 0 makes the camera draw no layer; switching back restores layers 5 and 11 (32 + 2048
  // = 2080), whatever the mask was before.
  if (engine::Camera* cam = _uiCamera.Get()) cam->cullingMask = value ? 0 : kUILayerMask;
  if (engine::ui::Image* cover = _hideUI.Get()) cover->raycastTarget = value;
}
