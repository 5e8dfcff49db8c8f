/*
 * Drives the pocket bubble with a pop-in sequence built once in Awake and a search sequence
 * rebuilt on each ShowFinder. ShowMagnifier puts the bubble into its searching state, ShowFinder
 * ends in the callback that sets _touchable, and Selected uses that flag up to open the popup.
 * Both show methods work from the pose saved in Awake, so Awake has to run first.
 */
#include "missions/pocket/Speech_Tutorial.h"

#include <climits>

#include "core/AudioManager.h"
#include "core/EffectManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "engine/tween/Tweens.h"
#include "missions/TutorialManager.h"
#include "missions/popups/Popup_Tutorial_FindPocket.h"
#include "world/DialogManager.h"
#include "world/dialog/DialogPanel.h"
#include "world/touch/TouchSlots.h"

namespace tw = engine::tween;

void Speech_Tutorial::Awake() {
  // The resting pose is saved before a show shrinks or lowers the bubble. Each pop-in starts at
  // _localPos.y - 2 and ends at _localPos.y, so repeated shows do not drift.
  _scale = transform().localScale();
  _localPos = transform().localPosition();
  engine::Transform& t = transform();
  _showSeq = tw::MakeSequence();
  _showSeq->Append(tw::Scale(t, _scale, kPopInSeconds)->SetEase(tw::Ease::OutBack));
  _showSeq->Join(tw::LocalMoveY(t, _localPos.y, kPopInSeconds)->SetEase(tw::Ease::OutBack));
  // Kept after it finishes, because both show methods restart this same sequence, and paused so
  // that building it plays nothing.
  _showSeq->SetAutoKill(false);
  _showSeq->Pause();
  _showSeq->SetTarget(this);
  _selectedTweener = tw::PunchScale(t, {0.2f, 0.2f, 0.2f}, 0.2f, 3);
  _selectedTweener->SetAutoKill(false);
  _selectedTweener->Pause();
  _selectedTweener->SetTarget(this);
}

// Both sequences and the punch tween have this component as their target, so one call ends them
// all.
void Speech_Tutorial::OnDestroy() { tw::Kill(this); }

void Speech_Tutorial::Subscribe() { SubscribeTouchSlots(this); }

int32_t Speech_Tutorial::GetLayer() { return INT_MAX; }

float Speech_Tutorial::GetYPos() { return transform().position().y; }

void Speech_Tutorial::ShowMagnifier() {
  engine::Transform& t = transform();
  t.SetLocalScale({0, 0, 0});
  t.SetLocalPosition({_localPos.x, _localPos.y - 2, _localPos.z});
  _showSeq->Restart();
  _touchable = false;
  // A search still running would otherwise reach its later callbacks, show the finder and turn
  // touches on in the middle of the new search.
  if (_findSeq) _findSeq->Kill();
  if (engine::GameObject* bubble = _speechBubble.Get()) bubble->SetActive(true);
  if (engine::GameObject* finder = _finder.Get()) finder->SetActive(false);
  if (engine::GameObject* glass = _magnifier.Get()) {
    glass->SetActive(true);
    tw::Kill(glass);
    // A search cut short can leave the glass off to one side.
    glass->transform().SetLocalPosition({0, 0.05f, 0});
  }
}

void Speech_Tutorial::ShowFinder() {
  if (DialogPanel* panel = Managers::Dialog().Panel.Get()) panel->SetTouchPanel(false);
  engine::GameObject* glass = _magnifier.Get();
  // The callbacks run later and may find the component gone; each one resolves the handle first
  // and then does nothing.
  engine::Handle<Speech_Tutorial> self(this);
  if (_findSeq) _findSeq->Kill();
  _findSeq = tw::MakeSequence();
  if (glass) {
    engine::Transform& g = glass->transform();
    _findSeq->Append(tw::LocalMove(g, {-0.2f, -0.1f, 0}, 0.15f));
    // Two yoyo loops are one swing out and one back, 0.6 s. With the 0.15 s lead-in the glass
    // hides at 0.75 s, the find shows at 0.9 s and touches open at 1.2 s.
    _findSeq->Append(tw::LocalMove(g, {0.2f, 0.1f, 0}, 0.3f)->SetEase(tw::Ease::Linear)->SetLoops(2, tw::LoopType::Yoyo));
  }
  _findSeq->AppendCallback([self] {
    Speech_Tutorial* me = self.Get();
    if (!me) return;
    if (engine::GameObject* bubble = me->_speechBubble.Get()) bubble->SetActive(false);
    if (engine::GameObject* g = me->_magnifier.Get()) g->SetActive(false);
  });
  _findSeq->AppendInterval(0.15f);
  _findSeq->AppendCallback([self] {
    Speech_Tutorial* me = self.Get();
    if (!me) return;
    if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Exp_1);
    Managers::Effect().PlayEffect(me->transform().position().xy(), EffectType::Dust, 3, 1, 99);
    engine::Transform& t = me->transform();
    t.SetLocalScale({0, 0, 0});
    t.SetLocalPosition({me->_localPos.x, me->_localPos.y - 2, me->_localPos.z});
    me->_showSeq->Restart();
    if (engine::GameObject* bubble = me->_speechBubble.Get()) bubble->SetActive(true);
    if (engine::GameObject* finder = me->_finder.Get()) {
      finder->SetActive(true);
      tw::Kill(finder);
      // A loop count of -1 repeats without end, so the mark keeps pulsing while the bubble waits
      // for its touch.
      tw::PunchScale(finder->transform(), {0.1f, 0.1f, 0.1f}, 1, 3)
          ->SetEase(tw::Ease::InBack)
          ->SetLoops(-1, tw::LoopType::Yoyo);
    }
  });
  // As long as the pop-in, so the bubble is at full size when touches open.
  _findSeq->AppendInterval(kFinderDelay);
  _findSeq->AppendCallback([self] {
    Speech_Tutorial* me = self.Get();
    if (!me) return;
    me->_touchable = true;
    TutorialManager& tutorial = Managers::Tutorial();
    if (engine::GameObject* finder = me->_finder.Get())
      tutorial.ShowTouchGuide(finder, 1, 1, 0, 0, "", false, true, true, TouchGuideDir::Right);
    tutorial.ShowGuideTextWithAnchor({100, -100, 0}, kGuideTextIndex);
  });
  _findSeq->SetTarget(this);
}

void Speech_Tutorial::Selected() {
  // A touch refused because of a popup leaves _touchable set, so the bubble still works once the
  // popup is gone.
  if (Managers::UI().AnyPopupVisible() || !_touchable) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.HideTouchGuide(false);
  tutorial.HideGuideText();
  // Cleared before the popup opens, so one find opens it at most once; only another ShowFinder
  // sets it again.
  _touchable = false;
  if (auto* popup = Managers::UI().ShowPopup<Popup_Tutorial_FindPocket>(Popup_Tutorial_FindPocket::kName)) {
    popup->Init(TutorialType);
    popup->PlaySequence();
  }
  _selectedTweener->Restart();
  gameObject()->SetActive(false);
}
