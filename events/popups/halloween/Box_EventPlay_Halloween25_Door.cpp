/*
 * Builds one door of the game and turns a tap on it into a ghost or a prize. Make stacks three
 * faces on one button, SetReward closes the door over new contents, and OnSelect swaps the closed
 * face for the right one and reports to the play panel. The panel also decides, through
 * SelectDelay, whether a tap counts at the moment.
 */
#include "events/popups/halloween/Box_EventPlay_Halloween25_Door.h"

#include "core/popups/PopupLayout.h"
#include "core/AudioManager.h"
#include "core/Managers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/popups/halloween/Panel_Play_Halloween25.h"
#include "events/popups/token/TokenRewardIcon.h"

Box_EventPlay_Halloween25_Door* Box_EventPlay_Halloween25_Door::Make(engine::GameObject* parent, int index) {
  using namespace popup_layout;
  // Index 0 to 5 fills two rows of three: index 4 gives 4 % 3 = 1, so x = 0, and the lower row's y
  // = -170.
  const float x = -270.0f + 270.0f * (index % 3);
  const float y = index < 3 ? 170.0f : -170.0f;
  engine::GameObject* root = AddPanel(parent, "Door_" + std::to_string(index + 1), {x, y}, {240, 300});
  auto* door = root->AddComponent<Box_EventPlay_Halloween25_Door>();
  root->AddComponent<engine::ui::Image>()->sprite = "TrickOrTreat_Door_Frame";
  engine::Handle<engine::GameObject> owner(root);
  root->AddComponent<engine::ui::Button>()->onClick.Add(root, [owner] {
    if (owner)
      if (auto* d = owner->GetComponent<Box_EventPlay_Halloween25_Door>()) d->OnSelect();
  });
  door->_closeDoor = AddPanel(root, "Close", {0, 0}, {240, 300});
  door->_closeDoor->AddComponent<engine::ui::Image>()->sprite = "TrickOrTreat_Door";
  // The faces lie over the button's own image, so they must let taps through to it.
  door->_closeDoor->GetComponent<engine::ui::Image>()->raycastTarget = false;
  door->_ghostDoor = AddPanel(root, "Ghost", {0, 0}, {240, 300});
  door->_ghostDoor->AddComponent<engine::ui::Image>()->sprite = "TrickOrTreat_Ghost";
  door->_ghostDoor->GetComponent<engine::ui::Image>()->raycastTarget = false;
  door->_rewardDoor = AddPanel(root, "Reward", {0, 0}, {240, 300});
  door->_rewardIcon = AddPanel(door->_rewardDoor, "Icon", {0, 30}, {120, 120})->AddComponent<engine::ui::Image>();
  door->_rewardIcon->raycastTarget = false;
  door->_valueTMP = AddLabel(door->_rewardDoor, "Txt_Value", {0, -80}, {200, 50});
  door->_ghostDoor->SetActive(false);
  door->_rewardDoor->SetActive(false);
  return door;
}

void Box_EventPlay_Halloween25_Door::SetReward(const TrickOrTraet25& data, Panel_Play_Halloween25* panel) {
  _rewardData = data;
  _panelPlay = panel;
  // A full reset, so the same door can serve one round after another.
  _isOpend = false;
  _closeDoor->SetActive(true);
  _ghostDoor->SetActive(false);
  _rewardDoor->SetActive(false);
  isGhost = data.rewardCode == trick_or_treat::kGhost;
  // The ghost has no amount to show; an icon and text left from an earlier round stay under the
  // hidden reward face.
  if (!isGhost) {
    token_reward::SetIcon(_rewardIcon, data.rewardCode);
    _valueTMP->SetText(data.rewardValue);
  }
}

void Box_EventPlay_Halloween25_Door::OnSelect() {
  // A door that hasn't been given a panel ignores taps, as does an opened one or any door during
  // the panel's delay.
  if (_isOpend || !_panelPlay || _panelPlay->SelectDelay()) return;
  // Marked open before the panel is told, so one door can't report twice.
  _isOpend = true;
  _closeDoor->SetActive(false);
  AudioManager* audio = Managers::Audio();
  if (isGhost) {
    if (audio) audio->PlaySFX(Sound::Effect_Halloween_Ghost);
    _ghostDoor->SetActive(true);
    _panelPlay->SearchGhost();
    return;
  }
  if (audio) audio->PlaySFX(Sound::Effect_Button);
  _rewardDoor->SetActive(true);
  // The effect starts from the prize icon, or from the door itself if there is no icon.
  _panelPlay->AttractedEffectShot(_rewardData, _rewardIcon ? _rewardIcon->gameObject() : gameObject());
}
