/*
 * Counts taps in _touchCount while _count runs down the time left for the next one; Update clears
 * the tally when that time ends.
 */
#include "devtools/scripts/GameCheet.h"

#include "devtools/DevServer.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "state/GameManager.h"

void GameCheet::Update() {
  if (_count <= 0) return;
  _count -= engine::Time::deltaTime();
  if (_count <= 0) _touchCount = 0;
}

void GameCheet::Touched() {
  if (!devtools::IsDevServer()) return;
  _touchCount += 1;
  // Every tap restarts the full second, so six taps may span almost five seconds.
  _count = 1;
  // Shows 5 after the first tap and 0 after the sixth.
  Managers::Game().SendMessage(engine::text::FormatInt(6 - _touchCount));
  if (_touchCount < 6) return;
  _touchCount = 0;
  Managers::Game().SendMessage("Reboot");
  Managers::Reset();
}

void GameCheet::SetDefaultGameSpeed() {
  if (!devtools::IsDevServer()) return;
  engine::Time::SetTimeScale(1);
  Managers::Game().SendMessage("Speed : 1");
}

void GameCheet::SetFastGameSpeed() {
  if (!devtools::IsDevServer()) return;
  engine::Time::SetTimeScale(2);
  Managers::Game().SendMessage("Speed : 2");
}
