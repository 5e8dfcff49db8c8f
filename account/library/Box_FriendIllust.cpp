/*
 * Turns a friend's collection record into one of three looks and picks the matching action for a
 * tap. Init stores the record with its table row, clears the old blink and then chooses the look.
 * OnTap tests the shared record again in the same order, reward first and count second, so it acts
 * on the record's state at that moment. The fade on the icon keeps running between calls and is
 * killed before it is replaced or the box goes away.
 */
#include "account/library/Box_FriendIllust.h"

#include <fmt/format.h>

#include "account/library/EncycLayout.h"
#include "account/library/FriendIllustView.h"
#include "account/library/Popup_FriendInfo.h"
#include "core/popups/PopupLayout.h"
#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "state/GameManager.h"

Box_FriendIllust* Box_FriendIllust::Make(engine::GameObject* parent, const std::string& codeName) {
  using namespace encyc_layout;
  engine::GameObject* go = MakeTapBox(parent, "Box_" + codeName, {228, 240});
  auto* box = go->AddComponent<Box_FriendIllust>();
  BindTap(box, &Box_FriendIllust::OnTap);
  box->_icon = AddImage(go, "Img_Icon", {0, 20}, {180, 180});
  box->_rewardTMP = popup_layout::AddLabel(go, "Txt_Reward", {0, -95}, {210, 40});
  return box;
}

void Box_FriendIllust::Init(std::shared_ptr<Json_Client_Collect_Friend> record, const Json_Model_Collect_Friend& row) {
  _clientData = std::move(record);
  _modelData = row;
  SetIcon();
  SetText();
  // Comes before the early returns, so that a blink left from an earlier record ends even when
  // there is no record now.
  StopBlinkEffect();
  if (!_clientData) return;
  if (_clientData->HasReward) {
    Rewarded();
    return;
  }
  SetGrayColor();
  _rewardTMP->gameObject()->SetActive(true);
  if (!_clientData->IsCountComplete()) {
    SetProgressText();
  } else {
    PlayBlinkEffect();
    SetReward();
  }
}

void Box_FriendIllust::SetIcon() { encyc_layout::SetIcon(_icon, "ProfileImage_" + _modelData.CodeName); }

void Box_FriendIllust::SetText() { Managers::Font().SetupFont(*_rewardTMP); }

void Box_FriendIllust::Rewarded() {
  StopBlinkEffect();
  _isGray = false;
  _rewardTMP->gameObject()->SetActive(false);
}

void Box_FriendIllust::SetGrayColor() { _isGray = true; }

void Box_FriendIllust::PlayBlinkEffect() {
  StopBlinkEffect();
  _blinkTweener = engine::tween::Fade(*_icon, 0.6f, 0.4f)->SetLoops(-1, engine::tween::LoopType::Yoyo);
}

void Box_FriendIllust::SetReward() {
  _rewardTMP->SetText(fmt::format("<sprite={0}>{1}", _modelData.Currency, _modelData.Quantity));
}

void Box_FriendIllust::SetProgressText() {
  _rewardTMP->SetText(fmt::format("{0}/{1}", _clientData->CurrentCount, _modelData.SuccessCount));
}

// Killing the fade can leave the icon half transparent, so the colour is put back to opaque white.
// Works without a running fade too, which lets Init, Rewarded and PlayBlinkEffect call it freely.
void Box_FriendIllust::StopBlinkEffect() {
  if (_blinkTweener) _blinkTweener->Kill();
  _blinkTweener.reset();
  _icon->color = engine::Color(1, 1, 1, 1);
}

void Box_FriendIllust::OnTap() {
  if (!_clientData) return;
  if (_clientData->HasReward) {
    // The index is copied out so that the popup callback depends on neither the box nor its
    // record.
    const int32_t index = _clientData->Index;
    Managers::UI().ShowPopupThen<Popup_FriendInfo>("FriendInfo", [index](Popup_FriendInfo& card) { card.Init(index); });
    return;
  }
  if (!_clientData->IsCountComplete()) {
    Managers::Game().SendMessage(TranslateHandler::ReadText("Message_Non_Npc"));
    return;
  }
  // The claim is left to the illustration view above this box in the hierarchy; without one the
  // tap does nothing.
  if (FriendIllustView* view = gameObject()->GetComponentInParent<FriendIllustView>()) view->GainReward(this);
}

void Box_FriendIllust::OnDestroy() {
  if (_blinkTweener) _blinkTweener->Kill();
}
