#pragma once
// Popups by name, screen transitions, the main-screen controls (the camera UI) with their idle
// checks, and the registrations of the main-screen widgets.
//
// Popups: ShowPopup("Shop", cb) opens "Popup_Shop" through the popup facility (see
// PopupFacility.h for its choices), hides the main-screen controls and runs cb two frames later;
// HidePopup("Shop") closes it, runs one queued close action and raises eHidePopup; once no popup is
// visible any more the controls come back.
#include <any>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "core/SceneType.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "core/transitions/TransitionType.h"
#include "core/widgets/WidgetRef.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

class TransitionController;
class UI_Inventory;
class UI_Profile;
class UI_MainHousing;
class UI_Customize;
class UI_Coin;
class UI_Diamond;
class UI_FishCoin;
class UI_GoldScoop;
class UI_Chur;
class UI_Catnip;
class UI_CoffeeBeans;
class UI_EventCurrency;
class UI_PlacementArea;
class UI_PlayerHouseButton;
class UI_DessertCafe;
class UI_ResidentHouseBtn;
class UI_MoveToFloor;
class UI_CookwareShop;
class UI_TravelSouvenirs;
class UI_GoldAD;
class UI_Mailbox;
class UI_GuideMission;
class UI_Shop;
class UI_Pass;
class UI_DecoPoint;
class UI_Attendance;
class UI_IAPBuff;
class UI_CelebRecruit;
class UI_WaitingResident;
class UI_Banner;
class UI_SpecialPack;
class UI_CapsuleGacha;
class ChurAttractedEffect;
class CatnipAttractedEffect;
class CoffeeBeansAttractedEffect;
class ProfileImageAttractedEffect;
class CustumeAttractedEffect;

namespace engine::ui {
class Image;
}
namespace engine {
class Camera;
}

class UIManager {
 public:
  UIManager() = default;
  UIManager(const UIManager&) = delete;
  UIManager& operator=(const UIManager&) = delete;
  // The wait routine writes into this object: it stops with it.
  ~UIManager();

  // ---- popups
  // Frames between ShowPopup and its callback.
  static constexpr int kShowCallbackFrames = 2;

  // The common opening steps; shows the popup only when isShow is set. Returns the popup (also
  // when it was already visible), or null.
  engine::GameObject* GetPopup(std::string_view name, bool isShow);
  void ShowPopup(std::string_view name, std::function<void()> callback = nullptr);
  // Opens "Popup_" + name as ShowPopup does and, kShowCallbackFrames later, calls fn(T&) with the
  // popup's T, but only while the registry lives and the popup's object still exists (shown or
  // hidden) with a T; otherwise nothing is called, and a popup without a T logs one line.
  // T = engine::GameObject hands over the popup's object. fn captures values or handles.
  template <class T, class F>
  void ShowPopupThen(std::string_view name, F fn) {
    ShowPopup(name, [full = "Popup_" + std::string(name), fn = std::move(fn)]() mutable {
      UIManager* ui = Live();
      if (!ui) return;
      engine::GameObject* popup = ui->popups_.Instance(full);
      if (!popup) return;
      if constexpr (std::is_same_v<T, engine::GameObject>) {
        fn(*popup);
      } else if (T* component = popup->GetComponent<T>()) {
        fn(*component);
      } else {
        LogPopupWithout(full, typeid(T));
      }
    });
  }
  // Opens "Popup_" + name as ShowPopup does and, once it is up, hands it its Init arguments
  // (SendPopupInit). The popup registers "Init" taking std::tuple<A...>: send the types it takes,
  // such as std::string rather than a text literal.
  template <class... A>
  void ShowPopupWith(std::string_view name, A... args) {
    static_assert((!std::is_same_v<A, const char*> && ...), "send a text as std::string");
    ShowPopupThen<engine::GameObject>(name, [args...](engine::GameObject& popup) { SendPopupInit(&popup, args...); });
  }
  template <class T>
  T* ShowPopup(std::string_view name) {
    engine::GameObject* popup = GetPopup(name, true);
    return popup ? popup->GetComponent<T>() : nullptr;
  }
  // The popup "Popup_" + name as a T while it is open (in the popup queue), else null.
  template <class T>
  T* VisiblePopup(std::string_view name) {
    return IsPopupVisible(name) ? PopupInstance<T>("Popup_" + std::string(name)) : nullptr;
  }
  // The kept instance fullName ("Popup_X"), shown or hidden, as a T, else null; nothing is built.
  template <class T>
  T* PopupInstance(std::string_view fullName) const {
    engine::GameObject* popup = popups_.Instance(fullName);
    if constexpr (std::is_same_v<T, engine::GameObject>) {
      return popup;
    } else {
      return popup ? popup->GetComponent<T>() : nullptr;
    }
  }
  void HidePopup(std::string_view name);
  void HideAllPopup();
  void ForcedHideAllPopup();
  bool AnyPopupVisible() const;
  // Whether the popup queue holds "Popup_" + name.
  bool IsPopupVisible(std::string_view name) const;
  // Calls operation on the popup "Popup_" + name while it is open; how many components took it.
  int SendToOpenPopup(std::string_view name, std::string_view operation, const std::any& argument = {});
  // Actions waiting for the next HidePopup (one runs per call).
  std::deque<std::function<void()>> HidePopupEventQueue;
  void StartWaitingForPopupClose();
  void StopWaitingForPopupClose();
  bool IsWaitingForPopupClose() const { return waitRoutine_.IsRunning(); }
  void CheckBanner();
  void ShowApplicationQuitPopup();
  PopupFacility& Popups() { return popups_; }
  const PopupFacility& Popups() const { return popups_; }

  // Set once the event notice has been offered (or passed over) in this run.
  bool IsEventNotice = false;
  // On the way back to the town: offers the popup "EventNotice" while a token event runs, at most
  // once per run and not again before the saved time "EventNotice" (stamped two hours after a
  // pause); otherwise, and always below player level 3, the return popups go on
  // (OfflineRewardManager::AfterOfflineCheck). eventName is not used.
  void ShowEventNotice(std::string_view eventName);

  // ---- transitions
  engine::Handle<TransitionController> Transition;
  void PlayTransition(TransitionType type, std::function<void()> callback, InkSprite inkSprite = InkSprite::Pattern_14);
  void PlayTransitionWithSceneLoad(TransitionType transitionType, SceneType sceneType, InkSprite inkSprite,
                                   std::function<void()> onMidTransition, std::function<void()> ended);
  void EnsureTransitionExists();

  // ---- main-screen controls and idle checks
  static constexpr float kAutoHideSeconds = 15.0f;
  static constexpr float kAutoADSeconds = 600.0f;
  static constexpr double kAutoADFishCoins = 60;

  bool IsMainUIActivated = true;
  bool IsMainUIAutoHided = false;
  float IdleTime = 0;
  float AutoADTime = 0;
  bool IsAutoAD = true;

  void HideCameraUI();
  void ShowCameraUI();
  void CheckAutoHideCameraUI();
  void CheckAutoAD();
  // Drops the widget registrations bound to one scene.
  void Clear();
  bool IsHideUIFromCheat() const { return _isHideUIFromCheat; }
  void SetIsHideUIFromCheat(bool value);

  // ---- main-screen widgets (each stores itself when created, enabled or started)
  WidgetRef<UI_Inventory> InventoryUI;
  WidgetRef<UI_Profile> Profile;
  WidgetRef<UI_MainHousing> MainHousing;
  WidgetRef<UI_Customize> Customizing;
  WidgetRef<UI_Coin> Coin;
  WidgetRef<UI_Diamond> Diamond;
  WidgetRef<UI_FishCoin> FishCoin;
  WidgetRef<UI_GoldScoop> GoldScoop;
  WidgetRef<UI_Chur> Chur;
  WidgetRef<UI_Catnip> Catnip;
  WidgetRef<UI_CoffeeBeans> CoffeeBeans;
  WidgetRef<UI_EventCurrency> EventCurrency;
  WidgetRef<UI_PlacementArea> PlacementArea;
  WidgetRef<UI_PlayerHouseButton> PlayerHouseBtn;
  WidgetRef<UI_DessertCafe> DessertCafeBtn;
  WidgetRef<UI_ResidentHouseBtn> ResidentHouseBtn;
  WidgetRef<UI_MoveToFloor> MoveToFloor;
  WidgetRef<UI_CookwareShop> CookwareShop;
  WidgetRef<UI_TravelSouvenirs> TravelSouvenirs;
  WidgetRef<UI_GoldAD> GoldAD;
  WidgetRef<UI_Mailbox> Mailbox;
  WidgetRef<UI_GuideMission> GuideMission;
  WidgetRef<UI_Shop> Shop;
  WidgetRef<UI_Pass> Pass;
  WidgetRef<UI_DecoPoint> DecoPointUI;
  WidgetRef<UI_Attendance> Attendance;
  WidgetRef<UI_IAPBuff> IAPBuff;
  WidgetRef<UI_CelebRecruit> CelebRecruitUI;
  WidgetRef<UI_WaitingResident> WaitingResidentUI;
  // Refreshed through its operation "CheckBanner" (registered by the banner widget).
  WidgetRef<UI_Banner> Banner;
  WidgetRef<UI_SpecialPack> IAPSpecialPack;
  WidgetRef<UI_CapsuleGacha> CapsuleGacha;
  WidgetRef<::ChurAttractedEffect> ChurAttractedEffect;
  WidgetRef<::CatnipAttractedEffect> CatnipAttractedEffect;
  WidgetRef<::CoffeeBeansAttractedEffect> CoffeeBeansAttractedEffect;
  WidgetRef<::ProfileImageAttractedEffect> ProfileImageAttractedEffect;
  WidgetRef<::CustumeAttractedEffect> CustumeAttractedEffect;

 private:
  engine::Routine WaitForAllPopupsClosed();
  // The registry's UI manager while the registry exists (a popup's callback waits two frames).
  static UIManager* Live();
  static void LogPopupWithout(std::string_view fullName, const std::type_info& type);

  PopupFacility popups_;
  engine::RoutineHandle waitRoutine_;
  bool _isHideUIFromCheat = false;
  engine::Handle<engine::Camera> _uiCamera;
  engine::Handle<engine::ui::Image> _hideUI;
  bool cheatLookupDone_ = false;
};
