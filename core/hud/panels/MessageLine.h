#pragma once
// A message line of the main screen: a label under a group alpha and a show sequence that starts
// by setting the alpha to 1. Showing a text sets the label's text and font and plays the sequence
// from its start. A line whose layout has no group gets one (invisible), and one without a label a
// child "Txt_Message".
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace engine::ui {
class CanvasGroup;
}

class MessageLine : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> _message;

  template <class V>
  void Visit(V& v) {
    v("_message", _message);
  }

  void OnDestroy() override;

  engine::ui::Text* Label() const { return _message.Get(); }
  float Alpha() const;

 protected:
  // Takes the group alpha and the label, and builds the show sequence: the alpha set to 1, then
  // what `rest` appends. The sequence is kept after it completes, rewound.
  void BuildShow(const std::function<void(engine::tween::Sequence&, engine::ui::CanvasGroup&)>& rest);
  void Show(std::string text);

  engine::tween::SequencePtr _showSeq;
  engine::Handle<engine::ui::CanvasGroup> _canvasGroup;
};
