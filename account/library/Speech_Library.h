#pragma once
// The bubble over the library keeper: shown (with its squash) while an achievement record has a
// stamp waiting (State 1). It listens to the mission hub's progress reports: a report that brings
// an achievement's count to its first unclaimed threshold marks the record claimable and saves
// it. It has no arrow and no per-frame update.
#include <cstdint>
#include <string>

#include "core/widgets/ChewyTweener.h"
#include "core/widgets/UIRedeemer.h"

class Speech_Library : public UIRedeemer {
 public:
  engine::Handle<ChewyTweener> _chewyTweener;

  template <class V>
  void Visit(V& v) {
    UIRedeemer::Visit(v);
    v("_chewyTweener", _chewyTweener);
  }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void CheckCondition() override;
  void CheckData(std::string questName, int32_t notUsed);
};
