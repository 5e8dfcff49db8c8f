/*
 * Plays the dialogue that runs above the open delivery popup, then, when the chain reaches
 * Sequence_01, sends that popup the message that starts its own part of the lesson.
 */
#include "missions/steps/Tutorial_14.h"

#include "core/Managers.h"
#include "core/UIManager.h"
#include "missions/TutorialManager.h"
#include "missions/steps/DeliveryLesson.h"
#include "missions/steps/TutorialBlocks.h"

namespace tb = tutorial_blocks;

void Tutorial_14::Init(bool /*isReset*/) {}

bool Tutorial_14::Condition() { return delivery_lesson::LevelReached(); }

void Tutorial_14::Sequence_00() {
  Managers::Tutorial().AddKey(TutorialKey::Delivery);
  delivery_lesson::DialogueAbovePopups();
  tb::ChainTo(*this, 1);
  tb::Play();
}

void Tutorial_14::Sequence_01() { Managers::UI().SendToOpenPopup("Delivery", "Tutorial_00"); }
