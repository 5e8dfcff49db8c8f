#pragma once
// What the hosts' two pointer bubbles share: the completable mark (shown with the squash) or the
// dot, and the tutorial's start clearing the condition after the base's check of that event.
#include "core/widgets/ChewyTweener.h"
#include "core/widgets/UIRedeemer.h"

class NPCSpeechBubble : public UIRedeemer {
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

 protected:
  void ShowMarks(bool isCompletable);

 private:
  void ClearCondition() { _isConditionMet = false; }
};
