#pragma once
// One conversation line of the dialog panel.
#include <cstdint>
#include <string>

struct DialogData {
  std::string TutorialContent;
  int32_t SpeakerIndex = 0;
  std::string Name;
  std::string Character;
  bool Pause = false;
  std::string Emotion;
  std::string Dialogue;

  bool operator==(const DialogData&) const = default;
};
