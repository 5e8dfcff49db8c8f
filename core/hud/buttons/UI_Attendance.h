#pragma once
// The attendance button: registers as UIManager::Attendance. On its first frame and every Enable it
// applies the base rule and then Check_Notice: once the player has attended today the whole button
// hides, otherwise its badge shows. The attendance popup calls Check_Notice after the day's reward.
#include "core/widgets/UI_Button.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"

class UI_Attendance : public UI_Button {
 public:
  engine::Handle<engine::GameObject> _notice;

  template <class V>
  void Visit(V& v) {
    UI_Button::Visit(v);
    v("_notice", _notice);
  }

  void Awake() override;
  void Enable() override;
  void Check_Notice();
};
