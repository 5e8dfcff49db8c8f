#pragma once
// The toast line (the scene object "UI_GameMessage"): ShowMessage puts the text up at full alpha,
// keeps it 1 s and fades it out over 0.25 s. A new message restarts the whole show, so the newest
// text stays fully visible for its own second. GameManager::SendMessage reaches it by the
// operation "ShowMessage". A toast made without its label builds one.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/ui/Text.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class CanvasGroup;
}  // namespace engine::ui

class UI_GameMessage : public engine::Component {
 public:
  static constexpr float kShowSeconds = 1.0f;
  static constexpr float kFadeSeconds = 0.25f;

  engine::Handle<engine::ui::Text> _message;

  template <class V>
  void Visit(V& v) {
    v("_message", _message);
  }

  void Awake() override;
  void OnDestroy() override;

  void ShowMessage(std::string message);

  engine::ui::Text* Label() const { return _message.Get(); }
  float Alpha() const;

 private:
  engine::tween::SequencePtr _showSeq;
  engine::Handle<engine::ui::CanvasGroup> _canvasGroup;
};
