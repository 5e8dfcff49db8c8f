/*
 * Plays the last dialogue of the delivery lesson, then marks the lesson ended, releases the pair
 * and ends the tutorial.
 */
#include "missions/steps/Tutorial_16.h"

#include "core/Managers.h"
#include "missions/TutorialManager.h"
#include "missions/steps/DeliveryLesson.h"
#include "missions/steps/TutorialBlocks.h"

namespace tb = tutorial_blocks;

void Tutorial_16::Init(bool /*isReset*/) {}

bool Tutorial_16::Condition() { return delivery_lesson::LevelReached(); }

void Tutorial_16::Sequence_00() {
  delivery_lesson::DialogueAbovePopups();
  tb::ChainTo(*this, 1);
  tb::Play();
}

// True between the order's delivery and the MarkEnded call in Sequence_01, and false again after
// it.
bool Tutorial_16::IsLeftUndone() const {
  return !delivery_lesson::Ended() && delivery_lesson::OrderDelivered();
}

void Tutorial_16::Sequence_01() {
  delivery_lesson::MarkEnded();
  tb::ReleasePair();
  Managers::Tutorial().EndTutorial();
  tb::HideMainScreen();
}
