#include "core/hud/panels/UI_UrgentMessage.h"

#include "core/utils/StringUtility.h"
#include "engine/ui/Canvas.h"

void UI_UrgentMessage::Awake() { BuildShow(nullptr); }

void UI_UrgentMessage::ShowMessage(std::string message) {
  Murkhollow::Utils::StringUtility::ReplaceAll(message, "\\n", "\n");
  Show(std::move(message));
}

void UI_UrgentMessage::HideMessage() {
  // A show whose callback has not run yet would bring the banner back.
  if (_showSeq && _showSeq->IsPlaying()) _showSeq->Rewind();
  if (engine::ui::CanvasGroup* g = _canvasGroup.Get()) g->alpha = 0;
}
