/*
 * Drives one illustration piece through its looks, using a second component of the same class as
 * its progress overlay. Init stores the friend's record and table row, then picks the claimed,
 * claimable or counting look from them. The overlay is made by CreateProgressImage and never gets
 * an Init of its own, so it holds no record and makes no further overlay. A tap on a claimable
 * piece is handed to the view above it, which runs the claim and later calls Rewarded.
 */
#include "account/library/FriendIllustImage.h"

#include <fmt/format.h>

#include "account/library/FriendIllustView.h"
#include "core/popups/PopupLayout.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "core/utils/Mathz.h"

engine::ui::Image* FriendIllustImage::FieldImage() {
  if (!_fieldImage) {
    engine::ui::Image* image = gameObject()->GetComponent<engine::ui::Image>();
    if (!image) image = gameObject()->AddComponent<engine::ui::Image>();
    _fieldImage = engine::Handle<engine::ui::Image>(image);
  }
  return _fieldImage.Get();
}

void FriendIllustImage::SetTouchable(bool touchable) { FieldImage()->raycastTarget = touchable; }

void FriendIllustImage::Init(std::shared_ptr<Json_Client_Collect_Friend> record, const Json_Model_Collect_Friend& row) {
  ClientData = std::move(record);
  ModelData = row;
  // Without a record the piece keeps the look it had, and OnPointerClick ignores taps on it.
  if (!ClientData) return;
  if (ClientData->HasReward) {
    Enable();
    Rewarded();
    return;
  }
  Disable();
  // Must come before the blink below, which runs on the overlay and not on the piece.
  CreateProgressImage();
  if (ClientData->IsCountComplete()) {
    SetReward();
    if (FriendIllustImage* overlay = _progressImage.Get()) overlay->PlayBlinkEffect();
  } else {
    SetTouchable(false);
    DisableText();
  }
}

void FriendIllustImage::Enable() { FieldImage()->sprite = _enableSprite; }

void FriendIllustImage::Disable() { FieldImage()->sprite = _disableSprite; }

void FriendIllustImage::Rewarded() {
  // The overlay is kept: it carries the same unlocked sprite, and stopping the blink turns it
  // opaque, so it matches the piece beneath.
  if (FriendIllustImage* overlay = _progressImage.Get()) {
    overlay->StopBlinkEffect();
  }
  SetTouchable(false);
  Enable();
  DisableText();
}

void FriendIllustImage::CreateProgressImage() {
  FriendIllustImage* overlay = _progressImage.Get();
  if (!overlay) {
    const auto* rect = gameObject()->GetComponent<engine::ui::RectTransform>();
    engine::GameObject* go = popup_layout::AddPanel(gameObject(), gameObject()->name() + "_Progress", {0, 0},
                                                   rect ? rect->sizeDelta : engine::Vector2{100, 100});
    go->AddComponent<engine::ui::Image>();
    overlay = go->AddComponent<FriendIllustImage>();
    overlay->_isOverlay = true;
    overlay->_enableSprite = _enableSprite;
    overlay->_disableSprite = _disableSprite;
    overlay->SetTouchable(false);
    _progressImage = engine::Handle<FriendIllustImage>(overlay);
  }
  overlay->gameObject()->SetActive(true);
  // Stopping the blink resets the colour to opaque white, so SetTranslucence has to follow it.
  overlay->StopBlinkEffect();
  overlay->Enable();
  overlay->SetPosition();
  overlay->SetTranslucence();
  const float current = ClientData ? static_cast<float>(ClientData->CurrentCount) : 0.0f;
  overlay->SetProgress(Murkhollow::Mathz::Math::Percent(current, static_cast<float>(ModelData.SuccessCount)));
}

void FriendIllustImage::SetReward() {
  SetTouchable(true);
  engine::ui::Text* label = _rewardTMP.Get();
  if (!label) {
    label = popup_layout::AddLabel(gameObject(), "Reward TMP", {0, 0}, {100, 100});
    label->fontSize = 25;
    label->SetMaterial("NanumGothicBold SDF Outline (Brown)");
    _rewardTMP = engine::Handle<engine::ui::Text>(label);
  }
  label->gameObject()->SetActive(true);
  // Moved behind its siblings in child order, so the label is drawn over the overlay.
  label->gameObject()->SetAsLastSibling();
  // Currency 2 and Quantity 30 give "<sprite=2>30".
  label->SetText(fmt::format("<sprite={0}>{1}", ModelData.Currency, ModelData.Quantity));
  Managers::Font().SetupFont(*label);
}

void FriendIllustImage::PlayBlinkEffect() {
  // Ends an earlier tween first, so that two never drive the same alpha after a repeated Init.
  StopBlinkEffect();
  engine::ui::Image* image = FieldImage();
  // A full fill replaces the counted share that CreateProgressImage has just set.
  image->fillAmount = 1;
  image->SetAlpha(0.6f);
  _blinkTweener = engine::tween::Fade(*image, 1.0f, 0.4f)->SetLoops(-1, engine::tween::LoopType::Yoyo);
}

void FriendIllustImage::StopBlinkEffect() {
  if (_blinkTweener) _blinkTweener->Kill();
  _blinkTweener.reset();
  FieldImage()->color = engine::Color(1, 1, 1, 1);
}

void FriendIllustImage::SetPosition() {
  if (auto* rect = gameObject()->GetComponent<engine::ui::RectTransform>()) rect->anchoredPosition = {0, 0};
}

void FriendIllustImage::SetTranslucence() { FieldImage()->color = engine::Color(1, 1, 1, 0.6f); }

void FriendIllustImage::SetProgress(float value) { FieldImage()->fillAmount = value; }

void FriendIllustImage::DisableText() {
  if (engine::ui::Text* label = _rewardTMP.Get()) label->gameObject()->SetActive(false);
}

void FriendIllustImage::OnPointerClick(engine::ui::PointerEventData&) {
  // Checked again at tap time, because the record is shared and may have been claimed since Init.
  if (_isOverlay || !ClientData || ClientData->HasReward || !ClientData->IsCountComplete()) return;
  if (FriendIllustView* view = gameObject()->GetComponentInParent<FriendIllustView>()) view->GainReward(this);
}

void FriendIllustImage::OnDestroy() {
  // The blink loops without end, so it has to be killed along with its image.
  if (_blinkTweener) _blinkTweener->Kill();
}
