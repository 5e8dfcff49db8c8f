/*
 * Joins the update manager's list on creation and leaves it on destruction; in between,
 * CustomUpdate rewrites the text on its own object.
 */
#include "devtools/FrameCheck.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/Managers.h"
#include "core/UpdateManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderStats.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

void FrameCheck::Awake() {
  text = engine::Handle<engine::ui::Text>(gameObject()->GetComponent<engine::ui::Text>());
  if (Managers::Instance()) Managers::Updater().RegisterCustomUpdate(this);
  drawCallsRecorder = engine::RenderStats::DrawCalls();
}

void FrameCheck::OnDestroy() {
  if (Managers::Instance()) Managers::Updater().RemoveCustomUpdate(this);
}

int FrameCheck::FrameRate(double frameSeconds) {
  // A zero or negative duration has no usable rate and shows the cap.
  if (frameSeconds <= 0) return kMaxShown;
  // 0.03 s gives 33; 0.01 s gives 100, cut to 60.
  return std::min(kMaxShown, static_cast<int>(std::trunc(1.0 / frameSeconds)));
}

void FrameCheck::CustomUpdate() {
  drawCallsRecorder = engine::RenderStats::DrawCalls();
  // Unscaled time keeps the rate independent of slowed game time.
  if (engine::ui::Text* label = text.Get())
    label->SetText(fmt::format("{0}\n", FrameRate(engine::Time::unscaledDeltaTime())) +
                   fmt::format("Draw Calls : {0}", drawCallsRecorder));
}
