/*
 * Gives a tutorial step its shared workings: reading its content lines, testing and marking them
 * as done, and chaining its sequences. The lines are found by counting up from 0 until a code has
 * no record, so a gap in the numbering ends the step's lines there. Enter loads the dialogue
 * before Sequence_00, so the opening sequence already finds the step's own lines.
 */
#include "missions/TutorialBase.h"

#include <vector>

#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "missions/TutorialManager.h"
#include "world/CharacterManager.h"
#include "world/DialogManager.h"
#include "world/characters/Partner.h"
#include "world/characters/Player.h"

std::string TutorialBase::ContentCode(int line) const {
  return "Tutorial_" + _tutorialNum + "_Content_" + (line < 10 ? "0" : "") + std::to_string(line);
}

void TutorialBase::Enter() {
  AddDialog();
  Sequence_00();
}

void TutorialBase::AddDialog() {
  const GeneralDataHandler& general = DataFinder::General();
  std::vector<DialogData> lines;
  for (int i = 0;; ++i) {
    const std::string code = ContentCode(i);
    if (!general.FindClientTutorialCodeNameBy(code)) break;
    const Json_Model_Tutorial row = general.FindModelTutorialBy(code);
    DialogData line;
    line.TutorialContent = code;
    line.Name = TranslateHandler::ReadText(row.Char_Name);
    line.Character = row.Char_Name;
    line.SpeakerIndex = row.Speaker;
    line.Dialogue = TranslateHandler::ReadText(row.CodeName);
    line.Emotion = row.Emotion;
    line.Pause = row.Pause;
    lines.push_back(std::move(line));
  }
  if (!lines.empty()) Managers::Dialog().CurrentDialogs = std::move(lines);
}

bool TutorialBase::IsClear() const {
  const GeneralDataHandler& general = DataFinder::General();
  for (int i = 0; i < 20; ++i) {
    auto record = general.FindClientTutorialCodeNameBy(ContentCode(i));
    if (!record) break;
    if (!record->Clear) return false;
  }
  return true;
}

void TutorialBase::MarkLinesClear() {
  const GeneralDataHandler& general = DataFinder::General();
  // No limit of twenty here, unlike IsClear: later lines are marked as well.
  for (int i = 0;; ++i) {
    auto record = general.FindClientTutorialCodeNameBy(ContentCode(i));
    if (!record) break;
    record->Clear = true;
  }
  Managers::Data().Save(StorableDataType::Tutorial, false);
  Managers::Tutorial().WriteTrace("lines of " + _tutorialNum + " marked clear");
}

void TutorialBase::QueueSequence(int seq) {
  using Sequence = void (TutorialBase::*)();
  static constexpr Sequence kSequences[] = {
      &TutorialBase::Sequence_00, &TutorialBase::Sequence_01, &TutorialBase::Sequence_02, &TutorialBase::Sequence_03,
      &TutorialBase::Sequence_04, &TutorialBase::Sequence_05, &TutorialBase::Sequence_06, &TutorialBase::Sequence_07,
      &TutorialBase::Sequence_08, &TutorialBase::Sequence_09, &TutorialBase::Sequence_10};
  // A number outside the table is dropped without a trace.
  if (seq < 0 || seq > 10) return;
  engine::Handle<TutorialBase> self(this);
  const std::string label = "Tutorial_" + _tutorialNum + " Sequence_" + (seq < 10 ? "0" : "") + std::to_string(seq);
  // The entry holds a handle, so if the step is destroyed before its turn the entry only writes
  // its trace. The call goes through a pointer to a virtual method and so reaches the derived
  // step's own sequence.
  Managers::Tutorial().TutorialQueue.push_back([self, seq, label] {
    Managers::Tutorial().WriteTrace("run " + label);
    if (TutorialBase* step = self.Get()) (step->*kSequences[seq])();
  });
  Managers::Tutorial().WriteTrace("queue " + label);
}

::Player* TutorialBase::_player() const { return Managers::Character().Player.Get(); }
::Partner* TutorialBase::_partner() const { return Managers::Character().Partner.Get(); }
