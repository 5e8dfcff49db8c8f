/*
 * Shows short lines about mission progress and fades them out together. Rows either wait in a
 * queue through SaveMessage until the camera UI event runs ShowSavedMessage, or are shown at once
 * by ShowMessage. Both ways hide the old lines, write new ones into reused text objects and
 * restart one shared sequence, which Awake builds and OnDestroy ends.
 */
#include "missions/popups/UI_QuestMessage.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/popups/PopupLayout.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "data/DataFinder.h"
#include "data/handlers/MissionDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/math/Color.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "missions/MissionState.h"
#include "state/records/Json_Client_DailyMission.h"

namespace tw = engine::tween;

void UI_QuestMessage::Awake() {
  using namespace popup_layout;
  if (!_canvasGroup) _canvasGroup = gameObject()->GetComponent<engine::ui::CanvasGroup>();
  if (!_canvasGroup) _canvasGroup = gameObject()->AddComponent<engine::ui::CanvasGroup>();
  if (!_content) _content = AddPanel(gameObject(), "Content", {0, 0}, {600, 300});
  if (!_messageTMP) {
    _messageTMP = AddLabel(_content, "Txt_Message", {0, 0}, {600, 40});
    _messageTMP->gameObject()->SetActive(false);
  }
  _canvasGroup->alpha = 0;
  engine::ui::CanvasGroup* group = _canvasGroup;
  const engine::Handle<engine::ui::CanvasGroup> groupHandle(group);
  _showSeq = tw::MakeSequence();
  _showSeq->AppendCallback([groupHandle] {
    if (engine::ui::CanvasGroup* g = groupHandle.Get()) g->alpha = 1;
  });
  _showSeq->AppendInterval(kShowSeconds);
  _showSeq->Append(tw::Fade(*group, 0, kFadeSeconds));
  // Kept after it ends, so StartShow can restart it for the next message.
  _showSeq->SetAutoKill(false)->SetTarget(this);
  _showSeq->Pause();
  Managers::Observer().eEnableCameraUI.Add(this, [this] { ShowSavedMessage(); });
}

void UI_QuestMessage::OnDestroy() {
  if (_showSeq) _showSeq->Kill();
  _showSeq.reset();
  if (Managers::Instance()) Managers::Observer().eEnableCameraUI.Remove(this);
}

void UI_QuestMessage::SaveMessage(const std::shared_ptr<Json_Client_DailyMission>& row) {
  // Rows are compared by pointer, so the same record is queued once; its text is made only at the
  // showing and so gives the count of that moment.
  if (!row || std::find(_sentQuestQueue.begin(), _sentQuestQueue.end(), row) != _sentQuestQueue.end()) return;
  _sentQuestQueue.push_back(row);
}

void UI_QuestMessage::ShowSavedMessage() {
  if (_sentQuestQueue.empty()) return;
  // Hidden first, so WriteLine can take the same objects again.
  for (engine::ui::Text* line : _tmpList) line->gameObject()->SetActive(false);
  for (const auto& row : _sentQuestQueue) WriteLine(*row);
  _sentQuestQueue.clear();
  StartShow();
}

void UI_QuestMessage::ShowMessage(const std::shared_ptr<Json_Client_DailyMission>& row) {
  if (!row) return;
  for (engine::ui::Text* line : _tmpList) line->gameObject()->SetActive(false);
  WriteLine(*row);
  // Rows still waiting are dropped too and will not show later.
  _sentQuestQueue.clear();
  StartShow();
}

void UI_QuestMessage::StartShow() {
  if (!_showSeq) return;
  // Restart begins at the first step, so a message sent during a fade is back at full alpha.
  _showSeq->Restart();
}

engine::ui::Text* UI_QuestMessage::GetTMPObject() {
  for (engine::ui::Text* line : _tmpList)
    if (!line->gameObject()->activeSelf()) return line;
  // Lines sit 40 apart: with two made already, the third is at y -80.
  engine::GameObject* go = popup_layout::AddPanel(_content, fmt::format("Txt_Line_{0:02}", _tmpList.size() + 1),
                                                 {0, -40.0f * static_cast<float>(_tmpList.size())}, {600, 40});
  auto* line = go->AddComponent<engine::ui::Text>();
  line->raycastTarget = false;
  _tmpList.push_back(line);
  return line;
}

void UI_QuestMessage::WriteLine(const Json_Client_DailyMission& row) {
  const Json_Model_DailyMission model = DataFinder::Mission().FindModelDailyMissionIdxBy(row.Index);
  engine::ui::Text* line = GetTMPObject();
  // Switched on right away, since GetTMPObject would hand out a hidden line again.
  line->gameObject()->SetActive(true);
  const std::string name = TranslateHandler::ReadText(model.CodeName);
  if (row.State == static_cast<int32_t>(MissionState::Complatable)) {
    line->SetText(name + " (" + TranslateHandler::ReadText("Mission_Done") + ")");
    line->color = engine::Color(1, 0.92156863f, 0.015686275f);
  } else {
    // A row with 3 of 10 done reads as the name and then 3 / 10.
    line->SetText(fmt::format("{0} {1} / {2}", name, row.CurrentCount, model.SuccessCount));
    line->color = engine::Color::White();
  }
}

// Empties the list only; the text objects are not destroyed here.
void UI_QuestMessage::Clear() { _tmpList.clear(); }
