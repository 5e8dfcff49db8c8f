/*
 * Builds and runs the delivery popup. Register names the components and operations and installs a
 * factory that assembles the object tree, with MakeSlot wiring each slot to its state displays and
 * its order panel. On opening, OnEnable clears the selection and starts StartSequence, which
 * restores the slots and picks one that can take an order. After that the selection moves through
 * SelectController, Hide asks IsHidable before closing, and the tutorial hooks point at parts of
 * the first slot.
 */
#include "shop/delivery/Popup_Delivery.h"

#include <string>

#include "core/AudioManager.h"
#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "core/rewards/OwedGrants.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/transitions/TransitionType.h"
#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "missions/TutorialManager.h"
#include "shop/delivery/Box_Delivery.h"
#include "shop/delivery/DeliveryOrder.h"
#include "shop/delivery/DeliveryPanel.h"
#include "shop/delivery/DeliveryPopupMylar.h"
#include "shop/delivery/DiamondDeliveryController.h"
#include "shop/delivery/FishCoinDeliveryController.h"
#include "shop/delivery/GiftDeliveryController.h"
#include "shop/delivery/Popup_DeliveryFurnitureDetail.h"
#include "shop/delivery/Popup_DeliverySlotPurchaseConfirm.h"
#include "shop/delivery/Popup_DeliveryTime.h"
#include "shop/delivery/Popup_RotationConfirm_Delivery.h"
#include "data/DataManager.h"
#include "state/GameManager.h"

namespace {

// Takes down both halves of a lesson hint, since the hooks below put up the touch guide and the
// text as a pair.
void ClearGuides() {
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.HideTouchGuide(false);
  tutorial.HideGuideText();
}

}  // namespace

void Popup_Delivery::OnEnable() {
  SystemPopup::OnEnable();
  // Reset before the routine starts, so nothing left from an earlier opening passes as current.
  // _isReady turns true only when the routine reaches its end.
  _curDeliveryController = nullptr;
  _tutorialDeliveryable = false;
  _isReady = false;
  _startRoutine = StartRoutine(StartSequence());
}

// Drops the pointer without calling Deseleted on the slot; the next opening runs Init on each slot
// anyway.
void Popup_Delivery::OnDisable() { _curDeliveryController = nullptr; }

engine::Routine Popup_Delivery::StartSequence() {
  TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.ContainsKey(TutorialKey::Delivery)) {
    // The old hint goes before the lesson moves on; in the other order, this could remove the
    // guide that the next step has just put up.
    ClearGuides();
    tutorial.NextTutorial(false);
  }
  // The popup has only just been enabled, so its slots get two frames before they are set up, and
  // another two pass before their states are read.
  co_await engine::WaitFrames{2};
  for (DeliveryController* slot : _deliveryControllers) {
    slot->Init();
    slot->CheckCondition();
  }
  co_await engine::WaitFrames{2};
  // Every slot has been checked by now, so the states can be compared. The search follows list
  // order and stops at the first match: with the gift slot waiting for time and the fish-coin slot
  // Deliveryable, the fish-coin slot is selected. With no match nothing is selected, and the popup
  // still becomes ready.
  for (DeliveryController* slot : _deliveryControllers)
    if (slot->State() == DeliverySlotState::Deliveryable) {
      SelectController(slot);
      break;
    }
  _isReady = true;
}

// The old slot is told to close before the new one opens, and the pointer moves before Seleted
// runs, so Selected() already names the new slot during that call. Choosing the current slot again
// does nothing, and null just clears the selection.
void Popup_Delivery::SelectController(DeliveryController* controller) {
  if (controller == _curDeliveryController) return;
  if (_curDeliveryController) _curDeliveryController->Deseleted();
  _curDeliveryController = controller;
  if (controller) controller->Seleted();
}

// Only forgets the selection. Unlike SelectController(nullptr), it does not call Deseleted on the
// slot.
void Popup_Delivery::DeselectController() { _curDeliveryController = nullptr; }

void Popup_Delivery::PurchasedDeliverySlot() {
  for (DeliveryController* slot : _deliveryControllers) slot->Init();
}

// One busy slot is enough for true; an empty list gives false.
bool Popup_Delivery::IsProcessing() const {
  for (const DeliveryController* slot : _deliveryControllers)
    if (slot->IsProcessing) return true;
  return false;
}

bool Popup_Delivery::IsHidable() const {
  if (_isHide || Managers::Tutorial().IsTutorial) return false;
  return !IsProcessing();
}

void Popup_Delivery::Hide() {
  if (!IsHidable()) return;
  // Set before the transition starts, because the popup is hidden only in the transition's
  // callback. A second close request in between then stops at IsHidable.
  _isHide = true;
  Managers::UI().PlayTransition(
      TransitionType::Ink, [] { Managers::UI().HidePopup("Delivery"); }, InkSprite::Pattern_26);
}

// Goes past IsHidable and the transition, so it also works during a tutorial or while a slot is
// animating.
void Popup_Delivery::ForcedHide() { Managers::UI().HidePopup("Delivery"); }

void Popup_Delivery::Tutorial_00() {
  Managers::UI().HideCameraUI();
  Managers::Tutorial().ShowTouchGuide(_openBtn, 1, 1, 0, 0, "", false, false, true, TouchGuideDir::Right);
  Managers::Tutorial().ShowGuideTextWithTarget(_openBtn, 301, -200, 300);
}

void Popup_Delivery::Tutorial_01() {
  Managers::UI().HideCameraUI();
  // The piece the lesson's order takes, once however often the lesson replays; saved with its
  // record of being given.
  if (Managers::Tutorial().TakeLessonGrant(TutorialManager::kDeliveryPiece)) {
    Managers::Game().GainFurniture_Cheat(delivery_order::kTutorialLine.name, delivery_order::kTutorialLine.qty);
    Managers::Data().Save(StorableDataType::Furniture, false);
  }
  // Comes after the grant, which needs no slot. Calling front() on an empty vector would be
  // undefined.
  if (_deliveryControllers.empty()) return;
  DeliveryController* first = _deliveryControllers.front();
  SelectController(first);
  // Everything is looked up afresh when the delay of one second is over: the popup may be gone by
  // then, or the panel may have no line to point at, and in either case no guide is shown.
  engine::Handle<Popup_Delivery> self(this);
  DeferredCallHelper::DelayCallBack(
      kTutorialPointDelay,
      [self] {
        Popup_Delivery* popup = self.Get();
        if (!popup || popup->_deliveryControllers.empty()) return;
        DeliveryPanel* panel = popup->_deliveryControllers.front()->_panel;
        Box_Delivery* line = panel ? panel->GetTutorialBoxTransform() : nullptr;
        if (!line) return;
        Managers::Tutorial().ShowTouchGuide(line->gameObject(), 1, 1, 0, 0, "", false, false, true,
                                            TouchGuideDir::Right);
        Managers::Tutorial().ShowGuideTextWithTarget(line->gameObject(), 303, -200, -150);
      },
      true);
}

void Popup_Delivery::Tutorial_02() {
  Managers::UI().HideCameraUI();
  ClearGuides();
  // Stays true until the next OnEnable clears it.
  _tutorialDeliveryable = true;
  Managers::Tutorial().ShowTouchGuide(_deliveryBtn, 1, 1, 0, 0, "", false, false, true, TouchGuideDir::Right);
  Managers::Tutorial().ShowGuideTextWithTarget(_deliveryBtn, 304, -200, -150);
}

namespace {

using namespace popup_layout;

// A null code leaves out the text label, for displays that receive contents of their own, such as
// the required level or the remaining time.
engine::GameObject* StateDisplay(engine::GameObject* slot, const char* name, const char* code) {
  engine::GameObject* go = AddPanel(slot, name, {0, -110}, {300, 90});
  if (code) AddCodeLabel(go, "Txt_State", {0, 0}, {300, 60}, code);
  return go;
}

// Builds one slot with its order panel, links the two and appends the slot to the popup's list, so
// the order of calls is the order of the list. T must derive from DeliveryController. The concrete
// type is returned so that the caller can reach members the base lacks, such as the diamond slot's
// _arrow.
template <class T>
T* MakeSlot(Popup_Delivery* popup, engine::GameObject* slots, engine::GameObject* panels, int32_t index,
            int32_t level, float x) {
  const std::string number = std::to_string(index);
  engine::GameObject* go = AddPanel(slots, "Slot_" + number, {x, 0}, {300, 380});
  go->AddComponent<engine::ui::Image>()->sprite = "Delivery_Slot";
  T* typed = go->AddComponent<T>();
  DeliveryController* slot = typed;
  slot->_deliverySlotIndex = index;
  slot->_requiredLevel = level;
  // The tap handler holds a handle to the object and asks for the base type when tapped, so the
  // same code serves each kind of slot and does nothing once the object is gone.
  engine::Handle<engine::GameObject> owner(go);
  go->AddComponent<engine::ui::Button>()->onClick.Add(slot, [owner] {
    if (owner)
      if (auto* s = owner->GetComponent<DeliveryController>()) s->OnSeleted();
  });
  engine::GameObject* box = AddPanel(go, "Box", {0, 60}, {200, 200});
  auto* boxImage = box->AddComponent<engine::ui::Image>();
  boxImage->sprite = "Delivery_Box";
  // The picture lies over the slot, so it must not catch the tap meant for the slot's button.
  boxImage->raycastTarget = false;
  auto* animator = box->AddComponent<engine::Animator>();
  animator->states = {{"Open", 0.5f}, {"Close", 0.5f}};
  // The box starts shut.
  animator->defaultState = "Close";
  slot->_boxAnimator = animator;
  engine::GameObject* balloon = AddPanel(box, "Balloon", {0, 140}, {120, 160});
  auto* balloonImage = balloon->AddComponent<engine::ui::Image>();
  balloonImage->sprite = "Delivery_Balloon";
  balloonImage->raycastTarget = false;
  balloon->SetActive(false);

  slot->_deliveryableState = StateDisplay(go, "State_Deliveryable", "Delivery_Order");
  slot->_lowLevelState = StateDisplay(go, "State_LowLevel", nullptr);
  engine::GameObject* lock = AddPanel(slot->_lowLevelState, "Img_Lock", {-90, 0}, {70, 70});
  auto* lockImage = lock->AddComponent<engine::ui::Image>();
  lockImage->sprite = "Icon_Lock";
  lockImage->raycastTarget = false;
  slot->_lockRect = lock->GetComponent<engine::ui::RectTransform>();
  slot->_requiredLevelTMP = AddLabel(slot->_lowLevelState, "Txt_Level", {30, 0}, {200, 60});
  slot->_notPurchasedState = StateDisplay(go, "State_NotPurchased", "Delivery_Open");
  slot->_needToPurchaseState = StateDisplay(go, "State_NeedToPurchase", "Delivery_NeedToPurchase");
  slot->_waitingForTimeState = StateDisplay(go, "State_WaitingForTime", nullptr);
  slot->_timeTMP = AddLabel(slot->_waitingForTimeState, "Txt_Time", {30, 0}, {220, 60});
  slot->_waitingForTimeGiftIcon = AddPanel(slot->_waitingForTimeState, "Img_Gift", {-110, 0}, {60, 60});
  auto* gift = slot->_waitingForTimeGiftIcon->AddComponent<engine::ui::Image>();
  gift->sprite = "Delivery_Gift";
  gift->raycastTarget = false;
  slot->_completionRewardState = StateDisplay(go, "State_CompletionReward", nullptr);
  AddCodeLabel(slot->_completionRewardState, "Txt_State", {-40, 0}, {200, 60}, "Delivery_Collect");
  slot->_rewardQtyTMP = AddLabel(slot->_completionRewardState, "Txt_Reward", {100, 0}, {100, 60});
  // These are the six displays built above. A new display has to be added here too, or the loop
  // below will not switch it off at the start.
  slot->_stateObjects = {slot->_completionRewardState, slot->_deliveryableState,  slot->_lowLevelState,
                         slot->_needToPurchaseState,   slot->_notPurchasedState,  slot->_waitingForTimeState};
  for (engine::GameObject* display : slot->_stateObjects) display->SetActive(false);

  engine::GameObject* panelObject = AddPanel(panels, "Panel_" + number, {0, 0}, {960, 380});
  panelObject->AddComponent<engine::ui::Image>()->sprite = "Delivery_Panel";
  auto* panel = panelObject->AddComponent<DeliveryPanel>();
  panel->_content = AddPanel(panelObject, "Content", {0, 40}, {900, 280});
  engine::Handle<engine::GameObject> panelOwner(panelObject);
  // Turns a DeliveryPanel method into a click handler. The handler copies the handle and the
  // method pointer, so it can outlive this function, and it does nothing after the panel is
  // destroyed.
  const auto onPanel = [panelOwner](void (DeliveryPanel::*op)()) {
    return [panelOwner, op] {
      if (panelOwner)
        if (auto* p = panelOwner->GetComponent<DeliveryPanel>()) (p->*op)();
    };
  };
  engine::ui::Button* deliver = AddButton(panelObject, "Btn_Delivery", {200, -140}, "Delivery_Deliver", onPanel(&DeliveryPanel::Delivery));
  panel->_btnImage = deliver->gameObject()->GetComponent<engine::ui::Image>();
  AddButton(panelObject, "Btn_Reroll", {-200, -140}, "Delivery_Reroll", onPanel(&DeliveryPanel::Reroll));
  // The panels of all slots lie at the same position, so each starts hidden; shown together they
  // would cover one another.
  panelObject->SetActive(false);
  slot->_panel = panel;
  popup->_deliveryControllers.push_back(slot);
  return typed;
}

}  // namespace

void Popup_Delivery::Register() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<Popup_Delivery>("Popup_Delivery");
  ComponentRegistry::Register<DiamondDeliveryController>("DiamondDeliveryController");
  ComponentRegistry::Register<FishCoinDeliveryController>("FishCoinDeliveryController");
  ComponentRegistry::Register<GiftDeliveryController>("GiftDeliveryController");
  ComponentRegistry::Register<DeliveryPanel>("DeliveryPanel");
  ComponentRegistry::Register<Box_Delivery>("Box_Delivery");
  ComponentRegistry::Register<DeliveryPopupMylar>("DeliveryPopupMylar");
  // Operations are found by these strings, so a renamed method must keep its string or whoever
  // calls it by name loses it.
  ComponentRegistry::RegisterOperation<Popup_Delivery>("PurchasedDeliverySlot", &Popup_Delivery::PurchasedDeliverySlot);
  ComponentRegistry::RegisterOperation<Popup_Delivery>("Tutorial_00", &Popup_Delivery::Tutorial_00);
  ComponentRegistry::RegisterOperation<Popup_Delivery>("Tutorial_01", &Popup_Delivery::Tutorial_01);
  ComponentRegistry::RegisterOperation<Popup_Delivery>("Tutorial_02", &Popup_Delivery::Tutorial_02);
  Popup_DeliveryFurnitureDetail::Register();
  Popup_DeliverySlotPurchaseConfirm::Register();
  Popup_DeliveryTime::Register();
  // Links the advert kind to the function that pays it, so an owed grant of that kind can be
  // settled without going through an open popup's buttons.
  owed_grants::RegisterPayer(Popup_DeliveryTime::kAdvertKind, &Popup_DeliveryTime::PayAdvertSkip);
  Popup_RotationConfirm_Delivery::Register();
  PopupFacility::RegisterFactory("Popup_Delivery", [] {
    PopupLayout layout = MakePopup("Delivery", {1000, 1400});
    engine::GameObject* root = layout.root.get();
    auto* popup = root->AddComponent<Popup_Delivery>();
    engine::GameObject* c = layout.container;
    AddCodeLabel(c, "Txt_Title", {0, 620}, {700, 80}, "Delivery_Title");
    engine::GameObject* slots = AddPanel(c, "Slots", {0, 250}, {960, 400});
    engine::GameObject* panels = AddPanel(c, "Panels", {0, -300}, {960, 380});
    // Display order: the lesson's gift slot first, then the fish-coin slot and the diamond slot
    // above it.
    auto* first = MakeSlot<GiftDeliveryController>(popup, slots, panels, DeliveryController::kTutorialSlotIndex, 1, -320);
    // The two numbers after the panels are the slot index and the required level, so this is slot
    // 1 from level 8. The diamond slot must have the next index, 2, because its LockedState looks
    // up the record at Index() - 1.
    MakeSlot<FishCoinDeliveryController>(popup, slots, panels, 1, 8, 0);
    auto* diamond = MakeSlot<DiamondDeliveryController>(popup, slots, panels, 2, 15, 320);
    // The offset is relative to the diamond slot: that slot sits at x 320, so -160 puts the arrow
    // at 160, halfway to the fish-coin slot at 0.
    diamond->_arrow = AddPanel(diamond->gameObject(), "Img_Arrow", {-160, 0}, {80, 80});
    auto* arrow = diamond->_arrow->AddComponent<engine::ui::Image>();
    arrow->sprite = "Arrow_Pointer";
    arrow->raycastTarget = false;
    diamond->_arrow->SetActive(false);
    // The lesson's targets both belong to the first slot. The deliver button is found by name, so
    // the string must match the one MakeSlot gives it.
    popup->_openBtn = first->_notPurchasedState;
    popup->_deliveryBtn = first->_panel->gameObject()->FindChild("Btn_Delivery");
    engine::GameObject* mylar = AddPanel(c, "Mylar", {0, 0}, {160, 220});
    auto* mylarImage = mylar->AddComponent<engine::ui::Image>();
    mylarImage->sprite = "Delivery_Mylar";
    mylarImage->raycastTarget = false;
    auto* character = mylar->AddComponent<DeliveryPopupMylar>();
    engine::GameObject* dust = AddPanel(mylar, "Dust", {0, -90}, {100, 60});
    character->_dustEffect = dust->AddComponent<engine::ParticleSystem>();
    character->_dustEffect->sprite = "Delivery_Dust";
    character->_dustEffect->burst = 6;
    mylar->SetActive(false);
    AddButton(c, "Btn_Close", {440, 620}, "Close", OnPopup(root, &Popup_Delivery::OnHide));
    // Hands the whole tree to the caller. The raw pointers stored above stay valid, since only the
    // owner changes. The explicit move is needed because root is a member of a local object, which
    // a return does not move by itself.
    return std::move(layout.root);
  });
}
