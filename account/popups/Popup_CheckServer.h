#pragma once
// The maintenance popup ("CheckServer") with the gate's stop title and message. Closing it (its
// button or the back key) quits the application. Outside the title scene game time stops while
// it is up.
#include <string>
#include <tuple>

#include "core/popups/PopupLayout.h"
#include "engine/core/HandleJson.h"
#include "engine/ui/Text.h"

class Popup_CheckServer : public SystemPopup {
 public:
  Popup_CheckServer() : SystemPopup("CheckServer") {}

  engine::Handle<engine::ui::Text> _titleTMP;
  engine::Handle<engine::ui::Text> _messageTMP;
  // The maintenance page (the gate's stop link).
  std::string _Link;

  void Init(std::string title, std::string message);
  void InitPacked(std::tuple<std::string, std::string> args) { Init(std::get<0>(args), std::get<1>(args)); }
  void MoveURL();

  // Each run of a space, a carriage return and a space becomes a line feed.
  static std::string FormatMessage(std::string message);
  static void Register();

 protected:
  void OnHideEffects() override;
};
