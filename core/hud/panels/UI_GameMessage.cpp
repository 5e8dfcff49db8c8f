#include "core/hud/panels/UI_GameMessage.h"

#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/hud/panels/PanelParts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace tw = engine::tween;

void UI_GameMessage::Awake() {
  _canvasGroup = hud_panels::GroupOf(*gameObject());
  if (!_message) _message = hud_panels::AddMessageLabel(*gameObject());
  const engine::Handle<engine::ui::CanvasGroup> group = _canvasGroup;
  _showSeq = tw::MakeSequence();
  _showSeq->AppendCallback([group] {
    if (engine::ui::CanvasGroup* g = group.Get()) g->alpha = 1;
  });
  _showSeq->AppendInterval(kShowSeconds);
  _showSeq->Append(tw::Fade(*_canvasGroup, 0, kFadeSeconds));
  _showSeq->SetAutoKill(false);
  _showSeq->SetTarget(this);
  _showSeq->Rewind();
}

void UI_GameMessage::OnDestroy() {
  if (_showSeq) _showSeq->Kill();
  _showSeq.reset();
}

void UI_GameMessage::ShowMessage(std::string message) {
  if (engine::ui::Text* label = _message.Get()) {
    label->SetText(std::move(message));
    if (Managers::Instance()) Managers::Font().SetupFont(*label);
  }
  if (_showSeq) _showSeq->Restart();
}

float UI_GameMessage::Alpha() const {
  const engine::ui::CanvasGroup* g = _canvasGroup.Get();
  return g ? g->alpha : 0.0f;
}
