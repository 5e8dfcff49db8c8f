#pragma once
// What the delivery lesson's steps share: the level gate (from player level 8) and the dialogue
// shown above the open delivery popup.
namespace delivery_lesson {

bool LevelReached();
// The dialogue's canvas above the popup canvas while the lesson talks inside the popup.
void DialogueAbovePopups();
// The lesson's order (its one piece, handed out by the lesson) is on its way in the first slot:
// a restart after the delivery, before the closing words.
bool OrderDelivered();
// The closing step has ended the lesson (kept across restarts).
bool Ended();
void MarkEnded();

}  // namespace delivery_lesson
