/*
 * Lays out one bonus row and fills it from the event's data. Make builds the child objects and
 * stores them on the component, then Init sets the icons, the target number and the stamp. Init
 * can run again on the same row, since it writes each part anew.
 */
#include "events/popups/token/Box_TokenEventBonusList.h"

#include "core/popups/PopupLayout.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "events/popups/token/TokenRewardIcon.h"

Box_TokenEventBonusList* Box_TokenEventBonusList::Make(engine::GameObject* parent, std::string name) {
  using namespace popup_layout;
  engine::GameObject* root = AddPanel(parent, std::move(name), {0, 0}, {800, 120});
  auto* box = root->AddComponent<Box_TokenEventBonusList>();
  root->AddComponent<engine::ui::Image>();
  box->_eventIcon = AddPanel(root, "Icon_Event", {-330, 0}, {60, 60})->AddComponent<engine::ui::Image>();
  box->_targetTMP = AddLabel(root, "Txt_Target", {-200, 0}, {160, 60});
  box->_rewardIcon = AddPanel(root, "Icon_Reward", {100, 0}, {100, 100})->AddComponent<engine::ui::Image>();
  box->_complete = AddPanel(root, "Complete", {300, 0}, {100, 100});
  box->_complete->AddComponent<engine::ui::Image>()->sprite = "EventAttend_Stamp";
  // The stamp stays hidden until Init finds Bonus_Get set.
  box->_complete->SetActive(false);
  return box;
}

void Box_TokenEventBonusList::Init(const std::string& eventCode, const TokenEvent_Bonus& data) {
  _bonusData = data;
  token_reward::SetIcon(_eventIcon, eventCode);
  if (_targetTMP) _targetTMP->SetText(engine::text::FormatInt(_bonusData.Bonus_Target));
  token_reward::SetIcon(_rewardIcon, token_reward::GetRewardCode(_rewardIcon, _bonusData.Bonus_Type, _bonusData.Bonus_Index));
  // The flag is applied both ways, so a row refilled with a bonus not yet taken loses an earlier
  // stamp.
  if (_complete) _complete->SetActive(_bonusData.Bonus_Get);
}
