/*
 * Builds a full-moon day box and runs its claim, from the tap through the stamp animation to the
 * payment. OnReward checks the event and sets _isAnim, CompleteAnim plays the stamp sequence, and
 * GetReward asks the base class for the grant at its end. EarnComplete adds the analytics event to
 * the base's handling. The special box differs only in its size, its sprite and two icon scales.
 */
#include "events/popups/attend/Box_EventAttend_Normal_Fullmoon25.h"

#include <fmt/format.h>

#include "core/popups/PopupLayout.h"
#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/rewards/RewardKind.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/AttendEventManager.h"
#include "events/EventText.h"
#include "events/popups/token/TokenRewardIcon.h"
#include "server/SDKManager.h"

namespace tw = engine::tween;

Box_EventAttend_Normal_Fullmoon25* MakeFullmoonBox(engine::GameObject* parent, std::string name, bool special) {
  using namespace popup_layout;
  const engine::Vector2 size = special ? engine::Vector2{300, 360} : engine::Vector2{170, 190};
  // Labels and the notice dot are placed from the box's size, so both variants share this layout:
  // the day label sits at y = 190/2 - 25 = 70 in a normal box and at 360/2 - 25 = 155 in the
  // special one.
  engine::GameObject* root = AddPanel(parent, std::move(name), {0, 0}, size);
  Box_EventAttend_Normal_Fullmoon25* box = special ? root->AddComponent<Box_EventAttend_Special_Fullmoon25>()
                                                   : root->AddComponent<Box_EventAttend_Normal_Fullmoon25>();
  box->_boxImg = root->AddComponent<engine::ui::Image>();
  box->_boxImg->sprite = special ? "EventAttend_Fullmoon_Special" : "EventAttend_Fullmoon_Box";
  // The click handler keeps a handle instead of a raw pointer, so a call that comes after the box
  // is gone does nothing. It looks the box up by the base type, which lets one handler serve both
  // variants.
  engine::Handle<engine::GameObject> owner(root);
  root->AddComponent<engine::ui::Button>()->onClick.Add(root, [owner] {
    if (owner)
      if (auto* b = owner->GetComponent<Box_EventAttend_Normal_Fullmoon25>()) b->OnReward();
  });
  box->_dailyTMP = AddLabel(root, "Txt_Daily", {0, size.y / 2 - 25}, {160, 40});
  box->_rewardIcon = AddPanel(root, "Icon_Reward", {0, 5}, {100, 100})->AddComponent<engine::ui::Image>();
  box->_valueTMP = AddLabel(root, "Txt_Value", {0, -size.y / 2 + 25}, {160, 40});
  box->_rewardStamp = AddPanel(root, "Stamp", {0, 0}, {120, 120});
  box->_rewardStamp->AddComponent<engine::ui::Image>()->sprite = "EventAttend_Stamp";
  box->_notice = AddPanel(root, "Notice", {size.x / 2 - 15, size.y / 2 - 15}, {30, 30});
  box->_notice->AddComponent<engine::ui::Image>()->sprite = "Notice_Dot";
  box->_clearStamp = AddPanel(root, "ClearStamp", {0, 0}, {120, 120});
  box->_clearStamp->AddComponent<engine::ui::Image>()->sprite = "EventAttend_Stamp";
  box->_clearEffect = AddPanel(root, "ClearEffect", {0, 0}, {10, 10})->AddComponent<engine::ParticleSystem>();
  // Stamps and dot start hidden; the claimed state and the claim animation switch the stamps on
  // later.
  for (engine::GameObject* part : {box->_rewardStamp, box->_notice, box->_clearStamp}) part->SetActive(false);
  return box;
}

void Box_EventAttend_Normal_Fullmoon25::UpdateText() {
  Box_EventAttend::UpdateText();
  if (_valueTMP && _rewardData) _valueTMP->SetText(_rewardData->RewardValue);
}

void Box_EventAttend_Normal_Fullmoon25::UpdateReward() {
  if (!_rewardData || !_rewardIcon) return;
  token_reward::SetIcon(_rewardIcon, GetRewardCode(_rewardData->RewardType, _rewardData->RewardId));
  // Scaling comes from the reward's type alone, while the picture needs both type and id.
  SetRewardIconSize(_rewardData->RewardType);
}

// Kinds without a case return -1, which SetRewardIconSize reads as "leave the scale alone".
float Box_EventAttend_Normal_Fullmoon25::IconScale(RewardKind kind) const {
  switch (kind) {
    case RewardKind::SetEffect: return 1.5f;
    case RewardKind::Gift:
    case RewardKind::Currency:
    case RewardKind::Dia:
    case RewardKind::Diamond: return 1.2f;
    case RewardKind::IAP: return 1.0f;
    case RewardKind::Customize:
    case RewardKind::Furniture:
    case RewardKind::ProfileImage: return 0.7f;
    default: return -1;
  }
}

// Customize and Furniture icons grow from 0.7 to 1.0 in the larger box; other kinds, ProfileImage
// with its 0.7 included, fall through to the normal table.
float Box_EventAttend_Special_Fullmoon25::IconScale(RewardKind kind) const {
  if (kind == RewardKind::Customize || kind == RewardKind::Furniture) return 1.0f;
  return Box_EventAttend_Normal_Fullmoon25::IconScale(kind);
}

void Box_EventAttend_Normal_Fullmoon25::SetRewardIconSize(std::string_view type) {
  if (!_rewardIcon) return;
  const RewardKind kind = rewards::KindOf(type);
  const float scale = IconScale(kind);
  if (scale < 0) return;
  engine::GameObject* icon = _rewardIcon->gameObject();
  icon->transform().SetLocalScale({scale, scale, 1});
  // A set effect is centred, which undoes the 5 units of upward offset the icon was built with.
  if (kind == RewardKind::SetEffect) icon->transform().SetLocalPosition({0, 0, 0});
}

void Box_EventAttend_Normal_Fullmoon25::UpdateBoxImage() {
  // RewardOwned is text: a value that can't be read as true or false counts as not claimed.
  const bool claimed = _rewardData && event_text::ParseTruth(_rewardData->RewardOwned).value_or(false);
  if (_rewardStamp) _rewardStamp->SetActive(claimed);
}

void Box_EventAttend_Normal_Fullmoon25::OnReward() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  const AttendEventData* event = Managers::AttendEvent().FindEvent(_eventCode);
  // The tap sound comes before this check, so a refused tap still clicks. The flag is set before
  // the animation starts, which keeps a second tap from starting a second claim.
  if (!event || event->IsAttend || !_rewardable || _isAnim) return;
  _isAnim = true;
  CompleteAnim();
}

void Box_EventAttend_Normal_Fullmoon25::CompleteAnim() {
  // Without a stamp object there is nothing to animate, so the claim goes straight to the payment.
  if (!_clearStamp) {
    GetReward();
    return;
  }
  _clearStamp->SetActive(true);
  engine::Transform& t = _clearStamp->transform();
  // Tweens still running on the stamp are stopped first, as they would otherwise pull it away from
  // the start position set next.
  tw::Kill(&t);
  t.SetLocalPosition({80, 160, 0});
  engine::Handle<engine::GameObject> owner(gameObject());
  auto seq = tw::MakeSequence();
  // The stamp lands after 0.3 s, which is when the seal callback fires; the punch then lasts until
  // 0.8 s and the slide until 1.1 s, so GetReward runs about 1.1 s after the tap.
  seq->Append(tw::LocalMove(t, {0, 0, 0}, 0.3f)->SetEase(tw::Ease::InBack));
  seq->AppendCallback([owner] {
    if (owner)
      if (auto* b = owner->GetComponent<Box_EventAttend_Normal_Fullmoon25>()) b->StampSeal();
  });
  seq->Append(tw::PunchPosition(t, {3, 3, 3}, 0.5f, 25, 1)->SetEase(tw::Ease::OutBack));
  seq->Append(tw::LocalMove(t, {20, 40, 0}, 0.3f));
  seq->OnComplete([owner] {
    if (owner)
      if (auto* b = owner->GetComponent<Box_EventAttend_Normal_Fullmoon25>()) b->GetReward();
  });
}

void Box_EventAttend_Normal_Fullmoon25::StampSeal() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Stamp);
  if (_clearEffect) _clearEffect->Play();
}

void Box_EventAttend_Normal_Fullmoon25::GetReward() {
  // The animated stamp is taken away before the grant; the lasting mark of a claimed day is
  // _rewardStamp, driven by UpdateBoxImage.
  if (_clearStamp) _clearStamp->SetActive(false);
  GrantReward(kDiamondType);
}

void Box_EventAttend_Normal_Fullmoon25::EarnComplete() {
  Box_EventAttend::EarnComplete();
  // The day is padded to two digits: a _dailyNum of 3 sends "Fullmoon25_day03".
  if (SDKManager* sdk = Managers::Sdk()) sdk->SendEvent(fmt::format("Fullmoon25_day{:02}", _dailyNum), true, true);
}
