/*
 * Sets up a level's number and connector, and fills the connector by comparing the level with the
 * open pass.
 */
#include "events/pass/Box_Pass_Level.h"

#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include <fmt/format.h>
#include "engine/ui/Text.h"
#include "events/PassManager.h"
#include "state/records/Json_Client_SeasonPass.h"

void Box_Pass_LevelProgress::SetProgress(bool active) {
  if (_fill) _fill->SetActive(active);
}

void Box_Pass_Level::Init(int32_t lv, Box_Pass_LevelProgress* progress, int32_t maxLv) {
  _level = lv;
  _progress = progress;
  if (_levelTMP) _levelTMP->SetText(fmt::format("{0}", lv));
  if (_progress) _progress->gameObject()->SetActive(lv != maxLv);
}

void Box_Pass_Level::CheckProgress() {
  const auto& row = Managers::Pass().CurSeasonPass;
  // Strictly below: the connector of level 5 is empty at pass level 5 and fills at 6. Without an
  // open pass it is empty.
  if (_progress) _progress->SetProgress(row && _level < row->PassLevel);
}
