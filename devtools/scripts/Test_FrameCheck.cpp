/*
 * Caches the Text found on its own object in Awake, then rewrites it from Update with the frame
 * rate and draw calls. The rate comes from unscaled time, so slowing or speeding up the game does
 * not distort it.
 */
#include "devtools/scripts/Test_FrameCheck.h"

#include <fmt/format.h>

#include "devtools/DevServer.h"
#include "devtools/FrameCheck.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderStats.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

void Test_FrameCheck::Awake() {
  text = engine::Handle<engine::ui::Text>(gameObject()->GetComponent<engine::ui::Text>());
}

void Test_FrameCheck::Update() {
  if (!devtools::IsDevServer()) return;
  drawCallsRecorder = engine::RenderStats::DrawCalls();
  if (drawCallsRecorder <= 0) return;
  if (engine::ui::Text* label = text.Get())
    label->SetText(fmt::format("{0}\n", FrameCheck::FrameRate(engine::Time::unscaledDeltaTime())) +
                   fmt::format("Draw Calls : {0}", drawCallsRecorder));
}
