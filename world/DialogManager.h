#pragma once
// The conversation panel: its choice flag and the current lines.
#include <vector>

#include "world/dialog/DialogData.h"

class DialogManager {
 public:
  bool EnableChooseUI = false;

  // ---- Lines
  // The lines to play, in order (the tutorial fills them).
  std::vector<DialogData> CurrentDialogs;
};
