/*
 * Holds one reusable show sequence for a line of text: BuildShow makes it, Show swaps the text and
 * replays it, OnDestroy kills it. A derived type has to call BuildShow before Show has anything to
 * play, and adds its own steps through the callback.
 */
#include "core/hud/panels/MessageLine.h"

#include "core/popups/PopupLayout.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"

void MessageLine::BuildShow(const std::function<void(engine::tween::Sequence&, engine::ui::CanvasGroup&)>& rest) {
  engine::ui::CanvasGroup* group = gameObject()->GetComponent<engine::ui::CanvasGroup>();
  if (!group) {
    group = gameObject()->AddComponent<engine::ui::CanvasGroup>();
    // Only a newly added group is made invisible; one from the layout keeps its alpha until the
    // first show.
    group->alpha = 0;
  }
  _canvasGroup = engine::Handle<engine::ui::CanvasGroup>(group);
  if (!_message)
    _message = engine::Handle<engine::ui::Text>(popup_layout::AddLabel(gameObject(), "Txt_Message", {0, 0}, {900, 120}));
  const engine::Handle<engine::ui::CanvasGroup> shown = _canvasGroup;
  _showSeq = engine::tween::MakeSequence();
  // Setting the alpha at every start matters when a new text interrupts a fade that is half done.
  _showSeq->AppendCallback([shown] {
    if (engine::ui::CanvasGroup* g = shown.Get()) g->alpha = 1;
  });
  if (rest) rest(*_showSeq, *group);
  _showSeq->SetAutoKill(false);
  _showSeq->SetTarget(this);
  _showSeq->Rewind();
}

void MessageLine::Show(std::string text) {
  if (engine::ui::Text* label = _message.Get()) {
    label->SetText(std::move(text));
    if (Managers::Instance()) Managers::Font().SetupFont(*label);
  }
  if (_showSeq) _showSeq->Restart();
}

void MessageLine::OnDestroy() {
  if (_showSeq) _showSeq->Kill();
  _showSeq.reset();
}

float MessageLine::Alpha() const {
  const engine::ui::CanvasGroup* g = _canvasGroup.Get();
  // A group that is gone reads as fully transparent.
  return g ? g->alpha : 0.0f;
}
