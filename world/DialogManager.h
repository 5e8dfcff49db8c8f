#pragma once
// The conversation panel; the world step fills it in.
#include <vector>

#include "world/dialog/DialogData.h"

class DialogManager {
 public:
  bool EnableChooseUI = false;

  // ---- Lines
  // The lines to play, in order (the tutorial fills them).
  std::vector<DialogData> CurrentDialogs;
};
