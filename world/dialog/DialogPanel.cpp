/*
 * Builds and drives the conversation panel: Awake makes the layout if needed, publishes the panel
 * to DialogManager and prepares two paused backdrop fades. Show and Hide switch the touch panel,
 * the level bar and the fades, while SetButton and ShowSpeaker choose what is seen. Taps hold no
 * talk logic and are passed on to DialogManager, mostly after the button sound. The button names,
 * the tap table and the Buttons array share one index, that of ButtonId.
 */
#include "world/dialog/DialogPanel.h"

#include "core/popups/PopupLayout.h"
#include "core/AudioManager.h"
#include "core/Managers.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "missions/TutorialManager.h"
#include "world/DialogManager.h"
#include "housing/ResidentManager.h"
#include "housing/residents/ResidentController.h"
#include "state/records/Json_Client_Resident.h"

// The order must follow ButtonId, because BuildLayout uses the index for the name, the tap, the
// label and the slot in Buttons.
const std::array<const char*, DialogPanel::kButtonCount>& DialogPanel::ButtonNames() {
  static const std::array<const char*, kButtonCount> kNames = {
      "GossipBtn",           "ShowPlacementAreaBtn", "PresentBtn", "DeliveryBtn", "ShowPopupBtn", "SuddenMissionBtn",
      "ManagementBtn",       "CancleManagementBtn",  "ExpelBtn",   "TravelBtn",   "CancleBtn"};
  return kNames;
}

namespace {

// Turns a method into a tap callback at compile time; the handle makes a tap do nothing once the
// panel is destroyed.
template <void (DialogPanel::*Method)()>
std::function<void()> Tap(DialogPanel* panel) {
  engine::Handle<DialogPanel> self(panel);
  return [self] {
    if (DialogPanel* p = self.Get()) (p->*Method)();
  };
}

}  // namespace

void DialogPanel::BuildLayout() {
  using namespace popup_layout;
  engine::GameObject* root = gameObject();
  if (!root->GetComponent<engine::ui::RectTransform>()) root->AddComponent<engine::ui::RectTransform>()->StretchToParent();

  engine::GameObject* touch = AddPanel(root, "Touch Panel", {0, 0}, {0, 0});
  touch->GetComponent<engine::ui::RectTransform>()->StretchToParent();
  touch->AddComponent<engine::ui::Image>()->color = engine::Color(0, 0, 0, 0);
  touch->AddComponent<engine::ui::Button>()->onClick.Add(this, Tap<&DialogPanel::OnNext>(this));
  touch->SetActive(false);
  _touchPanel = touch;

  for (int i = 0; i < 2; ++i) {
    // Place 0 stands on the left and place 1 on the right, each with its portrait 300 further out
    // on its own side.
    const float x = i == 0 ? -400.0f : 400.0f;
    engine::GameObject* place = AddPanel(root, "Speaker_" + std::to_string(i), {x, -300}, {900, 300});
    Speaker& s = Speakers[static_cast<std::size_t>(i)];
    s.NameTMP = AddLabel(place, "Txt_Name", {0, 120}, {400, 60});
    s.DialogueTMP = AddLabel(place, "Txt_Dialogue", {0, 0}, {860, 180});
    engine::GameObject* portrait = AddPanel(place, "Portrait", {i == 0 ? -300.0f : 300.0f, 300}, {400, 400});
    engine::GameObject* skeleton = AddPanel(portrait, "Skeleton", {0, 0}, {400, 400});
    skeleton->AddComponent<engine::SkeletonGraphic>();
    s.CharSpine = portrait->AddComponent<SpineController>();
    engine::GameObject* arrow = AddPanel(place, "Arrow", {400, -120}, {40, 40});
    arrow->AddComponent<engine::ui::Image>()->sprite = "Dialog_Arrow";
    arrow->SetActive(false);
    s.Arrow = arrow;
    place->SetActive(false);
    SpeakerObjects[static_cast<std::size_t>(i)] = place;
  }

  engine::GameObject* buttons = AddPanel(root, "Buttons", {380, 0}, {300, 1000});
  // Read by ButtonId index like the names; a new choice needs an entry here and in ButtonNames,
  // and a higher kButtonCount.
  static const std::array<std::function<void()> (*)(DialogPanel*), kButtonCount> kTaps = {
      &Tap<&DialogPanel::OnGossip>,     nullptr,
      &Tap<&DialogPanel::OnPresent>,    &Tap<&DialogPanel::OnDelivery>,
      &Tap<&DialogPanel::OnShowPopup>,  &Tap<&DialogPanel::OnSuddenMission>,
      &Tap<&DialogPanel::OnManagement>, &Tap<&DialogPanel::OnCancleManagement>,
      &Tap<&DialogPanel::OnExpel>,      &Tap<&DialogPanel::OnTravel>,
      &Tap<&DialogPanel::OnCancle>};
  for (int i = 0; i < kButtonCount; ++i) {
    const std::string name = ButtonNames()[static_cast<std::size_t>(i)];
    std::function<void()> tap = kTaps[static_cast<std::size_t>(i)] ? kTaps[static_cast<std::size_t>(i)](this) : [] {};
    // A first column with a slot for each button: index 0 at 450, index 1 at 360, index 10 at
    // -450. SetButton closes the gaps later.
    engine::ui::Button* button =
        AddButton(buttons, name, {0, kFirstButtonY - kButtonPitch * static_cast<float>(i)}, "Dialog_" + name, std::move(tap));
    button->gameObject()->SetActive(false);
    Buttons[static_cast<std::size_t>(i)] = button->gameObject();
  }

  engine::GameObject* level = AddPanel(root, "Guest Level", {0, 400}, {300, 60});
  auto* levelUI = level->AddComponent<DialogPanelGuestLevelUI>();
  levelUI->_fillImage = AddPanel(level, "Fill", {0, 0}, {300, 40})->AddComponent<engine::ui::Image>();
  levelUI->_levelTMP = AddLabel(level, "Txt_Level", {-180, 0}, {60, 60});
  level->SetActive(false);
  _guestLevelUI = levelUI;
}

void DialogPanel::Awake() {
  // A panel that already carries its children, recognised by "Touch Panel", keeps them; building
  // again would double them.
  if (!gameObject()->FindChild("Touch Panel")) BuildLayout();
  // The choice buttons read their labels' texts.
  popup_layout::RefreshLabels(gameObject()->FindChild("Buttons"));
  if (Managers::Instance()) Managers::Dialog().Panel = this;
  engine::ui::Image* backdrop = gameObject()->GetComponent<engine::ui::Image>();
  if (!backdrop) {
    backdrop = gameObject()->AddComponent<engine::ui::Image>();
    backdrop->color = engine::Color(0, 0, 0, 0);
    backdrop->raycastTarget = false;
  }
  _gradationImage = backdrop;
  // Both fades stay alive after finishing and are paused at once, so Show and Hide can restart the
  // same tweens for each talk.
  _fadeInTween = engine::tween::Fade(*backdrop, kShadeAlpha, kFadeSeconds);
  _fadeInTween->SetAutoKill(false)->SetTarget(backdrop)->Pause();
  _fadeOutTween = engine::tween::Fade(*backdrop, 0, kFadeSeconds);
  _fadeOutTween->SetAutoKill(false)->SetTarget(backdrop)->Pause();
}

void DialogPanel::OnDestroy() {
  // With auto-kill off the tweens do not go away when they finish, so they must be killed along
  // with the panel.
  if (_fadeInTween) _fadeInTween->Kill();
  if (_fadeOutTween) _fadeOutTween->Kill();
}

void DialogPanel::Show() {
  // The level bar of the resident talked to, hidden for anyone else.
  if (DialogPanelGuestLevelUI* level = _guestLevelUI.Get()) {
    // A resident without a client record counts like no resident: the bar is hidden and Init is
    // not called.
    const ResidentController* resident = Managers::Resident().SelectedResident.Get();
    const Json_Client_Resident* record = resident ? resident->Client.get() : nullptr;
    if (record) level->Init(record->Level, record->Exp);
    level->gameObject()->SetActive(record != nullptr);
  }
  // Stopping the opposite fade first keeps two tweens from driving the backdrop's alpha at once,
  // as when a talk starts right after another closes.
  if (_fadeOutTween) _fadeOutTween->Pause();
  if (_fadeInTween) _fadeInTween->Restart();
  SetTouchPanel(true);
  Managers::Tutorial().HideNotice();
}

void DialogPanel::Hide() {
  // Cleared because OnNext ignores touches while it is set; left on, the next talk could not be
  // advanced by touch.
  _isManagement = false;
  if (_fadeInTween) _fadeInTween->Pause();
  if (_fadeOutTween) _fadeOutTween->Restart();
  for (auto& place : SpeakerObjects)
    if (engine::GameObject* go = place.Get()) go->SetActive(false);
  // The resident's level bar goes with the talk.
  if (DialogPanelGuestLevelUI* level = _guestLevelUI.Get()) level->gameObject()->SetActive(false);
  SetTouchPanel(false);
  Managers::Tutorial().SetTutorialSkip(false);
}

void DialogPanel::SetTouchPanel(bool active) {
  if (engine::GameObject* touch = _touchPanel.Get()) touch->SetActive(active);
}

void DialogPanel::ShowSpeaker(int index) {
  for (int i = 0; i < 2; ++i)
    if (engine::GameObject* go = SpeakerObjects[static_cast<std::size_t>(i)].Get()) go->SetActive(i == index);
}

void DialogPanel::SetButton(ButtonId id, bool active) {
  if (engine::GameObject* go = Button(id)) go->SetActive(active);
  StackShownButtons();
}

// Walks the buttons in ButtonId order and moves down only for shown ones. With gossip, present and
// cancel shown they stand at 450, 360 and 270, whatever lies hidden between them.
void DialogPanel::StackShownButtons() {
  float y = kFirstButtonY;
  for (const auto& handle : Buttons) {
    engine::GameObject* go = handle.Get();
    // Asks for the button's own flag, so stacking also works while a parent is hidden.
    if (!go || !go->activeSelf()) continue;
    if (auto* rect = go->GetComponent<engine::ui::RectTransform>()) rect->anchoredPosition = {0, y};
    y -= kButtonPitch;
  }
}

void DialogPanel::ButtonSound() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
}

void DialogPanel::OnNext() {
  if (_isManagement) return;
  DialogManager& dialog = Managers::Dialog();
  // A tap while a line is still typing makes no sound; the state is read before Next, which may
  // change it.
  if (!dialog.IsTyping()) ButtonSound();
  dialog.Next();
}

void DialogPanel::OnGossip() { Managers::Dialog().Gossip(); }
void DialogPanel::OnPresent() {
  ButtonSound();
  Managers::Dialog().Present();
}
void DialogPanel::OnDelivery() {
  ButtonSound();
  Managers::Dialog().Delivery();
}
void DialogPanel::OnShowPopup() {
  ButtonSound();
  Managers::Dialog().ShowPopup();
}
void DialogPanel::OnSuddenMission() {
  ButtonSound();
  Managers::Dialog().SuddenMission();
}
void DialogPanel::OnManagement() {
  ButtonSound();
  Managers::Dialog().Management();
}
void DialogPanel::OnCancleManagement() {
  ButtonSound();
  Managers::Dialog().HideManagement();
}
void DialogPanel::OnExpel() {
  ButtonSound();
  Managers::Dialog().ShowExpelPopup();
}
void DialogPanel::OnTravel() {
  ButtonSound();
  Managers::Dialog().Travel();
}
void DialogPanel::OnCancle() {
  ButtonSound();
  Managers::Dialog().Cancle();
}
