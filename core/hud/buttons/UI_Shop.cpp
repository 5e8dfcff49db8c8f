/*
 * Builds one coin sequence up front, so that a press only has to restart it. Control runs from
 * TryShowPopup into the sequence, whose callback calls OpenShop, then through the ink transition
 * to the popup and last to the requested tab. While the sequence plays, IsCoinPlaying makes
 * TryShowPopup refuse further presses.
 */
#include "core/hud/buttons/UI_Shop.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/hud/badges/NoticeIcon.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "missions/TutorialManager.h"
#include "missions/mentor/GameMentor.h"
#include "state/GameManager.h"

void UI_Shop::Awake() {
  UI_Button::Awake();
  Managers::UI().Shop = this;
}

void UI_Shop::Start() {
  namespace tw = engine::tween;
  tw::SequencePtr seq = tw::MakeSequence();
  if (engine::ui::RectTransform* coin = _coinRect.Get()) {
    // The resting height is read once and is where the second half returns to: a coin at 100 rises
    // to 140 and is back at 100 after 0.3 s.
    const float y = coin->anchoredPosition.y;
    seq->Append(tw::AnchorPosY(*coin, y + 40, 0.15f));
    seq->Join(tw::LocalRotate(coin->transform(), {0, 180, 0}, 0.15f));
    seq->Append(tw::AnchorPosY(*coin, y, 0.15f)->SetEase(tw::Ease::InCirc));
    seq->Join(tw::LocalRotate(coin->transform(), {0, 360, 0}, 0.15f));
  } else {
    // Without a coin an empty stretch of the same length stands in, so both callbacks below keep
    // their times.
    seq->AppendInterval(0.3f);
  }
  engine::Handle<UI_Shop> self(this);
  seq->InsertCallback(kInkAt, [self] {
    if (UI_Shop* shop = self.Get()) shop->OpenShop();
  });
  seq->InsertCallback(kTouchUnblockAt, [] { Managers::Game().SetIsTouchBlock(false); });
  seq->SetTarget(this);
  // The sequence must outlive its completion to be restarted by the next press, and the pause
  // keeps it from playing before the first one.
  seq->SetAutoKill(false);
  seq->Pause();
  _coinSeq = seq;
}

void UI_Shop::OpenShop() {
  Managers::UI().PlayTransition(
      TransitionType::Ink,
      [] {
        Managers::UI().ShowPopupThen<engine::GameObject>("Shop", [](engine::GameObject&) {
          GameMentor* mentor = Managers::Game().Mentor.Get();
          // The tab request is sent once the popup is there to receive it, then cleared so that a
          // later plain opening does not jump to the same tab.
          if (!mentor || mentor->GameMentorShopType.empty()) return;
          Managers::UI().SendToOpenPopup("Shop", "SelectCategory", mentor->GameMentorShopType);
          mentor->GameMentorShopType.clear();
        });
      },
      InkSprite::Pattern_27);
}

void UI_Shop::TryShowPopup() {
  if (engine::Input::touchCount() > 1 || IsCoinPlaying()) return;
  TutorialManager& tutorial = Managers::Tutorial();
  if (!tutorial.IsTutorial || tutorial.ContainsKeyByTouch(TutorialKey::Shop)) {
    if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Shop);
    // This also runs outside a tutorial, since the condition above admits those presses too.
    tutorial.DeleteKey(TutorialKey::Shop);
    tutorial.HideTouchGuide(true);
    tutorial.HideGuideText();
    if (_coinSeq) _coinSeq->Restart();
  }
  if (NoticeIcon* notice = _notice.Get()) notice->Disable();
}

void UI_Shop::Enable() {
  const TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.IsTutorial && !tutorial.ContainsKey(TutorialKey::Shop)) return;
  if (NoticeIcon* notice = _notice.Get()) notice->CheckCondition();
  gameObject()->SetActive(true);
}
