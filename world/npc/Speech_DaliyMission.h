#pragma once
// The daily-mission host's pointer bubble: shown while a daily mission exists and the host is in
// view; a completable mission shows the completable mark with the squash, else the dot.
#include "core/widgets/ChewyTweener.h"
#include "core/widgets/UIRedeemer.h"

class Speech_DaliyMission : public UIRedeemer {
 public:
  engine::Handle<engine::GameObject> _completableIcon;
  engine::Handle<engine::GameObject> _dotIcon;
  engine::Handle<ChewyTweener> _chewyTweener;

  template <class V>
  void Visit(V& v) {
    UIRedeemer::Visit(v);
    v("_completableIcon", _completableIcon);
    v("_dotIcon", _dotIcon);
    v("_chewyTweener", _chewyTweener);
  }

  void Awake() override;
  void OnDestroy() override;
  void OnUpdate() override;
  void CheckCondition() override;

 private:
  void ClearCondition() { _isConditionMet = false; }
};
