#pragma once
// The decoration-point display: registers as UIManager::DecoPointUI when it is a main-screen
// control. Its text shows DataManager::DecoPoint ("{0}"), redrawn when the control is enabled, on
// every eFurniturePlacementUpdated while enabled and, the main-screen one, on every
// eDecoPointCounted (DataManager::Check_DecoPoint raises it). Its badge shows while a decoration reward is ready; opening its popup hides the badge.
#include "core/widgets/UI_Button.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"

namespace engine::ui {
class Text;
}

class UI_DecoPoint : public UI_Button {
 public:
  engine::Handle<engine::ui::Text> _decoPointTMP;
  engine::Handle<engine::GameObject> _notice;

  template <class V>
  void Visit(V& v) {
    UI_Button::Visit(v);
    v("_decoPointTMP", _decoPointTMP);
    v("_notice", _notice);
  }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void ShowPopup() override;

  void SetDecoPoint();
  void CheckNotice();
  // A reward record in state 1 (ready), or one not yet claimed (state other than 2) whose static
  // row's EndDecoPoint the current points reach; walked in list order.
  static bool IsRewardReady();
};
