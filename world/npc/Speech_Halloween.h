#pragma once
// The seasonal host's pointer bubble: shown while its host is switched on and in view and the
// event has plays left or an advert notice; those show the completable mark with the squash,
// otherwise the dot.
#include "core/widgets/ChewyTweener.h"
#include "core/widgets/UIRedeemer.h"

class Speech_Halloween : public UIRedeemer {
 public:
  static constexpr const char* kEventCode = "Event_Halloween25";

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
