/*
 * Plays a prepared press animation and opens a popup partway through it. Start builds the sequence
 * once and leaves it paused; TryShowPopup decides whether a press counts and restarts it, and the
 * sequence's callback calls ShowPopup. Enable and Disable set the activation flag together with
 * the object's visibility.
 */
#include "core/widgets/UI_Button.h"

#include <algorithm>
#include <cctype>

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "missions/TutorialManager.h"

void UI_Button::Awake() {
  if (_isMain && Managers::Instance()) {
    ObserverManager& hub = Managers::Observer();
    // Calling through this reaches a subclass's override. The entries are removed by owner alone
    // in OnDestroy, so the lambdas need not be kept.
    hub.eEnableCameraUI.Add(this, [this] { Enable(); });
    hub.eDisableCameraUI.Add(this, [this] { Disable(); });
  }
  _baseScale = transform().localScale();
}

void UI_Button::AppendPunch(engine::tween::Sequence& seq, engine::ui::RectTransform* rect, float positionSeconds,
                            float scaleSeconds) {
  if (!rect) {
    // The wait keeps the sequence at the same length, so a callback placed inside it still has its
    // time.
    seq.AppendInterval(positionSeconds);
    return;
  }
  seq.Append(engine::tween::PunchAnchorPos(*rect, {0, -10}, positionSeconds, 12, 1));
  seq.Join(engine::tween::PunchScale(rect->transform(), {0.1f, -0.2f, 0}, scaleSeconds, 8, 0.5f));
}

void UI_Button::Start() {
  engine::tween::SequencePtr seq = engine::tween::MakeSequence();
  AppendPunch(*seq, _targetRect.Get(), kPunchSeconds, kScalePunchSeconds);
  // The callbacks hold a handle instead of a bare pointer, so they do nothing once the button is
  // gone.
  engine::Handle<UI_Button> self(this);
  // At 0.175 s the scale punch (0.15 s) is over and the position punch (0.25 s) still runs.
  seq->InsertCallback(kShowPopupAt, [self] {
    if (UI_Button* button = self.Get()) button->ShowPopup();
  });
  seq->OnComplete([self] {
    if (UI_Button* button = self.Get()) button->transform().SetLocalScale(button->_baseScale);
  });
  seq->SetTarget(this);
  seq->SetAutoKill(false);
  seq->Pause();
  _touchadSeq = seq;
  Enable();
}

void UI_Button::OnDestroy() {
  if (_touchadSeq) _touchadSeq->Kill();
  _touchadSeq.reset();
  if (!Managers::Instance()) return;
  Managers::Observer().eEnableCameraUI.Remove(this);
  Managers::Observer().eDisableCameraUI.Remove(this);
}

bool UI_Button::CanTakePress() const { return engine::Input::touchCount() <= 1 && !IsPressPlaying(); }

void UI_Button::TryShowPopup() {
  if (!CanTakePress()) return;
  const TutorialManager& tutorial = Managers::Tutorial();
  // Asked after CanTakePress because a refused touch shows the warning effect, which an ignored
  // press must not do.
  if (tutorial.IsTutorial && !tutorial.ContainsKeyByTouch(TutorialKey::None)) return;
  if (_touchadSeq) _touchadSeq->Restart();
  else ShowPopup();
}

void UI_Button::ShowPopup() {
  // An empty name counts as blank too, since all_of is true for an empty range.
  const bool blank = std::all_of(_popupName.begin(), _popupName.end(),
                                 [](unsigned char c) { return std::isspace(c) != 0; });
  if (blank) return;
  Managers::UI().ShowPopup(_popupName, nullptr);
}

void UI_Button::Enable() {
  // During a tutorial the control is left as it was, neither shown nor hidden.
  if (Managers::Tutorial().IsTutorial) return;
  _isActivated = true;
  gameObject()->SetActive(true);
}

void UI_Button::Disable() {
  _isActivated = false;
  gameObject()->SetActive(false);
}
