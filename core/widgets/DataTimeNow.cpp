#include "core/widgets/DataTimeNow.h"

#include "engine/host/Engine.h"
#include "engine/text/Format.h"

void DataTimeNow::FixedUpdate() {
  // The device's own clock, not the game clock.
  const engine::DateTime now = engine::Engine::Get().clock.Now();
  if (mTxt_HH) mTxt_HH->SetText(engine::text::FormatCustom(now.Hour(), "00"));
  if (mTxt_mm) mTxt_mm->SetText(engine::text::FormatCustom(now.Minute(), "00"));
}
