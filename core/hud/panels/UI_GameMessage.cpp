/*
 * Adds a hold of 1 s and a fade of 0.25 s to the shared line, 1.25 s in all.
 */
#include "core/hud/panels/UI_GameMessage.h"

#include "engine/tween/Tweens.h"

void UI_GameMessage::Awake() {
  BuildShow([](engine::tween::Sequence& show, engine::ui::CanvasGroup& group) {
    show.AppendInterval(kShowSeconds);
    show.Append(engine::tween::Fade(group, 0, kFadeSeconds));
  });
}
