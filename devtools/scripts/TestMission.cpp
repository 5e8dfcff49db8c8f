/*
 * Passes each call on to the shared mission manager, on the development server only.
 * DrawWeeklyMission performs a reset, and UpdateMission hands over name and count as a report.
 */
#include "devtools/scripts/TestMission.h"

#include "core/Managers.h"
#include "devtools/DevServer.h"
#include "missions/MissionManager.h"

void TestMission::LoadMission() {
  if (devtools::IsDevServer()) Managers::Mission().Load();
}

void TestMission::DrawDailyMission() {
  if (devtools::IsDevServer()) Managers::Mission().DrawDailyMission();
}

void TestMission::DrawWeeklyMission() {
  if (devtools::IsDevServer()) Managers::Mission().ResetWeeklyMission();
}

void TestMission::UpdateMission(const std::string& name, int count) {
  if (devtools::IsDevServer()) Managers::Mission().ReceiveReport(name, count, false);
}
