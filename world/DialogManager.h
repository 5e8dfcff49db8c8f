#pragma once
// The conversation panel; the world step fills it in.

class DialogManager {
 public:
  bool EnableChooseUI = false;
};
