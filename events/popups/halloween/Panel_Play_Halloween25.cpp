/*
 * Builds the door panel and runs one play on it. Init shuffles the prizes onto the doors; a find
 * enters through AttractedEffectShot, is merged into _getList, and FinishedEffect then decides
 * between offering the stop button and ending the play. The ghost goes through SearchGhost and
 * comes back through UnlockReward. _selectDelay is raised at the start of both paths and lowered
 * at their end. Paying and switching panels are left to the popup, which receives _getList.
 * Delayed steps hold a handle to the object, not `this`, because the panel can be gone when they
 * run.
 */
#include "events/popups/halloween/Panel_Play_Halloween25.h"

#include "core/popups/PopupLayout.h"
#include "core/AudioManager.h"
#include "core/DeferredCallHelper.h"
#include "core/EffectManager.h"
#include "core/Managers.h"
#include "core/utils/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "events/popups/halloween/Box_EventPlay_Halloween25_Door.h"
#include "events/popups/halloween/Popup_EventPlay_Halloween25.h"
#include "state/GameManager.h"

namespace tw = engine::tween;

Panel_Play_Halloween25* Panel_Play_Halloween25::Make(engine::GameObject* parent) {
  using namespace popup_layout;
  engine::GameObject* root = AddPanel(parent, "Panel_Play", {0, -100}, {860, 900});
  auto* panel = root->AddComponent<Panel_Play_Halloween25>();
  engine::GameObject* doors = AddPanel(root, "Doors", {0, -20}, {840, 700});
  // Six doors match the six entries of trick_or_treat::Prizes(); SetReward pairs the two lists by
  // index.
  for (int i = 0; i < 6; ++i) panel->_doorList.push_back(Box_EventPlay_Halloween25_Door::Make(doors, i));
  engine::GameObject* amounts = AddPanel(root, "Amounts", {0, 390}, {840, 80});
  panel->MakeAmounts(amounts, 0);
  for (const char* code : trick_or_treat::kAmountCodes) {
    // The object name carries the prize code: Init cuts the prefix off again and uses the rest as
    // the lookup key, so both places must agree on "Effect_".
    engine::GameObject* effect = AddPanel(amounts, std::string("Effect_") + code, {0, 0}, {10, 10});
    panel->_attractedEffectList.push_back(effect->AddComponent<engine::ParticleSystem>());
  }
  panel->_rewardLock = AddPanel(amounts, "RewardLock", {0, 0}, {840, 80});
  panel->_rewardLock->AddComponent<engine::ui::Image>()->sprite = "TrickOrTreat_RewardLock";
  // Child of the cover, so the lock can be seen only while _rewardLock is active too.
  panel->_lock = AddPanel(panel->_rewardLock, "Lock", {0, 0}, {80, 80});
  panel->_lock->AddComponent<engine::ui::Image>()->sprite = "TrickOrTreat_Lock";
  panel->_btnStop = AddButton(root, "Btn_Stop", {0, -400}, "TrickOrTreat_Take", OnPopup(root, &Panel_Play_Halloween25::OnStop))
                        ->gameObject();
  root->SetActive(false);
  return panel;
}

// Runs at the start of each play, after the popup has activated the panel. It also clears what an
// earlier play left behind, such as a raised _selectDelay or a visible lock from a ghost that was
// never unlocked.
void Panel_Play_Halloween25::Init() {
  if (_attractedEffectDic.empty())
    for (engine::ParticleSystem* effect : _attractedEffectList) {
      std::string name = effect->gameObject()->name();
      // rfind from position 0 matches at the very start only; "Effect_Catnip" loses 7 characters
      // and becomes "Catnip".
      if (name.rfind("Effect_", 0) == 0) name.erase(0, 7);
      _attractedEffectDic[name] = effect;
    }
  _selectDelay = false;
  _rewardLock->SetActive(false);
  _lock->SetActive(false);
  SetReward();
}

void Panel_Play_Halloween25::SetReward() {
  _btnStop->SetActive(false);
  _rewardList = trick_or_treat::Prizes();
  Murkhollow::Utils::Random::ShuffleList(_rewardList);
  // Bounded by the shorter list, so a change in the number of doors or prizes cannot index past
  // either end.
  for (std::size_t i = 0; i < _doorList.size() && i < _rewardList.size(); ++i) _doorList[i]->SetReward(_rewardList[i], this);
  _getList.clear();
  UpdateRewardText();
}

void Panel_Play_Halloween25::AttractedEffectShot(const TrickOrTraet25& data, engine::GameObject* target) {
  _selectDelay = true;
  _btnStop->SetActive(false);
  // A code without an effect skips only the animation; the prize is still collected below.
  if (auto effect = _attractedEffectDic.find(data.rewardCode); effect != _attractedEffectDic.end()) {
    effect->second->gameObject()->transform().SetPosition(target->transform().position());
    effect->second->Play();
  }
  // Collected at once, while the shown amounts change only in FinishedEffect, 0.15 s later.
  AddReward(data);
  engine::Handle<engine::GameObject> owner(gameObject());
  // The flying icons' end.
  tw::DelayedCall(kEffectSeconds, [owner] {
    if (owner)
      if (auto* p = owner->GetComponent<Panel_Play_Halloween25>()) p->FinishedEffect();
  }, false);
}

void Panel_Play_Halloween25::AddReward(const TrickOrTraet25& data) { trick_or_treat::AddReward(_getList, data); }

void Panel_Play_Halloween25::FinishedEffect() {
  _selectDelay = false;
  UpdateRewardText();
  CheckOpen();
}

// The ghost's door is left out of the test: when the other five are open nothing is left to win,
// so the play goes to the reward panel by itself. While one of them is still closed, the stop
// button is offered instead.
void Panel_Play_Halloween25::CheckOpen() {
  for (Box_EventPlay_Halloween25_Door* door : _doorList)
    if (!door->isGhost && !door->isOpend()) {
      _btnStop->SetActive(true);
      return;
    }
  // Copied for the delayed call, which finds the popup by name and needs nothing from this panel.
  const std::vector<TrickOrTraet25> list = _getList;
  DeferredCallHelper::DelayCallBack(
      0.5f,
      [list] {
        if (!Managers::Instance()) return;
        if (auto* popup = Managers::UI().PopupInstance<Popup_EventPlay_Halloween25>("Popup_EventPlay_Halloween25"))
          popup->OnReward(list);
      },
      true);
}

void Panel_Play_Halloween25::SearchGhost() {
  _selectDelay = true;
  _btnStop->SetActive(false);
  engine::Transform& lock = _lock->transform();
  // Scaled to zero before the sequence, so that the lock grows from nothing once the 0.5 s fade of
  // the cover is over.
  lock.SetLocalScale({0, 0, 1});
  _rewardLock->SetActive(true);
  auto* cover = _rewardLock->GetComponent<engine::ui::Image>();
  cover->color.a = 0;
  engine::Handle<engine::GameObject> owner(gameObject());
  auto seq = tw::MakeSequence();
  seq->Append(tw::Fade(*cover, 1, 0.5f));
  seq->AppendCallback([owner] {
    if (owner)
      if (auto* p = owner->GetComponent<Panel_Play_Halloween25>()) p->_lock->SetActive(true);
  });
  seq->Append(tw::Scale(lock, 1.0f, 1.0f)->SetEase(tw::Ease::OutBounce));
  // _selectDelay stays raised past this point; UnlockReward lowers it, or Init for a new play.
  seq->OnComplete([owner] {
    if (!owner) return;
    auto* p = owner->GetComponent<Panel_Play_Halloween25>();
    if (!p) return;
    if (Popup_EventPlay_Halloween25* popup = p->Popup()) popup->SearchGhost(p->_getList);
  });
}

// Plays 1.0 s of shaking and 0.5 s of shrinking with touches blocked. The stop button is not
// brought back here; that happens in CheckOpen after the next find.
void Panel_Play_Halloween25::UnlockReward() {
  Managers::Game().SetIsTouchBlock(true);
  engine::Transform& lock = _lock->transform();
  engine::Handle<engine::GameObject> owner(gameObject());
  auto seq = tw::MakeSequence();
  seq->Append(tw::ShakeRotation(lock, 1.0f, {0, 0, 90}, 20, true)->SetEase(tw::Ease::OutBounce));
  seq->AppendCallback([owner] {
    // Sets the lock upright before it shrinks, whatever angle the shake ended on.
    if (owner)
      if (auto* p = owner->GetComponent<Panel_Play_Halloween25>()) p->_lock->transform().SetLocalEulerAngles({0, 0, 0});
  });
  seq->Append(tw::Scale(lock, 0.0f, 0.5f)->SetEase(tw::Ease::InBounce));
  seq->OnComplete([owner] {
    if (!Managers::Instance()) return;
    // Lifted before the owner check: the block belongs to the whole game and would otherwise
    // remain when the panel is gone.
    Managers::Game().SetIsTouchBlock(false);
    if (!owner) return;
    auto* p = owner->GetComponent<Panel_Play_Halloween25>();
    if (!p) return;
    p->_selectDelay = false;
    p->_lock->SetActive(false);
    p->_rewardLock->SetActive(false);
    const engine::Vector3 at = p->_lock->transform().position();
    Managers::Effect().PlayUIEffect({at.x, at.y}, EffectType::StarBurstUI, 1);
  });
}

void Panel_Play_Halloween25::OnStop() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  if (Popup_EventPlay_Halloween25* popup = Popup()) popup->GetReward(_getList);
}
