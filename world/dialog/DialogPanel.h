#pragma once
// The conversation panel of a scene ("Canvas - Dialog Panel"): two speaker places (name, text,
// portrait and continue arrow each), the full-screen touch panel that advances the lines, eleven
// choice buttons, the shaded backdrop with its fades and the resident level bar. It registers as
// Managers::Dialog().Panel when created; without children of its own it builds its layout:
//   Touch Panel, Speaker_0 and Speaker_1 (Txt_Name, Txt_Dialogue, Portrait/Skeleton, Arrow),
//   Buttons/<GossipBtn .. CancleBtn>, Guest Level (Fill, Txt_Level).
#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "world/characters/SpineController.h"
#include "world/dialog/DialogPanelGuestLevelUI.h"

class DialogPanel : public engine::Component {
 public:
  static constexpr float kShadeAlpha = 0.5f;
  static constexpr float kFadeSeconds = 0.2f;

  enum ButtonId : int {
    GossipBtn,
    ShowPlacementAreaBtn,
    PresentBtn,
    DeliveryBtn,
    ShowPopupBtn,
    SuddenMissionBtn,
    ManagementBtn,
    CancleManagementBtn,
    ExpelBtn,
    TravelBtn,
    CancleBtn,
  };
  static constexpr int kButtonCount = 11;
  // Where the first shown choice button stands in its column, and the distance to the next.
  static constexpr float kFirstButtonY = 450.0f;
  static constexpr float kButtonPitch = 90.0f;
  static const std::array<const char*, kButtonCount>& ButtonNames();

  struct Speaker {
    engine::Handle<engine::ui::Text> NameTMP;
    engine::Handle<engine::ui::Text> DialogueTMP;
    engine::Handle<SpineController> CharSpine;
    engine::Handle<engine::GameObject> Arrow;
  };

  engine::Handle<engine::GameObject> _touchPanel;
  engine::Handle<DialogPanelGuestLevelUI> _guestLevelUI;
  std::array<engine::Handle<engine::GameObject>, 2> SpeakerObjects;
  std::array<Speaker, 2> Speakers;
  std::array<engine::Handle<engine::GameObject>, kButtonCount> Buttons;
  engine::Handle<engine::ui::Image> _gradationImage;

  void Awake() override;
  void OnDestroy() override;

  void Show();
  void Hide();
  void SetTouchPanel(bool active);
  // Shows one speaker place and hides the other.
  void ShowSpeaker(int index);
  // Shows or hides a choice button; the shown ones stand one under the other from the top.
  void SetButton(ButtonId id, bool active);
  engine::GameObject* Button(ButtonId id) const { return Buttons[static_cast<std::size_t>(id)].Get(); }
  void SetManagement(bool on) { _isManagement = on; }
  bool IsManagement() const { return _isManagement; }

  // ---- taps
  void OnNext();
  void OnGossip();
  void OnPresent();
  void OnDelivery();
  void OnShowPopup();
  void OnSuddenMission();
  void OnManagement();
  void OnCancleManagement();
  void OnExpel();
  void OnTravel();
  void OnCancle();

 private:
  void BuildLayout();
  void StackShownButtons();
  static void ButtonSound();

  engine::tween::TweenPtr _fadeInTween;
  engine::tween::TweenPtr _fadeOutTween;
  bool _isManagement = false;
};
