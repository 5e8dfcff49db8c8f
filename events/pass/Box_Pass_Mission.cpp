/*
 * Draws a mission row from its own copy of the mission data. Init and UpdateData replace that copy
 * and call UpdateProgress, which ends in CheckCompleteState to set the panels and the row's place
 * in the list.
 */
#include "events/pass/Box_Pass_Mission.h"

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "events/pass/PassLookups.h"

void Box_Pass_Mission::Init(const PassMissionData& data) {
  missionData = data;
  if (_titleTMP) _titleTMP->SetText(TranslateHandler::ReadText(missionData.Name));
  if (_rewardExpTMP) _rewardExpTMP->SetText(fmt::format("{0}", missionData.Exp));
  UpdateProgress();
}

void Box_Pass_Mission::UpdateProgress() {
  const PassMissionData& m = missionData;
  // A goal of 0 gives an empty bar instead of a division by zero.
  if (_progressFill)
    _progressFill->fillAmount = m.MaxCount > 0 ? static_cast<float>(m.Count) / static_cast<float>(m.MaxCount) : 0.0f;
  if (_progressTMP) _progressTMP->SetText(fmt::format("{0}/{1}", m.Count, m.MaxCount));
  CheckCompleteState();
}

void Box_Pass_Mission::CheckCompleteState() {
  if (_panelCompleteable) _panelCompleteable->SetActive(false);
  if (_panelComplete) _panelComplete->SetActive(false);
  // Tested before the count, since a claimed mission usually has a full count too and would
  // otherwise offer its claim again.
  if (missionData.Complete) {
    if (_panelComplete) _panelComplete->SetActive(true);
    gameObject()->SetAsLastSibling();
  } else if (missionData.Count >= missionData.MaxCount) {
    // Caps an overshoot: 12 of 10 becomes 10 of 10. UpdateProgress has already printed the raw
    // count, so the text and the bar are set again below.
    if (missionData.Count != missionData.MaxCount) {
      missionData.Count = missionData.MaxCount;
      // The pass keeps the capped count too; it is written with the next pass save.
      if (SeasonPassData* pass = Managers::Pass().FindPass(_passCode))
        for (PassMissionData& m : pass->PassMissionDataList)
          if (m.Name == missionData.Name) m.Count = m.MaxCount;
      if (_progressTMP) _progressTMP->SetText(fmt::format("{0}/{1}", missionData.Count, missionData.MaxCount));
      if (_progressFill) _progressFill->fillAmount = 1.0f;
    }
    if (_panelCompleteable) _panelCompleteable->SetActive(true);
    gameObject()->SetAsFirstSibling();
  }
}

void Box_Pass_Mission::OnCopmlete() {
  PlayButtonSound();
  Managers::Pass().CompleteMission(missionData.Name);
}

void Box_Pass_Mission::UpdateData(const SeasonPassData& pass) {
  // Finds the row's mission by name; without a match the row keeps its old data.
  for (const PassMissionData& m : pass.PassMissionDataList)
    if (m.Name == missionData.Name) {
      missionData = m;
      UpdateProgress();
      return;
    }
}
