#pragma once
// The one server error popup of the game, opened as "CheckError" by OxtelService::ShowErrorPopup.
// 409 shows "MultiLogin" and stops game time; every other status shows the server error text.
// After 401, 403, 404, 409 or 503 the run is over: closing restores the time scale and quits.
#include <tuple>

#include "core/popups/PopupLayout.h"
#include "engine/core/HandleJson.h"
#include "engine/ui/Text.h"

class Popup_CheckError : public SystemPopup {
 public:
  Popup_CheckError() : SystemPopup("CheckError") {}

  engine::Handle<engine::ui::Text> _messageTMP;
  int _status = 0;

  void Init(int status);
  void InitPacked(std::tuple<int> args) { Init(std::get<0>(args)); }
  int Status() const { return _status; }

  // The statuses after which closing the popup ends the run.
  static bool IsFatal(int status);
  static void Register();

 protected:
  void OnHideEffects() override;
};
