#pragma once
// The urgent-notice banner (the scene object "UI_UrgentMessage"): ShowMessage puts the text up
// at full alpha until HideMessage sets the alpha to 0. A literal backslash followed by "n" in the
// text becomes a line break. The urgent manager reaches it by the operations "ShowUrgent" and
// "HideUrgent". A banner made without its label builds one.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/ui/Text.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class CanvasGroup;
}  // namespace engine::ui

class UI_UrgentMessage : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> _message;

  template <class V>
  void Visit(V& v) {
    v("_message", _message);
  }

  void Awake() override;
  void OnDestroy() override;

  void ShowMessage(std::string message);
  void HideMessage();

  engine::ui::Text* Label() const { return _message.Get(); }
  float Alpha() const;

 private:
  engine::tween::SequencePtr _showSeq;
  engine::Handle<engine::ui::CanvasGroup> _canvasGroup;
};
