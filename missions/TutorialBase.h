#pragma once
// One scripted tutorial step, a component on the tutorial controller's object. A step owns its
// content lines ("Tutorial_<num>_Content_<nn>"), a condition saying when it is due, and up to
// eleven sequences that it chains one after another through TutorialManager::TutorialQueue:
// a sequence that waits for the dialogue or the player queues the next numbered sequence, and the
// next NextTutorial runs it. A step counts as done once its first twenty lines are clear.
#include <string>

#include "engine/core/Component.h"

class Player;
class Partner;

class TutorialBase : public engine::Component {
 public:
  // The step number, two digits ("00" to "30").
  std::string _tutorialNum;
  const std::string& TutorialNum() const { return _tutorialNum; }

  template <class V>
  void Visit(V& v) {
    v("_tutorialNum", _tutorialNum);
  }

  // ---- virtual operations, in slot order
  // The step's preparation; isReset restores the town to what the step expects (Restore, then
  // the step's own staging).
  virtual void Init(bool isReset) = 0;
  // Loads the step's lines, then Sequence_00.
  virtual void Enter();
  virtual bool Condition() = 0;
  virtual void Sequence_00() {}
  virtual void Sequence_01() {}
  virtual void Sequence_02() {}
  virtual void Sequence_03() {}
  virtual void Sequence_04() {}
  virtual void Sequence_05() {}
  virtual void Sequence_06() {}
  virtual void Sequence_07() {}
  virtual void Sequence_08() {}
  virtual void Sequence_09() {}
  virtual void Sequence_10() {}
  // Per-frame hooks while the step is current.
  virtual void Execute() {}
  virtual void FixedExecute() {}
  // Whatever its lines say, the step can never be due again (what it teaches has been done for
  // good): the start-up check keeps its lines clear, so a reset of its range replays only the
  // others.
  virtual bool IsDoneForGood() const { return false; }
  // Its lines are all clear, yet what it asks of the player is not done (a quit came after its last
  // line and before the player's act): the start-up check opens its last line again, so its range
  // replays it.
  virtual bool IsLeftUndone() const { return false; }
  // The records the step changes put back as the step expects them at its start (the part of a
  // reset's restore that a replayed step needs when the step before it has staged the town).
  virtual void Restore() {}

  // The dialogue of the step from its lines; with none the dialogue keeps what it had.
  void AddDialog();
  // Lines 0 to 19 (up to the first line without a record) are all clear.
  bool IsClear() const;
  // Every line of the step marked clear and the records saved, without the lines' milestones (a
  // step the lesson passes over because what it teaches has been done).
  void MarkLinesClear();
  // Queues the step's sequence number seq (0 to 10) on the tutorial queue.
  void QueueSequence(int seq);
  // The content code of line number line of this step.
  std::string ContentCode(int line) const;

  ::Player* _player() const;
  ::Partner* _partner() const;
};
