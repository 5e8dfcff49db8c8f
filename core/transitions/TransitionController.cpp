/*
 * Chooses a transition by name, stores the actions it will call, and starts it. Both play methods
 * parse the name, make the transition current, set the midpoint action and only then call
 * StartDirecting. The scene-loading one also hooks OnSceneLoaded, so that the new scene, not the
 * closing sequence, triggers the opening.
 */
#include "core/transitions/TransitionController.h"

#include <stdexcept>

#include "core/Managers.h"
#include "core/PlayerOptions.h"
#include "core/SceneManagerEx.h"
#include "core/TimeManager.h"
#include "core/transitions/Transition_Curtain.h"
#include "core/transitions/Transition_FadeInAndOut.h"
#include "core/transitions/Transition_Ink.h"
#include "core/transitions/Transition_ShrinkingCircle.h"
#include "core/utils/EnumUtility.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

void TransitionController::Awake() {
  engine::DontDestroyOnLoad(gameObject());
  BuildDictionary();
}

void TransitionController::BuildDictionary() {
  _transitionDict.clear();
  // A transition whose handle is empty gets no entry; Transition then returns null for its type,
  // and playing it starts nothing.
  auto add = [this](TransitionType t, engine::Component* c) {
    if (c) _transitionDict[std::string(TransitionTypeName(t))] = engine::Handle<engine::Component>(c);
  };
  add(TransitionType::FadeInAndOut, _fade.Get());
  add(TransitionType::ShrinkingCircle, _shrinkingCircle.Get());
  add(TransitionType::Ink, _inkTransition.Get());
  add(TransitionType::Curtain, _curtain.Get());
}

TransitionBase* TransitionController::Transition(TransitionType type) const {
  auto it = _transitionDict.find(TransitionTypeName(type));
  return it == _transitionDict.end() ? nullptr : dynamic_cast<TransitionBase*>(it->second.Get());
}

ITransition* TransitionController::CurrentTransition() const {
  return dynamic_cast<ITransition*>(_curTransition.Get());
}

// type is written only on success. On false both play methods return before changing the current
// transition or its actions.
bool TransitionController::ParseEffect(std::string_view effect, TransitionType& type) const {
  try {
    type = Murkhollow::Utils::EnumUtility::Parse<TransitionType>(effect);
    return true;
  } catch (const std::invalid_argument&) {
    engine::Debug::LogWarning("[Transition] Unknown transition : " + std::string(effect));
    return false;
  }
}

void TransitionController::SetCurrentTransition(TransitionType type, InkSprite inkSprite) {
  // Cleared first, so a type without an entry leaves no current transition instead of the previous
  // one.
  _curTransition.Reset();
  if (_transitionDict.empty()) BuildDictionary();
  auto it = _transitionDict.find(TransitionTypeName(type));
  if (it != _transitionDict.end()) _curTransition = it->second;
  // The ink pattern is set whatever the type is; for the other transitions it has no visible part.
  if (Transition_Ink* ink = _inkTransition.Get()) ink->SetSprite(inkSprite);
}

void TransitionController::Play(std::string_view effect, std::function<void()> callback, InkSprite inkSprite) {
  TransitionType type;
  if (!ParseEffect(effect, type)) return;
  SetCurrentTransition(type, inkSprite);
  eTransitionMidPoint = std::move(callback);
  if (ITransition* t = CurrentTransition()) t->StartDirecting();
}

void TransitionController::PlayWithLoadScene(std::string_view effect, SceneType scene, InkSprite inkSprite,
                                             std::function<void()> onMiddle, std::function<void()> onEnded) {
  TransitionType type;
  if (!ParseEffect(effect, type)) return;
  // Leaving Main updates "OfflineTime" before SavedTime is saved, unless a remodeling reward is in
  // progress.
  if (Managers::Scene().CurrentSceneType == SceneType::Main && !PlayerOptions::IsRemodelingReward()) {
    Managers::Time().UpdateNowTime("OfflineTime");
    Managers::Data().Save(StorableDataType::SavedTime, false);
  }
  SetCurrentTransition(type, inkSprite);
  // onMiddle runs before the load is requested, while the closed screen covers the change.
  eTransitionMidPoint = [onMiddle = std::move(onMiddle), scene] {
    if (onMiddle) onMiddle();
    Managers::Scene().LoadScene(scene);
  };
  if (onEnded) eTransitionEndPoint = std::move(onEnded);
  // A copy of the handle, so the callback opens the transition started here even if _curTransition
  // has changed by then.
  engine::Handle<engine::Component> current = _curTransition;
  // Must be set before the closing ends: EndOfClosing tests it to decide whether to open by
  // itself.
  Managers::Scene().OnSceneLoaded = [current] {
    if (auto* t = dynamic_cast<ITransition*>(current.Get())) t->EndDirecting();
  };
  if (ITransition* t = CurrentTransition()) t->StartDirecting();
}
