#pragma once
// The ban popup ("UserBan"): the support id and the end of the ban ("-1": no end). Closing it (its
// button or the back key) quits the application; the contact button opens "Contact".
#include <string>
#include <tuple>

#include "core/popups/PopupLayout.h"
#include "engine/core/HandleJson.h"
#include "engine/ui/Text.h"

class Popup_UserBan : public SystemPopup {
 public:
  Popup_UserBan() : SystemPopup("UserBan") {}

  engine::Handle<engine::ui::Text> _titleTMP;
  engine::Handle<engine::ui::Text> _contentTMP;
  engine::Handle<engine::ui::Text> _csIdTMP;
  engine::Handle<engine::ui::Text> _stopDateTMP;

  void Init(std::string csId, std::string endTime);
  void InitPacked(std::tuple<std::string, std::string> args) { Init(std::get<0>(args), std::get<1>(args)); }
  void OnContact();

  // The period line's end: the text "Ban" for "-1", else the UTC moment "MM/dd/yyyy HH:mm:ss".
  static std::string EndText(const std::string& endTime);
  static void Register();

 protected:
  void OnHideEffects() override;
};
