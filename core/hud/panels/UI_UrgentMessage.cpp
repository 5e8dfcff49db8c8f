#include "core/hud/panels/UI_UrgentMessage.h"

#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/hud/panels/PanelParts.h"
#include "core/utils/StringUtility.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace tw = engine::tween;

void UI_UrgentMessage::Awake() {
  _canvasGroup = hud_panels::GroupOf(*gameObject());
  if (!_message) _message = hud_panels::AddMessageLabel(*gameObject());
  const engine::Handle<engine::ui::CanvasGroup> group = _canvasGroup;
  _showSeq = tw::MakeSequence();
  _showSeq->AppendCallback([group] {
    if (engine::ui::CanvasGroup* g = group.Get()) g->alpha = 1;
  });
  _showSeq->SetAutoKill(false);
  _showSeq->SetTarget(this);
  _showSeq->Rewind();
}

void UI_UrgentMessage::OnDestroy() {
  if (_showSeq) _showSeq->Kill();
  _showSeq.reset();
}

void UI_UrgentMessage::ShowMessage(std::string message) {
  Murkhollow::Utils::StringUtility::ReplaceAll(message, "\\n", "\n");
  if (engine::ui::Text* label = _message.Get()) {
    label->SetText(std::move(message));
    if (Managers::Instance()) Managers::Font().SetupFont(*label);
  }
  if (_showSeq) _showSeq->Restart();
}

void UI_UrgentMessage::HideMessage() {
  // A show whose callback has not run yet would bring the banner back.
  if (_showSeq && _showSeq->IsPlaying()) _showSeq->Rewind();
  if (engine::ui::CanvasGroup* g = _canvasGroup.Get()) g->alpha = 0;
}

float UI_UrgentMessage::Alpha() const {
  const engine::ui::CanvasGroup* g = _canvasGroup.Get();
  return g ? g->alpha : 0.0f;
}
