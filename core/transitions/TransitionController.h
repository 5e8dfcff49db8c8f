#pragma once
// Plays the screen transitions on their own canvas, which survives scene changes: the screen
// closes, the midpoint action runs behind it, and it opens again; the end action runs once it has
// opened. A transition that loads a scene loads it at the midpoint and opens only when the
// loading screen reports the new scene settled (SceneManagerEx::OnSceneLoaded).
//
// Durations (seconds): fade closes in 2, holds 0.2, opens in 1.5; circle 1, 0.2, 1; ink 1, 1, 1;
// curtain waits 1 after closing, holds 1, waits 1 after opening. Sizes and opacities change
// linearly (kEase).
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/SceneType.h"
#include "core/transitions/ITransition.h"
#include "core/transitions/TransitionType.h"
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/tween/Ease.h"

class Transition_FadeInAndOut;
class Transition_ShrinkingCircle;
class Transition_Ink;
class Transition_Curtain;
class TransitionBase;

class TransitionController : public engine::Component {
 public:
  static constexpr engine::tween::Ease kEase = engine::tween::Ease::Linear;
  // The canvas template (below "Prefabs/") and the name of its instance.
  static constexpr std::string_view kTemplate = "UI/Canvas/Canvas - Transition";
  static constexpr std::string_view kInstanceName = "Canvas - Transition(Clone)";

  engine::Handle<Transition_FadeInAndOut> _fade;
  engine::Handle<Transition_ShrinkingCircle> _shrinkingCircle;
  engine::Handle<Transition_Ink> _inkTransition;
  engine::Handle<Transition_Curtain> _curtain;

  template <class V>
  void Visit(V& v) {
    v("_fade", _fade);
    v("_shrinkingCircle", _shrinkingCircle);
    v("_inkTransition", _inkTransition);
    v("_curtain", _curtain);
  }

  // Called when the screen is covered; stays set until the next transition replaces it.
  std::function<void()> eTransitionMidPoint;
  // Called when the screen has opened again, then reset.
  std::function<void()> eTransitionEndPoint;

  void Awake() override;

  // effect: the transition type's enumerator name.
  void Play(std::string_view effect, std::function<void()> callback, InkSprite inkSprite);
  void PlayWithLoadScene(std::string_view effect, SceneType scene, InkSprite inkSprite,
                         std::function<void()> onMiddle, std::function<void()> onEnded);
  void SetCurrentTransition(TransitionType type, InkSprite inkSprite);

  ITransition* CurrentTransition() const;
  TransitionBase* Transition(TransitionType type) const;

 private:
  bool ParseEffect(std::string_view effect, TransitionType& type) const;
  void BuildDictionary();

  std::map<std::string, engine::Handle<engine::Component>, std::less<>> _transitionDict;
  engine::Handle<engine::Component> _curTransition;
};
