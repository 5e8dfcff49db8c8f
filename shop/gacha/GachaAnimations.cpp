/*
 * Runs the wardrobe and mail box animations as tween sequences whose last step hands over to the
 * reveal popup. A start first kills what an earlier run left, and a skip jumps to the same ending,
 * so both ways reach Gacha() through one path. A flag in each animation lets that ending happen
 * once per start. The callbacks hold a bare this, which is why both components kill their tweens
 * in OnDestroy.
 */
#include "shop/gacha/GachaAnimations.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "shop/gacha/Popup_Gacha.h"

namespace tw = engine::tween;

// ---- wardrobe

void GachaClosetAnimation::StartAnimation() {
  _completed = false;
  engine::Transform& closet = _closet->gameObject()->transform();
  _closet->SetAlpha(1);
  if (_opendSprite) _opendSprite->SetActive(false);
  const engine::Vector3 base = closet.localScale();
  if (_closetSeq) _closetSeq->Kill();
  _closetSeq = tw::MakeSequence();
  // Three yoyo loops finish on the squashed shape: from a scale of 1 that is 1.1 wide and 0.875
  // high.
  _closetSeq->AppendInterval(0.2f)
      ->Append(tw::Scale(closet, base + engine::Vector3{0.1f, -0.125f, 1}, 0.3f)->SetLoops(3, tw::LoopType::Yoyo))
      ->Join(tw::PunchRotation(closet, {0, 0, 1.5f}, 0.2f, 10, 1)->SetLoops(2))
      ->Append(tw::Scale(closet, engine::Vector3{1.6f, 1.4f, 1}, 0.4f))
      ->Join(tw::PunchRotation(closet, {0, 0, 1.5f}, 0.2f, 10, 1))
      ->AppendInterval(0.2f)
      ->Append(tw::Scale(closet, 1.5f, 0.2f)->SetEase(tw::Ease::OutBack))
      ->AppendCallback([this] {
        if (_opendSprite) _opendSprite->SetActive(true);
      })
      ->Append(tw::Fade(*_closet, 0, 0.5f))
      ->AppendCallback([this] { Complete(); });
  _closetSeq->SetTarget(this);
}

void GachaClosetAnimation::SkipAnimation() {
  // The fade at the sequence's end will not play after a skip, so the wardrobe is hidden here.
  _closet->SetAlpha(0);
  Complete();
}

void GachaClosetAnimation::Complete() {
  if (_completed) return;
  _completed = true;
  // Complete may be running inside this sequence's own last callback, so it is only paused here;
  // the next start or OnDestroy kills it.
  if (_closetSeq) _closetSeq->Pause();
  if (_boxEffect) _boxEffect->Emit(30);
  if (_dustEffect) _dustEffect->Play();
  if (Popup_Gacha* popup = Popup.Get()) popup->Gacha();
}

void GachaClosetAnimation::OnDestroy() {
  if (_closetSeq) _closetSeq->Kill();
}

// ---- mail box

void GachaBoxEffector::ShotEffectWithGacha() {
  if (_image) tw::Fade(*_image, 0, 0.5f);
  if (_boxEffect) _boxEffect->Emit(30);
  if (Popup_Gacha* popup = _gachaPopup.Get()) popup->Gacha();
}

void GachaPostmanAnimation::KillAll() {
  for (tw::SequencePtr* seq : {&_boxSeq, &_postmanSeq})
    if (*seq) {
      (*seq)->Kill();
      seq->reset();
    }
  if (_openCall) {
    _openCall->Kill();
    _openCall.reset();
  }
  // The background's slide is in no stored sequence, so it can only be stopped through its object.
  tw::Kill(_postBox);
  tw::Kill(_background);
}

void GachaPostmanAnimation::StartAnimation(bool playAnimation) {
  KillAll();
  _opened = false;
  if (Effector && Effector->_image) Effector->_image->SetAlpha(1);
  if (!playAnimation) {
    _postBox->SetParent(_firstScene, false);
    _postBox->transform().SetPosition(_boxJumpedPos);
    SkipAnimation();
    return;
  }
  if (_postmanAni) _postmanAni->Rebind();
  if (_gachaBoxAni) _gachaBoxAni->Rebind();
  _postman->transform().SetPosition(_postDepartPos);
  _postBox->SetParent(_postman, false);
  _postBox->transform().SetLocalPosition({63, 5, 0});
  _postBox->transform().SetLocalEulerAngles({0, 0, 0});
  _background->transform().SetLocalPosition({0, 0, 0});
  _postmanSeq = tw::MakeSequence();
  // The toss comes 0.3 s before the walk ends, at 0.9 s of 1.2; a walk shorter than 0.3 s tosses
  // at once.
  _postmanSeq->Append(tw::Move(_postman->transform(), _postArrivedPos, _postmanMoveDuration)->SetEase(tw::Ease::Linear))
      ->InsertCallback(std::max(0.0f, _postmanMoveDuration - 0.3f), [this] {
        if (_postmanAni) _postmanAni->SetTrigger("Toss");
        tw::LocalMoveY(_background->transform(), 3000, 3)->SetEase(tw::Ease::InCubic);
        _boxSeq = tw::MakeSequence();
        _boxSeq->Append(tw::Jump(_postBox->transform(), _boxJumpedPos, _boxJumpPow, 1, 0.5f)->OnComplete([this] {
                  _postBox->SetParent(_firstScene, true);
                }))
            ->Insert(0.15f, tw::LocalRotate(_postBox->transform(), {0, 0, -1080}, 2.5f)->SetEase(tw::Ease::InQuad))
            ->SetDelay(0.4f);
        // The spin outlasts the jump: 0.15 + 2.5 = 2.65 s after the delay, the box opens.
        _boxSeq->OnComplete([this] { OpenBox(); });
      });
}

void GachaPostmanAnimation::SkipAnimation() {
  KillAll();
  _opened = false;  // a pending opening was just stopped
  _background->transform().SetLocalPosition({0, 3000, 0});
  _postBox->SetParent(_firstScene, false);
  _postBox->transform().SetLocalPosition({0, 0, 0});
  _postBox->transform().SetLocalEulerAngles({0, 0, 0});
  OpenBox();
}

void GachaPostmanAnimation::OpenBox() {
  if (_opened) return;
  _opened = true;
  // Both waits share _openCall, so KillAll can stop whichever is running; the burst comes 0.25 +
  // 0.4 = 0.65 s after OpenBox.
  _openCall = tw::DelayedCall(0.25f, [this] {
    if (_gachaBoxAni) _gachaBoxAni->SetTrigger("Open");
    _openCall = tw::DelayedCall(kBoxOpenSeconds, [this] {
      if (Effector) Effector->ShotEffectWithGacha();
    });
  });
}

void GachaPostmanAnimation::OnDestroy() { KillAll(); }
